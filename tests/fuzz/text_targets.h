#pragma once
// The fuzzer's readers of the small text files: the settings store, the key table and the
// scenario scripts. Each reads the text into fresh state of its own.

#include <filesystem>
#include <string>
#include <vector>

namespace morva::fuzz {

void feedSettings(const std::string& text, const std::string& label);
void feedBindings(const std::string& text, const std::string& label);
// Parsed, then run in a small world of its own for a bounded number of frames.
void feedScript(const std::string& text, const std::string& label);

// Seed files below the source tree `root`.
std::vector<std::filesystem::path> settingsSeeds(const std::filesystem::path& root);
std::vector<std::filesystem::path> bindingsSeeds(const std::filesystem::path& root);
std::vector<std::filesystem::path> scriptSeeds(const std::filesystem::path& root);

}  // namespace morva::fuzz
