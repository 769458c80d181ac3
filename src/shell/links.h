#pragma once

// Buttons that hand one fixed address to the system to open; the scene sets each address from
// the address settings.

#include <string>

#include "platform/component.h"

namespace vantrel::shell {

// The address settings and their built-in defaults. The version file has none: it belongs to
// whoever publishes the build, so each front end settles it (a build setting for the native ones,
// the page's own site on the web); with none, the version check fails as a failed download does.
struct Addresses {
  std::string store = "https://play.google.com/store/apps/details?id=com.Brennavik.TheVantrel";
  std::string developer = "https://play.google.com/store/apps/developer?id=Brennavik&hl=es_419";
  std::string author_ulmar = "https://www.linkedin.com/in/ulmar/";
  std::string author_kesto = "https://www.linkedin.com/in/kesto/";
  std::string icon_credit = "https://www.flaticon.com/authors/freepik";
  std::string version_file;
  std::string probe = "http://example.com/";
  // Where the update screen's button leads; empty: the store page. A web page is its own store:
  // there it is the page's own address, which the page opens by installing its newer build.
  std::string update;
};

class LinkButton : public platform::Component {
 public:
  std::string url;

 protected:
  void open() { services().os.open_url(url); }
};

class RateApp final : public LinkButton {
 public:
  void PuntuarApp() { open(); }
};

class LinkToBrennavik final : public LinkButton {
 public:
  void Link_brennavik() { open(); }
};

class LinkedinUlmar final : public LinkButton {
 public:
  void Link_ulmar() { open(); }
};

class LinkedinKesto final : public LinkButton {
 public:
  void Link_kesto() { open(); }
};

class LinkToFlaticonFreepik final : public LinkButton {
 public:
  void Link_flaticon() { open(); }
};

}  // namespace vantrel::shell
