#pragma once
// Wires a World for the game: component types, services, scene loading, settings. Headless
// runs and the window use the same wiring; only the backends differ.

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/world.h"
#include "engine/io/scene_file.h"

namespace morva {
class Audio;
class Input;
class RenderSettings;
namespace ads {
class Ads;
}
namespace host {
class Host;
}

struct GameOptions {
  std::filesystem::path assets;    // the assets folder (scenes, sounds, textures, clips)
  std::filesystem::path settings;  // the settings folder
  uint64_t seed = 1;
  bool realAudio = false;  // OpenAL when a device opens; otherwise the silent backend
  std::string moreGamesUrl;
};

// Everything a running game owns besides its objects. Members are declared in the order they
// must be built; the world goes last so its objects die while the services still exist.
struct Game {
  explicit Game(const GameOptions& options);
  ~Game();

  GameOptions options;
  AssetCatalog assets;
  std::unique_ptr<Audio> audio;
  std::unique_ptr<Input> input;
  std::unique_ptr<RenderSettings> render;
  std::unique_ptr<ads::Ads> ads;
  std::unique_ptr<host::Host> host;
  std::unique_ptr<World> world;
};

// Registers every engine component and game behaviour (also used by the validator).
void registerAllComponents(ComponentRegistry& registry);

// The assets folder: the flag, then MORVA_ASSETS, then the source tree this binary was built from.
std::filesystem::path assetsFolder(const std::string& flagValue);

}  // namespace morva
