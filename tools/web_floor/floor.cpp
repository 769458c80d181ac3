// web-floor: the least a page of ours can do, to measure the game's page against in the same run.
// A module of the same toolchain that draws one frame on a canvas at the first animation frame
// and answers a tap by drawing again. Its first frame and its first answered tap are marked for
// the measurement (performance marks "floor-first-frame" and "floor-answered").

#include <emscripten.h>
#include <emscripten/html5.h>

namespace {

int taps = 0;

// The scripts below are JavaScript: the formatter would split its operators (!==, =>).
// clang-format off
// The canvas at the window's size and the device's pixel ratio, filled, with a rounded button.
EM_JS(void, floor_draw, (int taps), {
  const canvas = document.getElementById('screen');
  const ratio = window.devicePixelRatio || 1;
  const w = Math.round(document.documentElement.clientWidth * ratio);
  const h = Math.round(document.documentElement.clientHeight * ratio);
  if (canvas.width !== w || canvas.height !== h) {
    canvas.width = w;
    canvas.height = h;
  }
  const ctx = canvas.getContext('2d', {alpha : false});
  ctx.fillStyle = taps % 2 ? '#2B1A48' : '#1B1030';
  ctx.fillRect(0, 0, w, h);
  ctx.fillStyle = '#F5A623';
  ctx.beginPath();
  ctx.roundRect(w * 0.2, h * 0.45, w * 0.6, h * 0.1, h * 0.02);
  ctx.fill();
  ctx.fillStyle = '#1B1030';
  ctx.font = 'bold ' + Math.round(h * 0.04) + 'px sans-serif';
  ctx.textAlign = 'center';
  ctx.textBaseline = 'middle';
  ctx.fillText('Play', w / 2, h / 2);
});

EM_JS(void, floor_mark, (const char* name), { performance.mark(UTF8ToString(name)); });

// A tap is answered when the pointer goes up, as the game's buttons are.
EM_JS(void, floor_listen, (), {
  document.getElementById('screen').addEventListener(
      'pointerup', (event) => { Module['_floor_tap'](event.timeStamp); });
});
// clang-format on

EM_BOOL first_frame(double, void*) {
  floor_draw(taps);
  floor_mark("floor-first-frame");
  return EM_FALSE;
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void floor_tap(double) {
  ++taps;
  floor_draw(taps);
  if (taps == 1) floor_mark("floor-answered");
}

int main() {
  floor_listen();
  emscripten_request_animation_frame(first_frame, nullptr);
  return 0;
}
