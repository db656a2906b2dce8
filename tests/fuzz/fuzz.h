#pragma once
// A bounded fuzzer for the game's text readers: each case takes one seed file of a target,
// mutates it from the case's own random stream and feeds the result to the target's reader.
// Errors in the text are expected and fine; a crash (the sanitizers abort), a case that runs
// past the time guard, or an exception that escapes the reader fails the run.
//
// To fuzz another reader (settings text, input bindings, scenario scripts), write one
// function in targets.cpp that reads the text into fresh state,
//     void feedSettings(const std::string& text, const std::string& label);
// and add an entry for it, with the files its mutations start from, to fuzzTargets().
// Nothing else changes: `scene_fuzz --target settings --cases 5000` then runs it alone.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace morva::fuzz {

struct FuzzTarget {
  std::string name;
  std::vector<std::filesystem::path> seeds;
  // Reads `text` as if it were the file `label`.
  std::function<void(const std::string& text, const std::string& label)> feed;
};

// Every target, its seed files found below the source tree `root`.
std::vector<FuzzTarget> fuzzTargets(const std::filesystem::path& root);

}  // namespace morva::fuzz
