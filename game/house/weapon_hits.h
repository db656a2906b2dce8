#pragma once
// What the weapons share when they reach Morva or something of the house.

#include "engine/core/world.h"

namespace morva::game {

class EnemyAIMorva;

// A weapon that brings her down raises its knock-out flag and takes back whatever provoked
// her: she wakes up calm, whether the teddy or the dead spider had set her hunting.
void knockDownMorva(const Ref<Object>& morva, bool EnemyAIMorva::*knockOut);

// The T of the object or of its nearest parent that has one (a part of a rig answering for
// the whole), or nothing.
template <class T>
T* componentInParents(Object& o) {
  for (Object* at = &o; at; at = at->parent())
    if (auto* c = at->getComponent<T>()) return c;
  return nullptr;
}

}  // namespace morva::game
