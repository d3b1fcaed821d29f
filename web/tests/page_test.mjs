// The page in headless Chromium, from a local server: it shows the menu as the native build draws
// it, the arrows and Return reach the intro and Level 1, the level runs, the sound plays, and no
// error reaches the console. Then the whole-game script, fed to a fresh page as key events on a
// turn-exact clock, reaches the win screen, drawn as the native build draws it. Last, in a fresh
// profile, the settings the player changes come back after a reload, and a damaged stored settings
// file gives one message and the defaults without being written over.
// Usage: node page_test.mjs GAME_BINARY ASSET_DIR SITE_DIR FULL_GAME_SCRIPT
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import {
  check, differingPixels, inBrowser, nativeFrames, region, scriptPath, SEED, waitFor, watchConsole, work,
} from './support.mjs';

const WIN_FRAME = 8450;

async function playByHand(browser, url) {
  const native = nativeFrames([50]);  // the menu, still
  const slides = nativeFrames([5, 15, 25, 35], scriptPath);  // the intro's three pages and Level 1's help
  const page = await browser.newPage();
  const complaints = [];
  watchConsole(page, complaints);
  await page.setViewport({ width: 1280, height: 1000 });
  const started = Date.now();
  await page.goto(url);
  if (!await waitFor(page, 'the menu shows', () => page.evaluate(() => window.brindleway?.framesShown > 2))) return;
  const firstFrameAt = await page.evaluate(() => window.brindleway.firstFrameAt);
  console.log(`menu shown ${firstFrameAt.toFixed(0)} ms after the page began loading (${Date.now() - started} ms here)`);
  check(firstFrameAt < 3000, 'the menu shows within 3 s');
  check(await differingPixels(page, native[50]) === 0, 'the canvas holds the native menu pixel for pixel');

  await page.keyboard.press('ArrowDown');
  await waitFor(page, 'Down moves the menu highlight', async () => await differingPixels(page, native[50]) > 0);
  await page.keyboard.press('ArrowUp');
  await waitFor(page, 'Up brings it back to START', async () => await differingPixels(page, native[50]) === 0);
  for (const frame of [5, 15, 25, 35]) {
    await page.keyboard.press('Enter');
    await waitFor(page, `Return shows the intro page of native frame ${frame}`,
                  async () => await differingPixels(page, slides[frame]) === 0);
  }
  await page.keyboard.press('Enter');
  await waitFor(page, 'the last Return starts Level 1', async () => await differingPixels(page, slides[35]) > 10000);
  await page.keyboard.down('ArrowRight');
  const timer = await region(page, 0, 0, 200, 24);
  await waitFor(page, 'the level runs: its timer text changes', async () => await region(page, 0, 0, 200, 24) !== timer,
                3000);
  await page.keyboard.up('ArrowRight');

  const beforeBlocks = await page.evaluate(() => window.brindleway.audioBlocks);
  await new Promise((r) => setTimeout(r, 1000));
  const sound = await page.evaluate(() => ({ state: window.brindleway.audioState(), blocks: window.brindleway.audioBlocks,
                                             peak: window.brindleway.audioPeak, synth: !!window.brindleway.synth }));
  console.log(`audio ${sound.state}, ${sound.blocks - beforeBlocks} blocks in the last second, peak ${sound.peak}`);
  check(sound.state === 'running' && sound.blocks - beforeBlocks >= 10, 'Web Audio is running and asking for blocks');
  check(sound.synth && sound.peak > 0.01, 'the synthesiser is loaded and the game is heard');
  const before = await page.metrics();
  const pace = await page.evaluate(async () => {
    const start = performance.now();
    const frames = window.brindleway.framesShown;
    await new Promise((r) => setTimeout(r, 2000));
    return { frames: window.brindleway.framesShown - frames, ms: performance.now() - start };
  });
  const after = await page.metrics();
  console.log(`${pace.frames} frames in ${pace.ms.toFixed(0)} ms of page time; the page's script took ` +
              `${((after.ScriptDuration - before.ScriptDuration) * 1000 / pace.frames).toFixed(2)} ms a frame, ` +
              `all its tasks ${((after.TaskDuration - before.TaskDuration) * 1000 / pace.frames).toFixed(2)} ms`);
  check(Math.abs(pace.frames - pace.ms / 30) <= 4, 'one turn per 30 ms of page time');
  check(complaints.length === 0, `no errors on the console${complaints.length ? ': ' + complaints.join(' | ') : ''}`);
  await page.screenshot({ path: join(process.env.BRINDLEWAY_SCREENSHOTS || work, 'level1.png') });
  await page.close();
}

