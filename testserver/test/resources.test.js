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

test('the inventory resources replace the scenario\'s, and an item sells at the price of its row', () => {
  const r = new Resources('inventory');
  const types = r.s.equipments.map((e) => e.equipment_code);
  assert.strictEqual(types.filter((c) => c === 5001).length, 10);
  assert.strictEqual(types.filter((c) => c === 5002).length, 5);
  assert.strictEqual(types.filter((c) => c === 5003).length, 3);
  assert.strictEqual(r.unit(5).id, 5, 'the units stay the scenario\'s');
  const money = r.s.money;
  // 花簪 (10002) sells for 50 a piece.
  const reply = r.route('POST', '/api/items/sell.json', { item_code: 10002, num: 2 }, new URL('http://h/api/items/sell.json'), 'http://h');
  assert.deepStrictEqual(reply.item_resource.results.map((row) => [row.item_code, row.num]), [[10002, -2], [1, 100]]);
  assert.strictEqual(r.s.money, money + 100);
  assert.throws(() => new Resources('../scenario'), /data\/scenarios/);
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
