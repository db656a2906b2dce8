#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "engine/ui/graphics.h"
#include "tests/engine/render/house_view.h"
#include "tests/engine/render/mesa_leaks.h"

namespace morva {

// Outside any anonymous namespace, so the store that keeps the window reachable stays.
Window* keptGlesWindow = nullptr;

namespace {

// The renderer must run unchanged on OpenGL ES 3.0, the phones' API. Mesa offers ES
// contexts on the offscreen driver too, so the whole house block is drawn on one here.
TEST(OpenGlEs, DrawsTheHouseBlockWithoutErrors) {
  WindowConfig config;
  config.width = 320;
  config.height = 180;
  config.offscreen = true;
  config.openGlEs = true;
  std::string error;
  auto window = Window::open(config, error);
  if (!window) GTEST_SKIP() << "no OpenGL ES 3.0 context: " << error;

  TextureLibrary textures;
  std::vector<std::string> problems;
  textures.loadFolder(std::string(MORVA_SOURCE_DIR) + "/assets/textures", problems);
  World world;
  RenderSettings settings;
  world.provide<RenderSettings>(&settings);
  house::buildView(world);
  auto* st = world.create("blackScreenTexture")->addComponent<ScreenTexture>();
  st->pixelInset = {0, 0, 40, 40};
  st->sprite.name = "trelvikVanlig";
  Renderer renderer(textures);
  renderer.setErrorChecks(true);
  auto meanBrightness = [&] {
    renderer.render(world, config.width, config.height);
    Bitmap img = renderer.readPixels(config.width, config.height);
    window->swap();
    double sum = 0;
    for (size_t i = 0; i < img.rgba.size(); i += 4) sum += img.rgba[i] + img.rgba[i + 1];
    return sum / double(img.rgba.size() / 4) / 510.0;
  };
  for (int level : {0, 1, 2}) {
    settings.setQualityLevel(level);
    double clear = meanBrightness();
    settings.fog = true;
    settings.fogEnd = 4;
    double fogged = meanBrightness();
    settings.fog = false;
    EXPECT_GT(clear, 0.05) << "level " << level;
    EXPECT_GT(std::abs(clear - fogged), 0.02) << "level " << level;
  }
  EXPECT_EQ(renderer.stats().uiQuads, 1);
  EXPECT_EQ(renderer.errorsFound(), 0);
  for (auto& line : world.log().recent()) ADD_FAILURE() << line;
  // Kept open to the end of the process: closing the last context unloads the GL driver,
  // whose own allocations would then read as leaks to the sanitizer.
  keptGlesWindow = window.release();
}

}  // namespace
}  // namespace morva
