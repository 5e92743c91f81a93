'use strict';
// --scenario: another player and other banners are data, and a bad file stops the server.
const test = require('node:test');
const assert = require('node:assert');
const { spawn } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');

const SERVER = path.join(__dirname, '..', 'server.js');

function start(args) {
  const server = spawn(process.execPath, [SERVER, '--exit-with-stdin', ...args], {
    env: Object.assign({}, process.env, { VORANTH2_CDATA_KEY_OFFSET: '0', VORANTH2_CDATA_IV_OFFSET: '16' }),
    stdio: ['pipe', 'pipe', 'pipe'],
  });
  const listening = new Promise((resolve, reject) => {
    let seen = '';
    server.stdout.on('data', (d) => {
      seen += d.toString();
      const m = /PORT (\d+)/.exec(seen);
      if (m) resolve(`http://127.0.0.1:${m[1]}`);
    });
    server.on('exit', (code) => reject(new Error(`server exited with ${code}`)));
  });
  return { server, listening };
}

function scenarioFile(value) {
  const file = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'scenario-')), 'scenario.json');
  fs.writeFileSync(file, typeof value === 'string' ? value : JSON.stringify(value));
  return file;
}

async function get(origin, p) {
  const res = await fetch(`${origin}${p}`);
  return (await res.json()).response.body;
}

test('a scenario file plays its own player and banners, the rest from the default', async () => {
  const file = scenarioFile({
    player: { id: 23, name: '灯火の旅人🌟', display_id: '987654321', rank: 12 },
    banners: [{ id: 5, image_path: '/banners/only.png', function: 0, site_url: '', address: '' }],
  });
  const { server, listening } = start(['--scenario', file]);
  try {
    const origin = await listening;
    const home = await get(origin, '/api/homes/enter.json');
    assert.strictEqual(home.player.id, 23);
    assert.strictEqual(home.player.name, '灯火の旅人🌟');
    assert.strictEqual(home.player.player_ch, '/player/23');
    assert.strictEqual(home.player.rank_exp, 40, 'keys the file leaves out keep the default');
    assert.ok(home.units.length > 0, 'the default units');
    const banners = await get(origin, '/api/homes/banners.json');
    assert.deepStrictEqual(banners.map((b) => b.id), [5]);
  } finally {
    server.kill();
  }
});

test('a scenario that is not an object, or has no usable player id, stops the server', async () => {
  for (const bad of ['[1, 2]', '{"player": {"id": "seven"}}', 'not json']) {
    const { listening } = start(['--scenario', scenarioFile(bad)]);
    await assert.rejects(listening, /server exited/, bad);
  }
});

test('control sets the player row\'s AP and auto battle and a field\'s encounter rows until the reset', async () => {
  const { server, listening } = start([]);
  const control = (route, body) => fetch(`${origin}/__control/${route}`, { method: 'POST', body: JSON.stringify(body) });
  let origin;
  try {
    origin = await listening;
    const quest = (masters) => masters.field_masters.find((f) => f.code === 10).field_encount_masters;
    const own = quest(await get(origin, '/api/games/masters.json'));
    assert.deepStrictEqual(own.map((r) => [r.action_pattern, r.weight]), [[1, 100], [2, 50], [1, 0]]);
    await control('game', { player: { ap: 0, auto_battle_flg: true }, encounts: { 10: [own[0]] } });
    const home = await get(origin, '/api/homes/enter.json');
    assert.strictEqual(home.player.ap, 0);
    assert.strictEqual(home.player.auto_battle_flg, true);
    assert.strictEqual(home.player.rank, 3, 'the rest of the row is the scenario\'s');
    assert.deepStrictEqual(quest(await get(origin, '/api/games/masters.json')), [own[0]]);
    await control('reset', {});
    assert.strictEqual((await get(origin, '/api/homes/enter.json')).player.ap, 10);
    assert.strictEqual(quest(await get(origin, '/api/games/masters.json')).length, 3);
  } finally {
    server.kill();
  }
});
