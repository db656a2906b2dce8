// The losses, the ragdoll's fade and the holder of the game-over scenes, on small stages built
// here: the screens and titles, the rigs each loss shows, the game controller that goes back
// to the menu.

#include <gtest/gtest.h>

#include <map>

#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/anim/clip.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/graphics.h"
#include "game/flow/day_end.h"
#include "game/flow/day_start.h"
#include "game/flow/morva_restart.h"
#include "game/flow/player_caught.h"
#include "game/flow/player_dead.h"
#include "game/flow/return_to_menu.h"
#include "game/flow/settings_keys.h"
#include "game/house/player_in_beartrap.h"
#include "tests/game/blood_overlay.h"
#include "tests/game/game_fixture.h"

namespace morva::testing {
namespace {
using namespace morva::game;

// Gives each clip a fixed length and WrapMode::Once, so isPlaying turns false again when that
// length has run out and a test can tell one phase of a scene from the next.
std::shared_ptr<const AnimationClip> clip(const char* name, float length) {
  return std::make_shared<const AnimationClip>(name, length, WrapMode::Once);
}

class PlayerDeadTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    stage();
  }

  // One game controller with its loss sequences and every object they show or hide.
  void stage() {
    // This runs once from SetUp, but a test may call it again in the same world. The members then
    // point to the newest set, while the older objects stay in the world.
    controller = world().create("GameController");
    controller->addComponent<FetchAds>();
    trap = BloodOverlay::on(*controller);
    dead = controller->addComponent<playerDead>();
    dead->gameController.reset(controller);
    black = world().create("blackScreenTexture")->addComponent<Image>();
    dead->blackScreenTexture.reset(black);
    Object* title = world().create("gameOverText");
    // The title starts hidden, so finding it active later proves that a loss has shown it.
    title->setActive(false);
    dead->gameOverText.reset(title);
    titleImage = world().create("gameOverTexture", title)->addComponent<Image>();
    dead->gameOverTexture.reset(titleImage);
    // rigs() hands out addresses of fields inside dead, so the component must exist before this
    // loop runs.
    for (auto [ref, name, on] : rigs()) {
      Object* o = world().create(name);
      o->setActive(on);
      ref->reset(o);
      // The map keeps the name used at creation as its key, so shown("CarBumper") still finds the
      // object after a test has renamed it.
      objects[name] = o;
    }
    // The cellar scene must move Morva here and turn her by 90 degrees. Values this far from the
    // origin cannot be met by an object that was never moved.
    world().create("MorvaEndPos", nullptr)->transform().setPosition({17, -4, 11});
    dead->MorvaEndPos.reset(world().find("MorvaEndPos"));
    dead->MorvaEndPos->transform().setEulerAngles({0, 90, 0});
    // The animator state carries the name that the cellar test looks up to read its playing speed.
    auto* bend = objects["morvaOverPlayer"]->addComponent<Animator>();
    bend->addState("MorvaEnd", clip("MorvaEnd", 2.1f));
    dead->morvaOverPlayerAnim.reset(objects["morvaOverPlayer"]);
    auto* car = objects["Car"]->addComponent<Animation>();
    car->addClip(clip("CarReverse", 2.8f));
    car->addClip(clip("CarForward", 2.6f));
    Object* start = world().create("CarStartPos");
    start->transform().setPosition({28, 0, 9});
    dead->CarStartPos.reset(start);
    // The look lasts 2 s and the pull follows 2.1 s after the look starts, so the two clips do not
    // overlap in the guillotine scene.
    auto* looking = objects["morvaAnimHolder"]->addComponent<Animation>();
    looking->addClip(clip("MorvaLooking", 2));
    looking->addClip(clip("MorvaPullGiljotin", 1.1f));
    objects["giljotin"]->addComponent<Animation>()->addClip(clip("giljotinOn", 1.6f));
    // The holder has no component of its own here. For the fourth loss these tests can therefore
    // only see that it was switched on; GameOverScene4Test adds the part that plays the scene.
    scene4 = world().create("GameOverScene4");
    scene4->setActive(false);
    dead->GameOverScene4.reset(scene4);
    // One frame lets the freshly added components start before a test sets off a loss.
    frames(1);
  }

