// Lighthouse's audit of the served site in Debian's Chromium, as a phone sees
// it (Lighthouse's default mobile settings). Accessibility, best practices and
// SEO must score 100; performance and its metrics are printed, never judged,
// as they move with the machine's load.
//
// usage: node web/tests/lighthouse.mjs [SITE] [--runs N] [--out FOLDER]
// SITE defaults to $ORVANEL_SITE and FOLDER, where the JSON and HTML reports
// go, to $ORVANEL_TEST_OUTPUT (no reports without either). With several runs,
// each starts a fresh Chromium and the median and spread are printed too.
import * as chromeLauncher from 'chrome-launcher';
import lighthouse from 'lighthouse';
import { mkdir, writeFile } from 'node:fs/promises';
import path from 'node:path';
import { parseArgs } from 'node:util';
import { serve } from './serve.mjs';

const { values, positionals } = parseArgs({
  allowPositionals: true,
  options: { runs: { type: 'string', default: '1' }, out: { type: 'string' } },
});
const site = positionals[0] || process.env.ORVANEL_SITE;
const runs = Number(values.runs);
const output = values.out || process.env.ORVANEL_TEST_OUTPUT;
if (!site || !(Number.isInteger(runs) && runs > 0)) {
  console.error('usage: node lighthouse.mjs [SITE] [--runs N] [--out FOLDER]');
  process.exit(2);
}

const judged = ['accessibility', 'best-practices', 'seo'];
const metrics = {
  FCP: 'first-contentful-paint', LCP: 'largest-contentful-paint', TBT: 'total-blocking-time',
  CLS: 'cumulative-layout-shift', SI: 'speed-index',
};
// Chromium's own background services resolve to nothing, so no request
// leaves the machine; as root it runs only without its sandbox.
const flags = ['--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking',
               '--disable-component-update', '--disable-sync', '--lang=zh-CN',
               '--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE localhost, EXCLUDE 127.0.0.1'];
if (process.getuid?.() === 0) {
  flags.push('--no-sandbox');
}

const shown = (name, value) => (name === 'CLS' ? value.toFixed(3) : `${Math.round(value)} ms`);

async function audit(url) {
  const chrome = await chromeLauncher.launch({ chromePath: '/usr/bin/chromium', chromeFlags: flags });
  try {
    return await lighthouse(url, { port: chrome.port, output: ['json', 'html'], logLevel: 'error' });
  } finally {
    await chrome.kill();
  }
}

// What keeps a category under 100, with the elements or files each audit names.
function failures(lhr) {
  const lines = [];
  for (const category of judged) {
    for (const ref of lhr.categories[category].auditRefs) {
      const found = lhr.audits[ref.id];
      const broken = found.scoreDisplayMode === 'error';
      if (ref.weight === 0 || !broken && (found.score === null || found.score >= 1)) {
        continue;
      }
      lines.push(`  ${category}: ${found.id}: ${found.title}${broken ? ` (could not run: ${found.errorMessage})` : ''}`);
      for (const item of found.details?.items ?? []) {
        const where = item.node ? `${item.node.selector} ${item.node.snippet}` : item.url || item.source?.url;
        if (where) {
          lines.push(`      ${where}`);
        }
      }
    }
  }
  return lines;
}

const server = await serve(path.resolve(site));
const taken = [];
let failed = false;
try {
  for (let run = 1; run <= runs; ++run) {
    const { lhr, report } = await audit(server.url);
    if (lhr.runtimeError) {
      throw new Error(`Lighthouse could not audit the page: ${lhr.runtimeError.code} ${lhr.runtimeError.message}`);
    }
    // A category with an audit that could not run has no score.
    const scores = Object.fromEntries(Object.entries(lhr.categories)
      .map(([id, category]) => [id, category.score === null ? NaN : Math.round(category.score * 100)]));
    const figures = Object.fromEntries(Object.entries(metrics).map(([name, id]) => [name, lhr.audits[id].numericValue]));
    taken.push({ performance: scores.performance, ...figures });
    console.log(`run ${run}: performance ${scores.performance}; ` +
                Object.entries(figures).map(([name, value]) => `${name} ${shown(name, value)}`).join(', ') +
                `; ${judged.map((id) => `${id} ${scores[id]}`).join(', ')}`);
    const lines = failures(lhr);
    if (judged.some((id) => scores[id] !== 100)) {
      failed = true;
      console.log(['audits that fail:', ...lines].join('\n'));
    }
    if (output) {
      await mkdir(output, { recursive: true });
      const name = runs === 1 ? 'lighthouse' : `lighthouse-${run}`;
      await writeFile(path.join(output, `${name}.report.json`), report[0]);
      await writeFile(path.join(output, `${name}.report.html`), report[1]);
    }
  }
} finally {
  await server.close();
}

if (runs > 1) {
  const median = (list) => {
    const sorted = [...list].sort((a, b) => a - b);
    const middle = Math.floor(sorted.length / 2);
    return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
  };
  const summary = Object.keys(taken[0]).map((name) => {
    const list = taken.map((figures) => figures[name]);
    const spread = Math.max(...list) - Math.min(...list);
    return name === 'performance' ? `performance ${median(list)} (spread ${spread})`
                                  : `${name} ${shown(name, median(list))} (spread ${shown(name, spread)})`;
  });
  console.log(`median of ${runs}: ${summary.join(', ')}`);
}
if (failed) {
  console.error(`${judged.join(', ')}: not all 100`);
  process.exit(1);
}
