#pragma once
// The car in the garage, the second way out of the house. The items set its repair flags as
// the player mends it (battery, engine part and its six bolts, spark plug, the key in hand);
// the fuel comes from the filler. Starting it from the driver's seat alerts Morva; after that
// it only rolls back and forth along its path by its clips, and the drive buttons and the
// sensors at its ends take turns. Nothing here is reset by a new day.

#include "engine/core/world.h"

namespace morva::game {

class checkTheCar : public Behaviour {
 public:
  MORVA_COMPONENT(checkTheCar)
  void declare(Declaration& d) override;
  void update() override;

  // The start button was pressed: start the engine when everything is in place, else a hint.
  void startCar();
  Sequence startEngine();
  // Everything is in place but the key.
  bool readyButTheKey() const;
  bool readyToStart() const { return readyButTheKey() && playerHaveCarKey; }

  bool playerHaveCarKey = false;  ///< the car key is in the hand
  float topplocksskruvar = 0;     ///< bolts of the engine part fastened; it runs at six
  bool topplockOK = false;        ///< the engine part is in place
  bool batteryOK = false;         ///< the car battery is in place
  bool sparkplugOK = false;       ///< the spark plug is in place
  bool fuelOK = false;            ///< the tank is filled

  bool forwardOK = false;  ///< at the back stop: the car can go forward next
  bool reverseOK = false;  ///< at the front stop: the car can go back next
  bool engineOn = false;
  bool carMoving = false;  ///< a drive clip is playing; Morva cannot take him out meanwhile
  bool textTimerOnOff = false;
  float textTimer = 0;

  Ref<Object> morva;
  Ref<Object> startButton, forwardButton, reverseButton, outOffCarButton;
  Ref<Object> engineStartSound, engineOnSound;
  Ref<Object> canNotStartCarText, needCarKeyText;

  static constexpr float kBoltsNeeded = 6.0f;
  static constexpr float kHintSeconds = 3.0f;
  static constexpr float kEngineCatches = 0.6f;  ///< seconds from the starter to the running engine

 private:
  void offerTheWayItCanGo();
  void showHint(Ref<Object>& text);
};

}  // namespace morva::game
