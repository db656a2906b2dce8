/*
 * Plays the scripted losses and fades out Morva's ragdoll. The three timed scenes of playerDead
 * set up their objects, fade the black screen away, step through cues between waits and finish in
 * titleAndMenu; the attic scene only activates an object whose GameOverScene4 plays the cues and
 * an ending of its own. RagdollFade works apart from them: update fades the body over many frames,
 * then startRestore hands over to morvaRestart, and RagdollShotFade overrides just that last step.
 */
#include "game/flow/player_dead.h"

#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/graphics.h"
#include "game/ads/ads.h"
#include "game/flow/morva_restart.h"
#include "game/flow/return_to_menu.h"
#include "game/flow/settings_keys.h"
#include "game/house/player_in_beartrap.h"

namespace morva::game {

namespace {

// Full name of the spawned ragdoll, suffix included; removeRagdoll searches for this text, so a
// ragdoll under another name would stay in the scene.
constexpr const char* kKnockOutRagdoll = "MorvaRagdoll(Clone)";

void crossFadeClip(const Ref<Object>& holder, const char* clip) {
  useComponent<Animation>(holder, [clip](Animation& a) { a.crossFade(clip); });
}

void playClip(const Ref<Object>& holder, const char* clip) {
  useComponent<Animation>(holder, [clip](Animation& a) { a.play(clip); });
}

void placeAt(const Ref<Object>& what, const Ref<Object>& where, bool withRotation) {
  Object* target = what.get();
  Object* point = where.get();
  if (!target || !point) return;
  target->transform().setPosition(point->transform().position());
  if (withRotation) target->transform().setRotation(point->transform().rotation());
}

// The advertising layer is asked, never waited for.
void showInterstitialIfReady(World& world) {
  auto* advertising = world.service<ads::Ads>();
  if (advertising && advertising->interstitialReady()) advertising->showInterstitial();
}

void toMainMenu(const Ref<Object>& holder) {
  useComponent<FetchAds>(holder, [](FetchAds& f) { f.toMainMenu(); });
}

}  // namespace

void fadeImage(const Ref<Image>& image, float alpha, float seconds) {
  use(image, [&](Image& i) { i.crossFadeAlpha(alpha, seconds, false); });
}

void playerDead::declare(Declaration& d) {
  d.field("blackScreenTexture", blackScreenTexture);
  d.field("fadeBlackSpeed", fadeBlackSpeed);
  d.field("cam1", cam1);
  d.field("cam2", cam2);
  d.field("endScene2", endScene2);
  d.field("PlayerendScene3", PlayerendScene3);
  d.field("player", player);
  d.field("morva", morva);
  d.field("morvaOverPlayer", morvaOverPlayer);
  d.field("morvaOverPlayerAnim", morvaOverPlayerAnim);
  d.field("MorvaEndPos", MorvaEndPos);
  d.field("cellarDoor", cellarDoor);
  d.field("gameController", gameController);
  d.field("bloodscreenEnd", bloodscreenEnd);
  d.field("gameOverText", gameOverText);
  d.field("gameOverTexture", gameOverTexture);
  d.field("soundHolder", soundHolder);
  d.field("musicHolder", musicHolder);
  d.field("musicHolderNM", musicHolderNM);
  d.field("BGnoiceHolder", BGnoiceHolder);
  d.field("carEngineSound", carEngineSound);
  d.field("carEngineStart", carEngineStart);
  d.field("carCrashSound", carCrashSound);
  d.field("morvaLaughSound", morvaLaughSound);
  d.field("playerInBed", playerInBed);
  d.field("endSceneRunning", endSceneRunning);
  d.field("endSceneRunning2", endSceneRunning2);
  d.field("endSceneRunning3", endSceneRunning3);
  d.field("giljoAnimHolder", giljoAnimHolder);
  d.field("giljoSoundHolder", giljoSoundHolder);
  d.field("morvaAnimHolder", morvaAnimHolder);
  d.field("morvaInCar", morvaInCar);
  d.field("Motorhuv", Motorhuv);
  d.field("Car", Car);
  d.field("carReverseSound", carReverseSound);
  d.field("carForwardSound", carForwardSound);
  d.field("carSensors", carSensors);
  d.field("carBumper", carBumper);
  d.field("CarStartPos", CarStartPos);
  d.field("GameOverScene4", GameOverScene4);
  d.looksUp("CarBumper");
  d.looksUp("MotorhuvCar");
  d.operation("startEndScene", [this] { startSequence(startEndScene()); });
  d.operation("startEndScene2", [this] { startSequence(startEndScene2()); });
  d.operation("startEndScene3", [this] { startSequence(startEndScene3()); });
  d.operation("startEndScene4", [this] { startEndScene4(); });
  d.operation("gameOverNoMorva", [this] { startSequence(gameOverNoMorva()); });
}

// A knocked-out Morva lying somewhere would spoil the scene.
void playerDead::removeRagdoll() {
  if (Object* ragdoll = world().find(kKnockOutRagdoll)) world().destroy(ragdoll);
}

// Alpha 1 is a black screen and 0 a clear view.
void playerDead::fadeBlack(float alpha, float seconds) {
  fadeImage(blackScreenTexture, alpha, seconds);
}

void playerDead::hideMusic() {
  setActive(musicHolder, false);
  setActive(musicHolderNM, false);
}

// Morva over the player in the cellar: he is struck down, and from the floor sees her bend
// over him.
Sequence playerDead::startEndScene() {
  removeRagdoll();
  endSceneRunning = true;
  setActive(playerInBed, false);
  setActive(bloodscreenEnd, true);
  setActive(soundHolder, true);
  setActive(cam1, true);
  setActive(cellarDoor, false);
  // She is moved while inactive and shown again only once she stands at her place for the scene,
  // facing the right way.
  setActive(morva, false);
  placeAt(morva, MorvaEndPos, true);
  setActive(morva, true);
  hideMusic();
  fadeBlack(0, 2);
  co_await seconds(0.9);
  // The beartrap's hit serves as the blow here; it lands 0.9 s into the 2 s fade, while the screen
  // is still partly dark.
  useComponent<playerInBeartrap>(gameController, [](playerInBeartrap& t) { t.playerHit(); });
  co_await seconds(4);
  fadeBlack(1, 0.5);
  // The screen is black after 0.5 s, so the switch from the player and cam1 to cam2 happens out of
  // sight 1.5 s later and stays covered for one more second.
  co_await seconds(2);
  setActive(player, false);
  setActive(cam1, false);
  setActive(cam2, true);
  co_await seconds(1);
  fadeBlack(0, 3.5);
  co_await seconds(3.2);
  co_await seconds(4.1);
  setActive(morvaOverPlayer, true);
  // At three times the speed, the 0.7 s before the next fade to black show 2.1 s of the clip. If
  // the Animator has no such state, its speed is left alone.
  useComponent<Animator>(morvaOverPlayerAnim, [](Animator& a) {
    if (AnimationState* bend = a.state("MorvaEnd")) bend->setSpeed(kMorvaEndSpeed);
  });
  co_await seconds(0.7);
  fadeBlack(1, 0.2);
  co_await seconds(3);
  co_await titleAndMenu();
}

// The guillotine: she peers at the player lying under the blade, then pulls the rope.
Sequence playerDead::startEndScene2() {
  removeRagdoll();
  endSceneRunning2 = true;
  setActive(playerInBed, false);
  setActive(bloodscreenEnd, true);
  setActive(BGnoiceHolder, false);
  setActive(endScene2, true);
  setActive(cellarDoor, false);
  setActive(morva, false);
  hideMusic();
  fadeBlack(0, 6);
  co_await seconds(9.5);
  crossFadeClip(morvaAnimHolder, "MorvaLooking");
  co_await seconds(2.1);
  setActive(giljoSoundHolder, true);
  playClip(giljoAnimHolder, "giljotinOn");
  crossFadeClip(morvaAnimHolder, "MorvaPullGiljotin");
  co_await seconds(0.9);
  fadeBlack(1, 0.1);
  co_await seconds(3);
  co_await titleAndMenu();
}

// The garage: she backs the car up and drives it into the player.
Sequence playerDead::startEndScene3() {
  removeRagdoll();
  setActive(Car, false);
  placeAt(Car, CarStartPos, false);
  setActive(Car, true);
  endSceneRunning3 = true;
  setActive(playerInBed, false);
  setActive(bloodscreenEnd, true);
  setActive(PlayerendScene3, true);
  setActive(cellarDoor, false);
  setActive(morva, false);
  hideMusic();
  setActive(carSensors, false);
  if (world().find("CarBumper")) setActive(carBumper, false);
  if (world().find("MotorhuvCar")) playClip(Motorhuv, "motorhuvClose");
  setActive(carEngineStart, true);
  setActive(carEngineSound, true);
  fadeBlack(0, 6);
  co_await seconds(7.5);
  setActive(morvaInCar, true);
  co_await seconds(7);
  playClip(Car, "CarReverse");
  setActive(carReverseSound, true);
  co_await seconds(5);
  // The car is heard 0.3 s before it moves, and 0.7 s after that the screen goes black together
  // with the crash, 20.5 s into the scene.
  setActive(carForwardSound, true);
  co_await seconds(0.3);
  playClip(Car, "CarForward");
  co_await seconds(0.7);
  fadeBlack(1, 0.1);
  setActive(carCrashSound, true);
  co_await seconds(3);
  setActive(morvaLaughSound, true);
  co_await titleAndMenu();
}

// The attic stairs: the scene's own object plays it once it is shown.
void playerDead::startEndScene4() {
  removeRagdoll();
  showInterstitialIfReady(world());
  hideMusic();
  // Here the name means the field, not the class. The activated object shows the title and leads
  // to the menu itself, so titleAndMenu must not be started as well.
  setActive(GameOverScene4, true);
  fadeBlack(0, 6);
}

Sequence playerDead::gameOverNoMorva() {
  removeRagdoll();
  co_await titleAndMenu();
}

// Every loss ends alike: the title, its fade, and the main menu.
Sequence playerDead::titleAndMenu() {
  setActive(gameOverText, true);
  co_await seconds(4);
  // The title has stood for 4 s; it now fades over 2.2 s, which leaves 0.8 s before the menu.
  fadeImage(gameOverTexture, 0, 2.2f);
  co_await seconds(3);
  toMainMenu(gameController);
}

void GameOverScene4::declare(Declaration& d) {
  d.field("AdsController", AdsController);
  d.field("Morva", Morva);
  d.field("vindSound", vindSound);
  d.field("smack", smack);
  d.field("MorvaSound", MorvaSound);
  d.field("playerLand", playerLand);
  d.field("blackScreenTexture", blackScreenTexture);
  d.field("gameOverText", gameOverText);
  d.field("gameOverTexture", gameOverTexture);
  d.field("Beartrap", Beartrap);
  d.field("BeartrapNM", BeartrapNM);
}

void GameOverScene4::start() {
  startSequence(push());
}

// She watches the player at the head of the attic stairs, laughs, and pushes him down into the
// trap at their foot.
Sequence GameOverScene4::push() {
  bool nightmare = settings().getInt(keys::kNightmare) == 1;
  setActive(nightmare ? BeartrapNM : Beartrap, true);
  crossFadeClip(Morva, "MorvaPush");
  // The waits put her sound at 15 s, the smack at 25.5 s and the black screen at 28 s. Nothing
  // ties them to the length of MorvaPush, so a changed clip needs new waits.
  co_await seconds(15);
  playHere(MorvaSound);
  co_await seconds(10.5);
  playHere(smack);
  co_await seconds(2.5);
  // At 0.02 s this is practically a cut, so the landing is heard and not seen.
  fadeImage(blackScreenTexture, 1, 0.02f);
  setActive(gameOverText, true);
  setActive(vindSound, false);
  playHere(playerLand);
  // Same timing as titleAndMenu, which is private to playerDead; a change to that ending has to be
  // repeated here to keep the losses alike.
  co_await seconds(4);
  fadeImage(gameOverTexture, 0, 2.2f);
  co_await seconds(3);
  toMainMenu(AdsController);
}

// Plays at this object's position and at full volume; an empty clip or a missing audio service is
// passed over silently.
void GameOverScene4::playHere(const ClipAsset& clip) {
  if (clip.empty()) return;
  if (Audio* audio = world().service<Audio>())
    audio->playClipAtPoint(world(), clip, transform().position(), 1.0f);
}

void RagdollFade::declare(Declaration& d) {
  d.field("gameController", gameController);
  d.field("ragdollFade", ragdollFade);
  d.field("shader1", shader1);
  d.field("shader2", shader2);
  d.field("rend", rend);
  d.field("ragdollTexture", ragdollTexture);
  d.field("leg1Texture", leg1Texture);
  d.field("leg2Texture", leg2Texture);
  d.field("Hair", Hair);
  d.field("Eyes", Eyes);
  d.field("Tand", Tand);
  d.field("Bat", Bat);
  d.field("fadeStartTime", fadeStartTime);
  d.field("timerCount", timerCount);
  d.field("checkFadeEarly", checkFadeEarly);
  d.looksUp("GameController");
}

void RagdollFade::start() {
  gameController.reset(world().find("GameController"));
  shader2 = "Legacy Shaders/Transparent/VertexLit";
  startSequence(waitThenFade());
}

Sequence RagdollFade::waitThenFade() {
  bool extreme = flow::readDifficulty(settings()) == flow::Difficulty::Extreme;
  // On extreme the fixed 15 s replace the bound fadeStartTime, which is 5 s by default. This
  // sequence only raises the flag; the fading itself is done in update.
  co_await seconds(extreme ? kExtremeFadeStart : fadeStartTime);
  ragdollFade = true;
}

void RagdollFade::update() {
  if (!fading()) return;
  fadeStep(time().deltaTime);
  // With the defaults the numbers meet: 5 s at 0.2 alpha per second take an opaque body to 0 just
  // as the countdown runs out. A shorter timerCount would remove the body while still visible, a
  // longer one would keep it on unseen.
  if (timerCount >= 0) return;
  ragdollFade = false;
  startRestore();
  world().destroy(&object());
}

// The player's deadly fall forces the fade: Morva must be back before the next morning.
bool RagdollFade::fading() const {
  // A forced fade stays forced after ragdollFade is lowered, so without this check an update on
  // the already destroyed ragdoll could start the restore countdown a second time.
  if (object().isDestroyed()) return false;
  bool forced = false;
  useComponent<morvaRestart>(gameController, [&](morvaRestart& r) { forced = r.playerFallDead; });
  return ragdollFade || forced;
}

void RagdollFade::fadeStep(float dt) {
  timerCount -= dt;
  // These parts vanish at the first step; only the body and the hair fade gradually.
  for (auto* part : {&Bat, &Eyes, &Tand, &leg1Texture, &leg2Texture}) setActive(*part, false);
  use(rend, [this](MeshRenderer& r) {
    // An opaque shader would ignore the falling alpha, so the transparent one has to be in place
    // on every material slot.
    for (int slot = 0; slot < r.materialSlots(); ++slot) r.material(slot)->setShader(shader2);
  });
  for (auto* part : {&ragdollTexture, &Hair})
    useComponent<MeshRenderer>(*part, [dt](MeshRenderer& r) {
      for (int slot = 0; slot < r.materialSlots(); ++slot) {
        Material* m = r.material(slot);
        m->setAlpha(m->color.a - kAlphaPerSecond * dt);
      }
    });
}

void RagdollFade::startRestore() {
  useComponent<morvaRestart>(gameController, [](morvaRestart& r) {
    // setTime sets the length of the countdown; without it the timer would run on whatever the
    // previous one left in timerCount.
    r.setTime();
    r.startTimer = true;
  });
}

// A shot has its own time and its own flag. The rest of the fade is inherited, and update reaches
// this version through the virtual call.
void RagdollShotFade::startRestore() {
  useComponent<morvaRestart>(gameController, [](morvaRestart& r) {
    r.setTime2();
    r.startTimer2 = true;
  });
}

void gameOverScenes::awake() {
  world().markSurvivesLoad(&object());
}

}  // namespace morva::game
