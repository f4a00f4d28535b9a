// The site's scripts as a phone downloads them: without comments, white
// space and long local names (terser, pinned by package-lock.json). Each is
// a classic script of its own, so names at the top, which the others use,
// stay as they are.
import { minify } from 'terser';
import { readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';

const [folder, ...names] = process.argv.slice(2);
if (!folder || names.length === 0) {
  console.error('usage: minify.mjs SITE_FOLDER SCRIPT...');
  process.exit(2);
}
for (const name of names) {
  const file = path.join(folder, name);
  const { code } = await minify(readFileSync(file, 'utf8'), {
    ecma: 2020,
    module: false,
    toplevel: false,
    format: { comments: false },
  });
  writeFileSync(file, code + '\n');
}
