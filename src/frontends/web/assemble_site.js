// Assembles the static site of the web build: the page and its scripts, the compiled module, the
// pictures in one file, the icons drawn from the app icon, and the service worker with the list
// of files it caches and a cache name taken from their contents.
//   node assemble_site.js PAGE_DIR PICTURES_DIR MODULE_DIR SITE_DIR RSVG_CONVERT
'use strict';

const crypto = require('crypto');
const fs = require('fs');
const path = require('path');
const { execFileSync } = require('child_process');

const [pageDir, picturesDir, moduleDir, siteDir, rsvgConvert] = process.argv.slice(2);
if (!rsvgConvert) {
  console.error('usage: node assemble_site.js PAGE_DIR PICTURES_DIR MODULE_DIR SITE_DIR RSVG_CONVERT');
  process.exit(2);
}

// The page's scripts, in the order they depend on one another; boot.js runs after the module.
const PAGE_SCRIPTS = ['host.js', 'line_breaks.js', 'pictures.js', 'view.js', 'controls.js', 'audio.js', 'device.js', 'input.js'];
const ICON_SIZES = [192, 512];

function read(file) {
  try {
    return fs.readFileSync(file);
  } catch (error) {
    console.error(`assemble_site: cannot read ${file}: ${error.message}`);
    process.exit(1);
  }
}

function write(name, data) {
  const file = path.join(siteDir, name);
  fs.mkdirSync(path.dirname(file), { recursive: true });
  fs.writeFileSync(file, data);
}

fs.rmSync(siteDir, { recursive: true, force: true });
fs.mkdirSync(siteDir, { recursive: true });

for (const name of ['index.html', 'config.js', 'manifest.webmanifest']) write(name, read(path.join(pageDir, name)));
write('boot.js', read(path.join(pageDir, 'js', 'boot.js')));
write('page.js', PAGE_SCRIPTS.map((name) => `// ---- ${name}\n${read(path.join(pageDir, 'js', name))}`).join('\n'));
for (const name of ['vantrel.js', 'vantrel.wasm']) write(name, read(path.join(moduleDir, name)));

const pictures = {};
for (const file of fs.readdirSync(picturesDir).filter((f) => f.endsWith('.svg')).sort()) {
  pictures[path.basename(file, '.svg')] = read(path.join(picturesDir, file)).toString('utf8');
}
if (!pictures.app_icon) {
  console.error(`assemble_site: ${picturesDir} has no app_icon.svg`);
  process.exit(1);
}
write('pictures.json', JSON.stringify(pictures));

const iconSource = path.join(picturesDir, 'app_icon.svg');
write('icons/app_icon.svg', read(iconSource));
for (const size of ICON_SIZES) {
  const out = path.join(siteDir, 'icons', `icon-${size}.png`);
  execFileSync(rsvgConvert, ['-w', String(size), '-h', String(size), '-o', out, iconSource], { stdio: 'inherit' });
}

// Every file of the site but the service worker itself, and a cache name that changes with them.
const files = [];
(function walk(dir) {
  for (const entry of fs.readdirSync(dir, { withFileTypes: true })) {
    const full = path.join(dir, entry.name);
    if (entry.isDirectory()) walk(full);
    else files.push(path.relative(siteDir, full).split(path.sep).join('/'));
  }
})(siteDir);
files.sort();
const hash = crypto.createHash('sha256');
for (const name of files) hash.update(name).update('\0').update(fs.readFileSync(path.join(siteDir, name)));
const worker = read(path.join(pageDir, 'sw.js')).toString('utf8')
  .replace('@CACHE_VERSION@', hash.digest('hex').slice(0, 16))
  .replace('@CACHE_FILES@', JSON.stringify(files));
write('sw.js', worker);
console.log(`assemble_site: ${files.length + 1} files in ${siteDir}`);
