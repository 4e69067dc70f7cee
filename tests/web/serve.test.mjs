// The page's server run as scripts/web-serve.sh runs it.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { once } from 'node:events';
import net from 'node:net';
import path from 'node:path';
import { it } from 'node:test';
import { fileURLToPath } from 'node:url';

const SERVE = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../hosts/web/serve.mjs');

it('says in one line that a port is taken and how to pick another', async () => {
  const holder = net.createServer().listen(0, '127.0.0.1');
  await once(holder, 'listening');
  const { port } = holder.address();
  try {
    const run = spawnSync(process.execPath, [SERVE, '--dir', '.', '--port', String(port)], { encoding: 'utf8', timeout: 20000 });
    assert.equal(run.status, 1);
    assert.equal(run.stdout, '');
    assert.equal(run.stderr, `web-serve: port ${port} on 127.0.0.1 is in use; pick another with --port N, for example --port ${port + 1}\n`);
  } finally {
    holder.close();
  }
});
