#pragma once
// The well's crank. Once the player has fitted the crank on the well head, looking at it shows
// the crank button; holding the button winds the winch and pulls the rope, and with it the
// bucket, up the shaft until the bucket reaches the stop at the top, after which the crank is
// dead. The winding sound runs exactly while the crank turns.
//
// What the rest of the game touches: `playerVevar.vevInPlace` (set when the crank is fitted)
// and `playerVevar.playerTaken`.

#include "engine/core/world.h"
#include "game/common/hold_button.h"

namespace morva {
class AudioSource;
}  // namespace morva

namespace morva::game {

// Turns the crank while the player looks at it and holds its button.
class playerVevar : public Behaviour {
 public:
  MORVA_COMPONENT(playerVevar)
  void declare(Declaration& d) override;
  void start() override;
  void update() override;

  static constexpr float kReach = 4;              ///< how far the look finds the crank
  static constexpr float kTurnDegrees = 100;      ///< crank and winch, per second
  static constexpr float kRopeMetres = 0.5f;      ///< rope pulled up, per second
  static constexpr int kDeclaredLayerMask = 256;  ///< the layers the look does not see

  int layerMask = kDeclaredLayerMask;  ///< inverted at start: what the look does see
  bool playerHoldButton = false;       ///< the crank button is held down
  Ref<Object> brunnsVevButton;         ///< the crank button
  Ref<Object> doorRay;                 ///< where the look starts and which way it goes
  bool playerTaken = false;            ///< the player is being caught: no winding
  Ref<Object> rope, winch;
  bool noMoreVev = false;   ///< the bucket has reached the top: the crank is dead
  bool vevInPlace = false;  ///< the crank has been fitted on the well head
  Ref<Object> brunnsLjud;   ///< carries the winding sound

 private:
  enum class Look { Crank, Other, Nothing };
  Look lookAtCrank(Object*& crank) const;
  void wind(Object& crank);
  void stopWinding();
};

// The crank button: held down it winds, let go it stops at once.
class vevaBrunnsVev : public HoldButtonBehaviour {
 public:
  MORVA_COMPONENT(vevaBrunnsVev)
  void declare(Declaration& d) override;

  void OnPointerDown() override;  ///< the crank winds while held
  void OnPointerUp() override;    ///< and stops the moment it is let go

  Ref<Object> brunnsVevScriptHolder;  ///< carries playerVevar
  Ref<Object> brunnsLjud;             ///< carries the winding sound
  bool isDown = false;
};

// The winding sound: plays while the crank turns, stops the moment it does not.
class vevarBrunnLjud : public Behaviour {
 public:
  MORVA_COMPONENT(vevarBrunnLjud)
  void declare(Declaration& d) override;
  void update() override;

  void vevar();      ///< the crank turns
  void vevarInte();  ///< the crank stands still

  Ref<AudioSource> audioSource;
  ClipAsset vevLjud;
  bool PlayerVevar = false;  ///< the crank turns
  bool soundPlaying = false;

 private:
  void follow();
};

// At the top of the shaft: the bucket arriving there ends the winding for good.
class stopRopeTrigger : public Behaviour {
 public:
  MORVA_COMPONENT(stopRopeTrigger)
  void declare(Declaration& d) override;
  void onTriggerEnter(Component& other) override;

  Ref<Object> vevaHolder;  ///< carries playerVevar
  Ref<Object> vev;         ///< the fitted crank
  Ref<Object> vevButton;
  Ref<Object> brunnsLjud;  ///< carries the winding sound
};

}  // namespace morva::game
