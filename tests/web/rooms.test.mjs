// Every room cleaned to its end on the page, on a phone held upright (the
// game shown a quarter turn round) and sideways: the autoplay's record of each
// room, played by the room's own child through the headless driver from the
// launch, is played again with real touch events, each turned into a screen
// point by the test. The phone is turned in the middle of the bedroom (from
// upright) and of the kitchen (from sideways), and the game plays on from
// where it was. Each room and hold plays at once on a page of its own.
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import path from 'node:path';
import { after, before, it } from 'node:test';

import { serve } from '../../hosts/web/serve.mjs';
import { OUT, PAGE_DIR, ROOT, launchChromium } from './Browser.mjs';
import { GamePage } from './GamePage.mjs';
import { AUTOPLAY_SEED, recordRoom, replay } from './Replay.mjs';

const BUILD_DIR = process.env.PELLINQUA_BUILD_DIR ?? path.join(ROOT, 'build');
// Level selection's pages, in order.
const ROOMS = ['GardenView', 'RoomCleanning', 'kitchenCleaningView', 'BathRoomViewCleanning', 'ToilateView', 'ShinkView'];
const HOLDS = {
  upright: { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, turnedIn: 'RoomCleanning' },
  sideways: { viewport: { width: 844, height: 390 }, deviceScaleFactor: 2, turnedIn: 'kitchenCleaningView' },
};
const TOUCHES_BEFORE_THE_TURN = 300;

let server;
let origin;
let browser;

before(async () => {
  ({ server, url: origin } = await serve({ dir: PAGE_DIR, port: 0 }));
  browser = await launchChromium();
});

after(async () => {
  await browser?.close();
  server?.close();
});

async function playOn(holdName, room, record) {
  const { viewport, deviceScaleFactor, turnedIn } = HOLDS[holdName];
  const context = await browser.newContext({ viewport, deviceScaleFactor, hasTouch: true, isMobile: true });
  const problems = [];
  try {
    const game = await GamePage.open(context, `${origin}?seed=${AUTOPLAY_SEED}&clock=manual`, viewport, (page) => {
      page.on('console', (message) => {
        if (message.type() === 'error') problems.push(message.text());
      });
      page.on('pageerror', (error) => problems.push(error.message));
    });
    let turns = 0;
    const played = await replay(game, record, {
      turnWhen: (scene, touches) => {
        const now = turns === 0 && scene === turnedIn && touches >= TOUCHES_BEFORE_THE_TURN;
        turns += now ? 1 : 0;
        return now;
      },
      // The room as the autoplay found it clean, drawn.
      afterLook: async (scene) => {
        if (scene !== room) return;
        await game.frames(0);
        await game.page.screenshot({ path: path.join(OUT, `${holdName}-${room}-cleaned.png`) });
      },
    });
    return { ...played, problems, turns, hold: holdName, room };
  } finally {
    await context.close();
  }
}

it('cleans every room to its end with real touches, upright and sideways, turned mid-room', async () => {
  mkdirSync(OUT, { recursive: true });
  const records = ROOMS.map((room, index) => recordRoom(BUILD_DIR, index + 1, path.join(OUT, `autoplay-${room}.txt`)));
  const plays = await Promise.all(Object.keys(HOLDS).flatMap((hold) =>
    ROOMS.map((room, index) => playOn(hold, room, records[index]))));
  for (const played of plays) {
    const where = `${played.room} ${played.hold}`;
    assert.deepEqual(played.scenes.slice(-3), [played.room, 'SplashScreenForLevel', 'Level_screen'], where);
    // The autoplay looks at the whole tree when the room is clean: the page showed the same.
    assert.ok(played.treesCompared >= 2, `${where}: ${played.treesCompared} looks compared`);
    assert.deepEqual(played.problems, [], where);
    assert.equal(played.turns, played.room === HOLDS[played.hold].turnedIn ? 1 : 0, `${where}: turns`);
  }
});
