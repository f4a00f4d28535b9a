// Asks the built module for its lists and the lines around them, so that the
// site's HTML carries the pickers' entries from the core at first paint.
//
// usage: node lists.mjs CORE_JS MODULE.wasm OUTPUT.json

import { readFileSync, writeFileSync } from 'node:fs';
import vm from 'node:vm';

const [coreScript, module, output] = process.argv.slice(2);
const context = vm.createContext({ TextEncoder, TextDecoder, WebAssembly });
context.self = context;
vm.runInContext(readFileSync(coreScript, 'utf8'), context, { filename: coreScript });
const core = await context.OrvanelCore.load(readFileSync(module));
writeFileSync(output, core.text.lists());
