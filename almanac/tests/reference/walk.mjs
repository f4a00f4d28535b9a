// Holds every line LunarWalk prints against lunar-javascript, a lunar calendar
// computed from astronomy: from 1960 on it finds new moons and solar terms
// with long series of the Moon's and the Sun's motion, before 1960 with
// shorter ones brought to the calendars as they were published. It copies no
// year table, so it cannot share a slip with liblunar-date's, from which the
// program's table is written. Exits non-zero naming the first day that
// differs.
//
// usage: node walk.mjs LUNAR_WALK_PROGRAM

import { spawnSync } from 'node:child_process';
import lunarJavascript from 'lunar-javascript';

const { Solar } = lunarJavascript;

// Months whose first day respected references put a day apart, because the
// new moon falls too near midnight to be placed on one side of it with
// confidence. The program begins each where the reference does (`begins`);
// the other reading begins it on `otherwise` and ends it where the reference
// does. Between the two, either reading passes; nowhere else.
const DISPUTED = [
  {
    begins: '2057-09-29', otherwise: '2057-09-28',
    why: 'new moon 2057-09-29 00:00:40 Beijing time, later than any prediction today can be trusted to the ' +
         'minute; the Hong Kong Observatory begins 九月 on 09-28 and footnotes it',
  },
  {
    begins: '2097-08-07', otherwise: '2097-08-08',
    why: 'new moon on 2097-08-07 within two minutes of midnight',
  },
];

const DAY = 86400000;
const iso = (time) => new Date(time).toISOString().slice(0, 10);
const timeOf = (text) => Date.parse(`${text}T00:00:00Z`);

// "year month leap day", as LunarWalk prints it.
function referenceReading(time) {
  const date = new Date(time);
  const lunar = Solar.fromYmd(date.getUTCFullYear(), date.getUTCMonth() + 1, date.getUTCDate()).getLunar();
  const month = lunar.getMonth();  // negative for a leap month
  return { year: lunar.getYear(), month: Math.abs(month), leap: month < 0 ? 1 : 0, day: lunar.getDay() };
}
const text = (reading) => `${reading.year} ${reading.month} ${reading.leap} ${reading.day}`;

// For each disputed day, the other reading it may have.
function otherReadings() {
  const others = new Map();
  for (const { begins, otherwise } of DISPUTED) {
    const first = referenceReading(timeOf(begins));
    if (first.day !== 1) {
      throw new Error(`the reference no longer begins a month on ${begins}: update DISPUTED`);
    }
    const start = timeOf(otherwise);
    let time = Math.min(start, timeOf(begins));
    for (; referenceReading(time).day !== 1 || time <= timeOf(begins); time += DAY) {
      if (time >= start) {
        others.set(iso(time), text({ ...first, day: (time - start) / DAY + 1 }));
      } else {
        // The last day of the month before, one day longer.
        const before = referenceReading(time - DAY);
        others.set(iso(time), text({ ...before, day: before.day + 1 }));
      }
    }
  }
  return others;
}

const walk = spawnSync(process.argv[2], { encoding: 'utf8', maxBuffer: 1 << 28 });
if (walk.status !== 0) {
  console.error(`${process.argv[2]} failed (${walk.status}): ${walk.stderr}`);
  process.exit(1);
}
const lines = walk.stdout.trimEnd().split('\n');
const others = otherReadings();
let differing = 0;
let outside = 0;
for (const line of lines) {
  const [day, ...fields] = line.split(' ');
  const ours = fields.join(' ');
  const theirs = referenceReading(timeOf(day));
  let agrees;
  if (ours === '- - - -') {
    // The program converts lunar 1900 to 2100 and nothing else.
    ++outside;
    agrees = theirs.year < 1900 || theirs.year > 2100;
  } else {
    agrees = ours === text(theirs) || ours === others.get(day);
  }
  if (!agrees && ++differing <= 10) {
    console.error(`${day}: the program says ${ours}, the reference ${text(theirs)}`);
  }
}
// The walk runs a day past either end of the calendar.
const covers = lines[0].startsWith('1900-01-30 ') && lines.at(-1).startsWith('2101-01-29 ') && outside === 2;
if (!covers) {
  console.error(`the walk ran from ${lines[0]} to ${lines.at(-1)}, ${outside} days without a lunar date`);
}
console.log(`${lines.length} days compared with the reference, ${differing} differ; ` +
            `${others.size} disputed days where either reading passes`);
process.exit(differing === 0 && covers ? 0 : 1);
