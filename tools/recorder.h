#pragma once
// Records what the player does in a window as a scenario script: every device event as it
// reaches the input, the screen size when it changes, and each frame with its real length.
// Replayed headless with the same scene and seed (`morva --headless --scene S --seed N
// --script FILE`), the run is the same.

#include <fstream>
#include <string>

#include "engine/core/world.h"

namespace morva {

class Input;

class InputRecorder : public System {
 public:
  // Writes to `path`; `header` goes first, as comments.
  InputRecorder(World& world, Input& input, const std::string& path, const std::string& header);
  ~InputRecorder() override;
  bool ok() const { return static_cast<bool>(out_); }

  // Start of each frame: the frame line closes the events that came before it.
  void input(World& world) override;

 private:
  void line(const std::string& text);

  World& world_;
  Input& input_;
  std::ofstream out_;
  Vec2 screen_{0, 0};
};

}  // namespace morva
