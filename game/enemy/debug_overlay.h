#pragma once
// A developer's window into Morva's mind. Shown (F3 by default, "debug.morva" in the bindings
// table, or `--morva-debug SECONDS` on the command line) it draws over the game, on a canvas
// of its own above every other:
//   - a panel of text: her flags (hunting, following, seeing, hearing, searching, the door
//     she sees, a knock-out), her target and how far it is, how far the player is, the corners
//     of her path, her eye's last verdict and range, and the noise markers waiting for her;
//   - markers in the 3D view, placed through the rendering camera: her path's corners ("o"),
//     her target ("T"), the noise markers ("N" new, "n" old) and herself ("M").
// With `dumpEvery` set it also writes the same text, one line per look, every so many seconds
// of scaled time, which is how a headless run shows her mind.
//
// It only reads her state; nothing it does changes what she does.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/world.h"

namespace morva::game {

// The panel's text, one line per entry; empty when the scene has no Morva.
std::vector<std::string> morvaMindLines(World& world);
// The same folded into one line for a log or a dump.
std::string morvaMindLine(World& world);

class MorvaMindOverlay : public System {
 public:
  static constexpr const char* kRootName = "MorvaMindOverlay";
  static constexpr int kSortOrder = 1000;  ///< above every canvas of the game
  static constexpr int kMaxMarkers = 24;

  bool shown = false;
  double dumpEvery = 0;  ///< seconds of scaled time between text dumps; 0 for none
  std::function<void(const std::string&)> print;  ///< where dumps go

  // Toggles on the bound keys (the input system must run before this one).
  void input(World& world) override;
  // Refreshes what is drawn, after the frame's logic, and writes a dump when one is due.
  void present(World& world) override;

 private:
  void show(World& world);
  void hide(World& world);
  Object* ensureRoot(World& world);
  void placeMarkers(World& world, Object& root);

  Ref<Object> root_;
  double nextDump_ = 0;
};

}  // namespace morva::game
