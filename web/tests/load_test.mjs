// How the page loads, in headless Chromium from a local server, in a fresh profile: the menu shows
// while the SoundFont's response is held back, with the progress bar naming the music, and the music
// starts when the SoundFont arrives. The manifest is valid and the page installable, the service worker
// controls it; a second visit fetches nothing from the network, and with the network off the page
// starts again and Level 1 runs. Only changed frames are drawn; WebGL and the 2D canvas (which the
// page takes here, where WebGL is drawn by the processor) show the same pixels. The server sends the precompressed copies and answers a validator
// with a bodiless 304.
// Usage: node load_test.mjs GAME_BINARY ASSET_DIR SITE_DIR FULL_GAME_SCRIPT
import { readFileSync } from 'node:fs';
import { get } from 'node:http';
import { join } from 'node:path';
import { brotliDecompressSync, gunzipSync } from 'node:zlib';
import {
  check, differingPixels, inBrowser, nativeFrames, region, scriptPath, SEED, site, waitFor, watchConsole,
} from './support.mjs';

const SOUNDFONT = 'TimGM6mb.sf2';
const framesShown = (page) => page.evaluate(() => window.brindleway?.framesShown || 0);

// A response as sent, its body not decoded.
const rawGet = (url, headers) => new Promise((resolve, reject) => {
  get(url, { headers }, (response) => {
    const chunks = [];
    response.on('data', (chunk) => chunks.push(chunk));
    response.on('end', () => resolve({ status: response.statusCode, headers: response.headers, body: Buffer.concat(chunks) }));
  }).on('error', reject);
});

// The server's side: each encoding as asked, the same bytes once decoded, and validators.
async function servesCompressedAndValidated(origin) {
  const whole = readFileSync(join(site, 'brindleway.wasm'));
  const cases = [['br', 'br', brotliDecompressSync], ['gzip, deflate', 'gzip', gunzipSync],
                 ['identity', undefined, (b) => b], ['br;q=0, gzip', 'gzip', gunzipSync]];
  for (const [accept, encoding, decode] of cases) {
    const response = await rawGet(`${origin}/brindleway.wasm`, { 'Accept-Encoding': accept });
    check(response.headers['content-encoding'] === encoding && response.headers.vary === 'Accept-Encoding' &&
          decode(response.body).equals(whole), `Accept-Encoding ${accept}: sent as ${encoding || 'is'}, the same bytes`);
  }
  const first = await rawGet(`${origin}/`, { 'Accept-Encoding': 'br' });
  const tag = first.headers.etag;
  const again = await rawGet(`${origin}/`, { 'Accept-Encoding': 'br', 'If-None-Match': tag });
  check(tag && again.status === 304 && again.body.length === 0,
        `a second request with the ETag gets a bodiless 304 (${again.status})`);
  const other = await rawGet(`${origin}/`, { 'Accept-Encoding': 'gzip', 'If-None-Match': tag });
  check(other.status === 200, 'the other encoding\'s copy has a validator of its own');
}

