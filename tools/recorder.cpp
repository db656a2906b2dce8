/*
 * Turns input callbacks and the world's per-frame call into script lines, written through one
 * stream in the order they arrive.
 */
#include "tools/recorder.h"

#include <cstdio>
#include <sstream>

#include "engine/ui/input.h"

namespace morva {

InputRecorder::InputRecorder(World& world, Input& input, const std::string& path,
                             const std::string& header)
    : world_(world), input_(input), out_(path) {
  std::istringstream lines(header);
  for (std::string l; std::getline(lines, l);) line("# " + l);
  input_.setRecorder([this](const std::string& l) { line(l); });
  // First among the systems: the frame line must come before anything the frame itself does.
  world_.addSystem(this);
}

InputRecorder::~InputRecorder() {
  // The callback captures this, so it is detached before the stream dies; world and input must
  // outlive the recorder.
  input_.setRecorder({});
  world_.removeSystem(this);
  out_.flush();
}

void InputRecorder::input(World& world) {
  Vec2 screen = input_.screenSize();
  // screen_ starts at (0, 0), so the first nonzero size is written too.
  if (screen != screen_) {
    screen_ = screen;
    char buf[64];
    std::snprintf(buf, sizeof buf, "screen %.9g %.9g", screen.x, screen.y);
    line(buf);
  }
  char buf[48];
  // Nine significant digits let a float read back unchanged.
  std::snprintf(buf, sizeof buf, "frame %.9g", world.time().unscaledDeltaTime);
  line(buf);
}

void InputRecorder::line(const std::string& text) {
  out_ << text << '\n';
}

}  // namespace morva
