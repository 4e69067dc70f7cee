// The page as an installed app: its web app manifest and icons, the service
// worker that keeps it for playing offline and takes a new build whole on the
// next launch, the progress picture while it loads, and the message with its
// button when a download fails, is cut off or is not the build's own file.
// The page is served from a sub-folder, as any web server may hold it.
import assert from 'node:assert/strict';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, describe, it } from 'node:test';

import { serve } from '../../hosts/web/serve.mjs';
import { stamp } from '../../hosts/web/stamp-build.mjs';
import { PAGE_DIR, ROOT, launchChromium, staysWith } from './Browser.mjs';
import { GamePage, centre, find } from './GamePage.mjs';

const FOLDER = 'games/pellinqua/';
const PHONE = { viewport: { width: 844, height: 390 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true };
const MESSAGE = 'The game could not be loaded. Check the connection and try again.';

let site;
let server;
let origin;
let browser;

function firstFrame(page, timeout = 20000) {
  return page.waitForFunction(() => window.Module && Module.firstFrameAt !== undefined, null, { timeout });
}

// A copy of the built page in the site's sub-folder; `change` edits it before its list is written again.
function publish(change = () => {}) {
  const folder = path.join(site, FOLDER);
  rmSync(folder, { recursive: true, force: true });
  cpSync(PAGE_DIR, folder, { recursive: true });
  change(folder);
  return stamp(folder, path.join(ROOT, 'hosts/web/service-worker.js'));
}

before(async () => {
  site = mkdtempSync(path.join(os.tmpdir(), 'pellinqua-site-'));
  publish();
  ({ server, url: origin } = await serve({ dir: site, port: 0 }));
  browser = await launchChromium();
});

after(async () => {
  await browser?.close();
  server?.close();
  rmSync(site, { recursive: true, force: true });
});

describe('the page as an app', () => {
  it('names itself, its icons and its colours in a manifest that works from any folder', async () => {
    const context = await browser.newContext(PHONE);
    const page = await context.newPage();
    await page.goto(`${origin}${FOLDER}`);
    const found = await page.evaluate(async () => {
      const link = document.querySelector('link[rel=manifest]');
      const manifestUrl = new URL(link.getAttribute('href'), location.href);
      const manifest = await (await fetch(manifestUrl)).json();
      const icons = [];
      for (const icon of manifest.icons) {
        const response = await fetch(new URL(icon.src, manifestUrl));
        const bitmap = await createImageBitmap(await response.blob());
        icons.push({ ...icon, ok: response.ok, type: response.headers.get('Content-Type'), drawn: `${bitmap.width}x${bitmap.height}` });
      }
      const pageIcons = [];
      for (const rel of ['icon', 'apple-touch-icon']) {
        for (const element of document.querySelectorAll(`link[rel=${rel}]`)) {
          pageIcons.push({ rel, ok: (await fetch(element.href)).ok });
        }
      }
      return { manifest, icons, pageIcons, start: new URL(manifest.start_url, manifestUrl).href, here: location.href };
    });
    const { manifest } = found;
    assert.equal(manifest.name, 'Pellinqua');
    assert.equal(manifest.short_name, 'Pellinqua');
    assert.equal(manifest.display, 'fullscreen');
    assert.equal(manifest.orientation, 'landscape');
    for (const colour of [manifest.theme_color, manifest.background_color]) assert.match(colour, /^#[0-9a-f]{6}$/);
    assert.equal(found.start, `${origin}${FOLDER}`, 'the app starts in the page\'s own folder');
    assert.equal(new URL(manifest.scope, `${origin}${FOLDER}manifest.webmanifest`).href, `${origin}${FOLDER}`);
    for (const icon of found.icons) {
      assert.ok(icon.ok, icon.src);
      assert.equal(icon.type, 'image/png', icon.src);
      assert.equal(icon.drawn, icon.sizes, `${icon.src} is as large as it says`);
    }
    const sizes = found.icons.map((icon) => `${icon.sizes} ${icon.purpose}`);
    for (const wanted of ['192x192 any', '512x512 any', '512x512 maskable']) assert.ok(sizes.includes(wanted), wanted);
    assert.deepEqual(found.pageIcons.map((icon) => icon.rel).sort(), ['apple-touch-icon', 'icon', 'icon']);
    assert.ok(found.pageIcons.every((icon) => icon.ok));
    await context.close();
  });

  it('is kept by its worker on the first visit, plays offline, and takes a new build whole on the next launch', async () => {
    const first = publish();
    const context = await browser.newContext(PHONE);
    const outside = [];
    context.on('request', (request) => {
      if (!staysWith(request.url(), [origin])) outside.push(request.url());
    });
    let page = await context.newPage();
    await page.goto(`${origin}${FOLDER}?clock=manual`);
    await firstFrame(page);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 20000 });
    const kept = await page.evaluate(async () => {
      const names = await caches.keys();
      return { names, files: (await (await caches.open(names[0])).keys()).length };
    });
    assert.deepEqual(kept.names, [`pellinqua-${first.version}`]);
    assert.equal(kept.files, Object.keys(first.files).length + 1, 'every file of the build and its list');

    // No network: a reload plays from the splash to level selection, with no message.
    await context.setOffline(true);
    await page.reload();
    await firstFrame(page);
    const game = new GamePage(page, PHONE.viewport);
    game.session = await context.newCDPSession(page);
    let report = await game.waitForScene('MainScreen', 5);
    await game.seconds(1);
    await game.tap(centre(find(report.tree, 'tbn_Play.png')), report.design);
    await game.waitForScene('Level_screen', 10);
    assert.equal(await page.evaluate(() => document.body.classList.contains('failed')), false);
    // The decoding worker's own script came from the kept files too.
    assert.deepEqual(await page.evaluate(() => Module.decoding.arrived[0]), { finished: true });

    // A second build: the open page, reloaded, still runs the first whole; the next launch runs the second.
    await context.setOffline(false);
    const second = publish((folder) => {
      const index = path.join(folder, 'index.html');
      writeFileSync(index, readFileSync(index, 'utf8').replace('</body>', '<!-- the second build -->\n</body>'));
    });
    assert.notEqual(second.version, first.version);
    const running = () => page.evaluate(async () => ({
      list: (await (await fetch('build.json')).json()).version,
      second: document.documentElement.outerHTML.includes('the second build'),
    }));
    // Reloaded while the new build is found, the page runs one build or the other, whole.
    await page.reload();
    await firstFrame(page);
    const reloaded = await running();
    assert.equal(reloaded.second, reloaded.list === second.version, 'one build, whole');
    // The browser looks for a new worker (as it does at each launch); the new
    // build's worker keeps its files and waits while this page is open.
    const waiting = await page.evaluate(async () => {
      const registration = await navigator.serviceWorker.getRegistration();
      await registration.update();
      const worker = registration.installing ?? registration.waiting;
      if (!worker) return 'no new worker';
      await new Promise((resolve) => {
        const settled = () => worker.state === 'installed' || worker.state === 'redundant';
        if (settled()) resolve();
        worker.addEventListener('statechange', () => settled() && resolve());
      });
      return worker.state;
    });
    assert.equal(waiting, reloaded.second ? 'no new worker' : 'installed');
    await page.close();
    page = await context.newPage();
    await page.goto(`${origin}${FOLDER}`);
    await firstFrame(page);
    assert.deepEqual(await running(), { list: second.version, second: true });
    await page.waitForFunction(async (name) => {
      const names = await caches.keys();
      return names.length === 1 && names[0] === name;
    }, `pellinqua-${second.version}`, { timeout: 10000, polling: 200 });
    assert.deepEqual(outside, []);
    await context.close();
  });

  it('shows a filling picture on the title\'s sky from the first paint while a slow download runs', async () => {
    publish();
    const context = await browser.newContext({ ...PHONE, serviceWorkers: 'block' });
    const page = await context.newPage();
    const session = await context.newCDPSession(page);
    await session.send('Network.enable');
    // About 2 MB a second: the pack takes a second or two.
    await session.send('Network.emulateNetworkConditions',
      { offline: false, latency: 40, downloadThroughput: 2_000_000, uploadThroughput: 500_000 });
    await page.goto(`${origin}${FOLDER}`, { waitUntil: 'commit' });
    const sky = await page.waitForFunction(() => {
      const water = document.getElementById('water');
      const filled = water && Number(water.getAttribute('height'));
      if (!(filled > 0 && filled < 88) || (window.Module && Module.firstFrameAt !== undefined)) return null;
      return {
        background: getComputedStyle(document.body).backgroundColor,
        progressShown: getComputedStyle(document.getElementById('progress')).display !== 'none',
        canvasHidden: getComputedStyle(document.getElementById('canvas')).visibility === 'hidden',
      };
    }, null, { timeout: 20000, polling: 50 });
    assert.deepEqual(await sky.jsonValue(), { background: 'rgb(108, 195, 245)', progressShown: true, canvasHidden: true });
    await firstFrame(page, 60000);
    assert.equal(await page.evaluate(() => getComputedStyle(document.getElementById('progress')).display), 'none');
    await context.close();
  });

  // The pictures are decoded in a worker; without one the game decodes them
  // itself. Either way the title shows with every picture and no warning.
  const decoders = [
    ['in the decoding worker', null, false],
    ['on the page\'s own thread when the worker cannot start', (route) => route.fulfill({ status: 404, body: 'not found\n' }), true],
  ];
  for (const [where, damage, workerFails] of decoders) {
    it(`decodes the pictures ${where}`, async () => {
      publish();
      const context = await browser.newContext({ ...PHONE, serviceWorkers: 'block' });
      const page = await context.newPage();
      const warnings = [];
      page.on('console', (message) => { if (/pellinqua/.test(message.text())) warnings.push(message.text()); });
      if (damage) await page.route(`**/${FOLDER}decoding-worker.js`, damage);
      await page.goto(`${origin}${FOLDER}`);
      await firstFrame(page);
      const ended = await page.waitForFunction(() => {
        const report = JSON.parse(Module.ccall('pellinqua_report', 'string', [], []));
        const head = Module.decoding && Module.decoding.arrived[0];
        return report.scene === 'MainScreen' && head && head.finished && { failed: Boolean(head.failed) };
      }, null, { timeout: 20000, polling: 100 });
      assert.deepEqual(await ended.jsonValue(), { failed: workerFails });
      assert.deepEqual(warnings, [], 'no picture was missing');
      await context.close();
    });
  }

  const damages = [
    ['the pack is missing', 'pellinqua.data', (route) => route.fulfill({ status: 404, body: 'not found\n' })],
    ['the wasm is cut off', 'pellinqua.wasm', async (route) => {
      const response = await route.fetch();
      const body = await response.body();
      await route.fulfill({ response, body: body.subarray(0, body.length >> 1) });
    }],
    ['the script is garbage', 'pellinqua.js', (route) => route.fulfill({ status: 200, body: '<html>an error page</html>' })],
    ['the pack is cut to its own length with other bytes', 'pellinqua.data', async (route) => {
      const response = await route.fetch();
      const body = Buffer.from(await response.body());
      body.fill(0, body.length - 4096);
      await route.fulfill({ response, body });
    }],
  ];
  for (const [what, file, damage] of damages) {
    it(`says so with a button when ${what}, and the button works once the file is back`, async () => {
      publish();
      const context = await browser.newContext({ ...PHONE, serviceWorkers: 'block' });
      const page = await context.newPage();
      const pattern = `**/${FOLDER}${file}`;
      await page.route(pattern, damage);
      await page.goto(`${origin}${FOLDER}`);
      await page.waitForFunction(() => document.body.classList.contains('failed'), null, { timeout: 20000 });
      assert.equal(await page.locator('#failed p').innerText(), MESSAGE);
      assert.ok(await page.locator('#again').isVisible());
      assert.equal(await page.evaluate(() => window.Module && Module.firstFrameAt), undefined, 'nothing of it ran');
      await page.unroute(pattern);
      await page.locator('#again').tap();
      await firstFrame(page);
      assert.equal(await page.locator('#failed').isVisible(), false);
      await context.close();
    });
  }
});
