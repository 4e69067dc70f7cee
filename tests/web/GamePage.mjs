// One open game page and what the tests do with it: read the game's scene from
// its test hooks, step its frames, and touch it with any number of fingers in
// design points (origin bottom left), as a child's fingers would.
export class GamePage {
  constructor(page, viewport) {
    this.page = page;
    this.viewport = viewport;
    this.fingers = new Map();
  }

  // `prepare` sees the page before it loads (to listen to its console, say).
  static async open(context, url, viewport, prepare = () => {}) {
    const page = await context.newPage();
    prepare(page);
    const game = new GamePage(page, viewport);
    game.session = await context.newCDPSession(page);
    await page.goto(url);
    await page.waitForFunction(() => window.Module && Module.firstFrameAt !== undefined, null, { timeout: 20000 });
    return game;
  }

  async report() {
    return JSON.parse(await this.page.evaluate(() => Module.ccall('pellinqua_report', 'string', [], [])));
  }

  // `drawn: false` leaves the picture as it was (quicker, for long replays).
  async frames(count, { drawn = true } = {}) {
    const hook = drawn ? 'pellinqua_run_frames' : 'pellinqua_run_frames_undrawn';
    await this.page.evaluate(([name, n]) => Module.ccall(name, null, ['number'], [n]), [hook, count]);
  }

  async seconds(seconds) {
    await this.frames(Math.round(seconds * 60));
  }

  // Steps until `scene` runs with no fade; fails after `seconds` of game time.
  async waitForScene(scene, seconds) {
    for (let waited = 0; waited <= seconds; waited += 0.1) {
      const report = await this.report();
      if (report.scene === scene && !report.transition) return report;
      await this.frames(6);
    }
    const report = await this.report();
    throw new Error(`${scene} never came; the scene is ${report.scene}`);
  }

  // Design points to the screen's CSS pixels, with the design size the launch
  // chose. The game is laid out landscape; a screen held upright shows it a
  // quarter turn clockwise, and the point is turned here by the test's own
  // arithmetic, not by the page's.
  toPage([x, y], design) {
    const { width, height } = this.viewport;
    const upright = height > width;
    const along = (x / design[0]) * (upright ? height : width);
    const down = ((design[1] - y) / design[1]) * (upright ? width : height);
    return upright ? { x: width - down, y: along } : { x: along, y: down };
  }

  // The device turned a quarter: the screen's sides swap, the page resizes.
  async turnDevice() {
    this.viewport = { width: this.viewport.height, height: this.viewport.width };
    await this.page.setViewportSize(this.viewport);
  }

  // Fingers through DevTools, so that several can be down at once: every event
  // lists the fingers that stay down.
  async touch(type, points) {
    await this.session.send('Input.dispatchTouchEvent', { type, touchPoints: points });
  }

  points() {
    return [...this.fingers].map(([id, p]) => ({ x: p.x, y: p.y, id }));
  }

  async down(id, point, design) {
    this.fingers.set(id, this.toPage(point, design));
    await this.touch('touchStart', this.points());
  }

  async move(id, point, design) {
    this.fingers.set(id, this.toPage(point, design));
    await this.touch('touchMove', this.points());
  }

  // A finger lifts where it last was: one lifted elsewhere moves there first.
  async up(id, point, design) {
    if (point) await this.move(id, point, design);
    this.fingers.delete(id);
    await this.touch(this.fingers.size ? 'touchMove' : 'touchEnd', this.points());
  }

  async tap(point, design) {
    const { x, y } = this.toPage(point, design);
    await this.page.touchscreen.tap(x, y);
  }

  async key(key) {
    await this.page.keyboard.press(key);
  }

  async setHidden(hidden) {
    await this.page.evaluate((away) => {
      Object.defineProperty(document, 'hidden', { value: away, configurable: true });
      Object.defineProperty(document, 'visibilityState', { value: away ? 'hidden' : 'visible', configurable: true });
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
  }

  async audio() {
    return this.page.evaluate(() => ({
      state: Module.pellinquaAudio.context ? Module.pellinquaAudio.context.state : 'none',
      started: Module.pellinquaAudio.started.slice(),
      musicVolume: Module.pellinquaAudio.musicGain ? Module.pellinquaAudio.musicGain.gain.value : null,
    }));
  }
}

// Every node of a reported tree, in drawing order: children below zero, the
// node, the other children; each knows whether a settings panel holds it and
// how far it is turned in the scene.
export function inDrawingOrder(tree) {
  const nodes = [];
  const visit = (node, inPanel, turned) => {
    const panel = inPanel || node.class === 'SettingPanel';
    const worldRot = turned + node.rot;
    let drawn = false;
    for (const child of node.children) {
      if (!drawn && child.z >= 0) {
        nodes.push({ ...node, inPanel: panel, worldRot });
        drawn = true;
      }
      visit(child, panel, worldRot);
    }
    if (!drawn) nodes.push({ ...node, inPanel: panel, worldRot });
  };
  visit(tree, false, 0);
  return nodes;
}

export function centre(node) {
  const [x, y, w, h] = node.wbox;
  return [x + w / 2, y + h / 2];
}

export function find(tree, image) {
  return inDrawingOrder(tree).find((node) => node.image === image);
}
