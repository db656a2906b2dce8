#pragma once
// The bear traps Morva lays behind her while she searches (EnemyAIMorva::dropBearTrap copies
// them from her templates).
//
// BearTrap: an open trap lies for the lifetime its template gives and then goes. Anything of
// the house's items dropped or thrown into it snaps it: the bang calls Morva, and the snapped
// trap lies another 20 s. A shot (or the player stepping in from a crawl hole, where she cannot
// reach him) snaps it too and leaves it 10 s. The player walking into an open trap is caught:
// rooted to the spot with his head low, his stick and crouch and bed buttons gone, Morva
// called to him and seeing him from far; he frees himself with the hold button (seeBearTrap).
// A trap that holds the player never goes by time; the free button or the day's end take it.
//
// organicBeartrap: the nightmare's trap breathes ("BeartrapLive") until it snaps.
//
// On the trap's object: a solid collider (the free button's ray must meet it), a trigger
// volume, a rigid body, an Animation with "Beartrap" (and "BeartrapLive" for the nightmare's)
// and an audio source for its sounds.

#include "engine/core/world.h"

namespace morva::game {

class BearTrap : public Behaviour {
 public:
  MORVA_COMPONENT(BearTrap)
  void declare(Declaration& d) override;
  void start() override;
  void update() override;
  void onTriggerEnter(Component& other) override;

  // Snaps an open trap and lets it lie 10 s more, with its bang and a call to Morva.
  void beartrapDestroyed();

  static constexpr float kItemSnapLifetime = 20.0f;  ///< seconds left after an item snaps it
  static constexpr float kExpireLifetime = 10.0f;    ///< seconds left after a shot
  static constexpr float kCaughtHeight = 2.31f;      ///< the caught player's capsule, metres
  static constexpr float kEnemySeesCaught = 200.0f;  ///< her eye's squared range on him
  static const Vec3 kCaughtHead;                     ///< the caught player's head, local

  // The item tags whose objects snap an open trap.
  static bool snapsOnItem(const std::string& tag);

  bool beartrapOn = false;     ///< the trap has snapped
  bool beartrapShot = false;   ///< snap and expire on the next frame (a shot, a step from a hole)
  float timer = 0;             ///< seconds the trap still lies; the template gives the start
  bool timerStart = false;     ///< the lifetime runs (set at start)
  bool playerStuck = false;    ///< the trap holds the player; the lifetime stops
  Ref<Object> Morva;           ///< "MorvaParent", looked up at start
  Ref<Object> gameController;  ///< "GameController", looked up at start
  // Looked up by name every frame (only the shown ones are found).
  Ref<Object> joystick, footstepScriptHolder, player, playerHead, MorvaEye;
  Ref<Object> crawlButtonParent, crawlButton, allBedButtons;
  Ref<Object> spawnObject;    ///< the noise marker template
  ClipAsset ObjectLjud;       ///< the snap
  ClipAsset BeartrapOnFloor;  ///< the trap landing on the floor

 private:
  void lookUpByName();
  void runLifetime(float dt);
  void snap();
  void catchThePlayer();
  void rootThePlayer();
  void letMorvaSeeHim();
  void callMorva();
  bool playerInAHole() const;
};

class organicBeartrap : public Behaviour {
 public:
  MORVA_COMPONENT(organicBeartrap)
  void start() override;
  void update() override;

  static constexpr float kLiveAfter = 2.0f;  ///< seconds from its landing to its breath

  Sequence startLive();
};

}  // namespace morva::game
