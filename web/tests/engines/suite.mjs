// The page in one of the engines phones use, as a person on a phone uses it:
// served from a static host, at a phone's size, each test in a browser of
// its own (browsers.mjs). Every test also holds that the page asks no other
// host, asks its host for nothing it lacks and logs no error.
//
// usage: node suite.mjs ENGINE --site SITE --page PAGE --out OUTPUT -- MAKE-SITE...
//   ENGINE   chromium, webkit or firefox
//   SITE     the built site; PAGE the page's source folder (web/page)
//   OUTPUT   where the screenshots go
//   MAKE-SITE the command that lays out a site, every argument but --page
//            and --out: the update test builds the next builds with it
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { cpSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, utimesSync, writeFileSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, test } from 'node:test';
import { parseArgs } from 'node:util';
import { cardDrawn, layout, leftSimplified, simplifiedOnly } from '../checks.mjs';
import { emptyWarning, filled1988, phrases49, plain49, spoken49, summerBirth } from '../expected.mjs';
import { serve } from '../serve.mjs';
import { engines, launch } from './browsers.mjs';

const { values: options, positionals } = parseArgs({
  allowPositionals: true,
  options: { site: { type: 'string' }, page: { type: 'string' }, out: { type: 'string' } },
});
const [engine, ...makeSite] = positionals;
if (!engines.includes(engine) || !options.site || !options.page || !options.out || makeSite.length === 0) {
  console.error('usage: node suite.mjs ENGINE --site SITE --page PAGE --out OUTPUT -- MAKE-SITE...');
  process.exit(2);
}
const site = path.resolve(options.site);
const screens = path.join(options.out, engine);
mkdirSync(screens, { recursive: true });
const scratch = mkdtempSync(path.join(os.tmpdir(), `orvanel-${engine}-`));
process.on('exit', () => rmSync(scratch, { recursive: true, force: true }));

const host = await serve(site);
after(() => host.close());

const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// A condition on this side, asked again until it holds, 20 s at most.
async function until(what, condition) {
  const end = Date.now() + 20_000;
  while (!condition()) {
    assert.ok(Date.now() < end, `${what}: not within 20 s`);
    await pause(100);
  }
}

// fn's answer in the page (fn as for evaluate), asked again until it is
// `expected`, 20 s at most; a page still loading is asked again too.
async function eventually(page, fn, arg, expected, what) {
  const end = Date.now() + 20_000;
  let answer;
  for (;;) {
    try {
      answer = await page.evaluate(fn, arg);
    } catch (error) {
      answer = `not asked: ${error.message}`;
    }
    if (Date.now() > end || JSON.stringify(answer) === JSON.stringify(expected)) {
      assert.deepEqual(answer, expected, what);
      return;
    }
    await pause(100);
  }
}

const texts = (selector) => [...document.querySelectorAll(selector)].map((element) => element.textContent);
const see = (page, selector, expected) =>
  eventually(page, texts, selector, Array.isArray(expected) ? expected : [expected], selector);
const hidden = (selector) => document.querySelector(selector).closest('[hidden]') !== null;
const allHidden = (selectors) => selectors.map((selector) => document.querySelector(selector).closest('[hidden]') !== null);
const focused = () => document.activeElement.id;
const value = (selector) => document.querySelector(selector).value;

async function open(page, url) {
  await page.goto(url);
  await eventually(page, () => document.documentElement.dataset.ready || null, null, 'true', 'the page ready');
}

// The scroll the page asked for (smoothly, where motion is not reduced) has ended.
async function settled(page) {
  let last = null;
  for (let same = 0; same < 3; await pause(100)) {
    const now = await page.evaluate(() => window.scrollY);
    same = now === last ? same + 1 : 0;
    last = now;
  }
}

async function screenshot(page, name) {
  await settled(page);
  await page.screenshot(path.join(screens, `${name}.png`));
}

async function pickAll(page, [year, month, day, hour]) {
  for (const [id, entry] of [['#year', year], ['#month', month], ['#day', day], ['#hour', hour]]) {
    if (entry) {
      await page.select(id, entry);
    }
  }
}

// The birth's date and time as a person types them into each engine's fields
// as it lays them out here: headless Chromium month, day, year whatever its
// language, and the 12-hour clock; WebKit year, month, day as Chinese writes
// them, a typed separator moving on to the next part, and the 24-hour clock.
// Firefox's date and time fields take no digit typed over WebDriver BiDi (each
// key starts the part again, and the field's value stays empty), so there the
// date and time are given as its picker gives them: the value, then the input
// and change events.
const typed = {
  chromium: { date: (y, m, d) => `${m}${d}${y}`, time: (h, min) => `${h}${min}${h < 12 ? 'A' : 'P'}` },
  webkit: { date: (y, m, d) => `${y}/${m}/${d}`, time: (h, min) => `${h}:${min}` },
};

