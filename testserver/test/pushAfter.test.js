'use strict';
// POST /__control/push/after: a push published once a game path has been answered, once.
const test = require('node:test');
const assert = require('node:assert');
const { spawn } = require('node:child_process');
const path = require('node:path');
const faye = require('faye');

const SERVER = path.join(__dirname, '..', 'server.js');

async function withServer(body) {
  const server = spawn(process.execPath, [SERVER, '--exit-with-stdin', '--port', '0', '--host', '127.0.0.1'], {
    env: Object.assign({}, process.env, { VORANTH2_CDATA_KEY_OFFSET: '0', VORANTH2_CDATA_IV_OFFSET: '16' }),
    stdio: ['pipe', 'pipe', 'pipe'],
  });
  const origin = await new Promise((resolve, reject) => {
    let seen = '';
    server.stdout.on('data', (d) => {
      seen += d.toString();
      const m = /PORT (\d+)/.exec(seen);
      if (m) resolve(`http://127.0.0.1:${m[1]}`);
    });
    server.on('exit', (code) => reject(new Error(`server exited with ${code}`)));
  });
  const client = new faye.Client(`${origin}/faye`);
  try {
    await body(origin, client);
  } finally {
    // Closed only once the server has answered the disconnect; else the client retries on.
    await client.disconnect();
    server.kill();
  }
}

const control = (origin, route, value) =>
  fetch(`${origin}/__control/${route}`, { method: 'POST', body: JSON.stringify(value) });
const joinTown = (origin) => fetch(`${origin}/api/fields/join_town.json`, { method: 'POST', body: '{}' });
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// The player's channel, subscribed before anything is published.
async function listen(client) {
  const received = [];
  await client.subscribe('/player/7', (m) => received.push(m));
  return received;
}

test('the push follows the path once, on the player channel, and not before', async () => {
  await withServer(async (origin, client) => {
    const received = await listen(client);
    const data = { command_type: 'update_daily_achievements', info: [{ id: 1, achievement_code: 1, status: 2, kind_count: 1 }] };
    assert.strictEqual((await control(origin, 'push/after', { path: '/api/fields/join_town.json', delayMs: 50, data })).status, 200);
    await sleep(150);
    assert.deepStrictEqual(received, [], 'nothing before the path is answered');
    await joinTown(origin);
    await joinTown(origin);
    await sleep(300);
    assert.deepStrictEqual(received, [data], 'once');
  });
});

test('a reset forgets the scripted push, even one already due', async () => {
  await withServer(async (origin, client) => {
    const received = await listen(client);
    const data = { command_type: 'update_daily_achievements', info: [] };
    await control(origin, 'push/after', { path: '/api/fields/join_town.json', delayMs: 200, data });
    await joinTown(origin);
    await control(origin, 'reset', {});
    await control(origin, 'push/after', { path: '/api/fields/join_town.json', data });
    await control(origin, 'reset', {});
    await joinTown(origin);
    await sleep(400);
    assert.deepStrictEqual(received, []);
    const refused = await control(origin, 'push/after', { delayMs: 5 });
    assert.strictEqual(refused.status, 400, 'a push without its path');
  });
});
