// Writes each file of the site folder's brotli and gzip copies beside it (FILE.br, FILE.gz), at the
// strongest settings, for web/serve.mjs (or any host that serves precompressed files) to send.
// `node precompress.mjs FOLDER`: a copy newer than its file is kept; one no smaller is not made.
import { readdir, readFile, rm, stat, writeFile } from 'node:fs/promises';
import { join } from 'node:path';
import { brotliCompress, constants, gzip } from 'node:zlib';
import { promisify } from 'node:util';

const COPIES = {
  '.br': (bytes) => promisify(brotliCompress)(bytes, {
    params: { [constants.BROTLI_PARAM_QUALITY]: 11, [constants.BROTLI_PARAM_LGWIN]: 24,
              [constants.BROTLI_PARAM_SIZE_HINT]: bytes.length },
  }),
  '.gz': (bytes) => promisify(gzip)(bytes, { level: 9 }),
};

const folder = process.argv[2];
const names = await readdir(folder);
const files = names.filter((name) => !Object.keys(COPIES).some((suffix) => name.endsWith(suffix)));
await Promise.all(files.map(async (name) => {
  const file = join(folder, name);
  const info = await stat(file);
  if (!info.isFile()) return;
  let bytes = null;
  for (const [suffix, compress] of Object.entries(COPIES)) {
    const copy = await stat(file + suffix).catch(() => null);
    if (copy && copy.mtimeMs >= info.mtimeMs) continue;
    bytes ??= await readFile(file);
    const packed = await compress(bytes);
    if (packed.length < bytes.length) await writeFile(file + suffix, packed);
    else await rm(file + suffix, { force: true });
  }
}));
