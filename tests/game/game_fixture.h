#pragma once
// A headless game as the app wires it, with a settings folder of its own and recording ads and
// host, for the behaviour tests.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/game_setup.h"
#include "engine/anim/animation.h"
#include "engine/audio/audio.h"
#include "engine/core/world.h"
#include "engine/ui/controls.h"
#include "game/ads/ads.h"
#include "game/host/host.h"

namespace morva::testing {

// Gives an object (a door leaf, a lock, a lever) an Animation with the game's clips of these
// names, stopped, as the house's objects have them.
inline void addClips(Object& o, std::vector<std::string> clips) {
  auto* a = o.getComponent<Animation>();
  if (!a) a = o.addComponent<Animation>();
  a->playAutomatically = false;
  a->clips = std::move(clips);
  a->resolveClips();
}

struct RecordingAds : ads::Ads {
  std::vector<std::string> calls;
  void showBanner() override { calls.push_back("showBanner"); }
  void hideBanner() override { calls.push_back("hideBanner"); }
  bool interstitialReady() const override { return false; }
  void showInterstitial() override { calls.push_back("showInterstitial"); }
};

struct RecordingHost : host::Host {
  std::vector<std::string> calls;
  void onExit() override { calls.push_back("onExit"); }
  void onShowMore() override { calls.push_back("onShowMore"); }
  bool openWebPage(const std::string& url) override {
    calls.push_back("open " + url);
    return true;
  }
};

class GameTest : public ::testing::Test {
 protected:
  void SetUp() override { start(); }

  void start() {
    settingsDir = std::filesystem::temp_directory_path() /
                  ("morva-test-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(settingsDir);
    GameOptions options;
    options.assets = std::filesystem::path(MORVA_SOURCE_DIR) / "assets";
    options.settings = settingsDir;
    game = std::make_unique<Game>(options);
    world().provide<ads::Ads>(&ads);
    world().provide<host::Host>(&host);
  }
  void TearDown() override {
    game.reset();
    std::filesystem::remove_all(settingsDir);
  }

  World& world() { return *game->world; }
  Audio& audio() { return *game->audio; }
  SettingsStore& settings() { return world().settings(); }

  void load(const std::string& scene) { ASSERT_TRUE(world().loadSceneNow(scene)) << scene; }
  void frames(int n, float dt = 0.02f) {
    for (int i = 0; i < n; ++i) world().frame(dt);
  }
  // Runs frames until `seconds` of scaled time have passed.
  void runFor(double seconds, float dt = 0.02f) {
    double until = world().time().time + seconds;
    while (world().time().time < until - 1e-6) world().frame(dt);
  }
  Object& object(const std::string& name) {
    Object* o = world().find(name);
    EXPECT_NE(o, nullptr) << "no active object " << name;
    return *o;
  }
  Button& button(const std::string& name) { return *object(name).getComponent<Button>(); }

  std::filesystem::path settingsDir;
  RecordingAds ads;
  RecordingHost host;
  std::unique_ptr<Game> game;
};

}  // namespace morva::testing
