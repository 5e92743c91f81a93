'use strict';
// The stand-in's two tutorial battles: the encounter reply, every battle-socket entry and
// the finish reply of each, as the client recorded them. They are synthetic (made here,
// not taken from a real server) but have the recorded shape: the waits for the player's
// "sync_all", "start" and (second battle) "ability_enemy" commands, timed plain messages
// of the usual info types, a won "battle_result" and "battle_finished" at the end.
//
// battles(player) gives them for a signed-in player {id, name}; the client's recordings
// are made from them by scripts/generate-tutorial-recordings with the recorder's
// placeholders in place of that player.

const T0 = 1767225600000;  // 2026-01-01T00:00:00Z

function unit(battleIndex, code, unitType, hp, extra) {
  return Object.assign({
    id: unitType === 1 ? 100 + battleIndex : 500 + battleIndex, code, unit_type: unitType,
    party_id: unitType === 1 ? 1 : -1, battle_index: battleIndex, active: true, until_next_turn: 3000,
    atb_total_msec: 4000, real_hp: hp, real_mp: 40, real_barrier_hp: 0, max_barrier_hp: 0, max_hp: hp, max_mp: 40,
    buffs: [], ability_info: [], pos: unitType === 2 ? battleIndex : 0,
  }, extra || {});
}

function battle(plan, player) {
  const label = (n) => `${n}(${player.name})`;
  const party = plan.units.map((u, i) => unit(i + 1, u.code, 1, u.hp,
    { ability_info: [{ code: 101, left_msec: 0, recast_msec: 8000 }] }));
  const enemies = plan.enemies.map((e, i) => unit(i + 1, e.code, 2, e.hp));
  const hp = new Map(enemies.map((e) => [e.battle_index, e.real_hp]));
  const detail = () => ({ player_id: player.id, name: player.name, limit_point: 0, target_index: 1, operation: 0,
    casted_ability_ids: [], units: party });
  const entries = [];
  let time = T0;
  const msg = (infoType, info, step) => {
    time += step;
    entries.push({ data: { info_type: infoType, info }, time });
  };
  const battleInfo = { speed2x: false, pause: false, pause_type: 0, remain_sec: 180 };

  entries.push('Wait:sync_all');
  msg('sync_all', { player_infos: [detail()], battle_info: battleInfo }, 0);
  entries.push('Wait:start');

  const kinds = ['battle_info', 'action', 'log', 'next_auto_target', 'action', 'buff_notify', 'hot_or_dot',
    'stance_prepare', 'action', 'log'];
  const hit = (k) => {
    const target = 1 + (k % enemies.length);
    const left = Math.max(1, hp.get(target) - plan.damage);
    const dealt = hp.get(target) - left;
    hp.set(target, left);
    const actor = party[k % party.length];
    return {
      action: { action: 'attack', name: '攻撃', id: 0, code: 0, ability_kind: 1 },
      targets: [Object.assign({}, enemies[target - 1], { real_hp: left,
        effect_infos: [{ hp_value: [-dealt], mp_value: [0], hp_type: 1, mp_type: 0, name: '攻撃',
          effect_master_id: 1, ability_kind: 1, critical: false, double: false, counter: false, miss: false,
          resistance_type: 0, barrier_hp_value: [0] }] })],
      actor,
      limit_point_info: [{ player_id: player.id, limit_point: Math.min(3000, 150 * (k + 1)) }],
    };
  };
  const middle = (count, from) => {
    for (let i = 0; i < count; i += 1) {
      const k = from + i;
      const step = Math.round(plan.spanMs / (plan.first + plan.second + 2));
      switch (kinds[k % kinds.length]) {
        case 'battle_info': msg('battle_info', { battle_info: Object.assign({}, battleInfo,
          { remain_sec: 180 - Math.floor((time - T0) / 1000) }) }, step); break;
        case 'action': msg('action', hit(k), step); break;
        case 'log': msg('log', { lines: [`${label(plan.units[k % plan.units.length].name)}の攻撃`] }, step); break;
        case 'next_auto_target': msg('next_auto_target', { player_id: player.id, target_index: 1 }, step); break;
        case 'buff_notify': msg('buff_notify', { actor: party[0], buff: true, buff_group: 1, effect_type: 30,
          start: true, value: 20 }, step); break;
        case 'hot_or_dot': msg('hot_or_dot', { actor: party[1 % party.length], buff: true, effect_type: 36,
          start: true, value: 12 }, step); break;
        default: msg('stance_prepare', { battle_index: 1, name: '身構え', stance_sec: 3 }, step); break;
      }
    }
  };
  middle(plan.first, 0);
  if (plan.second > 0) {
    entries.push('Wait:ability_enemy');
    msg('action', Object.assign(hit(99), { action: { action: 'ability', name: '奥義', id: 9, code: 901,
      ability_kind: 1 } }), 500);
    middle(plan.second - 1, plan.first + 1);
  }
  msg('battle_result', { won: true, timeup: false, surrender: false }, 400);
  msg('battle_finished', {}, 300);

  const encount = { battle: {
    battle: { id: plan.battleId, ws_url: 'ws://127.0.0.1/battle', owner_id: player.id, limit_time: 180000,
      enemy_group_code: plan.enemyGroupCode, tutorial_flg: true },
    mode: 0,
    my_units: party.map((u) => ({ id: u.id, party_index: 0, unit_code: u.code, level: 10, real_hp: u.real_hp,
      real_mp: u.real_mp, player_id: player.id })),
    enemies: enemies.map((e, i) => ({ id: e.id, battle_index: e.battle_index, code: e.code, name: plan.enemies[i].name })),
  } };
  const result = {
    battle_result: { won: true, back_to: 2, achievement: null, rank: 1, rank_exp: 30, item_resource: { results: [] },
      units: party.map((u) => ({ id: u.id, exp: 20 })), player_id: player.id, player_label: label('') },
    apply_units: [],
    ap: null,
    quest: null,
  };
  return { enemy_group_code: plan.enemyGroupCode, encount, entries, result };
}

