/*
 * Turns the tag of whatever the player looks at into a table row, and a press into a clip, a retag
 * or a call on another component. Two flags carry the press: openTheDoor says one is pending,
 * playSound says a guarded row has already taken it. The button's click sets the first and clears
 * the second; cancel() and clearPress() drop only the first. Tags hold the state of the things
 * worked, so an action that retags its object moves it to another row for the next frame.
 */
#include "game/house/open_doors.h"

#include "engine/anim/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/nav/nav_components.h"
#include "engine/physics/rigidbody.h"
#include "game/common/look_ray.h"
#include "game/enemy/morva_flags.h"
#include "game/house/car_parts.h"
#include "game/house/car_sensors.h"
#include "game/house/crow.h"
#include "game/house/player_in_beartrap.h"
#include "game/house/window.h"
#include "game/items/inventory.h"
#include "game/player/player_crawl.h"

namespace morva::game {

namespace {

using Kind = openDoors::Kind;
using D = openDoors;

// For clips on holders other than the object hit. The answer of play() is dropped, so the calling
// action carries on whether or not the clip started.
void playClip(const Ref<Object>& holder, const char* clip) {
  useComponent<Animation>(holder, [clip](Animation& a) { a.play(clip); });
}

// False when the holder has no such clip.
bool playClip(Object& holder, const char* clip) {
  // A holder without an Animation gives false as well, and lookAt() then stops before the row's
  // action.
  auto* a = holder.getComponent<Animation>();
  return a && a->play(clip);
}

}  // namespace

// The table is a local static, so the span and the Row pointers that rowFor() hands out stay valid
// between frames. A row that names no condition gets a null `available` and is always on offer. No
// tag appears twice, so the order of the rows doesn't matter.
std::span<const openDoors::Row> openDoors::rows() {
  // clang-format off
  // The ray's table: what a press does at each tag it knows. A plain door row only starts the
  // door's clip; the door's own behaviour does the rest.
  static const Row kRows[] = {
      {"innerdoorClosed",     Kind::Plain,   "InnerdoorOpen",        nullptr},
      {"innerdoorOpen",       Kind::Plain,   "InnerdoorClose",       nullptr},
      {"innerdoorLocked",     Kind::Guarded, "InnerdoorLocked",      nullptr},
      {"steeldoorLocked",     Kind::Guarded, "InnerdoorLocked",      nullptr},
      {"smalldoorClosed",     Kind::Plain,   "SmallDoorOpen",        nullptr},
      {"smalldoorOpen",       Kind::Plain,   "SmallDoorClose",       nullptr},
      {"smalldoorLocked",     Kind::Guarded, "SmallDoorLocked",      nullptr},
      {"vitrindoorRclosed",   Kind::Plain,   "VitrindoorHallOpen",   nullptr},
      {"vitrindoorRopen",     Kind::Plain,   "VitrindoorHallClose",  nullptr},
      {"vitrindoorLclosed",   Kind::Plain,   "VitrindoorHallLOpen",  nullptr},
      {"vitrindoorLopen",     Kind::Plain,   "VitrindoorHallLClose", nullptr},
      {"vitrindoorVRLclosed", Kind::Plain,   "VitrindoorVRLOpen",    nullptr},
      {"vitrindoorVRLopen",   Kind::Plain,   "VitrindoorVRLClose",   nullptr},
      {"vitrindoorVRRclosed", Kind::Plain,   "VitrindoorVRROpen",    nullptr},
      {"vitrindoorVRRopen",   Kind::Plain,   "VitrindoorVRRClose",   nullptr},
      {"kylClosed",           Kind::Plain,   "KylOpen",              nullptr},
      {"kylOpen",             Kind::Plain,   "KylClose",             nullptr},
      {"kitchenDoor1Closed",  Kind::Plain,   "KitchenDoor1Open",     nullptr},
      {"kitchenDoor1Open",    Kind::Plain,   "KitchenDoor1Close",    nullptr},
      {"kitchenDoor2Closed",  Kind::Plain,   "KitchenDoor2Open",     nullptr},
      {"kitchenDoor2Open",    Kind::Plain,   "KitchenDoor2Close",    nullptr},
      {"loda1Closed",         Kind::Plain,   "Loda1Open",            nullptr},
      {"loda1Open",           Kind::Plain,   "Loda1Close",           nullptr},
      {"loda2Closed",         Kind::Plain,   "Loda2Open",            nullptr},
      {"loda2Open",           Kind::Plain,   "Loda2Close",           &D::clearPress},
      {"garde1Closed",        Kind::Plain,   "Garde1Open",           nullptr},
      {"garde1Open",          Kind::Plain,   "Garde1Close",          nullptr},
      {"bakluckaLocked",      Kind::Guarded, nullptr,                &D::tryBootLid},
      {"bakluckaClosed",      Kind::Plain,   "bakluckaOpen",         nullptr},
      {"bakluckaOpen",        Kind::Plain,   "bakluckaClose",        nullptr},
      {"motorhuvClosed",      Kind::Plain,   "motorhuvOpen",         nullptr},
      {"motorhuvOpen",        Kind::Plain,   "motorhuvClose",        nullptr},
      {"garageport",          Kind::Own,     nullptr,                &D::lookAtGarageDoor},
      {"microdoor",           Kind::Plain,   "MicroDoorOpen",        &D::openMicrowave},
      {"prisondoorlocked",    Kind::Guarded, "prisondoorLocked",     &D::rattlePrisonDoor},
      {"fanhurt",             Kind::Guarded, nullptr,                &D::fanCutsFingers, &D::fanCanHurt},
      {"window",              Kind::Own,     nullptr,                &D::lookAtWindow},
      {"giljotinspak",        Kind::Guarded, nullptr,                &D::pullGuillotineLever},
      {"secretdoorbutton",    Kind::Guarded, nullptr,                &D::pressSecretDoorButton},
      {"bastuspakOff",        Kind::Guarded, nullptr,                &D::switchSaunaOn},
      {"bastuspakOn",         Kind::Guarded, nullptr,                &D::switchSaunaOff},
      {"bastubomUppe",        Kind::Guarded, nullptr,                &D::lowerSaunaBar, &D::saunaDoorShut},
      {"bastubomNere",        Kind::Guarded, nullptr,                &D::raiseSaunaBar},
      {"brokencardoor",       Kind::Guarded, nullptr,                &D::pullOffCarDoor},
      {"handskfack",          Kind::Guarded, "handskfackOpen",       &D::openGloveBox},
      {"playersteal",         Kind::Guarded, nullptr,                &D::reachIntoNest, &D::crowNotCoolingDown},
      {"tavelspak",           Kind::Guarded, nullptr,                &D::pullPaintingLever},
      {"burdoor",             Kind::Guarded, "BurDoorOpen",          &D::openCrowCage},
      {"gallerhole",          Kind::Guarded, "GallerHole",           &D::moveDuctGrate},
      {"golv",                Kind::Cancel,  nullptr,                nullptr},
      {"Untagged",            Kind::Cancel,  nullptr,                nullptr},
      {"remoteLock",          Kind::Cancel,  nullptr,                nullptr},
  };
  // clang-format on
  return kRows;
}

// Compares whole tags, case included. For a tag outside the table it gives null, and update() then
// leaves button and press as they are; "Untagged" differs, because its Cancel row clears both.
const openDoors::Row* openDoors::rowFor(const std::string& tag) {
  for (const Row& row : rows())
    if (tag == row.tag) return &row;
  return nullptr;
}

void openDoors::declare(Declaration& d) {
  d.field("layerMask", layerMask);
  d.field("doorRay", doorRay);
  d.field("morva", morva);
  d.field("gameController", gameController);
  d.field("openDoorButton", openDoorButton);
  d.field("footstepScriptHolder", footstepScriptHolder);
  d.field("bloodScreenHolder", bloodScreenHolder);
  d.field("microSparks", microSparks);
  d.field("garageportAnimHolder", garageportAnimHolder);
  d.field("carSensorFront", carSensorFront);
  d.field("needCarkeyText", needCarkeyText);
  d.field("garageportLockedText", garageportLockedText);
  d.field("winController", winController);
  d.field("checkPcrouch", checkPcrouch);
  d.field("giljotin", giljotin);
  d.field("secretDoor", secretDoor);
  d.field("secretDoorTrigger", secretDoorTrigger);
  d.field("bastuSpak", bastuSpak);
  d.field("bastuSteam", bastuSteam);
  d.field("bastuBom", bastuBom);
  d.field("bastuDoor", bastuDoor);
  d.field("bastuDoorCarv", bastuDoorCarv);
  d.field("noiceObjectBastu", noiceObjectBastu);
  d.field("tavelspak", tavelspak);
  d.field("bokhylla", bokhylla);
  d.field("Crow", Crow);
  d.field("microDoor", microDoor);
  d.field("fingerFan", fingerFan);
  d.field("giljotinLjud", giljotinLjud);
  d.field("doorLockedLjud", doorLockedLjud);
  d.field("secretDoorButton", secretDoorButton);
  d.field("garagePortSound", garagePortSound);
  d.field("bakluckaLocked", bakluckaLocked);
  d.field("brokenCarDoor", brokenCarDoor);
  d.field("switchOnOff", switchOnOff);
  d.field("bastuBomNer", bastuBomNer);
  d.field("bokhyllaLjud", bokhyllaLjud);
  d.field("crowAttack", crowAttack);
  d.field("burDoor", burDoor);
  d.field("moveGaller", moveGaller);
  d.field("openTheDoor", openTheDoor);
  d.field("playSound", playSound);
  d.field("playerTaken", playerTaken);
  d.field("garageportLock", garageportLock);
  d.field("canJumpIn", canJumpIn);
  d.field("canJumpOut", canJumpOut);
  d.field("playerFanHurt", playerFanHurt);
  d.field("playerTrySteal", playerTrySteal);
  d.field("textTimerOnOff", textTimerOnOff);
  d.field("textTimer", textTimer);
}

void openDoors::start() {
  // A declared mask of 4 (bit 2) becomes -5, every bit except bit 2, so the ray ignores that one
  // layer. Inverting a second time would bring the 4 back and turn the meaning round.
  layerMask = ~layerMask;
}

// --- the ray, every frame

void openDoors::update() {
  if (playerTaken) {
    // Only the button goes here; openTheDoor keeps its value while the player is taken.
    showButton(false);
  } else if (Object* hit = lookAlong(doorRay, kReach, static_cast<unsigned>(layerMask))) {
    if (const Row* row = rowFor(hit->tag())) lookAt(*row, *hit);
  } else {
    // Looking into empty space drops the press, so it can't carry over to the next thing the ray
    // meets.
    cancel();
  }
  // Outside the branches on purpose of timing: a hint also runs out while the player is taken or
  // looks elsewhere.
  runHintTimer();
}

// The button shows first; the press acts after it, a guarded row once a press.
void openDoors::lookAt(const Row& row, Object& hit) {
  switch (row.kind) {
    case Kind::Cancel:
      return cancel();
    case Kind::Own:
      // Own rows are called on every frame they are looked at, pressed or not; they show the
      // button and test the press themselves.
      return (this->*row.action)(hit);
    case Kind::Plain:
    case Kind::Guarded:
      break;
  }
  // This return doesn't touch the button. An action that makes its own row unavailable, such as
  // fanCutsFingers() or reachIntoNest(), therefore has to hide the button itself.
  if (row.available && !(this->*row.available)()) return;
  showButton(true);
  if (!openTheDoor) return;
  // The guard is taken before the clip is tried, so a guarded thing without its clip still uses up
  // the press. A plain row takes no guard: it acts on each frame until its tag changes or the
  // press is cleared.
  if (row.kind == Kind::Guarded && !takeGuardedPress()) return;
  // A thing without the row's clip is not worked: nothing follows.
  if (row.clip && !playClip(hit, row.clip)) return;
  if (row.action) (this->*row.action)(hit);
}

// Leaves playSound as it is; the next click clears it together with setting a new press.
void openDoors::cancel() {
  showButton(false);
  openTheDoor = false;
}

void openDoors::showButton(bool on) {
  setActive(openDoorButton, on);
}

// A guarded row acts once a press: the next press of the button clears the guard.
bool openDoors::takeGuardedPress() {
  // The pending press is tested here too, because lookAtWindow() calls this without testing it
  // first. One click on a locked door gives true on the first frame and sets playSound; on the
  // next frame openTheDoor is still true but the answer is false, so the door rattles once.
  if (!openTheDoor || playSound) return false;
  playSound = true;
  return true;
}

void openDoors::runHintTimer() {
  if (!textTimerOnOff) return;
  textTimer += time().deltaTime;
  if (textTimer <= kHintSeconds) return;
  textTimerOnOff = false;
  textTimer = 0;
  // The timer doesn't record which hint started it, so both texts are hidden.
  setActive(needCarkeyText, false);
  setActive(garageportLockedText, false);
}

// One timer serves both hints: a second hint starts it again.
void openDoors::hint(const Ref<Object>& text) {
  setActive(text, true);
  textTimerOnOff = true;
  // With the car key hint raised at 0 s and the garage hint at 2 s, both texts stay until just
  // past 5 s.
  textTimer = 0;
}

void openDoors::play(const ClipAsset& clip) {
  // A missing clip or source only means silence; the action that called goes on.
  if (clip.empty()) return;
  if (auto* source = object().getComponent<AudioSource>()) source->playOneShot(clip);
}

// The camera jolts and the blood shows at the screen's edge.
void openDoors::hurtPlayer() {
  playClip(footstepScriptHolder, "playerHurt");
  useComponent<playerInBeartrap>(bloodScreenHolder, [](playerInBeartrap& b) { b.playerStuck(); });
}

// "Untagged" has a Cancel row, so if the ray still meets the thing on the next frame, button and
// press are dropped. It stays out of use until something gives it a working tag again, as
// giljotinTrigger::leverBack() does for the guillotine's lever.
void openDoors::markUsed(Object& hit) {
  hit.setTag("Untagged");
}

// --- rows with handling of their own

// Crouched, he cannot climb: the window offers nothing then.
void openDoors::lookAtWindow(Object&) {
  // False is what stands if the callback never runs, so the player then counts as upright.
  bool crouching = false;
  useComponent<playerCrawl>(checkPcrouch, [&](playerCrawl& c) { crouching = c.PlayerHukarSig; });
  if (crouching) return;
  // Holds which flag applies rather than its value, so the same flag can be cleared after the
  // jump. If both are set, jumping out wins.
  bool openDoors::*side = canJumpOut  ? &openDoors::canJumpOut
                          : canJumpIn ? &openDoors::canJumpIn
                                      : nullptr;
  if (!side) return showButton(false);
  showButton(true);
  if (!takeGuardedPress()) return;
  const bool out = side == &openDoors::canJumpOut;
  useComponent<PlayerWindowController>(winController, [out](PlayerWindowController& w) {
    if (out)
      w.jumpOut();
    else
      w.jumpIn();
  });
  showButton(false);
  // Clearing the side just used stops the window from offering the same jump again until that flag
  // is set anew.
  this->*side = false;
  setActive(checkPcrouch, false);
}

// With the padlock off the door goes up at once; padlocked, it tells so once a press.
void openDoors::lookAtGarageDoor(Object& door) {
  showButton(true);
  if (!openTheDoor) return;
  // Despite its name, true means the padlock is off. This branch takes no guard, so a press
  // already spent on a guarded row still opens the door while openTheDoor is set.
  if (garageportLock) {
    playClip(garageportAnimHolder, "garageportOpen");
    play(garagePortSound);
    // The clip runs on garageportAnimHolder, while the object the ray hit is destroyed; with its
    // tag gone, this branch isn't entered for it again.
    world().destroy(&door);
    useComponent<carFrontSensor>(carSensorFront,
                                 [](carFrontSensor& s) { s.garagedoorOpen = true; });
    return;
  }
  if (!takeGuardedPress()) return;
  hint(garageportLockedText);
  play(brokenCarDoor);
}

// --- the rows' conditions

bool openDoors::fanCanHurt() const {
  return !playerFanHurt;
}

// The bar can only come down across a shut sauna door.
bool openDoors::saunaDoorShut() const {
  // The door's tag tells its state. Open, moving or already barred ("bastudoorLocked"), it fails
  // the test, as does an empty bastuDoor, and the bar offers nothing.
  Object* door = bastuDoor.get();
  return door && door->compareTag("innerdoorClosed");
}

bool openDoors::crowNotCoolingDown() const {
  return !playerTrySteal;
}

// --- the rows' actions

void openDoors::clearPress(Object&) {
  // Runs after the closing clip has started. The row is plain, so without this the press would act
  // again on the next frame if the tag were still "loda2Open".
  openTheDoor = false;
}

// The row carries no clip because the outcome depends on the key: with it the lid opens by the
// same clip as the "bakluckaClosed" row, without it the hint and the locked sound follow. The
// lid's tag isn't changed here.
void openDoors::tryBootLid(Object& lid) {
  bool haveKey = false;
  useComponent<InventoryController>(gameController,
                                    [&](InventoryController& inv) { haveKey = inv.havecarKey; });
  if (haveKey) {
    playClip(lid, "bakluckaOpen");
    return;
  }
  hint(needCarkeyText);
  play(bakluckaLocked);
}

void openDoors::openMicrowave(Object& door) {
  // The row is plain and takes no guard; retagging the door is what keeps the clip, sound and
  // sparks from being started again on the next frame.
  markUsed(door);
  play(microDoor);
  setActive(microSparks, true);
}

void openDoors::rattlePrisonDoor(Object&) {
  play(doorLockedLjud);
}

void openDoors::fanCutsFingers(Object&) {
  hurtPlayer();
  showButton(false);
  // Nothing in this class sets it back, so fanCanHurt() refuses the row from now on.
  playerFanHurt = true;
  play(fingerFan);
}

// Starts the fall and nothing more. The cut and the noise follow when the blade enters
// giljotinTrigger's volume, and that trigger also gives the lever its tag back.
void openDoors::pullGuillotineLever(Object& lever) {
  playClip(giljotin, "giljotinOn");
  play(giljotinLjud);
  showButton(false);
  markUsed(lever);
}

void openDoors::pressSecretDoorButton(Object& button) {
  playClip(secretDoor, "SecretDoorOpenLittle");
  play(secretDoorButton);
  setActive(secretDoorTrigger, true);
  showButton(false);
  markUsed(button);
}

void openDoors::switchSaunaOn(Object& lever) {
  playClip(bastuSpak, "BastuSpakOn");
  play(switchOnOff);
  // On the next frame the ray finds the "bastuspakOn" row with openTheDoor still set. Only
  // playSound, taken by this press, keeps the lever from switching straight off again; both lever
  // rows must stay guarded.
  lever.setTag("bastuspakOn");
  setActive(bastuSteam, true);
  useComponent<EnemyAIMorva>(morva, [](EnemyAIMorva& m) { m.bastuswitchOn = true; });
}

void openDoors::switchSaunaOff(Object& lever) {
  playClip(bastuSpak, "BastuSpakOff");
  play(switchOnOff);
  lever.setTag("bastuspakOff");
  setActive(bastuSteam, false);
  useComponent<EnemyAIMorva>(morva, [](EnemyAIMorva& m) {
    m.bastuswitchOn = false;
    m.bastuTimer = 20.0f;
  });
}

// With her inside, the barred door also closes her way out of the mesh and the sauna calls.
void openDoors::lowerSaunaBar(Object& bar) {
  playClip(bastuBom, "BastuBomNer");
  play(bastuBomNer);
  markUsed(bar);
  // No row knows "bastudoorLocked", so the door can't be worked by hand until bastuBommenUppe()
  // makes it "innerdoorClosed" again.
  use(bastuDoor, [](Object& door) { door.setTag("bastudoorLocked"); });
  bool morvaInside = false;
  useComponent<EnemyAIMorva>(morva, [&](EnemyAIMorva& m) { morvaInside = m.morvaInBastu; });
  if (morvaInside) {
    use(bastuDoorCarv, [](NavMeshObstacle& o) { o.setCarving(true); });
    // On for about a second: bastuBommenNere() switches it off, whether or not she was inside.
    setActive(noiceObjectBastu, true);
  }
  startSequence(bastuBommenNere());
  useComponent<EnemyAIMorva>(morva, [](EnemyAIMorva& m) { m.bastuBomNere = true; });
  cancel();
}

void openDoors::raiseSaunaBar(Object& bar) {
  playClip(bastuBom, "BastuBomUpp");
  markUsed(bar);
  // Done without asking whether she is inside, since the obstacle may have been carving since the
  // bar came down. The door itself keeps its locked tag for another second.
  use(bastuDoorCarv, [](NavMeshObstacle& o) { o.setCarving(false); });
  startSequence(bastuBommenUppe());
  useComponent<EnemyAIMorva>(morva, [](EnemyAIMorva& m) {
    m.bastuBomNere = false;
    m.bastuSafeTimer = 0;
  });
  cancel();
}

void openDoors::pullOffCarDoor(Object& door) {
  play(brokenCarDoor);
  // No longer kinematic, the door is moved by physics instead of being held in place.
  if (auto* body = door.getComponent<Rigidbody>()) body->setKinematic(false);
  markUsed(door);
  cancel();
  if (auto* destroyer = door.getComponent<destroyCarDoor>()) destroyer->destroyBrokenCardorr = true;
}

void openDoors::openGloveBox(Object& box) {
  // Borrows the secret door button's sound. lookAt() has already started the box's own clip by
  // now.
  play(secretDoorButton);
  markUsed(box);
  cancel();
}

// The nest keeps its tag so that it can be tried again. playerTrySteal closes the row for two
// seconds, and after that the guard still asks for a new click.
void openDoors::reachIntoNest(Object&) {
  useComponent<CrowControl>(Crow, [](CrowControl& c) { c.playerSteal = true; });
  hurtPlayer();
  playerTrySteal = true;
  showButton(false);
  play(crowAttack);
  startSequence(crowAttackPlayer());
}

void openDoors::pullPaintingLever(Object& lever) {
  playClip(tavelspak, "Tavelspak");
  playClip(bokhylla, "BookShelfMove");
  // Played on the shelf's own source instead of this object's, so it bypasses play() and has to
  // test for an empty clip itself.
  if (!bokhyllaLjud.empty())
    useComponent<AudioSource>(bokhylla, [this](AudioSource& s) { s.playOneShot(bokhyllaLjud); });
  markUsed(lever);
  cancel();
}

void openDoors::openCrowCage(Object& door) {
  useComponent<CrowControl>(Crow, [](CrowControl& c) { c.burdoorIsOpen = true; });
  play(burDoor);
  markUsed(door);
  cancel();
}

void openDoors::moveDuctGrate(Object& grate) {
  play(moveGaller);
  markUsed(grate);
  cancel();
}

// --- timed sequences

Sequence openDoors::bastuBommenNere() {
  // Until this second is over the bar is "Untagged", so it can't be raised while it is still
  // coming down.
  co_await seconds(1.0f);
  use(bastuBom, [](Object& bar) { bar.setTag("bastubomNere"); });
  setActive(noiceObjectBastu, false);
}

Sequence openDoors::bastuBommenUppe() {
  co_await seconds(1.0f);
  use(bastuBom, [](Object& bar) { bar.setTag("bastubomUppe"); });
  // The door gets its plain tag in the same step as the bar, so it can be opened again and
  // saunaDoorShut() lets the bar be lowered once more.
  use(bastuDoor, [](Object& door) { door.setTag("innerdoorClosed"); });
}

Sequence openDoors::crowAttackPlayer() {
  co_await seconds(2.0f);
  playerTrySteal = false;
}

// --- the open button

void pressOpenDoor::declare(Declaration& d) {
  declareButton(d);
  d.field("doorOpener", doorOpener);
}

// Both flags must change together: with playSound left set from an earlier press, no guarded row
// would act on this one.
void pressOpenDoor::TaskOnClick() {
  useComponent<openDoors>(doorOpener, [](openDoors& o) {
    o.openTheDoor = true;
    o.playSound = false;
  });
}

}  // namespace morva::game