  // Each entry holds the reference to fill, the name of the object and whether it starts active.
  // Objects that a scene reveals start off, and those it hides start on, so a step that is left
  // out shows up in the checks.
  std::vector<std::tuple<Ref<Object>*, const char*, bool>> rigs() {
    return {{&dead->cam1, "cam1", false},
            {&dead->cam2, "cam2", false},
            {&dead->endScene2, "endScene2", false},
            {&dead->PlayerendScene3, "PlayerendScene3", false},
            {&dead->player, "Player", true},
            {&dead->morva, "MorvaParent", true},
            {&dead->morvaOverPlayer, "morvaOverPlayer", false},
            {&dead->cellarDoor, "cellarDoor", true},
            {&dead->bloodscreenEnd, "bloodscreenEnd", false},
            {&dead->soundHolder, "SoundEffects", false},
            {&dead->musicHolder, "musicHolder", true},
            {&dead->musicHolderNM, "musicHolderNightmare", true},
            {&dead->BGnoiceHolder, "BGnoiceHolder", true},
            {&dead->carEngineSound, "carEngineSound", false},
            {&dead->carEngineStart, "carEngineStart", false},
            {&dead->carCrashSound, "carCrashSound", false},
            {&dead->morvaLaughSound, "morvaLaughSound", false},
            {&dead->playerInBed, "playerInBed", true},
            {&dead->giljoAnimHolder, "giljotin", true},
            {&dead->giljoSoundHolder, "giljoSoundHolder", false},
            {&dead->morvaAnimHolder, "morvaAnimHolder", true},
            {&dead->morvaInCar, "morvaInCar", false},
            {&dead->Car, "Car", true},
            {&dead->carReverseSound, "carReverseSound", false},
            {&dead->carForwardSound, "carForwardSound", false},
            {&dead->carSensors, "carSensors", true},
            {&dead->carBumper, "CarBumper", true}};
  }

  bool shown(const char* name) { return objects.at(name)->activeSelf(); }
  // Searches the whole log of scene changes, so the menu is found even if another change came
  // after it.
  bool wentToMenu() {
    for (const auto& change : world().sceneChanges())
      if (change.name == "Menu") return true;
    return false;
  }

  Object* controller = nullptr;
  BloodOverlay trap;
  playerDead* dead = nullptr;
  Image* black = nullptr;
  // A cross-fade value of 1 is the full picture and 0 is fully faded, for this image as for the
  // black screen.
  Image* titleImage = nullptr;
  Object* scene4 = nullptr;
  std::map<std::string, Object*> objects;
};

// The first four have a scene of their own, and Practice goes straight to the title.
enum class Loss { Cellar, Guillotine, Car, Stairs, Practice };

// startSequence runs a sequence up to its first wait before it returns, which is why tests can
// check the opening state right after this call without stepping a frame.
void startLoss(playerDead& dead, Loss loss) {
  switch (loss) {
    case Loss::Cellar:
      dead.startSequence(dead.startEndScene());
      break;
    case Loss::Guillotine:
      dead.startSequence(dead.startEndScene2());
      break;
    case Loss::Car:
      dead.startSequence(dead.startEndScene3());
      break;
    // The stairs loss is a plain call and not a sequence: it switches on the GameOverScene4
    // holder, and the component on that object keeps its own timing.
    case Loss::Stairs:
      dead.startEndScene4();
      break;
    case Loss::Practice:
      dead.startSequence(dead.gameOverNoMorva());
      break;
  }
}

// The stairs loss has no row in the table, since its title is driven by another component and is
// timed in GameOverScene4Test.
struct LossCase {
  Loss loss;
  const char* name;
  double titleAt;  ///< seconds from the start to the game-over title
};

// Each scene's waits before the title; every title then stays 4 s, fades for 3 s, and the
// menu follows.
const LossCase kLosses[] = {
    {Loss::Cellar, "cellar", 0.9 + 4 + 2 + 1 + 3.2 + 4.1 + 0.7 + 3},
    {Loss::Guillotine, "guillotine", 9.5 + 2.1 + 0.9 + 3},
    {Loss::Car, "car", 7.5 + 7 + 5 + 0.3 + 0.7 + 3},
    {Loss::Practice, "practice", 0},
};