async function typeBirth(page, date, time) {
  await page.click('#birth summary');
  const [y, m, d] = date.split('-');
  const [h, min] = time.split(':');
  if (typed[engine]) {
    await page.type('#birth-date', typed[engine].date(y, m, d));
    await page.type('#birth-time', typed[engine].time(Number(h), min));
  } else {
    await page.evaluate(([field, given]) => {
      for (const [id, text] of [['birth-date', field], ['birth-time', given]]) {
        const input = document.getElementById(id);
        input.value = text;
        input.dispatchEvent(new Event('input', { bubbles: true }));
        input.dispatchEvent(new Event('change', { bubbles: true }));
      }
    }, [date, time]);
  }
  await eventually(page, value, '#birth-date', date, 'the date as typed');
  await eventually(page, value, '#birth-time', time, 'the time as typed');
}

async function ownFilesOnly(page, served) {
  const outside = await page.evaluate(() => performance.getEntriesByType('resource').map((entry) => entry.name)
    .filter((name) => !name.startsWith(location.origin) && !/^(blob|data):/.test(name)));
  assert.deepEqual(outside, [], "requests outside the page's own files");
  assert.deepEqual(served.asked.filter((asked) => asked.status === 404), [], 'files asked that the site lacks');
  assert.deepEqual(await page.errors(), [], 'errors logged by the page');
}

// A test in a browser of its own, against the site's host or one of its own.
function inBrowser(name, settings, body) {
  test(name, { timeout: 180_000 }, async () => {
    const browser = await launch(engine, settings);
    try {
      const served = await body(browser.page);
      await ownFilesOnly(browser.page, served || host);
    } finally {
      await browser.close();
    }
  });
}

inBrowser('pick and calculate: the verse one phrase a line, in plain words, the bone weight and the four weights', {},
          async (page) => {
  await open(page, host.url);
  await pickAll(page, ['1987', '六月', '初二', '已时']);
  await see(page, '#hour-span', '时间为9：00--11：00');
  await page.click('#calculate');
  await see(page, '#verse > span', phrases49);
  await see(page, '#explanation-head', '白话');
  await see(page, '#explanation', plain49);
  await see(page, '#bone-weight', '骨重 四两九钱');
  await see(page, '#weights dd', ['七钱', '一两六钱', '一两', '一两六钱']);
  await see(page, '#announce', spoken49);
  await screenshot(page, 'reading');
});

// What a first visit downloads, gzipped as the host serves it: the HTML, the
// style, the scripts and the module; not the worker's copies, fetched after,
// nor the icons each browser picks for itself (Firefox takes the Apple touch
// icon for its tab). At most 60 KB, for a phone on a slow network.
inBrowser('a first visit downloads at most 60 KB: HTML, style, scripts and module', {}, async (page) => {
  await open(page, host.url);
  const files = (await page.evaluate(() => performance.getEntriesByType('navigation')
    .concat(performance.getEntriesByType('resource'))
    .map((entry) => [new URL(entry.name).pathname, entry.encodedBodySize])))
    .filter(([name]) => /\/$|\.(css|js|wasm)$/.test(name));
  const total = files.reduce((sum, [, size]) => sum + size, 0);
  assert.ok(['/', '/style.css', '/page.js', '/orvanel.wasm'].every((file) => files.some(([name]) => name === file)),
            `the page's files: ${JSON.stringify(files)}`);
  console.log(`first visit: ${total} bytes gzipped, ${JSON.stringify(files)}`);
  assert.ok(total > 0 && total <= 60_000, `${total} bytes: ${JSON.stringify(files)}`);
});

inBrowser("an entry left empty is refused with the desktop's warning, and the focus goes to it", {}, async (page) => {
  await open(page, host.url);
  await pickAll(page, ['1987', '六月', null, '已时']);
  await page.click('#calculate');
  await see(page, '#warning', emptyWarning);
  await see(page, '#announce', emptyWarning);
  await eventually(page, focused, null, 'day', 'the focus');
  await eventually(page, allHidden, ['#answer', '#card'], [true, true], 'answer and card');
});

