'use strict';
// The player's board missions: the progress kept per mission and the one accepted mission
// with its defeated counts and deadline. A board's mission is the master row whose
// field_object_code is the board's; each answer is decided from the master rows and what the
// player has done so far. Control (POST /__control/mission) sets the accepted mission, its
// counts and its time left.

const fs = require('fs');
const path = require('path');

const clone = (v) => JSON.parse(JSON.stringify(v));

let masterRows = null;
function missionMasters() {
  if (!masterRows) {
    const m = JSON.parse(fs.readFileSync(path.join(__dirname, '..', 'data', 'masters.json'), 'utf8'));
    masterRows = m.mission_masters || [];
  }
  return masterRows;
}

const SLOTS = [1, 2, 3, 4];

class Missions {
  // `s`: the scenario copy, whose player_mission is the mission accepted at the start;
  // `resources`: the player's items and the current field's objects; `refuse(message)`: a
  // refusal of the request.
  constructor(s, resources, refuse) {
    this.resources = resources;
    this.refuse = refuse;
    this.records = new Map();
    this.acceptedCode = null;
    this.deadlineMs = 0;
    const taken = s.player_mission && s.player_mission.mission;
    if (taken) {
      this.records.set(taken.mission_code, clone(taken));
      this.acceptedCode = taken.mission_code;
      this.deadlineMs = Date.now() + 1000 * (s.player_mission.finished_sec || 0);
    }
  }

  master(code) { return missionMasters().find((m) => m.code === code); }
  // The player's progress on a mission, made on first sight.
  record(code) {
    let r = this.records.get(code);
    if (!r) {
      r = { id: code, mission_code: code, total_enemy_unit1_num: 0, total_enemy_unit2_num: 0,
        total_enemy_unit3_num: 0, total_enemy_unit4_num: 0, achieve_count: 0 };
      this.records.set(code, r);
    }
    return r;
  }
  recordById(id) {
    for (const r of this.records.values()) if (r.id === id) return r;
    return this.master(id) ? this.record(id) : null;
  }
  canAchieve(code) {
    const master = this.master(code);
    const r = this.record(code);
    return !!master && SLOTS.every((i) => r[`total_enemy_unit${i}_num`] >= (master[`enemy_unit${i}_num`] || 0));
  }
  resetCounts(r) { for (const i of SLOTS) r[`total_enemy_unit${i}_num`] = 0; }

  // What every mission reply carries: the accepted mission and the seconds left, or null.
  playerMission() {
    if (this.acceptedCode === null) return null;
    return { mission: clone(this.record(this.acceptedCode)),
      finished_sec: Math.round((this.deadlineMs - Date.now()) / 1000) };
  }

  // The field action of a board: its mission with the player's progress.
  load(boardCode) {
    const master = missionMasters().find((m) => m.field_object_code === boardCode);
    if (!master) return this.refuse('この掲示板には依頼がありません。');
    return { player_mission: this.playerMission(), mission: clone(this.record(master.code)) };
  }

  accept(id) {
    const r = this.recordById(id);
    const master = r && this.master(r.mission_code);
    if (!master) return this.refuse('依頼が見つかりません。');
    if (this.acceptedCode !== null) return this.refuse('受注中の瓦版依頼があります。');
    const body = {};
    if (master.required_item_code > 0) {
      if (this.resources.held(master.required_item_code) < master.required_item_num) {
        return this.refuse('必要なアイテムが足りません。');
      }
      body.item_resource = { results: [this.resources.item(master.required_item_code, -master.required_item_num)] };
    }
    this.resetCounts(r);
    this.acceptedCode = r.mission_code;
    this.deadlineMs = Date.now() + 60000 * master.mission_min;
    body.player_mission = this.playerMission();
    return body;
  }

  // The report: the first reward on a first clear, the repeat one after; the board object
  // of the mission worked once more.
  achieve() {
    if (this.acceptedCode === null) return this.refuse('受注中の瓦版依頼がありません。');
    const code = this.acceptedCode;
    if (!this.canAchieve(code)) return this.refuse('瓦版依頼はまだ達成されていません。');
    const master = this.master(code);
    const r = this.record(code);
    const first = r.achieve_count === 0;
    const itemCode = first ? master.first_reward_item_code : master.repeat_reward_item_code;
    const num = first ? master.first_reward_item_num : master.repeat_reward_item_num;
    const results = itemCode === 1 ? [this.resources.money(num)] : itemCode > 0 ? [this.resources.item(itemCode, num)] : [];
    r.achieve_count += 1;
    this.resetCounts(r);
    this.acceptedCode = null;
    return { item_resource: { results }, player_mission: null, field_object: this.resources.worked(master.field_object_code) };
  }

  cancel() {
    if (this.acceptedCode !== null) this.resetCounts(this.record(this.acceptedCode));
    this.acceptedCode = null;
    return { player_mission: null };
  }

  // Control: {mission_code (a master code to accept now, null for none), defeated: [n, ...]
  // (the accepted mission's counts by slot), achieved: true (each count at its target),
  // remainSec (seconds to the deadline, negative once past), achieve_count}.
  configure(scripted) {
    if (scripted.mission_code !== undefined) {
      if (scripted.mission_code === null) {
        this.acceptedCode = null;
      } else {
        const master = this.master(scripted.mission_code);
        if (!master) throw new Error(`no mission master ${scripted.mission_code}`);
        this.resetCounts(this.record(master.code));
        this.acceptedCode = master.code;
        this.deadlineMs = Date.now() + 60000 * master.mission_min;
      }
    }
    const code = this.acceptedCode;
    const wantsAccepted = ['defeated', 'achieved', 'remainSec'].some((k) => scripted[k] !== undefined);
    if (wantsAccepted && code === null) throw new Error('no accepted mission');
    if (Array.isArray(scripted.defeated)) {
      scripted.defeated.forEach((n, i) => {
        if (i < 4 && Number.isInteger(n)) this.record(code)[`total_enemy_unit${i + 1}_num`] = n;
      });
    }
    if (scripted.achieved) {
      const master = this.master(code);
      for (const i of SLOTS) this.record(code)[`total_enemy_unit${i}_num`] = master[`enemy_unit${i}_num`] || 0;
    }
    if (typeof scripted.remainSec === 'number') this.deadlineMs = Date.now() + 1000 * scripted.remainSec;
    if (scripted.achieve_count !== undefined) {
      const target = code !== null ? code : scripted.code;
      if (!Number.isInteger(scripted.achieve_count) || !this.master(target)) throw new Error('"achieve_count" needs a mission');
      this.record(target).achieve_count = scripted.achieve_count;
    }
    return { player_mission: this.playerMission() };
  }

  // The mission paths, or undefined for another path.
  route(key) {
    const accept = /^POST \/api\/missions\/(\d+)\/accept\.json$/.exec(key);
    if (accept) return this.accept(Number(accept[1]));
    switch (key) {
      case 'GET /api/missions.json':
        return { player_mission: this.playerMission() };
      case 'POST /api/missions/achieve.json':
        return this.achieve();
      case 'POST /api/missions/cancel.json':
        return this.cancel();
      default:
        return undefined;
    }
  }
}

module.exports = { Missions };
