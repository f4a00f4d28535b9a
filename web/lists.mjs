// Asks the built module for its lists and the lines around them, so that the
// site's HTML carries the pickers' entries from the core at first paint; and
// for the traditional characters of every Chinese text the HTML shows, so
// that a reader of them gets the page's own words before the module arrives.
//
// usage: node lists.mjs CORE_JS MODULE.wasm INDEX_HTML OUTPUT.json
// OUTPUT: {"lists": the module's orvanel_lists, "traditional": {text: in traditional characters}}

import { readFileSync, writeFileSync } from 'node:fs';
import vm from 'node:vm';

const [coreScript, module, page, output] = process.argv.slice(2);
const context = vm.createContext({ TextEncoder, TextDecoder, WebAssembly });
context.self = context;
vm.runInContext(readFileSync(coreScript, 'utf8'), context, { filename: coreScript });
const core = await context.OrvanelCore.load(readFileSync(module));
const lists = core.lists();

// The HTML's texts as the page reads them from the document: its text
// between tags and the attributes a person reads or hears.
const html = readFileSync(page, 'utf8').replace(/&nbsp;/g, '\u00a0');
const chinese = /[\u3400-\u9fff]/;
const texts = new Set();
for (const [, text] of html.matchAll(/>([^<]+)</g)) {
  if (chinese.test(text)) {
    texts.add(text);
  }
}
for (const [, text] of html.matchAll(/\b(?:alt|aria-label|content|label|title)="([^"]+)"/g)) {
  if (chinese.test(text)) {
    texts.add(text);
  }
}
for (const name of [...lists.month, ...lists.day, ...lists.hour, lists.explanationHead,
                    ...Object.values(lists.birthForm).flat(), lists.updated]) {
  texts.add(name);
}
const traditional = Object.fromEntries([...texts].map((text) => [text, core.traditional(text)]));
writeFileSync(output, JSON.stringify({ lists, traditional }));