// The title time is pinned from both sides: for the guillotine, 9.5 + 2.1 + 0.9 + 3 = 15.5 s, so
// the title must be hidden at 15.45 s and shown at 15.55 s. The steps after that count from the
// title and are the same for all rows.
TEST_F(PlayerDeadTest, EveryLossShowsTheTitleAfterItsSceneThenFadesItAndGoesToTheMenu) {
  for (const LossCase& c : kLosses) {
    SCOPED_TRACE(c.name);
    // Each row needs a new world, or the menu change logged by the row before would already
    // satisfy wentToMenu().
    TearDown();
    SetUp();
    Object* title = dead->gameOverText.get();
    startLoss(*dead, c.loss);
    // Practice shows its title inside startLoss itself, so there is no moment before it to check.
    if (c.titleAt > 0) {
      runFor(c.titleAt - 0.05);
      EXPECT_FALSE(title->activeSelf());
      runFor(0.1);
    }
    EXPECT_TRUE(title->activeSelf());
    runFor(3.9);
    EXPECT_FLOAT_EQ(titleImage->crossFadeValue(), 1);
    runFor(1.2);  // 1.1 s into the 2.2 s fade
    EXPECT_NEAR(titleImage->crossFadeValue(), 0.5f, 0.05f);
    // This reaches about 6.8 s after the title, short of the 4 + 3 = 7 s at which the menu is due;
    // the next 0.2 s crosses that mark.
    runFor(1.7);
    EXPECT_FALSE(wentToMenu());
    runFor(0.2);
    EXPECT_TRUE(wentToMenu());
  }
}

// A body left lying from a knock-out must not appear in any game-over picture, so all five ways to
// lose have to clear it.
TEST_F(PlayerDeadTest, EveryLossFirstRemovesAKnockedOutMorva) {
  for (Loss loss : {Loss::Cellar, Loss::Guillotine, Loss::Car, Loss::Stairs, Loss::Practice}) {
    TearDown();
    SetUp();
    // The suffix is what an instance made from a template carries in its name, and the body is
    // looked up by that full name.
    Object* ragdoll = world().create("MorvaRagdoll(Clone)");
    startLoss(*dead, loss);
    frames(1);
    EXPECT_TRUE(ragdoll == nullptr || world().find("MorvaRagdoll(Clone)") == nullptr);
  }
}

// The cues are running sums of the waits in kLosses: the blow at 0.9 s, the drop to the floor at
// 0.9 + 4 + 2 = 6.9 s, and Morva over the player at 6.9 + 1 + 3.2 + 4.1 = 15.2 s. Most of them are
// checked 0.05 s before and after.
TEST_F(PlayerDeadTest, TheCellarSceneStrikesThePlayerDownAndShowsHerBendingOverHim) {
  startLoss(*dead, Loss::Cellar);
  EXPECT_TRUE(dead->endSceneRunning);
  EXPECT_FALSE(shown("playerInBed"));
  EXPECT_TRUE(shown("bloodscreenEnd") && shown("SoundEffects") && shown("cam1"));
  EXPECT_FALSE(shown("cellarDoor") || shown("musicHolder") || shown("musicHolderNightmare"));
  EXPECT_TRUE(shown("MorvaParent"));
  // She stays visible but is moved to MorvaEndPos, taking over its position and its heading.
  EXPECT_NEAR(glm::distance(objects["MorvaParent"]->transform().position(), Vec3(17, -4, 11)), 0,
              1e-4f);
  EXPECT_NEAR(objects["MorvaParent"]->transform().eulerAngles().y, 90, 0.01f);
  frames(1);
  EXPECT_NEAR(black->crossFadeValue(), 1 - 0.02f / 2, 0.01f);  // to 0 over 2 s
  // Together with the single frame of 0.02 s this makes 0.9 s, the moment of the blow, when the
  // blood overlay must show its hit.
  runFor(0.88);
  EXPECT_TRUE(trap.hitShown());
  runFor(5.95);  // 6.85 s; at 6.9 s the view drops to the floor
  EXPECT_TRUE(shown("Player") && shown("cam1"));
  runFor(0.1);
  EXPECT_FALSE(shown("Player") || shown("cam1"));
  EXPECT_TRUE(shown("cam2"));
  runFor(8.2);  // 15.15 s; she shows at 15.2 s
  EXPECT_FALSE(shown("morvaOverPlayer"));
  runFor(0.1);
  EXPECT_TRUE(shown("morvaOverPlayer"));
  auto* bend = objects["morvaOverPlayer"]->getComponent<Animator>()->state("MorvaEnd");
  EXPECT_FLOAT_EQ(bend->speed(), playerDead::kMorvaEndSpeed);
}

