'use strict';
// The player's resources behind the game paths that the proxies call: units, equipment,
// runes, items, parties and badges. Each answer is decided simply from the scenario
// (lib/scenario.js), which the server copies at every reset so tests start alike.

const fs = require('fs');
const path = require('path');

const { Missions } = require('./missions');
const { battleStart } = require('./tutorialBattles');
const scenario = require('./scenario');

const clone = (v) => JSON.parse(JSON.stringify(v));

// The catalog rewards' master rows, read once.
let catalogMasters = null;
function catalogRewardMasters() {
  if (!catalogMasters) {
    const m = JSON.parse(fs.readFileSync(path.join(__dirname, '..', 'data', 'masters.json'), 'utf8'));
    catalogMasters = { unit: m.unit_catalog_reward_masters || [], enemy: m.enemy_catalog_reward_masters || [] };
  }
  return catalogMasters;
}

// The two kinds of collection reward: the rows' catalog key and threshold, and where the
// player's entries and received rewards are kept.
const CATALOG_KINDS = {
  unit: { catalog: 'unit_catalog_code', threshold: 'enhancement_grade', entries: 'unit_catalogs',
    received: 'unit_catalog_rewards', rewardKey: 'unit_catalog_reward_code', flag: 'unit_catalog_can_receive_reward_flg' },
  enemy: { catalog: 'enemy_catalog_code', threshold: 'defeat_count', entries: 'enemy_catalogs',
    received: 'enemy_catalog_rewards', rewardKey: 'enemy_catalog_reward_code', flag: 'enemy_catalog_can_receive_reward_flg' },
};

// The sample set's item rows by code, read once.
let itemMasterRows;
function itemMasters() {
  if (!itemMasterRows) {
    const masters = JSON.parse(fs.readFileSync(path.join(__dirname, '..', 'data', 'masters.json'), 'utf8'));
    itemMasterRows = new Map(masters.item_masters.map((row) => [row.code, row]));
  }
  return itemMasterRows;
}
// An answer that refuses the request: the envelope carries this status and message and an
// empty body, and nothing was changed.
class Refusal {
  constructor(message, status = 1) {
    this.status = status;
    this.message = message;
  }
}
const refuse = (message) => new Refusal(message);

// The master rows the rules below look at (whether a skill is a limit break, a piece's type).
let mastersCache = null;
function masters() {
  if (!mastersCache) mastersCache = JSON.parse(fs.readFileSync(path.join(__dirname, '..', 'data', 'masters.json'), 'utf8'));
  return mastersCache;
}
const isLimitBreak = (code) => !!((masters().active_ability_masters || []).find((m) => m.code === code) || {}).limit_flg;
const equipmentType = (code) => ((masters().equipment_masters || []).find((m) => m.code === code) || {}).equipment_type;

class Resources {
  // `resources`: the name of a file of data/scenarios whose resources the player holds.
  constructor(resources) {
    this.s = scenario.load(resources);
    // Where the battle's finish sends the player: 1 the home, 2 the field, 4 the town.
    this.finishBackTo = 2;
    this.battleWon = true;
    // The quest clear's answer as set by control; null: the default one.
    this.achieve = null;
    // Goals with an enemy group start their battle; control can lift that.
    this.goalGuarded = true;
    this.missions = new Missions(this.s, this, refuse);
  }

  // What a quest clear gives: rewards (one item by default), the rank after it (the
  // player's by default) and the quests and areas it opens, which the player holds from then on.
  achieved() {
    const a = this.achieve || {};
    const rewards = a.rewards === undefined ? [[10004, 1]] : a.rewards;
    const newQuests = (a.new_quests || []).map((q) => Object.assign({ can_achieve: false, achieved_flg: false,
      achieve_count: 0, goal_num: 0, completed: false, finished: false }, q));
    const map = this.s.world_maps[0];
    const newAreas = (a.new_areas || []).map((area) => Object.assign({ id: 100 + area.area_code,
      player_id: scenario.player().id, world_map_id: map ? map.id : 1 }, area));
    for (const q of newQuests) if (!this.quest(q.id)) this.s.quests.push(clone(q));
    if (map) for (const area of newAreas) if (!map.areas.some((x) => x.area_code === area.area_code)) map.areas.push(clone(area));
    return { item_resource: { results: rewards.map(([code, num]) => this.item(code, num)) },
      new_quests: newQuests, new_areas: newAreas,
      after_rank: a.after_rank === undefined ? this.s.rank.rank : a.after_rank, after_rank_exp: a.after_rank_exp === undefined ? 40 : a.after_rank_exp };
  }

  unit(id) { return this.s.units.find((u) => u.id === id); }
  held(itemCode) {
    const stack = this.s.items.find((i) => i.item_code === itemCode);
    return stack ? stack.num : 0;
  }
  equipment(id) { return this.s.equipments.find((e) => e.id === id); }
  rune(id) { return this.s.runes.find((r) => r.id === id); }

