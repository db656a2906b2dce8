/*
 * Puts both clip-playing component types into the caller's registry for scene files.
 */
#include "engine/anim/register.h"

#include "engine/anim/animation.h"
#include "engine/anim/animator.h"

namespace morva {

void registerAnimComponents(ComponentRegistry& registry) {
  registry.add<Animation>();
  registry.add<Animator>();
}

}  // namespace morva
