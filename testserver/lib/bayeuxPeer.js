'use strict';
// A small scripted Bayeux peer at "/bayeux" for what a real server will not do: withhold a
// reply, refuse a handshake, answer with chosen advice or send any frame. Every text it
// receives is logged (path "/bayeux"). Without a rule it answers like a server: handshake,
// subscribe, unsubscribe, publish and disconnect succeed; connect is held (never answered).
//
// Control:
//   POST /__control/bayeux       {rules: [{channel, subscription, action: "withhold"|"refuse"|"reply",
//                                  reply: {...members merged into the answer}, times: n}]}
//     the first rule whose channel (and subscription, when the rule names one) matches and
//     has times left applies (times absent: always)
//   POST /__control/bayeux/send  {frame: text} to every open connection; {close: true} drops them

const { WebSocketServer } = require('ws');

const PATH = '/bayeux';

class BayeuxPeer {
  constructor(state) {
    this.state = state;
    this.server = new WebSocketServer({ noServer: true });
    this.reset();
  }

  reset() {
    this.rules = [];
    this.nextClient = 1;
    if (this.open) for (const ws of this.open) ws.terminate();
    this.open = new Set();
  }

  owns(pathname) { return pathname === PATH; }

  configure(scripted) { this.rules = Array.isArray(scripted.rules) ? scripted.rules : []; }

  send(scripted) {
    for (const ws of this.open) {
      if (typeof scripted.frame === 'string') ws.send(scripted.frame);
      if (scripted.close) ws.terminate();
    }
    return this.open.size;
  }

  rule(message) {
    for (const r of this.rules) {
      if (r.channel !== message.channel) continue;
      if (r.subscription !== undefined && r.subscription !== message.subscription) continue;
      if (r.times === undefined) return r;
      if (r.times > 0) { r.times -= 1; return r; }
    }
    return null;
  }

  answer(message) {
    const channel = message.channel;
    const rule = this.rule(message);
    if (rule && rule.action === 'withhold') return null;
    if (!rule && channel === '/meta/connect') return null;
    const reply = { id: message.id, channel, successful: !(rule && rule.action === 'refuse') };
    if (channel === '/meta/handshake') {
      if (reply.successful) reply.clientId = `peer-${this.nextClient++}`;
      reply.version = '1.0';
      reply.supportedConnectionTypes = ['websocket'];
    } else if (message.clientId !== undefined) {
      reply.clientId = message.clientId;
    }
    if (message.subscription !== undefined) reply.subscription = message.subscription;
    if (rule && rule.reply) Object.assign(reply, rule.reply);
    return reply;
  }

  upgrade(req, socket, head) {
    this.server.handleUpgrade(req, socket, head, (ws) => {
      this.open.add(ws);
      ws.on('close', () => this.open.delete(ws));
      ws.on('message', (data, isBinary) => {
        if (isBinary) return;
        const text = data.toString('utf8');
        this.state.log.addSocketMessage(PATH, text);
        let message;
        try { message = JSON.parse(text); } catch (e) { return; }
        if (Array.isArray(message)) return;  // the keep-alive
        const reply = this.answer(message);
        if (reply) ws.send(JSON.stringify([reply]));
      });
    });
  }
}

module.exports = { BayeuxPeer, PATH };
