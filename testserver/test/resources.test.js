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

test('an awake ability is learned only when its grade, points and prerequisite are met', () => {
  const r = new Resources();
  const { Refusal } = require('../lib/resources');
  const unit = r.unit(5);
  Object.assign(unit, { grade: 1, awake_point: 3, all_awake_abilities: [] });
  const learn = (code) => r.unitAction(5, 'add_awake_ability', { awake_ability_code: code });
  assert.ok(learn(2) instanceof Refusal, 'grade 2 needed');
  unit.grade = 3;
  assert.ok(learn(2) instanceof Refusal, 'its prerequisite 1 first');
  assert.ok(learn(99) instanceof Refusal, 'no such row');
  const first = learn(1);
  assert.deepStrictEqual(first.unit.all_awake_abilities.map((a) => a.awake_ability_code), [1]);
  assert.strictEqual(unit.awake_point, 2);
  assert.ok(learn(1) instanceof Refusal, 'learned already');
  learn(2);
  assert.strictEqual(unit.awake_point, 0);
  assert.ok(learn(3) instanceof Refusal, 'three points short');
  assert.deepStrictEqual(unit.all_awake_abilities.map((a) => a.awake_ability_code), [1, 2]);
});

test('possession sets and clears the possessor and refuses a source that possesses or is possessed', () => {
  const r = new Resources();
  const { Refusal } = require('../lib/resources');
  assert.strictEqual(r.unit(12).possession_unit_id, 14);
  assert.ok(r.unitAction(9, 'possession', { from_unit_id: 14 }) instanceof Refusal, '14 possesses 12');
  assert.ok(r.unitAction(9, 'possession', { from_unit_id: 12 }) instanceof Refusal, '12 is possessed');
  assert.ok(r.unitAction(9, 'possession', { from_unit_id: 999 }) instanceof Refusal, 'not owned');
  assert.strictEqual(r.unit(9).possession_unit_id, 0);
  assert.deepStrictEqual(r.unitAction(12, 'unpossession', {}), {});
  assert.strictEqual(r.unit(12).possession_unit_id, 0);
  assert.deepStrictEqual(r.unitAction(9, 'possession', { from_unit_id: 14 }), {});
  assert.strictEqual(r.unit(9).possession_unit_id, 14);
});

test('a dye held colours the unit and is used up; one not held is refused; the reset goes back to 0', () => {
  const r = new Resources();
  const { Refusal } = require('../lib/resources');
  assert.ok(r.unitAction(5, 'change_hair_color', { item_code: 80002 }) instanceof Refusal, 'not held');
  assert.ok(r.unitAction(5, 'change_hair_color', { item_code: 10001 }) instanceof Refusal, 'no dye');
  assert.strictEqual(r.unit(5).unit_hair_color_code, 0);
  const dyed = r.unitAction(5, 'change_hair_color', { item_code: 85001 });
  assert.strictEqual(dyed.unit.unit_hair_color_code, 1);
  assert.deepStrictEqual(dyed.item_resource.results.map((x) => [x.item_code, x.num, x.result.num]), [[85001, -1, 1]]);
  assert.deepStrictEqual(r.unitAction(5, 'reset_hair_color', {}), {});
  assert.strictEqual(r.unit(5).unit_hair_color_code, 0);
});

test('money becomes experience through the level rows up to the cap; more than held is refused', () => {
  const { Refusal } = require('../lib/resources');
  const r = new Resources();
  r.s.money = 500;
  assert.ok(r.unitAction(12, 'level_up_with_money', { money: 501 }) instanceof Refusal, 'more than held');
  assert.ok(r.unitAction(12, 'level_up_with_money', { money: 0 }) instanceof Refusal, 'nothing');
  assert.strictEqual(r.unit(12).level, 1);
  // Level 1 needs 30, level 2 80: 100 is one level and 70 into the next.
  const one = r.unitAction(12, 'level_up_with_money', { money: 100 });
  assert.deepStrictEqual([one.unit.level, one.unit.exp, one.money], [2, 70, 400]);
  // 10 + 150 + 240 reach the cap 5; the rest stays with the player.
  r.s.money = 1000;
  const capped = r.unitAction(12, 'level_up_with_money', { money: 500 });
  assert.deepStrictEqual([capped.unit.level, capped.unit.exp, capped.money], [5, 0, 600]);
});

test('a present item raises grade experience and points by its row up to the daily cap; a grade up needs the full gauge', () => {
  const { Refusal } = require('../lib/resources');
  const r = new Resources();
  assert.ok(r.unitAction(5, 'grade_up', {}) instanceof Refusal, 'below the requirement');
  assert.ok(r.unitAction(5, 'present_item', { unit_present_item_code: 2 }) instanceof Refusal, 'another group');
  assert.ok(r.unitAction(5, 'present_item', { unit_present_item_code: 3 }) instanceof Refusal, 'not held');
  const given = r.unitAction(5, 'present_item', { unit_present_item_code: 1 });
  assert.deepStrictEqual([given.unit.grade_exp, given.unit.todays_present_count], [100, 1]);
  assert.strictEqual(given.item_resource.results[0].num, -1);
  assert.strictEqual(r.held(10001), 4);
  for (let n = 2; n <= 5; n++) assert.ok(!(r.unitAction(5, 'present_item', { unit_present_item_code: 1 }) instanceof Refusal));
  assert.ok(r.unitAction(5, 'present_item', { unit_present_item_code: 1 }) instanceof Refusal, 'the daily cap');
  const before = r.unit(5).awake_point;
  const up = r.unitAction(5, 'grade_up', {});
  assert.deepStrictEqual([up.unit.grade, up.unit.grade_exp, up.unit.awake_point], [2, 490, before + 1]);
});

