// Frame cost of the OpenGL renderer on the offscreen video driver (llvmpipe without a GPU):
// the test house with its eight lights and fog at each quality level, alone and among 10,000
// inert objects (printed as a ratio: the renderer should pay only for what it draws), the
// house's first frame with and without the texture cache, and the UI pass with 500 elements.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/ratio_reporter.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/graphics.h"
#include "tests/engine/render/house_view.h"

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

// The house in fog at a quality level, plus `inert` plain objects (a transform, nothing to
// draw) spread over the grounds.
struct HouseScene {
  TextureLibrary textures = gameTextures();
  World world;
  RenderSettings settings;

  HouseScene(int quality, int inert) {
    settings.fog = true;
    settings.fogEnd = 18;
    settings.setQualityLevel(quality);
    world.provide<RenderSettings>(&settings);
    house::buildView(world);
    Object* crowd = world.create("Crowd");
    for (int i = 0; i < inert; ++i)
      world.create("Inert", crowd)->transform().setPosition({float(i % 100), 0, float(i / 100)});
  }
};

constexpr int kInertObjects = 10000;

void houseFrames(benchmark::State& state, int inert) {
  if (!window()) {
    state.SkipWithError("no offscreen OpenGL");
    return;
  }
  HouseScene scene(int(state.range(0)), inert);
  Renderer renderer(scene.textures);
  frames(state, scene.world, renderer);
}

void BM_HouseFrame_Alone(benchmark::State& state) {
  houseFrames(state, 0);
}
BENCHMARK(BM_HouseFrame_Alone)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_HouseFrame_AmongInertObjects(benchmark::State& state) {
  houseFrames(state, kInertObjects);
}
BENCHMARK(BM_HouseFrame_AmongInertObjects)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The UI's draw list alone, which the renderer builds every frame: it still walks every
// object's tree looking for canvases, so this shows what the inert objects cost there.
void uiDrawLists(benchmark::State& state, int inert) {
  HouseScene scene(0, inert);
  for (auto _ : state) benchmark::DoNotOptimize(buildUiDrawList(scene.world, {kWidth, kHeight}));
}

void BM_UiDrawList_Alone(benchmark::State& state) {
  uiDrawLists(state, 0);
}
BENCHMARK(BM_UiDrawList_Alone)->Unit(benchmark::kMicrosecond);

void BM_UiDrawList_AmongInertObjects(benchmark::State& state) {
  uiDrawLists(state, kInertObjects);
}
BENCHMARK(BM_UiDrawList_AmongInertObjects)->Unit(benchmark::kMicrosecond);

// From a new renderer to the house's first frame on screen: with an empty texture cache every
// recipe is generated (on worker threads), with a filled one they are read back.
void BM_HouseFirstFrame(benchmark::State& state) {
  if (!window()) {
    state.SkipWithError("no offscreen OpenGL");
    return;
  }
  bool cached = state.range(0) != 0;
  HouseScene scene(1, 0);
  std::filesystem::path cache =
      std::filesystem::temp_directory_path() / "morva_bench_texture_cache";
  std::filesystem::remove_all(cache);
  if (cached) Renderer(scene.textures, {cache}).render(scene.world, kWidth, kHeight);
  for (auto _ : state) {
    if (!cached) std::filesystem::remove_all(cache);
    // Timed to the frame on screen; the workers still busy with other recipes stop after.
    auto start = std::chrono::steady_clock::now();
    Renderer renderer(scene.textures, {cache});
    renderer.render(scene.world, kWidth, kHeight);
    renderer.finish();
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  std::filesystem::remove_all(cache);
  state.SetLabel(cached ? "cache filled" : "cache empty");
}
BENCHMARK(BM_HouseFirstFrame)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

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

int main(int argc, char** argv) {
  return morva::bench::runWithRatios(argc, argv, "_AmongInertObjects", "_Alone", "the house alone",
                                     1.10);
}