// She looks at 9.5 s and pulls at 9.5 + 2.1 = 11.6 s. Sound, blade and pull belong to the same
// cue, so one check at 11.65 s covers all three.
TEST_F(PlayerDeadTest, TheGuillotineSceneHasHerLookThenPullTheBlade) {
  startLoss(*dead, Loss::Guillotine);
  EXPECT_TRUE(dead->endSceneRunning2);
  EXPECT_TRUE(shown("endScene2") && shown("bloodscreenEnd"));
  EXPECT_FALSE(shown("BGnoiceHolder") || shown("MorvaParent") || shown("cellarDoor"));
  auto* her = objects["morvaAnimHolder"]->getComponent<Animation>();
  auto* blade = objects["giljotin"]->getComponent<Animation>();
  runFor(9.45);
  EXPECT_FALSE(her->isPlaying("MorvaLooking"));
  runFor(0.1);
  EXPECT_TRUE(her->isPlaying("MorvaLooking"));
  runFor(2.1);  // 11.65 s
  EXPECT_TRUE(shown("giljoSoundHolder"));
  EXPECT_TRUE(blade->isPlaying("giljotinOn"));
  EXPECT_TRUE(her->isPlaying("MorvaPullGiljotin"));
}

TEST_F(PlayerDeadTest, TheCarSceneBacksTheCarUpAndDrivesIt) {
  // The car is parked away from CarStartPos first, so the exact match below can only come from the
  // scene moving it.
  objects["Car"]->transform().setPosition({26, 0, 1});
  startLoss(*dead, Loss::Car);
  EXPECT_TRUE(dead->endSceneRunning3);
  EXPECT_EQ(objects["Car"]->transform().position(), Vec3(28, 0, 9));
  EXPECT_TRUE(shown("Car") && shown("PlayerendScene3") && shown("carEngineStart") &&
              shown("carEngineSound"));
  EXPECT_FALSE(shown("carSensors") || shown("CarBumper") || shown("MorvaParent"));
  auto* car = objects["Car"]->getComponent<Animation>();
  runFor(7.55);
  EXPECT_TRUE(shown("morvaInCar"));
  runFor(7.0);  // 14.55 s
  EXPECT_TRUE(car->isPlaying("CarReverse"));
  EXPECT_TRUE(shown("carReverseSound"));
  runFor(5.0);  // 19.55 s
  EXPECT_TRUE(shown("carForwardSound"));
  // The sound of the car driving off starts at 19.5 s and leads the movement by 0.3 s, so at 19.55
  // s the car must still stand.
  EXPECT_FALSE(car->isPlaying("CarForward"));
  runFor(0.3);
  EXPECT_TRUE(car->isPlaying("CarForward"));
  // The crash comes 0.7 s after the car sets off at 19.8 s, well inside the 2.6 s of CarForward,
  // so it cannot be tied to the end of that clip.
  runFor(0.7);  // 20.55 s
  EXPECT_TRUE(shown("carCrashSound"));
  EXPECT_FALSE(shown("morvaLaughSound"));
  // The laugh is due at 20.5 + 3 = 23.5 s, the same time at which the table expects the title.
  runFor(3.0);
  EXPECT_TRUE(shown("morvaLaughSound"));
}

// The reference to the bumper still points to the object here, and only its name differs. The
// scene must go by the name and leave such an object visible.
TEST_F(PlayerDeadTest, TheCarSceneLeavesABumperThatIsNotThereAlone) {
  objects["CarBumper"]->setName("Bumper");
  startLoss(*dead, Loss::Car);
  EXPECT_TRUE(shown("CarBumper"));
}

