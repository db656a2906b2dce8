#pragma once
// The persistent settings store: integers and floats by key, kept in a small text file.
// An absent key reads as 0. Every write rewrites the file through a temporary file and a
// rename, so a crash mid-write leaves the previous file whole. A file that cannot be read is
// reported, moved aside (never deleted) and the store starts from defaults.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace morva {

class Log;

class SettingsStore {
 public:
  // Without a folder the store lives in memory only (tests, validation).
  SettingsStore() = default;
  // Reads `folder`/settings.txt if it exists; problems go to `log`.
  SettingsStore(std::filesystem::path folder, Log* log);

  int getInt(const std::string& key) const;
  float getFloat(const std::string& key) const;
  bool hasKey(const std::string& key) const { return values_.count(key) != 0; }
  // Answers false (and logs) when the file could not be written; the value is kept in memory.
  bool setInt(const std::string& key, int value);
  bool setFloat(const std::string& key, float value);

  const std::filesystem::path& file() const { return file_; }
  // Where a corrupt file was moved, when that happened at load.
  const std::optional<std::filesystem::path>& quarantined() const { return quarantined_; }

  // The text form of the store; parse() answers an error message with its line, or nothing.
  std::string serialize() const;
  static std::optional<std::string> parse(const std::string& text,
                                          std::map<std::string, std::variant<int, float>>& out);
  static bool validKey(const std::string& key);

 private:
  bool set(const std::string& key, std::variant<int, float> value);
  bool save();
  void load();

  std::filesystem::path file_;
  Log* log_ = nullptr;
  std::map<std::string, std::variant<int, float>> values_;
  std::optional<std::filesystem::path> quarantined_;
};

// The folder settings live in: the flag wins, then MORVA_SETTINGS_DIR, then the per-user data
// folder ($XDG_DATA_HOME/morva or ~/.local/share/morva).
std::filesystem::path settingsFolder(const std::string& flagValue);

}  // namespace morva
