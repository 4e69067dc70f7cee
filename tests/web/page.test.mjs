// The browser page played in headless Chromium on a phone-sized touch screen:
// from the splash into every room that opens, with the page's own lifecycle,
// back key, sound and drawing checked against the game's scene.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { existsSync, mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { after, before, describe, it } from 'node:test';

import { serve } from '../../hosts/web/serve.mjs';
import { OUT, PAGE_DIR, ROOT, launchChromium, staysWith } from './Browser.mjs';
import { GamePage, centre, find, inDrawingOrder } from './GamePage.mjs';
import { PixelLab } from './PixelLab.mjs';

// The same page with a pack that holds the splash picture alone.
const SPARSE_PAGE_DIR = process.env.PELLINQUA_SPARSE_PAGE_DIR ?? path.join(ROOT, 'build-web/sparse-page');
const DRIVER = process.env.PELLINQUA_DRIVER ?? path.join(ROOT, 'build/bin/pellinqua-driver');
const ASSETS = path.join(ROOT, 'assets');

// A phone held sideways, as the rooms are laid out.
const VIEWPORT = { width: 844, height: 390 };
const PIXEL_RATIO = 2;
const SEED = 7;
const TITLE_FRAMES = 150;
const MAX_BYTES = 5 * 1024 * 1024;
const FIRST_FRAME_GOAL_MS = 500;

let server;
let origin;
let sparseServer;
let sparseOrigin;
let browser;
let context;
let lab;
let game;
const problems = [];

function watch(page) {
  page.on('console', (message) => {
    if (message.type() === 'error') problems.push(`console error: ${message.text()}`);
  });
  page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
  page.on('requestfailed', (request) => problems.push(`request failed: ${request.url()}`));
}

async function screenshot(name) {
  mkdirSync(OUT, { recursive: true });
  const file = path.join(OUT, `${name}.png`);
  await lab.load(name, await game.page.screenshot({ path: file }));
  return file;
}

function driverScreenshot(file, script, viewport = VIEWPORT) {
  const size = `${viewport.width * PIXEL_RATIO}x${viewport.height * PIXEL_RATIO}`;
  const result = spawnSync(DRIVER, ['--size', size, '--seed', String(SEED)],
    { input: `launch\n${script}screenshot ${file}\nquit\n`, encoding: 'utf8' });
  assert.equal(result.status, 0, result.stderr);
  assert.ok(existsSync(file), result.stdout);
}

// The screenshot shows the scene's pictures where the scene puts them: across
// every upright sprite, where its picture is opaque and nothing drawn later
// covers it, the screenshot has the colour of the picture.
async function checkSpritesDrawn(shot, report) {
  const nodes = inDrawingOrder(report.tree).filter((n) => n.shown && !n.inPanel);
  const drawn = nodes.filter((n) => n.image && n.opacity > 0);
  const sprites = new Set();
  let checked = 0;
  let matching = 0;
  const misses = [];
  for (const [index, node] of drawn.entries()) {
    // Its box as drawn: a sprite shrunk to nothing (a bubble yet to grow) has no pixels to check.
    const [bx, by, bw, bh] = node.wbox;
    if (node.opacity !== 255 || node.worldRot % 360 !== 0 || bw < 16 || bh < 16) continue;
    const picture = path.join(ASSETS, node.image);
    if (!existsSync(picture)) continue;
    const size = await lab.load(node.image, readFileSync(picture));
    for (const u of [0.2, 0.35, 0.5, 0.65, 0.8]) {
      for (const v of [0.2, 0.35, 0.5, 0.65, 0.8]) {
        const [x, y] = [bx + bw * u, by + bh * v];
        if (x < 0 || y < 0 || x >= report.design[0] || y >= report.design[1]) continue;
        const covered = drawn.slice(index + 1).some(({ wbox: [cx, cy, cw, ch] }) =>
          x >= cx && x <= cx + cw && y >= cy && y <= cy + ch);
        if (covered) continue;
        const expected = await lab.pixel(node.image, size.width * (node.flipX ? 1 - u : u), size.height * (1 - v));
        if (expected[3] !== 255) continue;
        const at = game.toPage([x, y], report.design);
        const actual = await lab.pixel(shot, at.x * PIXEL_RATIO, at.y * PIXEL_RATIO);
        checked += 1;
        sprites.add(node.image);
        if ([0, 1, 2].every((c) => Math.abs(actual[c] - expected[c]) <= 48)) matching += 1;
        else misses.push(`${node.image} at ${u},${v}: ${actual.slice(0, 3)} is not ${expected.slice(0, 3)}`);
      }
    }
  }
  assert.ok(sprites.size >= 2 && checked >= 20, `only ${checked} points of ${[...sprites]} could be checked in ${shot}`);
  assert.ok(matching >= checked * 0.8, `${shot}: ${matching} of ${checked} points drawn; ${misses.join('; ')}`);
  assert.ok((await lab.colourCount(shot)) > 40, `${shot} is nearly blank`);
}

