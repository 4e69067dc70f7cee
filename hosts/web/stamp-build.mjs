// Writes a built page's list of files (build.json: each file's size and SHA-256,
// and a version made from them) and its service worker with that list inside.
// The page checks every download against the list; the worker keeps exactly
// these files.
//
//   node hosts/web/stamp-build.mjs PAGE_FOLDER SERVICE_WORKER_SOURCE
import { createHash } from 'node:crypto';
import { readdirSync, readFileSync, statSync, writeFileSync } from 'node:fs';
import path from 'node:path';

const GENERATED = new Set(['build.json', 'service-worker.js']);

function filesOf(folder, prefix = '') {
  const names = [];
  for (const entry of readdirSync(path.join(folder, prefix)).sort()) {
    const name = prefix ? `${prefix}/${entry}` : entry;
    if (statSync(path.join(folder, name)).isDirectory()) names.push(...filesOf(folder, name));
    else if (!GENERATED.has(name)) names.push(name);
  }
  return names;
}

export function stamp(folder, workerSource) {
  const files = {};
  for (const name of filesOf(folder)) {
    const bytes = readFileSync(path.join(folder, name));
    files[name] = { size: bytes.length, sha256: createHash('sha256').update(bytes).digest('hex') };
  }
  const version = createHash('sha256').update(JSON.stringify(files)).digest('hex').slice(0, 16);
  const build = { version, files };
  writeFileSync(path.join(folder, 'build.json'), JSON.stringify(build, null, 1) + '\n');
  const worker = readFileSync(workerSource, 'utf8');
  const marker = 'const BUILD = null; // replaced by the build\'s list';
  if (!worker.includes(marker)) throw new Error(`${workerSource} has no place for the build's list`);
  writeFileSync(path.join(folder, 'service-worker.js'), worker.replace(marker, `const BUILD = ${JSON.stringify(build)};`));
  return build;
}

if (process.argv[1] && path.resolve(process.argv[1]) === path.resolve(new URL(import.meta.url).pathname)) {
  const [folder, workerSource] = process.argv.slice(2);
  if (!folder || !workerSource) {
    console.error('usage: stamp-build.mjs PAGE_FOLDER SERVICE_WORKER_SOURCE');
    process.exit(2);
  }
  const { version, files } = stamp(folder, workerSource);
  console.log(`stamp-build: ${folder}: build ${version}, ${Object.keys(files).length} files`);
}
