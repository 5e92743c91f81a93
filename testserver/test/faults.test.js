'use strict';
// The stand-in's injected faults: an envelope answer used up after its count, and the Bayeux
// endpoint stopped and started again.
const test = require('node:test');
const assert = require('node:assert');
const { spawn } = require('node:child_process');
const path = require('node:path');

let server;
let origin;

test.before(async () => {
  server = spawn(process.execPath, [path.join(__dirname, '..', 'server.js'), '--exit-with-stdin'], {
    env: Object.assign({}, process.env, { VORANTH2_CDATA_KEY_OFFSET: '0', VORANTH2_CDATA_IV_OFFSET: '16' }),
    stdio: ['pipe', 'pipe', 'inherit'],
  });
  const port = await new Promise((resolve, reject) => {
    let seen = '';
    server.stdout.on('data', (d) => {
      seen += d.toString();
      const m = /PORT (\d+)/.exec(seen);
      if (m) resolve(Number(m[1]));
    });
    server.on('exit', (code) => reject(new Error(`server exited with ${code}`)));
  });
  origin = `http://127.0.0.1:${port}`;
});

test.after(() => server.kill());
test.beforeEach(() => control('POST', 'reset'));

async function control(method, route, body, status = 200) {
  const res = await fetch(`${origin}/__control/${route}`, { method, body: body === undefined ? undefined : JSON.stringify(body) });
  const value = await res.json();
  assert.strictEqual(res.status, status, JSON.stringify(value));
  return value;
}

async function status(p) {
  const res = await fetch(`${origin}${p}`);
  return (await res.json()).response.head.status;
}

test('an envelope with times answers that many requests, then the path answers as before', async () => {
  await control('POST', 'envelope', { path: '/api/games/server_config.json', status: 4, times: 2 });
  const seen = [];
  for (let i = 0; i < 3; i += 1) seen.push(await status('/api/games/server_config.json'));
  assert.deepStrictEqual(seen, [4, 4, 0]);
  // Without times it stays.
  await control('POST', 'envelope', { path: '/api/games/server_config.json', status: 4 });
  assert.deepStrictEqual([await status('/api/games/server_config.json'), await status('/api/games/server_config.json')], [4, 4]);
});

test('a reply with times is used up after that many requests, then the path answers as before', async () => {
  await control('POST', 'reply', { method: 'GET', path: '/api/games/server_config.json', status: 500, body: 'down', times: 2 });
  const seen = [];
  for (let i = 0; i < 3; i += 1) seen.push((await fetch(`${origin}/api/games/server_config.json`)).status);
  assert.deepStrictEqual(seen, [500, 500, 200]);
  await control('POST', 'reply', { method: 'GET', path: '/api/x', times: 0 }, 400);
});

test('dropKeys leaves keys out of the game answer, of each row of a list', async () => {
  await control('POST', 'envelope', { path: '/api/games/server_config.json', dropKeys: ['api_version'], times: 1 });
  const body = async (p) => (await (await fetch(`${origin}${p}`)).json()).response.body;
  const short = await body('/api/games/server_config.json');
  assert.ok(!('api_version' in short));
  assert.ok('api_version' in await body('/api/games/server_config.json'));
  await control('POST', 'envelope', { path: '/api/x.json', body: [{ a: 1, b: 2 }, { a: 3 }, 5], dropKeys: ['a'] });
  assert.deepStrictEqual(await body('/api/x.json'), [{ b: 2 }, {}, 5]);
});

test('times that is not a positive integer is refused', async () => {
  for (const times of [0, -1, 1.5, 'x']) await control('POST', 'envelope', { path: '/api/x', times }, 400);
});

test('a stopped push endpoint answers 503 until it is started again, or reset', async () => {
  const handshake = () => fetch(`${origin}/faye`, {
    method: 'POST',
    headers: { 'Content-Type': 'application/json' },
    body: JSON.stringify([{ channel: '/meta/handshake', version: '1.0', supportedConnectionTypes: ['long-polling'] }]),
  });
  assert.strictEqual((await handshake()).status, 200);
  await control('POST', 'push/stopped', { stopped: true });
  assert.strictEqual((await handshake()).status, 503);
  await control('POST', 'push/stopped', { stopped: false });
  assert.strictEqual((await handshake()).status, 200);
  await control('POST', 'push/stopped', { stopped: true });
  await control('POST', 'reset');
  assert.strictEqual((await handshake()).status, 200);
});
