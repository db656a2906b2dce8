// Which assets folder the game reads: a flag or MORVA_ASSETS first, then the folder installed
// beside the binary, then the source tree, on a small installed prefix made on disk.

#include "app/assets_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/game_setup.h"

namespace morva {
namespace {
namespace fs = std::filesystem;

// A prefix laid out as `cmake --install` lays it: P/bin/morva and P/share/morva/scenes, with
// a source tree of its own beside it.
class InstalledPrefix : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    root_ = fs::temp_directory_path() / ("morva-assets-" + std::string(test->name()));
    fs::remove_all(root_);
    fs::create_directories(bin());
    fs::create_directories(source() / "scenes");
  }
  void TearDown() override { fs::remove_all(root_); }

  fs::path bin() const { return root_ / "prefix/bin"; }
  fs::path installed() const { return root_ / "prefix/share/morva"; }
  fs::path source() const { return root_ / "src/assets"; }
  void install() const { fs::create_directories(installed() / "scenes"); }

  AssetsFolderChoice choice() const {
    AssetsFolderChoice c;
    c.executable = bin() / "morva";
    c.installedFromBin = "../share/morva";
    c.sourceTree = source();
    return c;
  }

  fs::path root_;
};

TEST_F(InstalledPrefix, AFlagOrTheEnvironmentWinsOverAnInstallAndTheSourceTree) {
  install();
  struct Case {
    const char* flag;
    const char* environment;
    const char* expected;
  };
  for (const Case& c :
       {Case{"/mods/flag", "", "/mods/flag"}, Case{"/mods/flag", "/mods/env", "/mods/flag"},
        Case{"", "/mods/env", "/mods/env"}}) {
    AssetsFolderChoice in = choice();
    in.flag = c.flag;
    in.environment = c.environment;
    EXPECT_EQ(chooseAssetsFolder(in), fs::path(c.expected)) << c.flag << " | " << c.environment;
  }
}

TEST_F(InstalledPrefix, AnInstalledGameReadsTheFolderBesideItsBinary) {
  install();
  EXPECT_EQ(chooseAssetsFolder(choice()), installed());
}

TEST_F(InstalledPrefix, ABinaryWithNoInstalledAssetsBesideItReadsTheSourceTree) {
  // A build run in place: build/app/morva has no share/morva next to it.
  EXPECT_EQ(chooseAssetsFolder(choice()), source());
}

TEST_F(InstalledPrefix, AnInstalledFolderWithoutScenesDoesNotHideTheSourceTree) {
  fs::create_directories(installed() / "sounds");
  EXPECT_EQ(chooseAssetsFolder(choice()), source());
}

TEST_F(InstalledPrefix, AnUnknownBinaryPathFallsBackToTheSourceTree) {
  install();
  AssetsFolderChoice in = choice();
  in.executable.clear();
  EXPECT_EQ(chooseAssetsFolder(in), source());
}

TEST(RunningExecutable, IsThisTestBinary) {
  fs::path self = runningExecutable();
  ASSERT_FALSE(self.empty());
  EXPECT_EQ(self.filename(), "app_assets_tests");
}

// This binary is not installed, so with no MORVA_ASSETS the game's own rule gives the source
// tree it was built from, and MORVA_ASSETS (when not empty) wins over it.
TEST(AssetsFolder, ABuildRunInPlaceReadsItsSourceTreeUnlessTold) {
  ::unsetenv("MORVA_ASSETS");
  EXPECT_EQ(assetsFolder(""), fs::path(MORVA_SOURCE_DIR) / "assets");
  ::setenv("MORVA_ASSETS", "", 1);
  EXPECT_EQ(assetsFolder(""), fs::path(MORVA_SOURCE_DIR) / "assets");
  ::setenv("MORVA_ASSETS", "/mods/env", 1);
  EXPECT_EQ(assetsFolder(""), fs::path("/mods/env"));
  EXPECT_EQ(assetsFolder("/mods/flag"), fs::path("/mods/flag"));
  ::unsetenv("MORVA_ASSETS");
}

}  // namespace
}  // namespace morva
