#include "engine/core/settings.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <type_traits>

#include "engine/core/log.h"

namespace morva {
namespace fs = std::filesystem;

namespace {
constexpr const char* kHeader = "# morva settings v1";
constexpr const char* kByteOrderMark = "\xEF\xBB\xBF";
// Enough to recognise a key in the log; a damaged file may hold one of any length.
constexpr size_t kQuotedPrefix = 40;
// A file of nothing but bad lines still makes a readable report.
constexpr size_t kProblemsLogged = 10;

std::string systemError() {
  return std::strerror(errno);
}

// from_chars does not depend on the locale, reads every float the store writes (denormals
// included) and refuses trailing text; a leading '+' is what a person may type.
template <class T>
bool parseNumber(std::string_view s, T& out) {
  if (s.size() > 1 && s[0] == '+' && s[1] != '-' && s[1] != '+') s.remove_prefix(1);
  T v{};
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || end != s.data() + s.size()) return false;
  if constexpr (std::is_floating_point_v<T>)
    if (!std::isfinite(v)) return false;
  out = v;
  return true;
}

void logLine(Log* log, Log::Level level, const std::string& line) {
  if (log) log->write(level, line);
}

std::string_view trimmed(std::string_view s) {
  size_t b = s.find_first_not_of(" \t");
  if (b == std::string_view::npos) return {};
  return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

// Fields are separated by runs of spaces and tabs.
std::vector<std::string_view> fieldsOf(std::string_view line) {
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i < line.size()) {
    size_t b = line.find_first_not_of(" \t", i);
    if (b == std::string_view::npos) break;
    size_t e = line.find_first_of(" \t", b);
    if (e == std::string_view::npos) e = line.size();
    out.push_back(line.substr(b, e - b));
    i = e;
  }
  return out;
}

// One line of the file; answers what is wrong with it, or nothing.
std::optional<std::string> parseLine(std::string_view line, SettingsStore::Values& out) {
  if (line.find('\0') != std::string_view::npos) return "a NUL byte inside the line";
  auto fields = fieldsOf(line);
  if (fields.size() != 3) return "expected \"int|float KEY VALUE\"";
  std::string type(fields[0]), key(fields[1]), value(fields[2]);
  if (!SettingsStore::validKey(key)) return "bad key " + quotedForLog(key);
  if (type == "int") {
    int v;
    if (!parseNumber(value, v)) return "bad integer " + quotedForLog(value) + " for " + key;
    out[key] = v;
  } else if (type == "float") {
    float v;
    if (!parseNumber(value, v)) return "bad number " + quotedForLog(value) + " for " + key;
    out[key] = v;
  } else {
    return "unknown type " + quotedForLog(type);
  }
  return std::nullopt;
}

const char* kindOfFile(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

bool writeAll(int fd, const std::string& text) {
  size_t written = 0;
  while (written < text.size()) {
    ssize_t n = ::write(fd, text.data() + written, text.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    written += static_cast<size_t>(n);
  }
  return true;
}

// A rename lives in the folder; until the folder is flushed a power cut may undo it.
void syncFolder(const fs::path& folder) {
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);  // the new file is in place either way; some file systems cannot sync folders
  ::close(fd);
}
}  // namespace

int truncatedToInt(double value) {
  if (std::isnan(value)) return 0;
  if (value >= 2147483647.0) return INT32_MAX;
  if (value <= -2147483648.0) return INT32_MIN;
  return static_cast<int>(value);
}

std::string quotedForLog(const std::string& text) {
  std::string out = "\"";
  size_t shown = std::min(text.size(), kQuotedPrefix);
  for (size_t i = 0; i < shown; ++i) {
    auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x20 || c >= 0x7f || c == '"' || c == '\\') {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%02X", c);
      out += buf;
    } else {
      out += static_cast<char>(c);
    }
  }
  out += "\"";
  if (shown < text.size()) out += "... (" + std::to_string(text.size()) + " bytes)";
  return out;
}

