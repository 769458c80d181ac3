// Web Audio for the game's sound sources: one buffer per synthesized sound, one playing node per
// source, and a master gain for the game's master volume. Browsers start audio only after a
// press, so the output opens (or resumes) at the first one; a hidden page is silent.
'use strict';

VantrelHost.audio = (() => {
  const Context = window.AudioContext || window.webkitAudioContext;
  // The sounds are made at this rate whatever the output's; Web Audio resamples a buffer of
  // another rate as it plays it.
  const RATE = 48000;
  // Samples turned into a buffer's in one task: the music's 1.15 million at once took 60 to 80
  // ms of a slow phone's main thread.
  const CHUNK = 131072;
  let context = null;
  let master = null;
  let volume = 1;
  // The audio output opens at the first press the browser counts as the user's: a phone's
  // browser lets nothing sound before one, and opening it cost 80 ms of the main thread in
  // Chromium (a wait, as long on a fast processor as on a slow one). Until then, the sounds are
  // kept as buffers, and a loop asked for (the music) starts when the output opens.
  let tried = false;
  function open() {
    if (tried) return context;
    tried = true;
    try {
      if (Context) {
        context = new Context({ latencyHint: 'interactive' });
        master = context.createGain();
        master.gain.value = volume;
        master.connect(context.destination);
      }
    } catch (error) {
      console.warn('vantrel: audio: Web Audio cannot start:', error);
      context = null;
    }
    if (context) for (const [source, wish] of wanted) start(source, wish.clip, true);
    return context;
  }
  const activated = () => !navigator.userActivation || navigator.userActivation.hasBeenActive;
  const buffers = new Map();  // clip -> { buffer, ready }
  const playing = new Map();  // source id -> AudioBufferSourceNode
  const wanted = new Map();  // source id -> { clip }: a loop waiting for its buffer or the output
  let resumeWhenShown = false;
  let primed = false;

  function makeBuffer(length, rate) {
    try {
      return new AudioBuffer({ length, sampleRate: rate, numberOfChannels: 1 });
    } catch (error) {
      // A browser without the constructor makes buffers through an open output only.
      return open() ? context.createBuffer(1, length, rate) : null;
    }
  }

  function start(source, clip, loop) {
    const entry = buffers.get(clip);
    if (!context || !entry || !entry.ready) {
      if (loop) wanted.set(source, { clip });
      return;
    }
    wanted.delete(source);
    stopNode(source);
    const node = context.createBufferSource();
    node.buffer = entry.buffer;
    node.loop = loop;
    node.connect(master);
    node.onended = () => {
      if (playing.get(source) === node) playing.delete(source);
    };
    node.start();
    playing.set(source, node);
  }

  function stopNode(source) {
    const node = playing.get(source);
    if (!node) return;
    playing.delete(source);
    try {
      node.stop();
    } catch (error) {
      // A node that never started cannot be stopped; it is dropped all the same.
    }
  }

  // A hidden page is silent, however its audio started (a press, or a browser that needs none);
  // it sounds again when shown if it sounded when hidden.
  document.addEventListener('visibilitychange', () => {
    if (!context || context.state === 'closed') return;
    if (document.hidden) {
      resumeWhenShown = resumeWhenShown || context.state === 'running';
      context.suspend();
    } else if (resumeWhenShown) {
      resumeWhenShown = false;
      context.resume();
    }
  });

  return {
    sampleRate: () => (Context ? RATE : 0),

    // The samples are copied at once (the game's memory may move) and turned into the buffer's a
    // chunk a task; the clip plays once they all are.
    addBuffer(clip, rate, samples) {
      const buffer = makeBuffer(Math.max(1, samples.length), rate);
      if (!buffer) return;
      const copy = samples.slice();
      const entry = { buffer, ready: false };
      buffers.set(clip, entry);
      const channel = buffer.getChannelData(0);
      let at = 0;
      const step = () => {
        if (buffers.get(clip) !== entry) return;
        const end = Math.min(copy.length, at + CHUNK);
        for (; at < end; ++at) channel[at] = copy[at] / 32768;
        if (at < copy.length) {
          setTimeout(step, 0);
          return;
        }
        entry.ready = true;
        for (const [source, wish] of wanted) {
          if (wish.clip === clip) start(source, clip, true);
        }
      };
      step();
    },

    // A source plays one clip at a time: playing again starts the clip from its beginning. A
    // one-shot asked for before the output opens is not heard (it would come late); a loop is
    // kept until it can play.
    play(source, clip, loop) {
      if (!context && activated()) open();
      start(source, clip, loop);
    },

    stop(source) {
      wanted.delete(source);
      stopNode(source);
    },

    release(source) {
      wanted.delete(source);
      const node = playing.get(source);
      if (node && node.loop) stopNode(source);
      else playing.delete(source);
    },

    setVolume(value) {
      volume = value;
      if (master) master.gain.value = value;
    },

    // Called by every press until the context runs; a press is what the browser waits for.
    unlock() {
      if (!activated() || !open() || context.state === 'running' || context.state === 'closed' || document.hidden) return;
      context.resume().catch((error) => console.warn('vantrel: audio:', error));
      // Older Safari on a phone lets the output run only for a sound started within the touch's
      // end: one silent sample, once.
      if (!primed) {
        primed = true;
        const node = context.createBufferSource();
        node.buffer = context.createBuffer(1, 1, context.sampleRate);
        node.connect(context.destination);
        node.start(0);
      }
    },

    // What plays now, for tests: the context's state, the sources playing, the master volume.
    state: () => (context ? context.state : 'none'),
    playingCount: () => playing.size,
    volume: () => (master ? master.gain.value : volume),
  };
})();