// The script as key events, each given to the page just before its turn: the page's animation
// frames come as fast as it can take them, each 30 ms of page time on, so turn N is frame N.
async function playTheScript(browser, url) {
  const native = nativeFrames([WIN_FRAME], scriptPath);
  const codes = { RETURN: 'Enter', ESCAPE: 'Escape', SPACE: 'Space', LEFT: 'ArrowLeft', RIGHT: 'ArrowRight', UP: 'ArrowUp',
                  DOWN: 'ArrowDown', CONTROL: 'ControlLeft' };
  const events = readFileSync(scriptPath, 'utf8').split('\n').map((line) => line.replace(/#.*/, '').trim())
    .filter(Boolean).map((line) => {
      const [frame, kind, key] = line.split(/\s+/);
      const code = codes[key] || (/^[A-Z]$/.test(key) ? `Key${key}` : `Digit${key}`);
      return { frame: Number(frame), type: kind === 'down' ? 'keydown' : 'keyup', code };
    });
  const page = await browser.newPage();
  const complaints = [];
  watchConsole(page, complaints);
  await page.evaluateOnNewDocument((events, lastFrame) => {
    let frame = 0;
    let next = 0;
    const channel = new MessageChannel();
    let waiting = null;
    channel.port1.onmessage = () => {
      const callback = waiting;
      waiting = null;
      frame += 1;
      while (next < events.length && events[next].frame <= frame) {
        const { type, code } = events[next++];
        window.dispatchEvent(new KeyboardEvent(type, { code, ctrlKey: code === 'ControlLeft' && type === 'keydown' }));
      }
      window.scriptFrame = frame;
      callback(frame * 30);
    };
    window.requestAnimationFrame = (callback) => {
      waiting = callback;
      if (frame < lastFrame) channel.port2.postMessage(0);
      return 1;
    };
  }, events, WIN_FRAME);
  const started = Date.now();
  await page.goto(url);
  await waitFor(page, `the script runs to frame ${WIN_FRAME}`,
                () => page.evaluate((last) => window.scriptFrame === last && window.brindleway.framesShown >= last,
                                    WIN_FRAME), 240000);
  console.log(`${WIN_FRAME} turns in ${((Date.now() - started) / 1000).toFixed(1)} s`);
  check(await differingPixels(page, native[WIN_FRAME]) === 0, 'the page reaches the native win screen, pixel for pixel');
  await page.screenshot({ path: join(process.env.BRINDLEWAY_SCREENSHOTS || work, 'win.png') });
  check(complaints.length === 0, `no errors on the console${complaints.length ? ': ' + complaints.join(' | ') : ''}`);
  await page.close();
}

// The settings file the page keeps in the browser's storage, and what the page does with it.
async function keepsTheSettings(browser, url) {
  const FILE = '/settings/brindleway.ini';
  const context = await browser.createBrowserContext();  // storage of its own
  const page = await context.newPage();
  const complaints = [];
  watchConsole(page, complaints);
  const load = async (what) => {
    await page.goto(url);
    return waitFor(page, `the menu shows ${what}`, () => page.evaluate(() => window.brindleway?.framesShown > 2));
  };
  const stored = () => page.evaluate((file) => {
    const FS = window.brindleway.game.FS;
    return FS.analyzePath(file).exists ? Array.from(FS.readFile(file)) : null;
  }, FILE);
  const storedText = async () => String.fromCharCode(...(await stored()) || []);
  const store = (bytes) => page.evaluate((file, bytes) => new Promise((resolve, reject) => {
    const FS = window.brindleway.game.FS;
    FS.writeFile(file, Uint8Array.from(bytes));
    FS.syncfs(false, (error) => (error ? reject(error) : resolve()));
  }), FILE, Array.from(bytes));
  // A player's key, then the page's copy of the settings into IndexedDB when the game wrote them.
  const press = async (code) => {
    const before = await page.evaluate(() => window.brindleway.settingsStored);
    await page.keyboard.press(code);
    await waitFor(page, `${code} is kept`, () => page.evaluate((n) => window.brindleway.settingsStored > n, before), 2000);
  };
  const messages = () => page.evaluate(() => document.getElementById('messages').textContent);
  try {
    if (!await load('in a fresh profile')) return;
    check(await stored() === null, 'a fresh profile holds no settings');
    const menu = await region(page, 0, 0, 640, 480);
    await press('F9');
    check(await region(page, 0, 0, 640, 480) !== menu, 'F9 shows its notice over the picture');
    await press('F9');
    await press('KeyM');
    const kept = await storedText();
    check(/^music_volume = 80$/m.test(kept) && /^mute = true$/m.test(kept), `F9 twice and M are written: ${JSON.stringify(kept)}`);
    await load('again');
    check(await storedText() === kept, 'the settings file comes back from the browser\'s storage');
    await press('F9');
    await press('KeyM');
    const after = await storedText();
    check(/^music_volume = 70$/m.test(after) && /^mute = false$/m.test(after),
          `the game started with the kept volume and mute: ${JSON.stringify(after)}`);

    const intro = nativeFrames([5], scriptPath)[5];  // the first page after the menu's Return
    await store(Buffer.from('[keys]\nRETURN = K\n'));
    await load('with K bound to Return');
    await page.keyboard.press('KeyK');
    await waitFor(page, 'the stored [keys] binding makes K start the game',
                  async () => await differingPixels(page, intro) === 0);

    check(complaints.length === 0, `no console errors while the settings are kept${complaints.length ? ': ' + complaints.join(' | ') : ''}`);
    await store(Buffer.from('effects_volume = 40\nmusic_volume = loud\n'));
    await load('with a bad stored value');
    check(complaints.length === 1 && /brindleway\.ini:2: music_volume 'loud'/.test(complaints[0]) &&
          (await messages()).includes(complaints[0]), `one message for the bad line, shown on the page: ${complaints}`);
    await press('F9');
    check(await storedText() === 'effects_volume = 40\nmusic_volume = 90\n',
          `the volume started from its default and only its line changed: ${JSON.stringify(await storedText())}`);

    complaints.length = 0;
    const garbage = [0, 1, 2, 200, 255, 10];
    await store(garbage);
    await load('with a stored file that is not text');
    check(complaints.length === 1 && /not a text file; using the default settings/.test(complaints[0]),
          `one message for the unreadable file: ${complaints}`);
    await page.keyboard.press('F9');
    await waitFor(page, 'a change that cannot be saved says so', async () => complaints.length === 2);
    check(/cannot save the settings/.test(complaints[1] || ''), `it names the reason: ${complaints[1]}`);
    check((await stored()).join() === garbage.join(), 'the stored file is left as it was');
    complaints.length = 0;
    await page.keyboard.press('F9');
    await new Promise((r) => setTimeout(r, 200));
    check(complaints.length === 0, `no console errors, and that message only once${complaints.length ? ': ' + complaints.join(' | ') : ''}`);
  } finally {
    await context.close();
  }
}

await inBrowser(async (browser, origin) => {
  const url = `${origin}/?seed=${SEED}`;
  await playByHand(browser, url);
  if (!process.env.BRINDLEWAY_PAGE_QUICK) await playTheScript(browser, url);
  await keepsTheSettings(browser, url);
});
