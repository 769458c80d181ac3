// The outbound links: each button hands its own address to the system and nothing else happens.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "app_fixture.h"

namespace vantrel::testing {
namespace {

// Checks that pressing a link button hands one address to the system and leaves scene, sound, log
// and settings as they were. The first test walks a table of buttons with a new App per row, and
// with addresses that all differ, so that a button wired to another link's address fails. The
// remaining tests use the built-in addresses: they compare two buttons, press one twice and check
// how the defaults begin and what they contain.
scenes::AppConfig distinct_addresses() {
  scenes::AppConfig config;
  shell::Addresses& a = config.addresses;
  a.store = "https://store.test/details?id=com.Brennavik.TheVantrel";
  a.developer = "https://store.test/developer?id=Brennavik&hl=es_419";
  a.author_ulmar = "https://profiles.test/in/ulmar";
  a.author_kesto = "https://profiles.test/in/kesto";
  a.icon_credit = "https://icons.test/authors/freepik";
  return config;
}

struct Link {
  std::string_view scene;
  std::string_view button;
  // A pointer to member instead of a string, so that a row is read against the config of the App
  // under test.
  std::string shell::Addresses::*address;
};

const Link kLinks[] = {
    {"Main", "PuntuarApp", &shell::Addresses::store},
    {"Update_App", "PuntuarApp", &shell::Addresses::store},
    {"Credits", "Link_brennavik", &shell::Addresses::developer},
    {"Credits", "Link_ulmar", &shell::Addresses::author_ulmar},
    {"Credits", "Link_kesto", &shell::Addresses::author_kesto},
    {"Credits", "Link_flaticon", &shell::Addresses::icon_credit},
};

TEST(Links, EachButtonOpensItsAddressAndTheSceneStays) {
  for (const Link& link : kLinks) {
    SCOPED_TRACE(std::string(link.scene) + " / " + std::string(link.button));
    App app;
    app.config = distinct_addresses();
    app.launch(link.scene);
    app.frame();
    // Counted from after the launch frame, since the start-up may itself play, load and log:
    // "Main" starts its music, for one.
    const auto events = app.audio.events;
    const std::size_t loads = app.loads.size();
    const std::size_t lines = app.log.lines.size();
    ASSERT_TRUE(app.tap(link.button));
    app.frames(5);
    // Comparing the whole list catches a press that opens nothing, a wrong address or the right
    // one twice.
    EXPECT_EQ(app.os.opened, (std::vector<std::string>{app.config.addresses.*link.address}));
    EXPECT_EQ(app.scene(), link.scene);
    EXPECT_EQ(app.loads.size(), loads);
    EXPECT_EQ(app.audio.events, events) << "a link makes no sound";
    EXPECT_EQ(app.log.lines.size(), lines);
    EXPECT_TRUE(app.stored_values().empty());
  }
}

TEST(Links, RatingAndUpdateOpenTheSameStorePage) {
  App app;
  app.launch("Main");
  app.frame();
  ASSERT_TRUE(app.tap("PuntuarApp"));
  app.engine().load("Update_App");
  app.frame();
  ASSERT_TRUE(app.tap("PuntuarApp"));
  // Fatal, because the indexing below needs both entries.
  ASSERT_EQ(app.os.opened.size(), 2u);
  EXPECT_EQ(app.os.opened[0], app.os.opened[1]);
  EXPECT_EQ(app.os.opened[0], shell::Addresses{}.store);
}

TEST(Links, PressingAgainOpensAgain) {
  App app;
  app.launch("Credits");
  ASSERT_TRUE(app.tap("Link_kesto"));
  ASSERT_TRUE(app.tap("Link_kesto"));
  // Two equal entries: the second press is neither dropped nor merged with the first.
  EXPECT_EQ(app.os.opened, (std::vector<std::string>(2, shell::Addresses{}.author_kesto)));
}

bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// The built-in addresses point where they must.
TEST(Links, BuiltInAddresses) {
  const shell::Addresses a;
  EXPECT_TRUE(a.store.starts_with("https://play.google.com/store/apps/details?")) << a.store;
  EXPECT_TRUE(contains(a.store, "id=com.Brennavik.TheVantrel")) << a.store;
  EXPECT_TRUE(a.developer.starts_with("https://play.google.com/store/apps/developer?")) << a.developer;
  EXPECT_TRUE(contains(a.developer, "id=Brennavik")) << a.developer;
  EXPECT_TRUE(contains(a.developer, "hl=es_419")) << a.developer;
  EXPECT_TRUE(a.author_ulmar.starts_with("https://www.linkedin.com/in/")) << a.author_ulmar;
  EXPECT_TRUE(a.author_kesto.starts_with("https://www.linkedin.com/in/")) << a.author_kesto;
  // The two prefix checks above accept the same profile for both authors; this one does not.
  EXPECT_NE(a.author_ulmar, a.author_kesto);
  EXPECT_TRUE(a.icon_credit.starts_with("https://www.flaticon.com/authors/freepik")) << a.icon_credit;
  // The version file belongs to whoever publishes a build: no third party's is built in.
  EXPECT_EQ(a.version_file, "");
  EXPECT_TRUE(a.probe.starts_with("http://")) << a.probe;
}

}  // namespace
}  // namespace vantrel::testing
