// A small client of the W3C WebDriver protocol (the classic one, over HTTP), for WebKitGTK's
// WebKitWebDriver: it starts the driver on a free port of 127.0.0.1, opens one session, and
// sends the few commands the tests use. Written from the protocol's commands; no npm client
// speaks it without also wanting a driver download of its own.
'use strict';

const { spawn } = require('child_process');
const net = require('net');

// A port that was free a moment ago: the driver takes it itself, and a start that loses the
// race to another program is tried again on another port.
function freePort() {
  return new Promise((resolve, reject) => {
    const probe = net.createServer();
    probe.once('error', reject);
    probe.listen(0, '127.0.0.1', () => {
      const { port } = probe.address();
      probe.close(() => resolve(port));
    });
  });
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

class WebDriverError extends Error {
  constructor(command, value) {
    super(`WebDriver ${command}: ${value.error}: ${value.message}`);
    this.code = value.error;
  }
}

class WebDriver {
  // Starts `program --port=N` with the environment given, and waits until it answers /status.
  static async start(program, env, { tries = 3, timeout = 10000 } = {}) {
    for (let attempt = 1; ; ++attempt) {
      const port = await freePort();
      const child = spawn(program, [`--port=${port}`, '--host=127.0.0.1'], { env, stdio: ['ignore', 'ignore', 'pipe'] });
      let stderr = '';
      child.stderr.on('data', (chunk) => { stderr = (stderr + chunk).slice(-4000); });
      let exited = null;
      child.once('exit', (code, signal) => { exited = signal || code; });
      child.once('error', (error) => { exited = error.message; });
      const driver = new WebDriver(child, `http://127.0.0.1:${port}`);
      const deadline = Date.now() + timeout;
      while (exited === null && Date.now() < deadline) {
        try {
          const status = await driver.http('GET', '/status');
          if (status.ready !== false) return driver;
        } catch (error) {
          // not listening yet
        }
        await sleep(50);
      }
      child.kill('SIGKILL');
      if (attempt >= tries) throw new Error(`${program} did not start (${exited === null ? 'no answer' : `ended: ${exited}`}): ${stderr}`);
    }
  }

  constructor(child, base) {
    this.child = child;
    this.base = base;
    this.session = null;
  }

  async http(method, path, body) {
    const answer = await fetch(this.base + path, {
      method,
      headers: body === undefined ? {} : { 'content-type': 'application/json; charset=utf-8' },
      body: body === undefined ? undefined : JSON.stringify(body),
    });
    const parsed = await answer.json();
    if (parsed.value && parsed.value.error) throw new WebDriverError(`${method} ${path}`, parsed.value);
    return parsed.value;
  }

  command(method, path, body) {
    return this.http(method, `/session/${this.session}${path}`, body);
  }

  async newSession(capabilities) {
    const value = await this.http('POST', '/session', { capabilities: { alwaysMatch: capabilities } });
    this.session = value.sessionId;
    return value.capabilities;
  }

  navigate(url) { return this.command('POST', '/url', { url }); }
  refresh() { return this.command('POST', '/refresh', {}); }
  setWindowRect(rect) { return this.command('POST', '/window/rect', rect); }
  // A function's source run in the page with JSON arguments; its value, awaited when a promise.
  execute(source, args = []) {
    return this.command('POST', '/execute/async', {
      script: `const done = arguments[arguments.length - 1];
        Promise.resolve().then(() => (${source}).apply(null, Array.prototype.slice.call(arguments, 0, -1)))
          .then((value) => done({ value }), (error) => done({ error: String(error && error.stack || error) }));`,
      args,
    }).then((result) => {
      if (result && result.error !== undefined) throw new Error(`in the page: ${result.error}`);
      return result ? result.value : undefined;
    });
  }
  actions(list) { return this.command('POST', '/actions', { actions: list }); }
  releaseActions() { return this.command('DELETE', '/actions'); }
  async screenshot() { return Buffer.from(await this.command('GET', '/screenshot'), 'base64'); }

  async quit() {
    try {
      if (this.session) await this.command('DELETE', '');
    } catch (error) {
      // the browser is gone already; the driver goes next
    }
    this.session = null;
    const ended = new Promise((resolve) => {
      if (this.child.exitCode !== null || this.child.signalCode !== null) resolve();
      else this.child.once('exit', resolve);
    });
    this.child.kill('SIGTERM');
    const timer = setTimeout(() => this.child.kill('SIGKILL'), 3000);
    await ended;
    clearTimeout(timer);
  }
}

module.exports = { WebDriver, WebDriverError };