function opacities(report) {
  return new Map(inDrawingOrder(report.tree).filter((n) => !n.inPanel).map((n) => [n.id, n.opacity]));
}

// The nodes whose opacity fell between two reports: a stain fading, a litter
// item taken by the bin.
function fallen(from, to, ignored) {
  const before = opacities(from);
  return [...opacities(to)].filter(([id, opacity]) => !ignored.has(id) && before.has(id) && opacity < before.get(id));
}

// A finger picks `item` up, holds it while anything it calls comes in, then
// zig-zags over the whole screen: over every stain and into every bin.
async function sweepWith(item, design) {
  await game.down(1, centre(item), design);
  await game.seconds(0.7);
  const margin = 20;
  let row = 0;
  for (let y = design[1] - margin; y >= margin; y -= 40, row += 1) {
    for (let step = 0; step <= 20; step += 1) {
      const x = margin + ((design[0] - 2 * margin) * (row % 2 ? 20 - step : step)) / 20;
      await game.move(1, [x, y], design);
      await game.frames(1, { drawn: false });
    }
  }
  await game.up(1);
  await game.seconds(1);
}

// What a child does first in a room, found from the scene: each picture that
// could be picked up, front first, until one changes the room.
async function firstAction(report) {
  const design = report.design;
  const settled = await game.report();
  await game.seconds(0.5);
  const start = await game.report();
  const busy = new Set(fallen(settled, start, new Set()).map(([id]) => id));
  const screen = design[0] * design[1];
  const pickable = inDrawingOrder(start.tree)
    .filter((n) => n.type === 'Sprite' && n.image && n.shown && n.opacity >= 253 && !n.inPanel)
    .filter((n) => n.w * n.h * n.sx * n.sy < screen / 5)
    .filter((n) => {
      const [x, y] = centre(n);
      return x > 0 && y > 0 && x < design[0] && y < design[1];
    })
    .reverse()
    .slice(0, 12);
  for (const item of pickable) {
    const before = await game.report();
    await sweepWith(item, design);
    const changed = fallen(before, await game.report(), busy);
    if (changed.length) return { item: item.image, changed: changed.length };
  }
  return null;
}

// Level selection shows one room at a time; it opens on the garden after every
// visit and stays where it was when a room does not open.
function shownRoom(report) {
  const thumbnail = inDrawingOrder(report.tree).find((n) => /^ls_level_\d+\.png$/.test(n.image ?? ''));
  return thumbnail && { node: thumbnail, number: Number(thumbnail.image.match(/\d+/)[0]) };
}

async function openRoom(number) {
  let report = await game.waitForScene('Level_screen', 10);
  await game.seconds(1.2);
  for (let shown = shownRoom(report); shown.number < number; shown = shownRoom(report)) {
    const next = find(report.tree, 'ls_next.png');
    if (!next || next.opacity !== 255) return 'no such room';
    await game.tap(centre(next), report.design);
    await game.seconds(1.5);
    report = await game.report();
  }
  await game.tap(centre(shownRoom(report).node), report.design);
  await game.seconds(2);
  report = await game.report();
  if (report.scene === 'Level_screen') {
    await game.seconds(2);
    return 'closed';
  }
  return game.waitForScene(report.scene, 3);
}

