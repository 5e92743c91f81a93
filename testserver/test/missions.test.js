'use strict';
// The board missions as the resources answer them, without a running server.
const test = require('node:test');
const assert = require('node:assert');
const { Resources, Refusal } = require('../lib/resources');

const post = (r, p, request = {}) => r.route('POST', p, request);
const board = (r, code) => r.fieldAction('load_mission', { code });

test('a board answers its own mission; accepting starts the deadline and takes the required item', () => {
  const r = new Resources();
  r.missions.configure({ mission_code: null });
  assert.ok(board(r, 9999) instanceof Refusal, 'a board without a mission');
  const loaded = board(r, 2104);
  assert.strictEqual(loaded.player_mission, null);
  assert.strictEqual(loaded.mission.mission_code, 2);
  const dumplings = r.held(10001);
  const accepted = post(r, `/api/missions/${loaded.mission.id}/accept.json`);
  assert.strictEqual(accepted.player_mission.mission.mission_code, 2);
  assert.ok(Math.abs(accepted.player_mission.finished_sec - 1800) <= 1, 'thirty minutes');
  assert.deepStrictEqual(accepted.item_resource.results.map((x) => [x.item_code, x.num]), [[10001, -1]]);
  assert.strictEqual(r.held(10001), dumplings - 1);
  assert.ok(post(r, '/api/missions/1/accept.json') instanceof Refusal, 'one accepted mission at a time');
  assert.strictEqual(r.route('GET', '/api/missions.json', {}).player_mission.mission.mission_code, 2);
  assert.strictEqual(board(r, 2104).player_mission.mission.id, loaded.mission.id);
});

test('a report is refused until every count is reached; the first clear gives the first reward, later ones the repeat one', () => {
  const r = new Resources();
  r.missions.configure({ mission_code: 2, defeated: [3, 1] });
  assert.ok(post(r, '/api/missions/achieve.json') instanceof Refusal, 'one 提灯お化け short');
  r.missions.configure({ defeated: [3, 2] });
  const first = post(r, '/api/missions/achieve.json');
  assert.deepStrictEqual(first.item_resource.results.map((x) => [x.item_code, x.num]), [[10004, 2]]);
  assert.strictEqual(first.player_mission, null);
  assert.strictEqual(first.field_object.field_object_code, 2104);
  assert.strictEqual(board(r, 2104).mission.achieve_count, 1);
  const money = r.s.money;
  r.missions.configure({ mission_code: 2, achieved: true });
  const again = post(r, '/api/missions/achieve.json');
  assert.deepStrictEqual(again.item_resource.results.map((x) => [x.item_code, x.num]), [[1, 200]]);
  assert.strictEqual(r.s.money, money + 200);
  assert.ok(post(r, '/api/missions/achieve.json') instanceof Refusal, 'nothing accepted');
});

test('the deadline and a cancel: the time left as control sets it, the counts dropped on cancel', () => {
  const r = new Resources();
  assert.strictEqual(r.route('GET', '/api/missions.json', {}).player_mission.mission.mission_code, 1, "the scenario's mission");
  const late = r.missions.configure({ remainSec: -30, defeated: [1] });
  assert.ok(late.player_mission.finished_sec <= -29);
  assert.strictEqual(late.player_mission.mission.total_enemy_unit1_num, 1);
  assert.deepStrictEqual(post(r, '/api/missions/cancel.json'), { player_mission: null });
  assert.strictEqual(board(r, 2001).mission.total_enemy_unit1_num, 0);
  assert.throws(() => r.missions.configure({ defeated: [1] }), /no accepted mission/);
});
