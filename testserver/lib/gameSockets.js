'use strict';
// The battle and field sockets of the stand-in game server.
//   /battle?player_id=&battle_id=   /field?player_id=&field_id=
// Every text received is logged, and so is each close (kind "close", the code as its body).
// The field socket answers "join" with "joined" and "sync_start" / "sync_stop" with
// "sync_info" unless told to stay quiet.
//
// The battle socket plays data/battle.json: it answers "sync_all" (followed by the messages
// of `after_sync_all`, in one go) and "battle_info" and, after its "battle_info" answer,
// sends the timed messages, each `time` ms later. As the battle server does, it stands
// still after an enemy wave ("gush_enemy") until the client's "pause" with pause false
// (sent once the wave's entrance or its boss introduction has been shown): the messages
// after the wave are held, and their times count on from the wave's once that command comes.
//
// Control (POST /__control/sockets):
//   {path, onOpen: [message...], answer: bool, encipher: bool, closeAfterOpenMs, refuse: bool,
//    battle: {sync_all, after_sync_all, battle_info, timed}, timed: bool}
//     answer: false withholds every answer; battle replaces the played battle
//     timed: false plays the battle's answers without its timed messages (no result comes)
//     onOpen: messages sent as soon as a connection opens, all in one go
//     also: more timed messages played among the battle's own (a list, or the name of a list
//       of data/battle-more.json); lost: the battle's result says it was lost
//   POST /__control/sockets/send {path, messages: [...], encipher: bool, raw: [text...], close: bool}
//     sends to every open connection of that path at once; close ends them afterwards

const fs = require('fs');
const path = require('path');
const { WebSocketServer } = require('ws');
const { encipheredBody } = require('./game');
// The field itself (syncs, leaves, cheers, the recorded commands) is lib/fieldSocket.js.
const { FieldSocket } = require('./fieldSocket');

const PATHS = ['/battle', '/field'];
const BATTLE = path.join(__dirname, '..', 'data', 'battle.json');
const BATTLE_MORE = path.join(__dirname, '..', 'data', 'battle-more.json');

class GameSockets {
  constructor(state) {
    this.state = state;
    this.server = new WebSocketServer({ noServer: true });
    this.field = new FieldSocket(this);
    this.reset();
  }

  reset() {
    this.settings = new Map();
    // Ended by the reset, not by the client: nothing goes into the next test's log.
    if (this.open) {
      for (const ws of this.open) {
        ws.unlogged = true;
        ws.terminate();
      }
    }
    this.open = new Set();
  }

  owns(pathname) { return PATHS.includes(pathname); }

  settingsFor(path) {
    return Object.assign({ onOpen: [], answer: true, encipher: false }, this.settings.get(path) || {});
  }

  configure(scripted) {
    if (!this.owns(scripted.path)) throw new Error(`not a game socket path: ${scripted.path}`);
    if (typeof scripted.also === 'string') {
      const more = JSON.parse(fs.readFileSync(BATTLE_MORE, 'utf8'))[scripted.also];
      if (!Array.isArray(more)) throw new Error(`no list ${scripted.also} in battle-more.json`);
      scripted = Object.assign({}, scripted, { also: more });
    } else if (scripted.also !== undefined && !Array.isArray(scripted.also)) {
      throw new Error('"also" is a list of timed messages or the name of one');
    }
    this.settings.set(scripted.path, scripted);
  }

  frame(message, encipher) {
    if (typeof message === 'string') return message;
    const value = encipher ? encipheredBody(this.state.game.apiVersion, message, 'ok') : message;
    return JSON.stringify(value);
  }

  // Several frames written in one go, so the client receives them together.
  sendAll(ws, texts) {
    for (const t of texts) ws.send(t);
  }

  send(scripted) {
    const texts = (scripted.messages || []).map((m) => this.frame(m, !!scripted.encipher))
      .concat(scripted.raw || []);
    let count = 0;
    for (const ws of this.open) {
      if (ws.gamePath !== scripted.path) continue;
      this.sendAll(ws, texts);
      if (scripted.close) ws.close(1000, 'bye');
      count += 1;
    }
    return count;
  }