  // One change of an item_resource.
  static row(itemCode, num, result) { return { item_code: itemCode, num, result }; }
  money(num) {
    this.s.money += num;
    return Resources.row(1, num, {});
  }
  item(itemCode, num) {
    let stack = this.s.items.find((i) => i.item_code === itemCode);
    if (!stack) {
      stack = { id: 1000 + itemCode, item_code: itemCode, num: 0 };
      this.s.items.push(stack);
    }
    stack.num += num;
    return Resources.row(itemCode, num, clone(stack));
  }
  dropEquipment(id) {
    const piece = this.equipment(id);
    if (!piece) return null;
    this.s.equipments = this.s.equipments.filter((e) => e.id !== id);
    return Resources.row(this.s.item_of_equipment[piece.equipment_code] || 0, -1, piece);
  }
  dropRune(id) {
    const rune = this.rune(id);
    if (!rune) return null;
    this.s.runes = this.s.runes.filter((r) => r.id !== id);
    return Resources.row(this.s.item_of_rune[rune.rune_code] || 0, -1, rune);
  }

  // The field the player is put into, with its socket on this server.
  fieldInfo(kind, origin) {
    const f = clone(this.s.fields[kind]);
    f.field.ws_url = `${origin.replace(/^http/, 'ws')}/field`;
    const me = scenario.player();
    f.field_player = { id: me.id, name: me.name, rank: me.rank, state: 1, asset_name: 'pc_1010', weapon_asset_name: 'wp_1010',
      pos_x: 0, pos_y: 0, pos_z: 0, direction: 0 };
    this.field = f;
    return clone(f);
  }
  quest(id) { return this.s.quests.find((q) => q.id === id); }
  fieldObject(code) {
    const objects = this.field ? this.field.field_objects : [];
    return objects.find((o) => o.field_object_code === code);
  }
  // A field object worked once more.
  worked(code) {
    const object = this.fieldObject(code);
    if (!object) return { id: 0, field_object_code: code };
    object.exec_count += 1;
    return clone(object);
  }

  // A craft: the materials used (the chosen pieces for equipment), one product per craft
  // (the level's first reward, or the scenario's forge_rewards in turn), one exp per craft
  // with the level-ups of the recipe's level group, and the recipes this makes learnable.
  forge(code, count, targetIds) {
    const m = masters();
    const master = (m.recipe_masters || []).find((r) => r.code === code);
    if (!master || !(count >= 1)) return refuse('生産できないレシピです。');
    let recipe = this.s.recipes.find((x) => x.recipe_code === code);
    if (!recipe) {
      recipe = { id: 50 + code % 100, player_id: scenario.player().id, recipe_code: code, level: 1, exp: 0 };
      this.s.recipes.push(recipe);
    }
    const results = [];
    const pieces = targetIds.split(',').filter((x) => x !== '').map(Number);
    for (const material of master.recipe_material_item_masters) {
      const item = itemMasters().get(material.item_code);
      if (item && item.kind === 1) continue;
      results.push(this.item(material.item_code, -material.item_num * count));
    }
    for (const id of pieces) {
      const row = this.dropEquipment(id);
      if (row) results.push(row);
    }
    const table = (m.recipe_reward_masters || []).find((t) => t.recipe_code === code && t.recipe_level === Math.max(1, recipe.level));
    const scripted = (this.s.forge_rewards || {})[code];
    const rewards = [];
    for (let i = 0; i < count; i++) {
      const itemCode = scripted ? scripted[i % scripted.length]
        : table && table.recipe_reward_item_masters.length ? table.recipe_reward_item_masters[0].item_code : 70001;
      rewards.push({ item_code: itemCode, num: 1 });
      results.push(this.item(itemCode, 1));
    }
    if (recipe.level === 0) recipe.level = 1;
    recipe.exp += count;
    const nextExp = (level) => ((m.recipe_level_masters || []).find((l) => l.level_group === master.level_group && l.level === level) || {}).next_exp || 0;
    while (nextExp(recipe.level) > 0 && recipe.exp >= nextExp(recipe.level)) {
      recipe.exp -= nextExp(recipe.level);
      recipe.level += 1;
    }
    const levelOf = (c) => (this.s.recipes.find((x) => x.recipe_code === c) || { level: -1 }).level;
    const newRecipes = [];
    for (const other of m.recipe_masters || []) {
      if (this.s.recipes.some((x) => x.recipe_code === other.code) || !other.recipe_precondition_masters.length) continue;
      if (!other.recipe_precondition_masters.some((p) => p.precondition_recipe_code === code)) continue;
      if (!other.recipe_precondition_masters.every((p) => levelOf(p.precondition_recipe_code) >= p.precondition_level)) continue;
      const learned = { id: 50 + other.code % 100, player_id: scenario.player().id, recipe_code: other.code, level: 0, exp: 0 };
      this.s.recipes.push(learned);
      newRecipes.push(clone(learned));
    }
    return { item_resource: { results }, recipe: clone(recipe), rewards, new_recipes: newRecipes };
  }

