// What every page test starts from: where the built page and the build are,
// and Debian's Chromium headless, as the tests drive it.
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { chromium } from 'playwright-core';

export const ROOT = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
export const PAGE_DIR = process.env.PELLINQUA_PAGE_DIR ?? path.join(ROOT, 'build-web/page');
export const OUT = process.env.PELLINQUA_WEB_OUT ?? path.join(ROOT, 'build-web/test-output');
const CHROMIUM = process.env.CHROMIUM ?? '/usr/bin/chromium';

export function launchChromium(extraArgs = []) {
  const args = ['--enable-unsafe-swiftshader', '--disable-dev-shm-usage', ...extraArgs];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return chromium.launch({ executablePath: CHROMIUM, headless: true, args });
}

// Whether a request stays with one of these origins: its own addresses, and the
// blob: addresses the page makes of what it has already fetched (the game's
// script, handed to the decoding worker), which never reach the network.
export function staysWith(url, origins) {
  return origins.some((origin) => url.startsWith(origin) || url.startsWith(`blob:${origin.replace(/\/$/, '')}/`));
}
