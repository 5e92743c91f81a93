'use strict';
// Control routes through which tests script the server and read what it received.
//   POST /__control/reply     {method, path, status, headers: [[n, v]...], body | bodyBase64, delayMs, drop, dropReused, repeat, tail, chunked, times}
//   GET  /__control/requests  the log of received requests, oldest first
//   POST /__control/reset     forget scripted replies, the game's settings and the log
//   POST /__control/game, POST /__control/envelope: see game.js
//   POST /__control/sockets, POST /__control/sockets/send: see gameSockets.js
//   POST /__control/field, POST /__control/field/sync, GET /__control/field/commands: see fieldSocket.js
//   POST /__control/bayeux, POST /__control/bayeux/send: see bayeuxPeer.js
//   POST /__control/push      {channel, data}: the Bayeux server publishes it itself
//   POST /__control/push/forget {clientId}: the Bayeux server forgets that client
//   POST /__control/push/stopped {stopped}: the Bayeux endpoint down while true
//   POST /__control/mission   the accepted board mission, its counts and time left: see missions.js
//   POST /__control/guild, POST /__control/chat/personal, POST /__control/chat/messages: see social.js
//   POST /__control/push/after {method, path, delayMs, channel, data}: once the game has
//     answered that path (POST unless told), the Bayeux server publishes it delayMs later
//     (once); the channel is the player's own ("/player/<id>") unless told

const PREFIX = '/__control/';

function send(res, status, value) {
  const text = JSON.stringify(value);
  res.writeHead(status, { 'Content-Type': 'application/json', 'Content-Length': Buffer.byteLength(text) });
  res.end(text);
}

function handle(state, req, res, url, body) {
  const route = `${req.method} ${url.pathname.slice(PREFIX.length)}`;
  try {
    switch (route) {
      case 'POST reply':
        state.script.set(JSON.parse(body.toString('utf8')));
        send(res, 200, { ok: true });
        return;
      case 'POST game':
        state.game.configure(JSON.parse(body.toString('utf8')));
        send(res, 200, { ok: true });
        return;
      case 'POST envelope':
        state.game.override(JSON.parse(body.toString('utf8')));
        send(res, 200, { ok: true });
        return;
      case 'POST sockets':
        state.gameSockets.configure(JSON.parse(body.toString('utf8')));
        send(res, 200, { ok: true });
        return;
      case 'POST sockets/send':
        send(res, 200, { sent: state.gameSockets.send(JSON.parse(body.toString('utf8'))) });
        return;
      case 'POST mission':
        send(res, 200, state.game.resources.missions.configure(JSON.parse(body.toString('utf8'))));
        return;
      case 'POST field':
        state.gameSockets.field.configure(JSON.parse(body.toString('utf8')));
        send(res, 200, { ok: true });
        return;
      case 'POST field/sync':
        send(res, 200, { sent: state.gameSockets.field.sync(JSON.parse(body.toString('utf8'))) });
        return;
      case 'GET field/commands':
        send(res, 200, state.gameSockets.field.commandsOf(url.searchParams.get('type')));
        return;
      case 'POST bayeux':
        state.bayeuxPeer.configure(JSON.parse(body.toString('utf8')));
        send(res, 200, { ok: true });
        return;
      case 'POST bayeux/send':
        send(res, 200, { sent: state.bayeuxPeer.send(JSON.parse(body.toString('utf8'))) });
        return;
      case 'POST push': {
        const scripted = JSON.parse(body.toString('utf8'));
        state.push.publishFromServer(scripted.channel, scripted.data);
        send(res, 200, { ok: true });
        return;
      }
      case 'POST push/after': {
        const scripted = JSON.parse(body.toString('utf8'));
        if (typeof scripted.path !== 'string') throw new Error('a later push needs "path"');
        if (scripted.delayMs !== undefined && !(Number.isInteger(scripted.delayMs) && scripted.delayMs >= 0)) {
          throw new Error('"delayMs" is a whole number');
        }
        if (scripted.channel !== undefined && typeof scripted.channel !== 'string') throw new Error('"channel" is a text');
        state.pushesAfter.push({ method: scripted.method || 'POST', path: scripted.path, delayMs: scripted.delayMs || 0,
          channel: scripted.channel, data: scripted.data });
        send(res, 200, { ok: true });
        return;
      }
      case 'POST push/stopped':
        // The Bayeux endpoint down, as when the push server is stopped.
        state.pushStopped = !!JSON.parse(body.toString('utf8')).stopped;
        send(res, 200, { ok: true });
        return;
      case 'POST push/forget':
        // The server forgets a client, as when its session expires.
        state.push.forgetClient(JSON.parse(body.toString('utf8')).clientId);
        send(res, 200, { ok: true });
        return;
      case 'POST guild':
        state.game.social.configure(JSON.parse(body.toString('utf8')));
        send(res, 200, { ok: true });
        return;
      case 'POST chat/personal':
        send(res, 200, state.game.social.sendPersonal(JSON.parse(body.toString('utf8'))));
        return;
      case 'POST chat/messages':
        state.game.social.configure(JSON.parse(body.toString('utf8')));
        send(res, 200, { ok: true });
        return;
      case 'GET requests':
        send(res, 200, state.log.entries);
        return;
      case 'POST reset':
        state.script.clear();
        state.log.clear();
        state.game.reset();
        state.gameSockets.reset();
        state.gameSockets.field.reset();
        state.bayeuxPeer.reset();
        state.pushStopped = false;
        state.pushesAfter.length = 0;
        for (const timer of state.pushTimers) clearTimeout(timer);
        state.pushTimers.clear();
        send(res, 200, { ok: true });
        return;
      default:
        send(res, 404, { error: `unknown control route ${route}` });
    }
  } catch (e) {
    send(res, 400, { error: String(e.message || e) });
  }
}

module.exports = { PREFIX, handle };
