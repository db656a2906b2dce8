#pragma once
// Small helpers shared by the core tests: a journal of hook calls and a behaviour that writes
// every lifecycle hook into it, so a test can read back what the runtime called and in which
// order.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/world.h"

namespace morva::test {

struct Journal {
  std::vector<std::string> lines;

  void add(std::string line) { lines.push_back(std::move(line)); }
  long count(const std::string& line) const { return std::count(lines.begin(), lines.end(), line); }
  // Position of the first `line`, or -1.
  long indexOf(const std::string& line) const {
    auto it = std::find(lines.begin(), lines.end(), line);
    return it == lines.end() ? -1 : static_cast<long>(it - lines.begin());
  }
  void clear() { lines.clear(); }
};

// Writes "<object name>.<hook>" into the world's Journal service; clones keep writing because
// the journal is found through the world, not through a copied field.
class Probe : public Behaviour {
 public:
  const char* typeName() const override { return "Probe"; }
  void awake() override { note("awake"); }
  void onEnable() override { note("onEnable"); }
  void onDisable() override { note("onDisable"); }
  void start() override { note("start"); }
  void update() override { note("update"); }
  void fixedUpdate() override { note("fixedUpdate"); }
  void onDestroy() override { note("onDestroy"); }

 protected:
  void note(const char* hook) {
    if (auto* journal = world().service<Journal>()) journal->add(name() + "." + hook);
  }
};

}  // namespace morva::test
