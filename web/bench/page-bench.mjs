// First visit of the page against a floor page, in Debian's Chromium with 4×
// CPU slowdown and a slow-4G network: bytes on the wire (gzipped, as a static
// host serves them), the time from navigation until the pickers answer, and
// for the page the time until 计  算 can answer too (the module compiled).
// The pickers' entries are in the HTML, so on both pages they can be used from
// the first paint that shows them (first contentful paint: they stand at the
// top). The floor is the same HTML and CSS with no script. For both it also
// gives the longest task from navigation until the page is ready.
//
// usage: node web/bench/page-bench.mjs SITE_FOLDER [RUNS]   (from web/, after npm ci)
import { chromium } from '@playwright/test';
import { createServer } from 'node:http';
import { mkdtempSync, readFileSync, writeFileSync, copyFileSync } from 'node:fs';
import { gzipSync } from 'node:zlib';
import os from 'node:os';
import path from 'node:path';

const [site, runsText] = process.argv.slice(2);
const runs = Number(runsText || 3);
const args = ['--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking',
              '--disable-component-update', '--disable-sync',
              '--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE localhost, EXCLUDE 127.0.0.1'];
// Chromium starts as root only without its sandbox.
if (process.getuid?.() === 0) {
  args.push('--no-sandbox');
}
const types = { '.html': 'text/html; charset=utf-8', '.css': 'text/css', '.js': 'text/javascript',
                '.svg': 'image/svg+xml', '.webmanifest': 'application/manifest+json' };

function serve(folder) {
  const server = createServer((request, response) => {
    const name = new URL(request.url, 'http://h').pathname.replace(/\/$/, '/index.html');
    try {
      const body = gzipSync(readFileSync(path.join(folder, path.normalize(name))), { level: 9 });
      response.writeHead(200, { 'Content-Type': types[path.extname(name)] || 'application/octet-stream',
                                'Content-Encoding': 'gzip', 'Cache-Control': 'no-store' });
      response.end(body);
    } catch {
      response.writeHead(404);
      response.end();
    }
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args });

// The floor: the page as it stands once ready, its scripts taken out.
const floor = mkdtempSync(path.join(os.tmpdir(), 'orvanel-floor-'));
{
  const server = await serve(site);
  const page = await browser.newPage();
  await page.goto(`http://127.0.0.1:${server.address().port}/`);
  await page.locator('html[data-ready="true"]').waitFor({ state: 'attached' });
  const html = await page.evaluate(() => {
    for (const script of document.querySelectorAll('script')) script.remove();
    return '<!DOCTYPE html>\n' + document.documentElement.outerHTML;
  });
  writeFileSync(path.join(floor, 'index.html'), html);
  copyFileSync(path.join(site, 'style.css'), path.join(floor, 'style.css'));
  copyFileSync(path.join(site, 'icon.svg'), path.join(floor, 'icon.svg'));
  await page.close();
  server.close();
}

async function visit(folder, isFloor) {
  const server = await serve(folder);
  const context = await browser.newContext({ viewport: { width: 390, height: 844 }, isMobile: true, hasTouch: true });
  const page = await context.newPage();
  await page.addInitScript(() => {
    window.longTasks = [];
    new PerformanceObserver((list) => window.longTasks.push(...list.getEntries().map((entry) => entry.duration)))
      .observe({ type: 'longtask', buffered: true });
  });
  const cdp = await context.newCDPSession(page);
  await cdp.send('Network.enable');
  await cdp.send('Network.setCacheDisabled', { cacheDisabled: true });
  // Slow 4G as Chrome's tools define it: 150 ms round trip, 1.6 Mbit/s down, 750 kbit/s up.
  await cdp.send('Network.emulateNetworkConditions', { offline: false, latency: 150,
    downloadThroughput: 1.6 * 1024 * 1024 / 8, uploadThroughput: 750 * 1024 / 8 });
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
  let bytes = 0;
  cdp.on('Network.loadingFinished', (event) => { bytes += event.encodedDataLength; });
  await page.goto(`http://127.0.0.1:${server.address().port}/`, { waitUntil: 'load' });
  const [ready, module] = await page.evaluate(async (floorPage) => {
    const when = async (name) => {
      while (performance.getEntriesByName(name).length === 0) {
        await new Promise((resolve) => setTimeout(resolve, 5));
      }
      return performance.getEntriesByName(name)[0].startTime;
    };
    const painted = await when('first-contentful-paint');
    return [painted, floorPage ? null : await when('orvanel-ready')];
  }, isFloor);
  await page.waitForTimeout(300);
  const longest = Math.max(0, ...await page.evaluate(() => window.longTasks));
  await context.close();
  server.close();
  return { bytes, ready, module, longest };
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const results = { page: [], floor: [] };
for (let run = 0; run < runs; ++run) {
  results.floor.push(await visit(floor, true));
  results.page.push(await visit(site, false));
}
await browser.close();
for (const [name, list] of Object.entries(results)) {
  const times = list.map((r) => r.ready);
  console.log(`${name}: bytes ${list.map((r) => r.bytes).join(' ')}; ready ms ${times.map((t) => t.toFixed(0)).join(' ')}` +
              `; median ${median(times).toFixed(0)}, spread ${(Math.max(...times) - Math.min(...times)).toFixed(0)}`);
  console.log(`${name}: longest task, ms ${list.map((r) => r.longest.toFixed(0)).join(' ')}; ` +
              `median ${median(list.map((r) => r.longest)).toFixed(0)}`);
  if (name === 'page') {
    const modules = list.map((r) => r.module);
    console.log(`page: 计  算 answers, ms ${modules.map((t) => t.toFixed(0)).join(' ')}; median ${median(modules).toFixed(0)}`);
  }
}
const pairs = results.page.map((r, i) => r.ready / results.floor[i].ready);
console.log(`median of the runs' ratios page / floor: ${median(pairs).toFixed(2)} (${pairs.map((x) => x.toFixed(2)).join(' ')})`);
console.log(`ratio of medians: ${(median(results.page.map((r) => r.ready)) / median(results.floor.map((r) => r.ready))).toFixed(2)}`);
