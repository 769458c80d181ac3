// A small static server for the built site, on a free port of 127.0.0.1, with the routes the
// tests point the game's addresses at: a version file and a probe that answer, a version host
// that is silent, slow or too large, and a log of the requests made. Also runs alone:
// node server.js SITE_DIR [PORT] (for `make serve`).
//
// It serves as a careful production server would: only regular files whose real path lies inside
// the site's (a symbolic link out of it, a FIFO or a device is not found), streamed as fast as
// the client reads; validators (an ETag from the content) so that a second request for an
// unchanged file costs a 304, gzip kept per content, the page's Content-Security-Policy as a
// header; 400 for a path it cannot decode, 405 for a method other than GET and HEAD, 503 while
// it has no file descriptor free. What it keeps (its request log, validators, compressed
// copies) is bounded.
'use strict';

const crypto = require('crypto');
const fs = require('fs');
const http = require('http');
const path = require('path');
const stream = require('stream');
const zlib = require('zlib');
const { Bounded, Ring, openSiteFile, readThrough } = require('./site_files');

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.json': 'application/json; charset=utf-8',
  '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.txt': 'text/plain; charset=utf-8',
};
const SLOW_MS = 1500;
const BIG_BODY = 'é'.repeat(40000);  // 40,000 characters, 80,000 bytes

// The policy the page states in its own <meta>, which a header can extend with what only a
// header may say.
function pagePolicy(root) {
  try {
    const html = fs.readFileSync(path.join(root, 'index.html'), 'utf8');
    const found = /<meta http-equiv="Content-Security-Policy" content="([^"]*)"/.exec(html);
    return found ? `${found[1]}; frame-ancestors 'none'` : null;
  } catch (error) {
    return null;
  }
}

// The site path of a request, or null when it cannot be decoded (a broken escape, a NUL).
function sitePath(pathname) {
  let decoded;
  try {
    decoded = decodeURIComponent(pathname);
  } catch (error) {
    return null;
  }
  return decoded.includes('\0') ? null : decoded;
}

// What the server keeps is bounded: the last requests made, the validators of recent files, and
// compressed copies up to a total size; a file is never held whole to send it.
const REQUEST_LOG = 2000;
const VALIDATORS = 4096;
const GZIP_CACHE_BYTES = 64 * 1024 * 1024;
const GZIP_LARGEST = 16 * 1024 * 1024;  // larger files go out as they are, streamed
const COMPRESSIBLE = new Set(['.html', '.js', '.json', '.wasm', '.webmanifest', '.svg', '.txt']);
const NOT_FOUND = new Set(['ENOENT', 'ENOTDIR', 'ELOOP', 'ENAMETOOLONG', 'EISDIR']);
const OUT_OF_DESCRIPTORS = new Set(['EMFILE', 'ENFILE']);