// One frame of the title, in the page and in the driver, from the same seed;
// a screen held upright is turned back to the driver's landscape first.
async function compareTitleWithSdl(name) {
  await game.frames(TITLE_FRAMES);
  assert.equal((await game.report()).scene, 'MainScreen');
  const upright = game.viewport.height > game.viewport.width;
  mkdirSync(OUT, { recursive: true });
  const file = path.join(OUT, `${name}.png`);
  await lab.load(name, await game.page.screenshot({ path: file }), { turnedBack: upright });
  const reference = path.join(OUT, `${name}-sdl.png`);
  driverScreenshot(reference, `frames ${TITLE_FRAMES}\n`, VIEWPORT);
  await lab.load(`${name}-sdl`, readFileSync(reference));
  const difference = await lab.difference(name, `${name}-sdl`);
  console.log(`${name} frame against SDL: mean difference ${difference.mean.toFixed(2)}, ` +
    `${(difference.farShare * 100).toFixed(2)}% of pixels far off`);
  assert.ok(difference.sizes, 'both frames have one size');
  assert.ok(difference.mean < 4, `mean difference ${difference.mean}`);
  assert.ok(difference.farShare < 0.02, `${difference.farShare} of the pixels are far off`);
}

before(async () => {
  assert.ok(existsSync(path.join(PAGE_DIR, 'index.html')), `build the page first: ${PAGE_DIR}`);
  ({ server, url: origin } = await serve({ dir: PAGE_DIR, port: 0 }));
  ({ server: sparseServer, url: sparseOrigin } = await serve({ dir: SPARSE_PAGE_DIR, port: 0 }));
  browser = await launchChromium(['--autoplay-policy=user-gesture-required']);
  context = await browser.newContext({
    viewport: VIEWPORT,
    deviceScaleFactor: PIXEL_RATIO,
    hasTouch: true,
    isMobile: true,
  });
  // Nothing may leave the page's own origin (watched, not intercepted: an
  // interception would slow every request down).
  context.on('request', (request) => {
    const url = request.url();
    if (!staysWith(url, [origin, sparseOrigin]) && !url.startsWith('data:') && url !== 'about:blank') {
      problems.push(`request outside the page's origin: ${url}`);
    }
  });
  lab = await PixelLab.open(context);
  // What the browser itself starts on a first visit (its graphics, a process for
  // the site) is started before the timed page, which then measures the page.
  await lab.page.evaluate(() => document.createElement('canvas').getContext('webgl').finish());
  const warm = await context.newPage();
  await warm.goto(`${origin}nothing-here`);
});

after(async () => {
  await browser?.close();
  server?.close();
  sparseServer?.close();
});

