// The three browser engines a phone may run the page in, behind one small page of our own:
// Chromium (playwright-core), WebKit (WebKitGTK through WebKitWebDriver) and Firefox (puppeteer-
// core over WebDriver BiDi). A test file written against it registers each of its tests once
// per engine, titled "... [engine]": one source, three runs.
//
// VANTREL_ENGINES lists the engines to run (default "chromium,webkit,firefox"). What an engine
// cannot do is named: a test that needs it is skipped there with the reason, and a check inside
// a test that needs it is reported as a diagnostic line ("webkit: not checked: ...").
//
// The page of every engine offers: goto(url), reload(), url(), evaluate(fn, ...args) (JSON in
// and out, never counted as the user's press), logs() and errors() (the console and the uncaught
// errors so far), key(name) and type(text) to the focused element, touchDown(x, y), touchUp(),
// click(x, y) in CSS pixels, screenshot() (PNG) and close().
'use strict';

const { test } = require('node:test');

const ADAPTERS = {
  chromium: () => require('./chromium'),
  webkit: () => require('./webkit'),
  firefox: () => require('./firefox'),
};
const ALL = Object.keys(ADAPTERS);

function enginesToRun() {
  const listed = (process.env.VANTREL_ENGINES || ALL.join(',')).split(',').map((e) => e.trim()).filter(Boolean);
  const unknown = listed.filter((e) => !ADAPTERS[e]);
  if (unknown.length > 0) throw new Error(`VANTREL_ENGINES names unknown engines: ${unknown.join(', ')} (known: ${ALL.join(', ')})`);
  return listed;
}

// A browser of that engine: { name, lacks, newPage(), close() }. Options: touch (a touch screen,
// where the engine can have one), autoplay ('user-activation': a phone's policy; 'free').
function launchEngine(name, options = {}) {
  return ADAPTERS[name]().open(options);
}

// Registers `body(t, engine)` once per engine to run. `needs` lists what the whole test needs;
// where an engine lacks one of them the test is skipped with the reason.
function engineTest(title, { timeout = 120000, needs = [] } = {}, body) {
  for (const name of enginesToRun()) {
    const { lacks } = ADAPTERS[name]();
    const missing = needs.filter((need) => lacks[need]);
    const skip = missing.length > 0 ? `${name}: ${missing.map((need) => lacks[need]).join('; ')}` : false;
    test(`${title} [${name}]`, { timeout, skip }, (t) => body(t, {
      name,
      lacks,
      launch: (options) => launchEngine(name, options),
      // A check the engine can make, or a diagnostic line that names why it is not made.
      can(need) {
        if (!lacks[need]) return true;
        t.diagnostic(`${name}: not checked: ${lacks[need]}`);
        return false;
      },
    }));
  }
}

module.exports = { engineTest, launchEngine, enginesToRun, ALL };
