/*
 * Checks which addresses the desktop host agrees to open and what its menu callbacks do. The
 * launcher is a function passed in by the test that records the address, so no browser starts, and
 * an exit is read back from the World as a quit request.
 */
#include "game/host/host.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"

namespace morva::host {
namespace {

TEST(Host, OnlyPlainHttpAddressesAreOpened) {
  struct Case {
    const char* url;
    bool safe;
  } cases[] = {
      {"https://example.org/games", true},
      {"http://example.org", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"https://", false},
      {"https://example.org/$(rm -rf ~)", false},
      {"https://example.org/a b", false},
      {"https://example.org/\"quoted\"", false},
      {"--help", false},
      {"", false},
  };
  for (auto c : cases) EXPECT_EQ(isSafeWebAddress(c.url), c.safe) << c.url;
}

TEST(Host, ShowMoreOpensTheConfiguredAddressThroughTheLauncherOnly) {
  World world;
  std::vector<std::string> launched;
  DesktopHost host(world, "https://example.org/more", [&](const std::string& url) {
    launched.push_back(url);
    return true;
  });
  host.onShowMore();
  EXPECT_FALSE(host.openWebPage("ftp://example.org"));
  EXPECT_EQ(launched, std::vector<std::string>{"https://example.org/more"});

  // With an empty address configured, onShowMore() must not reach the launcher. Both hosts push to
  // the same list, so it stays at the one entry from above.
  DesktopHost unset(world, "", [&](const std::string& url) {
    launched.push_back(url);
    return true;
  });
  unset.onShowMore();
  EXPECT_EQ(launched.size(), 1u);
}

TEST(Host, ExitQuitsAfterTheFrame) {
  World world;
  DesktopHost host(world, "");
  host.onExit();
  EXPECT_TRUE(world.quitRequested());
}

}  // namespace
}  // namespace morva::host