describe('the game page', () => {
  it('loads small with no console error, shows the splash, then the title; its start-up is measured', async () => {
    const page = await context.newPage();
    watch(page);
    await page.goto(origin);
    await page.waitForFunction(() => window.Module && Module.firstFrameAt !== undefined, null, { timeout: 20000 });
    const firstFrameMs = await page.evaluate(() => Module.firstFrameAt);
    const report = () => page.evaluate(() => JSON.parse(Module.ccall('pellinqua_report', 'string', [], [])));
    // Nothing under small fingers scrolls, zooms, selects or opens a menu.
    const guarded = await page.evaluate(() => {
      const canvas = document.getElementById('canvas');
      const menu = new MouseEvent('contextmenu', { bubbles: true, cancelable: true });
      canvas.dispatchEvent(menu);
      const viewport = document.querySelector('meta[name=viewport]').content;
      return {
        touchAction: getComputedStyle(canvas).touchAction,
        userSelect: getComputedStyle(document.body).userSelect,
        menuBlocked: menu.defaultPrevented,
        fixedScale: viewport.includes('user-scalable=no'),
        scrolls: document.documentElement.scrollHeight > innerHeight || document.documentElement.scrollWidth > innerWidth,
        buffer: [canvas.width, canvas.height],
      };
    });
    assert.deepEqual(guarded, { touchAction: 'none', userSelect: 'none', menuBlocked: true, fixedScale: true,
      scrolls: false, buffer: [VIEWPORT.width * PIXEL_RATIO, VIEWPORT.height * PIXEL_RATIO] });
    assert.equal((await report()).scene, 'SplashScreen');
    await page.waitForFunction(
      () => JSON.parse(Module.ccall('pellinqua_report', 'string', [], [])).scene === 'MainScreen', null,
      { timeout: 10000 });
    // Everything the page fetched, headers included, as the browser counted it.
    const bytes = await page.evaluate(() =>
      [...performance.getEntriesByType('navigation'), ...performance.getEntriesByType('resource')]
        .reduce((sum, entry) => sum + entry.transferSize, 0));
    const metrics = { transferredBytes: bytes, firstFrameMs: Math.round(firstFrameMs) };
    mkdirSync(OUT, { recursive: true });
    writeFileSync(path.join(OUT, 'metrics.json'), JSON.stringify(metrics, null, 2) + '\n');
    // The time is measured and written down, not asserted: a busy machine would
    // make a timed check fail for nothing (docs/web.md has the figures).
    console.log(`page: ${(bytes / 1024 / 1024).toFixed(2)} MB transferred (at most 5 MB), ` +
      `first frame drawn ${metrics.firstFrameMs} ms after navigation (goal ${FIRST_FRAME_GOAL_MS} ms)`);
    assert.ok(bytes < MAX_BYTES, `${bytes} bytes transferred`);
    await page.close();
    assert.deepEqual(problems, []);
  });

  it('draws a title-screen frame as the SDL backend draws it', async () => {
    game = await GamePage.open(context, `${origin}?seed=${SEED}&clock=manual`, VIEWPORT, watch);
    await compareTitleWithSdl('title');
    await checkSpritesDrawn('title', await game.report());
  });

  it('held upright, shows the landscape game a quarter turn round, whatever else the address holds', async () => {
    const upright = { width: VIEWPORT.height, height: VIEWPORT.width };
    const sideways = game;
    const portrait = await browser.newContext({ viewport: upright, deviceScaleFactor: PIXEL_RATIO, hasTouch: true,
      isMobile: true });
    game = await GamePage.open(portrait, `${origin}?seed=${SEED}&clock=manual&utm_source=shared-link`, upright,
      watch);
    const [designWidth, designHeight] = (await game.report()).design;
    assert.ok(designWidth > designHeight, `the launch is handed a landscape window, not ${designWidth} x ${designHeight}`);
    await compareTitleWithSdl('title-upright');
    await portrait.close();
    game = sideways;
  });

  it('reaches every button of level selection on a phone held upright, through the quarter turn', async () => {
    const phone = { width: 390, height: 844 };
    const sideways = game;
    const upright = await browser.newContext({ viewport: phone, deviceScaleFactor: 3, hasTouch: true, isMobile: true });
    game = await GamePage.open(upright, `${origin}?seed=${SEED}&clock=manual`, phone, watch);
    try {
      let report = await game.waitForScene('MainScreen', 5);
      await game.seconds(1);
      await game.tap(centre(find(report.tree, 'tbn_Play.png')), report.design);
      report = await game.waitForScene('Level_screen', 10);
      await game.seconds(1.2);
      const shown = async () => shownRoom(await game.report()).number;
      const tapOn = async (image) => {
        const now = await game.report();
        const button = find(now.tree, image);
        assert.equal(button.opacity, 255, `${image} is active`);
        await game.tap(centre(button), now.design);
        await game.seconds(1.5);
      };
      for (let room = 2; room <= 6; room += 1) {
        await tapOn('ls_next.png');
        assert.equal(await shown(), room, 'the next arrow pages on');
      }
      assert.equal(find((await game.report()).tree, 'ls_next.png').opacity, 150, 'the next arrow dims on the last room');
      await tapOn('ls_prev.png');
      assert.equal(await shown(), 5, 'the previous arrow pages back');
      await tapOn('common_home.png');
      report = await game.waitForScene('MainScreen', 3);
      await game.seconds(1);
      await game.tap(centre(find(report.tree, 'tbn_Play.png')), report.design);
      report = await game.waitForScene('Level_screen', 10);
      await game.seconds(1.2);
      await game.tap(centre(shownRoom(report).node), report.design);
      await game.waitForScene('GardenView', 3);
    } finally {
      await upright.close();
      game = sideways;
    }
  });

  it('claims fingers only where the browser lets it: no ignored cancel under a storm of fingers', async () => {
    const phone = { width: 390, height: 844 };
    const storm = await browser.newContext({ viewport: phone, deviceScaleFactor: 3, hasTouch: true, isMobile: true });
    const messages = [];
    const stormy = await GamePage.open(storm, `${origin}?seed=${SEED}&clock=manual`, phone, (page) => {
      watch(page);
      page.on('console', (message) => messages.push(message.text()));
    });
    try {
      await stormy.waitForScene('MainScreen', 5);
      const { design } = await stormy.report();
      // Ten fingers down, dragged and lifted in a rush, with no frame between.
      for (let round = 0; round < 5; round += 1) {
        for (let id = 1; id <= 10; id += 1) await stormy.down(id, [90 * id, 700 - 10 * round], design);
        for (let step = 0; step < 5; step += 1) {
          for (let id = 1; id <= 10; id += 1) await stormy.move(id, [90 * id + 7 * step, 690 - 10 * round], design);
        }
        for (let id = 1; id <= 10; id += 1) await stormy.up(id);
      }
      await stormy.frames(2);
      // Events the browser will not let be cancelled, and ones it will.
      const prevented = await stormy.page.evaluate(() => {
        const canvas = document.getElementById('canvas');
        const send = (type, cancelable, identifier) => {
          const touch = new Touch({ identifier, target: canvas, clientX: 100, clientY: 100 });
          const event = new TouchEvent(type, { cancelable, bubbles: true, touches: type === 'touchend' ? [] : [touch],
            changedTouches: [touch] });
          canvas.dispatchEvent(event);
          return event.defaultPrevented;
        };
        return {
          uncancelable: [send('touchstart', false, 50), send('touchmove', false, 50), send('touchend', false, 50)],
          cancelable: [send('touchstart', true, 51), send('touchmove', true, 51), send('touchend', true, 51)],
        };
      });
      assert.deepEqual(prevented, { uncancelable: [false, false, false], cancelable: [true, true, true] },
        'the listeners that prevent are not passive');
      await stormy.frames(2);
      assert.deepEqual(messages.filter((text) => /Ignored attempt to cancel/.test(text)), []);
      assert.equal((await stormy.report()).scene, 'MainScreen');
    } finally {
      await storm.close();
    }
  });

  it('draws again when the browser takes its drawing context away and gives it back', async () => {
    const changed = (type) => game.page.evaluate((event) => new Promise((resolve) => {
      const canvas = document.getElementById('canvas');
      canvas.addEventListener(event, () => setTimeout(resolve, 0), { once: true });
      // A lost context offers no extension: the one that lost it gives it back.
      window.loseContext ??= canvas.getContext('webgl').getExtension('WEBGL_lose_context');
      if (event === 'webglcontextlost') window.loseContext.loseContext();
      else window.loseContext.restoreContext();
    }), type);
    await changed('webglcontextlost');
    await game.frames(10);
    await changed('webglcontextrestored');
    await game.frames(1);
    await screenshot('title-restored');
    await checkSpritesDrawn('title-restored', await game.report());
  });

  it('plays on when pictures and sounds are missing: a placeholder each, one warning each', async () => {
    const sideways = game;
    const warnings = [];
    game = await GamePage.open(context, `${sparseOrigin}?seed=${SEED}&clock=manual`, VIEWPORT, (page) => {
      watch(page);
      page.on('console', (message) => {
        if (message.type() === 'warning') warnings.push(message.text());
      });
    });
    try {
      await game.frames(2 * TITLE_FRAMES);
      const report = await game.report();
      assert.equal(report.scene, 'MainScreen');
      const play = find(report.tree, 'tbn_Play.png');
      assert.deepEqual([play.w, play.h], [64, 64], 'the placeholder keeps a usable box');
      await screenshot('title-sparse');
      // The placeholder's magenta checks, wherever the box has them.
      const [bx, by, bw, bh] = play.wbox;
      let magenta = 0;
      for (const u of [0.2, 0.4, 0.6, 0.8]) {
        for (const v of [0.2, 0.4, 0.6, 0.8]) {
          const at = game.toPage([bx + bw * u, by + bh * v], report.design);
          const [r, g, b] = await lab.pixel('title-sparse', at.x * PIXEL_RATIO, at.y * PIXEL_RATIO);
          if (r > 200 && b > 170 && g < 120) magenta += 1;
        }
      }
      assert.ok(magenta >= 4, `${magenta} of 16 points of the play button's box are magenta`);
      for (const file of ['tbn_Play.png', 'MAIN SCRREN.mp3']) {
        assert.equal(warnings.filter((w) => w.includes(`"${file}"`)).length, 1, `one warning names ${file}`);
      }
      // The mouse is one finger.
      const at = game.toPage(centre(play), report.design);
      await game.page.mouse.click(at.x, at.y);
      await game.waitForScene('SplashScreenForLevel', 3);
    } finally {
      await game.page.close();
      game = sideways;
    }
  });

  it('goes to the background while the page is hidden and comes back when it is shown', async () => {
    await game.setHidden(true);
    let report = await game.report();
    assert.equal(report.paused, true);
    assert.equal((await game.audio()).musicVolume, 0);
    const still = (tree) => JSON.stringify(inDrawingOrder(tree).filter((n) => n.image).map((n) => [n.x, n.y, n.sx, n.sy]));
    await game.frames(30);
    assert.equal(still((await game.report()).tree), still(report.tree), 'nothing moves');
    await game.setHidden(false);
    report = await game.report();
    assert.equal(report.paused, false);
    assert.ok((await game.audio()).musicVolume > 0);
  });

  it('asks through the page\'s confirm on the back key and plays on when the answer is no', async () => {
    const asked = game.page.waitForEvent('dialog', { timeout: 15000 });
    await game.key('Escape');
    await game.frames(1);
    const dialog = await asked;
    assert.equal(dialog.type(), 'confirm');
    await dialog.dismiss();
    await game.frames(5);
    const report = await game.report();
    assert.equal(report.scene, 'MainScreen');
    assert.equal(report.left, false);
  });

  it('takes a touch on play, a second finger resting, to loading and level selection; the touch unlocks sound', async () => {
    const report = await game.report();
    const play = find(report.tree, 'tbn_Play.png');
    assert.ok(play, 'the title has its play button');
    await game.down(1, [60, 60], report.design);
    await game.frames(2);
    await game.down(2, centre(play), report.design);
    await game.frames(2);
    await game.up(2);
    await game.frames(2);
    await game.up(1);
    await game.waitForScene('SplashScreenForLevel', 3);
    await game.page.waitForFunction(() => Module.pellinquaAudio.context.state === 'running', null, { timeout: 15000 });
    // Every effect the game asked for plays, the tap on play among them.
    await game.page.waitForFunction(() => {
      const { asked, started } = Module.pellinquaAudio;
      return asked.length > 0 && asked.every((effect) => started.some((s) => s.id === effect.id));
    }, null, { timeout: 15000 });
    const audio = await game.audio();
    assert.ok(audio.started.some((s) => s.kind === 'music' && s.loop), 'the music loops');
    for (const sound of audio.started) assert.ok(existsSync(path.join(ASSETS, sound.file)), sound.file);
    await game.waitForScene('Level_screen', 8);
  });

  it('enters every room that opens, and the first thing a child does there changes the room', async () => {
    const opened = [];
    for (let room = 1; room <= 6; room += 1) {
      const report = await openRoom(room);
      if (report === 'no such room') break;
      if (report === 'closed') {
        console.log(`room ${room} does not open yet; skipped`);
        continue;
      }
      await game.seconds(3);
      const shot = `room-${room}-${report.scene}`;
      await screenshot(shot);
      await checkSpritesDrawn(shot, await game.report());
      const action = await firstAction(report);
      assert.ok(action, `nothing a finger did changed ${report.scene}`);
      await screenshot(`${shot}-after`);
      console.log(`room ${room} ${report.scene}: dragging ${action.item} changed ${action.changed} node(s)`);
      opened.push(report.scene);
      await game.key('Escape');
      await game.frames(2);
      await game.waitForScene('SplashScreenForLevel', 3);
    }
    assert.ok(opened.length > 0, 'at least one room opens');
  });

  it('leaves level selection on the back key, and a yes to the exit question ends the game', async () => {
    await game.waitForScene('Level_screen', 10);
    await game.seconds(1.2);
    await game.key('Escape');
    await game.frames(2);
    await game.waitForScene('MainScreen', 3);
    const asked = game.page.waitForEvent('dialog', { timeout: 15000 });
    await game.seconds(1);
    await game.key('Escape');
    await game.frames(1);
    await (await asked).accept();
    await game.page.waitForFunction(() => document.body.classList.contains('left'), null, { timeout: 15000 });
    assert.equal((await game.report()).left, true);
    assert.deepEqual(problems, []);
  });
});
