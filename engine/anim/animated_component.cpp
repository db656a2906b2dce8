/*
 * Plays clips for one object and turns the events passed into calls on that object's components.
 * animateFrame advances the player, which fills fired_, and hands the events one by one to
 * deliver, which looks for components offering an operation of that name. Missing clips and
 * unanswered events are both noted in warned_, so a problem that recurs every frame is logged once
 * per component.
 */
#include "engine/anim/animated_component.h"

#include "engine/anim/animation_system.h"

namespace morva {

ClipPlayer& AnimatedComponent::player() {
  if (!player_) player_ = std::make_unique<ClipPlayer>(object());
  return *player_;
}

void AnimatedComponent::animateFrame(float dt) {
  fired_.clear();
  player().advance(dt * playbackRate(), fired_);
  if (fired_.empty()) return;
  // Delivered from a copy: a receiver may play clips, and so add events of its own.
  std::vector<FiredEvent> events;
  events.swap(fired_);
  for (const auto& e : events) {
    // An earlier event may have switched the object off. The events left over from this frame are
    // then dropped, not kept for later.
    if (!object().activeInHierarchy()) break;
    if (auto* system = world().service<AnimationSystem>(); system && system->traceEvents())
      world().log().debug("clip event on \"" + object().path() + "\": " + e.clip + " calls " +
                          e.operation);
    deliver(e);
  }
}

void AnimatedComponent::deliver(const FiredEvent& event) {
  bool received = false;
  const auto& components = object().components();
  // By index: a receiver may add components to the object.
  for (size_t i = 0; i < components.size(); ++i) {
    Declaration declaration;
    components[i]->declare(declaration);
    // The search goes on after a match, so two components that offer the same operation are both
    // called.
    if (const Operation* op = declaration.findOperation(event.operation)) {
      op->call();
      received = true;
    }
  }
  if (!received && warned_.insert(event.clip + "/" + event.operation).second)
    world().log().warning("animation on \"" + object().path() + "\": clip \"" + event.clip +
                          "\" calls \"" + event.operation +
                          "\", which no component of the object offers");
}

void AnimatedComponent::reportMissingClip(const std::string& name) {
  if (warned_.insert("clip:" + name).second)
    world().log().error("animation on \"" + object().path() + "\": no clip named \"" + name +
                        "\" in the clip library");
}

}  // namespace morva
