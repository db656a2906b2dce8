// Renders a scene from a chosen eye, or as a plan from straight above, into a PNG: the house's
// pictures for its docs and for whoever builds a room and wants to look at it.
//
//   house_shot OUT.png X Y Z YAW PITCH [WIDTH HEIGHT]        an eye at (X, Y, Z)
//   house_shot OUT.png --plan X0 X1 Z0 Z1 FLOOR_Y CUT_Y [WIDTH HEIGHT]
//                                       everything between FLOOR_Y and CUT_Y seen from above;
//                                       what starts less than 0.6 m under the cut (ceilings,
//                                       the slab above) is left out, so a cut just over the
//                                       walls' tops draws them as lines
// Options before OUT: --scene NAME (default "Scene"), --quality 0|1|2 (default 1), --fog,
// --marks (a red ball on each of Morva's waypoints "Nav1".."Nav16", a yellow one on every
// item, found by its tag, inactive ones too), --navmesh (Morva's mesh as cyan dots, one on
// each of its triangles and along their edges). A plan is lit evenly, so every room shows.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/game_setup.h"
#include "engine/core/world.h"
#include "engine/nav/navigation.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/render/window.h"
#include "engine/ui/graphics.h"
#include "engine/ui/layout.h"

using namespace morva;

namespace {

int usage(const char* self) {
  std::fprintf(stderr,
               "usage: %s [--scene NAME] [--quality 0|1|2] [--fog] OUT.png X Y Z YAW PITCH "
               "[WIDTH HEIGHT]\n"
               "       %s [options] OUT.png --plan X0 X1 Z0 Z1 FLOOR_Y CUT_Y [WIDTH HEIGHT]\n",
               self, self);
  return 2;
}

// The tags the items carry, loose or in their stashes.
const char* const kItemTags[] = {
    "avbitare",    "hammer",       "vas",           "vas2",      "safekey",     "exitkey",
    "hanglockkey", "dpadlockCode", "armborst",      "weaponkey", "screwdriver", "plankawalk",
    "battery",     "tb1",          "tb2",           "tb3",       "tb4",         "playhousekey",
    "melon",       "teddy",        "kugg1",         "kugg2",     "message",     "brunnsvevpickup",
    "shotgun",     "shotgunp1",    "shotgunp2",     "shotgunp3", "carkey",      "topplock",
    "carbattery",  "gascan",       "wrench",        "sparkplug", "meat",        "specialkey",
    "book",        "pepperspray",  "remotecontrol", "birdseed",  "freezetrap",  "arrow",
    "ammo"};

bool isItemTag(const std::string& tag) {
  for (const char* t : kItemTags)
    if (tag == t) return true;
  return false;
}

void mark(World& world, const Vec3& at, float radius, const Color& color) {
  Object* ball = world.create("HouseShotMark");
  ball->transform().setPosition(at);
  auto* r = ball->addComponent<MeshRenderer>();
  r->mesh = "sphere";
  r->radius = radius;
  r->segments = 12;
  r->color = color;
  r->rebuild();
}

// Balls over the waypoints and the items, high enough to show above furniture.
void addMarks(World& world) {
  std::vector<std::pair<Vec3, bool>> spots;  // where, and whether it is a waypoint
  world.eachObject([&](Object& o) {
    bool waypoint = o.name().size() > 3 && o.name().compare(0, 3, "Nav") == 0 &&
                    std::isdigit(static_cast<unsigned char>(o.name()[3]));
    if (waypoint || isItemTag(o.tag())) spots.push_back({o.transform().position(), waypoint});
  });
  for (const auto& [at, waypoint] : spots) {
    if (waypoint)
      mark(world, at + Vec3(0, 1.0f, 0), 0.55f, {1, 0.1f, 0.08f, 1});
    else
      mark(world, at + Vec3(0, 0.3f, 0), 0.28f, {1, 0.9f, 0.1f, 1});
  }
}

// The lowest point of what a renderer draws, near enough for a plan.
float bottomOf(const MeshRenderer& r) {
  const Transform& t = r.transform();
  float y = t.position().y;
  float scale = t.lossyScale().y;
  if (r.mesh == "wall") return y;
  if (r.mesh == "sphere") return y - r.radius * scale;
  if (r.mesh == "cylinder" || r.mesh == "cone" || r.mesh == "capsule")
    return y - r.height * 0.5f * scale;
  // Boxes and planes, turned or not: the lowest of their corners.
  float lowest = y;
  Vec3 h = r.size * 0.5f;
  for (int i = 0; i < 8; ++i) {
    Vec3 c((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z);
    lowest = std::min(lowest, t.transformPoint(c).y);
  }
  return lowest;
}

// Dots over Morva's mesh: at each triangle's middle and along its edges.
void addNavmeshDots(World& world, Navigation& nav) {
  std::vector<Vec3> t = nav.debugTriangles();
  for (size_t i = 0; i + 2 < t.size(); i += 3) {
    Vec3 mid = (t[i] + t[i + 1] + t[i + 2]) / 3.0f;
    for (int k = 0; k < 3; ++k) {
      Vec3 a = t[i + k], b = t[i + (k + 1) % 3];
      int steps = std::max(1, int(glm::length(b - a) / 0.5f));
      for (int j = 0; j < steps; ++j) {
        Vec3 p = glm::mix(a, b, float(j) / float(steps));
        mark(world, glm::mix(p, mid, 0.08f) + Vec3(0, 0.15f, 0), 0.07f, {0.1f, 0.95f, 1, 1});
      }
    }
    mark(world, mid + Vec3(0, 0.15f, 0), 0.1f, {0.1f, 0.95f, 1, 1});
  }
}

bool number(const char* text, float& out) {
  char* end = nullptr;
  out = std::strtof(text, &end);
  return end != text && *end == '\0' && std::isfinite(out);
}

}  // namespace

int main(int argc, char** argv) {
  std::string scene = "Scene";
  int quality = 1;
  bool fog = false;
  bool marks = false;
  bool navmesh = false;
  int i = 1;
  for (; i < argc && argv[i][0] == '-' && argv[i][1] == '-'; ++i) {
    std::string flag = argv[i];
    if (flag == "--scene" && i + 1 < argc) {
      scene = argv[++i];
    } else if (flag == "--quality" && i + 1 < argc) {
      quality = std::atoi(argv[++i]);
    } else if (flag == "--fog") {
      fog = true;
    } else if (flag == "--marks") {
      marks = true;
    } else if (flag == "--navmesh") {
      navmesh = true;
    } else {
      return usage(argv[0]);
    }
  }
  if (argc - i < 2) return usage(argv[0]);
  std::filesystem::path out = argv[i++];
  bool plan = std::string(argv[i]) == "--plan";
  if (plan) ++i;
  const size_t needed = plan ? 6 : 5;
  std::vector<float> v;
  for (; i < argc; ++i) {
    float f = 0;
    if (!number(argv[i], f)) return usage(argv[0]);
    v.push_back(f);
  }
  if (v.size() != needed && v.size() != needed + 2) return usage(argv[0]);
  int width = v.size() > needed ? int(v[needed]) : 1280;
  int height = v.size() > needed ? int(v[needed + 1]) : 720;
  if (width < 16 || height < 16 || width > 8192 || height > 8192) return usage(argv[0]);

  WindowConfig config;
  config.width = width;
  config.height = height;
  config.offscreen = true;
  std::string error;
  auto window = Window::open(config, error);
  if (!window) {
    std::fprintf(stderr, "%s: %s\n", argv[0], error.c_str());
    return 1;
  }
  GameOptions options;
  options.assets = assetsFolder("");
  options.settings = std::filesystem::temp_directory_path() / "morva-house-shot";
  std::filesystem::create_directories(options.settings);
  Game game(options);
  World& world = *game.world;
  if (!world.loadSceneNow(scene)) {
    std::fprintf(stderr, "%s: cannot load the scene %s\n", argv[0], scene.c_str());
    return 1;
  }
  world.frame(0.02f);
  // The picture is of the house, not of the controls over it.
  std::vector<Object*> screens;
  for (Canvas* c : world.live<Canvas>()) screens.push_back(&c->object());
  for (ScreenTexture* t : world.live<ScreenTexture>()) screens.push_back(&t->object());
  for (Object* o : screens) o->setActive(false);
  if (plan) {
    float cutY = v[5];
    std::vector<MeshRenderer*> above;
    for (MeshRenderer* r : world.live<MeshRenderer>())
      if (bottomOf(*r) > cutY - 0.6f) above.push_back(r);
    for (MeshRenderer* r : above) r->setEnabled(false);
  }
  if (marks) addMarks(world);
  if (navmesh && game.navigation) addNavmeshDots(world, *game.navigation);

  // Our eye draws over every camera of the scene.
  Object* eye = world.create("HouseShotCamera");
  auto* camera = eye->addComponent<Camera>();
  camera->depth = 1000;
  camera->clearColor = {0.01f, 0.01f, 0.015f, 1};
  if (plan) {
    float x0 = v[0], x1 = v[1], z0 = v[2], z1 = v[3], floorY = v[4], cutY = v[5];
    camera->orthographic = true;
    float wide = float(width) / float(height);
    camera->orthographicSize = std::max((z1 - z0) / 2, (x1 - x0) / 2 / wide) * 1.04f;
    eye->transform().setPosition({(x0 + x1) / 2, cutY, (z0 + z1) / 2});
    eye->transform().setEulerAngles({90, 0, 0});
    camera->nearClipPlane = 0.01f;
    camera->farClipPlane = std::max(0.1f, cutY - floorY + 0.5f);
    game.render->ambientLight = {0.85f, 0.85f, 0.85f, 1};
  } else {
    eye->transform().setPosition({v[0], v[1], v[2]});
    eye->transform().setEulerAngles({v[4], v[3], 0});  // pitch down is positive
    camera->fieldOfView = 60;
    camera->nearClipPlane = 0.1f;
    camera->farClipPlane = fog ? 18 : 35;
  }
  game.render->setQualityLevel(quality);
  game.render->fog = fog;
  world.frame(0.02f);

  Renderer renderer(*game.textures);
  renderer.render(world, width, height);
  Bitmap image = renderer.readPixels(width, height);
  window->swap();
  if (!writePng(out.string(), image)) {
    std::fprintf(stderr, "%s: cannot write %s\n", argv[0], out.string().c_str());
    return 1;
  }
  const RenderStats& stats = renderer.stats();
  std::printf("%s: %d draw calls, %zu triangles\n", out.string().c_str(), stats.drawCalls,
              stats.triangles);
  return 0;
}
