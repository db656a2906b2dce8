#pragma once
// A rigid body: the colliders on its own object move with it under mass and gravity. A
// kinematic body follows its object's transform instead and pushes dynamic bodies out of its
// way; the switch may be flipped at any time (a kinematic plank switched off falls).

#include "engine/core/object.h"

namespace morva {

class Rigidbody : public Component {
 public:
  float mass = 1;  ///< kg [Limit: > 0]
  bool useGravity = true;
  bool isKinematic = false;
  float drag = 0;             ///< linear damping per second [Limit: >= 0]
  float angularDrag = 0.05f;  ///< angular damping per second [Limit: >= 0]

  const char* typeName() const override { return "Rigidbody"; }
  void declare(Declaration& d) override;

  void setKinematic(bool on);
  void setUseGravity(bool on);
  void setMass(float kg);

  Vec3 velocity() const;
  void setVelocity(const Vec3& v);
  Vec3 angularVelocity() const;  ///< radians per second
  void setAngularVelocity(const Vec3& w);
  // Forces act during the next step; impulse mode changes velocity at once.
  void addForce(const Vec3& force);
  void addImpulse(const Vec3& impulse);
  void addForceAtPosition(const Vec3& force, const Vec3& worldPoint);
  bool isSleeping() const;
  void wakeUp();

  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

  // Set while the physics has not built the body yet; applied when it does.
  struct Pending {
    bool hasVelocity = false;
    Vec3 velocity{0, 0, 0};
    bool hasAngularVelocity = false;
    Vec3 angularVelocity{0, 0, 0};
    Vec3 force{0, 0, 0};
    Vec3 impulse{0, 0, 0};
    Vec3 torque{0, 0, 0};
  };
  Pending& pending() { return pending_; }
  bool removed() const { return removed_; }

 private:
  Pending pending_;
  bool removed_ = false;
};

}  // namespace morva
