// Pictures of Morva's body for whoever changes her look (tools/scenes/house/figure.py): her
// figure from four sides and her face with grey and with red eyes, a pose from each of her
// clips, and the three ragdolls lying where they fell and then come apart. Each is a sheet of
// pictures taken in the lit hall of the house, with the controls hidden.
//
//   morva_shots OUTDIR [--quality 0|1|2]
//
// writes OUTDIR/morva_look.png, OUTDIR/morva_clips.png and OUTDIR/morva_ragdolls.png.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/game_setup.h"
#include "engine/anim/animation.h"
#include "engine/anim/clip_player.h"
#include "engine/core/world.h"
#include "engine/nav/nav_components.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/render/window.h"
#include "engine/ui/graphics.h"
#include "engine/ui/layout.h"
#include "game/enemy/morva_flags.h"
#include "tools/script.h"

using namespace morva;

namespace {

constexpr int kCellW = 320, kCellH = 400;
constexpr float kFrame = 0.02f;
// Where she stands: the middle of the hall, under its lamp, facing the exit door.
const Vec3 kSpot{12.5f, 0.0f, 5.0f};
constexpr float kFacingTheDoor = 180;
// Her eye colours, as her behaviour sets them.
constexpr float kRed[3] = {0.2264151f, 0, 0};
constexpr float kGrey = 0.5882353f;

struct Sheet {
  int columns, rows;
  Bitmap image;
  Sheet(int c, int r) : columns(c), rows(r), image(c * kCellW, r * kCellH) {}
  // Cells fill from the top left, row by row.
  void put(int index, const Bitmap& cell) {
    int cx = index % columns, cy = index / columns;
    for (int y = 0; y < kCellH; ++y)
      for (int x = 0; x < kCellW; ++x) image.set(cx * kCellW + x, cy * kCellH + y, cell.at(x, y));
  }
};

class Shots {
 public:
  Shots(Game& game, int quality) : game_(game), world_(*game.world), renderer_(*game.textures) {
    game.render->setQualityLevel(quality);
    world_.frame(kFrame);
    // The pictures are of her, not of the controls over her.
    std::vector<Object*> screens;
    for (Canvas* c : world_.live<Canvas>()) screens.push_back(&c->object());
    for (ScreenTexture* t : world_.live<ScreenTexture>()) screens.push_back(&t->object());
    for (Object* o : screens) o->setActive(false);
    morva_ = world_.find("MorvaParent");
    if (morva_) {
      // She stands still for her pictures, whatever her mind would have her do.
      if (auto* ai = morva_->getComponent<game::EnemyAIMorva>()) ai->setEnabled(false);
      if (auto* agent = morva_->getComponent<NavMeshAgent>()) agent->setEnabled(false);
      morva_->transform().setPosition(kSpot);
      morva_->transform().setEulerAngles({0, kFacingTheDoor, 0});
    }
    Object* eye = world_.create("MorvaShotsCamera");
    camera_ = eye->addComponent<Camera>();
    camera_->depth = 1000;
    camera_->fieldOfView = 40;
    camera_->nearClipPlane = 0.05f;
    camera_->farClipPlane = 30;
    camera_->clearColor = {0.01f, 0.01f, 0.015f, 1};
  }

  bool ready() const { return morva_ != nullptr; }

  // Seen from `distance` metres at `height`, `around` degrees round from her front.
  Bitmap view(float around, float distance, float height, float lookAt) {
    float yaw = kFacingTheDoor + around;
    Vec3 front{std::sin(glm::radians(yaw)), 0, std::cos(glm::radians(yaw))};
    Vec3 from = kSpot + front * distance + Vec3(0, height, 0);
    Vec3 to = kSpot + Vec3(0, lookAt, 0);
    Vec3 d = to - from;
    float pitch = -glm::degrees(std::atan2(d.y, glm::length(Vec2(d.x, d.z))));
    float heading = glm::degrees(std::atan2(d.x, d.z));
    camera_->transform().setPosition(from);
    camera_->transform().setEulerAngles({pitch, heading, 0});
    world_.frame(kFrame);
    renderer_.render(world_, kCellW, kCellH);
    return renderer_.readPixels(kCellW, kCellH);
  }

  // The clip held still at `time` seconds.
  void pose(const std::string& clip, float time) {
    Animation* body = holder();
    if (!body || !body->play(clip)) {
      std::fprintf(stderr, "morva_shots: she has no clip \"%s\"\n", clip.c_str());
      return;
    }
    if (AnimationState* s = body->state(clip)) {
      s->setTime(time);
      s->setSpeed(0);
    }
    world_.frame(kFrame);
  }

  void eyes(float r, float g, float b) {
    Object* eye = world_.find("MorvaEyes");
    if (auto* renderer = eye ? eye->getComponent<MeshRenderer>() : nullptr)
      if (Material* m = renderer->material(0)) m->setColor({r, g, b, 1});
  }

  // A ragdoll template made where she stands, as her knock-outs make them.
  Object* ragdoll(const std::string& name) {
    Object* made = nullptr;
    if (Object* t = world_.findTemplate(name)) {
      made = world_.instantiate(*t);
      made->setName(name + "(Clone)");
      made->transform().setPosition(kSpot);
      made->transform().setEulerAngles({0, kFacingTheDoor, 0});
    }
    return made;
  }