SmallFile readSmallFile(const fs::path& file, size_t maxBytes) {
  SmallFile out;
  struct stat st {};
  if (::stat(file.c_str(), &st) != 0) {
    if (errno == ENOENT || errno == ENOTDIR) return out;
    out.status = SmallFile::Status::Unreadable;
    out.reason = systemError();
    return out;
  }
  auto refuse = [&](SmallFile::Status status, std::string reason) {
    out.status = status;
    out.reason = std::move(reason);
    out.text.clear();
    return out;
  };
  if (!S_ISREG(st.st_mode))
    return refuse(SmallFile::Status::NotARegularFile, kindOfFile(st.st_mode));
  if (static_cast<uintmax_t>(st.st_size) > maxBytes)
    return refuse(SmallFile::Status::TooLarge, std::to_string(st.st_size) + " bytes");
  // Non-blocking, so a FIFO swapped in after the check cannot hang the open either.
  int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return refuse(SmallFile::Status::Unreadable, systemError());
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
    return refuse(SmallFile::Status::NotARegularFile, kindOfFile(st.st_mode));
  char buffer[16384];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return refuse(SmallFile::Status::Unreadable, systemError());
    if (n == 0) break;
    out.text.append(buffer, static_cast<size_t>(n));
    // The file may grow while it is read.
    if (out.text.size() > maxBytes)
      return refuse(SmallFile::Status::TooLarge,
                    "more than " + std::to_string(maxBytes) + " bytes");
  }
  out.status = SmallFile::Status::Ok;
  return out;
}

namespace {
// Every write has a temporary file of its own, named `<file>.tmp.XXXXXX`, so two game
// instances writing the same file never truncate or rename each other's half-written copy.
std::string temporaryPrefixFor(const fs::path& file) {
  return file.filename().string() + ".tmp";
}

bool isTemporaryName(const std::string& name, const std::string& prefix) {
  return name == prefix || name.rfind(prefix + ".", 0) == 0;
}

// Removes `temp` unless a writer holds its lock: a writer keeps the lock from creating its
// temporary file until it has been renamed into place, so only a crash's leftover goes.
void removeIfUnlocked(const fs::path& temp) {
  int fd = ::open(temp.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return;
  struct stat opened {};
  struct stat named {};
  // The name must still be this very regular file: a writer may rename it away meanwhile.
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) &&
      ::lstat(temp.c_str(), &named) == 0 && named.st_dev == opened.st_dev &&
      named.st_ino == opened.st_ino)
    ::unlink(temp.c_str());
  ::close(fd);
}
}  // namespace

void removeStaleTemporary(const fs::path& file) {
  const std::string prefix = temporaryPrefixFor(file);
  const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (!isTemporaryName(it->path().filename().string(), prefix)) continue;
    std::error_code statusError;
    // Never a folder, a link or a FIFO: only a regular file can be a writer's leftover.
    if (fs::is_regular_file(it->symlink_status(statusError)) && !statusError)
      removeIfUnlocked(it->path());
  }
}

std::optional<std::string> writeFileAtomically(const fs::path& file, const std::string& text,
                                               const BeforeReplace& beforeReplace) {
  std::error_code ec;
  if (!file.parent_path().empty()) fs::create_directories(file.parent_path(), ec);
  fs::path pattern = file;
  pattern += ".tmp.XXXXXX";
  std::string name = pattern.string();
  // mkostemp creates the file with O_EXCL and mode 0600, so it is always new and ours.
  int fd = ::mkostemp(name.data(), O_CLOEXEC);
  if (fd < 0) return "cannot create " + pattern.string() + ": " + systemError();
  const fs::path temp = name;
  std::optional<std::string> error;
  if (::flock(fd, LOCK_EX) != 0)
    error = "cannot lock " + temp.string() + ": " + systemError();
  else if (!writeAll(fd, text))
    error = "cannot write " + temp.string() + ": " + systemError();
  else if (::fsync(fd) != 0)
    error = "cannot flush " + temp.string() + ": " + systemError();
  if (!error && beforeReplace) beforeReplace(temp);
  if (!error && ::rename(temp.c_str(), file.c_str()) != 0)
    error = "cannot replace " + file.string() + ": " + systemError();
  if (error) ::unlink(temp.c_str());
  // Closed only now: the lock keeps a starting instance from taking this file for a leftover
  // until it is in place. Its data is already flushed, so closing cannot lose any of it.
  ::close(fd);
  if (error) return error;
  syncFolder(file.parent_path());
  return std::nullopt;
}