// The first visit, the SoundFont held back until the menu has shown.
async function firstVisit(browser, url) {
  const page = await browser.newPage();
  const complaints = [];
  watchConsole(page, complaints);
  const warnings = [];
  page.on('console', (message) => { if (message.type() === 'warning') warnings.push(message.text()); });
  await page.setRequestInterception(true);
  let release = null;
  const held = new Promise((resolve) => { release = resolve; });
  page.on('request', (request) => {
    if (request.url().endsWith(`/${SOUNDFONT}`)) held.then(() => request.continue());
    else request.continue();
  });
  await page.goto(url);
  if (!await waitFor(page, 'the menu shows while the SoundFont is held back', async () => await framesShown(page) > 2))
    return null;
  const menu = nativeFrames([50])[50];
  check(await differingPixels(page, menu) === 0, 'the menu is the native menu, pixel for pixel');
  const drawn = await page.evaluate(() => ({ kind: window.brindleway.pictureKind, drawn: window.brindleway.framesDrawn,
                                             shown: window.brindleway.framesShown }));
  check(drawn.kind === '2d' && drawn.drawn === 1 && drawn.shown > 2,
        `WebGL drawn by the processor passed by, the 2D canvas draws the still menu once: ${JSON.stringify(drawn)}`);
  const bar = () => page.evaluate(() => {
    const loading = document.getElementById('loading');
    return { shown: !loading.hidden, text: loading.textContent, value: loading.querySelector('progress').value };
  });
  const waiting = await bar();
  check(waiting.shown && /^ Loading the music \(0\.0 of 1\.\d MB\)$/.test(waiting.text) && waiting.value === 0,
        `the progress bar shows the music coming: ${JSON.stringify(waiting)}`);
  await page.keyboard.press('ShiftLeft');  // lets the page sound
  await new Promise((r) => setTimeout(r, 500));
  const before = await page.evaluate(() => ({ synth: !!window.brindleway.synth, peak: window.brindleway.audioPeak,
                                              blocks: window.brindleway.audioBlocks }));
  check(!before.synth && before.blocks > 0 && before.peak === 0, `silent while the SoundFont is away: ${JSON.stringify(before)}`);
  release();
  await waitFor(page, 'the music starts when the SoundFont arrives',
                () => page.evaluate(() => !!window.brindleway.synth && window.brindleway.audioPeak > 0.01), 10000);
  check(!(await bar()).shown, 'the progress bar goes once everything is in');
  // A second of the mixed blocks' waits in the worklet, once a long task's gap (the SoundFont's
  // loading) has had time to calm down.
  await new Promise((r) => setTimeout(r, 2500));
  const waits = [];
  for (let i = 0; i < 20; ++i, await new Promise((r) => setTimeout(r, 50)))
    waits.push(await page.evaluate(() => window.brindleway.audioWaited));
  const browserDelay = await page.evaluate(() => window.brindleway.audioLatency());
  console.log(`a mixed block waits up to ${(Math.max(...waits) * 1000).toFixed(1)} ms in the worklet, then the ` +
              `browser's ${(browserDelay * 1000).toFixed(1)} ms`);
  check(Math.max(...waits) > 0 && Math.max(...waits) <= 0.03, 'a mixed block is played within 30 ms');
  check(warnings.length === 0, `no warnings on the console (no ScriptProcessorNode): ${warnings.join(' | ')}`);

  const cdp = await page.createCDPSession();
  const { errors } = await cdp.send('Page.getAppManifest');
  check(errors.length === 0, `the manifest has no errors: ${JSON.stringify(errors)}`);
  const manifest = JSON.parse(readFileSync(join(site, 'brindleway.webmanifest'), 'utf8'));
  const icons = manifest.icons.map((icon) => {
    const png = readFileSync(join(site, icon.src));
    return `${png.readUInt32BE(16)}x${png.readUInt32BE(20)} ${icon.sizes} ${icon.purpose}`;
  });
  check(icons.join() === '192x192 192x192 any,512x512 512x512 any,512x512 512x512 maskable',
        `the icons are of the sizes they claim: ${icons}`);
  await waitFor(page, 'the service worker controls the page',
                () => page.evaluate(() => !!navigator.serviceWorker.controller), 10000);
  const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
  check(installabilityErrors.length === 0, `the page is installable: ${JSON.stringify(installabilityErrors)}`);
  check(complaints.length === 0, `no errors on the console${complaints.length ? ': ' + complaints.join(' | ') : ''}`);
  await page.close();
  return true;
}

