#include "game/items/teddy_cradle.h"

#include "engine/render/mesh_renderer.h"
#include "game/enemy/morva_flags.h"
#include "game/flow/day_start.h"
#include "game/flow/settings_keys.h"

namespace morva::game {

void teddyInVagga::declare(Declaration& d) {
  d.field("kelmira", kelmira);
  d.field("teddyTexture", teddyTexture);
  d.field("gameController", gameController);
  d.field("morva", morva);
  d.field("fadeDown", fadeDown);
  d.field("shader1", shader1);
  d.field("rend", rend);
  d.field("MorvaStartPos", MorvaStartPos);
}

void teddyInVagga::start() {
  shader1 = kFadeShader;
}

void teddyInVagga::onTriggerEnter(Component& other) {
  Object& teddy = other.object();
  if (!teddy.compareTag("teddy") || captureUnderWay()) return;
  teddy.setTag("Untagged");
  fadeDown = true;
  sendMorvaBack();
  useComponent<startNewDay>(gameController, [](startNewDay& days) { days.kelmiraAppeard = true; });
}

// The copy is found by its name each frame: that is the dropped teddy that reached the cradle.
void teddyInVagga::update() {
  if (!fadeDown || captureUnderWay()) return;
  Object* teddy = world().find(kTeddyCopy);
  if (!teddy) return;
  if (fadeTeddy(*teddy, time().deltaTime)) teddyGone(*teddy);
}

bool teddyInVagga::captureUnderWay() const {
  bool caught = false;
  useComponent<EnemyAIMorva>(morva, [&](EnemyAIMorva& m) { caught = m.playerGetCaught; });
  return caught;
}

// A dart keeps her where she lies; otherwise she is switched off while she is moved, so
// nothing of her walk or her senses sees the jump.
void teddyInVagga::sendMorvaBack() {
  bool dartedDown = false;
  useComponent<EnemyAIMorva>(morva, [&](EnemyAIMorva& m) { dartedDown = m.hitByArrow; });
  if (dartedDown) return;
  use(morva, [this](Object& her) {
    her.setActive(false);
    use(MorvaStartPos,
        [&](Object& start) { her.transform().setPosition(start.transform().position()); });
    her.setActive(true);
  });
}

bool teddyInVagga::fadeTeddy(Object& teddy, float dt) {
  bool anythingLeft = false;
  for (MeshRenderer* part : teddy.getComponentsInChildren<MeshRenderer>()) {
    rend.reset(part);
    for (int slot = 0; slot < part->materialSlots(); ++slot) {
      Material* m = part->material(slot);
      m->setShader(shader1);
      m->setAlpha(m->color.a - kFadePerSecond * dt);
      if (m->color.a > 0) anythingLeft = true;
    }
  }
  return !anythingLeft;
}

void teddyInVagga::teddyGone(Object& teddy) {
  fadeDown = false;
  setActive(kelmira, true);
  world().destroy(&teddy);
  settings().setInt(keys::kTeddyInPlace, 1);
}

}  // namespace morva::game