  // A present taken: its item credited, the row marked.
  receive(box) {
    box.received = true;
    return this.item(box.item_code, box.item_num);
  }
  // The group of an achievement's master row (0 without one).
  achievementGroup(a) {
    return ((masters().achievement_masters || []).find((m) => m.code === a.achievement_code) || {}).group_code || 0;
  }
  completeAchievements(which) {
    const done = this.s.achievements.filter((a) => a.status === 2 && which(a));
    for (const a of done) a.status = 3;
    const rankWas = this.s.rank.rank;
    const expWas = this.s.rank.rank_exp;
    this.s.rank.rank_exp += 10 * done.length;
    return { item_resource: { results: done.map(() => this.item(2, 5)) }, achievements: clone(done),
      rank: this.s.rank.rank, rank_was: rankWas, rank_exp: this.s.rank.rank_exp, rank_exp_was: expWas };
  }

  // Whether the player's entry has reached the reward row and it is not received yet.
  catalogReceivable(kind, row) {
    const k = CATALOG_KINDS[kind];
    const c = this.s.catalogs;
    const entry = c[k.entries].find((e) => e[k.catalog] === row[k.catalog]);
    if (!entry || entry[k.threshold] < row[k.threshold]) return false;
    return !c[k.received].some((r) => r[k.rewardKey] === row.code);
  }
  // Rewards received, their items credited, and the kind's flag as it now stands.
  catalogReceive(kind, rows) {
    const k = CATALOG_KINDS[kind];
    const c = this.s.catalogs;
    const results = rows.map((row) => {
      c[k.received].push({ id: c[k.received].length + 1, [k.rewardKey]: row.code });
      return this.item(row.item_code, row.item_num);
    });
    const left = catalogRewardMasters()[kind].some((row) => this.catalogReceivable(kind, row));
    this.s.notice_icons[k.flag] = left;
    return { item_resource: { results }, reward_codes: rows.map((r) => r.code), [k.flag]: left };
  }
  // One reward: refused when it is not reached or already received.
  catalogReceiveOne(kind, request) {
    const k = CATALOG_KINDS[kind];
    const row = catalogRewardMasters()[kind].find((r) => r.code === request.reward_code && r[k.catalog] === request.catalog_code);
    if (!row || !this.catalogReceivable(kind, row)) return new Refusal('この報酬は受け取れません。');
    return this.catalogReceive(kind, [row]);
  }
  catalogReceiveAll(kind) {
    return this.catalogReceive(kind, catalogRewardMasters()[kind].filter((row) => this.catalogReceivable(kind, row)));
  }

  // One draw. The money gacha's ten-draw gives ten units (new and owned, every rarity) with a
  // bonus and a conversion; the equipment gacha's ten equipment pieces all go to the present
  // box (the player is at the limit); any other draw gives one unit soul for the ticket.
  draw(gachaCode, drawKind) {
    const state = this.s.player_gachas.find((g) => g.gacha_code === gachaCode && g.draw_kind === drawKind);
    if (state) state.count += 1;
    const reply = (items, resources, extra = {}) => ({ result_items: items, bonus_items: [],
      player_gacha: state ? clone(state) : null, convert_item_flg: false, convert_item_name: '', convert_item_num: 0,
      item_resource: { results: resources }, ...extra });
    if (gachaCode === 2 && drawKind === 2) {
      const souls = [[40004, 5010, true], [40001, 1010, false], [40002, 2010, false], [40003, 3010, true],
        [40001, 1010, false], [40002, 2010, false], [40004, 5010, false], [40003, 3010, false], [40002, 2010, false],
        [40001, 1010, false]];
      const rows = souls.map(([soul, unitCode, isNew], i) => {
        let unit = this.s.units.find((u) => u.unit_code === unitCode);
        if (!unit) {
          unit = { id: 100 + i, unit_code: unitCode, level: 1, exp: 0, grade: 1, unit_grade_code: 1,
            unit_hair_color_code: 0, bookmark_flg: false, possession_unit_id: 0 };
          this.s.units.push(unit);
        }
        return { item: { gacha_code: 2, gacha_item_code: soul, new_flg: isNew }, row: Resources.row(soul, 1, clone(unit)) };
      });
      return reply(rows.map((r) => r.item), [...rows.map((r) => r.row), this.money(-100), this.item(10004, 1)],
        { bonus_items: [{ item_code: 10004, item_num: 1 }], convert_item_flg: true, convert_item_name: '魂の欠片',
          convert_item_num: 3 });
    }
    if (gachaCode === 3 && drawKind === 2) {
      const pieces = [20001, 20002, 20001, 20003, 20001, 20002, 20001, 20002, 20001, 20001];
      return reply(pieces.map((code) => ({ gacha_code: 3, gacha_item_code: code, new_flg: false })),
        [this.item(60002, -10)]);
    }
    return reply([{ gacha_code: gachaCode, gacha_item_code: 40001, new_flg: true }],
      [Resources.row(40001, 1, { id: 20, unit_code: 1010, level: 1 }), this.money(-50)]);
  }

