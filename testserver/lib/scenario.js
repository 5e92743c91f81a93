'use strict';
// The scenario the server plays: the player, their resources and the home's banners, read
// from data/scenario.json or from the file given with --scenario (the same form; keys it
// leaves out keep the default file's values). Every reset starts again from a copy.

const fs = require('fs');
const path = require('path');

const DEFAULT_FILE = path.join(__dirname, '..', 'data', 'scenario.json');

const read = (file) => {
  const value = JSON.parse(fs.readFileSync(file, 'utf8'));
  if (!value || typeof value !== 'object' || Array.isArray(value)) throw new Error(`${file}: a scenario is a JSON object`);
  return value;
};

let current = read(DEFAULT_FILE);

// Plays the scenario of `file` from now on; a bad file stops the server before it listens.
function use(file) {
  const base = read(DEFAULT_FILE);
  const given = read(file);
  const player = Object.assign({}, base.player, given.player || {});
  current = Object.assign(base, given, { player });
  if (!Number.isInteger(player.id) || player.id <= 0) throw new Error(`${file}: player.id must be a positive integer`);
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

module.exports = { use, load, player, banners, setPlayerOverrides, DEFAULT_FILE };