// The fourth scene: she pushes the player down the attic stairs into a trap.
class GameOverScene4Test : public PlayerDeadTest {
 protected:
  // The component goes onto a holder that is still inactive, so it does not begin until a loss
  // shows the holder, and by then all its references are set.
  void SetUp() override {
    PlayerDeadTest::SetUp();
    push = scene4->addComponent<GameOverScene4>();
    her = world().create("Morva", scene4);
    her->addComponent<Animation>()->addClip(clip("MorvaPush", 27));
    push->Morva.reset(her);
    push->AdsController.reset(controller);
    push->Beartrap.reset(world().create("Beartrap", scene4));
    push->BeartrapNM.reset(world().create("BeartrapNM", scene4));
    // Both traps start hidden, so the one found active later was chosen by the scene.
    push->Beartrap->setActive(false);
    push->BeartrapNM->setActive(false);
    push->vindSound.reset(world().create("vindSound", scene4));
    // The scene shares the black screen and the title with playerDead, so the members of the base
    // fixture show its progress too.
    push->blackScreenTexture.reset(black);
    push->gameOverText.reset(dead->gameOverText.get());
    push->gameOverTexture.reset(titleImage);
    push->MorvaSound = ClipAsset{"laugh"};
    push->smack = ClipAsset{"thudHeavy"};
    push->playerLand = ClipAsset{"playerLand"};
  }
  // Keeps only one-shot plays, in the order they were made, so a cue that is early, missing or
  // repeated changes the list.
  std::vector<std::string> sounds() {
    std::vector<std::string> out;
    for (const auto& p : audio().plays())
      if (p.oneShot) out.push_back(p.clip);
    return out;
  }
  GameOverScene4* push = nullptr;
  Object* her = nullptr;
};

TEST_F(GameOverScene4Test, ShowingTheSceneStartsThePushAndTheTrapFollowsTheNightmareSetting) {
  for (int nightmare : {0, 1}) {
    SCOPED_TRACE(nightmare);
    TearDown();
    SetUp();
    // The setting is written after the new SetUp and before the loss starts, so that it is in the
    // store when the scene chooses its trap.
    settings().setInt(keys::kNightmare, nightmare);
    startLoss(*dead, Loss::Stairs);
    EXPECT_FALSE(shown("musicHolder") || shown("musicHolderNightmare"));
    EXPECT_TRUE(scene4->activeSelf());
    frames(1);
    EXPECT_TRUE(her->getComponent<Animation>()->isPlaying("MorvaPush"));
    EXPECT_EQ(push->Beartrap->activeSelf(), nightmare == 0);
    EXPECT_EQ(push->BeartrapNM->activeSelf(), nightmare == 1);
    // The black screen clears over 6 s here, against 2 s in the cellar, so one frame of 0.02 s
    // takes away only about 0.003.
    EXPECT_NEAR(black->crossFadeValue(), 1 - 0.02f / 6, 0.01f);
  }
}

// The laugh is due at about 15 s, the blow before 25.6 s and the landing at about 28 s. The whole
// list is compared each time, so every step also proves that no later sound has come too soon.
TEST_F(GameOverScene4Test, TheLaughTheBlowAndTheLandingComeOnTheirCues) {
  startLoss(*dead, Loss::Stairs);
  frames(1);
  runFor(14.9);
  EXPECT_TRUE(sounds().empty());
  runFor(0.2);
  EXPECT_EQ(sounds(), std::vector<std::string>{"laugh"});
  runFor(10.5);  // 25.6 s
  EXPECT_EQ(sounds(), (std::vector<std::string>{"laugh", "thudHeavy"}));
  EXPECT_TRUE(push->vindSound->activeSelf());
  runFor(2.5);  // 28.1 s
  EXPECT_EQ(sounds(), (std::vector<std::string>{"laugh", "thudHeavy", "playerLand"}));
  EXPECT_FALSE(push->vindSound->activeSelf());
  // The title comes with the landing, and with the usual 7 s for showing and fading it the menu
  // follows at about 35 s. The last two checks lie on either side of that.
  EXPECT_TRUE(dead->gameOverText->activeSelf());
  runFor(0.05);
  EXPECT_FLOAT_EQ(black->crossFadeValue(), 1);
  runFor(6.8);  // 34.95 s
  EXPECT_FALSE(wentToMenu());
  runFor(0.1);
  EXPECT_TRUE(wentToMenu());
}