  // The master row of a field object of the current field.
  // How many goal objects (kind 2) the quest's fields hold.
  goalCount(questCode) {
    let n = 0;
    for (const f of masters().field_masters || []) {
      n += (f.field_object_masters || []).filter((o) => o.kind === 2 && o.quest_code === questCode).length;
    }
    return n;
  }
  fieldObjectMaster(code) {
    for (const f of masters().field_masters || []) {
      const row = (f.field_object_masters || []).find((o) => o.code === code);
      if (row) return row;
    }
    return undefined;
  }

  fieldAction(action, request, origin) {
    switch (action) {
      case 'standing':
      case 'cheering':
      case 'cheered':
        return { units: [this.unit(5)] };
      case 'treasure_box': {
        // A chest opens once: it is hidden from then on, with the scenario's contents.
        const object = this.fieldObject(request.code);
        if (object) object.display_flg = false;
        const contents = (this.s.field_object_results || {})[request.code] || [[70001, 2]];
        return { field_object: this.worked(request.code),
          item_resource: { results: contents.map(([code, num]) => this.item(code, num)) } };
      }
      case 'mining':
      case 'harvesting':
      case 'felling':
      case 'fishing':
        return { field_object: this.worked(request.code), item_resource: { results: [this.item(70001, 2)] } };
      case 'load_mission':
        return this.missions.load(request.code);
      case 'gimmick':
        return { field_object: this.worked(request.code),
          gimmick_target_objects: (this.field ? this.field.field_objects : []).filter((o) => o.field_object_code !== request.code) };
      case 'goal': {
        const quest = this.quest(1);
        quest.goal_num += 1;
        // A goal guarded by an enemy group starts its battle (unless control lifted the guard);
        // an unguarded one that was the quest's last makes the quest ready to clear.
        const master = this.fieldObjectMaster(request.code);
        const guarded = master && master.enemy_group_code > 0 && this.goalGuarded;
        if (!guarded && quest.goal_num >= this.goalCount(quest.quest_code)) quest.can_achieve = true;
        const reply = { field_object: this.worked(request.code), gimmick_target_objects: [], quest: clone(quest) };
        if (guarded) reply.battle_info = battleStart(scenario.player(), 43, origin);
        return reply;
      }
      case 'enemy_symbol':
        return { field_object: this.worked(request.code) };
      case 'enemy_pop':
        return { field_object: this.worked(request.code), item_resource: { results: [this.item(10004, 1)] } };
      default:
        return undefined;
    }
  }