// Starts serving; resolves to { url, port, requests, setVersion, setProbe, setStalled, setSite,
// close }. A
// version of null answers 404; a probe that is off (false) drops the connection, as an
// unreachable host would, and a probe set to a number answers with that status.
function serve(siteDir, { port = 0, version = '1.1', gzip = true } = {}) {
  let root = path.resolve(siteDir);
  let realRoot = fs.realpathSync(root);
  let policy = pagePolicy(root);
  const requests = new Ring(REQUEST_LOG);
  let published = version;
  let probeAnswers = true;
  const silent = new Set();  // connections of the silent version host, closed with the server
  const stalled = new Set();  // site paths that are accepted and never answered (a stalled network)
  // A file's validator, by what its status says of it (a changed file has another mtime).
  const validators = new Bounded(VALIDATORS);
  // Compressed once per content, as a production server serves precompressed files; the same
  // copy goes to every client that asks, however slowly it reads.
  const gzipped = new Bounded(VALIDATORS, GZIP_CACHE_BYTES);
  const pending = new Map();  // content hash -> the compression under way

  function answerVersion(res) {
    if (published === null) {
      res.writeHead(404, { 'content-type': TYPES['.txt'], 'access-control-allow-origin': '*' });
      res.end('no version here\n');
      return;
    }
    res.writeHead(200, { 'content-type': TYPES['.txt'], 'cache-control': 'no-store', 'access-control-allow-origin': '*' });
    res.end(published);
  }

  function answerTest(pathname, req, res) {
    switch (pathname) {
      case '/test/version':
        answerVersion(res);
        return true;
      case '/test/slow':
        setTimeout(() => answerVersion(res), SLOW_MS);
        return true;
      case '/test/silent':  // accepts, and never answers
        silent.add(req.socket);
        req.socket.on('close', () => silent.delete(req.socket));
        return true;
      case '/test/big':
        res.writeHead(200, { 'content-type': TYPES['.txt'], 'cache-control': 'no-store' });
        res.end(BIG_BODY);
        return true;
      case '/test/probe':
        if (probeAnswers === false) {
          req.socket.destroy();
          return true;
        }
        res.writeHead(probeAnswers === true ? 204 : probeAnswers, { 'cache-control': 'no-store' });
        res.end();
        return true;
      default:
        return false;
    }
  }

  function answerPlain(res, status, text, headers = {}) {
    res.writeHead(status, { 'content-type': TYPES['.txt'], ...headers });
    res.end(text);
  }

  async function validator(handle, stat) {
    const key = `${stat.dev}:${stat.ino}:${stat.size}:${stat.mtimeNs}:${stat.ctimeNs}`;
    const known = validators.get(key);
    if (known) return known;
    const hash = crypto.createHash('sha256');
    await readThrough(handle, (chunk) => hash.update(chunk));
    const digest = hash.digest('base64url').slice(0, 22);
    validators.set(key, digest);
    return digest;
  }

  function compressedCopy(handle, hash) {
    const known = gzipped.get(hash);
    if (known) return Promise.resolve(known);
    if (!pending.has(hash)) {
      const parts = [];
      const made = readThrough(handle, (chunk) => parts.push(chunk))
        .then(() => new Promise((resolve, reject) => {
          zlib.gzip(Buffer.concat(parts), { level: 9 }, (error, data) => (error ? reject(error) : resolve(data)));
        }))
        .then((data) => {
          gzipped.set(hash, data, data.length);
          return data;
        })
        .finally(() => pending.delete(hash));
      pending.set(hash, made);
    }
    return pending.get(hash);
  }

  async function answerFile(pathname, req, res) {
    const decoded = sitePath(pathname === '/' ? '/index.html' : pathname);
    if (decoded === null) {
      answerPlain(res, 400, 'bad request: the path cannot be decoded\n');
      return;
    }
    const file = path.join(root, decoded);
    if (!file.startsWith(root + path.sep)) {
      res.writeHead(403);
      res.end();
      return;
    }
    let opened;
    try {
      opened = await openSiteFile(realRoot, file);
    } catch (error) {
      if (NOT_FOUND.has(error.code)) answerPlain(res, 404, `not found: ${pathname}\n`);
      else if (OUT_OF_DESCRIPTORS.has(error.code)) answerPlain(res, 503, 'the server has no file descriptor free; try again\n', { 'retry-after': '1' });
      else if (error.code === 'EACCES' || error.code === 'EPERM') answerPlain(res, 403, `forbidden: ${pathname}\n`);
      else answerPlain(res, 500, `cannot read ${pathname}: ${error.code || error.message}\n`);
      return;
    }
    if (opened.refused) {
      answerPlain(res, 404, `not found: ${pathname}\n`);
      return;
    }
    const { handle, stat, real } = opened;
    let streaming = false;
    try {
      const hash = await validator(handle, stat);
      const extension = path.extname(real);
      const zipped = gzip && COMPRESSIBLE.has(extension) && stat.size <= BigInt(GZIP_LARGEST)
        && /\bgzip\b/.test(req.headers['accept-encoding'] || '');
      const etag = `"${hash}${zipped ? '-gz' : ''}"`;
      const headers = {
        'content-type': TYPES[extension] || 'application/octet-stream',
        'cache-control': 'no-cache',
        etag,
        vary: 'Accept-Encoding',
      };
      // The policy governs documents and workers; the other files would only carry it.
      if (policy && (extension === '.html' || path.basename(real) === 'sw.js')) headers['content-security-policy'] = policy;
      if ((req.headers['if-none-match'] || '').split(/\s*,\s*/).includes(etag)) {
        res.writeHead(304, headers);
        res.end();
        return;
      }
      if (zipped) {
        const data = await compressedCopy(handle, hash);
        headers['content-encoding'] = 'gzip';
        headers['content-length'] = data.length;
        res.writeHead(200, headers);
        res.end(req.method === 'HEAD' ? undefined : data);
        return;
      }
      headers['content-length'] = String(stat.size);
      res.writeHead(200, headers);
      if (req.method === 'HEAD') {
        res.end();
        return;
      }
      // Read as fast as the client takes it: a client that stops reading holds a stream's
      // buffer, not the file.
      streaming = true;
      stream.pipeline(handle.createReadStream({ start: 0, autoClose: true }), res, () => {});
    } catch (error) {
      if (!res.headersSent) answerPlain(res, 500, `cannot read ${pathname}: ${error.code || error.message}\n`);
      else res.destroy();
    } finally {
      if (!streaming) await handle.close().catch(() => {});
    }
  }

  // Every byte the server wrote (headers and bodies, service worker's requests included).
  const sockets = new Set();
  let closedBytes = 0;
  const server = http.createServer((req, res) => {
    try {
      const url = new URL(req.url, 'http://127.0.0.1');
      const entry = { path: url.pathname, method: req.method, time: Date.now(), status: null, conditional: 'if-none-match' in req.headers };
      requests.push(entry);
      res.on('finish', () => { entry.status = res.statusCode; });
      if (req.method !== 'GET' && req.method !== 'HEAD') {
        answerPlain(res, 405, `method not allowed: ${req.method}\n`, { allow: 'GET, HEAD' });
        return;
      }
      if (stalled.has(url.pathname)) {
        silent.add(req.socket);
        req.socket.on('close', () => silent.delete(req.socket));
        return;
      }
      if (!answerTest(url.pathname, req, res)) answerFile(url.pathname, req, res).catch(() => res.destroy());
    } catch (error) {
      if (!res.headersSent) res.writeHead(400, { 'content-type': TYPES['.txt'] });
      res.end('bad request\n');
    }
  });
  server.on('connection', (socket) => {
    sockets.add(socket);
    socket.on('close', () => {
      closedBytes += socket.bytesWritten;
      sockets.delete(socket);
    });
  });
  const bytesSent = () => [...sockets].reduce((sum, socket) => sum + socket.bytesWritten, closedBytes);
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => {
      const actual = server.address().port;
      resolve({
        url: `http://127.0.0.1:${actual}/`,
        port: actual,
        // The last requests, oldest first.
        get requests() { return requests.list(); },
        bytesSent,
        setVersion: (v) => { published = v; },
        setProbe: (answers) => { probeAnswers = answers; },
        // A site path whose requests get no answer from now on (true), or answers again (false).
        setStalled: (pathname, on) => { if (on) stalled.add(pathname); else stalled.delete(pathname); },
        // Serves another build from now on, as a new deployment does.
        setSite: (dir) => {
          root = path.resolve(dir);
          realRoot = fs.realpathSync(root);
          policy = pagePolicy(root);
        },
        close: () => new Promise((done) => {
          for (const socket of silent) socket.destroy();
          server.closeAllConnections();
          server.close(done);
        }),
      });
    });
  });
}

module.exports = { serve, SLOW_MS };

if (require.main === module) {
  const [siteDir = path.join(__dirname, '../../build/web/site'), port = '8080'] = process.argv.slice(2);
  if (!fs.existsSync(path.join(siteDir, 'index.html'))) {
    console.error(`server: ${siteDir} has no index.html; build the page first (make web)`);
    process.exit(1);
  }
  serve(siteDir, { port: Number(port) }).then((s) => {
    console.log(`serving ${path.resolve(siteDir)} on ${s.url} (Ctrl-C stops)`);
  }, (error) => {
    console.error(`server: cannot listen on 127.0.0.1:${port}: ${error.message}`);
    process.exit(1);
  });
}
