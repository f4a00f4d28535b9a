// A static host on the loopback address, as any static host would serve the
// site: files by path, with their types and the time each last changed
// (Last-Modified, and 304 to a browser asking whether its copy is still
// current, as Python's http.server and most hosts answer), gzipped where the
// browser takes it, no cache headers, nothing else. A browser may then keep
// a file and call it fresh for a tenth of its age without asking again.
//
// The host can also drop off the network, every connection dropped as a
// phone without a signal finds it, and come back on the same address; and it
// keeps the list of what it was asked and what it answered.
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import path from 'node:path';
import { gzipSync } from 'node:zlib';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json',
};

export async function serve(folder) {
  const asked = [];
  let online = true;
  const sockets = new Set();

  const server = createServer(async (request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://host').pathname).replace(/\/$/, '/index.html');
    const file = path.join(folder, path.normalize(name));
    const answer = (status, headers, body) => {
      asked.push({ path: name, status });
      response.writeHead(status, headers);
      response.end(body);
    };
    try {
      if (!file.startsWith(folder + path.sep)) {
        throw new Error('outside the site');
      }
      const [body, { mtimeMs }] = await Promise.all([readFile(file), stat(file)]);
      // HTTP's dates count whole seconds.
      const changed = Math.floor(mtimeMs / 1000) * 1000;
      const since = Date.parse(request.headers['if-modified-since'] || '');
      if (!Number.isNaN(since) && changed <= since) {
        answer(304, {});
        return;
      }
      const headers = { 'Content-Type': types[path.extname(file)] || 'application/octet-stream',
                        'Last-Modified': new Date(changed).toUTCString(), Vary: 'Accept-Encoding' };
      if (/\bgzip\b/.test(request.headers['accept-encoding'] || '')) {
        answer(200, { ...headers, 'Content-Encoding': 'gzip' }, gzipSync(body));
      } else {
        answer(200, headers, body);
      }
    } catch {
      answer(404, {});
    }
  });
  server.on('connection', (socket) => {
    if (!online) {
      socket.destroy();
      return;
    }
    sockets.add(socket);
    socket.on('close', () => sockets.delete(socket));
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    asked,
    // Off the network: the connections a browser keeps open go too.
    setOnline(on) {
      online = on;
      if (!on) {
        for (const socket of sockets) {
          socket.destroy();
        }
      }
    },
    close: () => new Promise((resolve) => {
      server.close(resolve);
      server.closeAllConnections();
    }),
  };
}
