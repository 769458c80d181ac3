// The service worker of a site: its template filled with every file of the site but the worker
// itself, the integrity hash of each (the worker caches exactly these bytes, or nothing), and a
// cache name that changes with them. Used by assemble_site.js, and by the tests that deploy a
// second build beside the first.
'use strict';

const crypto = require('crypto');
const fs = require('fs');
const path = require('path');

// The deployment's own settings: edited in place without a new build, so no hash holds them.
const UNHASHED = new Set(['config.js']);
const NOT_CACHED = new Set(['sw.js', 'version.txt']);

function siteFiles(siteDir) {
  const files = [];
  (function walk(dir) {
    for (const entry of fs.readdirSync(dir, { withFileTypes: true })) {
      const full = path.join(dir, entry.name);
      if (entry.isDirectory()) walk(full);
      else files.push(path.relative(siteDir, full).split(path.sep).join('/'));
    }
  })(siteDir);
  // The icons of the manifest are fetched by the browser when it installs the app, not by the
  // page: caching them would add their bytes to every first visit. The published version decides
  // updates: it always comes from the site.
  return files.filter((name) => !NOT_CACHED.has(name) && !/^icons\/icon-.*\.png$/.test(name)).sort();
}

// Writes SITE_DIR/sw.js from the template; returns the files it caches.
function writeWorker(siteDir, template) {
  const files = siteFiles(siteDir);
  const hash = crypto.createHash('sha256');
  const entries = files.map((name) => {
    const data = fs.readFileSync(path.join(siteDir, name));
    hash.update(name).update('\0').update(data);
    const integrity = UNHASHED.has(name) ? '' : `sha256-${crypto.createHash('sha256').update(data).digest('base64')}`;
    return { path: name, integrity };
  });
  const worker = template
    .replace('@CACHE_VERSION@', hash.digest('hex').slice(0, 16))
    .replace('@CACHE_FILES@', JSON.stringify(entries));
  fs.writeFileSync(path.join(siteDir, 'sw.js'), worker);
  return files;
}

module.exports = { writeWorker, siteFiles };
