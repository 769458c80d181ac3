// The game's pictures: SVG texts from pictures.json, decoded at once when a frame needs one that
// is not decoded yet, and the others a few at a time while the page is idle; and a bitmap
// of each at the largest size it was drawn at, so that a picture that animates (the card's turn)
// is not rasterized again every frame. The pictures asked for together are decoded together, as
// one image with each in its own place: the browser parses each SVG image as a document of its
// own, and on a slow phone each cost about 15 ms, most of it the same for a small picture as for
// a large one.
'use strict';

VantrelHost.pictures = (() => {
  const sources = new Map();  // name -> SVG text
  const images = new Map();  // name -> { image, x, y, w, h }: where it lies in a decoded image
  const decoding = new Map();  // name -> the promise of its decoding
  const broken = new Set();
  const bitmaps = new Map();
  let queued = [];
  let flushing = null;
  let readyListener = () => {};
  const GAP = 4;  // between the pictures of one image, so that none is sampled into another
  const REST_BATCH = 4;  // pictures decoded in one idle moment: a task well under 50 ms on a slow phone

  // Loaded, not decoded: decode() would also rasterize the whole image at its own size, which
  // nothing draws; each bitmap is made from the vectors at the size it is drawn at.
  function decodeImage(svg) {
    const image = new Image();
    // A frame waits for it: the browser is not to hold it back behind the page's other loads.
    image.fetchPriority = 'high';
    const url = URL.createObjectURL(new Blob([svg], { type: 'image/svg+xml' }));
    return new Promise((resolve, reject) => {
      image.onload = () => resolve(image);
      image.onerror = () => reject(new Error('not a picture the browser can read'));
      image.src = url;
    }).finally(() => URL.revokeObjectURL(url));
  }

  // The picture's size from its root element's width and height, or null.
  function sizeOf(svg) {
    const root = /<svg\b[^>]*>/.exec(svg);
    if (!root) return null;
    const w = /\swidth="([\d.]+)"/.exec(root[0]);
    const h = /\sheight="([\d.]+)"/.exec(root[0]);
    return w && h ? { w: Number(w[1]), h: Number(h[1]) } : null;
  }

  // The pictures one under another in one SVG text. Each keeps its own root element, moved to its
  // place, and its ids are made its own, since two pictures may name their gradients alike.
  function combine(names) {
    const parts = [];
    const places = new Map();
    let width = 1;
    let y = 0;
    names.forEach((name, i) => {
      const size = sizeOf(sources.get(name));
      const svg = sources.get(name)
        .replace(/\bid="([^"]+)"/g, `id="p${i}-$1"`)
        .replace(/url\(#([^)]+)\)/g, `url(#p${i}-$1)`)
        .replace(/href="#([^"]+)"/g, `href="#p${i}-$1"`)
        .replace(/<svg\b/, `<svg x="0" y="${y}"`);
      parts.push(svg);
      places.set(name, { x: 0, y, w: size.w, h: size.h });
      width = Math.max(width, size.w);
      y += size.h + GAP;
    });
    const text = `<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="${width}" height="${Math.max(1, y)}">` +
      `${parts.join('')}</svg>`;
    return { text, places };
  }

  function decodedAlone(name) {
    return decodeImage(sources.get(name)).then((image) => {
      images.set(name, { image, x: 0, y: 0, w: image.naturalWidth, h: image.naturalHeight });
    }, (error) => {
      broken.add(name);
      console.error(`vantrel: the picture ${name} cannot be decoded:`, error);
    });
  }

  // Decodes what was asked for since the last time, together; a picture without a size of its
  // own, or a set that fails, is decoded picture by picture.
  function flush() {
    const names = queued;
    queued = [];
    flushing = null;
    const together = names.filter((name) => sizeOf(sources.get(name)));
    const alone = names.filter((name) => !together.includes(name));
    const done = [];
    if (together.length > 0) {
      const { text, places } = combine(together);
      done.push(decodeImage(text).then((image) => {
        for (const [name, place] of places) images.set(name, { image, ...place });
      }, () => Promise.all(together.map(decodedAlone))));
    }
    done.push(...alone.map(decodedAlone));
    return Promise.all(done).then(() => {
      for (const name of names) {
        decoding.delete(name);
        if (images.has(name)) readyListener(name);
      }
    });
  }

  function decode(name) {
    if (images.has(name) || broken.has(name) || !sources.has(name)) return Promise.resolve();
    if (decoding.has(name)) return decoding.get(name);
    queued.push(name);
    // Everything a frame asks for comes in one task: decode it all once that task ends.
    if (!flushing) flushing = new Promise((resolve) => queueMicrotask(resolve)).then(flush);
    decoding.set(name, flushing);
    return flushing;
  }

  const api = {
    // Takes the pictures from their fetch (or fetches them from an address); each is decoded
    // when a frame first needs it.
    async load(fetched) {
      const response = await (typeof fetched === 'string' ? fetch(fetched) : fetched);
      if (!response.ok) throw new Error(`${response.url}: HTTP status ${response.status}`);
      for (const [name, svg] of Object.entries(await response.json())) sources.set(name, svg);
    },

    // The others, a few at a time while the page is idle, once the first screen answers: on a
    // slow phone their decoding would hold up the start.
    decodeRest() {
      const idle = window.requestIdleCallback || ((f) => setTimeout(f, 1));
      const names = [...sources.keys()];
      const next = () => {
        const batch = names.splice(0, REST_BATCH).filter((name) => !images.has(name) && !broken.has(name));
        if (batch.length > 0) idle(() => Promise.all(batch.map(decode)).then(next));
        else if (names.length > 0) next();
      };
      next();
    },

    // Whether a frame must wait for the picture: it exists, and it is not decoded yet. Its
    // bitmap for the size asked (device pixels) is made as soon as it is decoded, in that task
    // rather than in the frame's: the frame that waited is then shorter, and what else the page
    // waits for (the version file's body) gets its turn before it.
    pending(name, width = 0, height = 0) {
      if (images.has(name)) return false;
      if (width > 0 && height > 0) {
        decode(name).then(() => {
          if (images.has(name)) this.bitmap(name, width, height);
        });
      } else {
        decode(name);
      }
      return sources.has(name) && !broken.has(name);
    },

    // A bitmap of the picture at least as large as asked (device pixels), or null. It keeps the
    // picture's own proportions and is made for the larger of the two asks, in steps of an
    // eighth: a picture that grows in one direction only (the card's turn) is drawn from one
    // bitmap, made once.
    bitmap(name, width, height) {
      const picture = images.get(name);
      if (!picture) return null;
      const naturalW = picture.w || width;
      const naturalH = picture.h || height;
      let bitmap = bitmaps.get(name);
      if (!bitmap || bitmap.width < Math.ceil(width) || bitmap.height < Math.ceil(height)) {
        const step = 1.125 ** Math.ceil(Math.log(Math.max(width / naturalW, height / naturalH, 1 / 64)) / Math.log(1.125));
        const next = document.createElement('canvas');
        next.width = Math.max(1, Math.ceil(naturalW * step), bitmap ? bitmap.width : 1);
        next.height = Math.max(1, Math.ceil(naturalH * step), bitmap ? bitmap.height : 1);
        next.getContext('2d').drawImage(picture.image, picture.x, picture.y, picture.w, picture.h, 0, 0, next.width, next.height);
        bitmaps.set(name, next);
        bitmap = next;
      }
      return bitmap;
    },

    // Makes the bitmap of a picture that a scene may show soon, while the page is idle, so that
    // its first appearance (the card's face, the Vantrel's icon) costs its frame nothing.
    prepare(name, width, height) {
      const idle = window.requestIdleCallback || ((f) => setTimeout(f, 1));
      idle(() => decode(name).then(() => this.bitmap(name, width, height)));
    },

    onReady(listener) { readyListener = listener; },

    // The pictures' load that started with the page's scripts (see start.js), or null.
    loaded: () => started,
  };
  // With start.js, the pictures are read as soon as this script runs, while the module compiles.
  const early = globalThis.VantrelStart;
  const started = early ? api.load(early.pictures) : null;
  if (started) started.catch(() => {});
  return api;
})();