inBrowser('the card: drawn 1080 pixels wide on paper, named after the entries, saved', {}, async (page) => {
  await open(page, host.url);
  await pickAll(page, ['1987', '六月', '初二', '已时']);
  await page.click('#calculate');
  await eventually(page, hidden, '#card', false, 'the card shown');
  await eventually(page, () => document.getElementById('card-image').alt.startsWith(
    '称骨 丁卯年 1987 七钱 月 六月 一两六钱 日 初二 一两 时 已时 一两六钱 '), null, true, 'the card read out');
  const drawn = await page.evaluate(cardDrawn);
  assert.deepEqual([drawn.width, drawn.height, drawn.corner], [1080, 1440, [0xf5, 0xef, 0xe3]]);
  assert.ok(drawn.ink > 2000, `ink on ${drawn.ink} points of the card`);
  await page.evaluate(() => document.getElementById('card').scrollIntoView());
  await screenshot(page, 'card');
  await page.click('#save-card');
  await see(page, '#card-status', '图片已保存为 称骨-1987-六月-初二-已时.png');
});

inBrowser('the Gregorian birth typed: a summer-time birth converted, filled into the four pickers and weighed', {},
          async (page) => {
  await open(page, host.url);
  await typeBirth(page, '1988-07-15', '11:30');
  await see(page, '#conversion', summerBirth);
  await eventually(page, hidden, '#standard-time-choice', false, 'the summer-time choice');
  await screenshot(page, 'birth');
  await page.click('#fill');
  await eventually(page, () => ['year', 'month', 'day', 'hour'].map((id) => document.getElementById(id).value), null,
                   ['1988', '六月', '初二', '已时'], 'the pickers');
  await see(page, '#fill-status', filled1988);
  await see(page, '#announce', filled1988);
  await eventually(page, focused, null, 'calculate', 'the focus');
  await page.click('#calculate');
  await see(page, '#bone-weight', '骨重 五两四钱');
});

inBrowser('an answer stands only beside the entries it answers: a picker changed, by hand or from the birth, withdraws it',
          {}, async (page) => {
  await open(page, host.url);
  await pickAll(page, ['1987', '六月', '初一', '午时']);
  await page.click('#calculate');
  await eventually(page, allHidden, ['#answer', '#card'], [false, false], 'answer and card');
  await page.select('#year', '1990');
  await eventually(page, allHidden, ['#result', '#card'], [true, true], 'answer and card withdrawn');
  await page.select('#hour', '子时');
  await page.click('#calculate');
  await see(page, '#weights dd', ['九钱', '一两六钱', '五钱', '一两六钱']);
  await eventually(page, hidden, '#card', false, 'the card shown');
  await typeBirth(page, '1988-07-15', '11:30');
  await page.click('#fill');
  await eventually(page, value, '#year', '1988', 'the year from the birth');
  await eventually(page, allHidden, ['#result', '#card'], [true, true], 'answer and card withdrawn');
});

const onlySimplified = simplifiedOnly(site);

inBrowser('a browser in zh-TW: the page, the reading, the card and the birth in traditional characters',
          { language: 'zh-TW' }, async (page) => {
  await open(page, host.url);
  await eventually(page, () => document.documentElement.lang, null, 'zh-Hant-TW', "the page's language");
  assert.deepEqual(await page.evaluate(leftSimplified, onlySimplified), []);
  await see(page, '#hour option[value="已时"]', '巳時');
  await pickAll(page, ['1988', '六月', '初二', '已时']);
  await see(page, '#hour-span', '時間為9：00--11：00');
  await page.click('#calculate');
  await see(page, '#bone-weight', '骨重 五兩四錢');
  await eventually(page, () => document.getElementById('announce').textContent.startsWith('此命推來厚且清，'), null,
                   true, 'the reading spoken');
  await eventually(page, () => document.getElementById('card-image').alt.startsWith('稱骨 戊辰年 1988 一兩二錢 月 六月 '),
                   null, true, 'the card read out');
  await typeBirth(page, '1988-07-15', '11:30');
  // A reader in Taiwan starts at Taiwan's clocks, which kept no summer time in
  // 1988; the mainland's took an hour off.
  await see(page, '#conversion', '臺灣出生，農曆：1988年 六月 初二 午時');
  await page.select('#birth-place', '0');
  await see(page, '#conversion', '農曆：1988年 六月 初二 巳時\n夏令時：鐘錶 11:30 即標準時間 10:30');
  await page.click('#fill');
  await see(page, '#fill-status', '已填入四項：1988年 六月 初二 巳時，時間為9：00--11：00');
  assert.deepEqual(await page.evaluate(leftSimplified, onlySimplified), []);
  await page.evaluate(() => window.scrollTo(0, 0));
  await screenshot(page, 'traditional');
});