SettingsStore::SettingsStore(fs::path folder, Log* log) : log_(log) {
  file_ = folder / "settings.txt";
  load();
}

bool SettingsStore::validKey(const std::string& key) {
  if (key.empty() || key.size() > kMaxKeyLength) return false;
  for (char c : key)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.' || c == '-'))
      return false;
  return true;
}

int SettingsStore::getInt(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return 0;
  if (auto* i = std::get_if<int>(&it->second)) return *i;
  return truncatedToInt(std::get<float>(it->second));
}

float SettingsStore::getFloat(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return 0;
  if (auto* f = std::get_if<float>(&it->second)) return *f;
  return static_cast<float>(std::get<int>(it->second));
}

bool SettingsStore::setInt(const std::string& key, int value) {
  return set(key, value);
}
bool SettingsStore::setFloat(const std::string& key, float value) {
  return set(key, value);
}

bool SettingsStore::set(const std::string& key, std::variant<int, float> value) {
  if (!validKey(key)) {
    logLine(log_, Log::Level::Error, "settings: refused key " + quotedForLog(key));
    return false;
  }
  // The file could not be read back with it.
  if (auto* f = std::get_if<float>(&value); f && !std::isfinite(*f)) {
    logLine(log_, Log::Level::Error, "settings: refused a non-finite value for " + key);
    return false;
  }
  values_[key] = value;
  return save();
}

std::string SettingsStore::serialize() const {
  std::string out = std::string(kHeader) + "\n";
  for (const auto& [key, value] : values_) {
    if (auto* i = std::get_if<int>(&value)) {
      out += "int " + key + " " + std::to_string(*i) + "\n";
    } else {
      // Nine significant digits give every float back bit for bit.
      char buf[64];
      std::snprintf(buf, sizeof buf, "%.9g", std::get<float>(value));
      out += "float " + key + " " + buf + "\n";
    }
  }
  return out;
}

std::vector<SettingsStore::Problem> SettingsStore::parse(const std::string& text, Values& out) {
  std::vector<Problem> problems;
  std::string_view rest(text);
  if (rest.substr(0, 3) == kByteOrderMark) rest.remove_prefix(3);
  bool sawHeader = false, sawContent = false;
  int headerLine = 1;
  for (int number = 1; !rest.empty(); ++number) {
    size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    std::string_view content = trimmed(line);
    if (content.empty()) continue;
    // The header is the first line with something on it.
    if (!sawContent) {
      sawHeader = content == kHeader;
      headerLine = number;
    }
    sawContent = true;
    if (content[0] == '#') continue;
    if (auto what = parseLine(line, out)) problems.push_back({number, *what});
  }
  if (sawContent && !sawHeader)
    problems.insert(problems.begin(),
                    {headerLine, "missing header \"" + std::string(kHeader) + "\""});
  return problems;
}