  // The body of a path's normal answer, or undefined for a path these resources do not hold.
  route(method, p, request, url, origin) {
    const key = `${method} ${p}`;
    let f = /^POST \/api\/field_actions\/([a-z_]+)\.json$/.exec(key);
    if (f) return this.fieldAction(f[1], request, origin);
    f = /^POST \/api\/quests\/(\d+)\/(start_field|join_raid_field|achieve)\.json$/.exec(key);
    if (f) {
      const quest = this.quest(Number(f[1])) || { id: Number(f[1]), quest_code: Number(f[1]) };
      if (f[2] === 'achieve') {
        quest.achieved_flg = true;
        quest.achieve_count += 1;
        return Object.assign({ quest: clone(quest) }, this.achieved());
      }
      return { quest: clone(quest), field_info: this.fieldInfo('quest', origin), units: [this.unit(5)] };
    }
    f = /^POST \/api\/achievements\/(\d+)\/complete\.json$/.exec(key);
    if (f) return this.completeAchievements((a) => a.id === Number(f[1]));
    f = /^POST \/api\/present_boxes\/(\d+)\/receive\.json$/.exec(key);
    if (f) {
      const box = this.s.presents.find((g) => g.id === Number(f[1]));
      const rows = box ? [this.receive(box)] : [];
      return { item_resource: { results: rows }, updated_box: Object.assign(clone(box || { id: Number(f[1]) }), this.s.rank) };
    }
    const mission = this.missions.route(key);
    if (mission !== undefined) return mission;
    let m = /^POST \/api\/units\/(\d+)\/([a-z_]+)\.json$/.exec(key);
    if (m) return this.unitAction(Number(m[1]), m[2], request);
    m = /^POST \/api\/runes\/(\d+)\/levelup\.json$/.exec(key);
    if (m) {
      const rune = this.rune(Number(m[1]));
      if (rune) rune.level += 1;
      return { rune: rune || { id: Number(m[1]) }, item_resource: { results: [this.item(10004, -1)] } };
    }
    switch (key) {
      case 'GET /api/units.json': {
        const ids = url.searchParams.getAll('ids[]').map(Number);
        return ids.length ? this.s.units.filter((u) => ids.includes(u.id)) : this.s.units;
      }
      case 'POST /api/equipments/sell.json': {
        const rows = (request.ids || []).map((id) => this.dropEquipment(id)).filter((r) => r);
        rows.push(this.money(100 * rows.length));
        return { item_resource: { results: rows } };
      }
      case 'POST /api/equipments/compose.json': {
        const target = this.equipment(request.equipment_id);
        const rows = (request.material_equipment_ids || []).map((id) => this.dropEquipment(id)).filter((r) => r);
        if (target) target.exp += 10 * rows.length;
        rows.push(this.money(-50));
        return { equipment: target || { id: request.equipment_id }, item_resource: { results: rows } };
      }
      case 'POST /api/equipments/expand.json':
        return {};
      case 'POST /api/runes/break.json': {
        const rows = (request.ids || []).map((id) => this.dropRune(id)).filter((r) => r);
        rows.push(this.item(10004, rows.length));
        return { item_resource: { results: rows } };
      }
      case 'POST /api/items/sell.json': {
        // The price of the item's row, paid in money (10 a piece for an item without a row).
        const master = itemMasters().get(request.item_code);
        const price = master && master.selling_item_code === 1 ? master.selling_item_num : 10;
        const rows = [this.item(request.item_code, -request.num), this.money(price * request.num)];
        return { item_resource: { results: rows } };
      }
      case 'GET /api/parties.json':
        return this.s.parties;
      case 'POST /api/parties/update_all.json': {
        const ids = request.unit_ids;
        if (!Array.isArray(ids) || ids.length !== 12 || !ids.every((id) => Number.isInteger(id))) {
          return new Refusal('パーティの指定が正しくありません。');
        }
        if (ids.some((id) => id !== 0 && !this.unit(id))) return new Refusal('所持していないルミヴェインです。');
        this.s.parties.forEach((party, i) => {
          party.party_units = ids.slice(4 * i, 4 * i + 4)
            .map((unitId, slot) => ({ unit_id: unitId, unit_index: slot })).filter((u) => u.unit_id !== 0);
        });
        return {};
      }
      case 'GET /api/notice_icons.json':
        return this.s.notice_icons;
      case 'GET /api/achievements.json':
        return this.s.achievements;
      case 'POST /api/achievements/complete_all.json':
        return this.completeAchievements((a) => this.achievementGroup(a) === Number(request.group_code));
      case 'POST /api/achievements/update_daily_achievements.json':
        return this.s.achievements;
      case 'GET /api/present_boxes.json':
        return this.s.presents;
      case 'POST /api/present_boxes/receive_all.json': {
        const open = this.s.presents.filter((g) => !g.received && !g.deleted);
        const rows = open.map((g) => this.receive(g));
        return { item_resource: { results: rows },
          updated_boxes: open.map((g, i) => Object.assign(clone(g), { rank: 3, rank_exp: 41 + i })) };
      }
      case 'GET /api/catalogs.json':
        return this.s.catalogs;
      case 'POST /api/catalogs/receive_unit_reward.json':
        return this.catalogReceiveOne('unit', request);
      case 'POST /api/catalogs/receive_enemy_reward.json':
        return this.catalogReceiveOne('enemy', request);
      case 'POST /api/catalogs/receive_all_unit_reward.json':
        return this.catalogReceiveAll('unit');
      case 'POST /api/catalogs/receive_all_enemy_reward.json':
        return this.catalogReceiveAll('enemy');
      case 'POST /api/catalogs/receive_all.json':
        return { item_resource: { results: [this.item(2, 45)] } };
      case 'GET /api/login_bonuses.json':
        return this.s.login_bonus;
      case 'POST /api/login_bonuses/receive.json': {
        // The bonuses due are received once; a receive with none due receives nothing.
        const due = this.s.login_bonus.can_receive_login_bonus_flg;
        this.s.login_bonus.can_receive_login_bonus_flg = false;
        return due ? this.s.login_bonus_results : [];
      }
      case 'GET /api/shops.json':
        return this.s.shop;
      case 'POST /api/shops/buy.json': {
        const slot = this.s.shop.selling_shop_items.find((i) => i.shop_item_code === request.shop_item_code);
        if (slot) slot.quantity -= request.count;
        return { item_resource: { results: [this.item(10001, request.count), this.money(-100 * request.count)] },
          shop_item: clone(slot || { shop_item_code: request.shop_item_code }) };
      }
      case 'POST /api/shops/buy_ap.json':
        return { item_resource: { results: [Resources.row(4, 16, {}), Resources.row(2, -100, {})] } };
      case 'GET /api/markets/lists.json':
        return this.s.market_lists;
      case 'GET /api/markets/listed_items.json':
        return this.s.market_items.filter((i) => i.market_list_id === Number(url.searchParams.get('list_id')));
      case 'POST /api/markets/exhibit.json':
        return { item_resource: { results: [this.item(Number(request.item_code), -Number(request.num))] } };
      case 'POST /api/markets/buy.json':
        return { item_resource: { results: [this.item(10001, Number(request.num)), this.money(-30 * Number(request.num))] } };
      case 'POST /api/markets/cancel.json':
        return {};
      case 'POST /api/recipes/forge.json':
        return this.forge(Number(request.recipe_code), Number(request.count), String(request.target_ids || ''));
      case 'GET /api/inventories.json':
        return { items: this.s.items, equipments: this.s.equipments, runes: this.s.runes, recipes: this.s.recipes,
          gachas: this.s.player_gachas, achievements: this.s.achievements };
      case 'GET /api/gachas.json':
        return this.s.gachas;
      case 'POST /api/gachas/draw_gacha.json':
        return this.draw(request.gacha_code, request.draw_kind);
      case 'POST /api/gachas/tutorial_gacha.json':
        return { gacha_result: this.draw(1, 1) };
      case 'POST /api/battles/field_encount.json':
      case 'POST /api/battles/join_field_encount.json':
      case 'POST /api/battles/reload.json':
      case 'POST /api/battles/tutorial_encount.json':
      case 'POST /api/battles/debug_encount.json':
        return { battle: battleStart(scenario.player(), request.battle_id || 42, origin) };
      // Each battle gives 10 of money; odd battles one 団子 (10001), even ones two 花簪 (10002)
      // and every third one nothing more.
      case 'POST /api/battles/battle_skip.json':
        return { item_resource: { results: [this.item(10004, request.battle_count)] },
          skip_results: Array.from({ length: request.battle_count }, (_, i) => ({ unit_exp: 20,
            item_resource: { results: [this.money(10)].concat((i + 1) % 3 === 0 ? []
              : [(i + 1) % 2 === 1 ? this.item(10001, 1) : this.item(10002, 2)]) } })),
          apply_units: [this.unit(5)] };
      // Two results of one item (a drop and a bonus); 250 experience lifts unit 9 two levels
      // (80, then 150) and unit 5 one (150 of 240); the figures of the battle report.
      case 'POST /api/battles/finish.json':
        return { battle_result: { won: this.battleWon, unit_exp: 250, total_time: 12000, story_code: 0, back_to: this.finishBackTo,
          achievement: { take: { 5: 300, 9: 120, 21: 80 }, take_count: { 5: 3, 9: 2, 21: 1 },
            give: { 5: 1000, 9: 450 }, give_count: { 5: 3, 9: 2 }, heal: { 21: 200 }, heal_count: { 21: 1 } },
          item_resource: { results: [this.money(50), this.item(10001, 2), this.item(10001, 3)] } },
        apply_units: [this.unit(5)], ap: 8, quest: clone(this.quest(1)) };
      case 'GET /api/matchings.json':
        return { matchings: this.s.matchings };
      case 'POST /api/matchings/recruit.json':
      case 'POST /api/matchings/kick.json':
        return {};
      case 'POST /api/matchings/entry.json':
        return { quest_id: 2, current_quest: { quest: clone(this.quest(1)) } };
      case 'GET /api/quests.json':
        return this.s.quests;
      case 'GET /api/world_maps.json':
        return this.s.world_maps;
      case 'POST /api/fields/join_town.json':
        return { field_info: this.fieldInfo('town', origin), units: [this.unit(5)] };
      case 'POST /api/fields/reload.json': {
        // A login that found the player in a field (current_state 3) reloads that field.
        const kind = this.inField || (this.field && this.field.field.field_code === 10 ? 'quest' : 'town');
        this.inField = null;
        return { field_info: this.fieldInfo(kind, origin) };
      }
      case 'POST /api/fields/leave.json': {
        const quest = this.quest(1);
        this.field = null;
        return { quest: clone(quest) };
      }
      case 'POST /api/fields/list_ch.json':
        return this.s.field_channels;
      case 'POST /api/fields/change_ch.json':
        return {};
      case 'GET /api/fields/notifications.json':
        // The notice's tap opens its page of this site in the web view.
        return [{ id: 1, content: 'お知らせです', position: 1, function: 0, site_url: `${origin}/informations/2`, address: '' }];
      default:
        return undefined;
    }
  }

