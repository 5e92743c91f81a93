'use strict';
// WebSocket routes:
//   /echo            sends every text (and binary) message back
//   /close?code=&reason=   closes with that code and reason as soon as it opens
//   /silent          accepts, echoes, but never answers a ping
//   /drop?afterMs=   drops the TCP connection, without a close frame, that long after opening
//   /stall           accepts, then never reads again (what the client writes piles up)
//   any other path   refuses the upgrade with 403

const { WebSocketServer } = require('ws');

function create(state) {
  const answering = new WebSocketServer({ noServer: true });
  const silent = new WebSocketServer({ noServer: true, autoPong: false });

  const echo = (ws, path) => {
    ws.on('message', (data, isBinary) => {
      if (!isBinary) state.log.addSocketMessage(path, data.toString('utf8'));
      ws.send(data, { binary: isBinary });
    });
  };

  const routes = {
    '/echo': (req, socket, head) => answering.handleUpgrade(req, socket, head, (ws) => echo(ws, '/echo')),
    '/silent': (req, socket, head) => silent.handleUpgrade(req, socket, head, (ws) => echo(ws, '/silent')),
    '/close': (req, socket, head, url) => answering.handleUpgrade(req, socket, head, (ws) => {
      const code = Number(url.searchParams.get('code') || 1000);
      ws.close(code, url.searchParams.get('reason') || '');
    }),
    '/stall': (req, socket, head) => answering.handleUpgrade(req, socket, head, (ws) => {
      ws._socket.pause();
      ws.on('close', () => ws._socket.resume());
    }),
    '/drop': (req, socket, head, url) => answering.handleUpgrade(req, socket, head, (ws) => {
      echo(ws, '/drop');
      setTimeout(() => ws.terminate(), Number(url.searchParams.get('afterMs') || 0));
    }),
  };

  return {
    upgrade(req, socket, head, url) {
      const route = routes[url.pathname];
      if (!route) {
        socket.end('HTTP/1.1 403 Forbidden\r\nConnection: close\r\nContent-Length: 0\r\n\r\n');
        return;
      }
      route(req, socket, head, url);
    },
  };
}

module.exports = { create };
