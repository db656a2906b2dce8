#include "game/items/well_crank.h"

#include "engine/audio/audio_source.h"
#include "game/common/look_ray.h"

namespace morva::game {

namespace {

void setWinding(const Ref<Object>& sound, bool on) {
  useComponent<vevarBrunnLjud>(sound, [on](vevarBrunnLjud& s) { s.PlayerVevar = on; });
}

}  // namespace

// --- playerVevar

void playerVevar::declare(Declaration& d) {
  d.field("layerMask", layerMask);
  d.field("playerHoldButton", playerHoldButton);
  d.field("brunnsVevButton", brunnsVevButton);
  d.field("doorRay", doorRay);
  d.field("playerTaken", playerTaken);
  d.field("rope", rope);
  d.field("winch", winch);
  d.field("noMoreVev", noMoreVev);
  d.field("vevInPlace", vevInPlace);
  d.field("brunnsLjud", brunnsLjud);
}

// The scene names the layers the look must not see; the cast wants the ones it may.
void playerVevar::start() {
  layerMask = ~layerMask;
}

void playerVevar::update() {
  if (!vevInPlace || noMoreVev) return;
  Object* crank = nullptr;
  const Look look = lookAtCrank(crank);
  if (look == Look::Other) return;
  if (look == Look::Nothing || playerTaken) {
    stopWinding();
    return;
  }
  setActive(brunnsVevButton, true);
  if (playerHoldButton) wind(*crank);
}

// Gravel and untagged surfaces count as looking away; any other tag leaves things as they are.
playerVevar::Look playerVevar::lookAtCrank(Object*& crank) const {
  Object* seen = lookAlong(doorRay, kReach, static_cast<unsigned>(layerMask));
  if (!seen) return Look::Nothing;
  if (seen->compareTag("brunnsvev")) {
    crank = seen;
    return Look::Crank;
  }
  if (seen->compareTag("grus") || seen->compareTag("Untagged")) return Look::Nothing;
  return Look::Other;
}

// The rope's own −z runs up the shaft, so pulling it that way lifts the bucket.
void playerVevar::wind(Object& crank) {
  const float dt = time().deltaTime;
  const Vec3 turn(0, 0, kTurnDegrees * dt);
  crank.transform().rotate(turn);
  use(winch, [&](Object& w) { w.transform().rotate(turn); });
  use(rope, [&](Object& r) { r.transform().translate(Vec3(0, 0, -kRopeMetres * dt)); });
  setWinding(brunnsLjud, true);
}

void playerVevar::stopWinding() {
  setActive(brunnsVevButton, false);
  playerHoldButton = false;
  setWinding(brunnsLjud, false);
}

// --- vevaBrunnsVev

void vevaBrunnsVev::declare(Declaration& d) {
  declareHold(d);
  d.field("brunnsVevScriptHolder", brunnsVevScriptHolder);
  d.field("brunnsLjud", brunnsLjud);
  d.field("isDown", isDown);
}

void vevaBrunnsVev::OnPointerDown() {
  isDown = true;
  useComponent<playerVevar>(brunnsVevScriptHolder,
                            [](playerVevar& p) { p.playerHoldButton = true; });
}

// Letting go silences the winch in the same moment, not on the sound's next frame.
void vevaBrunnsVev::OnPointerUp() {
  isDown = false;
  useComponent<playerVevar>(brunnsVevScriptHolder,
                            [](playerVevar& p) { p.playerHoldButton = false; });
  useComponent<vevarBrunnLjud>(brunnsLjud, [](vevarBrunnLjud& s) { s.vevarInte(); });
}

// --- vevarBrunnLjud

void vevarBrunnLjud::declare(Declaration& d) {
  d.field("audioSource", audioSource);
  d.field("vevLjud", vevLjud);
  d.field("PlayerVevar", PlayerVevar);
  d.field("soundPlaying", soundPlaying);
  d.operation("vevar", [this] { vevar(); });
  d.operation("vevarInte", [this] { vevarInte(); });
}

void vevarBrunnLjud::update() {
  follow();
}

void vevarBrunnLjud::vevar() {
  PlayerVevar = true;
  follow();
}

void vevarBrunnLjud::vevarInte() {
  PlayerVevar = false;
  follow();
}

// Started once when the winding begins, so a held crank does not restart the sound each frame.
void vevarBrunnLjud::follow() {
  if (!PlayerVevar) {
    use(audioSource, [](AudioSource& s) { s.stop(); });
    soundPlaying = false;
    return;
  }
  if (soundPlaying) return;
  soundPlaying = true;
  use(audioSource, [this](AudioSource& s) {
    if (!(s.clip() == vevLjud)) s.setClip(vevLjud);
    s.play();
  });
}

// --- stopRopeTrigger

void stopRopeTrigger::declare(Declaration& d) {
  d.field("vevaHolder", vevaHolder);
  d.field("vev", vev);
  d.field("vevButton", vevButton);
  d.field("brunnsLjud", brunnsLjud);
}

void stopRopeTrigger::onTriggerEnter(Component& other) {
  if (!other.object().compareTag("stoprope")) return;
  useComponent<playerVevar>(vevaHolder, [](playerVevar& p) {
    p.noMoreVev = true;
    p.playerHoldButton = false;
  });
  use(vev, [](Object& crank) { crank.setTag("Untagged"); });
  setActive(vevButton, false);
  useComponent<vevarBrunnLjud>(brunnsLjud, [](vevarBrunnLjud& s) { s.vevarInte(); });
}

}  // namespace morva::game
