// The page as players away from a desktop's keyboard meet it, in headless Chromium: on a phone,
// upright and on its side, the game is played by taps alone from the menu into Level 1, where a
// finger on Right and another tapping Jump make the rider jump, frame for frame as the native game
// with those keys; a desktop shows no touch controls. A standard gamepad moves the menu and starts
// the game, and the settings' [gamepad] section binds its buttons. A hidden page runs no turn,
// holds no key and no sound, and goes on one turn a frame; so does one without focus. QUIT offers
// "Play again", which starts the game afresh. Without WebAssembly the page says so in one sentence;
// without IndexedDB the game plays with the defaults. Tab leaves the game; Return on the focused
// Full screen button is the button's.
// Usage: node phone_test.mjs GAME_BINARY ASSET_DIR SITE_DIR FULL_GAME_SCRIPT
import { execFileSync } from 'node:child_process';
import { existsSync, readdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { KnownDevices } from 'puppeteer-core';
import {
  check, differingPixels, inBrowser, nativeFrames, waitFor, watchConsole, work,
} from './support.mjs';

const shots = process.env.BRINDLEWAY_SCREENSHOTS || work;
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// The page's animation frames come only as the test lets them, each 30 ms of page time on (plus any
// gap the test makes), so turn N is frame N until the game pauses; what the test does while the
// clock waits at frame N reaches the game before the next turn.
function steppedClock() {
  let frame = 0;
  let until = 0;
  let gap = 0;
  let waiting = null;
  let posted = false;
  const channel = new MessageChannel();
  const next = () => {
    if (waiting && frame < until && !posted) {
      posted = true;
      channel.port2.postMessage(0);
    }
  };
  channel.port1.onmessage = () => {
    posted = false;
    const callback = waiting;
    waiting = null;
    frame += 1;
    callback(frame * 30 + gap);
  };
  window.requestAnimationFrame = (callback) => {
    waiting = callback;
    next();
    return 1;
  };
  window.clock = {
    frame: () => frame,
    waits: () => waiting !== null,
    runTo(n) {
      until = n;
      next();
    },
    gap(ms) { gap += ms; },
  };
}

async function runTo(page, frame) {
  await page.evaluate((n) => window.clock.runTo(n), frame);
  await page.waitForFunction((n) => window.clock.frame() === n && window.clock.waits(), { polling: 10, timeout: 30000 },
                             frame);
}
// The canvas holds the native frame, pixel for pixel.
async function same(page, rgb, what) {
  const differing = await differingPixels(page, rgb);
  check(differing === 0, `${what}${differing ? ` (${differing} pixels differ)` : ''}`);
}
const turns = (page) => page.evaluate(() => window.brindleway.framesShown);

// A native run's frames with the keys of a script written here.
function nativeWith(name, lines, frames) {
  const script = join(work, `${name}.txt`);
  writeFileSync(script, lines.join('\n') + '\n');
  return nativeFrames(frames, script);
}

// The intro's first slide, which Return on the menu's START shows.
const firstSlide = () => nativeWith('start', ['2 down RETURN', '2 up RETURN'], [5])[5];

// Return taps from the menu's START through the intro's three slides and Level 1's help page; the
// level then runs from turn 51. Right held from turn 61, Space for turns 81 and 82, Right let go at 91.
const TO_LEVEL1 = ['11 click 470 185', ...[21, 31, 41, 51].flatMap((f) => [`${f} down RETURN`, `${f} up RETURN`])];
const JUMP = ['61 down RIGHT', '81 down SPACE', '83 up SPACE', '91 up RIGHT'];
const TOUCH_FRAMES = [15, 25, 35, 45, 60, 90, 100];

async function openPage(browser, url, setup) {
  const page = await browser.newPage();
  const complaints = [];
  watchConsole(page, complaints);
  if (setup) await setup(page);
  await page.goto(url);
  return { page, complaints };
}
const menuShown = (page, what) =>
  waitFor(page, `the menu shows ${what}`, () => page.evaluate(() => window.brindleway?.framesShown > 2));

async function center(page, selector) {
  const box = await (await page.$(selector)).boundingBox();
  return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
}

// The touch controls' layout: every one at least 48 CSS pixels and clear of the others; under the
// picture upright, over it (half see-through) on its side.
async function checkLayout(page, name, landscape) {
  const layout = await page.evaluate(() => {
    const box = (e) => e.getBoundingClientRect().toJSON();
    return {
      canvas: box(document.getElementById('canvas')),
      controls: Array.from(document.querySelectorAll('#touch [data-key]'), (e) =>
        ({ label: e.textContent, box: box(e), opacity: Number(getComputedStyle(e).opacity) })),
    };
  });
  const small = layout.controls.filter((c) => c.box.width < 48 || c.box.height < 48).map((c) => c.label);
  check(layout.controls.length === 8 && small.length === 0, `${name}: 8 controls, none under 48 px: ${small}`);
  const apart = (a, b) => a.right + 4 <= b.left || b.right + 4 <= a.left || a.bottom + 4 <= b.top || b.bottom + 4 <= a.top;
  const touching = layout.controls.flatMap((a, i) => layout.controls.slice(i + 1).filter((b) => !apart(a.box, b.box))
    .map((b) => `${a.label}/${b.label}`));
  check(touching.length === 0, `${name}: the controls stand apart: ${touching}`);
  const pads = layout.controls.filter((c) => c.label !== 'Menu');
  if (landscape) {
    check(pads.every((c) => c.box.bottom > layout.canvas.top && c.box.top < layout.canvas.bottom && c.opacity < 1),
          `${name}: the controls lie half see-through over the picture`);
  } else {
    check(pads.every((c) => c.box.top >= layout.canvas.bottom), `${name}: the controls stand under the picture`);
  }
}

// Taps only, on a phone: START on the menu (a click), then the picture for each page, then a finger
// held on Right and a second one tapping Jump.
async function playByTouch(browser, url, device, native, name) {
  const { page, complaints } = await openPage(browser, url, async (page) => {
    await page.emulate(KnownDevices[device]);
    await page.evaluateOnNewDocument(steppedClock);
  });
  try {
    await runTo(page, 10);
    check(await page.evaluate(() => !document.getElementById('touch').hidden), `${name}: the touch controls show`);
    await checkLayout(page, name, name.includes('landscape'));
    await page.screenshot({ path: join(shots, `${name}.png`) });
    const canvas = await (await page.$('#canvas')).boundingBox();
    const at = (x, y) => ({ x: canvas.x + (x + 0.5) * canvas.width / 640, y: canvas.y + (y + 0.5) * canvas.height / 480 });
    await page.evaluate(() => document.getElementById('canvas').addEventListener('mousedown', () => {
      window.clicked = true;
    }, { once: true }));
    const start = at(470, 185);  // the middle of START's zone
    await page.touchscreen.tap(start.x, start.y);
    await page.waitForFunction(() => window.clicked, { timeout: 5000 });  // the tap's click, on the menu
    const middle = at(320, 240);
    for (const frame of [20, 30, 40, 50]) {
      await runTo(page, frame);
      const shown = frame - 5;
      await same(page, native[shown], `${name}: frame ${shown} is the native one`);
      await page.touchscreen.tap(middle.x, middle.y);
    }
    await runTo(page, 60);
    await same(page, native[60], `${name}: Level 1 runs as natively`);
    const right = await center(page, '#touch .right');
    const jump = await center(page, '#touch [data-key="57"]');
    const rightFinger = await page.touchscreen.touchStart(right.x, right.y);
    await runTo(page, 80);
    const jumpFinger = await page.touchscreen.touchStart(jump.x, jump.y);
    await runTo(page, 82);
    await jumpFinger.end();
    await runTo(page, 85);
    await page.keyboard.down('ArrowRight');  // a second holder of Right, which lets go first
    await runTo(page, 88);
    await page.keyboard.up('ArrowRight');
    await runTo(page, 90);
    await same(page, native[90], `${name}: Right held (by the finger through the keyboard's press and release), Jump tapped: the rider jumps as natively`);
    await page.screenshot({ path: join(shots, `${name}-jump.png`) });
    await rightFinger.end();
    await runTo(page, 100);
    await same(page, native[100], `${name}: Right let go as natively`);
    check(complaints.length === 0, `${name}: no errors or warnings${complaints.length ? ': ' + complaints.join(' | ') : ''}`);
  } finally {
    await page.close();
  }
}

// A finger sliding from Left to Right moves its press.
async function slide(browser, url) {
  const { page } = await openPage(browser, url, (page) => page.emulate(KnownDevices['Pixel 5']));
  try {
    await menuShown(page, 'on a Pixel 5');
    const left = await center(page, '#touch .left');
    const right = await center(page, '#touch .right');
    const held = () => page.evaluate(() => Array.from(document.querySelectorAll('#touch .held'), (e) => e.className));
    const finger = await page.touchscreen.touchStart(left.x, left.y);
    check(String(await held()) === 'left held', `a finger holds Left: ${await held()}`);
    await finger.move(right.x, right.y);
    check(String(await held()) === 'right held', `sliding it onto Right moves the press: ${await held()}`);
    await finger.end();
    check((await held()).length === 0, 'lifting it lets go');
  } finally {
    await page.close();
  }
}

// A standard pad the test plugs in and out, and whose buttons and stick it moves.
function fakeGamepad() {
  const pad = { id: 'Test pad', index: 0, connected: true, mapping: 'standard', timestamp: 0, axes: [0, 0, 0, 0],
                buttons: Array.from({ length: 17 }, () => ({ pressed: false, touched: false, value: 0 })) };
  window.testPad = {
    plugged: false,
    press(button, down) { pad.buttons[button] = { pressed: down, touched: down, value: down ? 1 : 0 }; },
    stick(x, y) { pad.axes = [x, y, 0, 0]; },
  };
  Object.defineProperty(navigator, 'getGamepads', { value: () => [window.testPad.plugged ? pad : null, null, null, null] });
}

async function playByGamepad(browser, url) {
  const menu = nativeFrames([50])[50];
  const intro = firstSlide();
  const down = ['2 down DOWN', '2 up DOWN'];
  const onHelp = nativeWith('help', down, [10])[10];
  const onAbout = nativeWith('about', [...down, '4 down DOWN', '4 up DOWN'], [10])[10];
  const { page, complaints } = await openPage(browser, url, (page) => page.evaluateOnNewDocument(fakeGamepad));
  const pad = (call) => page.evaluate(call);
  try {
    if (!await menuShown(page, 'on a desktop')) return;
    check(await page.evaluate(() => document.getElementById('touch').hidden &&
                                    !document.getElementById('touch').getClientRects().length),
          'a desktop shows no touch controls');
    await pad(() => { window.testPad.plugged = true; window.testPad.press(13, true); });  // plugged in holding Down
    await waitFor(page, 'the pad\'s Down moves the menu highlight to HELP',
                  async () => await differingPixels(page, onHelp) === 0);
    await pad(() => { window.testPad.plugged = false; });
    await sleep(200);
    await pad(() => { window.testPad.plugged = true; });  // its Down still pressed: a press anew
    await waitFor(page, 'unplugged and plugged in again, Down moves it to ABOUT',
                  async () => await differingPixels(page, onAbout) === 0);
    await pad(() => { window.testPad.press(13, false); window.testPad.stick(0, -0.2); });
    await sleep(200);
    check(await differingPixels(page, onAbout) === 0, 'the stick within its dead zone does nothing');
    await pad(() => window.testPad.stick(0, -0.9));
    await waitFor(page, 'the stick up moves it back to HELP', async () => await differingPixels(page, onHelp) === 0);
    await pad(() => window.testPad.stick(0.1, 0));
    await sleep(200);
    await pad(() => window.testPad.stick(0, -0.9));
    await waitFor(page, 'and again, back to START', async () => await differingPixels(page, menu) === 0);
    await pad(() => { window.testPad.stick(0, 0); window.testPad.press(3, true); });  // Y gives nothing unbound
    await sleep(200);
    check(await differingPixels(page, menu) === 0, 'Y, unbound, does nothing');
    await pad(() => { window.testPad.press(3, false); window.testPad.press(9, true); });
    await waitFor(page, 'Start on the menu starts the game', async () => await differingPixels(page, intro) === 0);
    check(complaints.length === 0, `no errors or warnings with a pad${complaints.length ? ': ' + complaints.join(' | ') : ''}`);
  } finally {
    await page.close();
  }

  // The stored settings' [gamepad] section binds Y to Return.
  const context = await browser.createBrowserContext();
  try {
    const bound = await context.newPage();
    await bound.evaluateOnNewDocument(fakeGamepad);
    await bound.goto(url);
    if (!await menuShown(bound, 'before the binding is stored')) return;
    await bound.evaluate(() => new Promise((resolve, reject) => {
      const FS = window.brindleway.game.FS;
      FS.writeFile('/settings/brindleway.ini', '[gamepad]\nRETURN = y\n');
      FS.syncfs(false, (error) => (error ? reject(error) : resolve()));
    }));
    await bound.reload();
    if (!await menuShown(bound, 'with Y bound to Return')) return;
    await bound.evaluate(() => { window.testPad.plugged = true; window.testPad.press(3, true); });
    await waitFor(bound, 'the stored [gamepad] binding makes Y start the game',
                  async () => await differingPixels(bound, intro) === 0);
  } finally {
    await context.close();
  }
}

async function setHidden(page, hidden) {
  await page.evaluate((hidden) => {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => hidden });
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (hidden ? 'hidden' : 'visible') });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
}

