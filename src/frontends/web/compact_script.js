// Makes a script of the page smaller without changing what it does: its comments and the spaces
// between its tokens go, each run of them becoming one space, or one line break where it held a
// line break (a line break can end a statement). Every token stays as it was written. The result
// is parsed again, and it must give the same syntax tree as the source, or the build fails.
'use strict';

function loadAcorn() {
  for (const name of ['acorn', '/usr/share/nodejs/acorn']) {
    try {
      return require(name);
    } catch (error) {
      // the next place
    }
  }
  throw new Error('compact_script: no acorn (Debian: node-acorn)');
}
const acorn = loadAcorn();
const OPTIONS = { ecmaVersion: 'latest', sourceType: 'script' };

function compact(source, name) {
  let out = '';
  let last = null;
  for (const token of acorn.tokenizer(source, OPTIONS)) {
    if (last !== null && token.start > last.end) out += /[\n\r\u2028\u2029]/.test(source.slice(last.end, token.start)) ? '\n' : ' ';
    out += source.slice(token.start, token.end);
    last = token;
  }
  if (treeOf(out) !== treeOf(source)) throw new Error(`compact_script: ${name} would not do the same once compacted`);
  return `${out}\n`;
}

// The syntax tree without the places of its nodes.
function treeOf(source) {
  return JSON.stringify(acorn.parse(source, OPTIONS), (key, value) => {
    if (key === 'start' || key === 'end') return undefined;
    return typeof value === 'bigint' ? `${value}n` : value;
  });
}

module.exports = { compact };
