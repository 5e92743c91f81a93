'use strict';
// The player's resources behind the game paths that the proxies call: units, equipment,
// runes, items, parties and badges. Each answer is decided simply from the scenario in
// data/scenario.json, which the server copies at every reset so tests start alike.

const fs = require('fs');
const path = require('path');

const SCENARIO = path.join(__dirname, '..', 'data', 'scenario.json');

const clone = (v) => JSON.parse(JSON.stringify(v));

class Resources {
  constructor() {
    this.s = clone(JSON.parse(fs.readFileSync(SCENARIO, 'utf8')));
  }

  unit(id) { return this.s.units.find((u) => u.id === id); }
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

  // The body of a path's normal answer, or undefined for a path these resources do not hold.
  route(method, p, request, url) {
    const key = `${method} ${p}`;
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
        const rows = [this.item(request.item_code, -request.num), this.money(10 * request.num)];
        return { item_resource: { results: rows } };
      }
      case 'GET /api/parties.json':
        return this.s.parties;
      case 'POST /api/parties/update_all.json': {
        const ids = request.unit_ids || [];
        this.s.parties.forEach((party, i) => {
          party.party_units = ids.slice(4 * i, 4 * i + 4)
            .map((unitId, slot) => ({ unit_id: unitId, unit_index: slot })).filter((u) => u.unit_id !== 0);
        });
        return {};
      }
      case 'GET /api/notice_icons.json':
        return this.s.notice_icons;
      default:
        return undefined;
    }
  }

  unitAction(id, action, request) {
    const unit = this.unit(id) || { id };
    switch (action) {
      case 'level_up_with_money':
        unit.level += 1;
        this.s.money -= request.money;
        return { unit, money: this.s.money };
      case 'grade_up':
        unit.grade += 1;
        return { unit };
      case 'present_item':
        unit.exp += 10;
        return { unit, item_resource: { results: [this.item(10001, -1)] } };
      case 'enhancement':
      case 'add_awake_ability':
        return { unit };
      case 'change_hair_color':
        unit.unit_hair_color_code = 1;
        return { unit, item_resource: { results: [this.item(request.item_code, -1)] } };
      case 'set_active_ability':
        return { ability: { id: request.active_ability_id, unit_id: id, is_set: true, slot_num: request.slot_num } };
      case 'unset_active_ability':
        return { ability: { id: request.active_ability_id, unit_id: id, is_set: false, slot_num: 0 } };
      case 'set_passive_ability':
        return { ability: { id: request.passive_ability_id, unit_id: id, is_set: true, slot_num: request.slot_num } };
      case 'unset_passive_ability':
        return { ability: { id: request.passive_ability_id, unit_id: id, is_set: false, slot_num: 0 } };
      case 'equip': {
        const piece = this.equipment(request.equipment_id);
        if (piece) Object.assign(piece, { unit_id: id, position: request.position });
        return {};
      }
      case 'unequip': {
        const piece = this.equipment(request.equipment_id);
        if (piece) Object.assign(piece, { unit_id: 0, position: 0 });
        return {};
      }
      case 'equip_rune': {
        const rune = this.rune(request.rune_id);
        if (rune) rune.unit_id = id;
        return {};
      }
      case 'possession':
      case 'unpossession':
      case 'reset_hair_color':
      case 'change_unit_bookmark':
        return {};
      default:
        return undefined;
    }
  }
}

module.exports = { Resources };
