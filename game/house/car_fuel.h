#pragma once
// Filling the car's tank from the petrol can. Looking at the filler with the can in hand shows
// the fill button and the meter; holding the button opens the cap and pours, the meter filling
// in ten seconds of holding. Letting go or looking away keeps the level, so filling goes on
// where it stopped. A full tank closes the cap, and the filler is gone.

#include "engine/core/world.h"
#include "game/common/hold_button.h"

namespace morva {
class Image;
}

namespace morva::game {

// On the player's ray holder.
class fillingFuel : public Behaviour {
 public:
  MORVA_COMPONENT(fillingFuel)
  void declare(Declaration& d) override;
  void start() override;
  void update() override;

  static constexpr float kReach = 4;              ///< how far the look finds the filler
  static constexpr float kFillPerSecond = 0.1f;   ///< of the meter, while the button is held
  static constexpr int kDeclaredLayerMask = 256;  ///< the layers the look does not see

  int layerMask = kDeclaredLayerMask;  ///< inverted at start: what the look does see
  Ref<Object> gameController;          ///< carries the inventory and the car
  bool playerHoldButton = false;       ///< the fill button is held down
  Ref<Object> fillFuelButton, fillFuelMeter;
  Ref<Image> fillFuealBar;  ///< the meter's fill, 0 .. 1
  Ref<Object> doorRay;      ///< where the look starts and which way it goes
  bool playerTaken = false;
  bool noMoreFill = false;
  Ref<Object> pickUpButton;
  Ref<Object> tanklockAnim;  ///< the filler cap
  Ref<Object> fillingGasSoundHolder;
  bool tanklockAnimPlayed = false;

 private:
  enum class Look { Filler, Nothing, Other };
  Look lookAtFiller(Object*& filler) const;
  bool holdsTheCan() const;
  void pour(Object& filler);
  void tankFull(Object& filler);
  void hideTheControls();
};

// On the fill button: held down it pours, let go it stops.
class pressFueltankButton : public HoldButtonBehaviour {
 public:
  MORVA_COMPONENT(pressFueltankButton)
  void declare(Declaration& d) override;

  void OnPointerDown() override;
  void OnPointerUp() override;

  Ref<Object> brunnsVevScriptHolder;  ///< carries fillingFuel

 private:
  void hold(bool down);
};

}  // namespace morva::game
