// Decodes PNG pictures in a blank page of the browser (no request is made) and
// answers questions about their pixels there, so only small answers travel.
export class PixelLab {
  static async open(context) {
    const page = await context.newPage();
    await page.setContent('<!doctype html><title>pixels</title>');
    await page.evaluate(() => {
      window.pictures = {};
      window.pixelAt = (name, x, y) => {
        const p = window.pictures[name];
        const i = (Math.floor(y) * p.width + Math.floor(x)) * 4;
        return [p.data[i], p.data[i + 1], p.data[i + 2], p.data[i + 3]];
      };
    });
    return new PixelLab(page);
  }

  constructor(page) {
    this.page = page;
  }

  // `turnedBack`: the picture of a screen held upright, showing the game a
  // quarter turn clockwise, is turned a quarter back to the game's landscape.
  async load(name, png, { turnedBack = false } = {}) {
    return this.page.evaluate(
      async ([key, base64, turn]) => {
        const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
        const bitmap = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
        const [width, height] = turn ? [bitmap.height, bitmap.width] : [bitmap.width, bitmap.height];
        const canvas = new OffscreenCanvas(width, height);
        const context = canvas.getContext('2d');
        if (turn) {
          context.translate(0, height);
          context.rotate(-Math.PI / 2);
        }
        context.drawImage(bitmap, 0, 0);
        window.pictures[key] = context.getImageData(0, 0, width, height);
        return { width, height };
      },
      [name, png.toString('base64'), turnedBack],
    );
  }

  async pixel(name, x, y) {
    return this.page.evaluate(([key, px, py]) => window.pixelAt(key, px, py), [name, x, y]);
  }

  // How two pictures of one size differ: the mean difference of a channel, and
  // the share of pixels with a channel off by more than `far`.
  async difference(a, b, far = 48) {
    return this.page.evaluate(
      ([first, second, limit]) => {
        const p = window.pictures[first].data;
        const q = window.pictures[second].data;
        if (p.length !== q.length) return { sizes: false };
        let sum = 0;
        let farPixels = 0;
        for (let i = 0; i < p.length; i += 4) {
          const d = [0, 1, 2].map((c) => Math.abs(p[i + c] - q[i + c]));
          sum += d[0] + d[1] + d[2];
          if (Math.max(...d) > limit) farPixels += 1;
        }
        const pixels = p.length / 4;
        return { sizes: true, mean: sum / (pixels * 3), farShare: farPixels / pixels };
      },
      [a, b, far],
    );
  }

  // How many different colours (in steps of 16) a picture holds.
  async colourCount(name) {
    return this.page.evaluate((key) => {
      const p = window.pictures[key].data;
      const seen = new Set();
      for (let i = 0; i < p.length; i += 16) seen.add(((p[i] >> 4) << 8) | ((p[i + 1] >> 4) << 4) | (p[i + 2] >> 4));
      return seen.size;
    }, name);
  }
}