// When the days run out, the morning picks the loss: practice always has the title alone, and
// the other levels go round the four scenes.
TEST_F(PlayerDeadTest, PracticeEndsInTheTitleAloneAndLeavesTheRotationWhereItWas) {
  flow::writeDifficulty(settings(), static_cast<int>(flow::Difficulty::Practice));
  // A rotation value that is not the default makes it visible if practice resets or advances it.
  settings().setInt(keys::kGameOverScene, 2);
  Object* day = world().create("DayController");
  auto* morning = day->addComponent<startNewDay>();
  // With the component disabled it does nothing by itself each frame, and the morning runs only
  // through the sequence started by hand below.
  morning->setEnabled(false);
  morning->gameController.reset(controller);
  morning->daysCounter = 5;
  morning->startSequence(morning->newDay());
  EXPECT_TRUE(dead->gameOverText->activeSelf());
  EXPECT_FALSE(dead->endSceneRunning || dead->endSceneRunning2 || dead->endSceneRunning3);
  EXPECT_FALSE(scene4->activeSelf());
  EXPECT_EQ(settings().getInt(keys::kGameOverScene), 2);
}

// Five games are played to see the wrap: after stairs, car, guillotine and cellar the fifth must
// be stairs again.
TEST_F(PlayerDeadTest, FourLossesInARowPlayTheFourScenesInTurn) {
  flow::writeDifficulty(settings(), static_cast<int>(flow::Difficulty::Normal));
  std::vector<std::string> played;
  for (int game = 0; game < 5; ++game) {
    stage();  // a fresh house for every game; the store carries the rotation
    Object* day = world().create("DayController");
    auto* morning = day->addComponent<startNewDay>();
    morning->setEnabled(false);
    morning->gameController.reset(controller);
    morning->daysCounter = 5;
    morning->startSequence(morning->newDay());
    // These are separate checks and not a chain of else branches, so two scenes running at once
    // would add two entries and fail the comparison. The flags belong to the playerDead of this
    // game and start out false.
    if (scene4->activeSelf()) played.push_back("stairs");
    if (dead->endSceneRunning3) played.push_back("car");
    if (dead->endSceneRunning2) played.push_back("guillotine");
    if (dead->endSceneRunning) played.push_back("cellar");
    controller->setActive(false);  // this game's losses end here
  }
  EXPECT_EQ(played, (std::vector<std::string>{"stairs", "car", "guillotine", "cellar", "stairs"}));
}

// --- the ragdoll's fade

class RagdollFadeTest : public GameTest {
 protected:
  // Builds the same body for either kind of fade, since both have the same fields. The returned
  // component lives on the body, so it must not be used once gone() is true.
  template <class Fade>
  Fade& ragdoll(float fadeStartTime = 3) {
    controller = world().create("GameController");
    restart = controller->addComponent<morvaRestart>();
    // No row of kRestores that sets a countdown uses 12, so finding it afterwards means that the
    // countdown was left alone, as practice requires.
    restart->timerCount = 12;
    body = world().create("MorvaRagdoll(Clone)");
    dress = world().create("ragdollTexture", body);
    auto* dressMesh = dress->addComponent<MeshRenderer>();
    hair = world().create("Hair", body)->addComponent<MeshRenderer>();
    auto* fade = body->addComponent<Fade>();
    fade->fadeStartTime = fadeStartTime;
    fade->ragdollFade = false;  // as the templates have it: the fade waits for its start
    fade->rend.reset(dressMesh);
    fade->ragdollTexture.reset(dress);
    // The fade takes the object, while the test keeps the renderer to read the alpha of its
    // material.
    fade->Hair.reset(&hair->object());
    for (auto [ref, name] : std::initializer_list<std::pair<Ref<Object>*, const char*>>{
             {&fade->leg1Texture, "leg1Texture"},
             {&fade->leg2Texture, "leg2Texture"},
             {&fade->Eyes, "Eyes"},
             {&fade->Tand, "Tand"},
             {&fade->Bat, "Bat"}})
      ref->reset(world().create(name, body));
    return *fade;
  }
  bool gone() { return world().find("MorvaRagdoll(Clone)") == nullptr; }

