/*
 * Turns a type name into a new component by running the factory stored under it.
 */
#include "engine/core/registry.h"

#include <stdexcept>

#include "engine/core/object.h"

namespace morva {

void ComponentRegistry::addFactory(const std::string& typeName, Factory factory) {
  // Tested first, since the assignment below would silently replace the earlier factory.
  if (factories_.count(typeName))
    throw std::logic_error("component type \"" + typeName + "\" registered twice");
  factories_[typeName] = std::move(factory);
}

std::unique_ptr<Component> ComponentRegistry::create(const std::string& typeName) const {
  auto it = factories_.find(typeName);
  return it == factories_.end() ? nullptr : it->second();
}

std::vector<std::string> ComponentRegistry::names() const {
  std::vector<std::string> out;
  // std::map iterates in key order, so the names come out sorted.
  for (const auto& [name, factory] : factories_) out.push_back(name);
  return out;
}

}  // namespace morva
