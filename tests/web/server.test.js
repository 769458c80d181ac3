// The test server of `make serve`, without a browser: it survives requests it cannot decode,
// answers an unchanged file with 304, and never serves a compressed copy of an older content.
'use strict';

const assert = require('node:assert/strict');
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const { test } = require('node:test');
const { serve } = require('./server');

// One raw request; resolves to { status, headers, body } with the body decompressed.
function get(server, pathname, headers = {}) {
  return new Promise((resolve, reject) => {
    const req = http.request({ host: '127.0.0.1', port: server.port, path: pathname, headers }, (res) => {
      const parts = [];
      res.on('data', (d) => parts.push(d));
      res.on('end', () => {
        let body = Buffer.concat(parts);
        if (res.headers['content-encoding'] === 'gzip') body = zlib.gunzipSync(body);
        resolve({ status: res.statusCode, headers: res.headers, body: body.toString('utf8') });
      });
    });
    req.on('error', reject);
    req.end();
  });
}

function site(files) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'vantrel-site-'));
  for (const [name, text] of Object.entries(files)) fs.writeFileSync(path.join(dir, name), text);
  return dir;
}

test('a request it cannot decode is a 400, and the server goes on', async () => {
  const dir = site({ 'index.html': '<!doctype html><title>x</title>' });
  const server = await serve(dir);
  try {
    for (const bad of ['/%E0%A4%A', '/a%00b', '/%', '/%C0%AF']) {
      assert.equal((await get(server, bad)).status, 400, bad);
    }
    assert.equal((await get(server, '/../../etc/passwd')).status, 404);
    assert.equal((await get(server, '/..%2f..%2fetc%2fpasswd')).status, 403);
    const page = await get(server, '/');
    assert.equal(page.status, 200);
    assert.equal(page.body, '<!doctype html><title>x</title>');
  } finally {
    await server.close();
    fs.rmSync(dir, { recursive: true, force: true });
  }
});

test('an unchanged file is a 304; a new content of the same size and start is served as it is', async () => {
  // Two contents of one length that share their first 64 bytes: a memo keyed on those alone
  // served the first one's compressed copy for the second.
  const start = 'x'.repeat(64);
  const dir = site({ 'page.js': `${start}AAAA` });
  const server = await serve(dir);
  try {
    const gzip = { 'accept-encoding': 'gzip' };
    const first = await get(server, '/page.js', gzip);
    assert.equal(first.status, 200);
    assert.equal(first.headers['content-encoding'], 'gzip');
    assert.ok(first.headers.etag);
    assert.equal((await get(server, '/page.js', { ...gzip, 'if-none-match': first.headers.etag })).status, 304);
    // The uncompressed representation has a validator of its own.
    const plain = await get(server, '/page.js');
    assert.notEqual(plain.headers.etag, first.headers.etag);

    fs.writeFileSync(path.join(dir, 'page.js'), `${start}BBBB`);
    const changed = await get(server, '/page.js', { ...gzip, 'if-none-match': first.headers.etag });
    assert.equal(changed.status, 200);
    assert.equal(changed.body, `${start}BBBB`);
    assert.notEqual(changed.headers.etag, first.headers.etag);
  } finally {
    await server.close();
    fs.rmSync(dir, { recursive: true, force: true });
  }
});

test('the page\'s own policy goes out as a header, with what only a header can say', async () => {
  const policy = "default-src 'none'; script-src 'self'";
  const dir = site({ 'index.html': `<meta http-equiv="Content-Security-Policy" content="${policy}">` });
  const server = await serve(dir);
  try {
    const page = await get(server, '/index.html');
    assert.equal(page.headers['content-security-policy'], `${policy}; frame-ancestors 'none'`);
  } finally {
    await server.close();
    fs.rmSync(dir, { recursive: true, force: true });
  }
});
