/*
 * Picks one place of a list at random on start and activates it; the declare methods bind the
 * places and the drawn number by name.
 */
#include "game/flow/random_places.h"

namespace morva::game {

void RandomPlace::start() {
  // The upper bound is exclusive: three places give 1 to 3, hence index 0 to 2. The list must not
  // be empty.
  number = world().random().range(1, static_cast<int>(places.size()) + 1);
  setActive(*places[number - 1], true);
}

void RandomKeyPlace::declare(Declaration& d) {
  d.field("keyPlace1", keyPlace1);
  d.field("keyPlace2", keyPlace2);
  d.field("keyPlace3", keyPlace3);
  d.field("number", number);
}

void RandomKofotPlace::declare(Declaration& d) {
  d.field("kofotPlace1", kofotPlace1);
  d.field("kofotPlace2", kofotPlace2);
  d.field("kofotPlace3", kofotPlace3);
  d.field("number", number);
}

void RandomDunkPlace::declare(Declaration& d) {
  d.field("dunkPlace1", dunkPlace1);
  d.field("dunkPlace2", dunkPlace2);
  d.field("dunkPlace3", dunkPlace3);
  d.field("dunkPlace4", dunkPlace4);
  d.field("number", number);
}

}  // namespace morva::game
