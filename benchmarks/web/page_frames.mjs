// The game page against its floor, side by side in one run: Debian's Chromium
// headless (software WebGL), CPU as is and slowed by DevTools throttling, a
// whole play each: the page from its splash through the title and level
// selection into the bathroom, a rub with the tool, and back; the floor page
// (benchmarks/web/floor: the bathroom's pictures drawn every frame, the tool
// following the finger) given the same rub. For each it reports the longest
// interval between animation frames over the whole play, the long tasks
// (> 50 ms) after the splash, the first drawn frame and the bytes transferred.
//
//   scripts/web-build.sh && (cd tests/web && npm ci)
//   node benchmarks/web/page_frames.mjs [--rates 1,4,6] [--runs 1]
//
// Writes build-web/benchmark-output/page_frames.json too.
import { cpSync, mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { serve } from '../../hosts/web/serve.mjs';
import { GamePage, centre, find, inDrawingOrder } from '../../tests/web/GamePage.mjs';

const ROOT = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const { chromium } = await import(path.join(ROOT, 'tests/web/node_modules/playwright-core/index.mjs'));
const PAGE_DIR = process.env.PELLINQUA_PAGE_DIR ?? path.join(ROOT, 'build-web/page');
const OUT = path.join(ROOT, 'build-web/benchmark-output');
const CHROMIUM = process.env.CHROMIUM ?? '/usr/bin/chromium';
const VIEWPORT = { width: 844, height: 390 };
const PIXEL_RATIO = 2;
const LONG_TASK_MS = 50;
const TOOL = 'BC_MainTool_1.png';
const ROOM = 4;

function options(args) {
  const chosen = { rates: [1, 4, 6], runs: 1 };
  for (let i = 0; i < args.length; i += 2) {
    if (args[i] === '--rates') chosen.rates = args[i + 1].split(',').map(Number);
    else if (args[i] === '--runs') chosen.runs = Number(args[i + 1]);
    else throw new Error(`unknown option ${args[i]}`);
  }
  return chosen;
}

// Every animation frame's time and every long task, from the first script on.
function recorder() {
  window.benchFrames = [];
  window.benchLongTasks = [];
  const tick = (time) => {
    window.benchFrames.push(time);
    requestAnimationFrame(tick);
  };
  requestAnimationFrame(tick);
  new PerformanceObserver((list) => {
    for (const entry of list.getEntries()) window.benchLongTasks.push([entry.startTime, entry.duration]);
  }).observe({ type: 'longtask', buffered: true });
}

const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

async function openPage(browser, url, rate, firstFrame) {
  const context = await browser.newContext({
    viewport: VIEWPORT, deviceScaleFactor: PIXEL_RATIO, hasTouch: true, isMobile: true,
  });
  // What the browser starts on its first use (its graphics, its audio service, a
  // process for the site) starts before the timed page: a phone has them running.
  const warm = await context.newPage();
  await warm.goto(new URL('nothing-here', url).href);
  await warm.evaluate(() => {
    document.createElement('canvas').getContext('webgl').finish();
    return new AudioContext().close();
  });
  const page = await context.newPage();
  await page.addInitScript(recorder);
  const session = await context.newCDPSession(page);
  let bytes = 0;
  await session.send('Network.enable');
  await session.send('Network.setCacheDisabled', { cacheDisabled: true });
  session.on('Network.loadingFinished', (event) => { bytes += event.encodedDataLength; });
  await session.send('Emulation.setCPUThrottlingRate', { rate });
  await page.goto(url);
  await page.waitForFunction(firstFrame, null, { timeout: 120000 });
  const game = new GamePage(page, VIEWPORT);
  game.session = session;
  return { context, page, game, bytes: () => bytes };
}

// The game page's scene without stepping its frames: the real clock runs.
async function report(game) {
  return JSON.parse(await game.page.evaluate(() => Module.ccall('pellinqua_report', 'string', [], [])));
}

async function waitFor(game, test, seconds) {
  for (let waited = 0; waited < seconds * 1000; waited += 250) {
    const now = await report(game);
    if (test(now)) return now;
    await pause(250);
  }
  throw new Error(`waited ${seconds} s in ${(await report(game)).scene}`);
}

// A zig-zag over the bathroom's stains, one move every other display frame.
async function rub(game, design, start) {
  await game.down(1, start, design);
  await pause(700);
  for (let i = 0; i < 240; i += 1) {
    const x = start[0] + 260 * Math.sin(i / 12);
    const y = start[1] + 90 * Math.sin(i / 31);
    await game.move(1, [x, y], design);
    await pause(33);
  }
  await game.up(1);
}

async function measure(page, after) {
  return page.evaluate(([from, longest]) => {
    // From the first drawn frame on, that frame counted too: the floor draws its
    // first outside an animation frame, the page inside one, and either way the
    // browser's first commit of the canvas falls after it.
    const frames = [window.benchFirst, ...window.benchFrames.filter((time) => time > window.benchFirst)];
    const gaps = frames.slice(1).map((time, i) => [time - frames[i], frames[i]]).sort((a, b) => b[0] - a[0]);
    const gap = gaps.length ? gaps[0][0] : 0;
    const late = window.benchLongTasks.filter(([start, duration]) => start >= from && duration > longest);
    const all = window.benchLongTasks.filter(([, duration]) => duration > longest);
    return {
      frames: frames.length,
      longestFrameMs: gap,
      longTasksAfterSplash: late.length,
      longestTaskAfterSplashMs: Math.max(0, ...late.map(([, duration]) => duration)),
      longTasks: all.length,
      // The five longest intervals and when they began, to tell where they come from.
      longestFrames: gaps.slice(0, 5).map(([length, at]) => [Math.round(length), Math.round(at)]),
      splashEndMs: Math.round(from),
    };
  }, [after, LONG_TASK_MS]);
}

async function playGame(browser, origin, rate) {
  const run = await openPage(browser, `${origin}?seed=7`, rate, () => window.Module && Module.firstFrameAt !== undefined);
  const { page, game } = run;
  const firstFrameMs = await page.evaluate(() => (window.benchFirst = Module.firstFrameAt));
  let now = await waitFor(game, (r) => r.scene === 'MainScreen' && !r.transition, 60);
  const splashEnd = await page.evaluate(() => performance.now());
  await pause(1000);
  await game.tap(centre(find(now.tree, 'tbn_Play.png')), now.design);
  now = await waitFor(game, (r) => r.scene === 'Level_screen' && !r.transition, 60);
  await pause(1200);
  const shown = (r) => inDrawingOrder(r.tree).find((n) => /^ls_level_\d+\.png$/.test(n.image ?? ''));
  while (Number(shown(now).image.match(/\d+/)[0]) < ROOM) {
    await game.tap(centre(find(now.tree, 'ls_next.png')), now.design);
    await pause(1500);
    now = await report(game);
  }
  await game.tap(centre(shown(now)), now.design);
  now = await waitFor(game, (r) => !['Level_screen', 'SplashScreenForLevel'].includes(r.scene) && !r.transition, 60);
  await pause(2500);
  now = await report(game);
  const tool = find(now.tree, TOOL);
  const layout = {
    design: now.design,
    tool: TOOL,
    sprites: inDrawingOrder(now.tree)
      .filter((n) => n.image && n.shown && n.opacity > 0 && !n.inPanel)
      .map((n) => ({ image: n.image, box: n.wbox, opacity: n.opacity })),
  };
  await rub(game, now.design, centre(tool));
  await pause(1000);
  await game.key('Escape');
  await waitFor(game, (r) => r.scene === 'Level_screen' && !r.transition, 60);
  await pause(2000);
  const result = { firstFrameMs, bytes: run.bytes(), ...(await measure(page, splashEnd)) };
  await run.context.close();
  return { result, layout };
}

async function playFloor(browser, origin, rate, layout) {
  const run = await openPage(browser, origin, rate, () => window.firstFrameAt !== undefined);
  const { page, game } = run;
  const firstFrameMs = await page.evaluate(() => (window.benchFirst = window.firstFrameAt));
  await pause(1000);
  const tool = layout.sprites.find((sprite) => sprite.image === layout.tool);
  await rub(game, layout.design, centre({ wbox: tool.box }));
  await pause(2000);
  const result = { firstFrameMs, bytes: run.bytes(), ...(await measure(page, firstFrameMs)) };
  await run.context.close();
  return result;
}

function floorFolder(layout) {
  const folder = mkdtempSync(path.join(tmpdir(), 'pellinqua-floor-'));
  cpSync(path.join(ROOT, 'benchmarks/web/floor'), folder, { recursive: true });
  for (const image of new Set(layout.sprites.map((sprite) => sprite.image))) {
    cpSync(path.join(ROOT, 'assets', image), path.join(folder, image));
  }
  writeFileSync(path.join(folder, 'layout.json'), JSON.stringify(layout));
  return folder;
}

const round = (value) => Math.round(value);

// A server compresses each file once; the first request is not the page's cost.
async function warmServer(url, files) {
  for (const file of files) await (await fetch(new URL(file, url), { headers: { 'Accept-Encoding': 'br, gzip' } })).arrayBuffer();
}

async function main() {
  const { rates, runs } = options(process.argv.slice(2));
  const game = await serve({ dir: PAGE_DIR, port: 0 });
  await warmServer(game.url, ['', 'pellinqua.js', 'pellinqua.wasm', 'pellinqua.data']);
  const args = ['--enable-unsafe-swiftshader', '--autoplay-policy=user-gesture-required', '--disable-dev-shm-usage'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await chromium.launch({ executablePath: CHROMIUM, headless: true, args });
  const rows = [];
  let floor = null;
  try {
    for (let run = 0; run < runs; run += 1) {
      for (const rate of rates) {
        const played = await playGame(browser, game.url, rate);
        if (!floor) {
          const folder = floorFolder(played.layout);
          floor = { folder, pictures: new Set(played.layout.sprites.map((s) => s.image)).size, ...(await serve({ dir: folder, port: 0 })) };
          await warmServer(floor.url, ['', 'floor.js', 'layout.json']);
        }
        const bare = await playFloor(browser, floor.url, rate, played.layout);
        rows.push({ rate, page: played.result, floor: bare });
        const p = played.result;
        console.log(`CPU ${rate}x: longest frame ${round(p.longestFrameMs)} ms (floor ${round(bare.longestFrameMs)}); ` +
          `long tasks after the splash ${p.longTasksAfterSplash}, longest ${round(p.longestTaskAfterSplashMs)} ms ` +
          `(floor ${bare.longTasksAfterSplash}, longest ${round(bare.longestTaskAfterSplashMs)} ms); ` +
          `all long tasks ${p.longTasks} (floor ${bare.longTasks}); first frame ${round(p.firstFrameMs)} ms ` +
          `(floor ${round(bare.firstFrameMs)}); transferred ${p.bytes} bytes (floor ${bare.bytes}); ` +
          `frames ${p.frames} (floor ${bare.frames}); the page's longest [ms, at ms]: ${JSON.stringify(p.longestFrames)}, ` +
          `splash over at ${p.splashEndMs} ms`);
      }
    }
  } finally {
    await browser.close();
    game.server.close();
    if (floor) {
      floor.server.close();
      rmSync(floor.folder, { recursive: true, force: true });
    }
  }
  mkdirSync(OUT, { recursive: true });
  writeFileSync(path.join(OUT, 'page_frames.json'), JSON.stringify({ floorPictures: floor?.pictures, rows }, null, 2));
  console.log(`floor page: ${floor?.pictures} pictures; figures in ${path.join(OUT, 'page_frames.json')}`);
}

await main();
