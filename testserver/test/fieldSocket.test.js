'use strict';
// The stand-in's field (its HTTP paths and its socket) and its battle socket, against a
// running server.
const test = require('node:test');
const assert = require('node:assert');
const { spawn } = require('node:child_process');
const path = require('node:path');
const WebSocket = require('ws');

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

async function control(method, route, body) {
  const res = await fetch(`${origin}/__control/${route}`, { method, body: body === undefined ? undefined : JSON.stringify(body) });
  const value = await res.json();
  assert.strictEqual(res.status, 200, JSON.stringify(value));
  return value;
}

async function post(p, body = {}) {
  const res = await fetch(`${origin}${p}`, { method: 'POST', body: JSON.stringify(body) });
  return (await res.json()).response;
}

// A field connection that keeps every message it was sent.
function connect(playerId, fieldId = 30) {
  const ws = new WebSocket(`${origin.replace(/^http/, 'ws')}/field?player_id=${playerId}&field_id=${fieldId}`);
  ws.received = [];
  ws.on('message', (d) => ws.received.push(JSON.parse(d.toString())));
  return new Promise((resolve, reject) => {
    ws.on('open', () => resolve(ws));
    ws.on('error', reject);
  });
}

function command(ws, type, extra = {}) {
  ws.send(JSON.stringify(Object.assign({ command_type: type }, extra, { player_id: ws.playerId, client_id: 'c1', field_id: 30 })));
}

async function until(what, predicate) {
  for (let i = 0; i < 200; i += 1) {
    if (await predicate()) return;
    await new Promise((r) => setTimeout(r, 10));
  }
  assert.fail(`timed out waiting for ${what}`);
}

const recorded = async (n) => (await control('GET', 'field/commands')).length === n;
const types = (ws) => ws.received.map((m) => m.data.info_type);
const row = (id, x, z) => ({ id, name: `P${id}`, rank: 1, asset_name: 'pc_1010', weapon_asset_name: 'wp_1010',
  pos_x: x, pos_y: 0, pos_z: z, direction: 0, battle_id: 0, join_condition: 1, motion: 0 });

test('a joined field answers its commands and syncs its players after sync_start', async () => {
  await control('POST', 'field', { players: [row(7, 0, 0), row(8, 2, 2)] });
  const ws = await connect(7);
  ws.playerId = 7;
  command(ws, 'join');
  await until('joined', () => types(ws).includes('joined'));
  command(ws, 'sync_start');
  await until('sync', () => types(ws).includes('sync'));
  assert.deepStrictEqual(types(ws), ['joined', 'sync_info', 'sync']);
  assert.deepStrictEqual(ws.received[2].data.info.players.map((p) => p.id), [7, 8]);

  // A move puts the sender's row where it says; the next sync carries it.
  command(ws, 'move', { direction: 90, pos_x: 3.5, pos_y: 0, pos_z: -1.25 });
  command(ws, 'motion', { motion: 22 });
  await until('four commands', () => recorded(4));
  const sent = await control('POST', 'field/sync', {});
  assert.strictEqual(sent.sent, 1);
  await until('second sync', () => ws.received.length === 4);
  const own = ws.received[3].data.info.players.find((p) => p.id === 7);
  assert.deepStrictEqual([own.pos_x, own.pos_z, own.direction], [3.5, -1.25, 90]);

  const moves = await control('GET', 'field/commands?type=move');
  assert.strictEqual(moves.length, 1);
  assert.strictEqual(moves[0].pos_x, 3.5);
  assert.deepStrictEqual(moves[0].connection, { player_id: 7, field_id: 30 });
  const all = await control('GET', 'field/commands');
  assert.deepStrictEqual(all.map((c) => c.command_type), ['join', 'sync_start', 'move', 'motion']);
  for (let i = 1; i < all.length; i += 1) assert.ok(all[i].receivedAtMs >= all[i - 1].receivedAtMs);
  ws.close();
});

