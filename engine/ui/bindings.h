#pragma once
// Keyboard, mouse and gamepad onto the on-screen controls. The game sees only touches: every
// binding places a virtual finger on a named control object of the scene, so a key can do
// nothing a thumb could not.
//
// The table is a text file the player may edit, one binding a line:
//   stick.object = MoveJoystick      object of the movement stick (several: the first shown)
//   stick.up = W, Up                 keys (or gamepad.<button>) that push it; also .down .left
//                                    .right
//   stick.gamepad = left             gamepad stick that drags it: left, right or none
//   stick.jump = Space               keys (or gamepad.<button>) that double-tap the knob,
//                                    which is how a thumb jumps
//   lookpad.object = LookPad         object of the look pad (several: the first shown)
//   lookpad = mouse, gamepad.right   what drags the look pad (mouse, gamepad.left|right, none)
//   lookpad.mouseScale = 1           pixels of drag per pixel of mouse motion
//   lookpad.gamepadSpeed = 900       pixels of drag per second at full deflection
//   gamepad.deadZone = 0.2           deflection below this counts as centred
//   debug.morva = F3                 keys that show or hide the debug overlay of Morva's mind
//                                    (a developer's switch, not a control of the game)
//   button.pickUpButton = E, gamepad.a   keys / gamepad buttons that tap a control object;
//                                    a press taps the control shown at that moment, so one
//                                    key may serve a button and the one that replaces it
// '#' starts a comment. Key names are SDL's ("W", "Up", "Escape", "Left Shift"); gamepad
// buttons are written gamepad.<SDL name>. A line that cannot be read is reported with the
// file and line, and the default for that entry is kept.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace morva {

class Log;

struct InputBindings {
  // The first of these objects that is shown is the stick.
  std::vector<std::string> stickObjects{"MoveJoystick", "joystickTexture"};
  std::vector<std::string> stickUp{"W", "Up"};
  std::vector<std::string> stickDown{"S", "Down"};
  std::vector<std::string> stickLeft{"A", "Left"};
  std::vector<std::string> stickRight{"D", "Right"};
  std::vector<std::string> stickJump{"Space"};
  std::string stickGamepad = "left";
  std::vector<std::string> lookObjects{"LookPad", "swipe"};
  bool lookMouse = true;
  float lookMouseScale = 1;
  std::string lookGamepad = "right";
  float lookGamepadSpeed = 900;
  float gamepadDeadZone = 0.2f;
  // Shows or hides the debug overlay of Morva's mind.
  std::vector<std::string> morvaDebug{"F3"};
  // Control object name → keys and gamepad buttons ("gamepad.a") that tap it.
  std::map<std::string, std::vector<std::string>> buttons;

  bool operator==(const InputBindings&) const = default;

  static InputBindings defaults();
  // Reads `text` on top of `base`; each problem is one message "file:line: what".
  static InputBindings parse(const std::string& text, const std::string& fileName,
                             const InputBindings& base, std::vector<std::string>& problems);
};

// Where the player's table lives: `settingsFolder`/input_bindings.txt. On first run the shipped
// default table is copied there, whole or not at all, and an empty copy is copied again;
// afterwards the player's copy is read. Problems go to `log`.
InputBindings loadInputBindings(const std::filesystem::path& settingsFolder,
                                const std::filesystem::path& defaultFile, Log& log);

// The shipped default table, assets/input/default_bindings.txt under the source folder.
std::filesystem::path defaultBindingsFile(const std::filesystem::path& assetsRoot);

}  // namespace morva
