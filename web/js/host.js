// The object through which the game's module reaches the page. Each script of the page adds its
// part: line_breaks and pictures, view (the canvas), controls (the mirrored DOM controls), audio,
// device (storage, requests, the browser's services) and input; host_imports.js of the module
// calls them.
'use strict';

const VantrelHost = (globalThis.VantrelHost = {});
