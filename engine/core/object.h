#pragma once
// Scene objects, their transforms and the components attached to them.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/fields.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace morva {

class World;
class Object;
class Sequence;

// Position, rotation and scale of an object relative to its parent.
class Transform {
 public:
  explicit Transform(Object& owner) : owner_(owner) {}

  Vec3 localPosition() const { return localPosition_; }
  Quat localRotation() const { return localRotation_; }
  Vec3 localScale() const { return localScale_; }
  Vec3 localEulerAngles() const { return eulerFromQuat(localRotation_); }
  // Setting a transform to what it already is does not move it: physics and the other
  // followers of moved transforms pay for real changes only.
  void setLocalPosition(const Vec3& p) {
    if (p == localPosition_) return;
    localPosition_ = p;
    moved();
  }
  void setLocalRotation(const Quat& q) {
    Quat n = glm::normalize(q);
    if (n == localRotation_) return;
    localRotation_ = n;
    moved();
  }
  void setLocalScale(const Vec3& s) {
    if (s == localScale_) return;
    localScale_ = s;
    moved();
  }
  void setLocalEulerAngles(const Vec3& e) { setLocalRotation(quatFromEuler(e)); }

  Vec3 position() const;
  Quat rotation() const;
  Vec3 eulerAngles() const { return eulerFromQuat(rotation()); }
  Vec3 lossyScale() const;
  void setPosition(const Vec3& p);
  void setRotation(const Quat& q);
  void setEulerAngles(const Vec3& e) { setRotation(quatFromEuler(e)); }
  void setPositionAndRotation(const Vec3& p, const Quat& q) {
    setPosition(p);
    setRotation(q);
  }

  Vec3 forward() const { return rotation() * kForward; }
  Vec3 right() const { return rotation() * kRight; }
  Vec3 up() const { return rotation() * kUp; }

  void translate(const Vec3& delta, bool worldSpace = false);
  void rotate(const Vec3& eulerDegrees, bool worldSpace = false);
  void lookAt(const Vec3& target, const Vec3& worldUp = kUp);

  Mat4 localToWorld() const;
  Mat4 worldToLocal() const { return glm::inverse(localToWorld()); }
  Vec3 transformPoint(const Vec3& p) const;
  Vec3 inverseTransformPoint(const Vec3& p) const { return Vec3(worldToLocal() * Vec4(p, 1)); }
  Vec3 transformDirection(const Vec3& d) const { return rotation() * d; }
  Vec3 inverseTransformDirection(const Vec3& d) const { return glm::inverse(rotation()) * d; }

  // Increases whenever this transform or one of its parents moves; lets physics and render
  // caches tell a moved object from one at rest without walking the tree each frame.
  unsigned long long version() const;

 private:
  friend class Object;
  // Stamps come from one counter and version() takes the newest along the parent chain, so a
  // re-parent can never land on a value seen before (sums of per-object counts could).
  void moved();
  Object& owner_;
  Vec3 localPosition_{0, 0, 0};
  Quat localRotation_{1, 0, 0, 0};
  Vec3 localScale_{1, 1, 1};
  unsigned long long ownVersion_ = 0;
};

// Names a component type for scene files: the class name as written.
#define MORVA_COMPONENT(Type)             \
  const char* typeName() const override { \
    return #Type;                         \
  }

// Base of everything attached to an object: engine components and game behaviours alike.
// Hooks are called by the world in the frame order of the runtime; an inactive object's
// components get none, a disabled component gets no start or updates.
class Component : public Tracked {
 public:
  virtual ~Component() = default;

  // The name used in scene files and by the registry.
  virtual const char* typeName() const = 0;
  // Fields, operations and looked-up names; see Declaration.
  virtual void declare(Declaration&) {}

  Object& object() const { return *object_; }
  Transform& transform() const;
  World& world() const;
  const std::string& name() const;
  const std::string& tag() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool on);
  // Enabled and on an object that is active in the hierarchy.
  bool isActiveAndEnabled() const;

  virtual void awake() {}
  virtual void onEnable() {}
  virtual void onDisable() {}
  virtual void start() {}
  // The base versions note that this type has no such hook, so the world stops calling it:
  // a frame costs the components that do something in it, not all that exist.
  virtual void update() { lacksUpdate_ = true; }
  virtual void fixedUpdate() { lacksFixedUpdate_ = true; }
  virtual void onDestroy() {}
  // `other` is the collider on the far side of the contact.
  virtual void onTriggerEnter(Component& /*other*/) {}
  virtual void onTriggerStay(Component& /*other*/) {}
  virtual void onTriggerExit(Component& /*other*/) {}

 private:
  friend class Object;
  friend class World;
  Object* object_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool destroying_ = false;
  bool wantsStart_ = false;
  bool live_ = false;  // awake, enabled and on an active object: in the world's live lists
  bool lacksUpdate_ = false;
  bool lacksFixedUpdate_ = false;
  // (live list, place in it) for each of the world's live lists this component is in.
  std::vector<std::pair<uint32_t, uint32_t>> liveSlots_;
  uint64_t hookPass_[2] = {0, 0};  // the update and fixed-update pass it is due in
};