  // An awake ability learned: refused unless its row belongs to the unit's groups, is not
  // learned yet, its grade is reached, its points are there and its prerequisite is learned.
  awaken(unit, code) {
    if (!this.unit(unit.id)) return new Refusal('所持していないルミヴェインです。');
    const m = masters();
    const row = m.awake_ability_masters.find((a) => a.code === code);
    const master = m.unit_masters.find((u) => u.code === unit.unit_code);
    const learned = unit.all_awake_abilities || [];
    const has = (c) => learned.some((a) => a.awake_ability_code === c);
    if (!row || !master || !(master.awake_ability_groups || []).includes(row.ability_group) || has(code)) {
      return new Refusal('覚醒できません。');
    }
    if (unit.grade < row.grade) return new Refusal('グレードが足りません。');
    if ((unit.awake_point || 0) < row.required_awake_point) return new Refusal('覚醒ポイントが足りません。');
    if (row.required_awake_ability_code !== 0 && !has(row.required_awake_ability_code)) {
      return new Refusal('先に解放する覚醒能力があります。');
    }
    unit.awake_point -= row.required_awake_point;
    unit.all_awake_abilities = learned.concat([{ id: unit.id * 100 + code, unit_id: unit.id, awake_ability_code: code }]);
    return { unit: clone(unit) };
  }

