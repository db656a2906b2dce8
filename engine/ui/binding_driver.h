#pragma once
// Turns held keys, mouse motion and gamepad state into virtual fingers on the controls an
// InputBindings table names. Run by Input at the start of a frame, before the touches settle.
// Key and button names are resolved to codes once, when the table is set, so a frame does no
// string work.

#include <string>
#include <vector>

#include "engine/ui/bindings.h"
#include "engine/ui/rect.h"

namespace morva {

class Input;
class World;

class BindingDriver {
 public:
  explicit BindingDriver(InputBindings bindings);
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
  };
  // The keys and pad buttons of one binding, as codes.
  struct Codes {
    std::vector<int> keys, padButtons;
  };
  // A gamepad stick's two axes; none when the binding says none.
  struct PadStick {
    int x = -1, y = -1;
  };
  struct ButtonBinding {
    std::vector<std::string> objects;  // the one control object it taps
    Codes codes;
    int fingerId = 0;
    Finger finger;
    int owedTaps = 0;  // presses not yet played out as taps, one a frame or two
  };
  static Codes resolve(const std::vector<std::string>& names);
  static PadStick resolveStick(const std::string& which);
  Vec2 stickDeflection(const Input& input) const;
  Vec2 lookMotion(const Input& input, float dt) const;
  Vec2 gamepadStick(const Input& input, PadStick stick) const;
  static bool anyActive(const Input& input, const Codes& codes);
  static int presses(const Input& input, const Codes& codes);
  void forgetLost(const Input& input);
  void driveJump(World& world, Input& input);
  void driveStick(World& world, Input& input);
  void driveLook(World& world, Input& input);
  void driveButtons(World& world, Input& input);
  bool press(World& world, Input& input, const std::vector<std::string>& objects, int id,
             Finger& f);
  void release(Input& input, int id, Finger& f);

  InputBindings bindings_;
  Codes up_, down_, left_, right_, jump_;
  PadStick stickPad_, lookPad_;
  std::vector<ButtonBinding> buttons_;
  Finger stick_;
  Finger look_;
  Vec2 lookCarried_{0, 0};  // motion that arrived while the look finger was landing again
  // The jump key's double tap on the knob, one touch edge a frame; 0 while none is under way.
  int jumpStep_ = 0;
};

}  // namespace morva
