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
class UiSystem;
class RenderSettings;
class TextureLibrary;
class PhysicsWorld;
class Navigation;
class AnimationSystem;
class AnimationClipLibrary;
namespace ads {
class Ads;
}
namespace host {
class Host;
}
namespace game {
struct ValueHolderStatics;
class MorvaMindOverlay;
}

struct GameOptions {
  std::filesystem::path assets;    // the assets folder (scenes, sounds, textures, clips)
  std::filesystem::path settings;  // the settings folder
  uint64_t seed = 1;
  bool realAudio = false;  // OpenAL when a device opens; otherwise the silent backend
  std::string moreGamesUrl;
};

// Everything a running game owns. The world is built first and freed last; on the way out its
// objects are destroyed first, while the services their components talk to still exist.
struct Game {
  explicit Game(const GameOptions& options);
  ~Game();

  GameOptions options;
  AssetCatalog assets;
  std::unique_ptr<World> world;
  std::unique_ptr<AnimationClipLibrary> animationClips;
  std::unique_ptr<Audio> audio;
  std::unique_ptr<Input> input;
  std::unique_ptr<UiSystem> ui;
  std::unique_ptr<RenderSettings> render;
  std::unique_ptr<TextureLibrary> textures;
  std::unique_ptr<PhysicsWorld> physics;
  std::unique_ptr<Navigation> navigation;
  std::unique_ptr<AnimationSystem> animation;
  std::unique_ptr<ads::Ads> ads;
  std::unique_ptr<host::Host> host;
  std::unique_ptr<game::ValueHolderStatics> holderStatics;
  // The debug overlay of Morva's mind (hidden until its key or --morva-debug shows it).
  std::unique_ptr<game::MorvaMindOverlay> morvaMind;
};

// Registers every engine component and game behaviour (also used by the validator).
void registerAllComponents(ComponentRegistry& registry);

// The assets folder: the flag, then MORVA_ASSETS, then the one installed beside this binary, then
// the source tree this binary was built from (app/assets_folder.h).
std::filesystem::path assetsFolder(const std::string& flagValue);

}  // namespace morva
