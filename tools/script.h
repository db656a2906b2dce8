#pragma once
// A small line language that drives and checks a headless run. One command per line, '#'
// starts a comment:
//
//   wait SECONDS                 run frames until SECONDS of scaled time have passed; fails
//                                when scaled time stands still (the game paused) instead
//   frames N                     run N frames
//   frame DT                     run one frame of DT seconds (recorded sessions)
//   load SCENE                   load a scene (it takes effect at the end of the next frame)
//   tap OBJECT                   press and release a finger on the control OBJECT (its click,
//                                when it is not on screen)
//   hold OBJECT X Y              hold a finger on OBJECT, moved X, Y half-sizes from its centre
//                                (a stick held at that deflection); again to move it
//   release OBJECT               lift that finger
//   drag OBJECT DX DY FRAMES     drag a finger over OBJECT by DX, DY pixels in FRAMES frames
//   touch down|move|up|cancel ID X Y   a finger, in pixels from the lower-left corner
//   key down|up NAME             a key ("W", "Escape", ...)
//   mouse motion DX DY           relative mouse motion in pixels
//   gamepad axis NAME VALUE | gamepad down|up BUTTON 0
//   screen W H                   the screen size in pixels (recorded sessions)
//   teleport OBJECT X Y Z        move an object (world position)
//   face OBJECT YAW              turn an object about the vertical (0 north, 90 east)
//   activate OBJECT true|false   show or hide an object (the path may name an inactive one)
//   set OBJECT/Type.field VALUE  write a declared field, VALUE parsed by the field's kind
//   call OBJECT/Type.operation   run a declared operation (a timed one starts)
//   expect scene NAME            the current scene
//   expect time SECONDS TOL      the run's scaled time, within TOL (print time writes it)
//   expect setting KEY == N      an integer in the settings store
//   expect active OBJECT true|false
//   expect played CLIP           a sound of that name has played since the run began
//   expect field OBJECT/Type.field == VALUE
//   expect tag OBJECT TAG
//   expect position OBJECT X Y Z TOLERANCE
//   print scene | setting KEY | active OBJECT | played CLIP | field OBJECT/Type.field |
//         tag OBJECT | position OBJECT
//
// OBJECT is the name of an active object, or a path below one ("Player/checkGround").
//
// A failed expectation prints what it saw and the run stops with a non-zero exit.

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace morva {

class World;

struct ScriptLine {
  int number;
  std::vector<std::string> words;
};

struct ScriptResult {
  bool ok = true;
  std::string error;  // "FILE:LINE: message" of the first failure
};

// Parses the text into lines; a syntax error (unknown command, wrong number of words) is
// reported with its line and nothing runs.
bool parseScript(const std::string& text, std::vector<ScriptLine>& out, std::string& error);

// Runs the script; `step` advances the world by one frame.
ScriptResult runScript(World& world, const std::vector<ScriptLine>& lines, const std::string& file,
                       const std::function<void()>& step, std::ostream& out);

}  // namespace morva
