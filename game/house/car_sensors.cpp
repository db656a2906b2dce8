/*
 * Ends a drive when one of the car's sensors meets a volume tagged "car". Each sensor first asks
 * checkTheCar, on gameController, whether the car is moving, then starts a sequence that clears
 * that flag, sets which way the car may go next and switches sounds and buttons. The front sensor
 * also keeps the ram count, which picks between a first crack, a second crack and the escape
 * through the wall. The back sensor sheds the boot lid on its first stop and otherwise just offers
 * the way forward.
 */
#include "game/house/car_sensors.h"

#include "engine/anim/animation.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "game/flow/settings_keys.h"
#include "game/house/check_the_car.h"

namespace morva::game {

namespace {

bool isACarStop(const Component& other) {
  return other.object().compareTag("car");
}

// A stop counts only for a car that is driving: on the escape run the rear sensor passes the
// front stop after the front one has already ended the drive.
bool driving(const Ref<Object>& gameController) {
  // Stays false unless the callback runs, so without a checkTheCar to ask, a contact is ignored.
  bool moving = false;
  useComponent<checkTheCar>(gameController, [&](checkTheCar& car) { moving = car.carMoving; });
  return moving;
}

void jolt(const Ref<Object>& headAnim, const char* clip) {
  useComponent<Animation>(headAnim, [clip](Animation& a) { a.play(clip); });
}

}  // namespace

// --- the front

void carFrontSensor::declare(Declaration& d) {
  // Run-time state such as the ram counter and the hint timer is declared beside the object
  // references, under names spelled exactly like the members.
  d.field("gameController", gameController);
  d.field("forwardButton", forwardButton);
  d.field("ReverseButton", ReverseButton);
  d.field("outOffCarButton", outOffCarButton);
  d.field("garagedoorOpen", garagedoorOpen);
  d.field("hitGaragedoorCounter", hitGaragedoorCounter);
  d.field("brickWallStart", brickWallStart);
  d.field("brickWallBroken", brickWallBroken);
  d.field("brokenTextureMin", brokenTextureMin);
  d.field("brokenTextureMax", brokenTextureMax);
  d.field("camInCar", camInCar);
  d.field("escapeCam", escapeCam);
  d.field("escapeCamNoMorva", escapeCamNoMorva);
  d.field("morva", morva);
  d.field("dust1", dust1);
  d.field("dust2", dust2);
  d.field("headAnim", headAnim);
  d.field("carForwardSound", carForwardSound);
  d.field("engineOnSound", engineOnSound);
  d.field("crashSound", crashSound);
  d.field("crashSoundPort", crashSoundPort);
  d.field("CarHitTriggers", CarHitTriggers);
  d.field("shouldOpenDoorFirstText", shouldOpenDoorFirstText);
  d.field("optionButton", optionButton);
  d.field("textTimerOnOff", textTimerOnOff);
  d.field("textTimer", textTimer);
  d.field("textShown", textShown);
}

// Takes the hint down once it has been up for more than kHintSeconds. offerReverse starts the
// count by raising textTimerOnOff; until then this returns at once.
void carFrontSensor::update() {
  if (!textTimerOnOff) return;
  textTimer += time().deltaTime;
  if (textTimer <= kHintSeconds) return;
  textTimerOnOff = false;
  textTimer = 0;
  setActive(shouldOpenDoorFirstText, false);
}

void carFrontSensor::onTriggerEnter(Component& other) {
  if (isACarStop(other) && driving(gameController)) startSequence(stopAtTheFront());
}

Sequence carFrontSensor::stopAtTheFront() {
  // Done ahead of the escape check, so every outcome leaves the car stopped. With carMoving
  // cleared, driving() turns down further contacts at either sensor until a new drive begins.
  useComponent<checkTheCar>(gameController, [](checkTheCar& car) {
    car.reverseOK = true;
    car.forwardOK = false;
    car.carMoving = false;
  });
  // The counter goes 0 to 1 on the first ram with the door up and 1 to 2 on the second; the third
  // finds 2 and escapes. It is a float, but it moves in whole steps from 0, so the equality is
  // exact.
  if (garagedoorOpen && hitGaragedoorCounter == kCracksBeforeTheEscape) {
    escape();
    co_return;
  }
  // The outcome is settled before the wait and carried across it, because crackTheWall has already
  // moved the counter on by the time offerReverse needs to know which ram this was.
  const AfterRam after = garagedoorOpen ? crackTheWall() : AfterRam::DoorShut;
  const Ref<Object>& crash = garagedoorOpen ? crashSound : crashSoundPort;
  jolt(headAnim, "HeadForward");
  setActive(carForwardSound, false);
  setActive(engineOnSound, true);
  setActive(crash, true);
  setActive(CarHitTriggers, false);
  co_await seconds(kBackOnTheButtons);
  offerReverse(after);
}

// The third run goes through the wall: the camera outside takes over and its ending follows.
void carFrontSensor::escape() {
  setActive(brickWallStart, false);
  setActive(brickWallBroken, true);
  setActive(camInCar, false);
  setActive(morva, false);
  // Practice gets its own outside camera; every other difficulty shares escapeCam.
  const bool practice = flow::readDifficulty(settings()) == flow::Difficulty::Practice;
  setActive(practice ? escapeCamNoMorva : escapeCam, true);
  if (auto* render = world().service<RenderSettings>()) render->fog = false;
  setActive(optionButton, false);
  if (Object* ragdoll = world().find("MorvaRagdoll(Clone)")) world().destroy(ragdoll);
  setActive(crashSound, true);
  setActive(CarHitTriggers, false);
}

carFrontSensor::AfterRam carFrontSensor::crackTheWall() {
  // Only a count of 1 gives the second crack. In practice the lower branch sees 0, since a count
  // of 2 with the door up has already gone to escape().
  if (hitGaragedoorCounter == 1.0f) {
    showCrackTexture(brokenTextureMax);
    hitGaragedoorCounter += 1;
    setActive(dust2, true);
    return AfterRam::SecondCrack;
  }
  showCrackTexture(brokenTextureMin);
  hitGaragedoorCounter += 1;
  setActive(dust1, true);
  return AfterRam::FirstCrack;
}

void carFrontSensor::showCrackTexture(const TextureAsset& texture) {
  // Changes only the first material of the unbroken wall, the object that escape() later hides in
  // favour of brickWallBroken.
  useComponent<MeshRenderer>(brickWallStart, [&](MeshRenderer& wall) {
    if (Material* m = wall.material(0)) m->setMainTexture(texture.name);
  });
}

void carFrontSensor::offerReverse(AfterRam after) {
  setActive(forwardButton, false);
  setActive(ReverseButton, true);
  setActive(outOffCarButton, true);
  setActive(optionButton, true);
  if (after == AfterRam::SecondCrack) {
    setActive(carForwardSound, false);
    setActive(engineOnSound, true);
    setActive(crashSound, true);
  }
  // textShown is not cleared here, so later rams into the shut door bring the buttons back without
  // the hint. The timer is zeroed before textTimerOnOff lets update() count.
  if (after == AfterRam::DoorShut && !textShown) {
    textTimer = 0;
    setActive(shouldOpenDoorFirstText, true);
    textShown = true;
    textTimerOnOff = true;
  }
}

// --- the back

void carBackSensor::declare(Declaration& d) {
  d.field("gameController", gameController);
  d.field("forwardButton", forwardButton);
  d.field("ReverseButton", ReverseButton);
  d.field("baklucka", baklucka);
  d.field("bakluckaLoss", bakluckaLoss);
  d.field("outOffCarButton", outOffCarButton);
  d.field("headAnim", headAnim);
  d.field("carReverseSound1", carReverseSound1);
  d.field("engineOnSound", engineOnSound);
  d.field("crashSound", crashSound);
  d.field("CarHitTriggers", CarHitTriggers);
  d.field("optionButton", optionButton);
}

void carBackSensor::onTriggerEnter(Component& other) {
  if (isACarStop(other) && driving(gameController)) startSequence(stopAtTheBack());
}

Sequence carBackSensor::stopAtTheBack() {
  // The mirror of the front stop. forwardOK without reverseOK is the one combination for which
  // checkTheCar offers the forward button when the engine is started.
  useComponent<checkTheCar>(gameController, [](checkTheCar& car) {
    car.reverseOK = false;
    car.forwardOK = true;
    car.carMoving = false;
  });
  jolt(headAnim, "HeadBackward");
  setActive(forwardButton, true);
  setActive(ReverseButton, false);
  setActive(outOffCarButton, true);
  setActive(optionButton, true);
  setActive(carReverseSound1, false);
  setActive(engineOnSound, true);
  setActive(crashSound, true);
  setActive(CarHitTriggers, false);
  // The flag is raised before the wait, so a second stop at the back while the lid still lies
  // there leaves here and starts no second removal.
  if (bakluckaLoss) co_return;
  bakluckaLoss = true;
  loseTheBootLid();
  co_await seconds(kLidLies);
  if (Object* lid = baklucka.get()) world().destroy(lid);
}

// The lid comes off its hinges and drops; untagged, the door ray no longer opens it.
void carBackSensor::loseTheBootLid() {
  Object* lid = baklucka.get();
  if (!lid) return;
  // Detached first, so the car no longer carries the lid along; clearing kinematic then hands it
  // to the physics. A lid without a Rigidbody is still detached and untagged.
  lid->setParent(nullptr, true);
  if (auto* body = lid->getComponent<Rigidbody>()) body->setKinematic(false);
  lid->setTag("Untagged");
}

}  // namespace morva::game