class Object : public Tracked {
 public:
  Object(World& world, std::string name);
  ~Object() override;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  World& world() const { return world_; }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  const std::string& name() const { return name_; }
  void setName(std::string name);
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag);
  bool compareTag(std::string_view t) const { return tag_ == t; }
  int layer() const { return layer_; }
  void setLayer(int layer);

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool on);

  Object* parent() const { return parent_; }
  const std::vector<Object*>& children() const { return children_; }
  // Re-parents; with keepWorldPose the object stays where it is in the world.
  void setParent(Object* parent, bool keepWorldPose = true);
  Object* root();
  bool isDescendantOf(const Object* other) const;
  // Child by path relative to this object ("Head/Main Camera").
  Object* findChild(std::string_view path) const;
  // Slash-separated path from the root, for messages.
  std::string path() const;

  template <class T>
  T* getComponent() const;
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
  template <class T, class... Args>
  T* addComponent(Args&&... args);
  Component* addComponent(std::unique_ptr<Component> c);
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  Component* findComponent(std::string_view typeName) const;

  bool survivesLoad() const { return survivesLoad_; }
  bool isTemplate() const { return isTemplate_; }
  bool isDestroyed() const { return destroyed_; }

 private:
  friend class World;
  friend class Transform;
  void refreshActive(bool parentActive);
  void collectActivation(bool parentActive, std::vector<Object*>& changed);

  World& world_;
  Transform transform_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool survivesLoad_ = false;
  bool isTemplate_ = false;
  bool destroyed_ = false;
  bool registered_ = false;
  bool born_ = false;    // woken at least once (or created outside a Build)
  bool doomed_ = false;  // in the world's list of objects to free at the end of the frame
  // Places in the world's lists, so that leaving one costs the same among ten or ten thousand.
  size_t slot_ = 0;
  size_t nameSlot_ = 0;
  size_t tagSlot_ = 0;
  size_t movedSlot_ = SIZE_MAX;
  Object* parent_ = nullptr;
  std::vector<Object*> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* Object::getComponent() const {
  // Behaviours look their neighbours up every frame; a type that can be asked for exactly is
  // found by its type first, which costs a comparison where a failed cast costs a hierarchy
  // walk. Only when no component is exactly a T does a subtype answer.
  if constexpr (!std::is_abstract_v<T>) {
    for (auto& c : components_)
      if (typeid(*c) == typeid(T)) return static_cast<T*>(c.get());
  }
  for (auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  return nullptr;
}

template <class T>
T* Object::getComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_ && !isTemplate_) return nullptr;
  if (auto* t = getComponent<T>()) return t;
  for (auto* child : children_)
    if (auto* t = child->getComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
std::vector<T*> Object::getComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  if (!includeInactive && !activeInHierarchy_ && !isTemplate_) return out;
  for (auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  for (auto* child : children_) {
    auto more = child->getComponentsInChildren<T>(includeInactive);
    out.insert(out.end(), more.begin(), more.end());
  }
  return out;
}

template <class T, class... Args>
T* Object::addComponent(Args&&... args) {
  return static_cast<T*>(addComponent(std::make_unique<T>(std::forward<Args>(args)...)));
}

// The component of type T on the object a reference names, or nothing.
template <class T, class F>
bool useComponent(const Ref<Object>& holder, F&& f) {
  Object* o = holder.get();
  T* c = o ? o->getComponent<T>() : nullptr;
  if (!c) return false;
  f(*c);
  return true;
}

// Shows or hides the referenced object; false when the reference is empty.
inline bool setActive(const Ref<Object>& ref, bool on) {
  return use(ref, [on](Object& o) { o.setActive(on); });
}

// One show or hide of a sequence.
struct ShowStep {
  const Ref<Object>& target;
  bool on;
};
// Shows and hides in order and stops at the first missing reference, answering false: a
// handler that finds a reference missing stops at that step.
inline bool setActiveInOrder(std::initializer_list<ShowStep> steps) {
  for (const ShowStep& step : steps)
    if (!setActive(step.target, step.on)) return false;
  return true;
}

template <class T>
std::function<bool(Object*)> Declaration::makeAim(Ref<T>& v) {
  return [&v](Object* o) {
    T* c = o ? o->getComponent<T>() : nullptr;
    v.reset(c);
    return c != nullptr;
  };
}

}  // namespace morva
