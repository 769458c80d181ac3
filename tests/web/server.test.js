// The test server of `make serve`, without a browser: it survives requests it cannot decode,
// answers an unchanged file with 304, never serves a compressed copy of an older content, serves
// only the site's regular files, and keeps bounded what it holds (descriptors, memory, its log).
'use strict';

const assert = require('node:assert/strict');
const { execFileSync, spawn } = require('child_process');
const crypto = require('crypto');
const fs = require('fs');
const http = require('http');
const net = require('net');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const { test } = require('node:test');
const { serve } = require('./server');

// One raw request; resolves to { status, headers, body, raw } with the body decompressed.
function get(server, pathname, headers = {}, method = 'GET', agent = undefined) {
  return new Promise((resolve, reject) => {
    const req = http.request({ host: '127.0.0.1', port: server.port, path: pathname, headers, method, agent }, (res) => {
      const parts = [];
      res.on('data', (d) => parts.push(d));
      res.on('end', () => {
        let body = Buffer.concat(parts);
        if (res.headers['content-encoding'] === 'gzip' && method !== 'HEAD') body = zlib.gunzipSync(body);
        resolve({ status: res.statusCode, headers: res.headers, body: body.toString('utf8'), raw: body });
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

// The server in a process of its own (with at most `descriptors` open files), told what to do
// over IPC: { hog: true } opens files until none is left, { hog: false } closes them, and every
// message is answered with the server's memory (null while no descriptor is left).
async function serverProcess(dir, descriptors = null) {
  const script = `
    const fs = require('fs');
    const { serve } = require(${JSON.stringify(path.join(__dirname, 'server.js'))});
    const hogs = [];
    serve(process.argv[1]).then((server) => {
      process.send({ port: server.port });
      process.on('message', (message) => {
        if (message.hog === true) {
          try { for (;;) hogs.push(fs.openSync('/dev/null', 'r')); } catch (error) { /* none left */ }
        } else if (message.hog === false) {
          while (hogs.length) fs.closeSync(hogs.pop());
        }
        if (message.gc && global.gc) global.gc();
        let rss = null;  // reading it takes a descriptor too
        try { rss = process.memoryUsage().rss; } catch (error) { /* none left */ }
        process.send({ rss, hogs: hogs.length });
      });
    });`;
  const limit = descriptors ? `ulimit -n ${descriptors} && ` : '';
  const child = spawn('sh', ['-c', `${limit}exec "$0" --expose-gc -e "$1" "$2"`, process.execPath, script, dir], { stdio: ['ignore', 'inherit', 'inherit', 'ipc'] });
  const next = () => new Promise((resolve, reject) => {
    child.once('message', resolve);
    child.once('exit', (code) => reject(new Error(`the server process ended (${code})`)));
  });
  const { port } = await next();
  return {
    port,
    ask: (message) => {
      const answer = next();
      child.send(message);
      return answer;
    },
    close: () => new Promise((resolve) => {
      child.once('exit', resolve);
      child.kill();
    }),
  };
}

test('only regular files inside the site\'s real path are served: no link out of it, no FIFO, no device', { timeout: 30000 }, async () => {
  const dir = site({ 'index.html': 'home', 'page.js': 'inside' });
  const outside = fs.mkdtempSync(path.join(os.tmpdir(), 'vantrel-outside-'));
  fs.writeFileSync(path.join(outside, 'secret.txt'), 'secret');
  fs.symlinkSync('/etc', path.join(dir, 'etc'));
  fs.symlinkSync(path.join(outside, 'secret.txt'), path.join(dir, 'secret.txt'));
  fs.symlinkSync(outside, path.join(dir, 'out'));
  fs.symlinkSync('page.js', path.join(dir, 'alias.js'));  // a link that stays inside is the file
  fs.symlinkSync('/dev/zero', path.join(dir, 'zero'));
  fs.mkdirSync(path.join(dir, 'icons'));
  execFileSync('mkfifo', [path.join(dir, 'pipe.js')]);
  const server = await serve(dir);
  try {
    const cases = [
      ['/etc/passwd', 404], ['/secret.txt', 404], ['/out/secret.txt', 404], ['/zero', 404], ['/icons', 404],
      ['/pipe.js', 404], ['/alias.js', 200], ['/page.js', 200],
    ];
    for (const [pathname, status] of cases) {
      const answer = await get(server, pathname);
      assert.equal(answer.status, status, pathname);
      assert.ok(!answer.body.includes('root:') && answer.body !== 'secret', pathname);
    }
    // More requests for the FIFO at once than the file system has worker threads: none of them
    // waits for a writer, and the site is served meanwhile.
    const many = await Promise.all(Array.from({ length: 12 }, () => get(server, '/pipe.js')));
    assert.deepEqual(many.map((a) => a.status), Array(12).fill(404));
    assert.equal((await get(server, '/page.js')).body, 'inside');
  } finally {
    await server.close();
    fs.rmSync(dir, { recursive: true, force: true });
    fs.rmSync(outside, { recursive: true, force: true });
  }
});

test('methods other than GET and HEAD are a 405 that says which are allowed; HEAD has no body', async () => {
  const dir = site({ 'index.html': 'home', 'page.js': 'x'.repeat(1000) });
  const server = await serve(dir);
  try {
    for (const method of ['POST', 'PUT', 'DELETE', 'PATCH', 'OPTIONS']) {
      const answer = await get(server, '/page.js', {}, method);
      assert.equal(answer.status, 405, method);
      assert.equal(answer.headers.allow, 'GET, HEAD', method);
    }
    for (const headers of [{}, { 'accept-encoding': 'gzip' }]) {
      const head = await get(server, '/page.js', headers, 'HEAD');
      const whole = await get(server, '/page.js', headers);
      assert.equal(head.status, 200);
      assert.equal(head.body, '');
      assert.equal(head.headers.etag, whole.headers.etag);
      assert.equal(head.headers['content-length'], whole.headers['content-length']);
    }
  } finally {
    await server.close();
    fs.rmSync(dir, { recursive: true, force: true });
  }
});

test('out of file descriptors the server answers 503, and serves again once some are free', { timeout: 30000 }, async () => {
  const dir = site({ 'index.html': 'home', 'page.js': 'inside' });
  const child = await serverProcess(dir, 64);
  const agent = new http.Agent({ keepAlive: true, maxSockets: 1 });
  const server = { port: child.port };
  try {
    // The connection is made first: once every descriptor is taken no new one can be accepted.
    // Its request opens no file, whose descriptor could be given back after the last is taken.
    assert.equal((await get(server, '/missing.js', {}, 'GET', agent)).status, 404);
    assert.ok((await child.ask({ hog: true })).hogs > 0);
    const refused = await get(server, '/index.html', {}, 'GET', agent);
    assert.equal(refused.status, 503);
    assert.equal(refused.headers['retry-after'], '1');
    await child.ask({ hog: false });
    const served = await get(server, '/index.html', {}, 'GET', agent);
    assert.equal(served.status, 200);
    assert.equal(served.body, 'home');
  } finally {
    agent.destroy();
    await child.close();
    fs.rmSync(dir, { recursive: true, force: true });
  }
});

test('clients that never read a large file cost the server little memory, and one that reads gets it whole', { timeout: 60000 }, async () => {
  const big = crypto.randomBytes(8 * 1024 * 1024);
  const dir = site({ 'index.html': 'home' });
  fs.writeFileSync(path.join(dir, 'big.bin'), big);
  fs.writeFileSync(path.join(dir, 'big.js'), `// ${'a'.repeat(3 * 1024 * 1024)}\n`);
  const child = await serverProcess(dir);
  const sockets = [];
  try {
    const server = { port: child.port };
    const whole = await get(server, '/big.bin');
    assert.ok(Buffer.from(whole.raw).equals(big), 'the file came back changed');
    const zipped = await get(server, '/big.js', { 'accept-encoding': 'gzip' });
    assert.equal(zipped.headers['content-encoding'], 'gzip');
    assert.equal(zipped.body.length, 3 * 1024 * 1024 + 4);
    const before = (await child.ask({ gc: true })).rss;
    // Thirty clients ask for the 8 MB file and the compressed one, and never read.
    for (let i = 0; i < 30; ++i) {
      for (const [file, extra] of [['/big.bin', ''], ['/big.js', 'Accept-Encoding: gzip\r\n']]) {
        const socket = net.connect(child.port, '127.0.0.1');
        socket.pause();
        socket.write(`GET ${file} HTTP/1.1\r\nHost: 127.0.0.1\r\n${extra}\r\n`);
        sockets.push(socket);
      }
    }
    await new Promise((resolve) => setTimeout(resolve, 1500));
    const after = (await child.ask({ gc: true })).rss;
    const grown = (after - before) / (1024 * 1024);
    assert.ok(grown < 64, `the server grew by ${grown.toFixed(0)} MB for 60 clients that do not read`);
  } finally {
    for (const socket of sockets) socket.destroy();
    await child.close();
    fs.rmSync(dir, { recursive: true, force: true });
  }
});

test('the request log keeps the latest requests only', { timeout: 30000 }, async () => {
  const dir = site({ 'index.html': 'home' });
  const server = await serve(dir);
  const agent = new http.Agent({ keepAlive: true, maxSockets: 8 });
  try {
    for (let batch = 0; batch < 30; ++batch) {
      await Promise.all(Array.from({ length: 100 }, (_, i) => get(server, `/missing-${batch * 100 + i}`, {}, 'GET', agent)));
    }
    const log = server.requests;
    assert.ok(log.length <= 2000 && log.length >= 1000, `${log.length} requests kept`);
    assert.equal((await get(server, '/index.html', {}, 'GET', agent)).status, 200);
    const newest = server.requests[server.requests.length - 1];
    assert.equal(newest.path, '/index.html');
    // Its status is noted once the response has gone out, which the client may see first.
    for (let i = 0; i < 100 && newest.status === null; ++i) await new Promise((resolve) => setTimeout(resolve, 10));
    assert.equal(newest.status, 200);
  } finally {
    agent.destroy();
    await server.close();
    fs.rmSync(dir, { recursive: true, force: true });
  }
});
