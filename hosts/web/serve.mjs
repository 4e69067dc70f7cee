// Serves the built page (or any folder) over HTTP: only files inside the folder,
// only GET and HEAD, no listings. Loopback by default.
//
//   node hosts/web/serve.mjs [--dir build-web/page] [--bind 127.0.0.1] [--port 8080]
import { createReadStream, promises as fs } from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { compressed } from './compress.mjs';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.png': 'image/png',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
};

async function fileFor(root, url) {
  let wanted;
  try {
    wanted = decodeURIComponent(new URL(url, 'http://page').pathname);
  } catch {
    return null;
  }
  if (wanted.endsWith('/')) wanted += 'index.html';
  const file = path.resolve(root, '.' + wanted);
  if (file !== root && !file.startsWith(root + path.sep)) return null;
  try {
    const stat = await fs.stat(file);
    return stat.isFile() ? { file, size: stat.size, modified: stat.mtime, mtimeMs: stat.mtimeMs } : null;
  } catch {
    return null;
  }
}

// Resolves once listening, with the server and its address.
export function serve({ dir, bind = '127.0.0.1', port = 8080 }) {
  const root = path.resolve(dir);
  const server = http.createServer(async (request, response) => {
    if (request.method !== 'GET' && request.method !== 'HEAD') {
      response.writeHead(405, { Allow: 'GET, HEAD' }).end();
      return;
    }
    const found = await fileFor(root, request.url);
    if (!found) {
      response.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found\n');
      return;
    }
    const packed = await compressed(found, request.headers['accept-encoding']);
    // The browser keeps every file and asks each time whether it is still the
    // one it has: a new build is seen at once, an unchanged file costs a 304.
    // Each encoding of a file is its own version of it.
    const encoding = packed ? `-${packed.encoding}` : '';
    const tag = `"${found.size.toString(16)}-${found.modified.getTime().toString(16)}${encoding}"`;
    const kept = {
      'Cache-Control': 'no-cache',
      ETag: tag,
      'Last-Modified': found.modified.toUTCString(),
      Vary: 'Accept-Encoding',
      'X-Content-Type-Options': 'nosniff',
    };
    if (request.headers['if-none-match'] === tag) {
      response.writeHead(304, kept).end();
      return;
    }
    response.writeHead(200, {
      'Content-Type': TYPES[path.extname(found.file)] ?? 'application/octet-stream',
      'Content-Length': packed ? packed.body.length : found.size,
      ...(packed && { 'Content-Encoding': packed.encoding }),
      ...kept,
    });
    if (request.method === 'HEAD') response.end();
    else if (packed) response.end(packed.body);
    else createReadStream(found.file).pipe(response);
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, bind, () => {
      const { address, port: chosen } = server.address();
      const host = address.includes(':') ? `[${address}]` : address;
      resolve({ server, url: `http://${host}:${chosen}/` });
    });
  });
}

function parseArguments(args) {
  const here = path.dirname(fileURLToPath(import.meta.url));
  const options = { dir: path.resolve(here, '../../build-web/page'), bind: '127.0.0.1', port: 8080 };
  for (let i = 0; i < args.length; i += 2) {
    const [name, value] = [args[i], args[i + 1]];
    if (value === undefined) throw new Error(`${name} wants a value`);
    if (name === '--dir') options.dir = value;
    else if (name === '--bind') options.bind = value;
    else if (name === '--port' && /^\d+$/.test(value) && Number(value) < 65536) options.port = Number(value);
    else throw new Error(`unknown option ${name} ${value}`);
  }
  return options;
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  let options;
  try {
    options = parseArguments(process.argv.slice(2));
  } catch (error) {
    console.error(`web-serve: ${error.message}\nusage: serve.mjs [--dir DIR] [--bind ADDRESS] [--port N]`);
    process.exit(2);
  }
  let url;
  try {
    ({ url } = await serve(options));
  } catch (error) {
    if (error.code !== 'EADDRINUSE') throw error;
    console.error(`web-serve: port ${options.port} on ${options.bind} is in use; pick another with --port N, for example --port ${options.port + 1}`);
    process.exit(1);
  }
  console.log(`web-serve: serving ${options.dir} at ${url} (Ctrl-C stops)`);
}
