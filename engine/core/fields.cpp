/*
 * Works through the declarations that components fill in: finds fields and operations by name,
 * calls a wired-up operation, and copies one component's declared values to another. The Field
 * pointers lead to the component's own members, so writing through them in copyFields changes the
 * live component.
 */
#include "engine/core/fields.h"

#include <unordered_map>

#include "engine/core/object.h"
#include "engine/core/overloaded.h"

namespace morva {

const Field* Declaration::find(const std::string& name) const {
  for (const auto& f : fields)
    if (f.name == name) return &f;
  return nullptr;
}

const Operation* Declaration::findOperation(const std::string& name) const {
  for (const auto& o : operations)
    if (o.name == name) return &o;
  return nullptr;
}

// Builds a fresh declaration of each component whose type name matches and calls the first
// operation with the right name; a match without it does not end the search. Returning straight
// after the call means the component list is not walked further once the operation has run.
bool OperationRef::invoke() const {
  Object* o = target.get();
  if (!o) return false;
  for (const auto& c : o->components()) {
    if (component != c->typeName()) continue;
    Declaration d;
    c->declare(d);
    if (const Operation* op = d.findOperation(operation)) {
      op->call();
      return true;
    }
  }
  return false;
}

// Copies declared values from one component to another of the same type. References that
// point inside the copied tree are aimed at the copy; the rest keep their targets.
void copyFields(const Declaration& from, const Declaration& to,
                const std::unordered_map<const Object*, Object*>& objects,
                const std::unordered_map<const Component*, Component*>& components) {
  // An object outside the map, null included, comes back unchanged.
  auto remapObject = [&](Object* o) -> Object* {
    auto it = objects.find(o);
    return it == objects.end() ? o : it->second;
  };
  for (size_t i = 0; i < from.fields.size() && i < to.fields.size(); ++i) {
    const Field::Pointer& src = from.fields[i].ptr;
    const Field::Pointer& dst = to.fields[i].ptr;
    // Fields pair up by position, so both sides must declare in the same order; a differing kind
    // is skipped, as std::get would throw on it.
    if (src.index() != dst.index()) continue;
    std::visit(
        Overloaded{
            [&](Ref<Object>* s) { std::get<Ref<Object>*>(dst)->reset(remapObject(s->get())); },
            [&](const ComponentRefSlot& s) {
              Component* c = s.get();
              auto it = components.find(c);
              std::get<ComponentRefSlot>(dst).set(it == components.end() ? c : it->second);
            },
            [&](const AssetSlot& s) { *std::get<AssetSlot>(dst).id = *s.id; },
            [&](const AssetListSlot& s) { std::get<AssetListSlot>(dst).set(s.get()); },
            [&](std::vector<Ref<Object>>* s) {
              auto* d = std::get<std::vector<Ref<Object>>*>(dst);
              d->clear();
              for (auto& r : *s) d->emplace_back(remapObject(r.get()));
            },
            [&](std::vector<OperationRef>* s) {
              auto* d = std::get<std::vector<OperationRef>*>(dst);
              *d = *s;
              for (auto& op : *d) op.target.reset(remapObject(op.target.get()));
            },
            [&](auto* s) { *std::get<std::remove_reference_t<decltype(s)>>(dst) = *s; },
        },
        src);
  }
}

}  // namespace morva
