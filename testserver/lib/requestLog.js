'use strict';
// Every request the server received (control routes aside), for tests to read back.

class RequestLog {
  constructor() { this.entries = []; }

  add(req, url, body) {
    const headers = [];
    for (let i = 0; i + 1 < req.rawHeaders.length; i += 2) {
      headers.push([req.rawHeaders[i], req.rawHeaders[i + 1]]);
    }
    this.entries.push({
      kind: req.headers.upgrade ? 'upgrade' : 'http',
      method: req.method,
      path: url.pathname,
      query: url.search.startsWith('?') ? url.search.slice(1) : url.search,
      headers,
      body: body.toString('utf8'),
      bodyBase64: body.toString('base64'),
      // the server name the client sent for SNI, on TLS connections that sent one
      tlsServerName: typeof req.socket.servername === 'string' ? req.socket.servername : '',
    });
  }

  // A text a socket route received; `search` is its connection's query ("?a=1"), if any.
  addSocketMessage(path, text, search = '') {
    const query = search.startsWith('?') ? search.slice(1) : search;
    this.entries.push({ kind: 'message', method: '', path, query, headers: [], body: text,
      bodyBase64: Buffer.from(text, 'utf8').toString('base64'), tlsServerName: '' });
  }

  // A socket route's connection closed, with the close code (1006: no close frame).
  addSocketClose(path, code) {
    const text = String(code);
    this.entries.push({ kind: 'close', method: '', path, query: '', headers: [], body: text,
      bodyBase64: Buffer.from(text, 'utf8').toString('base64'), tlsServerName: '' });
  }

  clear() { this.entries = []; }
}

module.exports = { RequestLog };