  runePosition(code) { return ((masters().rune_masters || []).find((m) => m.code === code) || {}).rune_position; }

  // A unit's abilities keep their slots: setting into an occupied slot, or an ability that
  // is set elsewhere, is refused, so a client must free both first.
  setAbility(unit, list, abilityId, slotNum) {
    const abilities = unit[list] || [];
    const ability = abilities.find((a) => a.id === abilityId);
    if (!ability) return refuse('スキルが見つかりません');
    if (ability.is_set) return refuse('スキルは既にセットされています');
    const limit = list === 'all_active_abilities' && isLimitBreak(ability.active_ability_code);
    const occupied = abilities.find((a) => a.is_set && a.slot_num === slotNum &&
      (list !== 'all_active_abilities' || isLimitBreak(a.active_ability_code) === limit));
    if (occupied) return refuse('スロットは使用中です');
    Object.assign(ability, { is_set: true, slot_num: slotNum });
    return { ability: clone(ability) };
  }
  unsetAbility(unit, list, abilityId) {
    const ability = (unit[list] || []).find((a) => a.id === abilityId);
    if (!ability) return refuse('スキルが見つかりません');
    Object.assign(ability, { is_set: false, slot_num: 0 });
    return { ability: clone(ability) };
  }

  // The money becomes experience, one for one, through the unit's level rows up to the cap;
  // what the cap leaves over stays with the player.
  levelUpWithMoney(unit, money) {
    if (!Number.isInteger(money) || money < 1) return refuse('金額が正しくありません。');
    if (money > this.s.money) return refuse('お金が足りません。');
    const master = (masters().unit_masters || []).find((m) => m.code === unit.unit_code) || {};
    const rows = (masters().unit_level_masters || []).filter((r) => r.level_group === master.level_group);
    const cap = rows.reduce((top, r) => Math.max(top, r.level), 0);
    let left = money;
    while (unit.level < cap && left > 0) {
      const row = rows.find((r) => r.level === unit.level);
      if (!row) break;
      const need = row.next_exp - (unit.exp || 0);
      if (left < need) {
        unit.exp = (unit.exp || 0) + left;
        left = 0;
        break;
      }
      left -= need;
      unit.level += 1;
      unit.exp = 0;
    }
    this.s.money -= money - left;
    return { unit: clone(unit), money: this.s.money };
  }

  unitMaster(unit) { return (masters().unit_masters || []).find((m) => m.code === unit.unit_code) || {}; }
  gradeRow(unit) {
    const group = this.unitMaster(unit).grade_group;
    return (masters().unit_grade_masters || []).find((r) => r.grade_group === group && r.grade === unit.grade);
  }

  // A present item of the unit's groups, held in its count, raises grade experience and
  // awake points by its row, within the daily count of the game info.
  presentItem(unit, code) {
    const row = (masters().unit_present_item_masters || []).find((r) => r.code === code);
    if (!row || !(this.unitMaster(unit).present_item_groups || []).includes(row.present_item_group)) {
      return refuse('奉納できないアイテムです。');
    }
    const cap = (masters().game_info || {}).max_unit_present_item_count || 0;
    if ((unit.todays_present_count || 0) >= cap) return refuse('本日の奉納上限です。');
    if (this.held(row.item_code) < row.item_num) return refuse('アイテムが足りません。');
    unit.grade_exp = (unit.grade_exp || 0) + row.grade_exp_ratio;
    unit.awake_point = (unit.awake_point || 0) + row.awake_point;
    unit.todays_present_count = (unit.todays_present_count || 0) + 1;
    return { unit: clone(unit), item_resource: { results: [this.item(row.item_code, -row.item_num)] } };
  }
  gradeUp(unit) {
    const row = this.gradeRow(unit);
    if (!row || (unit.grade_exp || 0) < row.next_grade_exp) return refuse('グレード経験値が足りません。');
    unit.grade_exp -= row.next_grade_exp;
    unit.grade += 1;
    unit.awake_point = (unit.awake_point || 0) + row.awake_point;
    return { unit: clone(unit) };
  }

