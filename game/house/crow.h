#pragma once
// The crow in its cage by the yard, guarding the item in its nest. Bird seed on the plate
// calls it out to eat and back again; a hand reaching into the nest is pecked, and the peck
// is loud enough for Morva to hear; the first crossbow bolt into the cage startles it into a
// short flight out and back, later bolts only make it cry out. Once opened, the cage door
// stays open.
//
// Its flights are clips: the flying models are shown and hidden in turn while `CrowFlyAnim`
// carries them along.
//
// crowArrowShot: the volume in the cage that notices a bolt.

#include "engine/core/world.h"

namespace morva {
class Animator;
}

namespace morva::game {

class CrowControl : public Behaviour {
 public:
  MORVA_COMPONENT(CrowControl)
  void declare(Declaration& d) override;
  void update() override;

  Sequence crowStartFly();
  Sequence crowProtectItem();
  Sequence crowStartFlyShoot();

  static constexpr float kShootVolume = 0.7f;
  static constexpr float kFlyOut = 1.1f;     ///< seconds of each flight between cage and plate
  static constexpr float kEating = 3.0f;     ///< seconds at the plate before the seed is gone
  static constexpr float kAfterSeed = 2.0f;  ///< seconds it lingers at the empty plate
  static constexpr float kAttack = 1.5f;     ///< seconds of the peck
  static constexpr float kStartled = 0.3f;   ///< seconds of each half of the startled flight

  Ref<Object> CrowBur;      ///< the crow sitting in the cage
  Ref<Object> CrowFlyAnim;  ///< carries the flights' clips
  Ref<Object> CrowFlyEat, CrowFlyBack, CrowEat;
  Ref<Object> BurDoor;  ///< the cage door and its "BurDoorOpen" clip
  Ref<Object> Seed, seedPlate;
  Ref<Object> crowGone;  ///< hidden while the crow is away
  Ref<Animator> CrowAnimHolder;
  Ref<Object> MorvaHear;    ///< the noise template the peck leaves
  Ref<Object> MorvaHearSP;  ///< where it is left
  ClipAsset crowShootLjud;

  bool burdoorIsOpen = false;  ///< the cage door has been opened
  bool CrowStartEat = false;   ///< seed lies on the plate: the crow flies out to eat
  bool isFlying = false;
  bool isAttacking = false;
  bool playerSteal = false;  ///< the player reached into the crow's nest: it attacks
  bool shootInBur = false;   ///< a bolt came into the cage
  bool crowGetShoot = false;
  bool crowNotShotAgain = false;  ///< the startled flight has been flown

 private:
  void openDoor();
  void crossFade(const char* clip);
  void playCrow(const char* state);
  void cry();
};

class crowArrowShot : public Behaviour {
 public:
  MORVA_COMPONENT(crowArrowShot)
  void declare(Declaration& d) override;
  void onTriggerEnter(Component& other) override;

  Ref<Object> crow;  ///< carries CrowControl
};

}  // namespace morva::game
