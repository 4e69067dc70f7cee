// Plays the autoplay's record of a room (cleaned to its end by the room's own
// child through the headless driver, from the launch to level selection after
// it) again on the page: each finger as real touch events at the screen point
// the test turns it to, waits and frames as whole frames (not drawn: the scene
// is compared, not the picture). The driver's own answers to the record's
// questions are compared with the page's: each new scene, and every sprite's
// picture and opacity wherever the record looked at the whole tree (as the
// autoplay does when the room is clean).
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { readFileSync } from 'node:fs';

import { inDrawingOrder } from './GamePage.mjs';

const FRAMES_PER_SECOND = 60;
// The driver's default seed, which the autoplay plays with; the page gets it in its address.
export const AUTOPLAY_SEED = 20261222;

// Runs the autoplay on level selection's page `page` through the driver's
// binary, recording its lines, then the same lines through the driver to have
// its answers.
export function recordRoom(buildDir, page, transcript) {
  const played = spawnSync(`${buildDir}/bin/autoplay_tests`, ['--gtest_filter=AutoplayTest.*'], {
    env: { ...process.env, PELLINQUA_AUTOPLAY_TRANSCRIPT: transcript, PELLINQUA_AUTOPLAY_PAGE: String(page) },
    encoding: 'utf8',
  });
  assert.equal(played.status, 0, played.stdout + played.stderr);
  const lines = readFileSync(transcript, 'utf8').split('\n').filter((line) => line.length > 0);
  const answered = spawnSync(`${buildDir}/bin/pellinqua-driver`, ['--seed', String(AUTOPLAY_SEED)],
    { input: lines.join('\n') + '\nquit\n', encoding: 'utf8', maxBuffer: 1 << 30 });
  assert.equal(answered.status, 0, answered.stderr);
  const answers = answered.stdout.split('\n').filter((line) => line.length > 0).map((line) => JSON.parse(line));
  return { lines, answers: answers.slice(0, lines.length) };
}

// Every sprite's picture with its opacity while it shows; the probe goes where fingers last went.
function shownState(tree) {
  return inDrawingOrder(tree)
    .filter((n) => n.image && n.image !== 'CommonDummy.png')
    .map((n) => `${n.image}:${n.shown ? n.opacity : '-'}`);
}

function firstDifference(a, b) {
  const at = a.findIndex((item, i) => item !== b[i]);
  return at < 0 ? `${a.length} against ${b.length} sprites` : `sprite ${at}: ${a[at]} against ${b[at]}`;
}

const QUESTIONS = new Set(['scene', 'tree', 'find', 'node', 'state', 'time']);
function isQuestion(line) {
  return line !== undefined && QUESTIONS.has(line.split(' ')[0]);
}

// `turnWhen(scene, touchesInScene)` says when to turn the device (between
// touches); `afterLook(scene)` runs after each look at the whole tree.
export async function replay(game, { lines, answers }, { turnWhen = () => false, afterLook = async () => {} } = {}) {
  const { design } = await game.report();
  let due = 0;
  const runDue = async () => {
    if (due > 0) await game.frames(due, { drawn: false });
    due = 0;
  };
  let scene = null;
  let touchesInScene = 0;
  const scenes = [];
  let treesCompared = 0;
  // The driver takes a move to where the finger already is as a move; the
  // browser sends nothing for a finger that stays put, so it is stirred by a
  // hair (a 64th of a design unit, far below what any hit test can tell).
  const last = new Map();
  const stirred = (id, point) => {
    const [px, py] = last.get(id) ?? [];
    const moved = px === point[0] && py === point[1] ? [point[0] + 1 / 64, point[1]] : point;
    last.set(id, moved);
    return moved;
  };
  for (const [index, line] of lines.entries()) {
    const [command, ...args] = line.split(' ');
    const [x, y, id = 0] = args.map(Number);
    const answer = answers[index];
    assert.ok(answer.ok, `the driver refused ${line}`);
    if (command === 'wait') due += Math.round(Number(args[0]) * FRAMES_PER_SECOND);
    else if (command === 'frames') due += Number(args[0]);
    else if (command === 'down' || command === 'move' || command === 'up' || command === 'tap') {
      await runDue();
      if (game.fingers.size === 0 && turnWhen(scene, touchesInScene)) await game.turnDevice();
      touchesInScene += 1;
      if (command === 'down' || command === 'up') last.set(id, [x, y]);
      if (command === 'down') await game.down(id, [x, y], design);
      else if (command === 'move') await game.move(id, stirred(id, [x, y]), design);
      else if (command === 'up') await game.up(id, [x, y], design);
      else {
        // The driver's tap: down, a frame, up, a frame.
        await game.down(id, [x, y], design);
        await game.frames(1, { drawn: false });
        await game.up(id);
        await game.frames(1, { drawn: false });
      }
      // The driver hands a touch over at once; the page at its next frame, unless told.
      if (command !== 'tap' && isQuestion(lines[index + 1])) await game.frames(0, { drawn: false });
    } else if (command === 'scene' && answer.scene !== scene) {
      await runDue();
      const report = await game.report();
      assert.equal(report.scene, answer.scene, `line ${index + 1}: the page shows ${report.scene}, the driver ${answer.scene}`);
      scene = answer.scene;
      touchesInScene = 0;
      scenes.push(scene);
    } else if (command === 'tree') {
      await runDue();
      const page = shownState((await game.report()).tree);
      const driver = shownState(answer.tree);
      assert.deepEqual(page, driver, `line ${index + 1} in ${scene}: the page and the driver differ, ` +
        firstDifference(page, driver));
      treesCompared += 1;
      await afterLook(scene);
    }
  }
  await runDue();
  await game.frames(0);
  return { scenes, treesCompared };
}