const PLANS = [
  { enemyGroupCode: 1, battleId: 9001, spanMs: 12000, first: 40, second: 0, damage: 30,
    units: [{ code: 1010, hp: 300, name: '灯火' }, { code: 2010, hp: 280, name: '颯' }],
    enemies: [{ code: 501, hp: 900, name: '苔玉' }] },
  { enemyGroupCode: 1010, battleId: 9002, spanMs: 44000, first: 75, second: 20, damage: 25,
    units: [{ code: 1010, hp: 300, name: '灯火' }, { code: 2010, hp: 280, name: '颯' },
      { code: 3010, hp: 260, name: '癒葉' }],
    enemies: [{ code: 501, hp: 1500, name: '苔玉' }, { code: 502, hp: 1500, name: '苔玉' }] },
];

function battles(player) { return PLANS.map((plan) => battle(plan, player)); }

// A battle start for the stand-in's encounter replies: the tutorial battle's start with
// another id, mode 1 and the enemy group of data/masters.json that data/battle.json plays
// (an enemy with a barrier, then a boss in the second wave).
const ENCOUNTER_ENEMY_GROUP = 1003;
// The own units as data/battle.json names them (the player's units 5 and 9).
const ENCOUNTER_UNITS = [{ id: 5, party_index: 0, unit_code: 1010, level: 3, real_hp: 500, max_hp: 500, real_mp: 50,
  max_mp: 50 }, { id: 9, party_index: 0, unit_code: 2010, level: 2, real_hp: 480, max_hp: 500, real_mp: 50, max_mp: 50 }];
const ENCOUNTER_ENEMIES = [{ id: 601, battle_index: 1, code: 504, name: '岩亀' },
  { id: 602, battle_index: 2, code: 505, name: '灯喰い' }];

function battleStart(player, battleId, origin) {
  const start = battle(PLANS[0], player).encount.battle;
  start.battle.id = battleId;
  start.battle.enemy_group_code = ENCOUNTER_ENEMY_GROUP;
  start.battle.ws_url = `${origin.replace(/^http/, 'ws')}/battle`;
  start.battle.tutorial_flg = false;
  start.enemies = ENCOUNTER_ENEMIES.map((e) => Object.assign({}, e));
  start.my_units = ENCOUNTER_UNITS.map((u) => Object.assign({ player_id: player.id }, u));
  start.mode = 1;
  return start;
}

module.exports = { battles, battleStart };
