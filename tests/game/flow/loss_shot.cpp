// Not a test: a picture of one loss scene as the player sees it, for docs/. Loads the house,
// lets the first morning begin, starts the loss and renders it some seconds in.
// Usage: loss_shot OUT.png [cellar|guillotine|car|stairs] [SECONDS]
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/game_setup.h"
#include "app/windowed.h"
#include "game/flow/player_dead.h"

using namespace morva;

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s OUT.png [cellar|guillotine|car|stairs] [SECONDS]\n", argv[0]);
    return 2;
  }
  std::string loss = argc > 2 ? argv[2] : "stairs";
  double seconds = argc > 3 ? std::atof(argv[3]) : 12;
  GameOptions options;
  options.assets = assetsFolder("");
  options.settings = std::filesystem::temp_directory_path() / "morva-loss-shot";
  Game game(options);
  World& world = *game.world;
  if (!world.loadSceneNow("Scene")) return 1;
  for (int i = 0; i < 10; ++i) world.frame(0.02f);
  Object* controller = world.find("GameController");
  auto* dead = controller ? controller->getComponent<game::playerDead>() : nullptr;
  if (!dead) {
    std::fprintf(stderr, "%s: the house has no playerDead on its GameController\n", argv[0]);
    return 1;
  }
  // The morning's own player and bed views stay out of the way, as after a day's end.
  setActive(dead->player, false);
  if (loss == "cellar")
    dead->startSequence(dead->startEndScene());
  else if (loss == "guillotine")
    dead->startSequence(dead->startEndScene2());
  else if (loss == "car")
    dead->startSequence(dead->startEndScene3());
  else
    dead->startEndScene4();
  return writeScreenshot(world, argv[1], 1280, 720, world.time().time + seconds, 0.02f);
}
