// What the browser tests share: their arguments, a scratch folder, the checks they count, the native
// program's frames to hold the canvas against, and a headless Chromium with its console watched.
// Usage of a test: node TEST.mjs GAME_BINARY ASSET_DIR SITE_DIR FULL_GAME_SCRIPT
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import puppeteer from 'puppeteer-core';
import { serve } from '../serve.mjs';

export const [game, assets, site, scriptPath] = process.argv.slice(2);
export const SEED = 20240611;
export const work = mkdtempSync(join(tmpdir(), 'brindleway-page-'));
export const failures = [];
export const check = (ok, what) => {
  console.log(`${ok ? 'ok' : 'FAILED'}: ${what}`);
  if (!ok) failures.push(what);
};

// The native program's frames, as raw RGB bytes, to hold the page's canvas against.
export function nativeFrames(frames, script) {
  const dir = join(work, `native-${frames.join('-')}`);
  const args = ['--assets', assets, '--headless', '--seed', String(SEED), '--frames', String(Math.max(...frames)),
                '--capture', dir, '--capture-at', frames.join(',')];
  if (script) args.push('--input', script);
  execFileSync(game, args, { stdio: 'ignore' });
  const rgb = {};
  for (const frame of frames) {
    const png = join(dir, `${String(frame).padStart(6, '0')}.png`);
    rgb[frame] = execFileSync('convert', [png, 'rgb:-'], { maxBuffer: 1 << 22 }).toString('base64');
  }
  return rgb;
}

// The canvas's RGBA pixels, from WebGL's drawing buffer or the 2D canvas alike, through a copy.
const CANVAS_PIXELS = `(x, y, w, h) => {
  const copy = document.createElement('canvas');
  copy.width = w;
  copy.height = h;
  const context = copy.getContext('2d');
  context.drawImage(document.getElementById('canvas'), x, y, w, h, 0, 0, w, h);
  return context.getImageData(0, 0, w, h).data;
}`;

// Pixels of the canvas that differ from the RGB picture.
export const differingPixels = (page, rgbBase64) => page.evaluate((expected, pixelsOf) => {
  const bytes = Uint8Array.from(atob(expected), (c) => c.charCodeAt(0));
  const canvas = document.getElementById('canvas');
  const data = eval(pixelsOf)(0, 0, canvas.width, canvas.height);
  let differing = 0;
  for (let i = 0, j = 0; i < data.length; i += 4, j += 3)
    if (data[i] !== bytes[j] || data[i + 1] !== bytes[j + 1] || data[i + 2] !== bytes[j + 2]) ++differing;
  return differing;
}, rgbBase64, CANVAS_PIXELS);

export const region = (page, x, y, w, h) => page.evaluate((x, y, w, h, pixelsOf) =>
  Array.from(eval(pixelsOf)(x, y, w, h)).join(), x, y, w, h, CANVAS_PIXELS);

export async function waitFor(page, what, condition, ms = 5000) {
  const until = Date.now() + ms;
  while (Date.now() < until) {
    if (await condition()) return true;
    await new Promise((r) => setTimeout(r, 50));
  }
  check(false, what);
  return false;
}

export async function openBrowser() {
  const flags = ['--headless=new', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
                 '--disable-component-update', '--disable-sync', `--user-data-dir=${join(work, 'profile')}`];
  if (process.getuid?.() === 0) flags.push('--no-sandbox');
  return puppeteer.launch({ executablePath: '/usr/bin/chromium', headless: true, args: flags });
}

// Chromium's advice that is not the page's fault: the tests' own reading back of the canvas.
const ADVICE = /^Canvas2D: Multiple readback operations/;

// Everything the page says that is an error, a warning, or a complaint of the game's.
export function watchConsole(page, complaints) {
  page.on('console', (message) => {
    const text = message.text();
    if (((message.type() === 'error' || message.type() === 'warn') && !ADVICE.test(text)) || /brindleway:/i.test(text))
      complaints.push(text);
  });
  page.on('pageerror', (error) => complaints.push(String(error)));
  page.on('requestfailed', (request) => complaints.push(`${request.url()}: ${request.failure()?.errorText}`));
  page.on('response', (response) => {
    if (response.status() >= 400) complaints.push(`${response.url()}: ${response.status()}`);
  });
}

// Serves the site, runs the test's visits in one browser with the address of the site's root, then
// closes both, removes the scratch folder, and ends the process failed when any check failed.
export async function inBrowser(visits) {
  const server = await serve(site, 0);
  const browser = await openBrowser();
  try {
    await visits(browser, `http://127.0.0.1:${server.address().port}`);
  } finally {
    await browser.close();
    server.close();
    rmSync(work, { recursive: true, force: true });
  }
  if (failures.length) {
    console.log(`${failures.length} check(s) failed`);
    process.exit(1);
  }
}
