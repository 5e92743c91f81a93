'use strict';
// The scenario the server plays: the player, their resources and the home's banners, read
// from data/scenario.json or from the file given with --scenario (the same form; keys it
// leaves out keep the default file's values). Every reset starts again from a copy.

const fs = require('fs');
const path = require('path');

const DEFAULT_FILE = path.join(__dirname, '..', 'data', 'scenario.json');

// A scenario's mistake, said in one line that names the file and the key.
class ScenarioError extends Error {}

const read = (file) => {
  let text;
  try {
    text = fs.readFileSync(file, 'utf8');
  } catch (e) {
    throw new ScenarioError(`${file}: cannot read it (${e.code || e.message})`);
  }
  let value;
  try {
    value = JSON.parse(text);
  } catch (e) {
    throw new ScenarioError(`${file}: not JSON (${e.message})`);
  }
  if (!value || typeof value !== 'object' || Array.isArray(value)) throw new ScenarioError(`${file}: a scenario is a JSON object`);
  return value;
};

const kind = (v) => (v === null ? 'null' : Array.isArray(v) ? 'a list' : typeof v === 'object' ? 'an object'
  : typeof v === 'number' ? 'a number' : typeof v === 'string' ? 'a text' : typeof v === 'boolean' ? 'true or false' : typeof v);
// Fields of the player's row that the default leaves out but the server reads.
const EXTRA_PLAYER_KEYS = { seen_story_codes: [], auto_battle_flg: false };

// Each key of `given` must be one of `base` and of the same kind.
function checkKeys(file, given, base, prefix) {
  for (const key of Object.keys(given)) {
    const name = prefix + key;
    if (!Object.prototype.hasOwnProperty.call(base, key)) {
      throw new ScenarioError(`${file}: unknown key "${name}" (known: ${Object.keys(base).map((k) => prefix + k).join(', ')})`);
    }
    if (kind(given[key]) !== kind(base[key])) {
      throw new ScenarioError(`${file}: "${name}" is ${kind(given[key])}, it must be ${kind(base[key])}`);
    }
  }
}

let current = read(DEFAULT_FILE);

// Plays the scenario of `file` from now on; a bad file stops the server before it listens,
// with a ScenarioError.
function use(file) {
  const base = read(DEFAULT_FILE);
  const given = read(file);
  checkKeys(file, given, base, '');
  checkKeys(file, given.player || {}, Object.assign({}, base.player, EXTRA_PLAYER_KEYS), 'player.');
  const player = Object.assign({}, base.player, given.player || {});
  for (const key of ['id', 'rank']) {
    if (!Number.isInteger(player[key]) || player[key] <= 0) throw new ScenarioError(`${file}: "player.${key}" must be a positive integer`);
  }
  current = Object.assign(base, given, { player });
  // The player's rank is the one every reply reports (the rank rows of rewards and clears too).
  if (!given.rank) current.rank = Object.assign({}, current.rank, { rank: player.rank });
}

// A fresh copy of the whole scenario; with `name`, the player's resources of
// data/scenarios/<name>.json (its keys but "player") replace those of the scenario.
function load(name) {
  const copy = JSON.parse(JSON.stringify(current));
  if (name === undefined) return copy;
  if (typeof name !== 'string' || !/^[a-z0-9-]+$/.test(name)) throw new Error('"resources" names a file of data/scenarios');
  const given = read(path.join(__dirname, '..', 'data', 'scenarios', `${name}.json`));
  delete given.player;
  return Object.assign(copy, given);
}

// Values of the player's row that control has set (AP, auto battle), until the next reset.
let playerOverrides = {};
function setPlayerOverrides(values) { playerOverrides = Object.assign({}, values || {}); }

// The signed-in player's row as the home and the login answer it.
function player() {
  const p = Object.assign({}, current.player, playerOverrides);
  return Object.assign(p, { player_ch: `/player/${p.id}` });
}

function banners() { return JSON.parse(JSON.stringify(current.banners || [])); }

module.exports = { use, load, player, banners, setPlayerOverrides, DEFAULT_FILE, ScenarioError };
