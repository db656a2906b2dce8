// What happens to Morva when a weapon or a trap gets her, pepper in her eyes, and her side of
// catching the player.
//
// The weapons and traps only raise one of her knock-out flags; her physics step hands the
// first raised one to dispatchKnockOut, which stops her and starts its reaction once. The
// reaction leaves a ragdoll where she stood, hides her body and tells the player for how long
// she is gone; the ragdoll itself (MorvaBreak) falls apart and hands her to morvaRestart.

#include "engine/anim/animation.h"
#include "engine/nav/nav_components.h"
#include "engine/physics/colliders.h"
#include "engine/physics/physics_world.h"
#include "game/common/gone_text.h"
#include "game/common/sound_effects.h"
#include "game/enemy/enemy_eye.h"
#include "game/enemy/morva_body.h"
#include "game/enemy/morva_flags.h"
#include "game/flow/player_caught.h"
#include "game/flow/player_dead.h"
#include "game/house/player_in_beartrap.h"
#include "game/house/spider.h"
#include "game/player/player_crawl.h"
#include "game/ui/music_fades.h"

namespace morva::game {
namespace {

constexpr const char* kMorvaTag = "morva";
constexpr const char* kPepperClip = "pepperHit";
constexpr const char* kHitClip = "Hit";
constexpr float kPepperFade = 0.3f;
constexpr float kBlindSeconds = 30;
constexpr float kArrowWait = 3.0f;
constexpr float kFreezeWait = 2.5f;
constexpr float kStrikeToBlow = 0.6f;  // the arm comes down
constexpr float kBlowToGrip = 0.3f;    // the player reels
constexpr Vec3 kCoffinLidOpen{-153.846f, 0, 0};
constexpr Vec3 kBackyardCoffinLidOpen{165.669f, 0, 0};

// One row per knock-out the dispatch hands on, in the order the first raised one wins.
struct KnockOut {
  bool EnemyAIMorva::*flag;
  const char* clip;  // played on her body, or none
  float clipSpeed;
  bool untag;  // triggers that look for "morva" should ignore her from now on
  void (*react)(EnemyAIMorva&);
};

const KnockOut kKnockOuts[] = {
    {&EnemyAIMorva::hitByArrow, "arrowHit", 0.8f, true,
     [](EnemyAIMorva& m) { m.startSequence(m.morvaHitByArrow()); }},
    {&EnemyAIMorva::hitByGun, nullptr, 1, false, [](EnemyAIMorva& m) { m.morvaHitByGun(); }},
    {&EnemyAIMorva::hitByCar, nullptr, 1, true, [](EnemyAIMorva& m) { m.morvaHitByCar(); }},
    {&EnemyAIMorva::freeze, "freezeTrap", 1.0f, true,
     [](EnemyAIMorva& m) { m.startSequence(m.morvaFreeze()); }},
};

// The gone texts of a knock-out, by the stored difficulty.
struct GoneTexts {
  Ref<Object> EnemyAIMorva::*normal;
  Ref<Object> EnemyAIMorva::*easy;
  Ref<Object> EnemyAIMorva::*hard;
  Ref<Object> EnemyAIMorva::*extreme;
};
constexpr GoneTexts kKnockOutTexts{
    &EnemyAIMorva::morvaGoneNormalText1, &EnemyAIMorva::morvaGoneEasyText1,
    &EnemyAIMorva::morvaGoneHardText1, &EnemyAIMorva::morvaGoneExtremeText1};
constexpr GoneTexts kShotTexts{
    &EnemyAIMorva::morvaGoneNormalShotText, &EnemyAIMorva::morvaGoneEasyShotText,
    &EnemyAIMorva::morvaGoneHardShotText, &EnemyAIMorva::morvaGoneExtremeShotText};

// Practice and values the menu never stores show no text.
const Ref<Object>* goneTextFor(const EnemyAIMorva& m, const GoneTexts& texts, int difficulty) {
  switch (difficulty) {
    case 0:
      return &(m.*texts.normal);
    case 1:
      return &(m.*texts.easy);
    case 2:
      return &(m.*texts.hard);
    case kExtreme:
    case 5:
      return &(m.*texts.extreme);
    default:
      return nullptr;
  }
}

Collider* solidColliderOf(const Object& o) {
  for (const auto& c : o.components())
    if (auto* collider = dynamic_cast<Collider*>(c.get()); collider && !collider->isTrigger)
      return collider;
  return nullptr;
}

// Where the player hides when she gets him, read once when her capture starts.
enum class Hiding { UnderBed, Coffin, BackyardCoffin, Car, Nowhere };

Hiding hidingPlace(const EnemyAIMorva& m) {
  if (m.playerHidingUnderBed) return Hiding::UnderBed;
  if (m.playerHidingInCoffin) return Hiding::Coffin;
  if (m.playerHidingInCoffinBackyard) return Hiding::BackyardCoffin;
  if (m.playerHidingInCar) return Hiding::Car;
  return Hiding::Nowhere;
}

void moveTo(const Ref<Object>& who, const Ref<Object>& where) {
  use(who, [&](Object& o) {
    use(where, [&](Object& w) { o.transform().setPosition(w.transform().position()); });
  });
}

void setLocalEuler(const Ref<Object>& o, const Vec3& degrees) {
  use(o, [&](Object& lid) { lid.transform().setLocalEulerAngles(degrees); });
}

NavMeshAgent* agentOf(const EnemyAIMorva& m) {
  return m.navComponent ? m.navComponent : m.object().getComponent<NavMeshAgent>();
}

Animation* bodyOf(const EnemyAIMorva& m) {
  return animationOn(m.animationHolder);
}

bool endingRunning(const EnemyAIMorva& m) {
  bool running = false;
  useComponent<playerDead>(m.gameController, [&](playerDead& d) { running = d.endSceneRunning; });
  return running;
}

// The ragdoll appears where she stands, inside her own capsule, which stays behind unseen
// until her return: the two must not push each other apart.
void keepClearOf(EnemyAIMorva& m, Object& ragdoll) {
  PhysicsWorld* physics = m.world().service<PhysicsWorld>();
  Collider* capsule = solidColliderOf(m.object());
  if (!physics || !capsule) return;
  for (Collider* part : ragdoll.getComponentsInChildren<Collider>(true))
    physics->ignoreCollision(*capsule, *part);
}

// While an ending plays she simply stays stopped: no ragdoll, no text.
void leaveRagdoll(EnemyAIMorva& m, const Ref<Object>& ragdoll, const GoneTexts& texts) {
  if (endingRunning(m)) return;
  use(ragdoll, [&m](Object& t) {
    Object* body = m.world().instantiate(t, m.transform().position(), m.transform().rotation());
    keepClearOf(m, *body);
  });
  setActive(m.morvaDisaper, false);
  if (const Ref<Object>* text = goneTextFor(m, texts, storedDifficulty(m.world())))
    useComponent<MorvaGoneText>(*text, [](MorvaGoneText& t) { t.textOnOff = true; });
}

// Blinded she neither sees nor can be walked into.
void canBeSeenAndBumped(EnemyAIMorva& m, bool on) {
  if (Collider* body = solidColliderOf(m.object())) body->setEnabled(on);
  useComponent<EnemyEye>(m.morvaEye, [on](EnemyEye& eye) { eye.setEnabled(on); });
}

void staysBlind(EnemyAIMorva& m) {
  m.huntPlayer = false;
  if (nightmareOn(m.world()))
    useComponent<fadeUpDownMorvaHunt>(m.MorvaHuntMusicHolder,
                                      [](fadeUpDownMorvaHunt& music) { music.startFade = false; });
  setActive(m.morvaLock, true);
  m.seePlayer = m.morvaIsFollow = m.playerNearMorva = false;
  canBeSeenAndBumped(m, false);
}

void recoverFromPepper(EnemyAIMorva& m) {
  canBeSeenAndBumped(m, true);
  setActive(m.morvaCloseTrigger, false);
  setActive(m.morvaLock, false);
  m.hitByPepper = false;
  m.blindTimer = kBlindSeconds;
  m.morvaPepperReact = false;
}

const Ref<Object>& playerOf(const EnemyAIMorva& m) {
  return m.player ? m.player : m.Player;
}

// Hands the player to his own capture: up on his feet, the crouch button gone, the view on her.
void takePlayer(EnemyAIMorva& m) {
  useComponent<playerCrawl>(m.playerHukaKnapp, [](playerCrawl& c) { c.standUp(); });
  setActive(m.playerHukaKnappParent, false);
  useComponent<playerCaught>(playerOf(m), [](playerCaught& c) {
    c.startFOV = true;
    c.morvaTakePlayer = true;
  });
}

// The last capture pulls him out of where he hides; under a bed the bed's own capture does it.
void openHidingPlace(EnemyAIMorva& m, Hiding where) {
  switch (where) {
    case Hiding::UnderBed:
      break;
    case Hiding::Coffin:
      moveTo(playerOf(m), m.PlayerCoffinPos);
      setActive(m.Player, true);
      setActive(m.coffinHead1, false);
      setLocalEuler(m.coffinLock, kCoffinLidOpen);
      break;
    case Hiding::BackyardCoffin:
      moveTo(playerOf(m), m.PlayerCoffinBYPos);
      setActive(m.Player, true);
      setActive(m.coffinHead2, false);
      setLocalEuler(m.coffinLockBY, kBackyardCoffinLidOpen);
      break;
    case Hiding::Car:
      moveTo(playerOf(m), m.PlayerCarPos);
      setActive(m.Player, true);
      setActive(m.carHead, false);
      useComponent<soundEffects>(m.playerSounds, [](soundEffects& s) { s.CarOut(); });
      m.playerStartCar = false;
      setActive(m.engineOnSound, false);
      setActive(m.engineOffSound, true);
      setActive(m.engineStartSound, false);
      setActive(m.ObjectHolder, true);
      m.morvaStandBesideCar = false;
      break;
    case Hiding::Nowhere:
      m.playerNearMorva = false;
      break;
  }
}

bool inCoffinOrCar(Hiding where) {
  return where == Hiding::Coffin || where == Hiding::BackyardCoffin || where == Hiding::Car;
}

// The blow: her arm comes down, the player is hit, and whatever holds him lets go.
Sequence strike(EnemyAIMorva& m, Hiding where) {
  takePlayer(m);
  crossFadeTo(bodyOf(m), kHitClip);
  if (nightmareOn(m.world()))
    useComponent<fadeUpDownMorvaHunt>(m.MorvaHuntMusicHolder, [](fadeUpDownMorvaHunt& music) {
      music.morvaSmackPlayer = true;
      music.playerCaught = true;
    });
  if (where == Hiding::Nowhere && m.Spider && m.Spider->activeInHierarchy())
    useComponent<spiderControll>(m.Spider, [](spiderControll& s) { s.morvaCaughtPlayer(); });
  co_await seconds(kStrikeToBlow);
  if (where == Hiding::Nowhere)
    useComponent<soundEffects>(m.playerSounds, [](soundEffects& s) { s.playerGetHit(); });
  co_await seconds(kBlowToGrip);
  useComponent<playerInBeartrap>(m.gameController, [](playerInBeartrap& t) { t.playerHit(); });
  if (inCoffinOrCar(where)) m.MorvaGonnaSmack = false;
  if (where == Hiding::Car) setActive(m.engineOffSound, false);
  setAgentSpeed(agentOf(m), 0);
}

}  // namespace

// --- the dispatch (her physics step, while no capture is under way)

void EnemyAIMorva::dispatchKnockOut() {
  for (const KnockOut& k : kKnockOuts) {
    if (!(this->*k.flag)) continue;
    useComponent<fadeUpDownMorvaHunt>(MorvaHuntMusicHolder,
                                      [](fadeUpDownMorvaHunt& music) { music.morvaDead = true; });
    // A second hit while she is already down only tells the music again.
    if (ragdollSpawn) return;
    ragdollSpawn = true;
    setAgentSpeed(agentOf(*this), 0);
    if (k.untag) object().setTag("Untagged");
    if (k.clip) {
      if (Animation* clips = bodyOf(*this)) {
        clips->play(k.clip);
        clips->setSpeed(k.clip, k.clipSpeed);
      }
    }
    k.react(*this);
    huntPlayer = false;
    return;
  }
  // Back on her feet (her return clears the flags): the weapons and traps may find her again.
  if (!ragdollSpawn && !object().compareTag(kMorvaTag)) object().setTag(kMorvaTag);
}

// --- the reactions

Sequence EnemyAIMorva::morvaHitByArrow() {
  if (endingRunning(*this)) co_return;
  co_await seconds(kArrowWait);
  leaveRagdoll(*this, morvaRagdoll, kKnockOutTexts);
}

Sequence EnemyAIMorva::morvaFreeze() {
  if (endingRunning(*this)) co_return;
  co_await seconds(kFreezeWait);
  leaveRagdoll(*this, morvaFreezedoll, kKnockOutTexts);
}

void EnemyAIMorva::morvaHitByCar() {
  leaveRagdoll(*this, morvaRagdoll, kKnockOutTexts);
}

void EnemyAIMorva::morvaHitByGun() {
  leaveRagdoll(*this, morvaForceRagdoll, kShotTexts);
}

// --- pepper

void EnemyAIMorva::morvaHitByPepper() {
  setAgentSpeed(agentOf(*this), 0);
  crossFadeTo(bodyOf(*this), kPepperClip, kPepperFade);
}

void EnemyAIMorva::pepperAnimDone() {
  newNav();
}

// Step 8 of her physics step: 30 s of blindness, then the end of the pepper clip.
void EnemyAIMorva::pepperBlindness() {
  if (hitByPepper) {
    if (playerGetCaught) {
      // Caught while blinded: she has the player, so she sees again and starts afresh.
      setActive(morvaLock, false);
      canBeSeenAndBumped(*this, true);
      blindTimer = kBlindSeconds;
    } else {
      staysBlind(*this);
      blindTimer -= time().deltaTime;
      if (blindTimer < 0) recoverFromPepper(*this);
      if (!morvaPepperReact) {
        morvaPepperReact = true;
        morvaHitByPepper();
      }
    }
  }
  Animation* clips = bodyOf(*this);
  if (hitByPepperStart && !(clips && clips->isPlaying(kPepperClip))) {
    hitByPepperStart = false;
    pepperAnimDone();
  }
}

// --- her side of a capture

Sequence EnemyAIMorva::Playercaught() {
  if (knockedOut() || playerInHole) co_return;
  Hiding where = hidingPlace(*this);
  if (!playerCaughtLastTime) {
    if (where != Hiding::UnderBed) {
      if (!agentMoving(agentOf(*this))) crossFadeTo(bodyOf(*this), kIdleClip);
      takePlayer(*this);
    }
    MorvaGonnaSmack = false;
    setAgentSpeed(agentOf(*this), 0);
    co_return;
  }
  openHidingPlace(*this, where);
  setAgentSpeed(agentOf(*this), 0);
  if (dontHitPlayer) {
    crossFadeTo(bodyOf(*this), kIdleClip);
    co_return;
  }
  co_await strike(*this, where);
}

}  // namespace morva::game
