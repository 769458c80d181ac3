#pragma once

// A picture written as a PNG file, every step checked: the picture is encoded in memory, then
// written and closed, and a failure at any of them (a full disk, a size limit) is reported and
// leaves no partial file behind.

#include <SDL.h>

#include <string>

namespace vantrel::desktop {

// Returns an empty string, or why the file could not be written ("cannot write FILE: ...").
// Something other than a regular file in its place (a device) is written to but never removed.
std::string write_png_file(SDL_Surface* picture, const std::string& path);

}  // namespace vantrel::desktop
