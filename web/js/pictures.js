// The game's pictures: SVG texts from pictures.json, decoded at once when a frame needs one that
// is not decoded yet, and the others one by one while the page is idle; and a bitmap
// of each at the largest size it was drawn at, so that a picture that animates (the card's turn)
// is not rasterized again every frame.
'use strict';

VantrelHost.pictures = (() => {
  const sources = new Map();  // name -> SVG text
  const images = new Map();  // name -> decoded image
  const decoding = new Set();
  const broken = new Set();
  const bitmaps = new Map();
  let readyListener = () => {};

  function decode(name) {
    if (images.has(name) || decoding.has(name) || broken.has(name) || !sources.has(name)) return Promise.resolve();
    decoding.add(name);
    const image = new Image();
    image.src = URL.createObjectURL(new Blob([sources.get(name)], { type: 'image/svg+xml' }));
    return image.decode().then(() => {
      images.set(name, image);
      readyListener(name);
    }, (error) => {
      broken.add(name);
      console.error(`vantrel: the picture ${name} cannot be decoded:`, error);
    }).finally(() => decoding.delete(name));
  }

  return {
    // Fetches the pictures; each is decoded when a frame first needs it.
    async load(url) {
      const response = await fetch(url);
      if (!response.ok) throw new Error(`${url}: HTTP status ${response.status}`);
      for (const [name, svg] of Object.entries(await response.json())) sources.set(name, svg);
    },

    // The others, one after another while the page is idle, once the first screen answers: on a
    // slow phone their decoding would hold up the start.
    decodeRest() {
      const idle = window.requestIdleCallback || ((f) => setTimeout(f, 1));
      const names = [...sources.keys()];
      const next = () => {
        while (names.length > 0 && (images.has(names[0]) || broken.has(names[0]))) names.shift();
        if (names.length > 0) idle(() => decode(names.shift()).then(next));
      };
      next();
    },

    // Whether a frame must wait for the picture: it exists, and it is not decoded yet.
    pending(name) {
      if (images.has(name)) return false;
      decode(name);
      return sources.has(name) && !broken.has(name);
    },

    // A bitmap of the picture at least as large as asked (device pixels), or null. It keeps the
    // picture's own proportions and is made for the larger of the two asks, in steps of an
    // eighth: a picture that grows in one direction only (the card's turn) is drawn from one
    // bitmap, made once.
    bitmap(name, width, height) {
      const image = images.get(name);
      if (!image) return null;
      const naturalW = image.naturalWidth || width;
      const naturalH = image.naturalHeight || height;
      let bitmap = bitmaps.get(name);
      if (!bitmap || bitmap.width < Math.ceil(width) || bitmap.height < Math.ceil(height)) {
        const step = 1.125 ** Math.ceil(Math.log(Math.max(width / naturalW, height / naturalH, 1 / 64)) / Math.log(1.125));
        const next = document.createElement('canvas');
        next.width = Math.max(1, Math.ceil(naturalW * step), bitmap ? bitmap.width : 1);
        next.height = Math.max(1, Math.ceil(naturalH * step), bitmap ? bitmap.height : 1);
        next.getContext('2d').drawImage(image, 0, 0, next.width, next.height);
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
  };
})();