// Right held into Level 1 when the page is hidden at turn 80: hidden, no turn runs and the sound is
// suspended; Right is let go as if before turn 81; back, a turn a frame, even after a long gap.
async function hiddenPage(browser, url) {
  const keys = [...TO_LEVEL1, '61 down RIGHT'];
  const native = nativeWith('hidden', [...keys, '81 up RIGHT'], [100]);
  const held = nativeWith('held', keys, [100]);
  check(native[100] !== held[100], 'a Right still held would show at turn 100');
  const { page, complaints } = await openPage(browser, url, (page) => page.evaluateOnNewDocument(steppedClock));
  const audio = () => page.evaluate(() => window.brindleway.audioState());
  try {
    await runTo(page, 10);
    for (const frame of [10, 20, 30, 40, 50]) {
      await runTo(page, frame);
      if (frame === 10) await page.mouse.click(...Object.values(await page.evaluate(() => {
        const box = document.getElementById('canvas').getBoundingClientRect();
        return { x: box.x + 470.5 * box.width / 640, y: box.y + 185.5 * box.height / 480 };
      })));
      else await page.keyboard.press('Enter');
    }
    await runTo(page, 60);
    await page.keyboard.down('ArrowRight');
    await runTo(page, 80);
    await waitFor(page, 'the sound plays before the page is hidden', async () => await audio() === 'running');
    await setHidden(page, true);
    await runTo(page, 95);
    check(await turns(page) === 80, `hidden, no turn runs: ${await turns(page)} turns at frame 95`);
    await waitFor(page, 'hidden, the sound is suspended', async () => await audio() === 'suspended');
    await page.evaluate(() => window.clock.gap(5000));  // five seconds away
    await setHidden(page, false);
    await runTo(page, 96);
    check(await turns(page) === 81, `back, one turn on the first frame after a long gap: ${await turns(page)}`);
    await runTo(page, 115);
    check(await turns(page) === 100, `then a turn a frame: ${await turns(page)} turns at frame 115`);
    await same(page, native[100], 'Right was let go while hidden, as natively');
    await waitFor(page, 'back, the sound plays again', async () => await audio() === 'running');
    await page.keyboard.up('ArrowRight');

    await page.evaluate(() => window.dispatchEvent(new FocusEvent('blur')));
    await runTo(page, 125);
    check(await turns(page) === 100, `without focus, no turn runs: ${await turns(page)}`);
    await page.evaluate(() => window.dispatchEvent(new FocusEvent('focus')));
    await runTo(page, 130);
    check(await turns(page) === 105, `with focus again, a turn a frame: ${await turns(page)}`);
    check(complaints.length === 0, `no errors or warnings${complaints.length ? ': ' + complaints.join(' | ') : ''}`);
  } finally {
    await page.close();
  }
}

