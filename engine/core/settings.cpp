#include "engine/core/settings.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/core/log.h"

namespace morva {
namespace fs = std::filesystem;

namespace {
constexpr const char* kHeader = "# morva settings v1";

bool parseInt(const std::string& s, int& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  errno = 0;
  long v = std::strtol(s.c_str(), &end, 10);
  if (errno || *end || v < INT32_MIN || v > INT32_MAX) return false;
  out = static_cast<int>(v);
  return true;
}

bool parseFloat(const std::string& s, float& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  errno = 0;
  float v = std::strtof(s.c_str(), &end);
  if (errno || *end || !std::isfinite(v)) return false;
  out = v;
  return true;
}

void logLine(Log* log, Log::Level level, const std::string& line) {
  if (log) log->write(level, line);
}
}  // namespace

SettingsStore::SettingsStore(fs::path folder, Log* log) : log_(log) {
  file_ = folder / "settings.txt";
  load();
}

bool SettingsStore::validKey(const std::string& key) {
  if (key.empty() || key.size() > 128) return false;
  for (char c : key)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.' || c == '-'))
      return false;
  return true;
}

int SettingsStore::getInt(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return 0;
  if (auto* i = std::get_if<int>(&it->second)) return *i;
  // Converting a float beyond the int range is undefined; the nearest integer is what a
  // reader expects.
  double f = std::get<float>(it->second);
  if (f >= 2147483647.0) return INT32_MAX;
  if (f <= -2147483648.0) return INT32_MIN;
  return static_cast<int>(f);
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
    logLine(log_, Log::Level::Error, "settings: refused key \"" + key + "\"");
    return false;
  }
  // The file could not be read back with it, and every other setting would go with it.
  if (auto* f = std::get_if<float>(&value); f && !std::isfinite(*f)) {
    logLine(log_, Log::Level::Error, "settings: refused a non-finite value for \"" + key + "\"");
    return false;
  }
  values_[key] = value;
  return save();
}

std::string SettingsStore::serialize() const {
  std::ostringstream out;
  out << kHeader << "\n";
  for (const auto& [key, value] : values_) {
    if (auto* i = std::get_if<int>(&value)) {
      out << "int " << key << " " << *i << "\n";
    } else {
      char buf[64];
      std::snprintf(buf, sizeof buf, "%.9g", std::get<float>(value));
      out << "float " << key << " " << buf << "\n";
    }
  }
  return out.str();
}

std::optional<std::string> SettingsStore::parse(
    const std::string& text, std::map<std::string, std::variant<int, float>>& out) {
  std::istringstream in(text);
  std::string line;
  int number = 0;
  bool sawHeader = false;
  while (std::getline(in, line)) {
    ++number;
    if (line.empty()) continue;
    if (line[0] == '#') {
      if (number == 1) sawHeader = line == kHeader;
      continue;
    }
    std::istringstream words(line);
    std::string type, key, value, extra;
    words >> type >> key >> value;
    if (words >> extra || value.empty())
      return "line " + std::to_string(number) + ": expected \"int|float KEY VALUE\"";
    if (!validKey(key)) return "line " + std::to_string(number) + ": bad key \"" + key + "\"";
    if (type == "int") {
      int v;
      if (!parseInt(value, v)) return "line " + std::to_string(number) + ": bad integer";
      out[key] = v;
    } else if (type == "float") {
      float v;
      if (!parseFloat(value, v)) return "line " + std::to_string(number) + ": bad number";
      out[key] = v;
    } else {
      return "line " + std::to_string(number) + ": unknown type \"" + type + "\"";
    }
  }
  if (!sawHeader && number > 0) return "line 1: missing header \"" + std::string(kHeader) + "\"";
  return std::nullopt;
}

void SettingsStore::load() {
  std::error_code ec;
  if (!fs::exists(file_, ec)) return;
  std::ifstream in(file_, std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  if (!in.good() && !in.eof()) {
    logLine(log_, Log::Level::Error, "settings: cannot read " + file_.string());
    return;
  }
  std::map<std::string, std::variant<int, float>> parsed;
  if (auto error = parse(buffer.str(), parsed)) {
    auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                     std::chrono::system_clock::now().time_since_epoch())
                     .count();
    // Two bad starts within one second must not overwrite the first copy.
    fs::path aside = file_;
    aside += ".corrupt-" + std::to_string(stamp);
    for (int n = 1; fs::exists(aside, ec); ++n) {
      aside = file_;
      aside += ".corrupt-" + std::to_string(stamp) + "-" + std::to_string(n);
    }
    fs::rename(file_, aside, ec);
    if (!ec) quarantined_ = aside;
    logLine(log_, Log::Level::Error,
            "settings: " + file_.string() + " " + *error + "; kept it as " +
                (ec ? std::string("(could not move it: ") + ec.message() + ")" : aside.string()) +
                " and started from defaults");
    return;
  }
  values_ = std::move(parsed);
}

bool SettingsStore::save() {
  if (file_.empty()) return true;
  std::error_code ec;
  fs::create_directories(file_.parent_path(), ec);
  fs::path temp = file_;
  temp += ".tmp";
  std::string text = serialize();
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  bool ok = fd >= 0;
  if (ok) {
    size_t written = 0;
    while (ok && written < text.size()) {
      ssize_t n = ::write(fd, text.data() + written, text.size() - written);
      if (n < 0 && errno == EINTR) continue;
      ok = n > 0;
      if (ok) written += static_cast<size_t>(n);
    }
    ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
  }
  if (ok) ok = ::rename(temp.c_str(), file_.c_str()) == 0;
  if (!ok) {
    ::unlink(temp.c_str());
    logLine(log_, Log::Level::Error, "settings: could not write " + file_.string());
  }
  return ok;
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
