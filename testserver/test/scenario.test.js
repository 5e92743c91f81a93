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

test('a page of the scenario given as a path is sent as a full address on this server', async () => {
  const { server, listening } = start([]);
  try {
    const origin = await listening;
    const banners = await get(origin, '/api/homes/banners.json');
    assert.strictEqual(banners[0].site_url, `${origin}/informations/1`);
    assert.strictEqual(banners[1].site_url, 'https://example.invalid/campaign', 'a full address is kept');
    const again = await get(origin, '/api/homes/banners.json');
    assert.strictEqual(again[0].site_url, `${origin}/informations/1`, 'the scenario itself keeps its path');
    const notices = await get(origin, '/api/fields/notifications.json');
    assert.strictEqual(notices[0].function, 0);
    assert.strictEqual(notices[0].site_url, `${origin}/informations/2`);
    const page = await fetch(notices[0].site_url);
    assert.strictEqual(page.status, 200);
  } finally {
    server.kill();
  }
});

// The server's exit code and what it wrote on stderr.
function ended(server) {
  return new Promise((resolve) => {
    let err = '';
    server.stderr.on('data', (d) => { err += d.toString(); });
    server.on('exit', (code) => resolve({ code, err }));
  });
}

test('a bad scenario stops the server with one line that names the file and the key', async () => {
  const cases = [
    ['[1, 2]', /a scenario is a JSON object/],
    ['not json', /: not JSON \(/],
    ['{"player": {"id": "seven"}}', /"player\.id" is a text, it must be a number/],
    ['{"player": {"id": -3}}', /"player\.id" must be a positive integer/],
    ['{"player": {"rank": 0}}', /"player\.rank" must be a positive integer/],
    ['{"playr": {"id": 3}}', /unknown key "playr" \(known: player, banners, /],
    ['{"player": {"colour": "red"}}', /unknown key "player\.colour"/],
    ['{"banners": {}}', /"banners" is an object, it must be a list/],
    ['{"money": "lots"}', /"money" is a text, it must be a number/],
  ];
  for (const [text, says] of cases) {
    const file = scenarioFile(text);
    const { server, listening } = start(['--scenario', file]);
    listening.catch(() => {});
    const { code, err } = await ended(server);
    assert.strictEqual(code, 2, text);
    assert.match(err, says, text);
    assert.ok(err.startsWith(`stand-in: ${file}: `), err);
    assert.strictEqual(err.trim().split('\n').length, 1, `one line, no stack trace: ${err}`);
  }
  const { server, listening } = start(['--scenario', '/no/such/scenario.json']);
  listening.catch(() => {});
  const { code, err } = await ended(server);
  assert.strictEqual(code, 2);
  assert.strictEqual(err, 'stand-in: /no/such/scenario.json: cannot read it (ENOENT)\n');
});

test('the scenario player\'s rank is the one the rank rows report', async () => {
  const { server, listening } = start(['--scenario', scenarioFile({ player: { id: 23, rank: 12 } })]);
  try {
    const origin = await listening;
    assert.strictEqual((await get(origin, '/api/homes/enter.json')).player.rank, 12);
    const res = await fetch(`${origin}/api/quests/1/achieve.json`, { method: 'POST', body: '{}' });
    const clear = (await res.json()).response.body;
    assert.strictEqual(clear.after_rank, 12, 'a clear leaves the rank where it was');
  } finally {
    server.kill();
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
