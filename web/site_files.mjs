// Writes build.js into the site folder: the site's files with their sizes, and a version that changes
// whenever any of them does. The page counts its downloads against the sizes; the service worker
// caches the files under the version. `node site_files.mjs FOLDER`
import { createHash } from 'node:crypto';
import { readdir, readFile, writeFile } from 'node:fs/promises';
import { join } from 'node:path';

const OUTPUT = 'build.js';
const folder = process.argv[2];
const names = (await readdir(folder, { withFileTypes: true }))
  .filter((entry) => entry.isFile() && !/\.(br|gz)$/.test(entry.name) && entry.name !== OUTPUT)
  .map((entry) => entry.name).sort();
const files = {};
const version = createHash('sha256');
for (const name of names) {
  const bytes = await readFile(join(folder, name));
  files[name] = bytes.length;
  version.update(`${name}\0${createHash('sha256').update(bytes).digest('hex')}\0`);
}
const build = { version: version.digest('hex').slice(0, 16), files };
const text = `// Made by web/site_files.mjs with the site: its files, their sizes and the build's version.\n` +
             `self.BRINDLEWAY_BUILD = ${JSON.stringify(build, null, 1)};\n`;
const path = join(folder, OUTPUT);
// Written only when it changes, so an unchanged build keeps its validators.
if ((await readFile(path, 'utf8').catch(() => '')) !== text) await writeFile(path, text);