  Object* controller = nullptr;
  morvaRestart* restart = nullptr;
  Object* body = nullptr;
  Object* dress = nullptr;
  MeshRenderer* hair = nullptr;
};

// Alpha falls by 0.2 a second, so it reaches 0 after 5 s. At about 2.6 s into the fade it is 1 -
// 0.52 = 0.48, and the body must be gone by 3 + 5 = 8 s.
TEST_F(RagdollFadeTest, AfterItsStartDelayTheBodyTurnsSeeThroughFadesForFiveSecondsAndGoes) {
  auto& fade = ragdoll<RagdollFade>(3);
  frames(1);
  runFor(2.9);
  EXPECT_FALSE(fade.ragdollFade);
  EXPECT_TRUE(fade.Bat->activeSelf());
  runFor(0.2);
  EXPECT_TRUE(fade.ragdollFade);
  EXPECT_FALSE(fade.Bat->activeSelf() || fade.Eyes->activeSelf() || fade.Tand->activeSelf() ||
               fade.leg1Texture->activeSelf() || fade.leg2Texture->activeSelf());
  auto* dressMesh = dress->getComponent<MeshRenderer>();
  EXPECT_EQ(dressMesh->material(0)->kind, MaterialKind::Transparent);
  runFor(2.5);
  EXPECT_NEAR(hair->material(0)->color.a, 1 - 0.2f * 2.6f, 0.03f);
  EXPECT_NEAR(dressMesh->material(0)->color.a, 1 - 0.2f * 2.6f, 0.03f);
  EXPECT_FALSE(gone());
  runFor(2.6);
  EXPECT_TRUE(gone());
}

// The countdown depends on both the level and the way she was put down: on normal, 30 s after a
// knock-out but 60 s after a shot.
struct RestoreCase {
  const char* name;
  flow::Difficulty level;
  bool shot;
  float countdown;  ///< what the restore countdown is set to when the body goes
};

const RestoreCase kRestores[] = {
    {"normal knock-out", flow::Difficulty::Normal, false, 30},
    {"normal shot", flow::Difficulty::Normal, true, 60},
    {"easy knock-out", flow::Difficulty::Easy, false, 90},
    {"easy shot", flow::Difficulty::Easy, true, 120},
    {"hard shot", flow::Difficulty::Hard, true, 30},
    {"extreme shot", flow::Difficulty::Extreme, true, 15},
    {"practice knock-out", flow::Difficulty::Practice, false, 12},
};

TEST_F(RagdollFadeTest, TheBodyHandsHerToTheCountdownOfItsKind) {
  for (const RestoreCase& c : kRestores) {
    SCOPED_TRACE(c.name);
    // Restarting also sets the world's time back, and the check of the total time below counts on
    // starting from zero.
    TearDown();
    start();
    flow::writeDifficulty(settings(), static_cast<int>(c.level));
    if (c.shot)
      ragdoll<RagdollShotFade>(1);
    else
      ragdoll<RagdollFade>(1);
    frames(1);
    // Extreme replaces the delay of 1 s given to the fade with its own 15 s, so that body goes
    // after 20 s and the others after 6 s.
    double delay = c.level == flow::Difficulty::Extreme ? 15 : 1;
    while (!gone()) frames(1);
    EXPECT_NEAR(world().time().time, delay + 5, 0.1);
    // Each kind of body starts its own timer, and the other one must stay off.
    EXPECT_EQ(restart->startTimer, !c.shot);
    EXPECT_EQ(restart->startTimer2, c.shot);
    // The tolerance leaves room for a frame or two of 0.02 s that the countdown may already have
    // run.
    EXPECT_NEAR(restart->timerCount, c.countdown, 0.05f);
  }
}

// This case cannot sit in kRestores as a waiting time: the timer is on in the frame in which the
// body goes, and one frame later it has already run out and been cleared.
TEST_F(RagdollFadeTest, OnHardAKnockOutBringsHerBackInTheFirstFrameAfterTheBodyHasGone) {
  flow::writeDifficulty(settings(), static_cast<int>(flow::Difficulty::Hard));
  ragdoll<RagdollFade>(1);
  frames(1);
  while (!gone()) frames(1);
  EXPECT_TRUE(restart->startTimer);
  frames(1);
  EXPECT_FALSE(restart->startTimer);
}

