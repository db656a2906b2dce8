// Renders the test house from its viewpoints into PNGs: lit, fogged and at the three
// quality levels. Usage: render_docs_shots OUTPUT_FOLDER [WIDTH HEIGHT]
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "tests/engine/render/house_view.h"

using namespace morva;

namespace {

// One picture to take: `viewpoint` goes to house::aim, `quality` to setQualityLevel, and `fog`
// picks both the fog switch and the far plane.
struct Shot {
  const char* file;
  int viewpoint;
  int quality;
  bool fog;
};

}  // namespace

// Exits with 2 for bad arguments and 1 when the window cannot open, a PNG cannot be written or the
// renderer counted errors.
int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_FOLDER [WIDTH HEIGHT]\n", argv[0]);
    return 2;
  }
  std::filesystem::path out = argv[1];
  // The size is read only when both numbers are given; a lone WIDTH leaves 1280 by 720. Text that
  // is no number becomes 0 in atoi and is refused by the check below.
  int width = argc > 3 ? std::atoi(argv[2]) : 1280, height = argc > 3 ? std::atoi(argv[3]) : 720;
  if (width <= 0 || height <= 0) {
    std::fprintf(stderr, "%s: width and height must be positive\n", argv[0]);
    return 2;
  }
  WindowConfig config;
  config.width = width;
  config.height = height;
  config.offscreen = true;
  std::string error;
  // Declared before the textures, world and renderer, so it outlives them when main returns.
  auto window = Window::open(config, error);
  if (!window) {
    std::fprintf(stderr, "%s: %s\n", argv[0], error.c_str());
    return 1;
  }
  TextureLibrary textures;
  std::vector<std::string> problems;
  textures.loadFolder(std::filesystem::path(MORVA_SOURCE_DIR) / "assets/textures", problems);
  // Texture problems are printed but do not stop the run.
  for (auto& p : problems) std::fprintf(stderr, "%s\n", p.c_str());
  World world;
  RenderSettings settings;
  world.provide<RenderSettings>(&settings);
  house::View view = house::buildView(world);
  Renderer renderer(textures);
  renderer.setErrorChecks(true);
  const Shot shots[] = {
      {"render_house_lit.png", 0, 2, false},      {"render_house_fog.png", 0, 2, true},
      {"render_house_upstairs.png", 2, 2, false}, {"render_quality_low.png", 1, 0, false},
      {"render_quality_medium.png", 1, 1, false}, {"render_quality_high.png", 1, 2, false},
  };
  for (const Shot& s : shots) {
    house::aim(view, s.viewpoint);
    settings.setQualityLevel(s.quality);
    settings.fog = s.fog;
    // The "darker" mode: a short view under a grey night fog.
    settings.fogStart = 0;
    settings.fogEnd = 16;
    settings.fogColor = {0.1f, 0.11f, 0.13f, 1};
    // With fog the view is cut at 18 m, 2 m beyond where the fog ends. Without it, 35 m keeps more
    // of the house in sight. It is set for each shot because they all share one camera.
    view.camera->farClipPlane = s.fog ? 18 : 35;
    renderer.render(world, width, height);
    // Read before swap(), since a back buffer's contents are in general undefined after one.
    Bitmap image = renderer.readPixels(width, height);
    window->swap();
    std::string path = (out / s.file).string();
    if (!writePng(path, image)) {
      std::fprintf(stderr, "%s: cannot write %s\n", argv[0], path.c_str());
      return 1;
    }
    std::printf("%s  (%d draws, %d lights, view %dx%d, %dx MSAA)\n", path.c_str(),
                renderer.stats().drawCalls, renderer.stats().lightsUsed, renderer.stats().viewWidth,
                renderer.stats().viewHeight, renderer.stats().samples);
  }
  for (auto& line : world.log().recent()) std::fprintf(stderr, "%s\n", line.c_str());
  // Errors counted during the shots make the run fail even though all the pictures were written.
  return renderer.errorsFound() == 0 ? 0 : 1;
}
