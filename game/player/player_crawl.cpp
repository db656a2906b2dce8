#include "game/player/player_crawl.h"

#include "engine/physics/character_controller.h"
#include "engine/ui/graphics.h"
#include "game/common/sound_effects.h"
#include "game/player/fps_controller.h"

namespace morva::game {

Stance standingStance() {
  return {2.76f, FPSControllerNEW::kWalkForward, FPSControllerNEW::kWalkBackward,
          FPSControllerNEW::kWalkSideways, Vec3(0, 0.786f, 0)};
}

Stance crouchedStance() {
  return {1.8f, 1, 1, 1, Vec3(0, 0.016f, 0)};
}

Stance stanceOfHeight(float height) {
  return height == standingStance().height ? standingStance() : crouchedStance();
}

void moveAtSpeedsOf(FPSControllerNEW& fps, const Stance& stance) {
  fps.forwardSpeed = stance.forwardSpeed;
  fps.backwardSpeed = stance.backwardSpeed;
  fps.sidestepSpeed = stance.sidestepSpeed;
}

void playerCrawl::declare(Declaration& d) {
  declareButton(d);
  d.field("player", player);
  d.field("playerHead", playerHead);
  d.field("soundHolder", soundHolder);
  d.field("PlayerHukarSig", PlayerHukarSig);
  d.field("standTexture", standTexture);
  d.field("crouchTexture", crouchTexture);
  d.field("button", button);
  d.operation("standUp", [this] { standUp(); });
}

void playerCrawl::TaskOnClick() {
  if (PlayerHukarSig)
    standUp();
  else
    crouch();
}

void playerCrawl::crouch() {
  takeStance(crouchedStance(), true);
  useComponent<soundEffects>(soundHolder, [](soundEffects& s) { s.hukarSig(); });
  use(button, [this](Image& picture) { picture.sprite = crouchTexture; });
}

void playerCrawl::standUp() {
  takeStance(standingStance(), false);
  useComponent<soundEffects>(soundHolder, [](soundEffects& s) { s.standUp(); });
  use(button, [this](Image& picture) { picture.sprite = standTexture; });
}

// The controller keeps the feet where they are: crouching lowers the capsule onto the floor,
// and standing up grows it upwards whatever is above. Under a crawl hole's low roof his head
// stays in the roof until he walks out from under it; the crouch button is hidden there.
void playerCrawl::takeStance(const Stance& stance, bool crouching) {
  useComponent<CharacterController>(player,
                                    [&](CharacterController& cc) { cc.setHeight(stance.height); });
  useComponent<FPSControllerNEW>(player, [&](FPSControllerNEW& fps) {
    moveAtSpeedsOf(fps, stance);
    fps.playerCrouch = crouching;
  });
  use(playerHead, [&](Object& head) { head.transform().setLocalPosition(stance.head); });
  PlayerHukarSig = crouching;
}

}  // namespace morva::game
