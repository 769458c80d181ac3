#pragma once

// The page functions the game calls: canvas drawing, the mirrored controls, Web Audio, storage,
// requests and the browser's own services. host_imports.js implements each one by handing it to
// the page's scripts (web/js/); strings cross as UTF-8 in the module's memory.

#include <cstdint>

extern "C" {

// Drawing. A frame is begin_frame, the commands back to front, end_frame. Colours are 0xRRGGBBAA.
// Returns 1 when the canvas must be drawn again although the draw list did not change (a new size,
// a picture that has just been decoded).
int vantrel_host_view_stale();
// backdrop: the colour of the bands that letterbox the screen, the screen's own background.
void vantrel_host_begin_frame(std::uint32_t backdrop);
// softness: a shape that fades out over that many reference pixels on each side of its edge.
// scale_x, scale_y: its drawn size over its own (see vantrel_host_text).
void vantrel_host_shape(float x, float y, float w, float h, std::uint32_t fill, float radius, std::uint32_t border,
                        float border_width, float softness, float scale_x, float scale_y);
// The perspective of the commands that follow (taper 0: none), until the next call: the vertical
// distance from centre_y scales from 1 at the near edge of [left, left + width] to 1 - |taper| at
// the far one (the right when taper > 0).
void vantrel_host_perspective(float left, float width, float centre_y, float taper);
void vantrel_host_picture(const char* name, float x, float y, float w, float h, std::uint32_t tint, float scale_x,
                          float scale_y);
// A label's lines, fitted by the game, one a line of `lines` ('\n' between them), at that size.
void vantrel_host_text(const char* lines, float x, float y, float w, float h, std::uint32_t color, float size,
                       float line_height, int align, int bold, float scale_x, float scale_y);
// For the text-fitting rule: the canvas's advance width of `length` bytes of UTF-8 text at a
// size, and the browser's line breaks of such a text, one byte of out per byte (1: a line may
// break after it).
double vantrel_host_text_width(const char* text, int length, float size, int bold);
void vantrel_host_line_breaks(const char* text, int length, unsigned char* out);
void vantrel_host_end_frame();
// A picture the scene may show later, at that size: the page prepares it while it is idle. shown:
// 1 when it is shown already.
void vantrel_host_prepare_picture(const char* name, float w, float h, int shown);
// 1 once the canvas has shown a whole frame: one with all its pictures decoded.
int vantrel_host_view_whole();
// How long a frame of the game took, in milliseconds, for the page's measurements.
void vantrel_host_frame_time(double milliseconds, int drew);

// The mirrored controls: the whole set at once, in tree order. kind 0 is a button, 1 a slider.
void vantrel_host_controls_begin();
void vantrel_host_control(int kind, const char* name, const char* label, float x, float y, float w, float h,
                          float radius, float min, float max, float value);
// A text field, mirrored by an input element of the page: its text, and whether it has the focus.
void vantrel_host_text_control(const char* name, const char* label, float x, float y, float w, float h, float radius,
                               const char* text, int focused);
// The state of the control just added, for one that has one: pressed 1 or 0 for a switch (-1:
// none), current 1 for the ticked choice of a set, dimmed 1 for one shown switched off, and the
// BCP 47 tag of its name's language when that is not the page's (empty: the page's).
void vantrel_host_control_state(int pressed, int current, int dimmed, const char* lang);
void vantrel_host_controls_end();
// The live region's text, its lines separated by '\n'; empty says nothing.
void vantrel_host_announce(const char* text);
// The texts of the screen, each ended by U+001F, and the language they are in (a BCP 47 tag).
void vantrel_host_texts(const char* texts);
// turn_text: the notice for a screen too short for the controls, in that language.
void vantrel_host_document_language(const char* tag, const char* turn_text);
// 1 when the back key quits on the current scene (the home screen), else 0.
void vantrel_host_back_quits(int quits);
void vantrel_host_scene_loaded(const char* name);
// 1 while the game waits for the version download (the screen stands still), 0 once it goes on.
void vantrel_host_busy(int busy);

// Web Audio. A source id names one sound source of the game.
int vantrel_host_audio_rate();  // the output's sample rate, 0 without Web Audio
void vantrel_host_audio_buffer(const char* clip, int rate, const std::int16_t* samples, int count);
void vantrel_host_audio_play(int source, const char* clip, int loop);
void vantrel_host_audio_stop(int source);
void vantrel_host_audio_release(int source);  // the source is gone: its loop ends, a one-shot plays out
void vantrel_host_audio_volume(float volume);

// Storage: 1 when localStorage can be read and written, else 0 (with the reason logged).
int vantrel_host_storage_available();
// The stored text of a key into out (at most size bytes with the terminator); -1 when missing.
int vantrel_host_storage_get(const char* key, char* out, int size);
int vantrel_host_storage_set(const char* key, const char* value);  // 1 when written
// How many times another tab of the page has changed the game's storage (its `storage` events).
int vantrel_host_storage_changes();

// Requests, all in the background; the page never blocks. download fetches a text whose body is
// read once it has succeeded; start sends a request whose success alone counts.
int vantrel_host_http_download(const char* url);  // an id
int vantrel_host_http_start(const char* url);  // an id
int vantrel_host_http_state(int id);  // 0 running, 1 succeeded, 2 failed
int vantrel_host_http_error(int id, char* out, int size);
int vantrel_host_http_body(int id, char* out, int size);
void vantrel_host_http_forget(int id);

// The browser.
int vantrel_host_config(const char* key, char* out, int size);  // a page setting; -1 when unset
int vantrel_host_language_tag(char* out, int size);
void vantrel_host_log(int error, const char* line);
void vantrel_host_open_url(const char* url);
// Hands a text to the share sheet, or to the clipboard without one. Both answer later:
// vantrel_host_share_delivery() says where the last text went, 3 until it is known, 2 the share
// sheet, 1 the clipboard, 0 nowhere (neither is there, the player closed the sheet, the clipboard
// refused it). The page's loop is woken when it is known.
void vantrel_host_share_text(const char* text);
int vantrel_host_share_delivery();
void vantrel_host_quit();
// navigator.vibrate where the browser has it; nothing elsewhere.
void vantrel_host_vibrate(int milliseconds);
// The comparison form of a word (platform/case_folding.h) by the browser's own Unicode functions,
// into out (at most size bytes with the terminator); returns its length. turkic: 1 for Turkish.
int vantrel_host_comparison_form(const char* word, int length, int turkic, char* out, int size);
double vantrel_host_random_seed();
// Calls vantrel_frame() at the browser's animation frames from now on, until one throws: at the
// next one when it returns 0, after that many seconds when it returns more, and when woken
// (vantrel_host_wake) when it returns a negative number.
void vantrel_host_run_frames();
// Something for the game came (input, a request's end): the next animation frame runs a frame.
void vantrel_host_wake();

}  // extern "C"
