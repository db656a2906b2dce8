#include "game/player/mov_head.h"

#include "engine/ui/graphics.h"

namespace morva::game {

void movHead::declare(Declaration& d) {
  d.field("headR", headR);
  d.field("headL", headL);
  d.field("head", head);
}

void movHead::start() {
  startSequence(lookRightAndLeft());
}

// Runs for as long as the image is shown.
Sequence movHead::lookRightAndLeft() {
  for (;;) {
    show(headR);
    co_await seconds(kLookSeconds);
    show(headL);
    co_await seconds(kLookSeconds);
  }
}

void movHead::show(const SpriteAsset& sprite) {
  use(head, [&](Image& image) { image.sprite = sprite; });
}

}  // namespace morva::game
