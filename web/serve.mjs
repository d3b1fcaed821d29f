// Serves a folder of static files on 127.0.0.1: `node serve.mjs FOLDER PORT` (port 0 picks a free one).
// Any web host does the same job; this one is for ./web.sh and the browser tests.
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize, resolve } from 'node:path';

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.sf2': 'application/octet-stream', '.txt': 'text/plain; charset=utf-8',
};

export function serve(folder, port) {
  const root = resolve(folder);
  const server = createServer(async (request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    const file = normalize(join(root, path.endsWith('/') ? path + 'index.html' : path));
    try {
      if (!file.startsWith(root)) throw new Error('outside the folder');
      const body = await readFile(file);
      response.writeHead(200, { 'Content-Type': TYPES[extname(file)] || 'application/octet-stream' });
      response.end(body);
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
