#pragma once
// Turns held keys, mouse motion and gamepad state into virtual fingers on the controls an
// InputBindings table names. Run by Input at the start of a frame, before the touches settle.

#include <map>
#include <string>

#include "engine/ui/bindings.h"
#include "engine/ui/rect.h"

namespace morva {

class Input;
class World;

class BindingDriver {
 public:
  explicit BindingDriver(InputBindings bindings) : bindings_(std::move(bindings)) {}
  const InputBindings& bindings() const { return bindings_; }
  void drive(World& world, Input& input);

 private:
  struct Finger {
    bool down = false;
    Vec2 anchor{0, 0};    // where it went down
    Vec2 position{0, 0};  // where it is now
    Vec2 halfSize{0, 0};  // half the control's size at touch-down
    Rect zone;            // the control's rect at touch-down
    double lastMotion = 0;
    bool keyHeld = false;  // a bound key was held last frame
  };
  Vec2 stickDeflection(const Input& input) const;
  Vec2 lookMotion(const Input& input, float dt) const;
  Vec2 gamepadStick(const Input& input, const std::string& which) const;
  bool anyHeld(const Input& input, const std::vector<std::string>& names) const;
  void forgetLost(const Input& input);
  void driveStick(World& world, Input& input);
  void driveLook(World& world, Input& input);
  void driveButtons(World& world, Input& input);
  bool press(World& world, Input& input, const std::vector<std::string>& objects, int id,
             Finger& f);
  void release(Input& input, int id, Finger& f);

  InputBindings bindings_;
  Finger stick_;
  Finger look_;
  std::map<std::string, Finger> buttons_;
};

}  // namespace morva
