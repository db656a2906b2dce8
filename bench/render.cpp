// Frame cost of the OpenGL renderer on the offscreen video driver (llvmpipe without a GPU):
// the test house block with its eight lights and fog at each quality level, and the UI pass
// with 500 elements.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/render/test_block.h"
#include "engine/render/window.h"
#include "engine/ui/graphics.h"

namespace morva {
namespace {

constexpr int kWidth = 1280, kHeight = 720;

Window* window() {
  static std::unique_ptr<Window> w = [] {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    WindowConfig c;
    c.width = kWidth;
    c.height = kHeight;
    c.offscreen = true;
    std::string error;
    return Window::open(c, error);
  }();
  return w.get();
}

TextureLibrary gameTextures() {
  TextureLibrary textures;
  std::vector<std::string> errors;
  textures.loadFolder(std::string(MORVA_SOURCE_DIR) + "/assets/textures", errors);
  return textures;
}

void frames(benchmark::State& state, World& world, Renderer& renderer) {
  renderer.render(world, kWidth, kHeight);  // textures and meshes are made on the first frame
  renderer.finish();
  for (auto _ : state) {
    renderer.render(world, kWidth, kHeight);
    renderer.finish();
  }
  state.counters["draws"] = renderer.stats().drawCalls;
  state.counters["lights"] = renderer.stats().lightsUsed;
}

void BM_TestBlockFrame(benchmark::State& state) {
  if (!window()) {
    state.SkipWithError("no offscreen OpenGL");
    return;
  }
  TextureLibrary textures = gameTextures();
  World world;
  RenderSettings settings;
  settings.fog = true;
  settings.fogEnd = 18;
  settings.setQualityLevel(int(state.range(0)));
  world.provide<RenderSettings>(&settings);
  buildTestBlock(world);
  Renderer renderer(textures);
  frames(state, world, renderer);
}
BENCHMARK(BM_TestBlockFrame)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// 500 screen textures over an empty view, alternating two sprites so the batches break.
void BM_Ui500Elements(benchmark::State& state) {
  if (!window()) {
    state.SkipWithError("no offscreen OpenGL");
    return;
  }
  TextureLibrary textures = gameTextures();
  World world;
  RenderSettings settings;
  world.provide<RenderSettings>(&settings);
  world.create("Main Camera")->addComponent<Camera>();
  int count = int(state.range(0));
  for (int i = 0; i < count; ++i) {
    auto* st = world.create("Icon")->addComponent<ScreenTexture>();
    st->pixelInset = {float(i % 25) * 50, float(i / 25) * 36, 48, 34};
    st->sprite.name = (i / 10) % 2 ? "white" : "trelvikVanlig";
  }
  Renderer renderer(textures);
  frames(state, world, renderer);
  state.counters["uiQuads"] = renderer.stats().uiQuads;
}
BENCHMARK(BM_Ui500Elements)->Arg(0)->Arg(500)->Unit(benchmark::kMillisecond);

// Generating one 256 × 256 texture of each surface pattern on the CPU: what a recipe costs
// when the texture cache does not hold it yet.
void BM_GenerateTexture(benchmark::State& state) {
  static const TexturePattern patterns[] = {TexturePattern::Wood,      TexturePattern::Plaster,
                                            TexturePattern::Wallpaper, TexturePattern::Concrete,
                                            TexturePattern::Brick,     TexturePattern::Metal,
                                            TexturePattern::Fabric,    TexturePattern::Noise};
  TextureRecipe recipe;
  recipe.pattern = patterns[state.range(0)];
  recipe.grime = 0.3f;
  state.SetLabel(texturePatternName(recipe.pattern));
  for (auto _ : state) benchmark::DoNotOptimize(generateTexture(recipe));
}
BENCHMARK(BM_GenerateTexture)->DenseRange(0, 7)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace morva

BENCHMARK_MAIN();
