// Holds the program's moments of 立春 against lunar-javascript's solar terms,
// a reckoning of the Sun apart from python3-ephem's, from which the table is
// written: every year from 1900 to 2100 within two minutes (the reckonings
// differ by up to a minute or so, most of it the foreseen turning of the
// Earth), and the program's year by 立春 for minutes on either side of the
// reference's moment, and near it. Exits non-zero naming what differs.
//
// usage: node spring.mjs SPRING_PROBE_PROGRAM

import { spawnSync } from 'node:child_process';
import lunarJavascript from 'lunar-javascript';

const { Solar } = lunarJavascript;
const probe = process.argv[2];
const TOLERANCE = 120;  // seconds

function run(args, input) {
  const result = spawnSync(probe, args, { input, encoding: 'utf8' });
  if (result.status !== 0) {
    throw new Error(`${probe} failed (${result.status}): ${result.stderr}`);
  }
  return result.stdout.trimEnd().split('\n');
}

// The reference's moment of 立春 of a year, as seconds of Beijing time since 1970.
function reference(year) {
  const solar = Solar.fromYmd(year, 3, 1).getLunar().getJieQiTable()['立春'];
  if (solar.getYear() !== year) {
    throw new Error(`the reference's 立春 of ${year} falls in ${solar.getYear()}`);
  }
  return Date.UTC(year, solar.getMonth() - 1, solar.getDay(), solar.getHour(), solar.getMinute(),
                  solar.getSecond()) / 1000;
}
const text = (seconds) => new Date(seconds * 1000).toISOString().slice(0, 16).replace('T', ' ');

const problems = [];
const moments = run(['moments']);
let largest = 0;
const questions = [];
const wanted = [];
for (let year = 1900; year <= 2100; ++year) {
  const line = moments[year - 1900] || '';
  const [number, day, clock] = line.split(' ');
  const ours = Date.parse(`${day}T${clock}Z`) / 1000;
  const theirs = reference(year);
  if (Number(number) !== year || Number.isNaN(ours)) {
    problems.push(`no moment for ${year}: "${line}"`);
    continue;
  }
  const apart = Math.abs(ours - theirs);
  largest = Math.max(largest, apart);
  if (apart > TOLERANCE) {
    problems.push(`${year}: the program's 立春 ${day} ${clock}, the reference's ${text(theirs)}, ${apart} s apart`);
  }
  // Five minutes either side belongs to the year before and the year itself
  // whichever reckoning is right; the reference's minute is near.
  const minute = Math.floor(theirs / 60) * 60;
  questions.push(text(minute - 300), text(minute + 300), text(minute));
  wanted.push(`${year - 1} 0`, `${year} 0`, null);
}
const answers = run([], questions.join('\n') + '\n');
questions.forEach((question, i) => {
  const answer = answers[i] || '';
  const near = wanted[i] === null;
  if (near ? !/ 1$/.test(answer) : answer !== wanted[i]) {
    problems.push(`${question}: the program says "${answer}", ${near ? 'not near 立春' : `not "${wanted[i]}"`}`);
  }
});
for (const problem of problems.slice(0, 20)) {
  console.error(problem);
}
console.log(`${moments.length} moments of 立春 compared with the reference, at most ${largest} s apart; ` +
            `${questions.length} minutes asked; ${problems.length} differ`);
process.exit(problems.length === 0 ? 0 : 1);
