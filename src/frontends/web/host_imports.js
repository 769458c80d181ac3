// The functions of host.h, linked into the module with --js-library. Each one hands its call to
// the page's scripts (web/js/), which keep the canvas, the DOM, Web Audio and storage; this file
// only converts the module's strings and buffers.

mergeInto(LibraryManager.library, {
  $vantrelWriteText: function (text, out, size) {
    if (text === null || text === undefined) return -1;
    const length = lengthBytesUTF8(text);
    if (size > length) stringToUTF8(text, out, size);
    return length;
  },

  vantrel_host_view_stale: function () { return VantrelHost.view.stale() ? 1 : 0; },
  vantrel_host_begin_frame: function (backdrop) { VantrelHost.view.beginFrame(backdrop >>> 0); },
  vantrel_host_shape: function (x, y, w, h, fill, radius, border, borderWidth, softness, scaleX, scaleY) {
    VantrelHost.view.shape(x, y, w, h, fill >>> 0, radius, border >>> 0, borderWidth, softness, scaleX, scaleY);
  },
  vantrel_host_perspective: function (left, width, centreY, taper) {
    VantrelHost.view.perspective(left, width, centreY, taper);
  },
  vantrel_host_picture: function (name, x, y, w, h, tint, scaleX, scaleY) {
    VantrelHost.view.picture(UTF8ToString(name), x, y, w, h, tint >>> 0, scaleX, scaleY);
  },
  vantrel_host_text: function (lines, x, y, w, h, color, size, lineHeight, align, bold, scaleX, scaleY) {
    VantrelHost.view.text(UTF8ToString(lines), x, y, w, h, color >>> 0, size, lineHeight, align, bold !== 0, scaleX, scaleY);
  },
  vantrel_host_text_width: function (text, length, size, bold) {
    return VantrelHost.view.measure(UTF8ToString(text, length), size, bold !== 0);
  },
  vantrel_host_line_breaks: function (text, length, out) {
    const breaks = VantrelHost.lineBreaks.utf8Breaks(UTF8ToString(text, length));
    HEAPU8.set(breaks.slice(0, length), out);
  },
  vantrel_host_end_frame: function () { VantrelHost.view.endFrame(); },
  vantrel_host_prepare_picture: function (name, w, h, shown) { VantrelHost.view.preparePicture(UTF8ToString(name), w, h, shown !== 0); },
  vantrel_host_view_whole: function () { return VantrelHost.view.wholeFrameShown() ? 1 : 0; },
  vantrel_host_frame_time: function (milliseconds, drew) { VantrelHost.view.frameTime(milliseconds, drew !== 0); },

  vantrel_host_controls_begin: function () { VantrelHost.controls.begin(); },
  vantrel_host_control: function (kind, name, label, x, y, w, h, radius, min, max, value) {
    VantrelHost.controls.add(kind === 1 ? 'slider' : 'button', UTF8ToString(name), UTF8ToString(label),
      { x: x, y: y, w: w, h: h, radius: radius }, min, max, value);
  },
  vantrel_host_text_control: function (name, label, x, y, w, h, radius, text, focused) {
    VantrelHost.controls.addText(UTF8ToString(name), UTF8ToString(label), { x: x, y: y, w: w, h: h, radius: radius },
      UTF8ToString(text), focused !== 0);
  },
  vantrel_host_control_state: function (pressed, current, dimmed, lang) {
    VantrelHost.controls.state(pressed, current !== 0, dimmed !== 0, UTF8ToString(lang));
  },
  vantrel_host_controls_end: function () { VantrelHost.controls.end(); },
  vantrel_host_announce: function (text) { VantrelHost.controls.announce(UTF8ToString(text)); },
  vantrel_host_texts: function (texts) { VantrelHost.controls.texts(UTF8ToString(texts).split('\x1f').slice(0, -1)); },
  vantrel_host_document_language: function (tag, turnText) { VantrelHost.controls.language(UTF8ToString(tag), UTF8ToString(turnText)); },
  vantrel_host_back_quits: function (quits) { VantrelHost.input.backQuits(quits !== 0); },
  vantrel_host_scene_loaded: function (name) { VantrelHost.controls.sceneLoaded(UTF8ToString(name)); },
  vantrel_host_busy: function (busy) { VantrelHost.controls.busy(busy !== 0); },

  vantrel_host_audio_rate: function () { return VantrelHost.audio.sampleRate(); },
  vantrel_host_audio_buffer: function (clip, rate, samples, count) {
    VantrelHost.audio.addBuffer(UTF8ToString(clip), rate, HEAP16.subarray(samples >> 1, (samples >> 1) + count));
  },
  vantrel_host_audio_play: function (source, clip, loop) { VantrelHost.audio.play(source, UTF8ToString(clip), loop !== 0); },
  vantrel_host_audio_stop: function (source) { VantrelHost.audio.stop(source); },
  vantrel_host_audio_release: function (source) { VantrelHost.audio.release(source); },
  vantrel_host_audio_volume: function (volume) { VantrelHost.audio.setVolume(volume); },

  vantrel_host_storage_available: function () { return VantrelHost.storage.available() ? 1 : 0; },
  vantrel_host_storage_get__deps: ['$vantrelWriteText'],
  vantrel_host_storage_get: function (key, out, size) {
    return vantrelWriteText(VantrelHost.storage.get(UTF8ToString(key)), out, size);
  },
  vantrel_host_storage_set: function (key, value) {
    return VantrelHost.storage.set(UTF8ToString(key), UTF8ToString(value)) ? 1 : 0;
  },
  vantrel_host_storage_changes: function () { return VantrelHost.storage.changes(); },

  vantrel_host_http_download: function (url) { return VantrelHost.net.download(UTF8ToString(url)); },
  vantrel_host_http_start: function (url) { return VantrelHost.net.start(UTF8ToString(url)); },
  vantrel_host_http_state: function (id) { return VantrelHost.net.state(id); },
  vantrel_host_http_error__deps: ['$vantrelWriteText'],
  vantrel_host_http_error: function (id, out, size) { return vantrelWriteText(VantrelHost.net.error(id), out, size); },
  vantrel_host_http_body__deps: ['$vantrelWriteText'],
  vantrel_host_http_body: function (id, out, size) { return vantrelWriteText(VantrelHost.net.body(id), out, size); },
  vantrel_host_http_forget: function (id) { VantrelHost.net.forget(id); },

  vantrel_host_config__deps: ['$vantrelWriteText'],
  vantrel_host_config: function (key, out, size) { return vantrelWriteText(VantrelHost.config(UTF8ToString(key)), out, size); },
  vantrel_host_language_tag__deps: ['$vantrelWriteText'],
  vantrel_host_language_tag: function (out, size) { return vantrelWriteText(VantrelHost.device.languageTag(), out, size); },
  vantrel_host_log: function (error, line) { VantrelHost.device.log(error !== 0, UTF8ToString(line)); },
  vantrel_host_open_url: function (url) { VantrelHost.device.openUrl(UTF8ToString(url)); },
  vantrel_host_share_text: function (text) { VantrelHost.device.shareText(UTF8ToString(text)); },
  vantrel_host_share_delivery: function () { return VantrelHost.device.shareDelivery(); },
  vantrel_host_quit: function () { VantrelHost.device.quit(); },
  vantrel_host_vibrate: function (milliseconds) { VantrelHost.device.vibrate(milliseconds); },
  vantrel_host_random_seed: function () { return VantrelHost.device.randomSeed(); },
  vantrel_host_comparison_form__deps: ['$vantrelWriteText'],
  vantrel_host_comparison_form: function (word, length, turkic, out, size) {
    return vantrelWriteText(VantrelHost.device.comparisonForm(UTF8ToString(word, length), turkic !== 0), out, size);
  },
  // The frame loop: Emscripten's own brought 20 KB of script for what these lines do here.
  vantrel_host_run_frames: function () { VantrelHost.frames.run(() => Module['_vantrel_frame']()); },
  vantrel_host_wake: function () { VantrelHost.frames.wake(); },
});
