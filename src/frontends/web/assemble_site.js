// Assembles the static site of the web build: the page and its scripts, the compiled module, the
// pictures in one file, the icons drawn from the app icon, and the service worker with the list
// of files it caches, the hash of each, and a cache name taken from their contents.
//   node assemble_site.js PAGE_DIR PICTURES_DIR MODULE_DIR SITE_DIR RSVG_CONVERT VERSION CONNECT
// VERSION is the installed version the page reports, and the published one it writes beside the
// page (version.txt); CONNECT the origins, besides the page's own, that its
// Content-Security-Policy lets it request (those that a deployment's config.js names).
'use strict';

const crypto = require('crypto');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');
const { compact } = require('./compact_script');
const { writeWorker } = require('./site_worker');

const [pageDir, picturesDir, moduleDir, siteDir, rsvgConvert, version, connect = '', pngquant = ''] = process.argv.slice(2);
if (!version) {
  console.error('usage: node assemble_site.js PAGE_DIR PICTURES_DIR MODULE_DIR SITE_DIR RSVG_CONVERT VERSION [CONNECT]');
  process.exit(2);
}

// The page's scripts, in the order they depend on one another; start.js runs before them, and
// boot.js after the module.
const PAGE_SCRIPTS = ['host.js', 'frames.js', 'line_breaks.js', 'pictures.js', 'paint.js', 'layers.js', 'composition.js', 'view.js', 'text_entry.js', 'controls.js', 'audio.js', 'device.js', 'update.js', 'input.js'];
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

// The page's policy: its own scripts and module, its one style block (by its hash), its own
// pictures (and the blobs they are decoded from), and requests to itself and to CONNECT.
function withPolicy(html) {
  const style = /<style>([\s\S]*?)<\/style>/.exec(html);
  if (!style) {
    console.error('assemble_site: index.html has no <style> block');
    process.exit(1);
  }
  const styleHash = crypto.createHash('sha256').update(style[1]).digest('base64');
  const policy = [
    "default-src 'none'",
    "script-src 'self' 'wasm-unsafe-eval'",
    `style-src 'sha256-${styleHash}'`,
    "img-src 'self' blob:",
    `connect-src 'self' ${connect}`.trim(),
    "manifest-src 'self'",
    "worker-src 'self'",
    "base-uri 'none'",
    "form-action 'none'",
    "object-src 'none'",
  ].join('; ');
  return html.replace('@CONTENT_SECURITY_POLICY@', policy).replace('@VERSION@', version);
}

// The published version, beside the page and deployed with it: the page checks itself against it.
write('version.txt', `${version}\n`);
write('index.html', withPolicy(read(path.join(pageDir, 'index.html')).toString('utf8')));
for (const name of ['config.js', 'manifest.webmanifest']) write(name, read(path.join(pageDir, name)));
// The page's own scripts without their comments (a third of the page's download); config.js keeps
// its own, written for whoever deploys the site.
for (const name of ['start.js', 'boot.js']) write(name, compact(read(path.join(pageDir, 'js', name)).toString('utf8'), name));
write('page.js', compact(PAGE_SCRIPTS.map((name) => read(path.join(pageDir, 'js', name)).toString('utf8')).join('\n'), 'page.js'));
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
// An icon drawn at a size, then reduced to a palette of at most 256 colours (less than half the
// bytes: the browser fetches one on the first visit to offer the installation).
function rasterize(source, size, out) {
  execFileSync(rsvgConvert, ['-w', String(size), '-h', String(size), '-o', out, source], { stdio: 'inherit' });
  if (pngquant) execFileSync(pngquant, ['--speed', '1', '--strip', '-f', '-o', out, out], { stdio: 'inherit' });
}
for (const size of ICON_SIZES) rasterize(iconSource, size, path.join(siteDir, 'icons', `icon-${size}.png`));
// The maskable icon: the app icon inside the safe circle (80% of the side) on a full square of
// the page's colour, so that a launcher may cut any shape out of it.
{
  const svg = read(iconSource).toString('utf8');
  const root = /<svg\b[^>]*>/.exec(svg);
  const inner = svg.slice(root.index + root[0].length, svg.lastIndexOf('</svg>'));
  const maskable = '<svg xmlns="http://www.w3.org/2000/svg" width="512" height="512" viewBox="0 0 512 512">' +
    `<rect width="512" height="512" fill="#1B1030"/><g transform="translate(84 84) scale(0.671875)">${inner}</g></svg>`;
  const source = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'vantrel-icon-')), 'maskable.svg');
  fs.writeFileSync(source, maskable);
  rasterize(source, 512, path.join(siteDir, 'icons', 'icon-maskable-512.png'));
  fs.rmSync(path.dirname(source), { recursive: true, force: true });
}

const files = writeWorker(siteDir, read(path.join(pageDir, 'sw.js')).toString('utf8'));
write('sw.js', compact(read(path.join(siteDir, 'sw.js')).toString('utf8'), 'sw.js'));
console.log(`assemble_site: ${files.length + 1} files in ${siteDir}`);