test('a sync of given rows replaces the field and can go to one player only', async () => {
  const a = await connect(7);
  const b = await connect(8);
  assert.strictEqual((await control('POST', 'field/sync', { players: [row(7, 0, 0)], playerId: 8 })).sent, 1);
  await until('sync at 8', () => b.received.length === 1);
  assert.deepStrictEqual(b.received[0].data.info.players.map((p) => p.id), [7]);
  assert.strictEqual((await control('POST', 'field/sync', {})).sent, 2);
  await until('sync at both', () => a.received.length === 1 && b.received.length === 2);
  assert.deepStrictEqual(a.received[0].data.info.players.map((p) => p.id), [7]);
  a.close();
  b.close();
});

test('commands are recorded even while the socket keeps its answers back', async () => {
  await control('POST', 'sockets', { path: '/field', answer: false });
  const ws = await connect(7);
  ws.playerId = 7;
  command(ws, 'join');
  command(ws, 'move', { direction: 0, pos_x: 1, pos_y: 0, pos_z: 1 });
  await until('two commands', () => recorded(2));
  await new Promise((r) => setTimeout(r, 50));
  assert.deepStrictEqual((await control('GET', 'field/commands')).map((c) => c.command_type), ['join', 'move']);
  assert.deepStrictEqual(ws.received, []);
  ws.close();
});

test('leaving the field or its channel sends leaved to the leaving player only, unless kept back or failed', async () => {
  const change = '/api/fields/change_ch.json';
  const cases = [
    { label: 'a leave', setup: async () => {}, leaved: true },
    { label: 'kept back', setup: () => control('POST', 'field', { autoLeaved: false }), leaved: false },
    { label: 'a failed leave', setup: () => control('POST', 'envelope', { path: '/api/fields/leave.json', status: 1, message: 'x' }),
      leaved: false },
    { label: 'a channel change', path: change, setup: async () => {}, leaved: true },
    { label: 'a failed channel change', path: change,
      setup: () => control('POST', 'envelope', { path: change, status: 1, message: 'x' }), leaved: false },
  ];
  for (const c of cases) {
    await control('POST', 'reset');
    await control('POST', 'field', { players: [row(7, 0, 0), row(8, 1, 1)] });
    await c.setup();
    const own = await connect(7);
    const other = await connect(8);
    await post(c.path || '/api/fields/leave.json', c.path ? { channel: '2' } : undefined);
    await new Promise((r) => setTimeout(r, 100));
    assert.deepStrictEqual(types(own), c.leaved ? ['leaved'] : [], c.label);
    assert.deepStrictEqual(types(other), [], c.label);
    own.close();
    other.close();
  }
  // The player who left is no longer on the field.
  await control('POST', 'reset');
  await control('POST', 'field', { players: [row(7, 0, 0), row(8, 1, 1)] });
  await post('/api/fields/leave.json');
  const other = await connect(8);
  await control('POST', 'field/sync', {});
  await until('sync', () => other.received.length === 1);
  assert.deepStrictEqual(other.received[0].data.info.players.map((p) => p.id), [8]);
  other.close();
});

test('a cheer reaches the cheered player as cheered from the cheering one', async () => {
  const cheered = await connect(8);
  const own = await connect(7);
  const reply = await post('/api/field_actions/cheering.json', { player_id: 8 });
  assert.strictEqual(reply.head.status, 0);
  assert.ok(Array.isArray(reply.body.units));
  await until('cheered', () => cheered.received.length === 1);
  assert.deepStrictEqual(cheered.received[0].data, { info_type: 'cheered', info: { player_id: 7 } });
  assert.deepStrictEqual(own.received, []);
  cheered.close();
  own.close();
});

