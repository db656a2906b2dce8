#pragma once
// The debug log. Lines go to a sink (stderr unless replaced) and the last ones are kept so
// tests and the scenario runner can look for a line.

#include <deque>
#include <functional>
#include <string>

namespace morva {

class Log {
 public:
  enum class Level { Debug, Info, Warning, Error };
  using Sink = std::function<void(Level, const std::string&)>;

  Log();
  void debug(const std::string& line) { write(Level::Debug, line); }
  void info(const std::string& line) { write(Level::Info, line); }
  void warning(const std::string& line) { write(Level::Warning, line); }
  void error(const std::string& line) { write(Level::Error, line); }
  void write(Level level, const std::string& line);

  void setSink(Sink sink) { sink_ = std::move(sink); }
  // Lines below this level are kept but not passed to the sink.
  void setMinimumLevel(Level level) { minimum_ = level; }
  const std::deque<std::string>& recent() const { return recent_; }
  bool contains(const std::string& text) const;
  void clearRecent() { recent_.clear(); }

 private:
  Sink sink_;
  Level minimum_ = Level::Info;
  std::deque<std::string> recent_;
};

}  // namespace morva