// QUIT (Escape on the menu) keeps the settings and offers "Play again": a fresh game, by the button or a key.
async function quitAndPlayAgain(browser, url) {
  const menu = nativeFrames([50])[50];
  const intro = firstSlide();
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  const complaints = [];
  watchConsole(page, complaints);
  const panel = () => page.evaluate(() => {
    const ended = document.getElementById('ended');
    return ended.hidden ? null : ended.innerText;
  });
  try {
    await page.goto(url);
    if (!await menuShown(page, 'before quitting')) return;
    const first = await page.evaluate(() => (window.firstGame = window.brindleway.game, window.brindleway.settingsStored));
    await page.keyboard.press('F9');
    await waitFor(page, 'F9 is stored', () => page.evaluate((n) => window.brindleway.settingsStored > n, first));
    await page.keyboard.press('Escape');
    await waitFor(page, 'Escape on the menu ends the game: "Thanks for playing"',
                  async () => /Thanks for playing/.test(await panel() || ''));
    check(/Play again/.test(await panel()), 'with a "Play again" button');
    await page.screenshot({ path: join(shots, 'thanks.png') });
    await waitFor(page, 'the service worker keeps the page', () => page.evaluate(() => !!navigator.serviceWorker.controller),
                  15000);
    const downloaded = [];
    const count = (response) => response.fromServiceWorker() || downloaded.push(response.url());
    page.on('response', count);
    await page.click('#play-again');
    await waitFor(page, '"Play again" brings the menu back', async () => await panel() === null &&
      await page.evaluate(() => window.brindleway.game !== window.firstGame && window.brindleway.framesShown > 2) &&
      await differingPixels(page, menu) === 0);
    page.off('response', count);
    check(downloaded.length === 0, `the new game downloads nothing: ${downloaded.join(' ') || 'none'}`);
    const kept = await page.evaluate(() => new TextDecoder().decode(window.brindleway.game.FS.readFile('/settings/brindleway.ini')));
    check(/music_volume = 90/.test(kept), `the new game has the settings the last one saved: ${JSON.stringify(kept)}`);
    await page.keyboard.press('Enter');
    await waitFor(page, 'and a game starts', async () => await differingPixels(page, intro) === 0);
    await page.keyboard.press('Escape');  // the menu over the intro
    await page.keyboard.press('ArrowUp');  // QUIT, from START
    await page.keyboard.press('Enter');
    await waitFor(page, 'QUIT on the menu ends the game too', async () => await panel() !== null);
    await page.keyboard.press('KeyX');
    await waitFor(page, 'any key plays again', async () => await panel() === null &&
      await page.evaluate(() => window.brindleway.framesShown > 2) && await differingPixels(page, menu) === 0);
    check(complaints.length === 0, `no errors or warnings through two games${complaints.length ? ': ' + complaints.join(' | ') : ''}`);
  } finally {
    await context.close();
  }
}

