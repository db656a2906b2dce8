#pragma once
// The persistent settings store: integers and floats by key, kept in a small text file.
// An absent key reads as 0. Every write rewrites the file through a temporary file and a
// rename, so a crash or a power cut mid-write leaves the previous file whole.
//
// The file is one a person may open in an editor, so reading it forgives what editors do
// (CRLF line ends, a UTF-8 byte-order mark, tabs between fields) and a line that still cannot
// be read costs only that line: it is reported with its file and line number, every readable
// key is kept, the original file is kept aside (never deleted) and the file is rewritten with
// what could be read. Something at the file's place that is not a regular file (a folder, a
// FIFO, a device) is reported and left alone; the store then lives in memory for the run.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace morva {

class Log;

class SettingsStore {
 public:
  using Values = std::map<std::string, std::variant<int, float>>;
  struct Problem {
    int line;
    std::string what;
  };
  // Longer files are not settings anyone wrote; they are set aside unread.
  static constexpr size_t kMaxFileBytes = 1 << 20;
  static constexpr size_t kMaxKeyLength = 128;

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
  // Where the original of a damaged file was kept, when that happened at load.
  const std::optional<std::filesystem::path>& quarantined() const { return quarantined_; }

  // The text form of the store. parse() keeps every readable line in `out` and answers the
  // lines it could not read.
  std::string serialize() const;
  static std::vector<Problem> parse(const std::string& text, Values& out);
  static bool validKey(const std::string& key);

 private:
  bool set(const std::string& key, std::variant<int, float> value);
  bool save();
  void load();
  void keepAside(const std::string& originalText, const std::string& why);
  void moveAside(const std::string& why);
  std::filesystem::path freeAsidePath() const;

  std::filesystem::path file_;
  Log* log_ = nullptr;
  Values values_;
  std::optional<std::filesystem::path> quarantined_;
  // Set when the file's place holds something the store must not replace; writes then stay
  // in memory.
  std::optional<std::string> notWritable_;
};

// A float as an int, truncated toward zero; values beyond the int range (where the plain
// conversion is undefined) give the nearest int, NaN gives 0.
int truncatedToInt(double value);

// Quotes text from a file for a log line: at most a short prefix, with control and non-ASCII
// bytes written as \xNN, so a huge or binary key cannot flood or garble the log.
std::string quotedForLog(const std::string& text);

// --- files of the settings folder. Every file the game keeps there is read and written with
// these two, so each gets the same care.

struct SmallFile {
  enum class Status { Ok, Missing, NotARegularFile, TooLarge, Unreadable };
  Status status = Status::Missing;
  std::string text;    // when Ok
  std::string reason;  // otherwise, for the log
};
// Reads `file` when it is a regular file of at most `maxBytes` bytes. A folder, FIFO or device
// is never opened for reading: a FIFO would block start-up and a device may never end.
SmallFile readSmallFile(const std::filesystem::path& file, size_t maxBytes);

// Writes `text` to `file` so that at every moment the file is either the old one or the new
// one, whole: a temporary file of this write's own (`<file>.tmp.XXXXXX`) is written and flushed,
// renamed over it, and the folder is flushed so the rename itself survives a power cut. Writers
// in other processes never share a temporary file. On failure the temporary file is removed and
// the reason answered; the old file is untouched. `beforeReplace`, when given, runs with the
// flushed temporary file just before the rename (tests use it to interleave another writer).
using BeforeReplace = std::function<void(const std::filesystem::path& temporary)>;
std::optional<std::string> writeFileAtomically(const std::filesystem::path& file,
                                               const std::string& text,
                                               const BeforeReplace& beforeReplace = {});
// Removes the temporary files a crash left beside `file` (`<file>.tmp` or `<file>.tmp.*`):
// regular files only, never a folder or anything else, and never one a writer is still using.
void removeStaleTemporary(const std::filesystem::path& file);

// The folder settings live in: the flag wins, then MORVA_SETTINGS_DIR, then the per-user data
// folder ($XDG_DATA_HOME/morva or ~/.local/share/morva).
std::filesystem::path settingsFolder(const std::string& flagValue);

}  // namespace morva
