'use strict';
// Made-up downloads: files of test catalogues' remote entries under /downloads/ and the
// home banners' pictures under /banners/. Each file's bytes are made from its path, so
// a test knows what arrives without sample files: "file:<path>\n" repeated to `size` bytes
// when the query has ?size=N, else once. The game web site's pages that the client opens
// in its web view answer a small page each. A scripted reply (faults) wins over these.

const PREFIXES = ['/downloads/', '/banners/'];
const PAGES = ['/informations', '/terms', '/licenses', '/help', '/privacy'];

function isPage(pathname) { return PAGES.some((p) => pathname === p || pathname.startsWith(`${p}/`)); }
function owns(pathname) {
  return isPage(pathname) || PREFIXES.some((p) => pathname.startsWith(p) && pathname.length > p.length);
}

function contentOf(pathname, size) {
  const unit = Buffer.from(`file:${pathname}\n`, 'utf8');
  if (!(size > 0)) return unit;
  const out = Buffer.alloc(size);
  for (let i = 0; i < size; i += unit.length) unit.copy(out, i, 0, Math.min(unit.length, size - i));
  return out;
}

// Answers a file path; false when the path is not one of these.
function answer(req, res, url) {
  if (req.method !== 'GET' || !owns(url.pathname) || url.pathname.includes('..')) return false;
  const size = Number.parseInt(url.searchParams.get('size') || '', 10);
  const page = isPage(url.pathname);
  const body = page ? Buffer.from(`<!doctype html><title>${url.pathname}</title><p>${url.pathname}</p>\n`, 'utf8')
    : contentOf(decodeURIComponent(url.pathname), size);
  const type = page ? 'text/html; charset=utf-8'
    : url.pathname.startsWith('/banners/') ? 'image/png' : 'application/octet-stream';
  res.writeHead(200, { 'Content-Type': type, 'Content-Length': String(body.length) });
  res.end(body);
  return true;
}

module.exports = { answer, owns, contentOf };
