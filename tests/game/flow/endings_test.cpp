// The endings: the ending scene's two films with their practice forms, their fades and sound
// cues, and the car's escape in the house.

#include <gtest/gtest.h>

#include "engine/anim/animation.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/ui/graphics.h"
#include "game/flow/endings.h"
#include "game/flow/return_to_menu.h"
#include "game/flow/settings_keys.h"
#include "game/ui/music_fades.h"
#include "tests/game/game_fixture.h"

namespace morva::testing {
namespace {

// Changes just the readiness answer; recording is inherited, so an advert asked for still lands in
// `calls`. It has to be provided to the world before the ending scene loads, because the first
// advert is shown on the scene's first frame.
struct ReadyAds : RecordingAds {
  bool interstitialReady() const override { return true; }
};

// Frames of 0.02 s put a step due at whole seconds on the frame that reaches it; these look a
// frame either side of a moment.
constexpr double kBefore = 0.03;
// 0.03 s is one and a half frames, so the moments looked at stay clear of the step itself. For a
// step at 10 s, 9.97 lies between the frames at 9.96 and 9.98, both too early, and 10.03 between
// 10.02 and 10.04, both late enough.
constexpr double kAfter = 0.03;

// Timed tests call playEnding, then markStart, then runTo with rising moments. Without markStart,
// `start_` stays 0 and the moments count from the world's clock instead of from the film.
class Endings : public GameTest {
 protected:
  // Both keys are written before the load because the film is chosen on the scene's first frame.
  // Difficulty 4 is practice; without practice the stored difficulty is left as it was.
  void playEnding(bool teddyPlaced, bool practice) {
    settings().setInt(keys::kTeddyInPlace, teddyPlaced ? 1 : 0);
    if (practice) settings().setInt(keys::kDifficulty, 4);
    load("EndScene");
    frames(1);
  }
  double now() { return world().time().time; }
  // Runs until `seconds` after the scene's first frame.
  void runTo(double seconds) { runFor(start_ + seconds - now()); }
  // The films start on the scene's first frame, which has already run.
  void markStart() { start_ = now(); }
  // find() passes over objects that are switched off, themselves or through a parent, so a null
  // result means hidden as well as absent. After the scene has gone, every name of the ending
  // reads as hidden.
  bool active(const std::string& name) { return world().find(name) != nullptr; }
  // A film that ended too early takes its scene with it: then a stand-in answers, so the
  // checks fail rather than crash.
  game::startEndScene& films() {
    Object* holder = world().find("Films");
    if (auto* films = holder ? holder->getComponent<game::startEndScene>() : nullptr) return *films;
    ADD_FAILURE() << "the ending scene has gone";
    return standIn_;
  }
  // The ghost's alpha has no lower bound and passes -1 within the teddy film, so the value for a
  // missing ghost has to lie far below anything the fade reaches.
  float ghostAlpha() {
    Object* ghost = world().find("kelmira");
    return ghost ? ghost->getComponent<MeshRenderer>()->material(0)->color.a : -100;
  }
  RenderSettings& render() { return *world().service<RenderSettings>(); }
  // -1 once the scene has gone.
  float blackAlpha() {
    // The fade is read from the image's cross-fade value, which runs from 0 for clear to 1 for
    // black, so -1 cannot be mistaken for a stage of it.
    Object* black = world().find("blackScreen");
    return black ? black->getComponent<Image>()->crossFadeValue() : -1;
  }
  bool inMenu() { return world().sceneName() == "Menu"; }

