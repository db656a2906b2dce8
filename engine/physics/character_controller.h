#pragma once
// The capsule that walks: collide-and-slide on convex sweeps, with a step-up before the
// horizontal part of a move and a snap-down after it, so stairs, ramps and ledges behave.
// The capsule stays upright whatever the object's rotation, and keeps `skinWidth` off every
// surface it touches. It counts as a body for triggers, is hit by casts (on its object's
// layer) and pushes the dynamic bodies it walks into while they block it.
//
// Without a PhysicsWorld service a move is applied as it is, with no collision.

#include "engine/core/object.h"

namespace morva {

enum CollisionFlags : unsigned {
  kCollidedNone = 0,
  kCollidedSides = 1,
  kCollidedAbove = 2,
  kCollidedBelow = 4,
};

class CharacterController : public Component {
 public:
  float height = 2;         ///< metres, end to end [Limit: >= 2·radius]
  float radius = 0.5f;      ///< metres [Limit: > 0]
  Vec3 center{0, 0, 0};     ///< capsule centre relative to the object's origin
  float stepOffset = 0.3f;  ///< tallest step climbed without jumping, metres [Limit: >= 0]
  float slopeLimit = 45;    ///< steepest walkable slope, degrees [Limit: 0..90]
  float skinWidth = 0.08f;  ///< gap kept to surfaces, metres [Limit: > 0]

  const char* typeName() const override { return "CharacterController"; }
  void declare(Declaration& d) override;

  // Moves by `motion` (metres, world space) and answers what was touched, as CollisionFlags.
  unsigned move(const Vec3& motion);
  bool isGrounded() const { return (lastFlags_ & kCollidedBelow) != 0; }
  unsigned collisionFlags() const { return lastFlags_; }
  // What the last move achieved per second of the frame it ran in.
  Vec3 velocity() const { return velocity_; }
  // Keeps the feet where they are: growing lifts the capsule instead of sinking it into the
  // floor, shrinking while grounded lowers it.
  void setHeight(float h);
  void setRadius(float r);
  void setCenter(const Vec3& c);

  // Capsule centre in world space.
  Vec3 worldCenter() const;

  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;
  bool removed() const { return removed_; }

 private:
  unsigned lastFlags_ = kCollidedNone;
  Vec3 velocity_{0, 0, 0};
  bool removed_ = false;
};

}  // namespace morva
