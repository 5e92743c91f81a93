'use strict';
// The asset catalogue of the content fixtures: the character models, weapons, tools and
// effects that the client downloads by address.
const fs = require('fs');
const path = require('path');

const CONTENT = path.join(__dirname, '..', '..', 'content');
const FILES = path.join(CONTENT, 'assets');
const MODELS = 'Assets/Quillmere/Lumivane3D/Bundles/';
const PREFIX = '/assets/';

function catalogue(origin) {
  const local = JSON.parse(fs.readFileSync(path.join(CONTENT, 'settings', 'default', 'catalog.json'), 'utf8'));
  const assets = local.assets
    .filter((a) => a.address.startsWith(MODELS))
    .map((a) => ({ address: a.address, file: a.file, remote: true, size: fs.statSync(path.join(FILES, a.file)).size }));
  return { remote_url: `${origin}${PREFIX}files`, assets };
}

// A file under the fixtures' folder; null for any path that leaves it.
function fixture(relative) {
  let decoded;
  try {
    decoded = decodeURIComponent(relative);
  } catch (e) {
    return null;
  }
  const full = path.resolve(FILES, decoded);
  if (!full.startsWith(FILES + path.sep)) return null;
  return fs.existsSync(full) && fs.statSync(full).isFile() ? full : null;
}

// GET /assets/catalog.json and GET /assets/files/<file>; false for every other request.
function answer(req, res, url) {
  if (!url.pathname.startsWith(PREFIX) || req.method !== 'GET') return false;
  const rest = url.pathname.slice(PREFIX.length);
  if (rest === 'catalog.json') {
    // The port this request came in on, whatever the Host header says.
    const host = (req.headers.host || '127.0.0.1').replace(/:\d+$/, '');
    const origin = `http://${host}:${req.socket.localPort}`;
    const text = JSON.stringify(catalogue(origin));
    res.writeHead(200, { 'Content-Type': 'application/json', 'Content-Length': Buffer.byteLength(text) });
    res.end(text);
    return true;
  }
  if (rest.startsWith('files/')) {
    const file = fixture(rest.slice('files/'.length));
    if (!file) {
      res.writeHead(404, { 'Content-Length': 0 });
      res.end();
      return true;
    }
    const bytes = fs.readFileSync(file);
    res.writeHead(200, { 'Content-Type': 'application/octet-stream', 'Content-Length': bytes.length });
    res.end(bytes);
    return true;
  }
  return false;
}

module.exports = { answer, catalogue, PREFIX };
