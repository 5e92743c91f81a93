'use strict';
// Answers decided by the resources themselves, without a running server.
const test = require('node:test');
const assert = require('node:assert');
const { Resources } = require('../lib/resources');

test('the bookmark of a unit flips on each change and the answer carries the stored flag', () => {
  const r = new Resources();
  const before = r.unit(5).bookmark_flg;
  assert.deepStrictEqual(r.unitAction(5, 'change_unit_bookmark', {}), { bookmark_flg: !before });
  assert.strictEqual(r.unit(5).bookmark_flg, !before);
  assert.deepStrictEqual(r.unitAction(5, 'change_unit_bookmark', {}), { bookmark_flg: before });
  assert.strictEqual(r.unit(9).bookmark_flg, false, 'other units keep theirs');
});

test('a catalog reward is received once, only when reached, and the kind\'s flag follows what is left', () => {
  const { Refusal } = require('../lib/resources');
  const r = new Resources();
  const receive = (kind, catalog, reward) =>
    r.route('POST', `/api/catalogs/receive_${kind}_reward.json`, { catalog_code: catalog, reward_code: reward });
  const refusedCases = [
    ['unit', 1010, 3, 'above the recorded grade'],
    ['unit', 3010, 6, 'no entry for the unit'],
    ['unit', 2010, 2, 'a reward of another unit'],
    ['enemy', 503, 300, 'an enemy not met'],
  ];
  for (const [kind, catalog, reward, why] of refusedCases) assert.ok(receive(kind, catalog, reward) instanceof Refusal, why);
  const got = receive('unit', 1010, 2);  // at the threshold
  assert.deepStrictEqual(got.reward_codes, [2]);
  assert.strictEqual(got.item_resource.results[0].num, 30);
  assert.strictEqual(got.unit_catalog_can_receive_reward_flg, true, 'rewards 1 and 4 are still open');
  assert.ok(receive('unit', 1010, 2) instanceof Refusal, 'already received');
  const rest = r.route('POST', '/api/catalogs/receive_all_unit_reward.json', {});
  assert.deepStrictEqual(rest.reward_codes, [1, 4]);
  assert.strictEqual(r.s.notice_icons.unit_catalog_can_receive_reward_flg, false);
  assert.deepStrictEqual(r.route('GET', '/api/catalogs.json', {}).unit_catalog_rewards.map((x) => x.unit_catalog_reward_code), [2, 1, 4]);
  const enemies = r.route('POST', '/api/catalogs/receive_all_enemy_reward.json', {});
  assert.ok(enemies.reward_codes.length > 100);
  assert.ok(!enemies.reward_codes.includes(2), 'fifty defeats not reached with twelve');
  assert.deepStrictEqual(r.route('POST', '/api/catalogs/receive_all_enemy_reward.json', {}).reward_codes, []);
});

test('update_all stores twelve owned ids by slot and refuses any other list, changing nothing', () => {
  const r = new Resources();
  const { Refusal } = require('../lib/resources');
  const before = JSON.stringify(r.s.parties);
  const ids = (a) => Array.from({ length: 12 }, (_, i) => (a[i] === undefined ? 0 : a[i]));
  for (const bad of [undefined, ids([5]).slice(0, 11), ids([5]).concat([0]), ids([5, 999]), ids(['5'])]) {
    const answer = r.route('POST', '/api/parties/update_all.json', { kind: 0, unit_ids: bad });
    assert.ok(answer instanceof Refusal, JSON.stringify(bad));
    assert.strictEqual(JSON.stringify(r.s.parties), before);
  }
  assert.deepStrictEqual(r.route('POST', '/api/parties/update_all.json', { kind: 0, unit_ids: ids([5, 0, 9, 12, 0, 14]) }), {});
  assert.deepStrictEqual(r.s.parties.map((p) => p.party_units), [
    [{ unit_id: 5, unit_index: 0 }, { unit_id: 9, unit_index: 2 }, { unit_id: 12, unit_index: 3 }],
    [{ unit_id: 14, unit_index: 1 }], []]);
});