// Through WebGL (taken even as the processor draws it here), the same menu, drawn once.
async function throughWebGL(browser, url) {
  const page = await browser.newPage();
  await page.goto(`${url}&canvas=webgl`);
  if (!await waitFor(page, 'the menu shows through WebGL', async () => await framesShown(page) > 2)) return;
  const menu = nativeFrames([50])[50];
  const drawn = await page.evaluate(() => ({ kind: window.brindleway.pictureKind, drawn: window.brindleway.framesDrawn }));
  check(drawn.kind === 'webgl' && drawn.drawn === 1 && await differingPixels(page, menu) === 0,
        `WebGL holds the native menu, pixel for pixel, drawn once: ${JSON.stringify(drawn)}`);
  await page.keyboard.press('ArrowDown');
  await waitFor(page, 'through WebGL, Down moves the highlight', async () => await differingPixels(page, menu) > 0);
  await page.close();
}

// A visit after the first: the bytes that come from the network, not the service worker.
async function secondVisit(browser, url) {
  const page = await browser.newPage();
  const cdp = await page.createCDPSession();
  await cdp.send('Network.enable');
  const requests = new Map();
  // The page's own data: addresses (its icon, the synthesiser's embedded code) are no downloads.
  cdp.on('Network.responseReceived', ({ requestId, response }) => {
    if (!response.url.startsWith('data:')) {
      requests.set(requestId, { url: response.url, status: response.status, worker: response.fromServiceWorker, bytes: 0 });
    }
  });
  cdp.on('Network.loadingFinished', ({ requestId, encodedDataLength }) => {
    if (requests.has(requestId)) requests.get(requestId).bytes = encodedDataLength;
  });
  await page.goto(url);
  await waitFor(page, 'the menu shows on the second visit', async () => await framesShown(page) > 2);
  await waitFor(page, 'the music is in on the second visit', () => page.evaluate(() => !!window.brindleway.synth));
  const fetched = [...requests.values()].filter((r) => !r.worker && r.status !== 304);
  const bytes = [...requests.values()].reduce((sum, r) => sum + r.bytes, 0);
  console.log(`second visit: ${requests.size} responses, ${bytes} bytes from the network`);
  check(fetched.length === 0, `nothing fetched again: ${fetched.map((r) => `${r.url} ${r.status}`)}`);
  check(bytes <= 50000, 'at most 50 kB downloaded');
  await page.close();
}

// With the network off: the page starts, Return goes through the intro into Level 1, and it runs.
async function offline(browser, url) {
  const page = await browser.newPage();
  const complaints = [];
  watchConsole(page, complaints);
  await page.setOfflineMode(true);
  await page.goto(url);
  if (!await waitFor(page, 'the menu shows offline', async () => await framesShown(page) > 2, 10000)) return;
  const help = nativeFrames([35], scriptPath)[35];
  for (let i = 0; i < 4; ++i) {
    const shown = await framesShown(page);
    await page.keyboard.press('Enter');
    await waitFor(page, `Return ${i + 1} is taken`, async () => await framesShown(page) > shown + 5);
  }
  check(await differingPixels(page, help) === 0, 'offline, Return reaches Level 1\'s help page');
  await page.keyboard.press('Enter');
  await page.keyboard.down('ArrowRight');
  await waitFor(page, 'Level 1 starts offline', async () => await differingPixels(page, help) > 10000);
  const timer = await region(page, 0, 0, 200, 24);
  await waitFor(page, 'offline, Level 1 runs: its timer changes', async () => await region(page, 0, 0, 200, 24) !== timer);
  await page.keyboard.up('ArrowRight');
  check(await page.evaluate(() => !!window.brindleway.synth), 'offline, the music is in');
  check(complaints.length === 0, `no errors offline${complaints.length ? ': ' + complaints.join(' | ') : ''}`);
  await page.close();
}

await inBrowser(async (browser, origin) => {
  const url = `${origin}/?seed=${SEED}`;
  await servesCompressedAndValidated(origin);
  if (await firstVisit(browser, url)) {
    await secondVisit(browser, url);
    await throughWebGL(browser, url);
    await offline(browser, url);
  }
});
