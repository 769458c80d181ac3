// A small static server for the built site, on a free port of 127.0.0.1, with the routes the
// tests point the game's addresses at: a version file and a probe that answer, and a log of the
// requests made. Also runs alone: node server.js SITE_DIR [PORT] (for `make serve`).
'use strict';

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

// Starts serving; resolves to { url, port, requests, setVersion, setProbe, close }. A version of
// null answers 404; a probe that is off (false) drops the connection, as an unreachable host
// would, and a probe set to a number answers with that status.
function serve(siteDir, { port = 0, version = '1.1', gzip = true } = {}) {
  const root = path.resolve(siteDir);
  const requests = [];
  let published = version;
  let probeAnswers = true;
  // Compressed once per file content, as a production server serves precompressed files.
  const gzipped = new Map();
  const compressed = (file, data) => {
    const key = `${file}:${data.length}:${data.subarray(0, 64).toString('base64')}`;
    if (!gzipped.has(key)) gzipped.set(key, zlib.gzipSync(data, { level: 9 }));
    return gzipped.get(key);
  };
  const server = http.createServer((req, res) => {
    const url = new URL(req.url, 'http://127.0.0.1');
    requests.push({ path: url.pathname, time: Date.now() });
    if (url.pathname === '/test/version') {
      if (published === null) {
        res.writeHead(404, { 'content-type': TYPES['.txt'], 'access-control-allow-origin': '*' });
        res.end('no version here\n');
        return;
      }
      res.writeHead(200, { 'content-type': TYPES['.txt'], 'cache-control': 'no-store', 'access-control-allow-origin': '*' });
      res.end(published);
      return;
    }
    if (url.pathname === '/test/probe') {
      if (probeAnswers === false) {
        req.socket.destroy();
        return;
      }
      res.writeHead(probeAnswers === true ? 204 : probeAnswers, { 'cache-control': 'no-store' });
      res.end();
      return;
    }
    const file = path.join(root, decodeURIComponent(url.pathname === '/' ? '/index.html' : url.pathname));
    if (!file.startsWith(root + path.sep)) {
      res.writeHead(403);
      res.end();
      return;
    }
    fs.readFile(file, (error, data) => {
      if (error) {
        res.writeHead(404, { 'content-type': TYPES['.txt'] });
        res.end(`not found: ${url.pathname}\n`);
        return;
      }
      const headers = { 'content-type': TYPES[path.extname(file)] || 'application/octet-stream', 'cache-control': 'no-cache' };
      if (gzip && /\bgzip\b/.test(req.headers['accept-encoding'] || '')) {
        headers['content-encoding'] = 'gzip';
        data = compressed(file, data);
      }
      res.writeHead(200, headers);
      res.end(data);
    });
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => {
      const actual = server.address().port;
      resolve({
        url: `http://127.0.0.1:${actual}/`,
        port: actual,
        requests,
        setVersion: (v) => { published = v; },
        setProbe: (answers) => { probeAnswers = answers; },
        close: () => new Promise((done) => { server.closeAllConnections(); server.close(done); }),
      });
    });
  });
}

module.exports = { serve };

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
