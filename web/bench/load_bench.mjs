// How fast the page loads and how light it runs, in headless Chromium: not a test, a measurement.
// `node load_bench.mjs SITE_DIR [SERVE_SCRIPT] [RUNS]` serves the site with the server script (web/serve.mjs
// by default; name an older build's to measure it as it was served) and prints, as medians of RUNS
// cold visits: the bytes sent before the first menu frame and in all, the first menu frame with no
// throttling, 4x CPU, Slow 4G and Slow 4G with 4x CPU; the second visit's bytes and first frame;
// and the main thread's share of a core on Level 1, also with 6x CPU throttling, with the longest
// gap between animation frames there. BENCH_QUERY adds to the page's address (&canvas=2d).
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import puppeteer, { PredefinedNetworkConditions } from 'puppeteer-core';

const here = dirname(fileURLToPath(import.meta.url));
const [site, serveScript = join(here, '..', 'serve.mjs'), runsText = '5'] = process.argv.slice(2);
const RUNS = Number(runsText);
const SEED = 20240611;
const work = mkdtempSync(join(tmpdir(), 'brindleway-bench-'));

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

function startServer() {
  const server = spawn(process.execPath, [serveScript, site, '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
  return new Promise((resolve, reject) => {
    server.stdout.on('data', (text) => {
      const port = /127\.0\.0\.1:(\d+)/.exec(String(text));
      if (port) resolve({ server, origin: `http://127.0.0.1:${port[1]}` });
    });
    server.on('exit', () => reject(new Error(`${serveScript} did not start`)));
  });
}

// One visit in the context: the bytes received (as sent, compressed or not), split at the first frame.
async function visit(context, url, { cpu = 1, network = null, level1 = false } = {}) {
  const page = await context.newPage();
  const cdp = await page.createCDPSession();
  await cdp.send('Network.enable');
  let bytes = 0;
  let responses = 0;
  cdp.on('Network.dataReceived', ({ encodedDataLength }) => { bytes += encodedDataLength; });
  cdp.on('Network.responseReceived', ({ response }) => { if (!response.url.startsWith('data:')) ++responses; });
  if (cpu > 1) await cdp.send('Emulation.setCPUThrottlingRate', { rate: cpu });
  if (network) await page.emulateNetworkConditions(network);
  await page.evaluateOnNewDocument(() => {
    window.benchFrames = [];
    const request = window.requestAnimationFrame.bind(window);
    window.requestAnimationFrame = (callback) => request((time) => {
      window.benchFrames.push(time);
      callback(time);
    });
  });
  await page.goto(url);
  let firstFrame = null;
  let bytesBeforeMenu = 0;
  let barMoved = null;  // page time the progress bar was first seen past 0
  for (const until = Date.now() + 300000; Date.now() < until; await sleep(20)) {
    [firstFrame, barMoved] = await page.evaluate((moved) => [
      window.brindleway?.framesShown ? window.brindleway.firstFrameAt : null,
      moved ?? (document.querySelector('#loading progress')?.value > 0 ? performance.now() : null)], barMoved);
    if (firstFrame !== null) break;
  }
  bytesBeforeMenu = bytes;
  // Everything in: the music's synthesiser loaded (the old page had it before the menu).
  for (const until = Date.now() + 300000; Date.now() < until; await sleep(100))
    if (await page.evaluate(() => !!window.brindleway.synth)) break;
  await sleep(300);
  const result = { firstFrame, bytesBeforeMenu, bytes, responses, barMoved };
  if (level1) Object.assign(result, await playLevel1(page));
  await page.close();
  return result;
}

// Return through the intro into Level 1, then the main thread's share over three seconds of play.
async function playLevel1(page) {
  for (let i = 0; i < 5; ++i) {
    const shown = await page.evaluate(() => window.brindleway.framesShown);
    await page.keyboard.press('Enter');
    while (await page.evaluate((n) => window.brindleway.framesShown < n + 8, shown)) await sleep(20);
  }
  await page.keyboard.down('ArrowRight');
  await sleep(500);
  const before = await page.metrics();
  const start = await page.evaluate(() => window.benchFrames.length);
  const gapsBefore = await page.evaluate(() => window.brindleway.audioGaps || 0);
  await sleep(3000);
  const after = await page.metrics();
  const gaps = await page.evaluate((from) => {
    const times = window.benchFrames.slice(from);
    return times.slice(1).map((t, i) => t - times[i]);
  }, start);
  const audioGaps = await page.evaluate((from) => (window.brindleway.audioGaps || 0) - from, gapsBefore);
  await page.keyboard.up('ArrowRight');
  const seconds = after.Timestamp - before.Timestamp;
  return {
    pageShare: (after.TaskDuration - before.TaskDuration) / seconds,
    scriptShare: (after.ScriptDuration - before.ScriptDuration) / seconds,
    longestGap: Math.max(...gaps),
    lateFrames: gaps.filter((gap) => gap > 1.5 * 1000 / 60).length,
    frames: gaps.length,
    audioGaps,
  };
}

const flags = ['--headless=new', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
               '--disable-component-update', '--disable-sync', '--autoplay-policy=no-user-gesture-required',
               `--user-data-dir=${join(work, 'profile')}`];
if (process.getuid?.() === 0) flags.push('--no-sandbox');
const { server, origin } = await startServer();
const url = `${origin}/?seed=${SEED}${process.env.BENCH_QUERY || ''}`;  // BENCH_QUERY=&canvas=2d, say
const browser = await puppeteer.launch({ executablePath: '/usr/bin/chromium', headless: true, args: flags });
const mb = (bytes) => `${(bytes / 1e6).toFixed(2)} MB`;
const s = (ms) => `${(ms / 1000).toFixed(2)} s`;
const pct = (share) => `${(share * 100).toFixed(1)}%`;
try {
  const conditions = [['no throttling', {}], ['4x CPU', { cpu: 4 }],
                      ['Slow 4G', { network: PredefinedNetworkConditions['Slow 4G'] }],
                      ['Slow 4G + 4x CPU', { cpu: 4, network: PredefinedNetworkConditions['Slow 4G'] }]];
  for (const [name, options] of process.env.BENCH_COLD === '0' ? [] : conditions) {  // BENCH_COLD=0: Level 1 only
    const runs = [];
    for (let i = 0; i < RUNS; ++i) {
      const context = await browser.createBrowserContext();
      runs.push(await visit(context, url, options));
      await context.close();
    }
    console.log(`cold, ${name}: first menu frame ${s(median(runs.map((r) => r.firstFrame)))}` +
                `, ${mb(median(runs.map((r) => r.bytesBeforeMenu)))} before it, ${mb(median(runs.map((r) => r.bytes)))} in all, ` +
                `progress bar first moving at ${runs.every((r) => r.barMoved !== null) ? s(median(runs.map((r) => r.barMoved))) : 'never'}`);
  }
  const second = [];
  const light = [];
  const heavy = [];
  for (let i = 0; i < RUNS; ++i) {
    const context = await browser.createBrowserContext();
    await visit(context, url);
    await sleep(1000);  // a service worker's install
    second.push(await visit(context, url, { level1: true }));
    heavy.push(await visit(context, url, { level1: true, cpu: 6 }));
    await context.close();
  }
  console.log(`second visit: first menu frame ${s(median(second.map((r) => r.firstFrame)))}, ` +
              `${(median(second.map((r) => r.bytes)) / 1000).toFixed(1)} kB downloaded, ${median(second.map((r) => r.responses))} responses`);
  for (const [name, runs] of [['Level 1', second], ['Level 1, 6x CPU', heavy]]) {
    console.log(`${name}: main thread ${pct(median(runs.map((r) => r.pageShare)))} of a core (script ` +
                `${pct(median(runs.map((r) => r.scriptShare)))}), longest gap between frames ` +
                `${median(runs.map((r) => r.longestGap)).toFixed(1)} ms, ${median(runs.map((r) => r.lateFrames))} of ` +
                `${median(runs.map((r) => r.frames))} frames later than 1.5 display frames, ` +
                `${median(runs.map((r) => r.audioGaps))} audio quanta with nothing queued`);
  }
} finally {
  await browser.close();
  server.kill();
  rmSync(work, { recursive: true, force: true });
}
