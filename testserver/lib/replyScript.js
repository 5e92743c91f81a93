'use strict';
// Canned HTTP answers set by tests: per method and path, a status, headers (a list of
// name/value pairs, so one name may repeat), a body, a delay, or a dropped connection.

class ReplyScript {
  constructor() { this.replies = new Map(); }

  static key(method, path) { return `${method.toUpperCase()} ${path}`; }

  set(scripted) {
    if (typeof scripted.method !== 'string' || typeof scripted.path !== 'string') {
      throw new Error('a reply needs "method" and "path"');
    }
    const headers = scripted.headers || [];
    if (!Array.isArray(headers) || headers.some((h) => !Array.isArray(h) || h.length !== 2)) {
      throw new Error('"headers" is a list of [name, value] pairs');
    }
    let body = Buffer.alloc(0);
    if (typeof scripted.bodyBase64 === 'string') body = Buffer.from(scripted.bodyBase64, 'base64');
    else if (typeof scripted.body === 'string') body = Buffer.from(scripted.body, 'utf8');
    else if (scripted.body !== undefined) body = Buffer.from(JSON.stringify(scripted.body), 'utf8');
    this.replies.set(ReplyScript.key(scripted.method, scripted.path), {
      status: scripted.status || 200,
      headers,
      body,
      delayMs: scripted.delayMs || 0,
      drop: !!scripted.drop,
    });
  }

  clear() { this.replies.clear(); }

  has(req, url) {
    return this.replies.has(ReplyScript.key(req.method, url.pathname))
      || this.replies.has(ReplyScript.key('*', url.pathname));
  }

  answer(req, res, url) {
    const reply = this.replies.get(ReplyScript.key(req.method, url.pathname))
      || this.replies.get(ReplyScript.key('*', url.pathname));
    if (!reply) {
      res.writeHead(404, { 'Content-Type': 'text/plain' });
      res.end(`no reply scripted for ${req.method} ${url.pathname}`);
      return;
    }
    const send = () => {
      if (reply.drop) {
        req.socket.destroy();
        return;
      }
      const flat = [];
      let hasLength = false;
      for (const [name, value] of reply.headers) {
        flat.push(name, value);
        if (name.toLowerCase() === 'content-length') hasLength = true;
      }
      if (!hasLength) flat.push('Content-Length', String(reply.body.length));
      res.writeHead(reply.status, flat);
      res.end(req.method === 'HEAD' ? undefined : reply.body);
    };
    if (reply.delayMs > 0) {
      const timer = setTimeout(send, reply.delayMs);
      req.socket.on('close', () => clearTimeout(timer));
    } else {
      send();
    }
  }
}

module.exports = { ReplyScript };
