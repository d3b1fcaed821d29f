// Serves a folder of static files on 127.0.0.1: `node serve.mjs FOLDER PORT` (port 0 picks a free one).
// Any web host does the same job; this one is for ./web.sh and the browser tests. A file's brotli or
// gzip copy made at build time (FILE.br, FILE.gz) goes out in its place to a browser that takes it,
// and every response carries a validator, so a browser that has the file gets a bodiless 304.
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, normalize, resolve } from 'node:path';

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.mjs': 'text/javascript', '.css': 'text/css',
  '.wasm': 'application/wasm', '.data': 'application/octet-stream', '.sf2': 'application/octet-stream',
  '.txt': 'text/plain; charset=utf-8', '.png': 'image/png', '.webmanifest': 'application/manifest+json',
};
// Preferred first.
const ENCODINGS = [['br', '.br'], ['gzip', '.gz']];

// The encodings the request's Accept-Encoding allows (a q of 0 refuses one).
function accepted(header = '') {
  const allowed = new Set();
  for (const part of header.split(',')) {
    const [name, ...params] = part.trim().toLowerCase().split(';');
    const q = params.map((p) => p.trim()).find((p) => p.startsWith('q='));
    if (name && !(q && Number(q.slice(2)) === 0)) allowed.add(name);
  }
  return allowed;
}

// The file to send for the path: its precompressed copy when the browser takes one.
async function choose(file, allowed) {
  for (const [encoding, suffix] of ENCODINGS) {
    if (!allowed.has(encoding) && !allowed.has('*')) continue;
    const info = await stat(file + suffix).catch(() => null);
    if (info?.isFile()) return { path: file + suffix, info, encoding };
  }
  const info = await stat(file);
  if (!info.isFile()) throw new Error('not a file');
  return { path: file, info, encoding: null };
}

export function serve(folder, port) {
  const root = resolve(folder);
  const server = createServer(async (request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    const file = normalize(join(root, path.endsWith('/') ? path + 'index.html' : path));
    try {
      if (!file.startsWith(root)) throw new Error('outside the folder');
      const sent = await choose(file, accepted(request.headers['accept-encoding']));
      const tag = `"${sent.info.size.toString(36)}-${Math.trunc(sent.info.mtimeMs).toString(36)}"`;
      const headers = {
        'Content-Type': TYPES[extname(file)] || 'application/octet-stream',
        // Kept, but asked about again on each visit: an unchanged file costs a 304 and no body.
        'Cache-Control': 'no-cache', ETag: tag, Vary: 'Accept-Encoding',
      };
      if (sent.encoding) headers['Content-Encoding'] = sent.encoding;
      if (request.headers['if-none-match']?.split(',').some((t) => t.trim().replace(/^W\//, '') === tag)) {
        response.writeHead(304, headers);
        response.end();
        return;
      }
      const body = await readFile(sent.path);
      response.writeHead(200, { ...headers, 'Content-Length': body.length });
      response.end(request.method === 'HEAD' ? undefined : body);
    } catch {
      response.writeHead(404, { 'Content-Type': 'text/plain' });
      response.end('not found\n');
    }
  });
  return new Promise((done, fail) => {
    server.once('error', fail);
    server.listen(port, '127.0.0.1', () => done(server));
  });
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const [folder, port] = process.argv.slice(2);
  serve(folder, Number(port)).then(
    (server) => console.log(`Brindleway is at http://127.0.0.1:${server.address().port}/ (Control+C stops)`),
    (error) => {
      console.error(`web.sh: cannot serve on port ${port}: ${error.message}; is another server using it?`);
      process.exit(1);
    });
}
