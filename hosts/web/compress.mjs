// What the page's server sends compressed: brotli, else gzip, to a browser that
// takes it, for the kinds of file that shrink (the script, the wasm, the page;
// not the pictures, already compressed). Each file is compressed once per
// version (size and time of change) and kept in memory.
import { promises as fs } from 'node:fs';
import path from 'node:path';
import { promisify } from 'node:util';
import zlib from 'node:zlib';

const SHRINKS = new Set(['.html', '.js', '.mjs', '.wasm', '.json', '.data', '.webmanifest', '.css', '.svg']);
// Below this a file is sent as it is: compressing saves less than the headers.
const SMALLEST = 1024;
// A compressed file that keeps more than this share of its size is sent as it is.
const WORTH = 0.95;

const brotli = promisify(zlib.brotliCompress);
const gzip = promisify(zlib.gzip);
const ENCODERS = {
  br: (bytes) =>
    brotli(bytes, {
      params: {
        [zlib.constants.BROTLI_PARAM_QUALITY]: 9,
        [zlib.constants.BROTLI_PARAM_SIZE_HINT]: bytes.length,
      },
    }),
  gzip: (bytes) => gzip(bytes, { level: 9 }),
};

const kept = new Map();

// The encodings a request's Accept-Encoding takes, best first ("br;q=0" refuses).
function accepted(header = '') {
  const taken = new Set();
  for (const part of header.split(',')) {
    const [name, ...parameters] = part.trim().toLowerCase().split(';');
    const q = parameters.map((p) => p.trim()).find((p) => p.startsWith('q='));
    if (q && Number(q.slice(2)) === 0) continue;
    taken.add(name);
  }
  return ['br', 'gzip'].filter((name) => taken.has(name));
}

// { encoding, body } for a file found as { file, size, mtimeMs }, or null to
// send it as it is.
export async function compressed(found, acceptEncoding) {
  if (found.size < SMALLEST || !SHRINKS.has(path.extname(found.file))) return null;
  for (const encoding of accepted(acceptEncoding)) {
    const key = `${encoding} ${found.file}`;
    const version = `${found.size} ${found.mtimeMs}`;
    let entry = kept.get(key);
    if (!entry || entry.version !== version) {
      entry = { version, body: fs.readFile(found.file).then(ENCODERS[encoding]) };
      kept.set(key, entry);
    }
    try {
      const body = await entry.body;
      return body.length <= found.size * WORTH ? { encoding, body } : null;
    } catch {
      kept.delete(key);
      return null;
    }
  }
  return null;
}
