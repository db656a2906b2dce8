/*
 * Walks the components of all objects in a world and records each clip name that an animated
 * component reports as missing from the library.
 */
#include "engine/anim/validate.h"

#include "engine/anim/animated_component.h"
#include "engine/anim/clip_library.h"

namespace morva {

std::string UnknownClip::text() const {
  return objectPath + ": " + component + " names clip \"" + clip + "\", which no clip file has";
}

// Nothing is merged: a name missing from two components gives two entries.
std::vector<UnknownClip> findUnknownClips(const World& world, const AnimationClipLibrary& library) {
  std::vector<UnknownClip> found;
  for (const Object* o : world.allObjects())
    for (const auto& c : o->components())
      if (auto* animated = dynamic_cast<const AnimatedComponent*>(c.get()))
        for (auto& name : animated->clipsMissingFrom(library))
          found.push_back({o->path(), animated->typeName(), std::move(name)});
  return found;
}

}  // namespace morva
