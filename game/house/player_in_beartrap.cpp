/*
 * Shows blood over the screen when the player is hurt and takes it away again. A call resets one
 * overlay's image to full alpha and starts a timed sequence, which switches the picture object on,
 * waits, and then raises that overlay's flag. update polls the three flags and passes a raised one
 * to fade, which lowers it once the picture is hidden. The flags are the only link between the
 * sequences and the per-frame work.
 */
#include "game/house/player_in_beartrap.h"

#include "engine/ui/graphics.h"

namespace morva::game {

void playerInBeartrap::declare(Declaration& d) {
  d.field("bloodScreen", bloodScreen);
  d.field("bloodScreenHit", bloodScreenHit);
  d.field("bloodScreenBiten", bloodScreenBiten);
  d.field("bloodScreenTexture", bloodScreenTexture);
  d.field("bloodScreenHitTexture", bloodScreenHitTexture);
  d.field("bloodScreenBitenTexture", bloodScreenBitenTexture);
  d.field("bloodON", bloodON);
  d.field("bloodHitON", bloodHitON);
  d.field("bloodBitenON", bloodBitenON);
  d.operation("playerStuck", [this] { playerStuck(); });
  d.operation("playerHit", [this] { playerHit(); });
  d.operation("playerBiten", [this] { playerBiten(); });
}

void playerInBeartrap::playerStuck() {
  showAtFullStrength(overlays_[kStuck]);
  startSequence(stuckTimer());
}

void playerInBeartrap::playerHit() {
  showAtFullStrength(overlays_[kHit]);
  startSequence(hitTimer());
}

void playerInBeartrap::playerBiten() {
  showAtFullStrength(overlays_[kBiten]);
  startSequence(bitenTimer());
}

// A new call starts the overlay's fade afresh when its flag comes.
void playerInBeartrap::showAtFullStrength(Overlay& overlay) {
  use(*overlay.image, [](Image& blood) { blood.crossFadeAlpha(1, 0, false); });
  overlay.fadeStarted = false;
}

Sequence playerInBeartrap::stuckTimer() {
  return showThenFade(kStuck, 0);
}

// The blow lands before the blood shows.
Sequence playerInBeartrap::hitTimer() {
  return showThenFade(kHit, kHitDelay);
}

Sequence playerInBeartrap::bitenTimer() {
  return showThenFade(kBiten, 0);
}

Sequence playerInBeartrap::showThenFade(Which which, float delay) {
  // Only the blow passes a delay: its picture shows 0.8 s after the call and its flag rises at 0.8
  // + 3.0 = 3.8 s, against 3.0 s for the other two.
  if (delay > 0) co_await seconds(delay);
  Overlay& overlay = overlays_[which];
  setActive(*overlay.texture, true);
  co_await seconds(kShownFor);
  *overlay.fading = true;
}

void playerInBeartrap::update() {
  for (Overlay& overlay : overlays_)
    if (*overlay.fading) fade(overlay);
}

// The fade is asked for once and then left to run, so it takes its 0.8 s at any frame rate.
void playerInBeartrap::fade(Overlay& overlay) {
  Image* blood = overlay.image->get();
  // Without an image there is no fade value to wait for, so the flag is lowered and the picture
  // hidden at once.
  if (!blood) {
    *overlay.fading = false;
    setActive(*overlay.texture, false);
    return;
  }
  if (!overlay.fadeStarted) {
    blood->crossFadeAlpha(0, kFadeSeconds, false);
    overlay.fadeStarted = true;
  }
  if (blood->crossFadeValue() >= kGoneBelow) return;
  *overlay.fading = false;
  overlay.fadeStarted = false;
  setActive(*overlay.texture, false);
}

}  // namespace morva::game