test('every field entry names this server\'s field socket and the field the player is in', async () => {
  const cases = [
    { path: '/api/fields/join_town.json', id: 30, code: 2 },
    { path: '/api/quests/1/start_field.json', id: 31, code: 10, quest: 1 },
    { path: '/api/quests/2/join_raid_field.json', id: 31, code: 10, quest: 2 },
    { path: '/api/fields/reload.json', id: 31, code: 10 },
  ];
  for (const c of cases) {
    const reply = await post(c.path);
    assert.strictEqual(reply.head.status, 0, c.path);
    const info = reply.body.field_info;
    assert.strictEqual(info.field.ws_url, `${origin.replace(/^http/, 'ws')}/field`, c.path);
    assert.strictEqual(info.field.id, c.id, c.path);
    assert.strictEqual(info.field.field_code, c.code, c.path);
    assert.ok(info.field_player && Array.isArray(info.field_objects), c.path);
    if (c.quest) assert.strictEqual(reply.body.quest.quest_code, c.quest, c.path);
    if (!c.path.endsWith('reload.json')) assert.ok(Array.isArray(reply.body.units), c.path);
    const ws = await connect(7, info.field.id);
    ws.close();
  }
  const leave = await post('/api/fields/leave.json');
  assert.strictEqual(leave.head.status, 0);
  const achieve = await post('/api/quests/1/achieve.json');
  assert.strictEqual(achieve.body.quest.achieved_flg, true);
  for (const action of ['standing', 'cheered']) {
    assert.ok(Array.isArray((await post(`/api/field_actions/${action}.json`)).body.units), action);
  }
});

test('a login that finds the player in a field has the next reload answer the quest field they own', async () => {
  const before = await post('/api/fields/reload.json');
  assert.strictEqual(before.body.field_info.field.field_code, 2, 'the town when no field was entered');
  await control('POST', 'game', { currentState: 3 });
  const login = await post('/api/players/login.json');
  assert.strictEqual(login.body.current_state, 3);
  const reload = await post('/api/fields/reload.json');
  assert.strictEqual(reload.body.field_info.field.field_code, 10);
  assert.strictEqual(reload.body.field_info.field.owner_id, 7);
});

test('the battle stands still after an enemy wave until the client resumes it', async () => {
  const info = { battle_info: { speed2x: false, pause: false, pause_type: 0, remain_sec: 180 } };
  await control('POST', 'sockets', { path: '/battle', battle: { battle_info: info, timed: [
    { time: 10, info_type: 'log', info: { lines: ['a'] } },
    { time: 20, info_type: 'gush_enemy', info: { id: 2 } },
    { time: 60, info_type: 'battle_result', info: { won: true } },
    { time: 70, info_type: 'gush_enemy', info: { id: 3 } },
    { time: 80, info_type: 'battle_finished', info: {} }] } });
  const ws = new WebSocket(`${origin.replace(/^http/, 'ws')}/battle?player_id=7&battle_id=42`);
  ws.received = [];
  ws.on('message', (d) => ws.received.push(JSON.parse(d.toString())));
  await new Promise((resolve, reject) => { ws.on('open', resolve); ws.on('error', reject); });
  const send = (type, extra = {}) => ws.send(JSON.stringify(Object.assign({ command_type: type }, extra)));
  send('battle_info');
  // A resume before the wave lets nothing go early.
  send('pause', { pause: false, pause_type: 0, battle_index: 0 });
  await until('the wave', () => types(ws).includes('gush_enemy'));
  await new Promise((r) => setTimeout(r, 300));
  assert.deepStrictEqual(types(ws), ['battle_info', 'log', 'gush_enemy']);
  // A pause that is not a resume keeps it held.
  send('pause', { pause: true, pause_type: 1, battle_index: 0 });
  await new Promise((r) => setTimeout(r, 100));
  assert.deepStrictEqual(types(ws), ['battle_info', 'log', 'gush_enemy']);
  send('pause', { pause: false, pause_type: 0, battle_index: 0 });
  await until('the second wave', () => types(ws).length === 5);
  assert.deepStrictEqual(types(ws), ['battle_info', 'log', 'gush_enemy', 'battle_result', 'gush_enemy']);
  send('pause', { pause: false, pause_type: 0, battle_index: 0 });
  await until('the end', () => types(ws).length === 6);
  assert.strictEqual(types(ws)[5], 'battle_finished');
  ws.close();
});
