'use strict';
// The Bayeux endpoint, served by faye at "/faye". Clients may not publish on "/system",
// "/matching/list" or a player channel ("/player/..."); the server itself publishes there
// (POST /__control/push {channel, data}). Every message a client sends is logged as kind
// "bayeux" with its JSON as body.

const crypto = require('crypto');
const faye = require('faye');

const MOUNT = '/faye';
const SERVER_ONLY = [/^\/system$/, /^\/matching\/list$/, /^\/player\//];

function create(state) {
  const bayeux = new faye.NodeAdapter({ mount: MOUNT, timeout: 45 });
  const secret = crypto.randomBytes(16).toString('hex');
  bayeux.addExtension({
    incoming(message, request, callback) {
      const fromServer = message.ext && message.ext.serverSecret === secret;
      if (message.ext) delete message.ext.serverSecret;
      if (!fromServer && state) {
        const text = JSON.stringify(message);
        state.log.entries.push({ kind: 'bayeux', method: '', path: MOUNT, query: '', headers: [],
          body: text, bodyBase64: Buffer.from(text, 'utf8').toString('base64'), tlsServerName: '' });
      }
      const channel = message.channel || '';
      if (!fromServer && !channel.startsWith('/meta/') && SERVER_ONLY.some((re) => re.test(channel))) {
        message.error = '403::Publishing forbidden';
      }
      callback(message);
    },
  });
  const own = bayeux.getClient();
  own.addExtension({
    outgoing(message, callback) {
      message.ext = Object.assign({}, message.ext, { serverSecret: secret });
      callback(message);
    },
  });
  bayeux.publishFromServer = (channel, data) => own.publish(channel, data);
  bayeux.forgetClient = (clientId) => bayeux._server._engine.destroyClient(clientId);
  return bayeux;
}

function owns(pathname) {
  return pathname === MOUNT || pathname.startsWith(`${MOUNT}/`);
}

module.exports = { MOUNT, create, owns };
