/*
 * Drives the spider from a set of flags. Each frame update moves it according to them, towards the
 * player, the meat or home, and then advances the timers for dying, eating and backing off, which
 * set further flags. A bite, or Morva catching the player, interrupts this: the spider is put back
 * through its parent object and its flags are made ready for another hunt. Once spiderDead is set,
 * it neither moves nor changes its animation.
 */
#include "game/house/spider.h"

#include "engine/anim/animator.h"
#include "engine/audio/audio.h"
#include "game/enemy/morva_flags.h"
#include "game/flow/morva_restart.h"
#include "game/house/player_in_beartrap.h"
#include "game/player/player_crawl.h"

namespace morva::game {

// --- spiderControll

void spiderControll::declare(Declaration& d) {
  d.field("gameController", gameController);
  d.field("Player", Player);
  d.field("Morva", Morva);
  d.field("PlayerPos", PlayerPos);
  d.field("spiderParent", spiderParent);
  d.field("spiderStartPosition", spiderStartPosition);
  d.field("spiderPlayerPosition", spiderPlayerPosition);
  d.field("spiderNestPosition", spiderNestPosition);
  d.field("spiderNotHuntPosition", spiderNotHuntPosition);
  d.field("FoodPlate", FoodPlate);
  d.field("spiderSpeed", spiderSpeed);
  d.field("damping", damping);
  d.field("spider2AnimHolder", spider2AnimHolder);
  d.field("foodCollider", foodCollider);
  d.field("playerCollider", playerCollider);
  d.field("huntPlayer", huntPlayer);
  d.field("foodTime", foodTime);
  d.field("spiderStartEat", spiderStartEat);
  d.field("spiderResetNow", spiderResetNow);
  d.field("spiderRunToNest", spiderRunToNest);
  d.field("spiderBackoff", spiderBackoff);
  d.field("spiderInNest", spiderInNest);
  d.field("playerCaught", playerCaught);
  d.field("SpiderBitePlayer", SpiderBitePlayer);
  d.field("spiderDead", spiderDead);
  d.field("spiderDeadTimer", spiderDeadTimer);
  d.field("spiderEatTimer", spiderEatTimer);
  d.field("beforeBackToNestTimer", beforeBackToNestTimer);
  d.field("soundSeePlayed", soundSeePlayed);
  d.field("soundAttackPlayed", soundAttackPlayed);
  d.field("soundEffectHolder", soundEffectHolder);
  d.field("playerHukaKnapp", playerHukaKnapp);
  d.field("playerHukaKnappParent", playerHukaKnappParent);
  d.field("inactivateSpider", inactivateSpider);
  d.field("inactivateSpiderTrigger", inactivateSpiderTrigger);
  d.field("spiderTrigger2", spiderTrigger2);
  d.field("meatOnPlate", meatOnPlate);
  d.field("leavetrigger", leavetrigger);
  d.operation("running", [this] { running(); });
  d.operation("attack", [this] { attack(); });
  d.operation("idle", [this] { idle(); });
  d.operation("playerDead", [this] { playerDead(); });
  d.operation("morvaCaughtPlayer", [this] { morvaCaughtPlayer(); });
  d.operation("morvaCaughtPlayerReset", [this] { morvaCaughtPlayerReset(); });
  d.operation("spiderIsDead", [this] { spiderIsDead(); });
}

void spiderControll::start() {
  // Remembers the pose relative to the parent before any walking; putParentAt restores it.
  restPosition_ = transform().localPosition();
  restRotation_ = transform().localRotation();
}

void spiderControll::update() {
  float dt = time().deltaTime;
  if (!spiderDead) {
    // While spiderResetNow is set the spider neither hunts nor goes for the meat. A hunt blocked
    // by playerCaught still leaves it free to go for the meat.
    if (!spiderResetNow) {
      // The hunt wins over the meat: a spider after the player does not stop to eat.
      if (huntPlayer && !playerCaught)
        hunt(dt);
      else if (foodTime)
        goToFood(dt);
    }
    // Eating holds off both walks back. So does huntPlayer, even while playerCaught keeps the hunt
    // itself from running.
    bool goingSomewhere = !spiderStartEat && !huntPlayer;
    if (spiderResetNow && goingSomewhere) walkTowards(spiderNotHuntPosition, dt);
    if (spiderRunToNest && goingSomewhere) walkTowards(spiderNestPosition, dt);
  }
  countDownDeath(dt);
  eat(dt);
  waitAtBackoff(dt);
}

void spiderControll::hunt(float dt) {
  spiderInNest = false;
  runForward(spiderSpeed, dt);
  use(PlayerPos, [&](Object& target) { turnTowards(target.transform().position(), dt); });
  // The two colliders are switched as a pair: hunting leaves only the player's active, the other
  // walks only the food's.
  colliders(false, true);
  running();
  // Played once a hunt, not every frame; clearBite lets it play again.
  if (soundSeePlayed) return;
  soundSeePlayed = true;
  sounds([](spiderSoundEffects& s) { s.spiderSeePlayer(); });
}

void spiderControll::goToFood(float dt) {
  spiderInNest = false;
  runForward(kFoodSpeed, dt);
  // Faces the plate outright, where the other walks ease round towards their goal.
  use(FoodPlate, [&](Object& plate) { transform().lookAt(plate.transform().position()); });
  colliders(true, false);
  running();
}

void spiderControll::walkTowards(const Ref<Object>& point, float dt) {
  runForward(spiderSpeed, dt);
  use(point, [&](Object& p) { turnTowards(p.transform().position(), dt); });
  colliders(true, false);
  running();
}

void spiderControll::runForward(float speed, float dt) {
  // Moves along the present heading, not straight at the goal, so the path bends as the spider
  // turns.
  transform().setPosition(transform().position() + transform().forward() * (speed * dt));
}

// Only the heading turns: the spider stays level on the attic floor.
void spiderControll::turnTowards(const Vec3& target, float dt) {
  Vec3 to = target - transform().position();
  to.y = 0;
  // Directly above or below the goal there is no heading to turn to, so the rotation stays.
  if (glm::length(to) < 1e-4f) return;
  // Covers a fraction dt * damping of the remaining angle, so the turn slows as it nears the goal.
  transform().setRotation(slerp(transform().rotation(), lookRotation(to), dt * damping));
}

void spiderControll::colliders(bool food, bool player) {
  setActive(foodCollider, food);
  setActive(playerCollider, player);
}

void spiderControll::countDownDeath(float dt) {
  if (!spiderDead) return;
  // Counts only after death, which leaves the dying animation spiderDeadTimer seconds before the
  // spider is switched off.
  spiderDeadTimer -= dt;
  if (spiderDeadTimer > 0) return;
  setActive(inactivateSpider, false);
  setActive(inactivateSpiderTrigger, false);
}

void spiderControll::eat(float dt) {
  if (!spiderStartEat) return;
  spiderEatTimer += dt;
  // Summed frame times can end a hair short of the limit; the tolerance saves waiting another
  // frame for it.
  if (spiderEatTimer < kEatSeconds - kTimeTolerance) return;
  spiderStartEat = false;
  setActive(spiderTrigger2, true);
  setActive(meatOnPlate, false);
  // Movement was already settled earlier in this update, so the walk to the nest begins with the
  // next one.
  spiderRunToNest = true;
}

void spiderControll::waitAtBackoff(float dt) {
  if (!spiderBackoff) return;
  beforeBackToNestTimer += dt;
  if (beforeBackToNestTimer < kBackoffSeconds - kTimeTolerance) return;
  // Starts the next wait from zero, so each backoff lasts its full time.
  beforeBackToNestTimer = 0;
  spiderRunToNest = true;
  spiderBackoff = false;
}

void spiderControll::play(const char* state) {
  // Keeps a late call from replacing the dying animation, which is why spiderIsDead goes to the
  // animator directly.
  if (spiderDead) return;
  use(spider2AnimHolder, [state](Animator& a) { a.play(state); });
}

void spiderControll::running() {
  play("Walk");
}

void spiderControll::attack() {
  play("attack");
  // During a bite this returns at its guard, so calling attack again only replays the animation.
  playerDead();
}

void spiderControll::idle() {
  play("idle");
}

void spiderControll::playerDead() {
  if (spiderDead || SpiderBitePlayer) return;
  setActive(foodCollider, false);
  // Refuses a second bite until homeInNest clears the flag at the end of the sequence started
  // below.
  SpiderBitePlayer = true;
  useComponent<EnemyAIMorva>(Morva, [](EnemyAIMorva& m) {
    m.playerGetCaught = true;
    m.playerFallDeath = true;
  });
  useComponent<morvaRestart>(gameController, [](morvaRestart& r) { r.playerFallDead = true; });
  // Ends the hunt, so update does not go on chasing the player while the sequence moves the
  // spider.
  huntPlayer = false;
  play("attack");
  useComponent<playerCrawl>(playerHukaKnapp, [](playerCrawl& c) { c.standUp(); });
  setActive(playerHukaKnappParent, false);
  if (!soundAttackPlayed) {
    soundAttackPlayed = true;
    sounds([](spiderSoundEffects& s) { s.spiderAttackPlayer(); });
    useComponent<playerInBeartrap>(gameController, [](playerInBeartrap& b) { b.playerBiten(); });
  }
  startSequence(spiderToStartPos());
}

// Waits, shows the spider beside the body, waits again and takes it home. The parent is moved
// before homeInNest, which changes only flags and areas.
Sequence spiderControll::spiderToStartPos() {
  if (spiderDead) co_return;
  co_await seconds(kBeforeBesideBody);
  putParentAt(spiderPlayerPosition);
  co_await seconds(kBesideBody);
  putParentAt(spiderStartPosition);
  homeInNest();
  idle();
}

// Holds the hunt through playerCaught and leaves huntPlayer as it was. The spider is not moved
// until morvaCaughtPlayerReset puts it at its start.
void spiderControll::morvaCaughtPlayer() {
  if (spiderDead) return;
  playerCaught = true;
  idle();
  homeInNest();
}

void spiderControll::morvaCaughtPlayerReset() {
  putParentAt(spiderStartPosition);
  playerCaught = false;
  // Cleared together with playerCaught; otherwise the held hunt would resume at the next update.
  huntPlayer = false;
  idle();
}

void spiderControll::spiderIsDead() {
  // Comes first, so that from here on play, playerDead and the movement in update all refuse.
  spiderDead = true;
  use(spider2AnimHolder, [](Animator& a) { a.play("die"); });
  clearBite();
  colliders(false, false);
  setActive(spiderTrigger2, false);
  useComponent<EnemyAIMorva>(Morva, [](EnemyAIMorva& m) {
    if (m.ragdollSpawn) return;  // she lies knocked out and knows nothing of it
    m.playerHaveTeddy = true;
    m.spiderIsDead = true;
  });
  setActive(leavetrigger, false);
  sounds([](spiderSoundEffects& s) { s.spiderDie(); });
}

// Walking moves the spider itself, not its parent, so placing the parent is not enough: after 3 m
// of walking the spider would stand 3 m off the pose. Restoring the remembered local pose removes
// that offset.
void spiderControll::putParentAt(const Ref<Object>& pose) {
  use(pose, [this](Object& p) {
    use(spiderParent, [&](Object& parent) {
      parent.transform().setPositionAndRotation(p.transform().position(), p.transform().rotation());
      // If the spider is its own spiderParent, it already has the wanted pose, and the local reset
      // would overwrite it.
      if (&parent == &object()) return;
      transform().setLocalPosition(restPosition_);
      transform().setLocalRotation(restRotation_);
    });
  });
}

// Back in the nest for the next hunt: its sounds may play again and its area is the small one.
void spiderControll::homeInNest() {
  spiderInNest = true;
  clearBite();
  setActive(spiderTrigger2, false);
  setActive(inactivateSpiderTrigger, true);
}

// Shared by the return to the nest and by death, so both leave the same three flags clear.
void spiderControll::clearBite() {
  SpiderBitePlayer = false;
  soundSeePlayed = false;
  soundAttackPlayed = false;
}

// Defined in this source file, so the template can be used only by code here; each caller passes
// what to do with the spiderSoundEffects.
template <class F>
void spiderControll::sounds(F&& f) {
  useComponent<spiderSoundEffects>(soundEffectHolder, std::forward<F>(f));
}

// --- spiderSoundEffects

void spiderSoundEffects::declare(Declaration& d) {
  d.field("spiderSee", spiderSee);
  d.field("SpiderAttack", SpiderAttack);
  d.field("SpiderDie", SpiderDie);
  d.operation("spiderSeePlayer", [this] { spiderSeePlayer(); });
  d.operation("spiderAttackPlayer", [this] { spiderAttackPlayer(); });
  d.operation("spiderDie", [this] { spiderDie(); });
}

// On a carrier of its own at the spider, so the sound plays out where it began even when the
// spider is moved or switched off.
void spiderSoundEffects::playAtSpider(const ClipAsset& clip) {
  // With no clip assigned the spider stays silent, as it does without an Audio service.
  if (clip.empty()) return;
  if (Audio* audio = world().service<Audio>())
    audio->playClipAtPoint(world(), clip, transform().position(), 1.0f);
}

}  // namespace morva::game
