#pragma once
// The attic spider. It sits in its nest until the player walks into its area, then runs at
// him and bites: the bite is a death, the spider waits beside the body and goes back to its
// start. A player who gets away sends it to the back-off point, where it waits a while before
// it goes home to the nest. Meat on its plate draws it there to eat for a while, and then home.
// The hatch button shuts it in while it nests (or sends it hunting), the shotgun kills it, and
// Morva catching the player freezes it until the day's end puts it back.
//
// The spider moves itself: it runs along its own forward axis and turns towards what it wants
// (the player, the back-off point, the nest), so it never needs the navmesh; only the
// teleports after a bite move its parent.
//
// spiderSoundEffects: its three sounds, each a one-shot at the spider where it stands.

#include "engine/core/world.h"

namespace morva {
class Animator;
}

namespace morva::game {

class spiderControll : public Behaviour {
 public:
  MORVA_COMPONENT(spiderControll)
  void declare(Declaration& d) override;
  void start() override;
  void update() override;

  void running();  ///< the "Walk" clip
  void attack();   ///< the "attack" clip, then the bite
  void idle();     ///< the "idle" clip
  // The bite: the player dies, the spider waits beside him and goes home.
  void playerDead();
  Sequence spiderToStartPos();
  // Morva has caught the player out in the open: the spider leaves him to her.
  void morvaCaughtPlayer();
  // Puts the spider back for the next morning after the player was caught.
  void morvaCaughtPlayerReset();
  // The shotgun has killed it.
  void spiderIsDead();

  static constexpr float kFoodSpeed = 10.0f;        ///< m/s of the run to the meat
  static constexpr float kEatSeconds = 10.0f;       ///< at the plate before it goes home
  static constexpr float kBackoffSeconds = 7.0f;    ///< at the back-off point before it goes home
  static constexpr float kBeforeBesideBody = 1.0f;  ///< from the bite to the spot beside the body
  static constexpr float kBesideBody = 7.0f;        ///< beside the body before it goes home

  Ref<Object> gameController, Player, Morva, PlayerPos;
  Ref<Object> spiderParent;
  Ref<Object> spiderStartPosition, spiderPlayerPosition, spiderNestPosition, spiderNotHuntPosition;
  Ref<Object> FoodPlate;
  float spiderSpeed = 5;  ///< m/s of the hunt and the walks home
  float damping = 2;      ///< how fast it turns towards where it goes
  Ref<Animator> spider2AnimHolder;
  Ref<Object> foodCollider, playerCollider;

  bool huntPlayer = false;       ///< runs at the player
  bool foodTime = false;         ///< meat lies on the plate: the spider goes for it
  bool spiderStartEat = false;   ///< it has reached the plate and eats
  bool spiderResetNow = false;   ///< it lost the player: off to the back-off point
  bool spiderRunToNest = false;  ///< on its way home to the nest
  bool spiderBackoff = false;    ///< waiting at the back-off point
  bool spiderInNest = true;
  bool playerCaught = false;      ///< Morva has the player: the spider stands still
  bool SpiderBitePlayer = false;  ///< a bite is under way
  bool spiderDead = false;
  float spiderDeadTimer = 8.0f;  ///< seconds from its death until its objects go
  float spiderEatTimer = 0;
  float beforeBackToNestTimer = 0;
  bool soundSeePlayed = false, soundAttackPlayed = false;  ///< each once per hunt
  Ref<Object> soundEffectHolder;                           ///< carries spiderSoundEffects
  Ref<Object> playerHukaKnapp, playerHukaKnappParent;      ///< the crouch button (playerCrawl)
  Ref<Object> inactivateSpider, inactivateSpiderTrigger, spiderTrigger2, meatOnPlate, leavetrigger;

 private:
  void play(const char* state);
  void hunt(float dt);
  void goToFood(float dt);
  void walkTowards(const Ref<Object>& point, float dt);
  void runForward(float speed, float dt);
  void turnTowards(const Vec3& target, float dt);
  void colliders(bool food, bool player);
  void countDownDeath(float dt);
  void eat(float dt);
  void waitAtBackoff(float dt);
  void putParentAt(const Ref<Object>& pose);
  void homeInNest();
  void clearBite();
  template <class F>
  void sounds(F&& f);

  // Its pose under its parent at the start: the spider runs itself away from its parent, and
  // a teleport of the parent brings it back to this.
  Vec3 restPosition_{0, 0, 0};
  Quat restRotation_{1, 0, 0, 0};
};

class spiderSoundEffects : public Behaviour {
 public:
  MORVA_COMPONENT(spiderSoundEffects)
  void declare(Declaration& d) override;

  void spiderSeePlayer() { playAtSpider(spiderSee); }
  void spiderAttackPlayer() { playAtSpider(SpiderAttack); }
  void spiderDie() { playAtSpider(SpiderDie); }

  ClipAsset spiderSee, SpiderAttack, SpiderDie;

 private:
  void playAtSpider(const ClipAsset& clip);
};

}  // namespace morva::game