// Once the worker keeps the page: the build it keeps, as the page shows it
// (its lead line), and that the page is the worker's.
const controlled = () => navigator.serviceWorker.controller !== null;
const lead = () => document.querySelector('.lead').textContent;

async function kept(page, served) {
  await open(page, served.url);
  await eventually(page, controlled, null, true, 'the page kept by the worker');
}

inBrowser('served: the worker keeps the page, and it opens and answers with no network', {}, async (page) => {
  const own = await serve(site);
  try {
    await kept(page, own);
    own.setOnline(false);
    await open(page, own.url);
    await pickAll(page, ['2000', '十二月', '三十', '亥时']);
    await page.click('#calculate');
    await eventually(page, () => document.querySelectorAll('#verse > span').length, null, 4, 'the verse');
    await screenshot(page, 'offline');
    return own;
  } finally {
    await own.close();
  }
});

// A build as a new one is made: the page's source with its lead line changed
// (mark, after the word the build writes in), laid out by make-site like any
// build, with a cache name of its own.
function build(mark) {
  const source = path.join(scratch, `page-${mark}`);
  cpSync(options.page, source, { recursive: true });
  const html = path.join(source, 'index.html');
  const before = readFileSync(html, 'utf8');
  const after = before.replace('data-word="lead"></p>', `data-word="lead">${mark}</p>`);
  assert.notEqual(after, before, 'the lead line to change');
  writeFileSync(html, after);
  const out = path.join(scratch, `site-${mark}`);
  execFileSync(makeSite[0], [...makeSite.slice(1), '--page', source, '--out', out], { stdio: 'inherit' });
  return out;
}

const cacheName = (folder) => /const CACHE = '([^']+)'/.exec(readFileSync(path.join(folder, 'sw.js'), 'utf8'))[1];

// The host's files replaced by a build's, dated when they were put there.
function deploy(served, from, { without = [] } = {}) {
  for (const name of readdirSync(served)) {
    rmSync(path.join(served, name), { recursive: true });
  }
  cpSync(from, served, { recursive: true });
  for (const name of without) {
    rmSync(path.join(served, name));
  }
}

// Build A on a host of its own, as it has been there a day: a browser may
// keep its files for a tenth of that and call them fresh without asking.
// Opened twice, the second time from the worker.
async function servedA(page) {
  const served = path.join(scratch, `served-${Date.now()}`);
  mkdirSync(served);
  deploy(served, site);
  const dayAgo = (Date.now() - 24 * 3600 * 1000) / 1000;
  for (const name of readdirSync(served)) {
    utimesSync(path.join(served, name), dayAgo, dayAgo);
  }
  const own = await serve(served);
  const leadA = readFileSync(path.join(site, 'index.html'), 'utf8').match(/<p class="lead" data-word="lead">([^<]+)</)[1]
    .replace(/&nbsp;/g, '\u00a0');
  await kept(page, own);
  await open(page, own.url);
  await eventually(page, lead, null, leadA, 'build A');
  await eventually(page, () => caches.keys(), null, [cacheName(site)], 'the caches');
  return { served, own, leadA };
}

// A reading, to show the build answers.
async function answers(page) {
  await pickAll(page, ['1987', '六月', '初二', '已时']);
  await page.click('#calculate');
  await see(page, '#bone-weight', '骨重 四两九钱');
}

inBrowser('an update always arrives: a new build is shown by the second visit, and offline after', {},
          async (page) => {
  const builtB = build('（第二版）');
  const { served, own, leadA } = await servedA(page);
  try {
    deploy(served, builtB);
    const leadB = `${leadA}（第二版）`;
    // The first visit may still be A's, and says then that a new build has
    // come; the second is B's.
    await open(page, own.url);
    if (await page.evaluate(lead) !== leadB) {
      await eventually(page, hidden, '#updated', false, 'the line that a new build has come');
      await see(page, '#updated', '本页已有新版本，重新打开即可使用。');
      await page.evaluate(() => document.getElementById('updated').scrollIntoView());
      await screenshot(page, 'updated');
      await open(page, own.url);
    }
    await eventually(page, lead, null, leadB, 'build B by the second visit');
    assert.equal(await page.evaluate(hidden, '#updated'), true, 'no line on the new build itself');
    await answers(page);
    // Nothing kept on the device but the worker's one cache.
    await eventually(page, async () => [await caches.keys(), localStorage.length, sessionStorage.length,
                                        document.cookie, indexedDB.databases ? (await indexedDB.databases()).length : 0],
                     null, [[cacheName(builtB)], 0, 0, '', 0], 'what the device keeps');
    own.setOnline(false);
    await open(page, own.url);
    await eventually(page, lead, null, leadB, 'build B with no network');
    await answers(page);
    return own;
  } finally {
    await own.close();
  }
});

