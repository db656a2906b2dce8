#include "game/enemy/morva_break.h"

#include "engine/audio/audio.h"
#include "engine/physics/colliders.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/rigidbody.h"
#include "game/enemy/morva_body.h"
#include "game/flow/morva_restart.h"

namespace morva::game {

void MorvaBreak::declare(Declaration& d) {
  d.field("parent", parent);
  d.field("gameController", gameController);
  d.field("top", top);
  d.field("head", head);
  d.field("leftArm", leftArm);
  d.field("RightArm", RightArm);
  d.field("crashLjud", crashLjud);
  d.field("haveBreaked", haveBreaked);
  d.field("fadeStartTime", fadeStartTime);
  d.operation("startBrake", [this] { startBrake(); });
  d.looksUp("GameController");
}

// A template names no scene object: the game controller is looked up when the copy starts.
void MorvaBreak::start() {
  gameController.reset(world().find("GameController"));
  startSequence(waitThenBreak());
}

Sequence MorvaBreak::waitThenBreak() {
  bool extreme = storedDifficulty(world()) == kExtreme;
  co_await seconds(extreme ? kExtremeBreakAfter : fadeStartTime);
  startBrake();
  startSequence(Destroytimer());
}

// Lying on the floor she comes apart at once; the pieces still go at the usual time.
void MorvaBreak::onTriggerEnter(Component& other) {
  if (other.object().compareTag("golv")) startBrake();
}

void MorvaBreak::startBrake() {
  if (haveBreaked) return;
  haveBreaked = true;
  useComponent<MeshCollider>(top, [](MeshCollider& c) { c.setConvex(true); });
  for (Ref<Object>* part : {&top, &head, &leftArm, &RightArm}) {
    useComponent<Rigidbody>(*part, [](Rigidbody& b) { b.setKinematic(false); });
    use(*part, [](Object& o) { o.setParent(nullptr, true); });
    // Loose, a part hangs on by its joint (where it has one) as a limp limb would.
    useComponent<HingeJoint>(*part, [](HingeJoint& j) { j.setEnabled(true); });
  }
  if (crashLjud.empty()) return;
  if (Audio* audio = world().service<Audio>())
    audio->playClipAtPoint(world(), crashLjud, transform().position());
}

Sequence MorvaBreak::Destroytimer() {
  co_await seconds(kGoneAfterBreak);
  // The fade on the same ragdoll may have taken the body first (the player's deadly fall
  // hurries it): it has handed her back itself, and a second countdown would bring her back
  // again later, in the middle of whatever she does by then.
  if (parent) {
    useComponent<morvaRestart>(gameController, [](morvaRestart& r) {
      r.setTime();
      r.startTimer = true;
    });
  }
  for (Ref<Object>* part : {&parent, &top, &head, &leftArm, &RightArm})
    use(*part, [this](Object& o) { world().destroy(&o); });
}

}  // namespace morva::game
