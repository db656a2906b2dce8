#pragma once
// The player's body is the one collider tagged "Player": the volumes that wait for him ask this.

#include "engine/core/world.h"

namespace morva::game {

inline bool isPlayer(const Component& other) {
  return other.object().compareTag("Player");
}

}  // namespace morva::game
