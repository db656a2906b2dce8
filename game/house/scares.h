#pragma once
// The house's one-shot scares: scene effects, each started by a volume the player walks into,
// by its object being switched on, or by a flag the scene sets. None of them loops: each plays
// once and then removes itself or its effect.
//
// kelmiraAppear       the ghost in the nursery: fades in, flickers out and in, its motes stop,
//                     and it is gone (started when its object is switched on)
// deactivateKelmira   walking past takes the ghost away
// manikinMove         the mannequin turns its head after the player for a few seconds
// MomHead             a face flashes up for a tenth of a second when the scene asks
// startMomHead        the flying head shows five seconds after its rig is switched on
// selfDestructMomFly  and is gone a second after its end is switched on
// skullTrigger        the skull on the cellar shelf falls as the player passes
// TriggerBats         the bats fly up when something lands on the cellar floor
// destroyBats         and are hidden again two seconds later

#include "engine/core/world.h"

namespace morva::game {

class soundEffects;

class kelmiraAppear : public Behaviour {
 public:
  MORVA_COMPONENT(kelmiraAppear)
  void declare(Declaration& d) override;
  void onEnable() override;
  void update() override;

  Sequence appear();

  static constexpr float kFadeRate = 0.01f;  ///< alpha per second for each unit of fadeSpeed

  Ref<Object> kelmiraTexture, kelmiraHairTexture;  ///< renderers whose materials fade
  Ref<Object> particleSys;                         ///< the motes, switched off to stop them
  float fadeSpeed = 10;
  bool KelmiraAppear = false;  ///< the fade runs
  bool fadeUpDown = false;     ///< clear: fading in; set: fading out

 private:
  void fade(const Ref<Object>& part, float change);
};

class deactivateKelmira : public Behaviour {
 public:
  MORVA_COMPONENT(deactivateKelmira)
  void declare(Declaration& d) override;
  void onTriggerEnter(Component& other) override;

  Ref<Object> kelmira;
};

class manikinMove : public Behaviour {
 public:
  MORVA_COMPONENT(manikinMove)
  void declare(Declaration& d) override;
  void start() override;
  void update() override;
  void onTriggerEnter(Component& other) override;

  Sequence lookTimer();

  static constexpr float kLooking = 5.0f;  ///< seconds it follows the player after each entry
  static constexpr float kThenGone = 30.0f;

  Ref<Object> Player, gameController;
  Ref<soundEffects> sounds;  ///< on "SoundEffects"
  float damping = 2;
  bool startStopMoving = false;  ///< turning after the player
  bool manakinLookPlayed = false;
};

class MomHead : public Behaviour {
 public:
  MORVA_COMPONENT(MomHead)
  void declare(Declaration& d) override;
  void update() override;

  Sequence flash();
  static constexpr float kFlash = 0.1f;

  Ref<Object> momFaceScare;
  bool faceReady = false;  ///< set by the scene: flash now
  bool faceNot = false;    ///< it has flashed: never again
};

class startMomHead : public Behaviour {
 public:
  MORVA_COMPONENT(startMomHead)
  void declare(Declaration& d) override;
  void onEnable() override;

  Sequence showHead();
  static constexpr float kDelay = 5.0f;

  Ref<Object> head;
};

class selfDestructMomFly : public Behaviour {
 public:
  MORVA_COMPONENT(selfDestructMomFly)
  void declare(Declaration& d) override;
  void onEnable() override;

  Sequence destroyHead();
  static constexpr float kDelay = 1.0f;

  Ref<Object> head;
};

class skullTrigger : public Behaviour {
 public:
  MORVA_COMPONENT(skullTrigger)
  void declare(Declaration& d) override;
  void onTriggerEnter(Component& other) override;

  Ref<Object> skull;  ///< carries the Rigidbody held kinematic on the shelf
  bool skullFallen = false;
};

class TriggerBats : public Behaviour {
 public:
  MORVA_COMPONENT(TriggerBats)
  void declare(Declaration& d) override;
  void onTriggerEnter(Component& other) override;

  Ref<Object> bats, triggerHolder;
};

class destroyBats : public Behaviour {
 public:
  MORVA_COMPONENT(destroyBats)
  void declare(Declaration& d) override;
  void update() override;

  static constexpr float kShown = 2.0f;

  Ref<Object> bats;
  float timer = kShown;  ///< seconds the bats have left
};

}  // namespace morva::game
