'use strict';
// The field socket's scenario (/field?player_id=&field_id=): who is on the field, what each
// client sent, and the notices that follow the field's HTTP paths.
//
//   "join" -> "joined"; "sync_start" -> "sync_info" and then a "sync" of the field's players
//   when any are set; "sync_stop" -> "sync_info". A "move" puts the sender's row where it
//   says. A successful POST /api/fields/leave.json takes the player's row off the field and
//   sends that player's connections "leaved", and so does POST /api/fields/change_ch.json (the
//   player moves to another channel); POST /api/field_actions/cheering.json sends the
//   cheered player's connections "cheered" with the cheering player's id.
//
// Control:
//   POST /__control/field        {players: [row...], autoLeaved: bool}
//     players: the rows a "sync" carries; autoLeaved: false keeps "leaved" back after a leave
//   POST /__control/field/sync   {players: [row...], playerId, encipher: bool}
//     sends a "sync" now (with these rows, which become the field's, or with the field's own)
//     to every open field connection, or only to that player's; answers {sent: n}
//   GET  /__control/field/commands[?type=move]
//     every command the field connections sent, oldest first, each with `receivedAtMs`
//     (milliseconds on the server's monotonic clock) and the connection's `connection`
//     {player_id, field_id}

const { performance } = require('perf_hooks');

const PATH = '/field';
const ANSWERS = { join: 'joined', sync_start: 'sync_info', sync_stop: 'sync_info' };

const clone = (v) => JSON.parse(JSON.stringify(v));

class FieldSocket {
  // `sockets`: the game sockets, whose open connections and framing this uses.
  constructor(sockets) {
    this.sockets = sockets;
    this.reset();
  }

  reset() {
    this.players = [];
    this.autoLeaved = true;
    this.commands = [];
  }

  configure(scripted) {
    if (scripted.players !== undefined) this.players = FieldSocket.rows(scripted.players);
    if (scripted.autoLeaved !== undefined) this.autoLeaved = !!scripted.autoLeaved;
  }

  static rows(players) {
    if (!Array.isArray(players)) throw new Error('"players" must be a list of rows');
    return clone(players);
  }

  // A new connection: which player and field it belongs to.
  opened(ws, url) {
    ws.fieldPlayerId = Number(url.searchParams.get('player_id'));
    ws.fieldId = Number(url.searchParams.get('field_id'));
  }

  connections(playerId) {
    return [...this.sockets.open].filter((ws) => ws.gamePath === PATH
      && (playerId === undefined || ws.fieldPlayerId === playerId));
  }

  send(ws, infoType, info, encipher) {
    if (ws.readyState !== ws.OPEN) return;
    ws.send(this.sockets.frame({ data: { info_type: infoType, info }, time: Date.now() }, encipher));
  }

  // One text a field connection sent, already logged; `settings` are the socket path's.
  received(ws, text, settings) {
    let command;
    try { command = JSON.parse(text); } catch (e) { return; }
    if (command === null || typeof command !== 'object' || Array.isArray(command)) return;
    this.commands.push(Object.assign({}, command, { receivedAtMs: performance.now(),
      connection: { player_id: ws.fieldPlayerId, field_id: ws.fieldId } }));
    if (command.command_type === 'move') this.move(command);
    if (!settings.answer) return;
    const answer = ANSWERS[command.command_type];
    if (!answer) return;
    this.send(ws, answer, {}, settings.encipher);
    if (command.command_type === 'sync_start' && this.players.length) {
      this.send(ws, 'sync', { players: clone(this.players) }, settings.encipher);
    }
  }

  move(command) {
    const row = this.players.find((p) => p.id === command.player_id);
    if (!row) return;
    for (const key of ['pos_x', 'pos_y', 'pos_z', 'direction']) {
      if (typeof command[key] === 'number') row[key] = command[key];
    }
  }

  sync(scripted) {
    if (scripted.players !== undefined) this.players = FieldSocket.rows(scripted.players);
    const targets = this.connections(scripted.playerId);
    for (const ws of targets) this.send(ws, 'sync', { players: clone(this.players) }, !!scripted.encipher);
    return targets.length;
  }

  commandsOf(type) {
    return type ? this.commands.filter((c) => c.command_type === type) : this.commands;
  }

  // A game path answered with status 0.
  answered(event) {
    const encipher = this.sockets.settingsFor(PATH).encipher;
    if (event.method === 'POST' && event.path === '/api/fields/leave.json') {
      this.players = this.players.filter((p) => p.id !== event.playerId);
      if (!this.autoLeaved) return;
      for (const ws of this.connections(event.playerId)) this.send(ws, 'leaved', {}, encipher);
      return;
    }
    if (event.method === 'POST' && event.path === '/api/fields/change_ch.json') {
      // The move to another channel ends the player's field here; the client reloads it.
      if (this.autoLeaved) for (const ws of this.connections(event.playerId)) this.send(ws, 'leaved', {}, encipher);
      return;
    }
    if (event.method === 'POST' && event.path === '/api/field_actions/cheering.json') {
      const target = Number(event.request.player_id);
      for (const ws of this.connections(target)) this.send(ws, 'cheered', { player_id: event.playerId }, encipher);
    }
  }
}

module.exports = { FieldSocket };