// No WebAssembly: one sentence. No IndexedDB: the defaults, said once. A file of the game's that
// does not download: its name and a Retry, which loads the game once the file comes.
async function clearFailures(browser, url) {
  const intro = firstSlide();
  const bare = await openPage(browser, url, (page) => page.evaluateOnNewDocument(() => { delete window.WebAssembly; }));
  try {
    await sleep(1000);
    const said = await bare.page.evaluate(() => document.getElementById('status').textContent +
                                                document.getElementById('messages').textContent);
    check(/^This browser cannot run WebAssembly: [^.]+\.[^.]+\.$/.test(said) && !/Loading|Aborted|SoundFont/.test(said),
          `without WebAssembly, one plain sentence: ${JSON.stringify(said)}`);
  } finally {
    await bare.page.close();
  }
  // IndexedDB absent, or there and refusing the page.
  const storages = {
    absent: () => Object.defineProperty(window, 'indexedDB', { value: undefined }),
    refused: () => Object.defineProperty(window, 'indexedDB', {
      value: { open() { throw new DOMException('The user denied permission', 'SecurityError'); } },
    }),
  };
  for (const [how, storage] of Object.entries(storages)) {
    const { page, complaints } = await openPage(browser, url, (page) => page.evaluateOnNewDocument(storage));
    try {
      if (!await menuShown(page, `with IndexedDB ${how}`)) continue;
      await page.keyboard.press('F9');
      await page.keyboard.press('Enter');
      await waitFor(page, `with IndexedDB ${how} the game plays`, async () => await differingPixels(page, intro) === 0);
      const shown = await page.evaluate(() => document.getElementById('messages').innerText);
      check(complaints.length === 1 && /default settings, and changes to them will not be kept/.test(complaints[0]) &&
            shown.trim() === complaints[0], `and says once that the settings will not be kept: ${complaints}`);
    } finally {
      await page.close();
    }
  }
  // Each on a first visit, in a profile of its own: after a visit the service worker keeps every file.
  for (const file of ['brindleway.data', 'brindleway.wasm']) {
    const context = await browser.createBrowserContext();
    const broken = await context.newPage();
    try {
      let missing = true;
      await broken.setRequestInterception(true);
      broken.on('request', (request) => (missing && request.url().endsWith(file)
        ? request.respond({ status: 404, body: 'not found' }) : request.continue()));
      await broken.goto(url);
      await waitFor(broken, `without ${file}, the page names it and offers a Retry`, () => broken.evaluate((file) =>
        document.getElementById('status').textContent.includes(`The game's file ${file} did not download`) &&
        !!document.getElementById('retry'), file));
      missing = false;
      await Promise.all([broken.waitForNavigation(), broken.click('#retry')]);
      await menuShown(broken, `after Retry, with ${file} there`);
    } finally {
      await context.close();
    }
  }
}

