// The test server's side of the site's files: a file is opened only when it is a regular file
// whose real path lies inside the site's, and read through as a stream; the maps and the ring in
// which the server keeps what it learns of them are bounded.
'use strict';

const fs = require('fs');
const path = require('path');

// A map that forgets its oldest entries past a count or a total weight.
class Bounded {
  constructor(count, weight = Infinity) {
    this.count = count;
    this.weight = weight;
    this.used = 0;
    this.map = new Map();
  }

  get(key) {
    const entry = this.map.get(key);
    if (entry === undefined) return undefined;
    this.map.delete(key);
    this.map.set(key, entry);
    return entry.value;
  }

  set(key, value, weight = 0) {
    if (weight > this.weight) return;
    if (this.map.has(key)) this.used -= this.map.get(key).weight;
    this.map.delete(key);
    this.map.set(key, { value, weight });
    this.used += weight;
    for (const [oldest, entry] of this.map) {
      if (this.map.size <= this.count && this.used <= this.weight) break;
      this.map.delete(oldest);
      this.used -= entry.weight;
    }
  }
}

// The last `size` entries pushed, oldest first.
class Ring {
  constructor(size) {
    this.size = size;
    this.entries = [];
    this.next = 0;
  }

  push(entry) {
    if (this.entries.length < this.size) this.entries.push(entry);
    else this.entries[this.next] = entry;
    this.next = (this.next + 1) % this.size;
  }

  list() {
    return this.entries.length < this.size ? this.entries.slice() : [...this.entries.slice(this.next), ...this.entries.slice(0, this.next)];
  }
}

// Opens a site file for reading: only a regular file whose real path lies inside the site's
// real path. O_NONBLOCK, so that a FIFO or a device is never waited on: it is opened, seen for
// what it is, and closed.
async function openSiteFile(realRoot, file) {
  const real = await fs.promises.realpath(file);
  if (!real.startsWith(realRoot + path.sep)) return { refused: 'outside' };
  const handle = await fs.promises.open(real, fs.constants.O_RDONLY | fs.constants.O_NONBLOCK);
  try {
    const stat = await handle.stat({ bigint: true });
    if (!stat.isFile()) {
      await handle.close();
      return { refused: 'not a file' };
    }
    return { handle, stat, real };
  } catch (error) {
    await handle.close();
    throw error;
  }
}

// The file's whole content through `sink(chunk)`, read from the start of the handle.
function readThrough(handle, sink) {
  return new Promise((resolve, reject) => {
    const stream = handle.createReadStream({ start: 0, autoClose: false });
    stream.on('data', sink);
    stream.on('end', resolve);
    stream.on('error', reject);
  });
}

module.exports = { Bounded, Ring, openSiteFile, readThrough };
