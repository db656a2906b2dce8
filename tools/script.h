#pragma once
// A small line language that drives and checks a headless run. One command per line, '#'
// starts a comment:
//
//   wait SECONDS                 run frames until SECONDS of scaled time have passed
//   frames N                     run N frames
//   tap OBJECT                   click the button on the active object named OBJECT
//   expect scene NAME            the current scene
//   expect setting KEY == N      an integer in the settings store
//   expect active OBJECT true|false
//   expect played CLIP           a sound of that name has played since the run began
//   expect field OBJECT/Type.field == VALUE
//   print scene | setting KEY | field OBJECT/Type.field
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

// Parses the text into lines; a syntax error is reported with its line and nothing runs.
bool parseScript(const std::string& text, std::vector<ScriptLine>& out, std::string& error);

// Runs the script; `step` advances the world by one frame.
ScriptResult runScript(World& world, const std::vector<ScriptLine>& lines, const std::string& file,
                       const std::function<void()>& step, std::ostream& out);

// Reads a declared field of a component as text ("true", "3", "0.5", "Menu", "(none)").
bool readField(World& world, const std::string& spec, std::string& value, std::string& error);

}  // namespace morva
