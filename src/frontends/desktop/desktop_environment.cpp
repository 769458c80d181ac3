/*
 * Turns what SDL and the environment say about the user into plain values: a language tag, a
 * settings path, and yes or no for the debug log and for an address. The list from
 * preferred_locales is meant as input to interface_language_tag, which reads the environment only
 * when that list has no usable tag. Nothing is kept between calls, and a missing answer comes back
 * as an empty result, "und" or false.
 */
#include "frontends/desktop/desktop_environment.h"

#include <SDL.h>
#include <pwd.h>
#include <unistd.h>

#include <cctype>

namespace vantrel::desktop {

std::string interface_language_tag(const std::vector<std::string>& preferred_locales, const Getenv& getenv) {
  for (const std::string& tag : preferred_locales) {
    if (!tag.empty()) return tag;
  }
  // SDL reports nothing for LANG=C.UTF-8 or an unset LANG; the POSIX variables decide then.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    // The value is returned whole: LC_ALL empty and LANG=de_DE.UTF-8 give "de_DE.UTF-8", with the
    // underscore and the encoding still in it.
    if (const char* value = getenv(name); value && *value) return value;
  }
  return "und";
}

std::vector<std::string> preferred_locales() {
  std::vector<std::string> tags;
  SDL_Locale* locales = SDL_GetPreferredLocales();
  if (!locales) return tags;
  // SDL ends the array with an entry whose language is null. The strings are copied because
  // SDL_free below releases them along with the array.
  for (const SDL_Locale* l = locales; l->language; ++l) {
    std::string tag = l->language;
    if (l->country) tag += std::string("-") + l->country;
    tags.push_back(std::move(tag));
  }
  SDL_free(locales);
  return tags;
}

std::string settings_path(const Getenv& getenv) {
  std::string base;
  if (const char* xdg = getenv("XDG_CONFIG_HOME"); xdg && xdg[0] == '/') {
    base = xdg;
  } else {
    std::string home;
    if (const char* h = getenv("HOME"); h && *h) {
      home = h;
    } else if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) {
      home = pw->pw_dir;
    }
    if (home.empty()) return {};
    base = home + "/.config";
  }
  while (base.size() > 1 && base.back() == '/') base.pop_back();
  return base + "/vantrel/settings";
}

bool openable_address(std::string_view url) {
  std::string scheme;
  const std::size_t colon = url.find(':');
  if (colon == std::string_view::npos) return false;
  for (char c : url.substr(0, colon)) scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (scheme != "http" && scheme != "https") return false;
  if (url.substr(colon + 1, 2) != "//" || url.size() <= colon + 3) return false;
  for (char c : url) {
    const auto u = static_cast<unsigned char>(c);
    if (u <= 0x20 || u == 0x7F) return false;
  }
  return true;
}

bool debug_log_asked(const Getenv& getenv) {
  const char* v = getenv("VANTREL_DEBUG");
  return v && *v && std::string_view(v) != "0";
}

}  // namespace vantrel::desktop
