#pragma once
// The car's hub: what the items set on it as the player mends it. The car's own start, drive
// and escape come with the car work and read these.

#include "engine/core/world.h"

namespace morva::game {

class checkTheCar : public Behaviour {
 public:
  MORVA_COMPONENT(checkTheCar)
  void declare(Declaration& d) override {
    d.field("playerHaveCarKey", playerHaveCarKey);
    d.field("topplocksskruvar", topplocksskruvar);
    d.field("topplockOK", topplockOK);
    d.field("batteryOK", batteryOK);
    d.field("sparkplugOK", sparkplugOK);
    d.field("fuelOK", fuelOK);
  }
  bool playerHaveCarKey = false;  ///< the car key is in the hand
  float topplocksskruvar = 0;     ///< bolts of the engine part fastened; it runs at six
  bool topplockOK = false;        ///< the engine part is in place
  bool batteryOK = false;         ///< the car battery is in place
  bool sparkplugOK = false;       ///< the spark plug is in place
  bool fuelOK = false;            ///< the tank is filled
};

}  // namespace morva::game
