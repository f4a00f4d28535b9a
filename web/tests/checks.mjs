// Checks that every suite of the page's tests makes alike, in every engine.
// The functions marked "in the page" are handed to a driver's evaluate: they
// use nothing from outside their own text.
import { readFileSync } from 'node:fs';
import path from 'node:path';

// In the page: what is laid out beyond the screen's sides; for each of the
// verse's phrases, the lines it takes; for each clock span shown anywhere
// (9：00--11：00), the lines it takes.
export function layout() {
  const right = document.documentElement.clientWidth;
  const shown = (element) => element.getClientRects().length > 0 && !element.closest('.visually-hidden');
  const wider = [...document.querySelectorAll('main *')]
    .filter(shown)
    .filter((element) => element.getBoundingClientRect().right > right + 0.5 ||
                         element.getBoundingClientRect().left < -0.5)
    .map((element) => element.id || element.tagName);
  // The lines a range of text is laid on: its boxes' distinct tops (a line
  // holds one box for each element the range crosses).
  const lines = (range) => new Set([...range.getClientRects()].filter((box) => box.width > 0)
    .map((box) => Math.round(box.top))).size;
  const phrases = [...document.querySelectorAll('#verse > span')].map((span) => {
    const range = document.createRange();
    range.selectNodeContents(span);
    return lines(range);
  });
  const times = [];
  const walker = document.createTreeWalker(document.querySelector('main'), NodeFilter.SHOW_TEXT);
  for (let node = walker.nextNode(); node; node = walker.nextNode()) {
    if (!shown(node.parentElement)) {
      continue;
    }
    for (const match of node.data.matchAll(/\d+：\d+--\d+：\d+/g)) {
      const range = document.createRange();
      range.setStart(node, match.index);
      range.setEnd(node, match.index + match[0].length);
      times.push(lines(range));
    }
  }
  return { scroll: document.documentElement.scrollWidth - right, wider, phrases, times };
}

// The characters only simplified texts have: in the site's converted texts,
// those the simplified side has and the traditional side never writes.
export function simplifiedOnly(site) {
  const source = readFileSync(path.join(site, 'traditional.js'), 'utf8');
  const texts = JSON.parse(source.slice(source.indexOf('{'), source.lastIndexOf('}') + 1));
  const written = new Set(Object.values(texts).join(''));
  return [...new Set([...Object.keys(texts).join('')].filter((c) => !written.has(c)))];
}

// In the page: what it shows and hands a screen reader, but for what stands
// in a language of its own (the switch's 简), with the characters of only
// (simplifiedOnly) in it.
export function leftSimplified(only) {
  const simplified = new Set(only);
  const own = (element) => !element.closest('[lang]:not(html), noscript');
  const seen = [document.title];
  const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
  for (let node = walker.nextNode(); node; node = walker.nextNode()) {
    if (own(node.parentElement) && node.parentElement.closest('[hidden]') === null) {
      seen.push(node.data);
    }
  }
  for (const element of document.querySelectorAll('[aria-label], [alt]')) {
    if (own(element)) {
      seen.push(element.getAttribute('aria-label') || '', element.getAttribute('alt') || '');
    }
  }
  return seen.filter((text) => [...text].some((c) => simplified.has(c)));
}

// In the page: the card's picture drawn, not blank: its size, the paper at
// its corner, and how many of the points sampled inside the frame are ink.
export async function cardDrawn() {
  const image = document.getElementById('card-image');
  await image.decode();
  const canvas = document.createElement('canvas');
  canvas.width = image.naturalWidth;
  canvas.height = image.naturalHeight;
  const context = canvas.getContext('2d');
  context.drawImage(image, 0, 0);
  const { data } = context.getImageData(0, 0, canvas.width, canvas.height);
  const at = (x, y) => Array.from(data.subarray((y * canvas.width + x) * 4, (y * canvas.width + x) * 4 + 3));
  let ink = 0;
  for (let y = 100; y < canvas.height - 100; y += 2) {
    for (let x = 100; x < canvas.width - 100; x += 2) {
      const [r, g, b] = at(x, y);
      ink += r < 0x60 && g < 0x60 && b < 0x60 ? 1 : 0;
    }
  }
  return { width: canvas.width, height: canvas.height, corner: at(2, 2), ink };
}
