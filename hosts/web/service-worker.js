// Keeps every file of one build of the page so that it reloads and plays with
// no network. The build's list (names, sizes, hashes and the version made from
// them) is written into this file when the page is built, so each build's
// worker differs and the browser installs the new one when a new build is
// served. A worker fetches its whole build and checks every file before it
// keeps any, in a cache of its own version; it takes over once no page of the
// old build is open, or when a page at its launch asks it to (before that page
// reads any game file), so a page runs one build's files, never a mix; then
// the older builds' caches are deleted. Only requests for this origin are
// answered; nothing else is touched.
const BUILD = null; // replaced by the build's list
const CACHE = `pellinqua-${BUILD.version}`;
const SCOPE = new URL('./', self.location).href;

async function sha256(bytes) {
  const digest = await crypto.subtle.digest('SHA-256', bytes);
  return Array.from(new Uint8Array(digest), (b) => b.toString(16).padStart(2, '0')).join('');
}

async function keepBuild() {
  const cache = await caches.open(CACHE);
  const kept = await Promise.all(Object.entries(BUILD.files).map(async ([name, expected]) => {
    // Revalidated against the server: what the page has just loaded comes from the browser's cache.
    const response = await fetch(new Request(name, { cache: 'no-cache' }));
    if (!response.ok) throw new Error(`${name}: ${response.status}`);
    const bytes = await response.clone().arrayBuffer();
    if (bytes.byteLength !== expected.size || (await sha256(bytes)) !== expected.sha256) {
      throw new Error(`${name} is not this build's`);
    }
    return [name, response];
  }));
  await Promise.all(kept.map(([name, response]) => cache.put(name, response)));
  await cache.put('build.json', new Response(JSON.stringify(BUILD), { headers: { 'Content-Type': 'application/json' } }));
}

async function dropOtherBuilds() {
  for (const name of await caches.keys()) {
    if (name.startsWith('pellinqua-') && name !== CACHE) await caches.delete(name);
  }
}

// The page's own address (the folder, index.html, with any query) is index.html.
function keptName(url) {
  const name = url.href.slice(SCOPE.length).replace(/[?#].*$/, '');
  return name === '' ? 'index.html' : name;
}

self.addEventListener('install', (event) => event.waitUntil(keepBuild()));

// A page at its launch, before it reads any file of the game, lets a waiting new build take over.
self.addEventListener('message', (event) => {
  if (event.data === 'take over') self.skipWaiting();
});

self.addEventListener('activate', (event) => event.waitUntil(dropOtherBuilds().then(() => self.clients.claim())));

self.addEventListener('fetch', (event) => {
  const url = new URL(event.request.url);
  if (event.request.method !== 'GET' || url.origin !== self.location.origin || !url.href.startsWith(SCOPE)) return;
  const name = keptName(url);
  if (name !== 'build.json' && !(name in BUILD.files)) return;
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(name))
    .then((kept) => kept || fetch(event.request)));
});
