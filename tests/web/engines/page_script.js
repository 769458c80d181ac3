// A function of a test, with its arguments, as one expression for a page to evaluate: its value
// (awaited when it is a promise) comes back as JSON text, which every engine's protocol returns
// alike.
'use strict';

function pageScript(fn, args) {
  return `(async () => JSON.stringify(await (${fn}).apply(null, ${JSON.stringify(args)})))()`;
}

module.exports = { pageScript };
