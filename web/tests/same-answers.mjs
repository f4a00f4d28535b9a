// The WebAssembly module, loaded as the page loads it, against the same
// functions built natively as the desktop builds the core: every list
// combination, every day of the calendar at each period's edges (and a day
// either side of it), the choices where they matter, the texts people type,
// and the cards of readings and births. Answers are compared byte for byte,
// and each is held to the module's schema (web/answers.schema.json).
//
// usage: node same-answers.mjs SITE_FOLDER NATIVE_PROGRAM

import { spawnSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import vm from 'node:vm';
import { fileURLToPath } from 'node:url';
import { faults } from './schema.mjs';

const [site, native] = process.argv.slice(2);
const schema = JSON.parse(readFileSync(fileURLToPath(new URL('../answers.schema.json', import.meta.url)), 'utf8'));
// The schema's part for each kind of request.
const answerOf = { lists: 'lists', reader: 'reader', hint: 'hourHint', traditional: 'traditional', read: 'read', birth: 'birth',
                   card: 'read' };

const context = vm.createContext({ atob, TextEncoder, TextDecoder, WebAssembly, console });
context.self = context;
// The module as a page opened from a file loads it, and the page's calls
// into it (which the site's page.js holds among the page's other parts).
vm.runInContext(readFileSync(path.join(site, 'orvanel-wasm.js'), 'utf8'), context, { filename: 'orvanel-wasm.js' });
const calls = fileURLToPath(new URL('../page/core.js', import.meta.url));
vm.runInContext(readFileSync(calls, 'utf8'), context, { filename: calls });
const core = await context.OrvanelCore.load(context.OrvanelCore.bytesOfBase64(context.OrvanelWasm));
const lists = core.lists();

// A list's entry written the other ways people write it, and texts no list
// holds; each stands in one list while the other three hold a good entry.
const odd = ['', ' ', '\u3000', '\u00a0', '\t1987\t', ' 1987 ', '１９８７', '一九八七', '1987年', '87', '0', '-1987',
  '19870', '1800', '1900', '1901', '1940', '2001', '2003', '２００３', '二〇〇三', '2003年', '2100', '2101', '99999',
  '巳时', '巳', '子', '午 ', '二十', '二十九', '廿十', '一月', '元月', '冬月', '腊月', '闰六月', 'xiao', '子时子时',
  'a"b\\c', '\u0001', '\u{1F600}', '称骨称骨称骨称骨称骨称骨称骨称骨称骨', '\u{1F600}'.repeat(20), '时辰'];

// The birth's six choices as the module takes them: 子初换日, standard time,
// the place (0 the mainland … 4 elsewhere), summer time elsewhere, leap months
// split, the year from 立春.
const plain = ['0', '0', '0', '0', '0', '0'];

// Language tags as browsers give them, and some no browser gives.
const tags = ['', 'zh', 'zh-CN', 'zh-TW', 'zh-HK', 'zh-MO', 'zh-SG', 'zh-Hant', 'zh-Hans', 'zh-Hant-TW', 'zh-Hans-HK',
  'zh-Hant-HK-u-nu-hanidec', 'zh-hk', 'ZH-tw', 'zh_TW', 'zh_TW.UTF-8', 'zh-yue-HK', 'zh-419', 'en-US', 'en-HK', 'ja-JP',
  'zha-TW', '-TW', 'zh-', 'zh--TW', 'x'];

function* cases() {
  yield ['lists'];
  for (const tag of tags) {
    yield ['reader', tag];
  }
  for (const name of [...lists.hour, ...odd]) {
    yield ['hint', name];
  }
  // Every verse and explanation the year 1987 reaches, the lists' entries and
  // the odd texts, in traditional characters.
  const shown = new Set([...lists.month, ...lists.day, ...lists.hour, ...odd, lists.birthForm.rules]);
  for (const month of lists.month) {
    for (const day of lists.day) {
      for (const hour of lists.hour) {
        const { reading } = core.read(['1987', month, day, hour]);
        shown.add(reading.verse).add(reading.explanation).add(reading.spoken);
      }
    }
  }
  for (const text of shown) {
    yield ['traditional', text];
  }
  for (const year of [...lists.year, ...lists.otherYears]) {
    const months = lists.year.includes(year) ? lists.month : [lists.month[0]];
    for (const month of months) {
      for (const day of lists.day) {
        for (const hour of lists.hour) {
          yield ['read', year, month, day, hour];
        }
      }
    }
  }
  const good = ['1987', '六月', '初二', '已时'];
  for (let list = 0; list < 4; ++list) {
    for (const text of odd) {
      const texts = [...good];
      texts[list] = text;
      yield ['read', ...texts];
    }
  }

  const pad = (n, width = 2) => String(n).padStart(width, '0');
  const edges = [];
  for (let period = 0; period < 12; ++period) {
    edges.push(`${pad((2 * period + 23) % 24)}:00`, `${pad((2 * period) % 24)}:59`);
  }
  // Days from before the calendar's first year to after its last, as the
  // phone's date picker gives them.
  const summerYears = (year) => (year >= 1935 && year <= 1951) || (year >= 1985 && year <= 1992);
  const placeYears = (year) => year <= 1905 || (year >= 1936 && year <= 1980);
  for (let day = Date.UTC(1900, 0, 29); day <= Date.UTC(2101, 0, 30); day += 86400000) {
    const date = new Date(day);
    const year = date.getUTCFullYear();
    const text = `${pad(year, 4)}-${pad(date.getUTCMonth() + 1)}-${pad(date.getUTCDate())}`;
    const number = (day - Date.UTC(1900, 0, 29)) / 86400000;
    for (const time of edges) {
      yield ['birth', text, time, ...plain];
      if (time.startsWith('23:')) {
        yield ['birth', text, time, '1', '0', '0', '0', '0', '0'];
      }
      if (summerYears(year)) {
        yield ['birth', text, time, '0', '1', '0', '0', '0', '0'];
      }
      // Hong Kong, Macau and Taiwan, a place a day, where their clocks
      // changed: mean time, the war, their summers.
      if (placeYears(year)) {
        yield ['birth', text, time, '0', '0', String(number % 3 + 1), '0', '0', '0'];
      }
    }
    // The two schools every day, at a place and a period that change from
    // day to day, elsewhere with its summer box too.
    const place = number % 5;
    const time = edges[number % edges.length];
    yield ['birth', text, time, '0', '0', String(place), place === 4 ? '1' : '0', '1', '1'];
    yield ['birth', text, time, time.startsWith('23:') ? '1' : '0', '0', String(place), '0', '1', '0'];
    yield ['birth', text, time, '0', '0', String(place), '0', '0', '1'];
  }
  // Cards: every year the list takes, the verses of every score it reaches,
  // typed entries and refusals; and a birth a week across the calendar with
  // the entries it gives, then with one changed, which leaves it off the card.
  for (const year of [...lists.year, ...lists.otherYears]) {
    yield ['card', year, '六月', '初二', '已时', '', '', ...plain];
  }
  for (const hour of lists.hour) {
    for (const day of lists.day) {
      yield ['card', '1978', '九月', day, hour, '', '', ...plain];
    }
  }
  for (const text of odd) {
    yield ['card', text, '六月', '初二', '已时', '', '', ...plain];
  }
  for (let day = Date.UTC(1900, 0, 31), week = 0; day <= Date.UTC(2101, 0, 28); day += 7 * 86400000, ++week) {
    const date = new Date(day);
    const text = `${pad(date.getUTCFullYear(), 4)}-${pad(date.getUTCMonth() + 1)}-${pad(date.getUTCDate())}`;
    const time = edges[week % edges.length];
    const nextDay = time.startsWith('23:') ? '1' : '0';
    // A place and the schools that change from week to week.
    const choices = [nextDay, '0', String(week % 5), week % 10 === 4 ? '1' : '0', String(week % 2),
                     String(Math.floor(week / 2) % 2)];
    const birth = core.birth(text, time, asChoices(choices));
    if (birth.entries === null) {
      continue;
    }
    const entries = birth.entries;
    yield ['card', ...entries, text, time, ...choices];
    yield ['card', entries[0], entries[1], entries[2], entries[3] === '子时' ? '丑时' : '子时', text, time,
           ...choices];
  }

  // Typed forms, refusals among them.
  const dates = ['', '1987', '1987-0', '1987-07-26', '1987-7-26', '1987/7/26', '1987.7.26', '19870726',
    '1987年7月26日', '一九八七年七月二十六日', '１９８７－０７－２６', '87-7-26', '26/7/1987', '1987-02-29', '1988-02-29',
    '1987-13-01', '1987-00-10', '1900-12-31', '2101-01-01', '1988-04-10', '1988-09-11', '1941-03-15', '2001-01-23',
    '2005-03-15', '1940-06-01', '1970-07-15', '1974-06-10', '2023-01-25', '2023-02-04', '1904-10-30', '1941-12-25',
    '1945-11-18', '1900-02-01', '1903-05-05', ' 1987-07-26 ', '\u30001987-07-26\u3000', '0001-01-01', '0198-07-26', '275760-09-13'];
  const times = ['', '1', '10:3', '10:30', '9:05', '0930', '10点30分', '10点', '10点半', '十点半', '下午3点', '中午1点',
    '凌晨2点', '上午12点', '0:10', '0:37', '10:41', '10:43', '13:30', '晚上12点', '晚上3点', '上午15点', '24:00', '23:60', '23:30', '00:00', '2:30', '1:30', '12:30:00',
    ' 10:30 ', '\u00a010:30\u00a0'];
  for (const date of dates) {
    for (const time of times) {
      for (const choices of [['0', '0'], ['1', '0'], ['0', '1'], ['1', '1']]) {
        yield ['birth', date, time, ...choices, '0', '0', '0', '0'];
      }
      for (const choices of [['0', '0', '1', '0', '0', '0'], ['0', '0', '3', '0', '1', '1'],
                             ['0', '1', '2', '0', '0', '1'], ['1', '0', '4', '1', '1', '0'], ['0', '0', '9', '0', '0', '0']]) {
        yield ['birth', date, time, ...choices];
      }
    }
  }
}

function asChoices([nextDay, standardTime, place, localSummer, leapSplit, springYear]) {
  return { nextDay: nextDay === '1', standardTime: standardTime === '1', place: Number(place),
           localSummer: localSummer === '1', leapSplit: leapSplit === '1', springYear: springYear === '1' };
}

function ask(request) {
  switch (request[0]) {
    case 'lists': return core.text.lists();
    case 'reader': return core.text.reader(request[1]);
    case 'hint': return core.text.hourHint(request[1]);
    case 'traditional': return core.text.traditional(request[1]);
    case 'read': return core.text.read(request.slice(1));
    case 'birth': return core.text.birth(request[1], request[2], asChoices(request.slice(3)));
    case 'card': {
      const [date, time] = request.slice(5, 7);
      return core.text.read(request.slice(1, 5), { card: true, birth: { date, time, ...asChoices(request.slice(7)) } });
    }
  }
  throw new Error(`unknown request ${request[0]}`);
}

const hex = (text) => Buffer.from(text, 'utf8').toString('hex');
let asked = 0;
let differing = 0;
let unlike = 0;
const kinds = {};

function compare(batch) {
  const input = batch.map((request) => [request[0], ...request.slice(1).map(hex)].join('\t')).join('\n') + '\n';
  const run = spawnSync(native, { input, maxBuffer: 1 << 30, encoding: 'utf8' });
  if (run.status !== 0) {
    throw new Error(`${native} failed (${run.status}): ${run.stderr}`);
  }
  const expected = run.stdout.split('\n');
  batch.forEach((request, i) => {
    const answer = ask(request);
    // The page reads it so, and takes it as the schema describes it.
    const found = faults(JSON.parse(answer), schema.$defs[answerOf[request[0]]]);
    if (found.length > 0 && ++unlike <= 10) {
      console.error(`unlike the schema: ${JSON.stringify(request)}\n  ${found.slice(0, 5).join('\n  ')}`);
    }
    ++asked;
    kinds[request[0]] = (kinds[request[0]] || 0) + 1;
    if (answer !== expected[i]) {
      if (++differing <= 10) {
        console.error(`differs: ${JSON.stringify(request)}\n  wasm:   ${answer}\n  native: ${expected[i]}`);
      }
    }
  });
}

const started = Date.now();
let batch = [];
for (const request of cases()) {
  batch.push(request);
  if (batch.length === 50000) {
    compare(batch);
    batch = [];
  }
}
compare(batch);

// The questions the page's own tests rest on answer as the design has it,
// and the calendar's first lunar year is among the years the picker offers.
const reading = core.read(['1987', '六月', '初二', '已时']).reading;
const sane = reading && reading.score === 49 && lists.year.length === 60 && lists.hour.length === 12 &&
             lists.otherYears[0] === '1900' && lists.otherYears.at(-1) === '2100';

// The site as laid out: the pickers in the HTML hold exactly the module's
// lists, in calendar order, and the binary module a served page streams is
// the one a page opened from a file decodes.
const html = readFileSync(path.join(site, 'index.html'), 'utf8');
const offered = (id) => {
  const select = html.match(new RegExp(`<select id="${id}"[^>]*>(.*?)</select>`, 's'))[1];
  return [...select.matchAll(/<option value="([^"]*)">/g)].map((match) => match[1]).filter((value) => value !== '');
};
const years = [...lists.otherYears, ...lists.year].map(Number).sort((a, b) => a - b).map(String);
const baked = [['year', years], ['month', lists.month], ['day', lists.day], ['hour', lists.hour]]
  .filter(([id, names]) => JSON.stringify(offered(id)) !== JSON.stringify(names)).map(([id]) => id);
if (baked.length > 0) {
  console.error(`the HTML's pickers differ from the module's lists: ${baked.join(', ')}`);
}
const streamed = readFileSync(path.join(site, 'orvanel.wasm'));
const embedded = Buffer.from(context.OrvanelWasm, 'base64');
if (!streamed.equals(embedded)) {
  console.error('orvanel.wasm is not the module orvanel-wasm.js carries');
}

// Until the module has come, the page reads its characters from the
// browser's language with a guess of its own, so that its first frames are
// in the reader's characters; once it is there, the module's answer holds.
// The guess must be the module's answer for every tag a browser gives (BCP 47,
// not POSIX names).
const pageScript = fileURLToPath(new URL('../page/script.js', import.meta.url));
const guesses = tags.filter((tag) => !/[_.]/.test(tag)).map((tag) => {
  const browser = vm.createContext({ location: { hash: '' }, navigator: { languages: [tag] } });
  browser.self = browser;
  vm.runInContext(readFileSync(pageScript, 'utf8'), browser, { filename: pageScript });
  const guess = browser.OrvanelScript.chosen() === 'hant' ? 'traditional' : 'simplified';
  return [tag, guess, core.reader(tag).script];
}).filter(([, guess, answer]) => guess !== answer);
for (const [tag, guess, answer] of guesses) {
  console.error(`the page's first guess for ${JSON.stringify(tag)} is ${guess}, the module's answer ${answer}`);
}

console.log(`asked ${asked} questions (${Object.entries(kinds).map(([k, n]) => `${k} ${n}`).join(', ')}) ` +
            `in ${((Date.now() - started) / 1000).toFixed(1)} s`);
console.log(`${asked - differing} passed, ${differing} failed, ${unlike} unlike the schema`);
process.exit(differing === 0 && unlike === 0 && sane && baked.length === 0 && streamed.equals(embedded) &&
             guesses.length === 0 ? 0 : 1);
