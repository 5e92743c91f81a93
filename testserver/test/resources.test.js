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

test('abilities keep their slots: an occupied slot or an ability set elsewhere is refused', () => {
  const { Refusal } = require('../lib/resources');
  const r = new Resources();
  const refused = (answer) => answer instanceof Refusal;
  // 501 sits in normal slot 1, 502 (a limit break) in its own slot 1, 503 is free.
  assert.ok(refused(r.unitAction(5, 'set_active_ability', { active_ability_id: 503, slot_num: 1 })), 'occupied');
  assert.ok(refused(r.unitAction(5, 'set_active_ability', { active_ability_id: 501, slot_num: 2 })), 'set elsewhere');
  assert.ok(refused(r.unitAction(5, 'set_active_ability', { active_ability_id: 999, slot_num: 2 })), 'not the unit\'s');
  const set = r.unitAction(5, 'set_active_ability', { active_ability_id: 503, slot_num: 2 });
  assert.deepStrictEqual(set.ability, { id: 503, unit_id: 5, active_ability_code: 201, is_set: true, slot_num: 2 });
  assert.deepStrictEqual(r.unitAction(5, 'unset_active_ability', { active_ability_id: 501 }).ability.is_set, false);
  assert.strictEqual(r.unitAction(5, 'set_active_ability', { active_ability_id: 501, slot_num: 1 }).ability.slot_num, 1);
  assert.ok(!refused(r.unitAction(5, 'set_passive_ability', { passive_ability_id: 511, slot_num: 1 })));
  assert.ok(refused(r.unitAction(5, 'set_passive_ability', { passive_ability_id: 511, slot_num: 1 })));
});

test('equipping frees what the unit wore in that slot; a rune frees the earlier one of its position', () => {
  const r = new Resources();
  // Unit 5 wears weapon 104; weapon 101 is unit 9's.
  r.unitAction(5, 'equip', { equipment_id: 101, position: 0 });
  assert.deepStrictEqual([r.equipment(101).unit_id, r.equipment(104).unit_id, r.equipment(102).unit_id], [5, 0, 5]);
  r.s.equipments.push({ id: 105, equipment_code: 5003, level: 1, exp: 0, unit_id: 0, position: 0 },
    { id: 106, equipment_code: 5003, level: 1, exp: 0, unit_id: 0, position: 0 });
  r.unitAction(5, 'equip', { equipment_id: 105, position: 1 });
  r.unitAction(5, 'equip', { equipment_id: 106, position: 2 });
  assert.deepStrictEqual([r.equipment(105).unit_id, r.equipment(106).unit_id], [5, 5], 'other positions stay');
  r.unitAction(5, 'equip', { equipment_id: 106, position: 1 });
  assert.deepStrictEqual([r.equipment(105).unit_id, r.equipment(106).position], [0, 1]);
  // Rune 201 is unit 5's; 202 is of the same position.
  r.unitAction(5, 'equip_rune', { rune_id: 202 });
  assert.deepStrictEqual([r.rune(201).unit_id, r.rune(202).unit_id], [0, 5]);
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
