// Every room cleaned to its end on the page, on a phone held upright (the
// game shown a quarter turn round) and sideways: the autoplay's whole game,
// played by each room's own child through the headless driver, is played
// again with real touch events, each turned into a screen point by the test.
// Upright, the phone is turned sideways in the middle of the bedroom, and the
// game plays on from where it was. Both holds play at once, each in its own
// browser context.
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import path from 'node:path';
import { after, before, it } from 'node:test';
import { fileURLToPath } from 'node:url';

import { chromium } from 'playwright-core';

import { serve } from '../../hosts/web/serve.mjs';
import { GamePage } from './GamePage.mjs';
import { AUTOPLAY_SEED, recordTheWholeGame, replay } from './Replay.mjs';

const ROOT = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const PAGE_DIR = process.env.PELLINQUA_PAGE_DIR ?? path.join(ROOT, 'build-web/page');
const BUILD_DIR = process.env.PELLINQUA_BUILD_DIR ?? path.join(ROOT, 'build');
const OUT = process.env.PELLINQUA_WEB_OUT ?? path.join(ROOT, 'build-web/test-output');
const CHROMIUM = process.env.CHROMIUM ?? '/usr/bin/chromium';
const ROOMS = ['GardenView', 'RoomCleanning', 'kitchenCleaningView', 'BathRoomViewCleanning', 'ToilateView', 'ShinkView'];

let server;
let origin;
let browser;

before(async () => {
  ({ server, url: origin } = await serve({ dir: PAGE_DIR, port: 0 }));
  const args = ['--enable-unsafe-swiftshader', '--disable-dev-shm-usage'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  browser = await chromium.launch({ executablePath: CHROMIUM, headless: true, args });
});

after(async () => {
  await browser?.close();
  server?.close();
});

async function playOn(phone, record, options) {
  const context = await browser.newContext({ ...phone, hasTouch: true, isMobile: true });
  const problems = [];
  const game = await GamePage.open(context, `${origin}?seed=${AUTOPLAY_SEED}&clock=manual`, phone.viewport, (page) => {
    page.on('console', (message) => {
      if (message.type() === 'error') problems.push(message.text());
    });
    page.on('pageerror', (error) => problems.push(error.message));
  });
  try {
    const played = await replay(game, record, options);
    await game.page.screenshot({ path: path.join(OUT, `${options.name}-after-the-whole-game.png`) });
    return { ...played, problems, viewport: game.viewport };
  } finally {
    await context.close();
  }
}

it('cleans every room to its end with real touches, held upright (turned mid-bedroom) and sideways', async () => {
  mkdirSync(OUT, { recursive: true });
  const record = recordTheWholeGame(BUILD_DIR, path.join(OUT, 'autoplay-transcript.txt'));
  let turned = false;
  const [upright, sideways] = await Promise.all([
    playOn({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 3 }, record, {
      name: 'upright',
      turnWhen: (scene, touches) => {
        if (turned || scene !== 'RoomCleanning' || touches < 300) return false;
        turned = true;
        return true;
      },
    }),
    playOn({ viewport: { width: 844, height: 390 }, deviceScaleFactor: 2 }, record, { name: 'sideways' }),
  ]);
  for (const played of [upright, sideways]) {
    for (const room of ROOMS) assert.ok(played.scenes.includes(room), `${room} was not played`);
    assert.equal(played.scenes.at(-1), 'Level_screen');
    // The autoplay looks at the whole tree when a room is clean: each look matched the driver's.
    assert.ok(played.treesCompared >= ROOMS.length, `${played.treesCompared} looks compared`);
    assert.deepEqual(played.problems, []);
  }
  assert.ok(turned, 'the phone was turned in the bedroom');
  assert.deepEqual(upright.viewport, { width: 844, height: 390 }, 'it ended sideways');
});