  battleScript(settings) {
    const script = settings.battle || JSON.parse(fs.readFileSync(BATTLE, 'utf8'));
    if (!settings.also && !settings.lost) return script;
    // Sorted by time; at the same time the battle's own message goes first.
    let timed = (script.timed || []).concat(settings.also || []).map((m, i) => ({ m, i }))
      .sort((a, b) => a.m.time - b.m.time || a.i - b.i).map((e) => e.m);
    if (settings.lost) {
      timed = timed.map((m) => (m.info_type === 'battle_result' ? Object.assign({}, m, { info: Object.assign({}, m.info, { won: false }) }) : m));
    }
    return Object.assign({}, script, { timed });
  }

  playBattle(ws, command, settings) {
    const script = this.battleScript(settings);
    const reply = (infoType, info) => ws.send(this.frame({ data: { info_type: infoType, info }, time: Date.now() },
      settings.encipher));
    if (command.command_type === 'sync_all' && script.sync_all) {
      reply('sync_all', script.sync_all);
      for (const m of script.after_sync_all || []) reply(m.info_type, m.info);
    }
    if (command.command_type !== 'battle_info' || !script.battle_info) return;
    reply('battle_info', script.battle_info);
    if (settings.timed === false) return;
    this.playTimed(ws, script.timed || [], 0, reply);
  }

  // Sends `timed` at their times after `from` (ms), up to and including the next wave; the
  // rest waits for the client's resume (resumeBattle).
  playTimed(ws, timed, from, reply) {
    const wave = timed.findIndex((m) => m.info_type === 'gush_enemy');
    const now = wave < 0 ? timed : timed.slice(0, wave + 1);
    for (const m of now) {
      ws.timers.push(setTimeout(() => {
        if (ws.readyState !== ws.OPEN) return;
        reply(m.info_type, m.info);
        if (m === timed[wave]) ws.heldBattle = { rest: timed.slice(wave + 1), from: m.time, reply };
      }, Math.max(0, m.time - from)));
    }
  }

  // A resume before the wave came in lets nothing go early.
  resumeBattle(ws, command) {
    if (command.command_type !== 'pause' || command.pause !== false || !ws.heldBattle) return;
    const { rest, from, reply } = ws.heldBattle;
    ws.heldBattle = null;
    this.playTimed(ws, rest, from, reply);
  }

  upgrade(req, socket, head, url) {
    const path = url.pathname;
    const settings = this.settingsFor(path);
    if (settings.refuse) {
      socket.end('HTTP/1.1 403 Forbidden\r\nConnection: close\r\nContent-Length: 0\r\n\r\n');
      return;
    }
    this.server.handleUpgrade(req, socket, head, (ws) => {
      ws.gamePath = path;
      this.open.add(ws);
      ws.timers = [];
      ws.on('close', (code) => {
        this.open.delete(ws);
        if (!ws.unlogged) this.state.log.addSocketClose(path, code);
        for (const t of ws.timers) clearTimeout(t);
      });
      if (path === '/field') this.field.opened(ws, url);
      ws.on('message', (data, isBinary) => {
        if (isBinary) return;
        const text = data.toString('utf8');
        this.state.log.addSocketMessage(path, text, url.search);
        const current = this.settingsFor(path);
        if (path === '/field') {
          this.field.received(ws, text, current);
          return;
        }
        if (!current.answer) return;
        let command;
        try { command = JSON.parse(text); } catch (e) { return; }
        if (!command || typeof command !== 'object') return;
        if (path === '/battle') {
          this.resumeBattle(ws, command);
          this.playBattle(ws, command, current);
          return;
        }
      });
      this.sendAll(ws, settings.onOpen.map((m) => this.frame(m, settings.encipher)));
      if (settings.closeAfterOpenMs !== undefined) setTimeout(() => ws.close(1000, 'bye'), settings.closeAfterOpenMs);
    });
  }
}

module.exports = { GameSockets };
