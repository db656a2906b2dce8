#pragma once
// The engine part that plays clips: in the animation phase of every frame (after the timed
// sequences, before navigation) it advances every enabled Animation and Animator on an active
// object by the frame's scaled time, writes their poses and delivers their clip events.
// It drives the world's live Animations and Animators (enabled, on an active object); without
// it they keep their play state but nothing moves.

#include <string>
#include <vector>

#include "engine/core/world.h"

namespace morva {

class AnimatedComponent;

class AnimationSystem : public System {
 public:
  // Adds itself to the world's frame and provides itself as a service.
  void attach(World& world);
  void detach(World& world);

  void animate(World& world) override;

  // The animations it drives now.
  size_t memberCount() const;

  // Debug switch: every delivered clip event goes to the debug log.
  void setTraceEvents(bool on) { traceEvents_ = on; }
  bool traceEvents() const { return traceEvents_; }
  // One line per playing clip ("Door: InnerdoorOpen t 0.42/1.00 speed 1.00 weight 1.00"), for
  // a debug overlay.
  std::vector<std::string> describePlaying() const;

 private:
  World* world_ = nullptr;
  bool traceEvents_ = false;
};

}  // namespace morva
