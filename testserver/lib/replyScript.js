'use strict';
// Canned HTTP answers set by tests: per method and path, a status, headers (a list of
// name/value pairs, so one name may repeat), a body, a delay, or a dropped connection
// (always, or only for a request that arrives on a connection that already served one);
// a body may be sent several times over (large replies) and without a Content-Length;
// `times` uses a reply up after that many requests, so the path answers as before.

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
    if (scripted.times !== undefined && !(Number.isInteger(scripted.times) && scripted.times > 0)) {
      throw new Error('"times" is a positive integer');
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
      dropReused: !!scripted.dropReused,
      repeat: Number.isInteger(scripted.repeat) && scripted.repeat > 1 ? scripted.repeat : 1,
      chunked: !!scripted.chunked,
      tail: Buffer.from(typeof scripted.tail === 'string' ? scripted.tail : '', 'utf8'),
      left: scripted.times,
    });
  }

  clear() { this.replies.clear(); }

  has(req, url) {
    return this.replies.has(ReplyScript.key(req.method, url.pathname))
      || this.replies.has(ReplyScript.key('*', url.pathname));
  }

  answer(req, res, url) {
    let key = ReplyScript.key(req.method, url.pathname);
    if (!this.replies.has(key)) key = ReplyScript.key('*', url.pathname);
    const reply = this.replies.get(key);
    if (reply && reply.left !== undefined) {
      reply.left -= 1;
      if (reply.left <= 0) this.replies.delete(key);
    }
    if (!reply) {
      res.writeHead(404, { 'Content-Type': 'text/plain' });
      res.end(`no reply scripted for ${req.method} ${url.pathname}`);
      return;
    }
    const send = () => {
      if (reply.drop || (reply.dropReused && req.socket.requestsCarried > 1)) {
        req.socket.destroy();
        return;
      }
      const flat = [];
      let hasLength = false;
      for (const [name, value] of reply.headers) {
        flat.push(name, value);
        if (name.toLowerCase() === 'content-length') hasLength = true;
      }
      if (!hasLength && !reply.chunked) flat.push('Content-Length', String(reply.body.length * reply.repeat + reply.tail.length));
      res.writeHead(reply.status, flat);
      if (req.method === 'HEAD') {
        res.end();
        return;
      }
      // The body `repeat` times and then the tail, as fast as the client reads it.
      let left = reply.repeat;
      const pump = () => {
        while (left > 0) {
          left -= 1;
          if (left === 0) {
            res.write(reply.body);
            res.end(reply.tail);
            return;
          }
          if (!res.write(reply.body)) {
            res.once('drain', pump);
            return;
          }
        }
      };
      res.on('close', () => { left = 0; });
      pump();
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
