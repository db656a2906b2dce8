/*
 * Fades the main menu's play button in, lets it be pressed once the fade is over, and swaps the
 * menu for the difficulty choice. ScreenFade does the blending for both the button and the
 * separate fade-out. Two flags steer fadeText: `buttonReady` opens it to touches, and
 * `scriptReady` lets checkIfEnabled ask for a new fade, which fadeText starts in its own update.
 */
#include "game/ui/fade_text.h"

#include "engine/ui/graphics.h"
#include "game/common/click_sounds.h"
#include "game/ui/screen_touches.h"

namespace morva::game {

// --- the fade

void ScreenFade::declareFade(Declaration& d) {
  d.field("text", text);
  d.field("fadeTextSpeed", fadeTextSpeed);
}

Sequence ScreenFade::fadeAlpha(float startLevel, float endLevel, float until) {
  for (float t = 0;;) {
    use(text, [&](ScreenTexture& st) { st.setAlpha(startLevel + (endLevel - startLevel) * t); });
    t += time().deltaTime * fadeTextSpeed;
    // Checked before the next alpha is set, so `until` itself is never drawn. At speed 1 with
    // frames of 0.2 s and `until` 0.5, the alphas are 0, 0.2 and 0.4; then t is 0.6 and the fade
    // ends.
    if (t >= until) co_return;
    co_await nextFrame();
  }
}

// --- play

void fadeText::declare(Declaration& d) {
  declareFade(d);
  d.field("buttonReady", buttonReady);
  d.field("scriptReady", scriptReady);
  d.field("ljudHolder", ljudHolder);
  d.field("difficultyMenu", difficultyMenu);
  d.field("Menu", Menu);
  d.field("helpButton", helpButton);
  d.field("quitButton", quitButton);
  d.field("moreGamesButton", moreGamesButton);
  d.field("buttonEffect", buttonEffect);
  d.field("playButton", playButton);
  d.operation("StartFade", [this] { startSequence(StartFade()); });
}

void fadeText::start() {
  startSequence(fadeIn(0.05));
}

Sequence fadeText::StartFade() {
  // This is no coroutine itself: the normal image is set as soon as it is called, and the returned
  // fade-in does the waiting.
  setSprite(playButton);
  return fadeIn(0.1);
}

// The other buttons come with the play button, so none of them answers before it does.
Sequence fadeText::fadeIn(double flashSeconds) {
  co_await Fade(0, 1);
  // Touches count from here on, already during the flash.
  buttonReady = true;
  setSprite(buttonEffect);
  if (!setActiveInOrder({{helpButton, true}, {quitButton, true}, {moreGamesButton, true}}))
    co_return;
  co_await seconds(flashSeconds);
  setSprite(playButton);
}

void fadeText::update() {
  if (buttonReady && pressedThisFrame()) press();
  if (scriptReady) {
    // Cleared before the fade starts, so one request gives one fade.
    scriptReady = false;
    startSequence(StartFade());
  }
}

bool fadeText::pressedThisFrame() const {
  const Object* area = text ? &text->object() : nullptr;
  return area && touchInside(world(), *area, TouchPhase::Ended);
}

void fadeText::press() {
  // Closed first, so that a further touch does nothing until a fade-in has finished again.
  buttonReady = false;
  if (!useComponent<soundEffectsMenu>(ljudHolder, [](soundEffectsMenu& s) { s.buttonClick(); }))
    return;
  use(text, [](ScreenTexture& st) { st.setAlpha(0); });
  setActiveInOrder({{helpButton, false},
                    {quitButton, false},
                    {moreGamesButton, false},
                    {difficultyMenu, true},
                    {Menu, false}});
}

void fadeText::setSprite(const SpriteAsset& sprite) {
  use(text, [&sprite](ScreenTexture& st) { st.sprite = sprite; });
}

// --- the fade-out

Sequence fadeText1::fadeOut() {
  co_await seconds(2);
  // Runs the blend over its whole range, where `Fade` stops at half.
  co_await fadeAlpha(1, 0, 1.0f);
}

// --- the restart

void checkIfEnabled::declare(Declaration& d) {
  d.field("Menu", Menu);
  d.field("playButton", playButton);
}

void checkIfEnabled::update() {
  if (!Menu || !Menu->activeInHierarchy()) return;
  useComponent<fadeText>(playButton, [](fadeText& play) { play.scriptReady = true; });
}

}  // namespace morva::game
