// The compaction of the page's scripts: smaller, and the same program.
'use strict';

const assert = require('node:assert/strict');
const { test } = require('node:test');
const vm = require('node:vm');
const { compact } = require('../../src/frontends/web/compact_script');

// Each case returns a value; it must be the same before and after.
const CASES = {
  'a line break that ends a statement': 'function f() {\n  return // nothing\n  42;\n}\nf()',
  'a comment over lines that ends one': 'let a = 1 /* one\n two */ let b = 2\na + b',
  'an increment after a line break': 'let a = 1, b = 1\na\n++b\n;[a, b].join()',
  'spaces inside texts, templates and patterns': "const s = '  // not a comment  ';\nconst t = `a  ${ 1 +  2 }  b`;\nconst r = / a  b /.source;\n[s, t, r].join('|')",
  'a division after a closing parenthesis': 'const x = (8) / 2 / 2;\nx',
  'operators that must stay apart': 'let a = 5, b = 2;\na - -b + (a + +b)',
};

test('compacted scripts do what they did, in fewer characters', () => {
  for (const [what, source] of Object.entries(CASES)) {
    const compacted = compact(source, what);
    assert.deepEqual(vm.runInNewContext(compacted), vm.runInNewContext(source), what);
    assert.ok(compacted.length <= source.length + 1, what);
  }
  const commented = '// a comment\n/* another */\nconst x = 1;   // and one more\nx';
  assert.equal(compact(commented, 'comments'), 'const x = 1;\nx\n');
});

test('a script that does not parse is refused', () => {
  assert.throws(() => compact('const = ;', 'broken'));
});
