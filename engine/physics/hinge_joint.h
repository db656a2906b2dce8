#pragma once
// A hinge between this object's Rigidbody and `connectedBody` (or the world when empty).
// Destroying or disabling the component removes the constraint, so what hung on it falls.

#include "engine/core/object.h"

namespace morva {

class Rigidbody;

class HingeJoint : public Component {
 public:
  Ref<Rigidbody> connectedBody;
  Vec3 anchor{0, 0, 0};  ///< pivot in this object's local space
  Vec3 axis{1, 0, 0};    ///< hinge axis in this object's local space

  const char* typeName() const override { return "HingeJoint"; }
  void declare(Declaration& d) override;

  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

  bool removed() const { return removed_; }

 private:
  bool removed_ = false;
};

}  // namespace morva