TEST_F(RagdollFadeTest, ThePlayersDeadlyFallForcesTheFadeAtOnce) {
  // With a delay of 10 s, parts that are hidden after two frames can only be the work of
  // playerFallDead.
  auto& fade = ragdoll<RagdollFade>(10);
  frames(1);
  restart->playerFallDead = true;
  frames(1);
  EXPECT_FALSE(fade.Bat->activeSelf());
  EXPECT_LT(fade.timerCount, 5);
}

// The 2 s set on the component do not count on this level: the fade is still waiting at 14.9 s and
// has begun at 15.1 s.
TEST_F(RagdollFadeTest, OnExtremeTheFadeWaitsFifteenSeconds) {
  flow::writeDifficulty(settings(), static_cast<int>(flow::Difficulty::Extreme));
  auto& fade = ragdoll<RagdollFade>(2);
  frames(1);
  runFor(14.9);
  EXPECT_FALSE(fade.ragdollFade);
  runFor(0.2);
  EXPECT_TRUE(fade.ragdollFade);
}

TEST_F(GameTest, TheGameOverScenesHolderSurvivesASceneLoad) {
  Object* holder = world().create("GameOverScenes");
  holder->addComponent<gameOverScenes>();
  // The holder is marked when its component starts, so the mark can be read only after a frame.
  frames(1);
  EXPECT_TRUE(holder->survivesLoad());
}

// --- in the house, as the generator wires it

class LossesInTheHouseTest : public GameTest {
 protected:
  // Loads the real scene and not the small stage, so these tests also fail when a reference or
  // component is missing from the house itself.
  void SetUp() override {
    GameTest::SetUp();
    load("Scene");
    frames(5);
  }
  // The check comes before the dereference so that the log names the object. An ASSERT is not
  // possible here, as it needs a function that returns void.
  template <class T>
  T& on(const std::string& name) {
    T* c = object(name).getComponent<T>();
    EXPECT_NE(c, nullptr) << name;
    return *c;
  }
};

TEST_F(LossesInTheHouseTest, MorvasGrabPlaysTheCaughtSoundOnceAndEndsTheDay) {
  auto& caught = on<playerCaught>("Player");
  // Components on an inactive object are not updated, so the player has to be active for the grab
  // to be noticed.
  object("Player").setActive(true);
  caught.morvaTakePlayer = true;
  // This spans about 15 frames. The flag must be cleared when the grab is handled, or the sound
  // would start again in each of them.
  runFor(0.3);
  int caughtSounds = 0;
  for (const auto& p : audio().plays()) caughtSounds += p.clip == "playerCaught";
  EXPECT_EQ(caughtSounds, 1);
  EXPECT_TRUE(on<endDay>("GameController").enDayStart);
  EXPECT_FALSE(caught.morvaTakePlayer);
}

TEST_F(LossesInTheHouseTest, TheStairsSceneShowsItselfAndEndsInTheMenu) {
  auto& dead = on<playerDead>("GameController");
  dead.startEndScene4();
  // Checks the parents as well: a holder that is active under a hidden parent would show nothing.
  EXPECT_TRUE(dead.GameOverScene4->activeInHierarchy());
  runFor(35.1);
  // Stops the test here if no change was logged, because back() on an empty list is undefined.
  ASSERT_FALSE(world().sceneChanges().empty());
  EXPECT_EQ(world().sceneChanges().back().name, "Menu");
}

// The fade type decides which countdown follows, so a knock-out body carrying the shot fade would
// bring Morva back on the wrong timer.
TEST_F(LossesInTheHouseTest, TheRagdollTemplatesCarryTheirFades) {
  Object* knockOut = world().findTemplate("MorvaRagdoll");
  Object* shot = world().findTemplate("MorvaForceRagdoll");
  ASSERT_TRUE(knockOut && shot);
  EXPECT_NE(knockOut->getComponent<RagdollFade>(), nullptr);
  EXPECT_EQ(knockOut->getComponent<RagdollShotFade>(), nullptr);
  EXPECT_NE(shot->getComponent<RagdollShotFade>(), nullptr);
}

}  // namespace
}  // namespace morva::testing
