#pragma once
// Items that lie in one of a few places, drawn once when the house loads: the exit key, the
// crowbar and the fuel can. The drawn place is shown; the others stay as the scene left them.

#include <vector>

#include "engine/core/world.h"

namespace morva::game {

// Shows one of `places`, drawn uniformly, and keeps the drawn number (1-based) in `number`.
class RandomPlace : public Behaviour {
 public:
  void start() override;
  int number = 0;

 protected:
  std::vector<Ref<Object>*> places;
};

class RandomKeyPlace : public RandomPlace {
 public:
  MORVA_COMPONENT(RandomKeyPlace)
  RandomKeyPlace() { places = {&keyPlace1, &keyPlace2, &keyPlace3}; }
  void declare(Declaration& d) override;
  Ref<Object> keyPlace1, keyPlace2, keyPlace3;
};

class RandomKofotPlace : public RandomPlace {
 public:
  MORVA_COMPONENT(RandomKofotPlace)
  RandomKofotPlace() { places = {&kofotPlace1, &kofotPlace2, &kofotPlace3}; }
  void declare(Declaration& d) override;
  Ref<Object> kofotPlace1, kofotPlace2, kofotPlace3;
};

class RandomDunkPlace : public RandomPlace {
 public:
  MORVA_COMPONENT(RandomDunkPlace)
  RandomDunkPlace() { places = {&dunkPlace1, &dunkPlace2, &dunkPlace3, &dunkPlace4}; }
  void declare(Declaration& d) override;
  Ref<Object> dunkPlace1, dunkPlace2, dunkPlace3, dunkPlace4;
};

}  // namespace morva::game
