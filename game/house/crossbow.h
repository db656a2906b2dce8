#pragma once
// The crossbow: one bolt at a time, fired at whatever the aim meets within 100 m. A bolt
// knocks Morva out only while it is still flying fast, its first two seconds; one that hit her
// comes back as a dart to pick up, one that missed clatters on the floor, calls her, and lies
// where it fell.

#include "engine/core/world.h"
#include "game/house/fire_button.h"

namespace morva::game {

// On the crossbow rig.
class ShootArrow : public Behaviour {
 public:
  MORVA_COMPONENT(ShootArrow)
  void declare(Declaration& d) override;
  void update() override;

  static constexpr float kReach = 100.0f;     ///< metres the aim looks for a target
  static constexpr float kBoltSpeed = 30.0f;  ///< metres per second

  Ref<Object> SeeRay;           ///< the aim, along its forward axis
  Ref<Object> arrow;            ///< the bolt template
  Ref<Object> bulletSpawn;      ///< the muzzle
  bool shooting = false;        ///< a shot is pending (the fire button)
  Ref<Object> shootButton;      ///< the fire button
  Ref<Object> gameController;   ///< carries InventoryController
  Ref<Object> laddad, Oladdad;  ///< the crossbow loaded / empty
  Ref<Object> Arrow;            ///< the bolt seen in the loaded crossbow
  Ref<Object> soundHolder;      ///< carries soundEffects

 private:
  void fireAt(const Vec3& point);
};

class shootArrowButton : public FireButton<ShootArrow> {
 public:
  MORVA_COMPONENT(shootArrowButton)
};

// On each fired bolt (tag "arrow"): the hit on Morva.
class arrowHit : public Behaviour {
 public:
  MORVA_COMPONENT(arrowHit)
  void declare(Declaration& d) override;
  void start() override;
  void update() override;
  void onTriggerEnter(Component& other) override;

  static constexpr float kHitsFor = 2.0f;    ///< seconds after the shot
  static constexpr float kSticksFor = 2.0f;  ///< seconds in her before it is a dart again

  bool timer = false;      ///< too late: the bolt no longer hits
  bool noMoreHit = false;  ///< it has hit
  float depth = 0;         ///< metres it sinks in
  Ref<Object> Morva;       ///< "MorvaParent", looked up every frame
  Ref<Object> arrow;       ///< the dart template to pick up again

 private:
  Sequence flightTime();
  Sequence stickThenDrop();
  void stickInto(Object& target);
};

// On each fired bolt: the bolt on the floor.
class arrowFalls : public Behaviour {
 public:
  MORVA_COMPONENT(arrowFalls)
  void declare(Declaration& d) override;
  void start() override;
  void onTriggerEnter(Component& other) override;

  Ref<Object> Morva;           ///< "MorvaParent", looked up at start
  Ref<Object> spawnObject;     ///< the noise marker template
  Ref<Object> ParentObject;    ///< the bolt
  ClipAsset ObjectLjud;        ///< its clatter
  Ref<Object> objectResetPos;  ///< "ObjectResetPoint", looked up at start
  bool audioPlayed = false;    ///< it has clattered once

 private:
  void backIntoTheHouse();
};

}  // namespace morva::game
