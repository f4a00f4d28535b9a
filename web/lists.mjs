// Asks the built module for its lists, the page's words and the lines around
// them, so that the site's HTML carries them from the core at first paint;
// and for the traditional characters of each, so that a reader of them gets
// the page's own words before the module arrives.
//
// usage: node lists.mjs CORE_JS MODULE.wasm OUTPUT.json
// OUTPUT: {"lists": the module's orvanel_lists, "traditional": {text: in traditional characters}}

import { readFileSync, writeFileSync } from 'node:fs';
import vm from 'node:vm';

const [coreScript, module, output] = process.argv.slice(2);
const context = vm.createContext({ TextEncoder, TextDecoder, WebAssembly });
context.self = context;
vm.runInContext(readFileSync(coreScript, 'utf8'), context, { filename: coreScript });
const core = await context.OrvanelCore.load(readFileSync(module));
const lists = core.lists();

const texts = new Set([...lists.month, ...lists.day, ...lists.hour, ...Object.values(lists.words),
                       ...Object.values(lists.birthForm).flat()]);
const traditional = Object.fromEntries([...texts].map((text) => [text, core.traditional(text)]));
writeFileSync(output, JSON.stringify({ lists, traditional }));
