'use strict';
// The page around the game: starts the game's module (a progress bar counting its files in), then
// once the menu shows loads the synthesiser and its SoundFont and has a service worker keep the site
// for offline visits; and does for the game what a window does natively: draws its frames on the
// canvas (picture.js), shows its cursor, goes full screen, plays its mixed sound through an audio
// worklet once the player has pressed or clicked, keeps its settings file in the browser's storage,
// holds the sound while the game is paused, and shows what it says on its error stream. When the
// game quits it offers to start it afresh.
(() => {
  const SOUNDFONT = 'TimGM6mb.sf2';
  // The synthesiser's scripts, fetched with the SoundFont once the menu shows.
  const SYNTH_SCRIPTS = ['libfluidsynth-2.3.0.js', 'js-synthesizer.min.js'];
  // The build's list of the site's files and their sizes (build.js, made with the site).
  const BUILD = self.BRINDLEWAY_BUILD || { files: {} };
  // The game's settings file lives in this folder (platform/web/settings_web.cpp names the file),
  // kept in the browser's IndexedDB.
  const SETTINGS_FOLDER = '/settings';
  const OUTPUT_RATE = 44100;
  // The mixer's blocks for the audio worklet (audio_output.js), and how many frames are kept queued
  // there: about 23 ms, so a sound the game starts is heard that much later at most. Each time the
  // worklet ran dry (the page was too busy to mix in time) a block more, up to AUDIO_MOST_QUEUED;
  // after AUDIO_CALM_SECONDS without that, a block less again.
  const AUDIO_BLOCK = 512;
  const AUDIO_QUEUED = 1024;
  const AUDIO_MOST_QUEUED = 4096;
  const AUDIO_CALM_SECONDS = 2;
  // FluidSynth's default of 0.2 leaves a General MIDI song some 30 dB under the effects' full scale.
  const SYNTH_GAIN = 0.5;

  const canvas = document.getElementById('canvas');
  const stage = document.getElementById('stage');
  const status = document.getElementById('status');
  const messages = document.getElementById('messages');
  const ended = document.getElementById('ended');
  const playAgain = document.getElementById('play-again');
  const fullscreenButton = document.getElementById('fullscreen');
  const loading = document.getElementById('loading');
  // ?canvas=2d or ?canvas=webgl draws the frames that way, whatever the browser's renderer.
  const picture = BrindlewayPicture.create(canvas, new URLSearchParams(location.search).get('canvas'));
  let cursorStyle = 'auto';
  let audio = null;
  let storing = false;  // a copy of the settings folder into IndexedDB is on its way
  let storeAgain = false;
  let downloadFailed = false;  // the page says which file, and nothing more of the loader's
  let keepsSettings = true;  // false once the browser's storage has failed us (said once)

  function pictureFrom(argb, size) {
    const art = document.createElement('canvas');
    art.width = art.height = size;
    const artContext = art.getContext('2d');
    const pixels = artContext.createImageData(size, size);
    for (let i = 0; i < size * size; ++i) {
      const p = argb[i];
      pixels.data.set([(p >>> 16) & 255, (p >>> 8) & 255, p & 255, p >>> 24], i * 4);
    }
    artContext.putImageData(pixels, 0, 0);
    return art.toDataURL();
  }

  // A line of the game's (or of ours) that the player should see: on the console and under the picture.
  function say(text) {
    console.warn(text);
    if (downloadFailed) return;
    const line = document.createElement('p');
    line.textContent = text;
    messages.append(line);
  }

  function toggleFullscreen() {
    if (document.fullscreenElement) document.exitFullscreen();
    else stage.requestFullscreen().catch(() => {});
  }

  // The sound holds while the game is paused or over, and goes on where it was.
  function pauseAudio() {
    if (audio && audio.state === 'running') audio.suspend();
  }
  function resumeAudio() {
    if (audio && audio.state === 'suspended') audio.resume();
  }

  const page = {
    game: null,
    synth: null,
    // What the page has done so far, for anyone watching it (the browser tests do).
    framesShown: 0,
    framesDrawn: 0,  // of them, those that differed from the one before
    pictureKind: picture.kind,  // 'webgl' or '2d'
    firstFrameAt: 0,  // page time of the first frame, in milliseconds
    audioBlocks: 0,
    audioPeak: 0,  // the loudest sample played, full scale 1
    audioGaps: 0,  // render quanta the audio worklet found nothing queued for
    audioWaited: 0,  // seconds of sound queued in the worklet before the last block mixed
    settingsStored: 0,  // copies of the settings folder into IndexedDB finished
    running: false,  // the game is up, from its window's opening to its closing
    picturesOffered: 0,  // screenshots handed to the browser as downloads

    open(cursorPtr, size, hotX, hotY) {
      const art = pictureFrom(page.game.HEAPU32.subarray(cursorPtr >> 2, (cursorPtr >> 2) + size * size), size);
      cursorStyle = `url(${art}) ${hotX} ${hotY}, auto`;
      canvas.style.cursor = cursorStyle;
      ended.hidden = true;
      page.running = true;
      status.textContent = 'Press a key or click the picture to hear the game.';
    },
    // The game has quit (its settings saved): the page offers another game.
    close() {
      page.running = false;
      pauseAudio();
      page.controls?.forget();
      status.textContent = '';
      ended.hidden = false;
      playAgain.focus();
      window.addEventListener('keydown', playAgainByKey);
    },
    // The game stopped its turns (the page hidden, or without focus) or goes on.
    pause(paused) {
      if (paused) {
        pauseAudio();
        page.controls?.forget();
      } else if (page.running) {
        resumeAudio();
      }
    },
    // The frame (its rows one after another), of which rows top to bottom changed (none, when equal).
    present(ptr, width, height, format, top, bottom) {
      if (bottom > top) {
        picture.draw(page.game.HEAPU16, ptr, width, height, format, top, bottom);
        ++page.framesDrawn;
      }
      if (page.framesShown++ === 0) {
        page.firstFrameAt = performance.now();
        loadSynth().then(keepForOffline);  // the menu is up: now the music
      }
    },
    audioState() { return audio ? audio.state : 'not started'; },
    // Each picture in the folder becomes a download (the browser's own folder for them keeps it),
    // then leaves the page's memory.
    offerPictures(folder) {
      const FS = page.game.FS;
      if (!FS.analyzePath(folder).exists) return;
      for (const name of FS.readdir(folder).filter((n) => n.endsWith('.png'))) {
        const path = `${folder}/${name}`;
        const link = document.createElement('a');
        link.href = URL.createObjectURL(new Blob([FS.readFile(path)], { type: 'image/png' }));
        link.download = name;
        link.click();
        setTimeout(() => URL.revokeObjectURL(link.href), 60000);
        FS.unlink(path);
        ++page.picturesOffered;
      }
    },
    // A button, link or toggle of the page has the keyboard's focus, and so its Space and Return.
    controlFocused() { return /^(BUTTON|A|SUMMARY|INPUT|SELECT|TEXTAREA)$/.test(document.activeElement?.tagName); },
    // Seconds the browser takes from the worklet's output to the loudspeaker.
    audioLatency() { return audio ? audio.baseLatency + (audio.outputLatency || 0) : 0; },
    showCursor(shown) { canvas.style.cursor = shown ? cursorStyle : 'none'; },
    toggleFullscreen,

    startAudio() {
      if (!audio) {
        audio = new AudioContext({ sampleRate: OUTPUT_RATE, latencyHint: 'interactive' });
        audio.audioWorklet.addModule('audio_output.js').then(playMixedSound, (error) => {
          say(`Brindleway: the browser cannot play the game's sound (${error.message}).`);
        });
        status.textContent = '';
      }
      if (audio.state === 'suspended') audio.resume();
    },

    // After the game has written its settings file: copies the folder into IndexedDB, one copy at a time.
    storeSettings() {
      if (!keepsSettings) return;
      if (storing) {
        storeAgain = true;
        return;
      }
      storing = true;
      page.game.FS.syncfs(false, (error) => {
        storing = false;
        if (error) say(`Brindleway: the browser did not keep the settings (${error.message || error}).`);
        else ++page.settingsStored;
        if (storeAgain) {
          storeAgain = false;
          page.storeSettings();
        }
      });
    },

    sendMidi(statusByte, data1, data2) {
      const synth = page.synth;
      const channel = statusByte & 15;
      switch (statusByte & 0xf0) {
        case 0x80: synth.midiNoteOff(channel, data1); break;
        case 0x90: synth.midiNoteOn(channel, data1, data2); break;
        case 0xa0: synth.midiKeyPressure(channel, data1, data2); break;
        case 0xb0: synth.midiControl(channel, data1, data2); break;
        case 0xc0: synth.midiProgramChange(channel, data1); break;
        case 0xd0: synth.midiChannelPressure(channel, data1); break;
        case 0xe0: synth.midiPitchBend(channel, (data2 << 7) | data1); break;
      }
    },
    renderMusic(leftPtr, rightPtr, frames) {
      const heap = page.game.HEAPF32;
      page.synth.render([heap.subarray(leftPtr >> 2, (leftPtr >> 2) + frames),
                         heap.subarray(rightPtr >> 2, (rightPtr >> 2) + frames)]);
    },
  };

  // The mixer's sound into the audio worklet, topped up to the frames kept queued each time it gives
  // a played block back; the blocks go round, so none is made while the game plays.
  function playMixedSound() {
    const node = new AudioWorkletNode(audio, 'brindleway-output', { numberOfInputs: 0, outputChannelCount: [2] });
    const free = [];
    let queued = 0;
    let kept = AUDIO_QUEUED;
    let changedAt = 0;  // audio time the frames kept last changed
    const topUp = () => {
      for (; queued < kept; queued += AUDIO_BLOCK) {
        const block = free.pop() || new Float32Array(2 * AUDIO_BLOCK);
        const at = page.game._brindleway_mix_audio(AUDIO_BLOCK) >> 1;
        const pcm = page.game.HEAP16;
        let peak = page.audioPeak;
        for (let i = 0; i < block.length; ++i) {
          block[i] = pcm[at + i] / 32768;
          peak = Math.max(peak, Math.abs(block[i]));
        }
        page.audioPeak = peak;
        ++page.audioBlocks;
        node.port.postMessage(block, [block.buffer]);
      }
    };
    node.port.onmessage = ({ data }) => {
      free.push(data.block);
      if (data.gaps > page.audioGaps || (kept > AUDIO_QUEUED && audio.currentTime > changedAt + AUDIO_CALM_SECONDS)) {
        kept = data.gaps > page.audioGaps ? Math.min(kept + AUDIO_BLOCK, AUDIO_MOST_QUEUED) : kept - AUDIO_BLOCK;
        changedAt = audio.currentTime;
      }
      page.audioGaps = data.gaps;
      page.audioWaited = data.waited;
      queued -= AUDIO_BLOCK;
      topUp();
    };
    topUp();
    node.connect(audio.destination);
  }

  // What is on its way, for the progress bar: each part's bytes arrived and expected. The bar and its
  // line show the parts still coming.
  const arriving = new Map();
  function showProgress(part, done, total) {
    arriving.set(part, { done: Math.min(done, total), total });
    const coming = [...arriving].filter(([, bytes]) => bytes.done < bytes.total);
    const sum = (key) => coming.reduce((all, [, bytes]) => all + bytes[key], 0);
    loading.hidden = coming.length === 0;
    loading.querySelector('progress').value = coming.length ? sum('done') / sum('total') : 1;
    loading.querySelector('span').textContent = coming.length === 0 ? '' : 'Loading ' + coming.map(([name, bytes]) =>
      `${name} (${(bytes.done / 1e6).toFixed(1)} of ${(bytes.total / 1e6).toFixed(1)} MB)`).join(', ');
  }

  // The file's bytes, counted into the progress bar as they arrive.
  async function fetchCounted(name, part) {
    showProgress(part, 0, BUILD.files[name] || 1);
    const response = await fetch(name);
    if (!response.ok) throw new Error(`${name}: ${response.status} ${response.statusText}`);
    const total = BUILD.files[name] || Number(response.headers.get('Content-Length')) || 1;
    const chunks = [];
    let done = 0;
    for (const reader = response.body.getReader(); ;) {
      const { done: finished, value } = await reader.read();
      if (finished) break;
      chunks.push(value);
      done += value.length;
      showProgress(part, done, Math.max(total, done + 1));
    }
    showProgress(part, done, done);
    const bytes = new Uint8Array(done);
    let at = 0;
    for (const chunk of chunks) {
      bytes.set(chunk, at);
      at += chunk.length;
    }
    return bytes.buffer;
  }

  const loadScript = (src) => new Promise((loaded, failed) => {
    const script = document.createElement('script');
    script.src = src;
    script.onload = loaded;
    script.onerror = () => failed(new Error(`${src} did not load`));
    document.head.append(script);
  });

  // FluidSynth for the web with the same General MIDI SoundFont as the native build, fetched after
  // the menu shows; the music starts when it is in (and stays silent if it cannot load).
  async function loadSynth() {
    try {
      const soundfont = fetchCounted(SOUNDFONT, 'the music');
      for (const src of SYNTH_SCRIPTS) await loadScript(src);
      await JSSynth.waitForReady();
      JSSynth.disableLogging();
      const synth = new JSSynth.Synthesizer();
      synth.init(OUTPUT_RATE, { initialGain: SYNTH_GAIN });
      await synth.loadSFont(await soundfont);
      page.synth = synth;
    } catch (error) {
      console.warn(`Brindleway: no SoundFont synthesiser (${error.message}); the music is silent. ` +
                   `Put ${SOUNDFONT} beside index.html.`);
    }
  }

  function withoutStorage(reason) {
    keepsSettings = false;
    say(`Brindleway: the browser keeps no settings for this page (${reason}); the game starts with the ` +
        'default settings, and changes to them will not be kept.');
  }

  // Once everything is in, the service worker keeps this build for visits without the network.
  function keepForOffline() {
    if (!navigator.serviceWorker) return null;
    return navigator.serviceWorker.register('sw.js').catch((error) => {
      console.warn(`Brindleway: the page cannot be kept for playing offline (${error.message}).`);
    });
  }

  // The settings folder, filled from IndexedDB before the game starts and reads it. Without the
  // browser's storage (absent, or refused) the game starts with the default settings and keeps
  // them for this visit only.
  function loadSettings(game) {
    game.FS.mkdir(SETTINGS_FOLDER);
    if (!keepsSettings) return;
    if (!window.indexedDB) {
      withoutStorage('it has no IndexedDB');
      return;
    }
    game.FS.mount(game.FS.filesystems.IDBFS, {}, SETTINGS_FOLDER);
    game.addRunDependency('settings');
    game.FS.syncfs(true, (error) => {
      if (error) {
        game.FS.unmount(SETTINGS_FOLDER);
        withoutStorage(error.message || error);
      }
      game.removeRunDependency('settings');
    });
  }

  // The address's ?seed=N lays the street out from a fixed seed, as --seed does.
  const args = [];
  const seed = new URLSearchParams(location.search).get('seed');
  if (seed !== null) args.push('--seed', seed);

  // The game's module, started afresh each time (the synthesiser, the page's files and the canvas's
  // picture stay).
  function start() {
    page.game = {
      arguments: args,
      brindleway: page,
      canvas,
      preRun: [loadSettings],
      printErr: say,
      // The game's files as the package's download reports them ("Downloading data... (done/total)").
      setStatus(text) {
        const bytes = /\((\d+)\/(\d+)\)/.exec(text);
        if (bytes) showProgress('the game', Number(bytes[1]), Number(bytes[2]));
        else if (!text && arriving.has('the game')) showProgress('the game', Infinity, arriving.get('the game').total);
      },
    };
    Brindleway(page.game).catch((error) => {
      if (!cannotDownload(String(error))) status.textContent = `The game could not start: ${error}`;
      console.error(error);
    });
  }

  // A file of the game's that did not come (named, or for the WebAssembly told, in the loader's
  // error): which one, and a Retry. The loader's own lines after that stay on the console.
  function cannotDownload(error) {
    const named = /\bbrindleway\.(js|wasm|data)\b|fetching of the (wasm)\b/.exec(error);
    if (!named || page.running) return false;
    const file = `brindleway.${named[1] || named[2]}`;
    downloadFailed = true;
    status.textContent = `The game's file ${file} did not download. Check the connection, then `;
    const retry = document.createElement('button');
    retry.type = 'button';
    retry.id = 'retry';
    retry.textContent = 'Retry';
    retry.addEventListener('click', () => location.reload());
    status.append(retry);
    return true;
  }
  // The data package's loader throws where nothing can catch it.
  window.addEventListener('error', (event) => cannotDownload(event.message));

  // Another game, once the last one's settings are in the browser's storage.
  function again() {
    if (ended.hidden) return;  // a tap's pointer and click both asked
    window.removeEventListener('keydown', playAgainByKey);
    ended.hidden = true;
    canvas.focus();
    const whenStored = () => (storing ? setTimeout(whenStored, 20) : start());
    whenStored();
  }
  function playAgainByKey(event) {
    if (event.repeat || event.key === 'Tab') return;
    event.preventDefault();
    again();
  }

  // Full screen by its button, with a click, Space or Return; the keys go back to the game after.
  fullscreenButton.addEventListener('click', () => {
    toggleFullscreen();
    canvas.focus();
  });
  playAgain.addEventListener('click', again);
  ended.addEventListener('pointerdown', (event) => {
    if (event.target !== playAgain) again();
  });
  window.brindleway = page;
  if (typeof WebAssembly !== 'object') {
    status.textContent = 'This browser cannot run WebAssembly: the game needs it. Open the page in a current ' +
      'Firefox, Chrome, Edge or Safari, or allow WebAssembly in this one.';
    return;
  }
  if (typeof Brindleway !== 'function') {
    cannotDownload('brindleway.js');
    return;
  }
  start();
})();
