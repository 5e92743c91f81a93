'use strict';
// Local stand-in server for tests and local play. Serves HTTP, WebSocket routes and a
// Bayeux endpoint on one loopback port, and prints "PORT <n>" once listening.
//
//   node server.js [--port N] [--host H] [--tls-cert FILE --tls-key FILE]
//                  [--parent-pid PID] [--exit-with-stdin] [--scenario FILE]
//
// --scenario plays another player, units, banners or presents: a file of the same form as
// data/scenario.json, whose keys replace the default file's.

const http = require('http');
const https = require('https');
const fs = require('fs');

const { parseArgs } = require('./lib/args');
const { RequestLog } = require('./lib/requestLog');
const { ReplyScript } = require('./lib/replyScript');
const { Game } = require('./lib/game');
const files = require('./lib/files');
const control = require('./lib/control');
const sockets = require('./lib/sockets');
const push = require('./lib/push');
const { GameSockets } = require('./lib/gameSockets');
const { BayeuxPeer } = require('./lib/bayeuxPeer');
const watchdog = require('./lib/watchdog');
const assets = require('./lib/assets');
const scenario = require('./lib/scenario');

function main() {
  let args;
  try {
    args = parseArgs(process.argv.slice(2));
    if (args.scenario) scenario.use(args.scenario);
  } catch (e) {
    // A mistake in what the server was given: one line, not a stack trace.
    process.stderr.write(`stand-in: ${e.message}\n`);
    process.exit(2);
  }
  const state = { log: new RequestLog(), script: new ReplyScript(), game: new Game(), args };

  const bayeux = push.create(state);
  state.push = bayeux;
  state.game.social.publish = (channel, data) => bayeux.publishFromServer(channel, data);
  state.gameSockets = new GameSockets(state);
  state.game.events.on('answered', (event) => state.gameSockets.field.answered(event));
  // Pushes scripted to follow a game path (POST /__control/push/after).
  state.pushesAfter = [];
  state.pushTimers = new Set();
  state.game.events.on('answered', (event) => {
    const due = state.pushesAfter.filter((p) => p.method === event.method && p.path === event.path);
    if (due.length === 0) return;
    state.pushesAfter = state.pushesAfter.filter((p) => !due.includes(p));
    for (const p of due) {
      const timer = setTimeout(() => {
        state.pushTimers.delete(timer);
        bayeux.publishFromServer(p.channel || `/player/${event.playerId}`, p.data);
      }, p.delayMs);
      timer.unref();
      state.pushTimers.add(timer);
    }
  });
  state.bayeuxPeer = new BayeuxPeer(state);
  const wsRoutes = sockets.create(state);

  const onRequest = (req, res) => {
    const url = new URL(req.url, 'http://localhost');
    if (push.owns(url.pathname)) {
      if (state.pushStopped) {
        req.resume();
        res.writeHead(503, { 'Content-Length': 0 });
        res.end();
        return;
      }
      bayeux.handle(req, res);  // faye reads the body itself
      return;
    }
    readBody(req, (body) => {
      if (url.pathname.startsWith(control.PREFIX)) {
        control.handle(state, req, res, url, body);
        return;
      }
      // how many requests this connection has carried, this one included
      req.socket.requestsCarried = (req.socket.requestsCarried || 0) + 1;
      state.log.add(req, url, body);
      // A scripted reply wins over the game's own answer, so tests can fake any transport fault.
      if (!state.script.has(req, url) &&
          (assets.answer(req, res, url) || state.game.answer(req, res, url, body) || files.answer(req, res, url))) return;
      state.script.answer(req, res, url);
    });
  };

  const onUpgrade = (req, socket, head) => {
    const url = new URL(req.url, 'http://localhost');
    state.log.add(req, url, Buffer.alloc(0));
    if (push.owns(url.pathname)) {
      if (state.pushStopped) {
        socket.destroy();
        return;
      }
      bayeux.handleUpgrade(req, socket, head);
      return;
    }
    if (state.gameSockets.owns(url.pathname)) {
      state.gameSockets.upgrade(req, socket, head, url);
      return;
    }
    if (state.bayeuxPeer.owns(url.pathname)) {
      state.bayeuxPeer.upgrade(req, socket, head, url);
      return;
    }
    wsRoutes.upgrade(req, socket, head, url);
  };
  const serve = (server) => {
    server.on('upgrade', onUpgrade);
    server.on('clientError', (err, socket) => socket.destroy());
    server.on('tlsClientError', () => {});
    return server;
  };

  // Plain HTTP always (the control routes are reached there); with a certificate also
  // HTTPS and WSS on a second port, printed as "TLS_PORT <n>" after "PORT <n>".
  const plain = serve(http.createServer(onRequest));
  plain.listen(args.port, args.host, () => {
    const lines = [`PORT ${plain.address().port}`];
    if (!args.tlsCert) {
      process.stdout.write(`${lines[0]}\n`);
      return;
    }
    const tls = serve(https.createServer(
      { cert: fs.readFileSync(args.tlsCert), key: fs.readFileSync(args.tlsKey) }, onRequest));
    tls.listen(0, args.host, () => {
      lines.push(`TLS_PORT ${tls.address().port}`);
      process.stdout.write(`${lines.join('\n')}\n`);
    });
  });

  watchdog.start(args, () => process.exit(0));
  process.on('SIGTERM', () => process.exit(0));
  process.on('SIGINT', () => process.exit(0));
}

function readBody(req, done) {
  const chunks = [];
  req.on('data', (c) => chunks.push(c));
  req.on('end', () => done(Buffer.concat(chunks)));
  req.on('error', () => {});
}

main();
