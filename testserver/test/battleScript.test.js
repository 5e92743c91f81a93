'use strict';
// The battle the socket plays: more timed messages among the battle's own, and a lost result.
const test = require('node:test');
const assert = require('node:assert');
const { GameSockets } = require('../lib/gameSockets');

const battle = {
  sync_all: {}, battle_info: {},
  timed: [{ time: 100, info_type: 'action', info: {} }, { time: 300, info_type: 'battle_result', info: { won: true, timeup: false } }],
};

test('"also" plays its messages in time order among the battle\'s own, and "lost" turns the result', () => {
  const sockets = new GameSockets({ log: {}, game: {} });
  sockets.configure({ path: '/battle', battle, lost: true,
    also: [{ time: 300, info_type: 'battle_message', info: 'x' }, { time: 50, info_type: 'mode', info: { mode: 1 } }] });
  const timed = sockets.battleScript(sockets.settingsFor('/battle')).timed;
  assert.deepStrictEqual(timed.map((m) => m.info_type), ['mode', 'action', 'battle_result', 'battle_message']);
  assert.deepStrictEqual(timed[2].info, { won: false, timeup: false });
  assert.strictEqual(battle.timed[1].info.won, true, 'the battle itself is left as it was');
  // A named list comes from data/battle-more.json; an unknown name is refused.
  sockets.configure({ path: '/battle', also: 'messages' });
  const types = sockets.battleScript(sockets.settingsFor('/battle')).timed.map((m) => m.info_type);
  for (const t of ['failed', 'mode', 'hp_burst', 'change_mode', 'battle_message']) assert.ok(types.includes(t), t);
  assert.throws(() => sockets.configure({ path: '/battle', also: 'nothing' }), /no list nothing/);
  assert.throws(() => sockets.configure({ path: '/battle', also: 3 }), /"also"/);
});