  // Lets a ragdoll's parts go: by its own MorvaBreak when the house has one, else by hand.
  void breakApart(Object& doll) {
    std::vector<ScriptLine> lines;
    std::string error;
    std::string path = doll.name() + "/ragdollTexture/top/MorvaBreak.startBrake";
    parseScript("call \"" + path + "\"\n", lines, error);
    std::function<void()> step = [this] { world_.frame(kFrame); };
    std::ostringstream quiet;
    if (runScript(world_, lines, "morva_shots", step, quiet).ok) return;
    std::fprintf(stderr, "morva_shots: no MorvaBreak on %s; its parts are let go by hand\n",
                 doll.name().c_str());
    letGo(doll);
  }

  void run(float seconds) {
    for (float t = 0; t < seconds; t += kFrame) world_.frame(kFrame);
  }

  void show(bool on) { morva_->setActive(on); }

 private:
  static void letGo(Object& part) {
    if (auto* body = part.getComponent<Rigidbody>()) body->setKinematic(false);
    for (Object* child : part.children()) letGo(*child);
  }

  Animation* holder() {
    Object* h = world_.find("animationHolder");
    return h ? h->getComponent<Animation>() : nullptr;
  }

  Game& game_;
  World& world_;
  Renderer renderer_;
  Camera* camera_ = nullptr;
  Object* morva_ = nullptr;
};

bool save(const Sheet& sheet, const std::filesystem::path& path) {
  if (!writePng(path.string(), sheet.image)) {
    std::fprintf(stderr, "morva_shots: cannot write %s\n", path.string().c_str());
    return false;
  }
  std::printf("%s\n", path.string().c_str());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s OUTDIR [--quality 0|1|2]\n", argv[0]);
    return 2;
  }
  std::filesystem::path out = argv[1];
  int quality = argc >= 4 && std::string(argv[2]) == "--quality" ? std::atoi(argv[3]) : 2;
  std::filesystem::create_directories(out);
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  WindowConfig config;
  config.width = kCellW;
  config.height = kCellH;
  config.offscreen = true;
  std::string error;
  auto window = Window::open(config, error);
  if (!window) {
    std::fprintf(stderr, "morva_shots: %s\n", error.c_str());
    return 1;
  }
  GameOptions options;
  options.assets = assetsFolder("");
  options.settings =
      std::filesystem::temp_directory_path() / ("morva-shots-" + std::to_string(::getpid()));
  std::filesystem::create_directories(options.settings);
  Game game(options);
  game.world->log().setSink([](Log::Level, const std::string&) {});
  if (!game.world->loadSceneNow("Scene")) {
    std::fprintf(stderr, "morva_shots: cannot load the house\n");
    return 1;
  }
  Shots shots(game, quality);
  if (!shots.ready()) {
    std::fprintf(stderr, "morva_shots: the house has no MorvaParent\n");
    return 1;
  }
  bool ok = true;

  // Her look: front, three-quarter, side, back; her face with grey eyes and with red ones.
  Sheet look(3, 2);
  shots.pose("idle", 0);
  shots.eyes(kGrey, kGrey, kGrey);
  look.put(0, shots.view(0, 4.6f, 1.35f, 1.25f));
  look.put(1, shots.view(35, 4.6f, 1.35f, 1.25f));
  look.put(2, shots.view(90, 4.6f, 1.35f, 1.25f));
  look.put(3, shots.view(200, 3.6f, 1.6f, 1.25f));
  look.put(4, shots.view(10, 2.0f, 2.2f, 2.05f));
  shots.eyes(kRed[0], kRed[1], kRed[2]);
  look.put(5, shots.view(10, 2.0f, 2.2f, 2.05f));
  shots.eyes(kGrey, kGrey, kGrey);
  ok &= save(look, out / "morva_look.png");

  // A pose from each clip, three-quarter on.
  struct Pose {
    const char* clip;
    float time;
  };
  const Pose poses[] = {{"Walk", 0.0f},     {"Walk", 0.33f},      {"idle", 1.6f},
                        {"Look", 1.0f},     {"lookBed", 1.6f},    {"Hit", 0.35f},
                        {"arrowHit", 1.6f}, {"freezeTrap", 1.0f}, {"pepperHit", 1.2f}};
  Sheet clips(3, 3);
  for (int i = 0; i < 9; ++i) {
    shots.pose(poses[i].clip, poses[i].time);
    clips.put(i, shots.view(40, 4.6f, 1.35f, 1.2f));
  }
  ok &= save(clips, out / "morva_clips.png");

  // The ragdolls: where each lies 2 s after she fell, and 3 s after it came apart. Each in
  // the house loaded afresh, since the pieces of a broken one go their own ways.
  Sheet dolls(3, 2);
  const char* names[] = {"MorvaRagdoll", "MorvaForceRagdoll", "MorvaFreezedoll"};
  for (int i = 0; i < 3; ++i) {
    game.world->loadSceneNow("Scene");
    Shots fresh(game, quality);
    fresh.show(false);
    Object* doll = fresh.ragdoll(names[i]);
    if (!doll) {
      std::fprintf(stderr, "morva_shots: the house has no template %s\n", names[i]);
      ok = false;
      continue;
    }
    fresh.run(2);
    dolls.put(i, fresh.view(15, 4.2f, 3.0f, 0.4f));
    fresh.breakApart(*doll);
    fresh.run(3);
    dolls.put(3 + i, fresh.view(15, 4.2f, 3.0f, 0.4f));
  }
  ok &= save(dolls, out / "morva_ragdolls.png");
  std::error_code ignored;
  std::filesystem::remove_all(options.settings, ignored);
  return ok ? 0 : 1;
}
