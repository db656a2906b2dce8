#pragma once
// Getting out of a bear trap. While the caught player looks at the trap that holds him, the
// free button shows; holding it fills the bar in 2 s, and a full bar opens the trap: it goes,
// and he stands and walks again with his controls back. Letting go drains the bar twice as
// fast as it filled; looking away empties it at once.
//
// seeBearTrap (on the player's ray holder) casts the look and fills the bar while the button
// is held; removeBeartrap (on the button) hears the press and the lift and drains the bar.

#include "engine/core/world.h"
#include "game/common/hold_button.h"

namespace morva {
class Image;
}

namespace morva::game {

class seeBearTrap : public Behaviour {
 public:
  MORVA_COMPONENT(seeBearTrap)
  void declare(Declaration& d) override;
  void start() override;
  void update() override;

  static constexpr float kReach = 5.0f;          ///< metres the look finds the trap at
  static constexpr float kFillPerSecond = 0.5f;  ///< of the bar, while the button is held
  static constexpr float kFreeHeight = 2.76f;    ///< the capsule he stands up to, metres

  int layerMask = 0;         ///< the layers the look does not see; inverted at start
  Ref<Object> SeeRay;        ///< where the look starts and which way it goes
  Ref<Image> button;         ///< the free button's image, on the object carrying removeBeartrap
  Ref<Image> removeBar;      ///< the bar's fill, 0 .. 1
  bool destroyTrap = false;  ///< the free button is held
  bool playerTaken = false;  ///< a capture has the player; the look rests
  Ref<Object> player, joystick, crawlButton, allBedButtons;
  ClipAsset removeBeartrapSound, removeBeartrapOrganicSound;

 private:
  enum class Look { Nothing, SprungTrap, Other };
  Look look(Object*& trap) const;
  void lookAway();
  void fillTheBar(Object& trap);
  void openTheTrap(Object& trap);
  void giveLegsBack();
  void offerTheButton(bool on);
  void setSeeTrap(bool on);
};

class removeBeartrap : public HoldButtonBehaviour {
 public:
  MORVA_COMPONENT(removeBeartrap)
  void declare(Declaration& d) override;
  void update() override;

  void OnPointerDown() override;
  void OnPointerUp() override;

  static constexpr float kDrainPerSecond = 1.0f;  ///< of the bar, while the button is up

  Ref<Image> removeBar;
  bool PressButton = false;  ///< the button is down
  Ref<Object> rayHolder;     ///< carries seeBearTrap
  bool seeTrap = false;      ///< the look meets the trap that holds the player
  bool playerTaken = false;

 private:
  void setHeld(bool held);
};

}  // namespace morva::game
