/*
 * Builds what a World needs before a scene can load, and takes it down again. The Game constructor
 * creates the services, keeps them in its members and hands the world raw pointers to them, as
 * systems to run each frame, as services to look up by type, or both. Component types are
 * registered first and the scene loader is set last, once the asset catalog can answer for clips
 * and textures. The assets folder is worked out apart from this, by assetsFolder, and reaches the
 * constructor through its options.
 */
#include "app/game_setup.h"

#include "app/assets_folder.h"

#include <cstdlib>

#include "engine/anim/animation_system.h"
#include "engine/anim/clip_library.h"
#include "engine/anim/register.h"
#include "engine/audio/audio.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/audio/openal_backend.h"
#include "engine/nav/nav_components.h"
#include "engine/nav/navigation.h"
#include "engine/physics/physics_components.h"
#include "engine/physics/physics_world.h"
#include "engine/render/render_components.h"
#include "engine/render/render_settings.h"
#include "engine/render/texture.h"
#include "engine/ui/bindings.h"
#include "engine/ui/input.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_system.h"
#include "game/ads/ads.h"
#include "game/common/register.h"
#include "game/enemy/debug_overlay.h"
#include "game/enemy/register.h"
#include "game/flow/register.h"
#include "game/flow/value_holders.h"
#include "game/host/host.h"
#include "game/house/register.h"
#include "game/items/register.h"
#include "game/player/register.h"
#include "game/ui/register.h"

namespace morva {
namespace fs = std::filesystem;

// Needs only a registry, no World or service, so the scene validator can be given this same
// function. A new group of components has to be added here to be known to both.
void registerAllComponents(ComponentRegistry& registry) {
  registerAudioComponents(registry);
  registerUiComponents(registry);
  registerRenderComponents(registry);
  registerPhysicsComponents(registry);
  registerNavComponents(registry);
  registerAnimComponents(registry);
  game::registerFlowBehaviours(registry);
  game::registerPlayerBehaviours(registry);
  game::registerEnemyBehaviours(registry);
  game::registerCommonBehaviours(registry);
  game::registerUiBehaviours(registry);
  game::registerHouseBehaviours(registry);
  game::registerItemBehaviours(registry);
}

// Gathers the candidates; chooseAssetsFolder ranks them. An empty flagValue counts as not given.
fs::path assetsFolder(const std::string& flagValue) {
  AssetsFolderChoice choice;
  choice.flag = flagValue;
  // getenv answers null for an unset variable, which must not be assigned to a std::string. A
  // variable set to nothing ends up the same as an unset one.
  if (const char* env = std::getenv("MORVA_ASSETS")) choice.environment = env;
  choice.executable = runningExecutable();
  // Joined to the binary's folder and normalized: "../share/x" beside /opt/m/bin/morva gives
  // /opt/m/share/x.
  choice.installedFromBin = MORVA_INSTALLED_ASSETS_FROM_BIN;
  choice.sourceTree = fs::path(MORVA_SOURCE_DIR) / "assets";
  return chooseAssetsFolder(choice);
}

// A missing sound device costs a warning, not the run: the caller gets a backend either way.
static std::unique_ptr<AudioBackend> makeAudioBackend(bool real, Log& log) {
  if (real) {
    std::string whyNot;
    if (auto openal = openOpenAlBackend(&whyNot)) return openal;
    log.warning("no sound device (" + whyNot + "); running silent");
  }
  return std::make_unique<NullAudioBackend>();
}

Game::Game(const GameOptions& opts) : options(opts) {
  world = std::make_unique<World>();
  World& w = *world;
  // Seeded before any system is added or scene loaded, so none of them can draw a number ahead of
  // the seed.
  w.random().setSeed(options.seed);
  w.setSettings(std::make_unique<SettingsStore>(options.settings, &w.log()));
  registerAllComponents(w.registry());

  // Frame order inside each phase follows the order systems are added: touches before the
  // controls that read them.
  input = std::make_unique<Input>();
  // Keys, mouse and gamepad drive the same on-screen controls a finger does.
  input->setBindings(
      loadInputBindings(options.settings, defaultBindingsFile(options.assets), w.log()));
  // addSystem gives the input its place in the frame; provide lets other code find it by type. The
  // windowed loop looks it up that way and makes its own Input only when there is none.
  w.addSystem(input.get());
  w.provide<Input>(input.get());
  // Its key is read once the input system has settled this frame's presses.
  morvaMind = std::make_unique<game::MorvaMindOverlay>();
  w.addSystem(morvaMind.get());
  ui = std::make_unique<UiSystem>(&w.log());
  w.addSystem(ui.get());
  w.provide<UiSystem>(ui.get());

  physics = std::make_unique<PhysicsWorld>(w);
  w.addSystem(physics.get());
  w.provide<PhysicsWorld>(physics.get());

  animationClips = std::make_unique<AnimationClipLibrary>();
  for (const auto& error :
       animationClips->loadDirectory((options.assets / "clips").string()).errors)
    w.log().error(error);
  w.provide<AnimationClipLibrary>(animationClips.get());
  animation = std::make_unique<AnimationSystem>();
  // Joins the world through attach instead of addSystem, so the destructor has to undo it with
  // detach.
  animation->attach(w);

  navigation = std::make_unique<Navigation>();
  w.addSystem(navigation.get());
  w.provide<Navigation>(navigation.get());

  audio = std::make_unique<Audio>(makeAudioBackend(options.realAudio, w.log()),
                                  ClipLibrary::loadDirectory((options.assets / "sounds").string()));
  w.addSystem(audio.get());
  w.provide<Audio>(audio.get());

  render = std::make_unique<RenderSettings>();
  w.provide<RenderSettings>(render.get());
  textures = std::make_unique<TextureLibrary>();
  std::vector<std::string> textureErrors;
  textures->loadFolder(options.assets / "textures", textureErrors);
  for (const auto& error : textureErrors) w.log().error(error);
  w.provide<TextureLibrary>(textures.get());
  ads = std::make_unique<ads::DesktopAds>(w.log());
  w.provide<ads::Ads>(ads.get());
  host = std::make_unique<host::DesktopHost>(w, options.moreGamesUrl);
  w.provide<host::Host>(host.get());
  holderStatics = std::make_unique<game::ValueHolderStatics>();
  w.provide<game::ValueHolderStatics>(holderStatics.get());

  // The checks capture plain pointers to the audio and texture services, so the catalog may be
  // asked only while those members live.
  assets.addCategory("clip", [a = audio.get()](const std::string& n) { return a->hasClip(n); });
  for (const char* category : {"texture", "sprite"})
    assets.addCategory(category, [t = textures.get()](const std::string& n) { return t->has(n); });
  w.setSceneLoader(sceneLoaderFor(options.assets / "scenes", &assets));
}

Game::~Game() {
  // Objects first, while the services their components talk to still exist; the services then
  // go in reverse order of their members, and the world, the first member, last.
  world->clear();
  // Must happen here: once this body ends the members are freed, the animation system before the
  // world.
  animation->detach(*world);
}

}  // namespace morva