void SettingsStore::load() {
  removeStaleTemporary(file_);
  SmallFile read = readSmallFile(file_, kMaxFileBytes);
  switch (read.status) {
    case SmallFile::Status::Missing:
      return;
    case SmallFile::Status::NotARegularFile:
    case SmallFile::Status::Unreadable:
      // Whatever is there is not ours to replace; this run keeps its settings in memory.
      notWritable_ =
          file_.string() + " is " +
          (read.status == SmallFile::Status::Unreadable ? "unreadable (" + read.reason + ")"
                                                        : read.reason);
      logLine(log_, Log::Level::Error,
              "settings: " + *notWritable_ + "; not reading it, settings last only this run");
      return;
    case SmallFile::Status::TooLarge:
      moveAside("is too large to be settings (" + read.reason + ")");
      return;
    case SmallFile::Status::Ok:
      break;
  }
  Values parsed;
  auto problems = parse(read.text, parsed);
  values_ = std::move(parsed);
  if (problems.empty()) return;
  for (size_t i = 0; i < problems.size() && i < kProblemsLogged; ++i)
    logLine(log_, Log::Level::Error,
            "settings: " + file_.string() + ":" + std::to_string(problems[i].line) + ": " +
                problems[i].what);
  if (problems.size() > kProblemsLogged)
    logLine(log_, Log::Level::Error,
            "settings: " + file_.string() + ": " +
                std::to_string(problems.size() - kProblemsLogged) + " more unreadable lines");
  keepAside(read.text, std::to_string(problems.size()) + " unreadable line(s)");
}

fs::path SettingsStore::freeAsidePath() const {
  auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                   std::chrono::system_clock::now().time_since_epoch())
                   .count();
  // Two bad starts within one second must not overwrite the first copy.
  std::error_code ec;
  fs::path aside = file_;
  aside += ".corrupt-" + std::to_string(stamp);
  for (int n = 1; fs::exists(fs::symlink_status(aside, ec)); ++n) {
    aside = file_;
    aside += ".corrupt-" + std::to_string(stamp) + "-" + std::to_string(n);
  }
  return aside;
}

// The original goes aside as a copy first; only once the copy is safe is the file rewritten
// with the readable keys. Until then the original stays where it is.
void SettingsStore::keepAside(const std::string& originalText, const std::string& why) {
  fs::path aside = freeAsidePath();
  if (auto error = writeFileAtomically(aside, originalText)) {
    notWritable_ =
        file_.string() + " has " + why + " and no copy of it could be kept (" + *error + ")";
    logLine(log_, Log::Level::Error,
            "settings: " + *notWritable_ + "; left it as it is, changes last only this run");
    return;
  }
  quarantined_ = aside;
  logLine(log_, Log::Level::Error,
          "settings: " + file_.string() + " has " + why + "; kept the original as " +
              aside.string() + " and every readable key");
  save();
}

void SettingsStore::moveAside(const std::string& why) {
  fs::path aside = freeAsidePath();
  std::error_code ec;
  fs::rename(file_, aside, ec);
  if (ec) {
    notWritable_ = file_.string() + " " + why + " and could not be moved (" + ec.message() + ")";
    logLine(log_, Log::Level::Error,
            "settings: " + *notWritable_ + "; left it as it is, changes last only this run");
    return;
  }
  quarantined_ = aside;
  logLine(log_, Log::Level::Error,
          "settings: " + file_.string() + " " + why + "; kept it as " + aside.string() +
              " and started from defaults");
}

bool SettingsStore::save() {
  if (file_.empty()) return true;
  if (notWritable_) {
    logLine(log_, Log::Level::Error, "settings: could not write, " + *notWritable_);
    return false;
  }
  if (auto error = writeFileAtomically(file_, serialize())) {
    logLine(log_, Log::Level::Error, "settings: could not write " + file_.string() + ": " + *error);
    return false;
  }
  return true;
}

fs::path settingsFolder(const std::string& flagValue) {
  if (!flagValue.empty()) return flagValue;
  if (const char* env = std::getenv("MORVA_SETTINGS_DIR"); env && *env) return env;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "morva";
  if (const char* home = std::getenv("HOME"); home && *home)
    return fs::path(home) / ".local" / "share" / "morva";
  return fs::path(".morva");
}

}  // namespace morva
