#pragma once
// One declaration per component type lists its fields (name → member), the operations a scene
// may bind to (buttons, clip events) and the object names it looks up at run time. That single
// list serves the scene loader, cloning, the validator and the scenario runner.

#include <functional>
#include <string>
#include <typeinfo>
#include <variant>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace morva {

class Object;
class Component;

// A named asset (sound clip, sprite, texture, mesh recipe). The category says which catalogue
// the name is looked up in.
struct AssetId {
  std::string name;
  bool empty() const { return name.empty(); }
  bool operator==(const AssetId&) const = default;
};
template <class Tag>
struct Asset : AssetId {};
struct ClipTag {
  static constexpr const char* category = "clip";
};
struct SpriteTag {
  static constexpr const char* category = "sprite";
};
using ClipAsset = Asset<ClipTag>;
using SpriteAsset = Asset<SpriteTag>;

// Type-erased access to a Ref<SomeComponent> member: which type it wants and how to aim it.
struct ComponentRefSlot {
  const std::type_info* type;
  std::function<Component*()> get;
  std::function<bool(Object*)> aimAt;   // picks the first matching component on the object
  std::function<void(Component*)> set;  // null clears; a wrong type is refused
};

struct AssetSlot {
  const char* category;
  AssetId* id;
};

// A list of assets of one category (footstep variants and the like).
struct AssetListSlot {
  const char* category;
  std::function<std::vector<AssetId>()> get;
  std::function<void(const std::vector<AssetId>&)> set;
};

// A call a scene wires up: an operation declared by a component type on a target object
// (button clicks, toggle and slider events). Invoking one whose target is gone does nothing.
struct OperationRef {
  Ref<Object> target;
  std::string component;  // type name of the component on `target`
  std::string operation;  // name given in that component's declaration
  // Answers false when the target, the component or the operation is missing.
  bool invoke() const;
};

struct Field {
  using Pointer = std::variant<bool*, int*, float*, std::string*, Vec2*, Vec3*, Color*,
                               Ref<Object>*, ComponentRefSlot, AssetSlot, std::vector<Ref<Object>>*,
                               std::vector<float>*, std::vector<int>*, std::vector<std::string>*,
                               std::vector<OperationRef>*, AssetListSlot>;
  std::string name;
  Pointer ptr;
};

struct Operation {
  std::string name;
  std::function<void()> call;
};

// Filled by Component::declare. Overloads pick the field kind from the member's type.
class Declaration {
 public:
  void field(const char* name, bool& v) { add(name, &v); }
  void field(const char* name, int& v) { add(name, &v); }
  void field(const char* name, float& v) { add(name, &v); }
  void field(const char* name, std::string& v) { add(name, &v); }
  void field(const char* name, Vec2& v) { add(name, &v); }
  void field(const char* name, Vec3& v) { add(name, &v); }
  void field(const char* name, Color& v) { add(name, &v); }
  void field(const char* name, Ref<Object>& v) { add(name, &v); }
  void field(const char* name, std::vector<Ref<Object>>& v) { add(name, &v); }
  void field(const char* name, std::vector<float>& v) { add(name, &v); }
  void field(const char* name, std::vector<int>& v) { add(name, &v); }
  void field(const char* name, std::vector<std::string>& v) { add(name, &v); }
  void field(const char* name, std::vector<OperationRef>& v) { add(name, &v); }
  template <class Tag>
  void field(const char* name, Asset<Tag>& v) {
    add(name, AssetSlot{Tag::category, &v});
  }
  template <class Tag>
  void field(const char* name, std::vector<Asset<Tag>>& v) {
    AssetListSlot slot;
    slot.category = Tag::category;
    slot.get = [&v] { return std::vector<AssetId>(v.begin(), v.end()); };
    slot.set = [&v](const std::vector<AssetId>& ids) {
      v.clear();
      for (const auto& id : ids) v.push_back(Asset<Tag>{id});
    };
    add(name, std::move(slot));
  }
  template <class T>
  void field(const char* name, Ref<T>& v) {
    static_assert(std::is_base_of_v<Component, T>, "component references only");
    ComponentRefSlot slot;
    slot.type = &typeid(T);
    slot.get = [&v]() -> Component* { return v.get(); };
    slot.set = [&v](Component* c) { v.reset(dynamic_cast<T*>(c)); };
    slot.aimAt = makeAim(v);
    add(name, std::move(slot));
  }

  // An operation a button, a clip event or a script may call by name.
  void operation(const char* name, std::function<void()> call) {
    operations.push_back({name, std::move(call)});
  }
  // An object name this component finds at run time; the validator checks the scene has it.
  void looksUp(const char* objectName) { lookups.emplace_back(objectName); }

  std::vector<Field> fields;
  std::vector<Operation> operations;
  std::vector<std::string> lookups;

  const Field* find(const std::string& name) const;
  const Operation* findOperation(const std::string& name) const;

 private:
  void add(const char* name, Field::Pointer p) { fields.push_back({name, std::move(p)}); }
  template <class T>
  static std::function<bool(Object*)> makeAim(Ref<T>& v);
};

}  // namespace morva
