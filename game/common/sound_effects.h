#pragma once
// The house's one-shot sounds: one operation per sound, each playing its clip once at the
// holder's position, fully positional, on a temporary emitter. A sound's clip field carries
// the operation's name.

#include <map>
#include <string>

#include "engine/core/world.h"

namespace morva::game {

class soundEffects : public Behaviour {
 public:
  MORVA_COMPONENT(soundEffects)
  void declare(Declaration& d) override;

  // Every sound the house asks for, by operation name.
  static const std::vector<std::string>& soundNames();
  void play(const std::string& sound);

  void playerCaught() { play("playerCaught"); }
  void playerCaughtNightmare() { play("playerCaughtNightmare"); }
  void hukarSig() { play("hukarSig"); }
  void standUp() { play("standUp"); }
  void underBed() { play("underBed"); }
  void fromBed() { play("fromBed"); }
  void CoffinIn() { play("CoffinIn"); }
  void CoffinUt() { play("CoffinUt"); }
  void openExitDoor() { play("openExitDoor"); }
  void GunShoot() { play("GunShoot"); }
  void CrossbowShoot() { play("CrossbowShoot"); }
  void CrossbowLoad() { play("CrossbowLoad"); }
  void loadShotgun() { play("loadShotgun"); }
  void loadedPickup() { play("loadedPickup"); }
  void emptyShotgun() { play("emptyShotgun"); }
  void playerLandSound() { play("playerLandSound"); }
  void playerLandBRSound() { play("playerLandBRSound"); }
  void playerFallFloor() { play("playerFallFloor"); }
  void playerGetHit() { play("playerGetHit"); }
  void CarIn() { play("CarIn"); }
  void CarOut() { play("CarOut"); }
  void clickRemote() { play("clickRemote"); }
  void tavelbitPlace() { play("tavelbitPlace"); }
  void manakinLook() { play("manakinLook"); }

 private:
  std::map<std::string, ClipAsset> clips_;
};

}  // namespace morva::game
