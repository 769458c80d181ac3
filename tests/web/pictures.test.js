// The page's pictures as one frame asks for them: decoded together as one image, each in its own
// place and with ids of its own; a set that fails falls back to one image each. The script runs
// here in a context of its own, with an image that reports what it was given.
'use strict';

const assert = require('node:assert/strict');
const { test } = require('node:test');
const fs = require('fs');
const path = require('path');
const vm = require('node:vm');

const SCRIPT = fs.readFileSync(path.join(__dirname, '../../web/js/pictures.js'), 'utf8');

// Two pictures that name their gradients alike, and one that no browser could read.
const SOURCES = {
  sun: '<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20"><linearGradient id="g"/><rect fill="url(#g)"/></svg>',
  moon: '<svg xmlns="http://www.w3.org/2000/svg" width="30" height="50"><linearGradient id="g"/><use href="#g"/></svg>',
  broken: '<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><unclosed></svg>',
};

function page() {
  const blobs = new Map();
  const loaded = [];  // the SVG text of every image the page made
  class FakeImage {
    set src(url) {
      blobs.get(url).text().then((text) => {
        loaded.push(text);
        const sizes = /width="(\d+)" height="(\d+)">/.exec(text);
        this.naturalWidth = Number(sizes[1]);
        this.naturalHeight = Number(sizes[2]);
        if (text.includes('<unclosed>')) this.onerror();
        else this.onload();
      });
    }
  }
  const context = vm.createContext({
    VantrelHost: {},
    Image: FakeImage,
    Blob,
    URL: {
      createObjectURL: (blob) => {
        const url = `blob:${blobs.size}`;
        blobs.set(url, blob);
        return url;
      },
      revokeObjectURL: () => {},
    },
    fetch: async () => ({ ok: true, json: async () => SOURCES }),
    queueMicrotask,
    setTimeout,
    console: { error: () => {} },
  });
  vm.runInContext(SCRIPT, context);
  return { pictures: context.VantrelHost.pictures, loaded };
}

const settle = () => new Promise((resolve) => setTimeout(resolve, 20));

test('the pictures of one frame are one image, each with ids of its own', async () => {
  const { pictures, loaded } = page();
  await pictures.load('pictures.json');
  const ready = [];
  pictures.onReady((name) => ready.push(name));
  assert.equal(pictures.pending('sun'), true);
  assert.equal(pictures.pending('moon'), true);
  await settle();
  assert.equal(loaded.length, 1, 'one image for the frame');
  const [text] = loaded;
  assert.match(text, /id="p0-g".*url\(#p0-g\).*id="p1-g".*href="#p1-g"/s);
  assert.doesNotMatch(text, /id="g"/);
  assert.match(text, /<svg x="0" y="0" xmlns.*<svg x="0" y="24" xmlns/s, 'the second sits below the first and a gap');
  assert.deepEqual(ready.sort(), ['moon', 'sun']);
  assert.equal(pictures.pending('sun'), false);
  assert.equal(pictures.pending('moon'), false);
});

test('a set with a picture that cannot be read is read picture by picture', async () => {
  const { pictures, loaded } = page();
  await pictures.load('pictures.json');
  const ready = [];
  pictures.onReady((name) => ready.push(name));
  pictures.pending('sun');
  pictures.pending('broken');
  await settle();
  assert.equal(loaded.length, 3, 'the set, then each alone');
  assert.deepEqual(ready, ['sun']);
  assert.equal(pictures.pending('sun'), false);
  assert.equal(pictures.pending('broken'), false, 'a broken picture is not waited for');
  assert.equal(pictures.pending('nothing of that name'), false);
});
