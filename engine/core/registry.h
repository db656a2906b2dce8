/*
 * Maps each component type name to one factory, filled by registration and read by create().
 */
#pragma once
// Component types by the name scene files use for them.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace morva {

class Component;

class ComponentRegistry {
 public:
  using Factory = std::function<std::unique_ptr<Component>()>;

  template <class T>
  void add() {
    // A temporary T is built just to ask its name, so T needs a default constructor, which already
    // runs at registration.
    addFactory(T().typeName(), [] { return std::make_unique<T>(); });
  }
  void addFactory(const std::string& typeName, Factory factory);
  std::unique_ptr<Component> create(const std::string& typeName) const;
  bool has(const std::string& typeName) const { return factories_.count(typeName) != 0; }
  std::vector<std::string> names() const;

 private:
  std::map<std::string, Factory> factories_;
};

}  // namespace morva