test('an enhancement takes the summed materials of the level and follows the next row; short or at the top it is refused', () => {
  const { Refusal } = require('../lib/resources');
  const r = new Resources('growth');
  const first = r.unitAction(5, 'enhancement', {});
  assert.deepStrictEqual([first.unit.enhancement_level, first.unit.unit_enhancement_code], [1, 2]);
  assert.deepStrictEqual(first.item_resource.results.map((x) => [x.item_code, x.num]), [[10004, -2], [10005, -1]]);
  assert.deepStrictEqual([r.held(10004), r.held(10005)], [5, 2]);
  // Level 1 lists 10004 twice (3 and 2): 5 in all.
  const second = r.unitAction(5, 'enhancement', {});
  assert.strictEqual(second.unit.enhancement_level, 2);
  assert.deepStrictEqual([r.held(10004), r.held(10005)], [0, 0]);
  assert.ok(r.unitAction(5, 'enhancement', {}) instanceof Refusal, 'no row above the top level');
  const plain = new Resources();
  assert.ok(plain.unitAction(9, 'enhancement', {}) instanceof Refusal, 'no 10005 held');
  assert.strictEqual(plain.held(10004), 3, 'nothing taken on a refusal');
});

test('a login bonus due is received once: the campaigns of the scenario, then nothing', () => {
  const none = new Resources();
  assert.strictEqual(none.route('GET', '/api/login_bonuses.json', {}).can_receive_login_bonus_flg, false);
  assert.deepStrictEqual(none.route('POST', '/api/login_bonuses/receive.json', {}), [], 'nothing due, nothing received');
  const r = new Resources('login-bonus');
  assert.strictEqual(r.route('GET', '/api/login_bonuses.json', {}).can_receive_login_bonus_flg, true);
  const got = r.route('POST', '/api/login_bonuses/receive.json', {});
  assert.deepStrictEqual(got.map((x) => [x.login_bonus_code, x.day]), [[1, 3], [2, 1], [3, 2]]);
  assert.strictEqual(r.route('GET', '/api/login_bonuses.json', {}).can_receive_login_bonus_flg, false);
  assert.deepStrictEqual(r.route('POST', '/api/login_bonuses/receive.json', {}), []);
});

test('a quest clear answers what control set: rewards or none, the rank and what it opens, held from then on', () => {
  const r = new Resources();
  const achieve = () => r.route('POST', '/api/quests/1/achieve.json', {}, null, 'http://x');
  const plain = achieve();
  assert.deepStrictEqual([plain.after_rank, plain.new_quests, plain.new_areas], [3, [], []]);
  assert.deepStrictEqual(plain.item_resource.results.map((x) => [x.item_code, x.num]), [[10004, 1]]);

  r.achieve = { after_rank: 6, after_rank_exp: 5, rewards: [[10001, 2], [1, 50]],
    new_quests: [{ id: 3, quest_code: 3 }], new_areas: [{ area_code: 4 }] };
  const set = achieve();
  assert.deepStrictEqual([set.after_rank, set.after_rank_exp], [6, 5]);
  assert.deepStrictEqual(set.item_resource.results.map((x) => [x.item_code, x.num]), [[10001, 2], [1, 50]]);
  assert.deepStrictEqual(set.new_quests.map((q) => [q.id, q.quest_code, q.achieved_flg]), [[3, 3, false]]);
  assert.deepStrictEqual(set.new_areas.map((a) => [a.area_code, a.world_map_id]), [[4, 1]]);
  assert.ok(r.quest(3), 'the opened quest is the player\'s');
  assert.strictEqual(r.s.world_maps[0].areas.filter((a) => a.area_code === 4).length, 1);
  achieve();
  assert.strictEqual(r.s.world_maps[0].areas.filter((a) => a.area_code === 4).length, 1, 'opened once');

  r.achieve = { after_rank: 6, rewards: [] };
  assert.deepStrictEqual(achieve().item_resource.results, []);
});

test('a battle skip answers one result per battle with items that differ between battles', () => {
  const r = new Resources();
  const skip = r.route('POST', '/api/battles/battle_skip.json', { battle_count: 3 }, null, 'http://x');
  assert.deepStrictEqual(skip.skip_results.map((b) => b.item_resource.results.map((x) => [x.item_code, x.num])),
    [[[1, 10], [10001, 1]], [[1, 10], [10002, 2]], [[1, 10]]]);
  assert.deepStrictEqual(skip.skip_results.map((b) => b.unit_exp), [20, 20, 20]);
});

test('control refuses an achieve answer of the wrong shape', () => {
  const { Game } = require('../lib/game');
  const g = new Game();
  for (const bad of [[], { after_rank: 'x' }, { rewards: [[1]] }, { new_quests: [{ id: 3 }] }, { new_areas: [{}] }]) {
    assert.throws(() => g.configure({ achieve: bad }), JSON.stringify(bad));
  }
  g.configure({ achieve: { after_rank: 6 } });
  g.configure({ resources: null });
  assert.deepStrictEqual(g.resources.achieve, { after_rank: 6 }, 'kept across a change of resources');
});
