/*
 * Turns trigger contacts into noise alerts. onTriggerEnter passes the collider to touched, which
 * by default checks its tag against the source's row and calls makeNoise. That starts one
 * sequence, which raises the shared alert, waits for its marker clean-up and then runs the
 * source's own settle. Subclasses vary this by overriding touched, playSound and settle. Their
 * declare and start overrides call the base version first, because the base declares the shared
 * fields and looks up Morva. Delays in settle therefore count from the end of the alert, not from
 * the contact.
 */
#include "game/enemy/noise_sources.h"

#include <string_view>

#include "engine/audio/audio_source.h"
#include "engine/physics/colliders.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "game/enemy/noise_props.h"

namespace morva::game {

namespace {

using noise::Flags;
using noise::Marker;
using noise::Sound;

constexpr const char* kPlayer = "Player";
constexpr const char* kFloor = "golv";
constexpr const char* kGravel = "grus";
constexpr const char* kResetFloor = "resetfloor";
constexpr std::string_view kKnockedOver = "(Clone)";

// The family: who sets each source off, whether it alerts once, and its alert. The rows follow
// NoiseSourceKind.
constexpr std::array<NoiseRow, 12> kNoiseFamily = {{
    // tags               once   scene's Morva  flags          sound          marker       clean
    {{kPlayer, nullptr}, false, true, {Flags::Three, Sound::After, Marker::OldOnly, false}},
    {{kPlayer, nullptr}, false, true, {Flags::Three, Sound::Before, Marker::OldOnly, false}},
    {{kFloor, kGravel}, false, false, {Flags::Four, Sound::None, Marker::OldOnly, true}},
    {{kFloor, nullptr}, true, false, {Flags::Five, Sound::Before, Marker::Always, true}},
    {{kFloor, nullptr}, false, false, {Flags::Four, Sound::After, Marker::Always, true}},
    {{kFloor, nullptr}, true, false, {Flags::Four, Sound::Before, Marker::Always, true}},
    {{kFloor, nullptr}, false, false, {Flags::Five, Sound::Before, Marker::Always, true}},
    {{kFloor, nullptr}, false, false, {Flags::Five, Sound::Before, Marker::OldOnly, true}},
    {{kFloor, nullptr}, false, false, {Flags::Five, Sound::Before, Marker::OldOnly, true}},
    {{kFloor, nullptr}, false, false, {Flags::Five, Sound::After, Marker::OldOnly, true}},
    {{kFloor, nullptr}, false, false, {Flags::Five, Sound::Before, Marker::OldOnly, true}},
    {{kFloor, nullptr}, false, false, {Flags::Five, Sound::Before, Marker::OldOnly, true}},
}};

// Gives the first non-trigger collider in component order, or null. Trigger volumes are passed
// over because they hold nothing up, so switching one off would not make the thing passable.
Collider* solidCollider(const Object& o) {
  for (const auto& c : o.components())
    if (auto* collider = dynamic_cast<Collider*>(c.get()); collider && !collider->isTrigger)
      return collider;
  return nullptr;
}

}  // namespace

// The kind is used directly as an index, so the enum and the table must keep the same order. A row
// left out at the end would still compile and be filled with null tags, giving a source that
// nothing sets off.
const NoiseRow& noiseRow(NoiseSourceKind kind) {
  return kNoiseFamily[static_cast<size_t>(kind)];
}

// --- what every source does

void NoiseSource::declare(Declaration& d) {
  d.field("Morva", Morva);
  d.field("spawnObject", spawnObject);
  if (!row_.morvaFromScene) d.looksUp(noise::kMorvaName);
}

void NoiseSource::start() {
  // Sources marked morvaFromScene keep the reference they were given; the others replace theirs
  // with whatever the lookup finds.
  if (!row_.morvaFromScene) Morva.reset(world().find(noise::kMorvaName));
}

bool NoiseSource::setsOff(const Object& other) const {
  // A row with a single tag has null in its second slot, which is skipped.
  for (const char* tag : row_.tags)
    if (tag && other.compareTag(tag)) return true;
  return false;
}

void NoiseSource::onTriggerEnter(Component& other) {
  touched(other);
}

void NoiseSource::touched(Component& other) {
  if (setsOff(other.object())) makeNoise();
}

void NoiseSource::makeNoise() {
  startSequence(alertAndSettle());
}

Sequence NoiseSource::alertAndSettle() {
  // Position and rotation are copied here, so the marker lies where the noise was made even if the
  // thing rolls on.
  noise::Noise here{Morva, spawnObject, transform().position(), transform().rotation(),
                    [this] { playSound(); }};
  co_await noise::alert(world(), row_.rule, std::move(here));
  // Runs only once the alert is over. If the alert renamed an old marker and waited 0.5 s, a table
  // with a 5 s settle time is laid down about 5.5 s after its contact.
  co_await settle();
}

Sequence NoiseSource::settle() {
  co_return;
}

void NoiseSource::playOnOwnSource(const ClipAsset& clip) {
  if (clip.empty()) return;
  if (auto* source = object().getComponent<AudioSource>()) source->playOneShot(clip);
}

void NoiseSource::disableOwnCollider() {
  if (auto* collider = object().getComponent<Collider>()) collider->setEnabled(false);
}

// --- the creaking board and the clock

void MorvaHear::declare(Declaration& d) {
  NoiseSource::declare(d);
  d.field("PlayerLjud", PlayerLjud);
}

void klockaTrigger::declare(Declaration& d) {
  NoiseSource::declare(d);
  d.field("ljudHolder", ljudHolder);
}

// The clock makes the sound itself, on its next frame.
void klockaTrigger::playSound() {
  useComponent<klockaRinger>(ljudHolder, [](klockaRinger& clock) { clock.startKlock = true; });
}

// --- the small callers

Sequence noiceObjectFalls::settle() {
  if (auto* body = object().getComponent<Rigidbody>()) body->setKinematic(true);
  // Runs as a sequence of its own, so settle ends at once while the 5 s countdown goes on.
  startSequence(destroy());
  co_return;
}

Sequence noiceObjectFalls::destroy() {
  co_await seconds(kGoneAfter);
  world().destroy(&object());
}

// --- falling things

void FallingNoise::declare(Declaration& d) {
  NoiseSource::declare(d);
  d.field("ParentObject", ParentObject);
  // Only sources that alert once declare the latch; the others never read it.
  if (row().once) d.field("touchGround", touchGround);
}

void FallingNoise::touched(Component& other) {
  if (!setsOff(other.object())) return;
  if (row().once) {
    if (touchGround) return;
    // Latched before the alert starts, so a further contact during its clean-up wait is already
    // refused.
    touchGround = true;
  }
  makeNoise();
}

void FallingNoise::layDown(bool allColliders) {
  Object* thing = ParentObject.get();
  if (!thing) return;
  // With allColliders the thing's triggers go off too; otherwise only its first solid collider
  // does. The body is made kinematic as well, since without a collider it would drop through the
  // floor.
  if (allColliders) {
    for (const auto& c : thing->components())
      if (auto* collider = dynamic_cast<Collider*>(c.get())) collider->setEnabled(false);
  } else if (Collider* collider = solidCollider(*thing)) {
    collider->setEnabled(false);
  }
  if (auto* body = thing->getComponent<Rigidbody>()) body->setKinematic(true);
}

// A thing that clattered twice while its first alert cleaned up would settle twice; it keeps
// one suffix, or the clean-up would never know its name.
void FallingNoise::markKnockedOver() {
  Object* thing = ParentObject.get();
  if (!thing || thing->name().ends_with(kKnockedOver)) return;
  thing->setName(thing->name() + std::string(kKnockedOver));
}

Sequence FallingNoise::settleAsFallenPiece(float wait, bool allColliders) {
  // Switched off before the wait so that the piece raises no more alerts while it comes to rest.
  // The thing's own collider and body stay active until layDown.
  disableOwnCollider();
  co_await seconds(wait);
  layDown(allColliders);
  markKnockedOver();
}

void ImpactNoise::declare(Declaration& d) {
  FallingNoise::declare(d);
  d.field("ObjectLjud", ObjectLjud);
}

Sequence ObjectFallFloorDestroys::settle() {
  co_await settleAsFallenPiece(kSettleAfter, false);
  // Counted after the 3 s settling, so the thing goes 13 s after the alert ends. ParentObject is
  // read again because it may have emptied meanwhile.
  co_await seconds(kGoneAfter);
  if (Object* thing = ParentObject.get()) world().destroy(thing);
}

// --- paintings

void objectsFallFloorTavla::declare(Declaration& d) {
  FallingNoise::declare(d);
  d.field("ObjectLjud", ObjectLjud);
  d.field("notMore", notMore);
}

void objectsFallFloorTavla::playSound() {
  if (ObjectLjud.empty()) return;
  int pick = world().random().range(0, static_cast<int>(ObjectLjud.size()));
  playOnOwnSource(ObjectLjud[static_cast<size_t>(pick)]);
}

// Unlike settleAsFallenPiece, this leaves the trigger on, so a second contact can start another
// alert and another settle. notMore then keeps the name from getting a second suffix.
Sequence objectsFallFloorTavla::settle() {
  co_await seconds(kSettleAfter);
  layDown(false);
  nameIt();
}

void objectsFallFloorTavla::nameIt() {
  if (notMore) return;
  notMore = true;
  if (Object* painting = ParentObject.get())
    painting->setName(painting->name() + std::string(kKnockedOver));
}

// --- dropped items

void HandObjectFalls::declare(Declaration& d) {
  ImpactNoise::declare(d);
  d.field("objectResetPos", objectResetPos);
  d.looksUp(kResetPoint);
}

void HandObjectFalls::start() {
  ImpactNoise::start();
  objectResetPos.reset(world().find(kResetPoint));
}

void HandObjectFalls::touched(Component& other) {
  // Handled before the base class sees the contact: hitting the reset floor moves the item and
  // raises no alert.
  if (other.object().compareTag(kResetFloor)) {
    Object* thing = ParentObject.get();
    Object* reset = objectResetPos.get();
    if (!thing || !reset) return;
    thing->transform().setPosition(reset->transform().position());
    // It fell out of the world: it must not hit the table at that speed.
    if (auto* body = thing->getComponent<Rigidbody>()) body->setVelocity({0, 0, 0});
    return;
  }
  ImpactNoise::touched(other);
}

// --- things the player walks through once they have made their noise

void WalkThroughNoise::declare(Declaration& d) {
  ImpactNoise::declare(d);
  d.field("haveMakedSound", haveMakedSound);
}

// Starts the 2 s timer separately and returns at once, so a subclass awaiting this settle is not
// held up by it.
Sequence WalkThroughNoise::settle() {
  startSequence(HaveMakedSound());
  co_return;
}

Sequence WalkThroughNoise::HaveMakedSound() {
  co_await seconds(kWalkThroughAfter);
  haveMakedSound = true;
}

// The player's tag is not in these sources' rows, so his touch makes no noise. Before
// haveMakedSound is set it does nothing; afterwards only this pair of colliders is ignored, and
// the thing still rests on the floor.
void WalkThroughNoise::touched(Component& other) {
  if (other.object().compareTag(kPlayer)) {
    if (!haveMakedSound) return;
    auto* physics = world().service<PhysicsWorld>();
    Collider* thing = ParentObject ? solidCollider(*ParentObject) : nullptr;
    if (physics && thing) physics->ignoreCollision(*thing, other, true);
    return;
  }
  ImpactNoise::touched(other);
}

void KartongMakeSound::declare(Declaration& d) {
  WalkThroughNoise::declare(d);
  d.field("objectResetPos", objectResetPos);
  d.looksUp(HandObjectFalls::kResetPoint);
}

void KartongMakeSound::start() {
  WalkThroughNoise::start();
  objectResetPos.reset(world().find(HandObjectFalls::kResetPoint));
}

Sequence objectSoundAndDestroys::settle() {
  // This returns without waiting for the walk-through timer, so both delays start together:
  // passable after 2 s, destroyed after 10 s, not 12.
  co_await WalkThroughNoise::settle();
  co_await seconds(kGoneAfter);
  if (Object* thing = ParentObject.get()) world().destroy(thing);
}

}  // namespace morva::game
