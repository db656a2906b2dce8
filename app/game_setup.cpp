#include "app/game_setup.h"

#include <cstdlib>

#include "engine/audio/audio.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/audio/openal_backend.h"
#include "engine/render/render_components.h"
#include "engine/render/render_settings.h"
#include "engine/ui/input.h"
#include "engine/ui/ui.h"
#include "game/ads/ads.h"
#include "game/host/host.h"
#include "game/register.h"

namespace morva {
namespace fs = std::filesystem;

void registerAllComponents(ComponentRegistry& registry) {
  registerAudioComponents(registry);
  registerUiComponents(registry);
  registerRenderComponents(registry);
  game::registerGameBehaviours(registry);
}

fs::path assetsFolder(const std::string& flagValue) {
  if (!flagValue.empty()) return flagValue;
  if (const char* env = std::getenv("MORVA_ASSETS"); env && *env) return env;
  return fs::path(MORVA_SOURCE_DIR) / "assets";
}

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
  w.random().setSeed(options.seed);
  w.setSettings(std::make_unique<SettingsStore>(options.settings, &w.log()));
  registerAllComponents(w.registry());

  audio = std::make_unique<Audio>(makeAudioBackend(options.realAudio, w.log()),
                                  ClipLibrary::loadDirectory((options.assets / "sounds").string()));
  input = std::make_unique<Input>();
  render = std::make_unique<RenderSettings>();
  ads = std::make_unique<ads::DesktopAds>(w.log());
  host = std::make_unique<host::DesktopHost>(w, options.moreGamesUrl);

  w.addSystem(input.get());
  w.provide<Input>(input.get());
  w.addSystem(audio.get());
  w.provide<Audio>(audio.get());
  w.provide<RenderSettings>(render.get());
  w.provide<ads::Ads>(ads.get());
  w.provide<host::Host>(host.get());

  assets.addCategory("clip", [a = audio.get()](const std::string& n) { return a->hasClip(n); });
  w.setSceneLoader(sceneLoaderFor(options.assets / "scenes", &assets));
}

Game::~Game() {
  // Objects first: their components still talk to the services on the way out.
  world.reset();
}

}  // namespace morva
