#include "game/flow/endings.h"

#include "engine/anim/animation.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/ui/graphics.h"
#include "game/ads/ads.h"
#include "game/flow/return_to_menu.h"
#include "game/flow/settings_keys.h"
#include "game/ui/music_fades.h"

namespace morva::game {

// --- the ending scene's films

void startEndScene::declare(Declaration& d) {
  d.field("fadeBlackSpeed", fadeBlackSpeed);
  d.field("blackScreen", blackScreen);
  d.field("fog", fog);
  d.field("morva1", morva1);
  d.field("morva1Anim", morva1Anim);
  d.field("morvaAnim", morvaAnim);
  d.field("morva2", morva2);
  d.field("morva2Gone", morva2Gone);
  d.field("morva3Home", morva3Home);
  d.field("MorvaGoneTeddy", MorvaGoneTeddy);
  d.field("teddy", teddy);
  d.field("cam1", cam1);
  d.field("cam2", cam2);
  d.field("soundEffects", soundEffects);
  d.field("kelmiraTexture", kelmiraTexture);
  d.field("fadeSpeed", fadeSpeed);
  d.field("kelmiraFade", kelmiraFade);
  d.field("theEndText1", theEndText1);
  d.field("theEndText2", theEndText2);
  d.operation("startTheEnd1", [this] { startSequence(startTheEnd1()); });
  d.operation("startTheEnd2", [this] { startSequence(startTheEnd2()); });
  d.operation("readyToMainMenu", [this] { readyToMainMenu(); });
  d.operation("InterstitialAdClosedEvent", [this] { InterstitialAdClosedEvent(); });
}

// The teddy film is earned in the game that ends here: the flag is cleared on every other
// way out of the house.
void startEndScene::start() {
  showInterstitialIfReady();
  if (settings().getInt(keys::kTeddyInPlace) == 1)
    startSequence(startTheEnd2());
  else
    startSequence(startTheEnd1());
}

void startEndScene::update() {
  const float dt = time().deltaTime;
  if (fog) closeInFog(dt);
  if (kelmiraFade) fadeGhost(dt);
}

// Morva waits outside the house; the fog closes in, she comes at the camera, her sound, black.
// Practice has no Morva: her house stands lit with her at home, and the shot lasts longer.
Sequence startEndScene::startTheEnd1() {
  const bool practicing = practice();
  if (practicing) {
    setActive(morva1, false);
    setActive(morva3Home, true);
    setActive(theEndText2, true);
  } else {
    setActive(morva1, true);
    setActive(theEndText1, true);
  }
  setActive(cam1, true);
  setActive(morva2, false);
  setActive(cam2, false);
  fadeBlackScreenTo(0);
  co_await seconds(7);

  if (!practicing) fog = true;
  co_await seconds(2);

  if (!practicing) {
    useComponent<Animation>(morva1Anim, [](Animation& a) { a.play("MorvaMoveCamera"); });
    useComponent<Animation>(morvaAnim, [](Animation& a) { a.crossFade("idle"); });
  }
  co_await seconds(1);

  if (!practicing)
    setActive(soundEffects, true);
  else
    co_await seconds(6);
  fadeBlackSpeed = 0.6f;
  fadeBlackScreenTo(1);
  co_await seconds(7);

  showInterstitialIfReady();
  readyToMainMenu();
}

// The teddy is back with the child: her ghost fades away. Practice shows the teddy left behind
// and Morva at home instead.
Sequence startEndScene::startTheEnd2() {
  const bool practicing = practice();
  setActive(morva2, true);
  if (practicing) {
    setActive(MorvaGoneTeddy, true);
    setActive(morva2Gone, false);
    setActive(teddy, false);
    setActive(morva3Home, true);
    setActive(theEndText2, true);
  } else {
    setActive(theEndText1, true);
    setActive(MorvaGoneTeddy, false);
    setActive(teddy, true);
  }
  setActive(cam2, true);
  setActive(morva1, false);
  setActive(cam1, false);
  fadeBlackScreenTo(0);
  co_await seconds(7);

  kelmiraFade = true;
  if (!practicing) fog = true;
  co_await seconds(3);

  settings().setInt(keys::kTeddyInPlace, 0);
  fadeBlackSpeed = 0.6f;
  if (practicing) co_await seconds(6);
  fadeBlackScreenTo(1);
  co_await seconds(7);

  showInterstitialIfReady();
  readyToMainMenu();
}

void startEndScene::readyToMainMenu() {
  world().setTimeScale(1);
  world().loadScene("Menu");
}

bool startEndScene::practice() const {
  return flow::readDifficulty(settings()) == flow::Difficulty::Practice;
}

void startEndScene::fadeBlackScreenTo(float alpha) {
  use(blackScreen, [alpha](Image& black) { black.crossFadeAlpha(alpha, kBlackFade, false); });
}

void startEndScene::closeInFog(float dt) {
  auto* render = world().service<RenderSettings>();
  if (!render) return;
  render->fogEnd -= kFogClosingSpeed * dt;
  if (render->fogEnd <= 0) {
    render->fogEnd = 0;
    fog = false;
  }
}

// Runs on as long as the film does: an alpha below zero draws as nothing.
void startEndScene::fadeGhost(float dt) {
  use(kelmiraTexture, [this, dt](MeshRenderer& ghost) {
    if (Material* look = ghost.material(0))
      look->setAlpha(look->color.a - kGhostFadeRate * fadeSpeed * dt);
  });
}

void startEndScene::showInterstitialIfReady() {
  auto* adverts = world().service<ads::Ads>();
  if (adverts && adverts->interstitialReady()) adverts->showInterstitial();
}

// --- the films' sound cues

void endSound::declare(Declaration& d) {
  d.field("playerEnd", playerEnd);
  d.operation("startEndSound", [this] { startEndSound(); });
}

void endSound::start() {
  if (auto* render = world().service<RenderSettings>()) render->fog = false;
}

void endSound::startEndSound() {
  if (playerEnd.empty()) return;
  if (Audio* audio = world().service<Audio>())
    audio->playClipAtPoint(world(), playerEnd, transform().position(), 1.0f);
}

void playEndMusic::declare(Declaration& d) {
  d.operation("play", [this] { play(); });
}

void playEndMusic::play() {
  if (auto* player = object().getComponent<AudioSource>()) player->play();
}

// --- the car's way out

void theEndCarEscape::declare(Declaration& d) {
  d.field("GameController", GameController);
  d.field("theEndText", theEndText);
  d.field("time", time);
  d.field("time2", time2);
  d.field("MorvaHuntMusicHolder", MorvaHuntMusicHolder);
}

void theEndCarEscape::onEnable() {
  startSequence(escape());
}

// The escape camera itself is the film: the hunt music dies away, the title, the menu.
Sequence theEndCarEscape::escape() {
  useComponent<fadeUpDownMorvaHunt>(MorvaHuntMusicHolder,
                                    [](fadeUpDownMorvaHunt& music) { music.morvaDead = true; });
  co_await seconds(time);

  setActive(theEndText, true);
  co_await seconds(time2);

  useComponent<FetchAds>(GameController, [](FetchAds& flow) { flow.toMainMenu(); });
  settings().setInt(keys::kTeddyInPlace, 0);
}

}  // namespace morva::game
