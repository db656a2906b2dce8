/*
 * Runs each morning, from the title on a black screen to the moment the player can move and
 * Morva's AI is on. start() launches the first one, which also sets up difficulty, fog and item
 * placement; the end of a day launches the later ones through newDay(), which raises daysCounter
 * and may play a loss scene instead. Both kinds go through the same stages: title, bed clip,
 * getting up, controls. They share fadeTextSpeed, which sets the rate of whichever fade runs next,
 * so the order of its assignments matters. update() separately watches the painting that earns an
 * extra day.
 */
#include "game/flow/day_start.h"

#include <string>

#include "engine/anim/animation.h"
#include "engine/audio/audio.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/ui/graphics.h"
#include "game/ads/ads.h"
#include "game/common/gone_text.h"
#include "game/enemy/enemy_eye.h"
#include "game/enemy/morva_flags.h"
#include "game/flow/player_dead.h"
#include "game/flow/settings_keys.h"
#include "game/flow/value_holders.h"
#include "game/player/bed_sounds.h"
#include "game/player/footsteps.h"
#include "game/player/fps_controller.h"
#include "game/ui/background_sound.h"

namespace morva::game {
namespace {

// The placement groups' objects are named OP1, OP1_2 .. OP1_7 and so on.
std::string placementName(int group, int member) {
  std::string name = "OP" + std::to_string(group);
  if (member > 1) name += "_" + std::to_string(member);
  return name;
}

bool isNightmare(const SettingsStore& store) {
  // Only a stored 1 counts; any other value means the ordinary game.
  return store.getInt(keys::kNightmare) == 1;
}

}  // namespace

startNewDay::startNewDay() {
  // The groups get their full length before declare() runs, because declare() indexes them up to
  // kGroupSizes and does not grow them.
  for (size_t group = 0; group < placementGroups.size(); ++group)
    placementGroups[group].resize(kGroupSizes[group]);
}

void startNewDay::declare(Declaration& d) {
  d.field("fadeBlackSpeed", fadeBlackSpeed);
  d.field("fadeTextSpeed", fadeTextSpeed);
  d.field("blackScreenTexture", blackScreenTexture);
  d.field("bloodscreenImage", bloodscreenImage);
  d.field("bloodscreen", bloodscreen);
  d.field("bloodOnBed", bloodOnBed);
  d.field("bloodscreenDay4", bloodscreenDay4);
  d.field("day1", day1);
  d.field("day2", day2);
  d.field("day3", day3);
  d.field("day4", day4);
  d.field("day5", day5);
  d.field("day5LastDay", day5LastDay);
  d.field("day6", day6);
  d.field("day1Text", day1Text);
  d.field("day2Text", day2Text);
  d.field("day3Text", day3Text);
  d.field("day4Text", day4Text);
  d.field("day5Text", day5Text);
  d.field("day5LastDayText", day5LastDayText);
  d.field("day6Text", day6Text);
  d.field("animationHolder", animationHolder);
  d.field("playerInBed", playerInBed);
  d.field("Player", Player);
  d.field("playerCam", playerCam);
  d.field("clipPlaneHolder", clipPlaneHolder);
  d.field("playerHead", playerHead);
  d.field("joystick", joystick);
  d.field("joystickTexture", joystickTexture);
  d.field("joystickRingTexture", joystickRingTexture);
  d.field("crouchButton", crouchButton);
  d.field("optionButton", optionButton);
  d.field("allBedButtons", allBedButtons);
  d.field("mittPrick", mittPrick);
  d.field("Morva", Morva);
  d.field("MorvaEye", MorvaEye);
  d.field("MorvaEyeColor", MorvaEyeColor);
  d.field("daysCounter", daysCounter);
  d.field("doorRoom1", doorRoom1);
  d.field("doorRoom2", doorRoom2);
  d.field("doorklocka1", doorklocka1);
  d.field("doorklocka2", doorklocka2);
  d.field("gameController", gameController);
  d.field("soundHolder", soundHolder);
  d.field("soundHolder2", soundHolder2);
  d.field("musicHolder", musicHolder);
  d.field("musicHolderNightmare", musicHolderNightmare);
  d.field("kliverUrBedLjud", kliverUrBedLjud);
  d.field("haveToLeaveText", haveToLeaveText);
  d.field("KnarrandeGolv", KnarrandeGolv);
  d.field("KnarrandeGolvExtreme", KnarrandeGolvExtreme);
  d.field("savedValue", savedValue);
  d.field("bloodHanging", bloodHanging);
  d.field("rats", rats);
  d.field("MorvaMessage", MorvaMessage);
  d.field("allTexts", allTexts);
  d.field("adsPauseContinueButton", adsPauseContinueButton);
  d.field("RandomNR", RandomNR);
  for (int group = 1; group <= 5; ++group) {
    // Groups and members count from 1 in the names and from 0 in the vectors: group 2, member 3 is
    // "OP2_3" and sits at placementGroups[1][2].
    auto& members = placementGroups[group - 1];
    for (int member = 1; member <= kGroupSizes[group - 1]; ++member)
      d.field(placementName(group, member).c_str(), members[member - 1]);
  }
  d.field("tavla", tavla);
  d.field("tavelbitar", tavelbitar);
  d.field("RandomNRTavelbitar", RandomNRTavelbitar);
  d.field("tavelBitPlace1", tavelBitPlace1);
  d.field("tavelBitPlace2", tavelBitPlace2);
  d.field("tavelBitPlace3", tavelBitPlace3);
  d.field("tavelbit1", tavelbit1);
  d.field("tavelbit2", tavelbit2);
  d.field("tavelbit3", tavelbit3);
  d.field("tavelbit4", tavelbit4);
  d.field("allaTavelbitarOnPlace", allaTavelbitarOnPlace);
  d.field("playerGetExtraDay", playerGetExtraDay);
  d.field("Teddy", Teddy);
  d.field("TeddyPos", TeddyPos);
  d.field("kelmiraAppeard", kelmiraAppeard);
  d.field("kelmiraMomAppeard", kelmiraMomAppeard);
  d.field("ShowAds", ShowAds);
}

void startNewDay::start() {
  startSequence(firstMorning());
}

// The fourth piece in the painting earns a sixth day, announced once.
void startNewDay::update() {
  // The flag latches, so the message is raised a single time. The day count does not use it:
  // daysHaveRunOut() and titleFor() ask allPiecesPlaced() directly.
  if (allaTavelbitarOnPlace || !allPiecesPlaced()) return;
  allaTavelbitarOnPlace = true;
  useComponent<MorvaGoneText>(playerGetExtraDay,
                              [](MorvaGoneText& message) { message.textOnOff = true; });
}

// --- the first morning

Sequence startNewDay::firstMorning() {
  if (auto* adverts = world().service<ads::Ads>()) adverts->hideBanner();
  // The scenery is settled before the first wait, so the title and everything after it find the
  // level complete.
  setUpDifficultyProps();
  reloadSensitivity();
  layOutPlacementGroup();
  // Only an unset counter becomes 1; a value given by the scene is kept. From 1, the first call of
  // newDay() makes it day 2.
  if (daysCounter == 0) daysCounter = 1;
  applyFog();
  co_await seconds(kFirstTitleDelay);

  playTitleSound();
  co_await fadeImage(day1, 0, 1);
  co_await seconds(kTitleHold);

  // At speed 1 a fade lasts about one second. The value stays in force and also times fadeStick()
  // further down.
  fadeTextSpeed = 1;
  fadeAmbienceUp();
  co_await fadeImage(day1, 1, 0);

  // Needed because the fade stops just short of zero and would leave a faint title.
  setActive(day1Text, false);
  useComponent<Animation>(animationHolder, [](Animation& a) { a.crossFade("PlayerInBed"); });
  setActive(kliverUrBedLjud, true);
  showNightmareProps();
  startMusic();
  // Only starts the fade; the wait below covers both it and the bed clip before the player is
  // swapped in.
  fadeBlackScreenAway();
  co_await seconds(kGettingUp);

  hidePlayerInBed();
  setFarClip();
  setActive(joystick, true);
  co_await fadeStick(0, kStickAlpha);

  showControls();
  // She wakes only after the stick has faded in and the controls are up, so she cannot hunt a
  // player who is unable to move yet.
  wakeMorva();
  setActive(mittPrick, true);
  setActive(kliverUrBedLjud, false);
}

// The creaking floors and the painting depend on the difficulty; a stored value the game does
// not know leaves them as the scene has them.
void startNewDay::setUpDifficultyProps() {
  auto level = flow::readDifficulty(settings());
  if (!level) return;
  // Stays false for Hard and Extreme, the same two levels titleFor() treats as having no painting.
  // Keep the two places in step.
  bool painting = false;
  switch (*level) {
    case flow::Difficulty::Normal:
      setActive(KnarrandeGolv, true);
      painting = true;
      break;
    case flow::Difficulty::Easy:
      setActive(KnarrandeGolv, false);
      painting = true;
      break;
    case flow::Difficulty::Hard:
      setActive(KnarrandeGolv, true);
      break;
    case flow::Difficulty::Extreme:
      setActive(KnarrandeGolvExtreme, true);
      setActive(KnarrandeGolv, false);
      break;
    case flow::Difficulty::Practice:
      setActive(KnarrandeGolv, true);
      painting = true;
      setActive(MorvaMessage, true);
      break;
  }
  if (!painting) return;
  setActive(tavla, true);
  showPictureLayout();
}

// The pieces lie in one of three layouts.
void startNewDay::showPictureLayout() {
  // The upper bound has to be exclusive: the results 1 to 3 pick places[0] to places[2], and a 4
  // would read past the array.
  int layout = world().random().range(1, 4);
  RandomNRTavelbitar = static_cast<float>(layout);
  const Ref<Object>* places[] = {&tavelBitPlace1, &tavelBitPlace2, &tavelBitPlace3};
  setActive(*places[layout - 1], true);
}

// The look speed in effect comes from the store here too, so a fresh game plays at the default
// whatever the in-game slider makes of a key never written.
void startNewDay::reloadSensitivity() {
  float sensitivity = flow::loadSensitivity(settings());
  useComponent<saveSensitivityData>(
      savedValue, [sensitivity](saveSensitivityData& saved) { saved.sliderValue = sensitivity; });
}

void startNewDay::layOutPlacementGroup() {
  auto group = flow::takePlacementGroup(settings(), world().random());
  // No group means nothing is switched on and RandomNR keeps its value. Group numbers start at 1,
  // so group 3 is placementGroups[2]; the other groups are not touched.
  if (!group) return;
  RandomNR = static_cast<float>(*group);
  for (const Ref<Object>& member : placementGroups[*group - 1]) setActive(member, true);
}

void startNewDay::applyFog() {
  auto* render = world().service<RenderSettings>();
  if (!render) return;
  // Either setting is enough, and fog is switched off when neither is 1.
  render->fog =
      settings().getInt(keys::kFogOnExtreme) == 1 || settings().getInt(keys::kFogOnOff) == 1;
}

void startNewDay::showNightmareProps() {
  // Both props are written in either case, so they are also hidden when the scene has them
  // showing.
  bool nightmare = isNightmare(settings());
  setActive(bloodHanging, nightmare);
  setActive(rats, nightmare);
}

void startNewDay::startMusic() {
  if (settings().getInt(keys::kMusicOff) != 0) return;
  setActive(isNightmare(settings()) ? musicHolderNightmare : musicHolder, true);
}

// Only the player's own fog choice shortens the view; extreme's fog keeps the long one.
void startNewDay::setFarClip() {
  // With kFogOnOff at 0 and kFogOnExtreme at 1 there is fog, yet the far plane is kFarClipClear.
  float farClip = settings().getInt(keys::kFogOnOff) == 1 ? kFarClipFog : kFarClipClear;
  useComponent<Camera>(clipPlaneHolder, [farClip](Camera& c) { c.farClipPlane = farClip; });
}

// --- later mornings

Sequence startNewDay::newDay() {
  // Raised first, so day is the one about to begin, not the one that just ended.
  daysCounter += 1;
  int day = static_cast<int>(daysCounter);
  // From 8 on the call does nothing at all: no title and no further loss scene.
  if (day >= 8) co_return;
  // With the painting complete day 6 is played and 7 is the loss; with even one piece missing 6 is
  // already the loss.
  if (daysHaveRunOut(day)) {
    playLoss();
    co_return;
  }
  co_await beforeTitle(day);
  co_await wakeUp(day, titleFor(day));
}

bool startNewDay::allPiecesPlaced() const {
  // A piece counts as placed once its reference is set, so a single empty one makes this false.
  return tavelbit1 && tavelbit2 && tavelbit3 && tavelbit4;
}

// Five days, six with the painting complete.
bool startNewDay::daysHaveRunOut(int day) const {
  return day == 7 || (day == 6 && !allPiecesPlaced());
}

// Practice has no loss scene of its own and leaves the rotation of the others alone.
void startNewDay::playLoss() {
  // A level that cannot be read compares unequal to Practice and so takes the ordinary rotation.
  bool practice = flow::readDifficulty(settings()) == flow::Difficulty::Practice;
  useComponent<playerDead>(gameController, [this, practice](playerDead& dead) {
    if (practice) {
      // Started on playerDead rather than on this behaviour, so the scene runs as one of its
      // sequences. The same holds for the end scenes below.
      dead.startSequence(dead.gameOverNoMorva());
      return;
    }
    auto scene = flow::takeGameOverScene(settings());
    if (!scene) return;
    switch (*scene) {
      case flow::GameOverScene::EndScene4:
        // A plain call, where the other three return a Sequence that has to be started.
        dead.startEndScene4();
        break;
      case flow::GameOverScene::EndScene3:
        dead.startSequence(dead.startEndScene3());
        break;
      case flow::GameOverScene::EndScene2:
        dead.startSequence(dead.startEndScene2());
        break;
      case flow::GameOverScene::EndScene:
        dead.startSequence(dead.startEndScene());
        break;
    }
  });
}

// Adverts between days: from the first third day on every morning asks for one.
Sequence startNewDay::beforeTitle(int day) {
  switch (day) {
    case 2:
      ShowAds = true;
      // The key is written on day 3, so a player who has not got that far sees no advert on day 2,
      // while one who has is asked from day 2 on.
      if (settings().getInt(keys::kShowAds) == 1) {
        askForInterstitial();
        ShowAds = false;
      }
      break;
    case 3:
      settings().setInt(keys::kShowAds, 1);
      askForInterstitial();
      ShowAds = false;
      // newDay() waits for this sequence, so the second passes before the title appears.
      co_await seconds(1);
      break;
    case 4:
      askForInterstitial();
      ShowAds = false;
      break;
    case 5:
      askForInterstitial();
      ShowAds = false;
      co_await seconds(1);
      break;
    default:
      break;
  }
}

void startNewDay::askForInterstitial() {
  auto* adverts = world().service<ads::Ads>();
  // With no advert ready the morning simply goes on.
  if (adverts && adverts->interstitialReady()) adverts->showInterstitial();
}

// Day five says it is the last unless the painting is complete on a level that has one.
startNewDay::Title startNewDay::titleFor(int day) const {
  switch (day) {
    case 2:
      return {day2, day2Text};
    case 3:
      return {day3, day3Text};
    case 4:
      return {day4, day4Text};
    case 5: {
      auto level = flow::readDifficulty(settings());
      // On these levels the pieces are not even looked at. An unreadable level is not one of them,
      // so there the pieces alone decide.
      bool noPainting = level == flow::Difficulty::Hard || level == flow::Difficulty::Extreme;
      if (noPainting || !allPiecesPlaced()) return {day5LastDay, day5LastDayText};
      return {day5, day5Text};
    }
    default:
      // Day 6 ends up here; newDay() has already turned away 7 and above.
      return {day6, day6Text};
  }
}

Sequence startNewDay::wakeUp(int day, Title title) {
  // Set again each morning because titleOut() leaves the speed at 1.
  fadeTextSpeed = kLaterTitleSpeed;
  playTitleSound();
  co_await fadeImage(title.image, 0, 1);
  co_await seconds(kTitleHold);

  // resetTeddy() can take half a second. On day 5 that passes on a black screen after the title is
  // gone; on other days it lengthens the time the title stands.
  if (day == 5) {
    co_await titleOut(title);
    co_await resetTeddy();
  } else {
    co_await resetTeddy();
    co_await titleOut(title);
  }

  useComponent<Animation>(animationHolder, [day](Animation& a) {
    a.crossFade(bedClipFor(day));
    // The day's end left this clip running backwards at endDay::kRewind. It is put right on each
    // later morning, even when bedClipFor() picks another clip, so it is ready for the day that
    // uses it.
    a.setSpeed("PlayerInBed", 1);
  });
  setActive(kliverUrBedLjud, true);
  // Placed before the black screen clears, so the blood and the locked door are there from the
  // first sight of the room.
  extrasInBed(day);
  fadeBlackScreenAway();
  co_await seconds(kGettingUp);

  hidePlayerInBed();
  // Follows hidePlayerInBed(), which has just made the player active, so his gait is set on the
  // object now in use.
  extrasGettingUp(day);
  setActive(joystick, true);
  co_await fadeStick(0, kStickAlpha);

  showControls();
  setActive(allBedButtons, true);
  // The AI is enabled before yesterday's values are cleared below. There is no wait from here to
  // the end, so it gets no update with the old ones; a wait added in between would change that.
  wakeMorva();
  useComponent<EnemyEye>(MorvaEye, [](EnemyEye& eye) { eye.seeRange = kEyeSeeRange; });
  useComponent<EnemyAIMorva>(Morva, [](EnemyAIMorva& morva) {
    morva.timerBed = 0;
    morva.playerNearMorva = false;
    morva.playerHaveTeddy = false;
  });
  useComponent<MeshRenderer>(MorvaEyeColor, [](MeshRenderer& eye) {
    // Only the colour is replaced; the material keeps its own alpha.
    if (Material* m = eye.material(0)) m->setColor({kEyeGrey, kEyeGrey, kEyeGrey, m->color.a});
  });
  setActive(mittPrick, true);
  setActive(kliverUrBedLjud, false);
  clearMorvaForTheDay();
  // Days three and five waited on an advert, which may have paused the game and its sound.
  if (day == 3 || day == 5) {
    if (auto* audio = world().service<Audio>()) audio->setListenerPaused(false);
    world().setTimeScale(1);
  }
}

Sequence startNewDay::titleOut(Title title) {
  // Also sets the pace of fadeStick() later in wakeUp(), about one second.
  fadeTextSpeed = 1;
  fadeAmbienceUp();
  co_await fadeImage(title.image, 1, 0);
  setActive(title.holder, false);
}

// A teddy carried off and dropped is back on its chair, unless the ghost has it. The new one
// keeps the clone's name for a moment, then takes the plain name the others look for.
Sequence startNewDay::resetTeddy() {
  if (kelmiraAppeard) co_return;
  Object* carried = world().find("Teddy(Clone)");
  Object* original = Teddy.get();
  Object* home = TeddyPos.get();
  // All three are checked before anything is destroyed, so the old teddy is not lost when a new
  // one cannot be placed. A teddy that was never carried has no clone, and nothing happens.
  if (!carried || !original || !home) co_return;
  world().destroy(carried);
  Ref<Object> fresh(
      world().instantiate(*original, home->transform().position(), home->transform().rotation()));
  co_await seconds(0.5);
  use(fresh, [](Object& teddy) {
    // Checked again after the wait, since the object may have been given another name in that half
    // second.
    if (teddy.name() == "Teddy(Clone)") teddy.setName("Teddy");
  });
}

void startNewDay::extrasInBed(int day) {
  // An unreadable level also locks the door: an empty value is unequal to Practice.
  if (day == 3 && flow::readDifficulty(settings()) != flow::Difficulty::Practice)
    use(doorRoom2, [](Object& door) { door.setTag("innerdoorLocked"); });
  if (day == 4 || day == 6) {
    setActive(bloodscreenDay4, true);
    setActive(bloodOnBed, true);
  }
}

// The second day the player is told to leave and walks stiffly; from the third he limps.
void startNewDay::extrasGettingUp(int day) {
  // Movement and footsteps keep separate flags, so both are written together to stay in step.
  // Nothing is written after day 3, which is why the limp lasts for the rest of the game.
  auto setGait = [this](bool second, bool third) {
    useComponent<FPSControllerNEW>(Player, [&](FPSControllerNEW& c) {
      c.day2 = second;
      c.day3 = third;
    });
    useComponent<Footsteps>(playerCam, [&](Footsteps& f) {
      f.day2 = second;
      f.day3 = third;
    });
  };
  if (day == 2) {
    setActive(haveToLeaveText, true);
    setGait(true, false);
  } else if (day == 3) {
    setGait(false, true);
  }
}

const char* startNewDay::bedClipFor(int day) {
  // Day 5 falls to the default and shares its clip with the first morning.
  switch (day) {
    case 2:
    case 4:
    case 6:
      return "PlayerInBed2";
    case 3:
      return "PlayerInBed3";
    default:
      return "PlayerInBed";
  }
}

// --- steps both kinds of morning share

void startNewDay::playTitleSound() {
  useComponent<SoundEffectsPlayerInBed>(soundHolder,
                                        [](SoundEffectsPlayerInBed& s) { s.startTextSound(); });
}

void startNewDay::fadeAmbienceUp() {
  useComponent<backgroundSound>(soundHolder2, [](backgroundSound& s) { s.fadeUp = true; });
}

void startNewDay::fadeBlackScreenAway() {
  use(blackScreenTexture, [](Image& black) { black.crossFadeAlpha(0, kBlackScreenFade, false); });
}

void startNewDay::hidePlayerInBed() {
  // The figure in the bed goes before the real player comes, so the two are not shown together.
  setActive(playerInBed, false);
  setActive(Player, true);
}

void startNewDay::showControls() {
  use(joystickTexture, [](ScreenTexture& t) { t.setAlpha(kStickAlpha); });
  // fadeStick() fades only the stick itself; the ring gets its alpha here in one jump.
  use(joystickRingTexture, [](ScreenTexture& t) { t.setAlpha(kStickAlpha); });
  setActive(crouchButton, true);
  setActive(optionButton, true);
}

void startNewDay::wakeMorva() {
  useComponent<EnemyAIMorva>(Morva, [](EnemyAIMorva& morva) { morva.setEnabled(true); });
}

// Whatever the last day left of her hiding and sauna state starts over.
void startNewDay::clearMorvaForTheDay() {
  useComponent<EnemyAIMorva>(Morva, [](EnemyAIMorva& morva) {
    // These are the flags the day's end does not reset. The two timers go back to fixed start
    // values, not to zero.
    morva.playerHiding = false;
    morva.morvaInBastu = false;
    morva.bastuTimer = 15;
    morva.bastuDoorTimer = 20;
    morva.bastuTimeOff = false;
  });
}

// A fade never sets its end level: the step after it hides or overrides the target.
Sequence startNewDay::fadeImage(Ref<Image> target, float from, float to) {
  // With speed 1 and frames of 0.25 seconds, t is 0, 0.25, 0.5 and 0.75, so a fade from 0 to 1
  // stops at 0.75. fadeTextSpeed is read every frame and must be above zero, or the loop never
  // ends. The target is passed by value so that the sequence holds its own reference across the
  // waits.
  for (float t = 0; t < 1; t += time().deltaTime * fadeTextSpeed) {
    use(target, [&](Image& image) { image.color.a = from + (to - from) * t; });
    co_await nextFrame();
  }
}

Sequence startNewDay::fadeStick(float from, float to) {
  // Ends short of the full alpha in the same way; showControls() then sets the exact kStickAlpha.
  for (float t = 0; t < 1; t += time().deltaTime * fadeTextSpeed) {
    use(joystickTexture, [&](ScreenTexture& stick) { stick.setAlpha(from + (to - from) * t); });
    co_await nextFrame();
  }
}

}  // namespace morva::game
