#pragma once
// Load-time check for the scene validator: clip names in Animation and Animator fields that
// the clip library does not have.

#include <string>
#include <vector>

namespace morva {

class World;
class AnimationClipLibrary;

struct UnknownClip {
  std::string objectPath;
  std::string component;  // "Animation" or "Animator"
  std::string clip;
  std::string text() const;  ///< "Door/Hinge: Animation names clip "X", which no clip file has"
};

// Every object of the world, active or not, templates included.
std::vector<UnknownClip> findUnknownClips(const World& world, const AnimationClipLibrary& library);

}  // namespace morva