  // One enhancement step: the materials the unit's rows list for its current level, summed
  // by item, are consumed; the level, its row and its awake points follow the next row.
  enhance(unit) {
    if (!this.unit(unit.id)) return refuse('所持していないルミヴェインです。');
    const group = this.unitMaster(unit).enhancement_group;
    const rows = (masters().unit_enhancement_masters || []).filter((r) => r.enhancement_group === group);
    const level = unit.enhancement_level || 0;
    const next = rows.filter((r) => r.level > level).sort((a, b) => a.level - b.level)[0];
    if (!next) return refuse('これ以上強化できません。');
    const need = new Map();
    for (const row of rows.filter((r) => r.level === level)) {
      for (const m of row.required_item_masters || []) need.set(m.item_code, (need.get(m.item_code) || 0) + m.quantity);
    }
    for (const [code, num] of need) if (this.held(code) < num) return refuse('素材が足りません。');
    const results = [...need].map(([code, num]) => this.item(code, -num));
    unit.enhancement_level = next.level;
    unit.unit_enhancement_code = next.code;
    unit.awake_point = (unit.awake_point || 0) + (next.awake_point || 0);
    return { unit: clone(unit), item_resource: { results } };
  }

  unitAction(id, action, request) {
    const unit = this.unit(id) || { id };
    switch (action) {
      case 'level_up_with_money':
        return this.levelUpWithMoney(unit, request.money);
      case 'grade_up':
        return this.gradeUp(unit);
      case 'present_item':
        return this.presentItem(unit, request.unit_present_item_code);
      case 'enhancement':
        return this.enhance(unit);
      case 'add_awake_ability':
        return this.awaken(unit, request.awake_ability_code);
      case 'change_hair_color': {
        const dye = masters().item_masters.find((i) => i.code === request.item_code && i.kind === 50);
        if (!this.unit(id)) return new Refusal('所持していないルミヴェインです。');
        if (!dye || this.held(dye.code) < 1) return new Refusal('染色剤を所持していません。');
        unit.unit_hair_color_code = dye.kind_code;
        return { unit: clone(unit), item_resource: { results: [this.item(dye.code, -1)] } };
      }
      case 'set_active_ability':
        return this.setAbility(unit, 'all_active_abilities', request.active_ability_id, request.slot_num);
      case 'unset_active_ability':
        return this.unsetAbility(unit, 'all_active_abilities', request.active_ability_id);
      case 'set_passive_ability':
        return this.setAbility(unit, 'all_passive_abilities', request.passive_ability_id, request.slot_num);
      case 'unset_passive_ability':
        return this.unsetAbility(unit, 'all_passive_abilities', request.passive_ability_id);
      case 'equip': {
        const piece = this.equipment(request.equipment_id);
        if (piece) {
          // Weapon and armour have one slot each (sent as position 0); an accessory its position.
          const type = equipmentType(piece.equipment_code);
          for (const worn of this.s.equipments) {
            if (worn === piece || worn.unit_id !== id || equipmentType(worn.equipment_code) !== type) continue;
            if (type === 3 && worn.position !== request.position) continue;
            Object.assign(worn, { unit_id: 0, position: 0 });
          }
          Object.assign(piece, { unit_id: id, position: request.position });
        }
        return {};
      }
      case 'unequip': {
        const piece = this.equipment(request.equipment_id);
        if (piece) Object.assign(piece, { unit_id: 0, position: 0 });
        return {};
      }
      case 'equip_rune': {
        const rune = this.rune(request.rune_id);
        if (rune) {
          // One rune per position: the unit's earlier rune of that position comes off.
          const position = this.runePosition(rune.rune_code);
          for (const worn of this.s.runes)
            if (worn !== rune && worn.unit_id === id && this.runePosition(worn.rune_code) === position) worn.unit_id = 0;
          rune.unit_id = id;
        }
        return {};
      }
      case 'possession': {
        const source = this.unit(request.from_unit_id);
        if (!this.unit(id) || !source || source.id === id) return new Refusal('憑依できないルミヴェインです。');
        if (this.s.units.some((u) => u.possession_unit_id === source.id)) {
          return new Refusal('このルミヴェインは別のルミヴェインに憑依中です。');
        }
        if (source.possession_unit_id !== 0) return new Refusal('このルミヴェインは別のルミヴェインに憑依中されています。');
        unit.possession_unit_id = source.id;
        return {};
      }
      case 'unpossession':
        if (this.unit(id)) unit.possession_unit_id = 0;
        return {};
      case 'reset_hair_color':
        if (this.unit(id)) unit.unit_hair_color_code = 0;
        return {};
      case 'change_unit_bookmark':
        unit.bookmark_flg = !unit.bookmark_flg;
        return { bookmark_flg: unit.bookmark_flg };
      default:
        return undefined;
    }
  }
}

module.exports = { Resources, Refusal };
