// Web Audio for the game's sound sources: one buffer per synthesized sound, one playing node per
// source, and a master gain for the game's master volume. Browsers start audio only after a
// press, so the context is resumed by the first one; a hidden page is silent.
'use strict';

VantrelHost.audio = (() => {
  const Context = window.AudioContext || window.webkitAudioContext;
  let context = null;
  let master = null;
  let volume = 1;
  // Made when first needed (the sounds come after the first screen answers, or a press comes
  // first): opening the audio output is slow on a phone, and nothing plays before.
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
    return context;
  }
  const buffers = new Map();  // clip -> AudioBuffer
  const playing = new Map();  // source id -> AudioBufferSourceNode
  let resumeWhenShown = false;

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
    sampleRate: () => (open() ? context.sampleRate : 0),

    addBuffer(clip, rate, samples) {
      if (!context) return;
      const buffer = context.createBuffer(1, Math.max(1, samples.length), rate);
      const channel = buffer.getChannelData(0);
      for (let i = 0; i < samples.length; ++i) channel[i] = samples[i] / 32768;
      buffers.set(clip, buffer);
    },

    // A source plays one clip at a time: playing again starts the clip from its beginning.
    play(source, clip, loop) {
      const buffer = buffers.get(clip);
      if (!context || !buffer) return;
      stopNode(source);
      const node = context.createBufferSource();
      node.buffer = buffer;
      node.loop = loop;
      node.connect(master);
      node.onended = () => {
        if (playing.get(source) === node) playing.delete(source);
      };
      node.start();
      playing.set(source, node);
    },

    stop: stopNode,

    release(source) {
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
      if (!open() || context.state === 'running' || context.state === 'closed' || document.hidden) return;
      context.resume().catch((error) => console.warn('vantrel: audio:', error));
    },

    // What plays now, for tests: the context's state, the sources playing, the master volume.
    state: () => (context ? context.state : 'none'),
    playingCount: () => playing.size,
    volume: () => (master ? master.gain.value : volume),
  };
})();
