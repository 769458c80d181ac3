#pragma once

// SIGTERM and SIGINT as a quit that the window's event loop sees whenever they come. SDL's own
// handlers set a flag that the loop reads before it goes to sleep, so a signal that came between
// the two woke nothing, and a still window slept on. Here the handler writes a byte to a pipe,
// and a thread of its own turns each byte into an SDL_QUIT event, which wakes the loop wherever
// it waits.

namespace vantrel::desktop {

// Before SDL_Init: SDL installs no handlers of its own.
void leave_quit_signals_to_us();
// After SDL_Init. False when no pipe could be made: the signals then end the program at once.
bool forward_quit_signals();

}  // namespace vantrel::desktop
