// A small static server for the built site, on a free port of 127.0.0.1, with the routes the
// tests point the game's addresses at: a version file and a probe that answer, a version host
// that is silent, slow or too large, and a log of the requests made. Also runs alone:
// node server.js SITE_DIR [PORT] (for `make serve`).
//
// It serves as a careful production server would: validators (an ETag from the content) so that
// a second request for an unchanged file costs a 304, gzip kept per content, the page's
// Content-Security-Policy as a header, and 400 for a path it cannot decode.
'use strict';

const crypto = require('crypto');
const fs = require('fs');
const http = require('http');
const path = require('path');
const zlib = require('zlib');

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

// Starts serving; resolves to { url, port, requests, setVersion, setProbe, setSite, close }. A
// version of null answers 404; a probe that is off (false) drops the connection, as an
// unreachable host would, and a probe set to a number answers with that status.
function serve(siteDir, { port = 0, version = '1.1', gzip = true } = {}) {
  let root = path.resolve(siteDir);
  let policy = pagePolicy(root);
  const requests = [];
  let published = version;
  let probeAnswers = true;
  const silent = new Set();  // connections of the silent version host, closed with the server
  // Compressed once per content, as a production server serves precompressed files.
  const gzipped = new Map();
  const compressed = (hash, data) => {
    if (!gzipped.has(hash)) gzipped.set(hash, zlib.gzipSync(data, { level: 9 }));
    return gzipped.get(hash);
  };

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

  function answerFile(pathname, req, res) {
    const decoded = sitePath(pathname === '/' ? '/index.html' : pathname);
    if (decoded === null) {
      res.writeHead(400, { 'content-type': TYPES['.txt'] });
      res.end('bad request: the path cannot be decoded\n');
      return;
    }
    const file = path.join(root, decoded);
    if (!file.startsWith(root + path.sep)) {
      res.writeHead(403);
      res.end();
      return;
    }
    fs.readFile(file, (error, data) => {
      if (error) {
        res.writeHead(404, { 'content-type': TYPES['.txt'] });
        res.end(`not found: ${pathname}\n`);
        return;
      }
      const hash = crypto.createHash('sha256').update(data).digest('base64url').slice(0, 22);
      const zipped = gzip && /\bgzip\b/.test(req.headers['accept-encoding'] || '');
      const etag = `"${hash}${zipped ? '-gz' : ''}"`;
      const headers = {
        'content-type': TYPES[path.extname(file)] || 'application/octet-stream',
        'cache-control': 'no-cache',
        etag,
        vary: 'Accept-Encoding',
      };
      // The policy governs documents and workers; the other files would only carry it.
      if (policy && (file.endsWith('.html') || path.basename(file) === 'sw.js')) headers['content-security-policy'] = policy;
      if ((req.headers['if-none-match'] || '').split(/\s*,\s*/).includes(etag)) {
        res.writeHead(304, headers);
        res.end();
        return;
      }
      if (zipped) {
        headers['content-encoding'] = 'gzip';
        data = compressed(hash, data);
      }
      res.writeHead(200, headers);
      res.end(data);
    });
  }

  // Every byte the server wrote (headers and bodies, service worker's requests included).
  const sockets = new Set();
  let closedBytes = 0;
  const server = http.createServer((req, res) => {
    try {
      const url = new URL(req.url, 'http://127.0.0.1');
      requests.push({ path: url.pathname, time: Date.now(), status: null, conditional: 'if-none-match' in req.headers });
      const entry = requests[requests.length - 1];
      res.on('finish', () => { entry.status = res.statusCode; });
      if (!answerTest(url.pathname, req, res)) answerFile(url.pathname, req, res);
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
        requests,
        bytesSent,
        setVersion: (v) => { published = v; },
        setProbe: (answers) => { probeAnswers = answers; },
        // Serves another build from now on, as a new deployment does.
        setSite: (dir) => {
          root = path.resolve(dir);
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