// Tab leaves the game for the page's controls; Return on the focused Full screen button is the
// button's, and the keys go back to the game after. F12 downloads the picture, as the native one.
async function keyboardUsers(browser, url) {
  const menu = nativeFrames([50])[50];
  const { page, complaints } = await openPage(browser, url);
  try {
    if (!await menuShown(page, 'for the keyboard')) return;
    const focused = () => page.evaluate(() => document.activeElement.id);
    await page.focus('#canvas');
    await page.keyboard.press('Tab');
    check(await focused() === 'fullscreen', `Tab moves the focus out of the game: ${await focused()}`);
    await page.keyboard.press('Enter');
    await sleep(300);
    check(await differingPixels(page, menu) === 0, 'Return on the Full screen button does not reach the game');
    check(await focused() === 'canvas', `the focus is back on the game: ${await focused()}`);
    check(await page.evaluate(() => document.getElementById('canvas').getAttribute('role') === 'application' &&
                                    /Brindleway/.test(document.getElementById('canvas').getAttribute('aria-label')) &&
                                    /Space: jump/.test(document.getElementById('keys-list').textContent) &&
                                    document.querySelector('meta[name=description]').content.length > 40 &&
                                    document.querySelector('link[rel=icon]').href.endsWith('brindleway.svg')),
          'the canvas has a role and a name, the keys are listed, the page has a description and an icon');
    await page.evaluate(() => document.exitFullscreen?.().catch(() => {}));

    const downloads = join(work, 'downloads');
    const session = await page.createCDPSession();
    await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
    await page.keyboard.press('F12');
    let picture = [];
    await waitFor(page, 'F12 downloads a screenshot', async () =>
      (picture = existsSync(downloads) ? readdirSync(downloads).filter((n) => /^brindleway-.*\.png$/.test(n)) : [])
        .length === 1);
    if (picture.length === 1) {
      const rgb = execFileSync('convert', [join(downloads, picture[0]), 'rgb:-'], { maxBuffer: 1 << 22 });
      check(rgb.toString('base64') === menu, `the screenshot ${picture[0]} is the native menu, pixel for pixel`);
    }
    check(complaints.length === 0, `no errors or warnings${complaints.length ? ': ' + complaints.join(' | ') : ''}`);
  } finally {
    await page.close();
  }
}

await inBrowser(async (browser, origin) => {
  const url = `${origin}/?seed=20240611`;
  const touchScript = nativeWith('touch', [...TO_LEVEL1, ...JUMP], TOUCH_FRAMES);
  const noJump = nativeWith('no-jump', [...TO_LEVEL1, '61 down RIGHT', '91 up RIGHT'], [90]);
  check(touchScript[90] !== noJump[90], 'the jump shows at turn 90');
  // Each part on its own: one that throws is a failure, and the others still run.
  const part = async (what, run) => {
    try {
      await run();
    } catch (error) {
      check(false, `${what}: ${error.message}`);
    }
  };
  await part('portrait', () => playByTouch(browser, url, 'iPhone 13', touchScript, 'phone-portrait'));
  await part('landscape', () => playByTouch(browser, url, 'iPhone 13 landscape', touchScript, 'phone-landscape'));
  await part('sliding', () => slide(browser, url));
  await part('gamepad', () => playByGamepad(browser, url));
  await part('hidden', () => hiddenPage(browser, url));
  await part('quitting', () => quitAndPlayAgain(browser, url));
  await part('failures', () => clearFailures(browser, url));
  await part('keyboard', () => keyboardUsers(browser, url));
});
