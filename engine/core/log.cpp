/*
 * Funnels log lines through write(), which adds each to a bounded history before the level check
 * decides whether the sink sees it, so contains() also finds lines that were too minor to print.
 */
#include "engine/core/log.h"

#include <cstdio>

namespace morva {
namespace {
constexpr size_t kKeptLines = 4096;

const char* levelName(Log::Level level) {
  switch (level) {
    case Log::Level::Debug:
      return "debug";
    case Log::Level::Info:
      return "info";
    case Log::Level::Warning:
      return "warning";
    case Log::Level::Error:
      return "error";
  }
  return "?";
}
}  // namespace

Log::Log() {
  sink_ = [](Level level, const std::string& line) {
    std::fprintf(stderr, "[%s] %s\n", levelName(level), line.c_str());
  };
}

void Log::write(Level level, const std::string& line) {
  recent_.push_back(line);
  // Each call adds one line, so dropping one is enough to hold the limit.
  if (recent_.size() > kKeptLines) recent_.pop_front();
  if (level >= minimum_ && sink_) sink_(level, line);
}

bool Log::contains(const std::string& text) const {
  for (const auto& line : recent_)
    if (line.find(text) != std::string::npos) return true;
  return false;
}

}  // namespace morva
