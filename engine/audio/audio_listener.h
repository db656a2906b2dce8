#pragma once
// Marks the object whose ears the player hears through (the main camera). With several, the
// most recently enabled one wins; with none, sounds are heard from the world origin.

#include "engine/core/object.h"

namespace morva {

class Audio;

class AudioListener : public Component {
 public:
  const char* typeName() const override { return "AudioListener"; }
  void onEnable() override;
  void onDisable() override;

 private:
  Ref<Audio> audio_;
};

}  // namespace morva
