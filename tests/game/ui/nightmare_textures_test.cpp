// Nightmare mode's textures: chosen once as the object starts, from the stored mode, on the
// renderer's first or second material.

#include "game/ui/nightmare_textures.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/render/mesh_renderer.h"
#include "game/flow/settings_keys.h"
#include "tests/game/game_fixture.h"

namespace morva::testing {
namespace {

class NightmareTextures : public GameTest {
 protected:
  // A wall with `slots` materials, both showing "paint" until something swaps them.
  template <class Swap>
  Swap* wall(const std::string& name, int slots) {
    Object* o = world().create(name);
    auto* renderer = o->addComponent<MeshRenderer>();
    renderer->materialCount = slots;
    renderer->mainTexture.name = renderer->mainTexture2.name = "paint";
    renderer->rebuild();
    auto* swap = o->addComponent<Swap>();
    swap->normalTexture.name = "wallpaper";
    swap->nightmareTexture.name = "wallpaperBloody";
    return swap;
  }
  static std::string textureOn(const Component& c, int slot) {
    return c.object().getComponent<MeshRenderer>()->material(slot)->mainTexture;
  }
};

// The stored mode, and which texture each kind of wall shows from its first frame.
struct Mode {
  const char* what;
  std::optional<int> stored;
  const char* shown;
};
void PrintTo(const Mode& m, std::ostream* os) {
  *os << m.what;
}

class NightmareTexturesByMode : public NightmareTextures,
                                public ::testing::WithParamInterface<Mode> {};

TEST_P(NightmareTexturesByMode, ShowFromTheFirstFrame) {
  const Mode& m = GetParam();
  if (m.stored) settings().setInt(keys::kNightmare, *m.stored);
  auto* first = wall<game::changeTextureNightmare>("Wallpaper", 1);
  auto* second = wall<game::changeTextureNightmareSecond>("BedSheets", 2);
  frames(1);
  EXPECT_EQ(textureOn(*first, 0), m.shown);
  EXPECT_EQ(textureOn(*second, 1), m.shown);
  EXPECT_EQ(textureOn(*second, 0), "paint");  // the second's own first material is left as it is
}

INSTANTIATE_TEST_SUITE_P(Cases, NightmareTexturesByMode,
                         ::testing::Values(Mode{"FreshInstall", std::nullopt, "wallpaper"},
                                           Mode{"Off", 0, "wallpaper"},
                                           Mode{"On", 1, "wallpaperBloody"},
                                           Mode{"AnyOtherValue", 2, "wallpaper"}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(NightmareTextures, TheSecondMaterialsSwapLeavesAOneMaterialRendererAlone) {
  settings().setInt(keys::kNightmare, 1);
  auto* single = wall<game::changeTextureNightmareSecond>("KitchenTable", 1);
  frames(1);
  EXPECT_EQ(textureOn(*single, 0), "paint");
}

TEST_F(NightmareTextures, ChangingTheModeLaterShowsOnlyInTheNextHouse) {
  auto* first = wall<game::changeTextureNightmare>("Wallpaper", 1);
  frames(1);
  settings().setInt(keys::kNightmare, 1);  // switched in the in-game menu
  frames(5);
  EXPECT_EQ(textureOn(*first, 0), "wallpaper");
  auto* next = wall<game::changeTextureNightmare>("WallpaperOfTheNextLoad", 1);
  frames(1);
  EXPECT_EQ(textureOn(*next, 0), "wallpaperBloody");
}

}  // namespace
}  // namespace morva::testing
