#pragma once
// Captions for the sounds a player must not miss: Morva's steps and voice, a door, a thrown
// thing landing, the hunt music. With the captions option on, the latest of them shows as a
// line on screen with the side it came from, for players who cannot hear them.

#include <string>

#include "engine/core/world.h"

namespace morva {
class Text;
}

namespace morva::game {

enum class SoundSide { None, Ahead, Right, Behind, Left };

// Which side of a listener at `listenerPosition`, facing `listenerForward`, a sound at
// `position` comes from, in the ground plane; None when it is right on top of the listener.
SoundSide sideOf(Vec3 listenerPosition, Vec3 listenerForward, Vec3 position);

// The caption for a sound started by clip `clip` on the object at `objectPath`; empty for a
// sound that gets none.
std::string captionFor(const std::string& clip, const std::string& objectPath);

// The caption with its direction: "« Morva's steps" on the left, "Morva's steps »" on the
// right, ", ahead" or ", behind" spelled out.
std::string withSide(const std::string& caption, SoundSide side);

class SoundCaptions : public Behaviour {
 public:
  MORVA_COMPONENT(SoundCaptions)
  void declare(Declaration& d) override;
  void update() override;

  Ref<Text> line;
  float showSeconds = 3;  ///< how long a caption stays, seconds of sound time [Limit: > 0]

 private:
  void show(const std::string& text);
  size_t heard_ = 0;       ///< plays already looked at
  double shownUntil_ = 0;  ///< on the audio clock, which a paused game holds still
};

}  // namespace morva::game
