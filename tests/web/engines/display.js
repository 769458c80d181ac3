// A virtual X display of this test process's own, for the engine that draws into a real window
// (WebKitGTK's MiniBrowser has no headless mode). Xvfb picks a free display number itself and
// writes it to a pipe (-displayfd), so test processes started at once never share one; it ends
// with the process.
'use strict';

const { spawn } = require('child_process');

// Tall enough for a phone's 915 CSS pixels under the browser's own toolbar.
const SCREEN = '1280x1200x24';
let started = null;

function startXvfb() {
  return new Promise((resolve, reject) => {
    let child;
    try {
      child = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', SCREEN, '-nolisten', 'tcp', '-noreset'], {
        stdio: ['ignore', 'ignore', 'ignore', 'pipe'],
      });
    } catch (error) {
      reject(new Error(`cannot start Xvfb (scripts/install-deps.sh browser installs it): ${error.message}`));
      return;
    }
    let number = '';
    child.once('error', (error) => reject(new Error(`cannot start Xvfb (scripts/install-deps.sh browser installs it): ${error.message}`)));
    child.once('exit', (code) => reject(new Error(`Xvfb ended (${code}) before naming its display`)));
    child.stdio[3].on('data', (chunk) => {
      number += chunk;
      if (!number.includes('\n')) return;
      process.once('exit', () => child.kill('SIGKILL'));
      child.unref();
      child.stdio[3].destroy();
      resolve(`:${number.trim()}`);
    });
  });
}

// The display's name (":N"), started at the first call.
function display() {
  if (!started) started = startXvfb();
  return started;
}

module.exports = { display };
