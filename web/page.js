'use strict';
// The page around the game: loads the synthesiser and its SoundFont, starts the game's module, and
// does for it what a window does natively: draws its frames on the canvas, shows its cursor, goes
// full screen, plays its mixed sound through Web Audio once the player has pressed or clicked, keeps
// its settings file in the browser's storage, holds the sound while the game is paused, and shows
// what it says on its error stream. When the game quits it offers to start it afresh.
(() => {
  const SOUNDFONT = 'TimGM6mb.sf2';
  // The game's settings file lives in this folder (platform/web/settings_web.cpp names the file),
  // kept in the browser's IndexedDB.
  const SETTINGS_FOLDER = '/settings';
  const OUTPUT_RATE = 44100;
  const AUDIO_BLOCK = 2048;  // frames the audio node asks the mixer for at once (the game mixes up to 4096)
  // FluidSynth's default of 0.2 leaves a General MIDI song some 30 dB under the effects' full scale.
  const SYNTH_GAIN = 0.5;

  const canvas = document.getElementById('canvas');
  const stage = document.getElementById('stage');
  const status = document.getElementById('status');
  const messages = document.getElementById('messages');
  const ended = document.getElementById('ended');
  const playAgain = document.getElementById('play-again');
  const fullscreenButton = document.getElementById('fullscreen');
  const context2d = canvas.getContext('2d');
  let image = null;
  let image32 = null;
  let palette = null;
  let paletteFormat = 0;
  let cursorStyle = 'auto';
  let audio = null;
  let storing = false;  // a copy of the settings folder into IndexedDB is on its way
  let storeAgain = false;
  let downloadFailed = false;  // the page says which file, and nothing more of the loader's
  let keepsSettings = true;  // false once the browser's storage has failed us (said once)

  // Display pixels to canvas pixels: each field widened by repeating its top bits, as the captures are.
  function makePalette(format) {
    const table = new Uint32Array(65536);
    for (let p = 0; p < 65536; ++p) {
      let r, g, b;
      if (format === 15) {
        r = (p >> 10) & 31; g = (p >> 5) & 31; b = p & 31;
        g = (g << 3) | (g >> 2);
      } else {
        r = (p >> 11) & 31; g = (p >> 5) & 63; b = p & 31;
        g = (g << 2) | (g >> 4);
      }
      table[p] = 0xff000000 | ((b << 3) | (b >> 2)) << 16 | g << 8 | ((r << 3) | (r >> 2));
    }
    return table;
  }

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
    firstFrameAt: 0,  // page time of the first frame, in milliseconds
    audioBlocks: 0,
    audioPeak: 0,  // the loudest sample played, full scale 1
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
    present(ptr, pitch, width, height, format) {
      if (!image || image.width !== width || image.height !== height) {
        image = context2d.createImageData(width, height);
        image32 = new Uint32Array(image.data.buffer);
      }
      if (format !== paletteFormat) {
        palette = makePalette(format);
        paletteFormat = format;
      }
      const heap = page.game.HEAPU16;
      for (let y = 0; y < height; ++y) {
        const row = (ptr + y * pitch) >> 1;
        const out = y * width;
        for (let x = 0; x < width; ++x) image32[out + x] = palette[heap[row + x]];
      }
      context2d.putImageData(image, 0, 0);
      if (page.framesShown++ === 0) page.firstFrameAt = performance.now();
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
    showCursor(shown) { canvas.style.cursor = shown ? cursorStyle : 'none'; },
    toggleFullscreen,

    startAudio() {
      if (!audio) {
        audio = new AudioContext({ sampleRate: OUTPUT_RATE });
        const node = audio.createScriptProcessor(AUDIO_BLOCK, 0, 2);
        node.onaudioprocess = (event) => {
          const out = event.outputBuffer;
          const frames = out.length;
          const at = page.game._brindleway_mix_audio(frames) >> 1;
          const pcm = page.game.HEAP16;
          const left = out.getChannelData(0);
          const right = out.getChannelData(1);
          let peak = page.audioPeak;
          for (let i = 0; i < frames; ++i) {
            left[i] = pcm[at + 2 * i] / 32768;
            right[i] = pcm[at + 2 * i + 1] / 32768;
            peak = Math.max(peak, Math.abs(left[i]), Math.abs(right[i]));
          }
          page.audioPeak = peak;
          ++page.audioBlocks;
        };
        node.connect(audio.destination);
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

  // FluidSynth for the web with the same General MIDI SoundFont as the native build; null (and the
  // music silent) when it cannot load.
  async function loadSynth() {
    try {
      await JSSynth.waitForReady();
      JSSynth.disableLogging();
      const synth = new JSSynth.Synthesizer();
      synth.init(OUTPUT_RATE, { initialGain: SYNTH_GAIN });
      const response = await fetch(SOUNDFONT);
      if (!response.ok) throw new Error(`${SOUNDFONT}: ${response.status} ${response.statusText}`);
      await synth.loadSFont(await response.arrayBuffer());
      return synth;
    } catch (error) {
      console.warn(`Brindleway: no SoundFont synthesiser (${error.message}); the music is silent. ` +
                   `Put ${SOUNDFONT} beside index.html.`);
      return null;
    }
  }

  function withoutStorage(reason) {
    keepsSettings = false;
    say(`Brindleway: the browser keeps no settings for this page (${reason}); the game starts with the ` +
        'default settings, and changes to them will not be kept.');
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

  // The game's module, started afresh each time (the synthesiser and the page's files stay).
  function start() {
    page.game = {
      arguments: args,
      brindleway: page,
      canvas,
      preRun: [(game) => {
        game.addRunDependency('synthesiser');
        synthLoaded.then((synth) => {
          page.synth = synth;
          game.removeRunDependency('synthesiser');
        });
        loadSettings(game);
      }],
      printErr: say,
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
  const synthLoaded = loadSynth();
  start();
})();