const missing = (asked) => asked.path === '/orvanel.wasm' && asked.status === 404;

inBrowser('an update whose module fails to arrive leaves the build in use whole, online and offline', {},
          async (page) => {
  const builtC = build('（第三版）');
  const { served, own, leadA } = await servedA(page);
  try {
    deploy(served, builtC, { without: ['orvanel.wasm'] });
    const asked = own.asked.length;
    await open(page, own.url);
    // C's worker asks the host for its module and is refused; then it is
    // gone, and its cache with it.
    await until('C\'s worker asking the host (not the HTTP cache) for its module',
                () => own.asked.slice(asked).some(missing));
    await eventually(page, async () => {
      const registration = await navigator.serviceWorker.getRegistration();
      return [String(registration.installing), String(registration.waiting), await caches.keys()];
    }, null, ['null', 'null', [cacheName(site)]], 'no worker of C left, nor its cache');
    for (let visit = 0; visit < 2; ++visit) {
      await open(page, own.url);
      await eventually(page, lead, null, leadA, 'build A still');
      assert.equal(await page.evaluate(hidden, '#updated'), true, 'no line of a new build');
    }
    await answers(page);
    own.setOnline(false);
    await open(page, own.url);
    await eventually(page, lead, null, leadA, 'build A with no network');
    await answers(page);
    // The one file asked that the host lacked was C's module, by C's worker.
    return { asked: own.asked.filter((a) => !missing(a)) };
  } finally {
    await own.close();
  }
});

// The narrowest phones are 320 px wide; MiniBrowser's window goes no
// narrower than 334.
const narrowest = engine === 'webkit' ? 334 : 320;
const layouts = [['at a phone\'s size', 390, 844, 100, 'zh-CN'], ['at 200 % text', 390, 844, 200, 'zh-CN'],
                 [`${narrowest} px wide at 200 % text`, narrowest, 640, 200, 'zh-CN'],
                 ['in traditional characters at 200 % text', 390, 844, 200, 'zh-TW']];
for (const [name, width, height, percent, language] of layouts) {
  inBrowser(`laid out ${name}: nothing wider than the screen, each phrase whole, no time broken inside`,
            { width, height, textPercent: percent, language }, async (page) => {
    await open(page, host.url);
    await eventually(page, () => [innerWidth, getComputedStyle(document.documentElement).fontSize], null,
                     [width, `${16 * percent / 100}px`], 'the screen and the text size');
    await pickAll(page, ['1987', '六月', '初二', '已时']);
    await page.click('#calculate');
    await eventually(page, hidden, '#card', false, 'the card shown');
    // The answer brought into view, by a scroll that a loaded machine may
    // start late.
    const inView = (bottom) => {
      const verse = document.getElementById('verse').getBoundingClientRect();
      return verse.top >= 0 && verse.bottom <= bottom;
    };
    await eventually(page, inView, height, true, 'the verse in view');
    await settled(page);
    assert.ok(await page.evaluate(inView, height), 'the verse still in view once the scroll is over');
    const shot = `layout-${width}x${height}-${percent}-${language}`;
    await screenshot(page, `${shot}-answer`);
    await typeBirth(page, '1988-07-15', '11:30');
    await page.click('#fill');
    await eventually(page, () => document.getElementById('fill-status').textContent.length > 0, null, true,
                     'the birth filled in');
    await page.click('#calculate');
    await eventually(page, () => document.querySelectorAll('#verse > span').length, null, 4, 'the verse');
    await eventually(page, layout, null, { scroll: 0, wider: [], phrases: [1, 1, 1, 1], times: [1, 1] }, 'the layout');
    // 计  算 whole on its button, inside the screen.
    assert.deepEqual(await page.evaluate(() => {
      const button = document.getElementById('calculate');
      return [button.scrollWidth <= button.clientWidth, button.getBoundingClientRect().right <= innerWidth];
    }), [true, true]);
    await page.evaluate(() => document.getElementById('fill-status').scrollIntoView({ block: 'center' }));
    await screenshot(page, `${shot}-birth`);
  });
}