  // World time at markStart, in seconds; runTo adds it to the film's own moments.
  double start_ = 0;
  game::startEndScene standIn_;
};

// --- which film, and how it is set up

struct FilmCase {
  const char* name;
  bool teddyPlaced, practice;
  // State after the first frame, whatever caused it. A name such as EndSounds is in `hidden` but
  // not in `hides`: it is off from the start, without the film's doing.
  std::vector<const char*> shown, hidden;
  std::vector<const char*> hides;  ///< of the hidden ones, those the film itself switches off
};

class FilmSetUp : public Endings, public ::testing::WithParamInterface<FilmCase> {
 protected:
  // The scene's object of that name wherever it hangs, switched on or not.
  Object* anywhere(const std::string& name) {
    // Goes through all objects because find() would miss those switched off. The first match wins,
    // and a name the scene lacks gives null.
    for (Object* o : world().allObjects())
      if (o->name() == name) return o;
    return nullptr;
  }
};

// Looks at the first frame only. Later steps change the picture: EndSounds, hidden here in Morva's
// film, comes on at ten seconds.
TEST_P(FilmSetUp, ShowsItsCameraItsFiguresAndItsTitle) {
  const FilmCase& c = GetParam();
  playEnding(c.teddyPlaced, c.practice);
  for (const char* name : c.shown) EXPECT_TRUE(active(name)) << name << " should be shown";
  for (const char* name : c.hidden) EXPECT_FALSE(active(name)) << name << " should be hidden";
}

// Checking that an object is hidden proves little if the scene already stores it switched off.
// Here each one is forced on first, so being hidden afterwards must be the film's work.
TEST_P(FilmSetUp, SwitchesOffWhatTheOtherFilmsShow) {
  const FilmCase& c = GetParam();
  // playEnding cannot be used: it also runs the first frame, and the objects have to be switched
  // on between the load and that frame.
  settings().setInt(keys::kTeddyInPlace, c.teddyPlaced ? 1 : 0);
  if (c.practice) settings().setInt(keys::kDifficulty, 4);
  load("EndScene");
  for (const char* name : c.hides) {
    Object* o = anywhere(name);
    ASSERT_NE(o, nullptr) << name;
    // The parents are switched on too. Under a switched-off parent the object would count as
    // hidden even if the film had left it alone.
    for (Object* up = o; up; up = up->parent()) up->setActive(true);
  }
  frames(1);
  for (const char* name : c.hides) EXPECT_FALSE(active(name)) << name << " should be hidden";
}

// The teddy picks the camera, cam1 without it and cam2 with it. Practice swaps theEndText1 for
// theEndText2 and shows morva3Home in either film.
INSTANTIATE_TEST_SUITE_P(
    Films, FilmSetUp,
    ::testing::Values(FilmCase{"MorvasFilm",
                               false,
                               false,
                               {"cam1", "morva1", "theEndText1"},
                               {"cam2", "morva2", "morva3Home", "theEndText2", "EndSounds"},
                               {"cam2", "morva2"}},
                      FilmCase{"MorvasFilmInPractice",
                               false,
                               true,
                               {"cam1", "morva3Home", "theEndText2"},
                               {"cam2", "morva1", "morva2", "theEndText1", "EndSounds"},
                               {"cam2", "morva1", "morva2"}},
                      FilmCase{"TeddyFilm",
                               true,
                               false,
                               {"cam2", "morva2", "teddy", "morva2Gone", "kelmira", "theEndText1"},
                               {"cam1", "morva1", "MorvaGoneTeddy", "morva3Home", "theEndText2"},
                               {"cam1", "morva1", "MorvaGoneTeddy"}},
                      FilmCase{"TeddyFilmInPractice",
                               true,
                               true,
                               {"cam2", "morva2", "MorvaGoneTeddy", "morva3Home", "kelmira",
                                "theEndText2"},
                               {"cam1", "morva1", "teddy", "morva2Gone", "theEndText1"},
                               {"cam1", "morva1", "teddy", "morva2Gone"}}),
    [](const auto& info) { return std::string(info.param.name); });

// --- how long each film lasts

struct LengthCase {
  const char* name;
  bool teddyPlaced, practice;
  // Seconds from the film's first frame: when fadeBlackSpeed leaves 0, when the screen begins to
  // darken, and when the menu takes over. The first may come before the second but not after it.
  double speedSetAt, fadeToBlackAt, menuAt;
};

class FilmLength : public Endings, public ::testing::WithParamInterface<LengthCase> {};

// For Morva's film the trace is: black at 0, half clear at 1.5, clear at 3, darkening from 10,
// half black at 11.5, black at 13, menu at 17.
TEST_P(FilmLength, FadesInFadesOutAndReachesTheMenuOnTime) {
  const LengthCase& c = GetParam();
  playEnding(c.teddyPlaced, c.practice);
  markStart();
  EXPECT_FLOAT_EQ(blackAlpha(), 1) << "the film opens from black";
  runTo(1.5);
  // A frame moves the three-second fade by 0.02 / 3, about 0.007, so the tolerance allows for
  // roughly three frames.
  EXPECT_NEAR(blackAlpha(), 0.5, 0.02);
  runTo(3 + kAfter);
  EXPECT_FLOAT_EQ(blackAlpha(), 0) << "three seconds of fade in";
  runTo(c.speedSetAt - kBefore);
  EXPECT_FLOAT_EQ(films().fadeBlackSpeed, 0);
  // When both moments coincide, the check just after the darkening starts covers the speed. Only
  // the teddy film in practice sets it early, at 10 s for a fade at 16 s.
  if (c.speedSetAt < c.fadeToBlackAt) {
    runTo(c.speedSetAt + kAfter);
    EXPECT_FLOAT_EQ(films().fadeBlackSpeed, 0.6f);
  }
  runTo(c.fadeToBlackAt - kBefore);
  EXPECT_FLOAT_EQ(blackAlpha(), 0);
  runTo(c.fadeToBlackAt + kAfter);
  EXPECT_GT(blackAlpha(), 0);
  EXPECT_FLOAT_EQ(films().fadeBlackSpeed, 0.6f);
  runTo(c.fadeToBlackAt + 1.5);
  EXPECT_NEAR(blackAlpha(), 0.5, 0.02);
  runTo(c.fadeToBlackAt + 3 + kAfter);
  EXPECT_FLOAT_EQ(blackAlpha(), 1);
  runTo(c.menuAt - kBefore);
  EXPECT_FALSE(inMenu());
  // The count is still 0 here, so the fixture's own load of the ending is not in it, and the 1
  // expected below is the film's single request for the menu.
  EXPECT_EQ(world().sceneLoadRequests(), 0u);
  runTo(c.menuAt + kAfter);
  EXPECT_TRUE(inMenu());
  EXPECT_EQ(world().sceneLoadRequests(), 1u) << "one way out";
}

// The menu follows the start of the darkening by seven seconds in every film: 10 + 7 = 17, and 16
// + 7 = 23 in practice.
INSTANTIATE_TEST_SUITE_P(
    Films, FilmLength,
    ::testing::Values(LengthCase{"MorvasFilm", false, false, 10, 10, 17},
                      LengthCase{"MorvasFilmInPractice", false, true, 16, 16, 23},
                      LengthCase{"TeddyFilm", true, false, 10, 10, 17},
                      LengthCase{"TeddyFilmInPractice", true, true, 10, 16, 23}),
    [](const auto& info) { return std::string(info.param.name); });

// --- the fog

TEST_F(Endings, MorvasFilmClosesTheFogInAtNineMetresASecondThenItsLateSoundLiftsIt) {
  // Two switches are at work. `films().fog` says the distance is closing in, `render().fog` says
  // fog is drawn at all. From ten seconds the second is off while the first keeps running.
  playEnding(false, false);
  markStart();
  EXPECT_TRUE(render().fog) << "the scene's own night";
  const float start = render().fogEnd;
  EXPECT_FLOAT_EQ(start, 40);
  runTo(7 - kBefore);
  EXPECT_FALSE(films().fog);
  EXPECT_FLOAT_EQ(render().fogEnd, start);
  runTo(9);
  EXPECT_TRUE(films().fog);
  // Closing starts at 7 s, so two seconds at 9 m/s bring 40 down to 22. The tolerance is two
  // frames' worth, 0.36 m.
  EXPECT_NEAR(render().fogEnd, start - 9 * 2, 9 * 0.04);
  runTo(10 - kBefore);
  EXPECT_TRUE(render().fog);
  EXPECT_FALSE(active("EndSounds"));
  runTo(10 + kAfter);
  EXPECT_TRUE(active("EndSounds"));
  EXPECT_FALSE(render().fog) << "she is seen plainly when her sound comes";
  // The distance keeps closing until it reaches nothing, and stops there.
  runTo(7 + start / 9 - kBefore);
  EXPECT_TRUE(films().fog);
  EXPECT_GT(render().fogEnd, 0);
  // 40 / 9 is about 4.44, so the distance runs out at about 11.44 s. The last step is cut to
  // exactly 0 rather than going below it.
  runTo(7 + start / 9 + kAfter);
  EXPECT_FALSE(films().fog);
  EXPECT_FLOAT_EQ(render().fogEnd, 0);
  runTo(14);
  EXPECT_FLOAT_EQ(render().fogEnd, 0);
}

struct LeftLookCase {
  const char* name;
  bool teddyPlaced;
};
class LeftLook : public Endings, public ::testing::WithParamInterface<LeftLookCase> {};

// The film closes its fog in to nothing; the game that follows gets the fog it had.
TEST_P(LeftLook, TheMenuGetsBackTheFogTheEndingFound) {
  // Set before the load, and different from the ending scene's own distance of 40, so that the
  // values found in the menu can be told apart from the scene's.
  render().fog = true;
  render().fogStart = 2;
  render().fogEnd = 55;
  const Color ambient = render().ambientLight;
  playEnding(GetParam().teddyPlaced, false);
  markStart();
  // Shows that the ending really replaced the look. Without this the checks in the menu would also
  // pass if the scene had never touched the fog.
  EXPECT_FLOAT_EQ(render().fogEnd, 40);
  runTo(17 + kAfter);
  ASSERT_TRUE(inMenu());
  EXPECT_TRUE(render().fog);
  EXPECT_FLOAT_EQ(render().fogStart, 2);
  // By now the film had closed its fog to 0, so 55 can come only from a value kept from before the
  // scene and put back.
  EXPECT_FLOAT_EQ(render().fogEnd, 55);
  EXPECT_EQ(render().ambientLight, ambient);
}

INSTANTIATE_TEST_SUITE_P(Films, LeftLook,
                         ::testing::Values(LeftLookCase{"MorvasFilm", false},
                                           LeftLookCase{"TeddyFilm", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Endings, TheTeddyFilmClosesTheFogInFromItsSecondStep) {
  playEnding(true, false);
  markStart();
  runTo(7 - kBefore);
  EXPECT_FALSE(films().fog);
  runTo(8);
  EXPECT_TRUE(films().fog);
  // One second of closing at 9 m/s: 40 - 9 = 31.
  EXPECT_NEAR(render().fogEnd, 40 - 9, 9 * 0.04);
  EXPECT_TRUE(render().fog) << "the teddy film has no late sound to lift it";
}

struct PracticeFogCase {
  const char* name;
  bool teddyPlaced;
};
class PracticeFog : public Endings, public ::testing::WithParamInterface<PracticeFogCase> {};

TEST_P(PracticeFog, PracticeHasNoClosingFog) {
  playEnding(GetParam().teddyPlaced, true);
  markStart();
  // 6 s is before the ordinary films would start closing, 8 s during it, 12 s after it would have
  // reached 0, and 22 s is a second before practice ends. Any later and the scene would be gone.
  for (double t : {6.0, 8.0, 12.0, 22.0}) {
    runTo(t);
    EXPECT_FALSE(films().fog) << t;
    EXPECT_FLOAT_EQ(render().fogEnd, 40) << t;
  }
}

INSTANTIATE_TEST_SUITE_P(Films, PracticeFog,
                         ::testing::Values(PracticeFogCase{"MorvasFilm", false},
                                           PracticeFogCase{"TeddyFilm", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Morva comes at the camera

TEST_F(Endings, MorvaComesAtTheCameraAfterNineSecondsAndLaughsAsHerSoundComes) {
  playEnding(false, false);
  markStart();
  // Two animations start together: one on the holder, which brings her across the yard, and one on
  // the figure itself, her idle. The pointers stay good because the scene lasts until 17 s.
  auto* comes = object("MorvaComes").getComponent<Animation>();
  auto* body = object("MorvaFigure").getComponent<Animation>();
  // A copy taken before she moves, to measure the distance she covers.
  const Vec3 onPorch = object("MorvaFigure").transform().position();
  runTo(9 - kBefore);
  EXPECT_FALSE(comes->isPlaying("MorvaMoveCamera"));
  EXPECT_FALSE(body->isPlaying("idle"));
  runTo(9 + kAfter);
  EXPECT_TRUE(comes->isPlaying("MorvaMoveCamera"));
  EXPECT_TRUE(body->isPlaying("idle"));
  EXPECT_EQ(audio().playCount("laugh"), 0u);
  // Well past the sound's start at ten seconds, so both clips have begun. Play counts add up, so
  // exactly 1 also rules out a repeat.
  runTo(11.5);
  const Vec3 near = object("MorvaFigure").transform().position();
  const Vec3 camera = object("cam1").transform().position();
  EXPECT_LT(near.z, onPorch.z - 8) << "she has crossed the yard";
  EXPECT_LT(std::abs(near.z - camera.z), 3.0f) << "and stands close to the camera";
  EXPECT_EQ(audio().playCount("titleSting"), 1u);
  EXPECT_EQ(audio().playCount("laugh"), 1u);
}

TEST_F(Endings, InPracticeMorvaNeverComes) {
  playEnding(false, true);
  markStart();
  // Just short of the menu at 23 s. In the menu EndSounds would be missing anyway, and the first
  // check would prove nothing.
  runTo(22.9);
  EXPECT_FALSE(active("EndSounds"));
  EXPECT_EQ(audio().playCount("laugh"), 0u);
  EXPECT_EQ(audio().playCount("titleSting"), 0u);
}

// --- the teddy film

TEST_F(Endings, TheTeddyFilmPlaysOnceClearsTheTeddyAndTheNextEscapeIsMorvas) {
  playEnding(true, false);
  markStart();
  // The flag goes at ten seconds, not at the start, so a film left before then would still find
  // the teddy in place next time.
  runTo(10 - kBefore);
  EXPECT_EQ(settings().getInt(keys::kTeddyInPlace), 1) << "kept until the third step";
  runTo(10 + kAfter);
  EXPECT_EQ(settings().getInt(keys::kTeddyInPlace), 0);
  runTo(17 + kAfter);
  ASSERT_TRUE(inMenu());

  // Loaded directly, since playEnding would write the teddy key and hide what the first film left
  // in it.
  load("EndScene");
  frames(1);
  EXPECT_TRUE(active("cam1"));
  EXPECT_FALSE(active("cam2"));
}

TEST_F(Endings, OnlyATeddyFlagOfOnePlaysTheTeddyFilm) {
  // The film compares with exactly 1. Any test for a nonzero value would show cam2 here.
  settings().setInt(keys::kTeddyInPlace, 2);
  load("EndScene");
  frames(1);
  EXPECT_TRUE(active("cam1"));
  EXPECT_FALSE(active("cam2"));
}

TEST_F(Endings, MorvasFilmLeavesTheTeddyFlagAsItFindsIt) {
  playEnding(false, false);
  // Written after the first frame, when the film is already chosen. playEnding stored 0, and
  // against that a film that cleared the flag would go unnoticed.
  settings().setInt(keys::kTeddyInPlace, 2);  // not 1: not the teddy film either
  markStart();
  runTo(17 + kAfter);
  EXPECT_EQ(settings().getInt(keys::kTeddyInPlace), 2);
}

TEST_F(Endings, TheGhostFadesFromTheSecondStepWithoutEnd) {
  playEnding(true, false);
  markStart();
  const float alpha = ghostAlpha();
  EXPECT_GT(alpha, 0.5f);
  runTo(7 - kBefore);
  EXPECT_FALSE(films().kelmiraFade);
  EXPECT_FLOAT_EQ(ghostAlpha(), alpha);
  runTo(9);
  EXPECT_TRUE(films().kelmiraFade);
  // The fade takes 0.3 a second from the seventh second on at the default speed, so 0.6 is gone at
  // 9 s. The tolerance is two frames' worth.
  EXPECT_NEAR(ghostAlpha(), alpha - 0.3f * 2, 0.3f * 0.04f);
  runTo(15);
  // Eight seconds take off 2.4, which puts the alpha well below zero; a clamp at 0 would fail
  // here.
  EXPECT_NEAR(ghostAlpha(), alpha - 0.3f * 8, 0.3f * 0.04f) << "no lower bound";
}

TEST_F(Endings, TheGhostFadesFasterWithALargerFadeSpeed) {
  playEnding(true, true);
  markStart();
  // Set before the fade begins at 7 s. The rate becomes 0.3 * 2.5 = 0.75 a second, and one second
  // of it is measured.
  films().fadeSpeed = 2.5f;
  const float alpha = ghostAlpha();
  runTo(8);
  EXPECT_NEAR(ghostAlpha(), alpha - 0.3f * 2.5f, 0.3f * 2.5f * 0.04f);
}

// The cue lies between 1.2 and 2 s, well before the film's first timed step at 7 s; the window
// leaves it free to move a little.
TEST_F(Endings, TheTeddyFilmsMusicBoxStartsOnItsCamerasCue) {
  playEnding(true, false);
  markStart();
  runTo(1.2);
  EXPECT_EQ(audio().playCount("teddyMusic"), 0u);
  runTo(2.0);
  EXPECT_EQ(audio().playCount("teddyMusic"), 1u);
}

// --- adverts and the way out

class ReadyAdvert : public Endings, public ::testing::WithParamInterface<bool> {};

TEST_P(ReadyAdvert, IsShownAtTheStartAndBeforeTheMenu) {
  ReadyAds ready;
  // Provided before the load, or the advert on the first frame would go to the fixture's own ads.
  // Comparing the whole list also fails on any other call to the service.
  world().provide<ads::Ads>(&ready);
  playEnding(GetParam(), false);
  markStart();
  EXPECT_EQ(ready.calls, std::vector<std::string>{"showInterstitial"});
  runTo(17 - kBefore);
  EXPECT_EQ(ready.calls.size(), 1u);
  runTo(17 + kAfter);
  EXPECT_EQ(ready.calls, (std::vector<std::string>{"showInterstitial", "showInterstitial"}));
}

INSTANTIATE_TEST_SUITE_P(Films, ReadyAdvert, ::testing::Values(false, true), [](const auto& info) {
  return std::string(info.param ? "TeddyFilm" : "MorvasFilm");
});

TEST_F(Endings, NoInterstitialIsShownWhenNoneIsReady) {
  playEnding(true, false);
  markStart();
  runTo(17 + kAfter);
  // The fixture's ads report nothing ready. The list is empty to the end, so the film asks for no
  // advert at all rather than having the request refused.
  EXPECT_TRUE(ads.calls.empty());
}

TEST_F(Endings, AClosedInterstitialGoesStraightToTheMenuAtNormalSpeed) {
  playEnding(false, false);
  // A slowed clock stands for the state an advert may leave behind. The handler is called
  // directly, and the menu is there a frame later instead of at 17 s.
  world().setTimeScale(0.5f);
  films().InterstitialAdClosedEvent();
  EXPECT_FLOAT_EQ(world().time().timeScale, 1);
  frames(1);
  EXPECT_TRUE(inMenu());
}

TEST_F(Endings, TheEndingSceneStartsAtNormalSpeedAndFullVolume) {
  // Leftovers from whatever ran before. At a time scale of 0 the film's waits would not advance,
  // so the scene has to restore it on starting.
  world().setTimeScale(0);
  audio().setListenerVolume(0.2f);
  playEnding(false, false);
  EXPECT_FLOAT_EQ(world().time().timeScale, 1);
  EXPECT_FLOAT_EQ(audio().listenerVolume(), 1);
}

TEST_F(Endings, AFilmWithMissingPiecesStillReachesTheMenu) {
  playEnding(false, false);
  markStart();
  game::startEndScene& f = films();
  // Emptied after the first frame, so the steps that follow meet null references. The film's
  // timing must not hang on any of these objects, or the menu would not come at 17 s.
  f.blackScreen.reset();
  f.morva1Anim.reset();
  f.morvaAnim.reset();
  f.soundEffects.reset();
  f.kelmiraTexture.reset();
  runTo(17 + kAfter);
  EXPECT_TRUE(inMenu());
}

TEST_F(Endings, EndSoundPlaysItsClipOnceAtItsPlace) {
  playEnding(false, false);
  Object* holder = world().create("Holder");
  holder->transform().setPosition({3, 1, -2});
  auto* cue = holder->addComponent<game::endSound>();
  cue->playerEnd.name = "laugh";
  cue->startEndSound();
  EXPECT_EQ(audio().playCount("laugh"), 1u);
  // An empty name counts as no clip. The count adds up over the test, so it has to stay at 1.
  cue->playerEnd.name.clear();
  cue->startEndSound();
  EXPECT_EQ(audio().playCount("laugh"), 1u) << "no clip, no sound";
}

// --- the car's escape

class CarEscape : public GameTest {
 protected:
  // A small stage: the escape camera switched off, the title, the controller and the music.
  void SetUp() override {
    // The base set-up comes first, since everything after it needs the world.
    GameTest::SetUp();
    load("EndScene");  // any scene: the stage is built beside it
    frames(1);
    controller = world().create("GameController");
    controller->addComponent<game::FetchAds>();
    title = world().create("theEndText");
    title->setActive(false);
    Object* music = world().create("MorvaHuntMusicHolder");
    hunt = music->addComponent<game::fadeUpDownMorvaHunt>();
    camera = world().create("escapeCam");
    // Switched off before the component is added, so the escape does not start while its fields
    // are still empty. Switching the camera on is what each test uses to set it going.
    camera->setActive(false);
    escape = camera->addComponent<game::theEndCarEscape>();
    escape->GameController = controller;
    escape->theEndText = title;
    escape->MorvaHuntMusicHolder = music;
    escape->time = 4;
    // With the 4 s above, the title comes at 4 s and the menu at 9 s after the camera is switched
    // on.
    escape->time2 = 5;
    // Set to 1 so that the escape's clearing of it can be seen.
    settings().setInt(keys::kTeddyInPlace, 1);
  }
  double now() { return world().time().time; }
  // A requested scene may still be waiting to load, so both the pending request and the finished
  // change count.
  bool menuRequested() { return world().sceneLoadPending() || world().sceneName() == "Menu"; }

  // Plain pointers into the loaded scene. They must not be followed once the menu has replaced it.
  Object* controller = nullptr;
  Object* title = nullptr;
  Object* camera = nullptr;
  game::fadeUpDownMorvaHunt* hunt = nullptr;
  game::theEndCarEscape* escape = nullptr;
};

struct EscapeTimes {
  float time, time2;
};
class CarEscapeTimes : public CarEscape, public ::testing::WithParamInterface<EscapeTimes> {};

TEST_P(CarEscapeTimes, WaitsExactlyTimeThenTime2) {
  const auto [time, time2] = GetParam();
  escape->time = time;
  escape->time2 = time2;
  const double start = now();
  camera->setActive(true);
  // No frame has run yet: switching the camera on is enough to tell the hunt music, while the
  // title still waits.
  EXPECT_TRUE(hunt->morvaDead) << "the hunt music fades at once";
  EXPECT_FALSE(title->activeSelf());
  // The stage goes with the house scene once the menu loads, so it is held weakly.
  Ref<Object> shown = title;
  double titledAt = -1, menuAt = -1;
  // At most 1000 frames, or 20 s, far beyond the longest case of 9 s. If the menu never comes,
  // menuAt stays -1 and the check below fails instead of the loop hanging.
  for (int i = 0; i < 1000 && menuAt < 0; ++i) {
    world().frame(0.02f);
    if (world().sceneName() == "Menu") menuAt = now() - start;
    if (titledAt < 0 && shown && shown->activeSelf()) titledAt = now() - start;
  }
  // The tolerance is far below a frame, so the title must come on the very frame that completes
  // the wait: 1.5 s is frame 75, and the menu 125 frames later.
  EXPECT_NEAR(titledAt, time, 1e-4);
  EXPECT_NEAR(menuAt, time + time2, 1e-4);
  EXPECT_EQ(settings().getInt(keys::kTeddyInPlace), 0);
}

INSTANTIATE_TEST_SUITE_P(Times, CarEscapeTimes,
                         ::testing::Values(EscapeTimes{4, 5}, EscapeTimes{1.5f, 2.5f},
                                           EscapeTimes{6, 0.5f}),
                         [](const auto& info) {
                           // Test names may not contain a decimal point, so the times are written
                           // in tenths: 1.5 and 2.5 give Title15Menu25.
                           return "Title" + std::to_string(int(info.param.time * 10)) + "Menu" +
                                  std::to_string(int(info.param.time2 * 10));
                         });

TEST_F(CarEscape, KeepsTheTeddyUntilTheVeryEnd) {
  camera->setActive(true);
  // 8.9 and then 9.1 s stand either side of 4 + 5 = 9, long after the title has come up.
  runFor(8.9);
  EXPECT_EQ(settings().getInt(keys::kTeddyInPlace), 1);
  runFor(0.2);
  EXPECT_EQ(settings().getInt(keys::kTeddyInPlace), 0);
}

TEST_F(CarEscape, WithoutTheControllerItStillForgetsTheTeddyButStaysPut) {
  // The way to the menu goes through the controller. Without it the title and the clearing of the
  // flag must still happen, and the scene simply stays.
  escape->GameController.reset();
  camera->setActive(true);
  runFor(9.1);
  EXPECT_TRUE(title->activeSelf());
  EXPECT_FALSE(menuRequested());
  EXPECT_EQ(settings().getInt(keys::kTeddyInPlace), 0);
}

TEST_F(CarEscape, DoesNothingUntilItsCameraIsSwitchedOn) {
  // Longer than the whole 9 s escape, so one that had started by itself would have reached the
  // menu.
  runFor(12);
  EXPECT_FALSE(hunt->morvaDead);
  EXPECT_FALSE(title->activeSelf());
  EXPECT_FALSE(menuRequested());
}

// Both escape cameras of the house carry it, aimed at the house's own title, controller and
// hunt music, with the house's times.
class CarEscapeInTheHouse : public GameTest {
 protected:
  // Walks the roots because the cameras start switched off and find() would not return them.
  Object* root(const std::string& name) {
    for (Object* o : world().roots())
      if (o->name() == name) return o;
    return nullptr;
  }
};

TEST_F(CarEscapeInTheHouse, BothEscapeCamerasAreWiredAndStartSwitchedOff) {
  load("Scene");
  for (const char* name : {"escapeCam", "escapeCamNoMorva"}) {
    Object* camera = root(name);
    ASSERT_NE(camera, nullptr) << name;
    EXPECT_FALSE(camera->activeSelf()) << name;
    auto* escape = camera->getComponent<game::theEndCarEscape>();
    ASSERT_NE(escape, nullptr) << name;
    EXPECT_FLOAT_EQ(escape->time, 4) << name;
    EXPECT_FLOAT_EQ(escape->time2, 5) << name;
    // The references are asserted before they are followed, so a missing link in the scene stops
    // the test with the camera's name instead of crashing it.
    ASSERT_TRUE(escape->GameController) << name;
    EXPECT_NE(escape->GameController->getComponent<game::FetchAds>(), nullptr) << name;
    ASSERT_TRUE(escape->theEndText) << name;
    EXPECT_EQ(escape->theEndText->name(), "theEndText") << name;
    ASSERT_TRUE(escape->MorvaHuntMusicHolder) << name;
    EXPECT_NE(escape->MorvaHuntMusicHolder->getComponent<game::fadeUpDownMorvaHunt>(), nullptr)
        << name;
  }
}

}  // namespace
}  // namespace morva::testing
