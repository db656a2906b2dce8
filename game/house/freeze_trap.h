#pragma once
// The freeze trap the player finds in the workshop, carries and sets down. Red while it is
// not set; set down on a floor or on the gravel it arms and turns green. The first of Morva,
// the player or the spider to step on it then is frozen in a burst of steam: Morva falls
// (her `freeze` knock-out), the player is held ten seconds (PlayerFreeze), the spider stops.
// After 3.5 s of steam it can be picked up again and set once more. It does not fire while
// Morva is capturing the player.
//
// The trap's object carries the trigger volume, its rigid body and the renderer whose texture
// shows red or green; `steam` is an object switched on while it steams.

#include "engine/core/world.h"
#include "engine/render/texture.h"

namespace morva {
class MeshRenderer;
}

namespace morva::game {

class freezeTrap : public Behaviour {
 public:
  MORVA_COMPONENT(freezeTrap)
  void declare(Declaration& d) override;
  void start() override;
  void onTriggerEnter(Component& other) override;

  Sequence releaseTimer();

  static constexpr float kSteamSeconds = 3.5f;  ///< from firing until it can be taken again

  Ref<Object> spawnObject;     ///< the noise marker template
  Ref<Object> Morva;           ///< "MorvaParent", looked up at start
  Ref<Object> gameController;  ///< "GameController", looked up at start; carries PlayerFreeze
  bool trapActivated = false;  ///< armed: set down on a floor
  bool MorvaFreeze = false;    ///< it froze Morva
  Ref<Object> steam;
  TextureAsset red, green;
  Ref<MeshRenderer> rend;
  ClipAsset freezeSound;

 private:
  void arm();
  bool mayFire() const;
  void fireOnMorva();
  void fireOnPlayer();
  void fireOnSpider();
  void fire(bool holdStillToo);
  void show(const TextureAsset& texture);
};

}  // namespace morva::game
