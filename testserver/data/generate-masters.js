#!/usr/bin/env node
// Scales the sample master data to a given size for benchmarks: every table is repeated
// with its codes and groups shifted per copy, so code-keyed and grouped look-ups stay unique.
//   node generate-masters.js --size-mb 20 --out masters-20mb.json [--in masters.json]
'use strict';
const fs = require('fs');
const path = require('path');

function option(name, fallback) {
  const i = process.argv.indexOf(name);
  return i >= 0 && i + 1 < process.argv.length ? process.argv[i + 1] : fallback;
}

const input = option('--in', path.join(__dirname, 'masters.json'));
const output = option('--out', null);
const sizeMb = Number(option('--size-mb', '20'));
if (!output || !(sizeMb > 0)) {
  console.error('usage: generate-masters.js --size-mb N --out FILE [--in FILE]');
  process.exit(2);
}

const sample = JSON.parse(fs.readFileSync(input, 'utf8'));
const tables = Object.keys(sample).filter((k) => Array.isArray(sample[k]));
const tableBytes = tables.reduce((n, k) => n + JSON.stringify(sample[k]).length, 0);
const copies = Math.max(1, Math.ceil((sizeMb * 1024 * 1024) / tableBytes));
const step = 100000;
if (copies * step > 2 ** 31 - 1 - step) {
  console.error('size too large for 32-bit codes');
  process.exit(2);
}

const shifted = (row, offset) => {
  if (row === null || typeof row !== 'object') return row;
  const copy = {};
  for (const [key, value] of Object.entries(row)) {
    const shift = Number.isInteger(value) && (key === 'code' || key.endsWith('_group'));
    copy[key] = shift ? value + offset : value;
  }
  return copy;
};

// Written table by table so tens of megabytes never sit in one string.
const out = fs.openSync(output, 'w');
fs.writeSync(out, '{"game_info":' + JSON.stringify(sample.game_info));
for (const key of tables) {
  fs.writeSync(out, ',' + JSON.stringify(key) + ':[');
  let first = true;
  for (let c = 0; c < copies; ++c) {
    const rows = sample[key].map((row) => JSON.stringify(shifted(row, c * step)));
    if (rows.length === 0) continue;
    fs.writeSync(out, (first ? '' : ',') + rows.join(','));
    first = false;
  }
  fs.writeSync(out, ']');
}
fs.writeSync(out, '}');
fs.closeSync(out);
console.log(`${output}: ${copies} copies, ${(fs.statSync(output).size / 1024 / 1024).toFixed(1)} MB`);
