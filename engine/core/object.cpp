/*
 * Implements scene transforms, components and the object tree. A transform stores only its local
 * pose: world values are worked out through the parent chain on request, and world setters convert
 * back to local ones. Objects and components update their own state first and then notify the
 * World, so it sees the new state when it reacts. Re-parenting ties these together, since it
 * changes the pose, the version stamps and the active state at once.
 */
#include "engine/core/object.h"

#include <algorithm>
#include <cmath>

#include "engine/core/world.h"

namespace morva {
namespace {
// Keeps the sign, so a mirrored parent (negative scale) is divided out rather than blown up.
Vec3 awayFromZero(Vec3 v) {
  for (int i = 0; i < 3; ++i)
    if (std::abs(v[i]) < 1e-6f) v[i] = v[i] < 0 ? -1e-6f : 1e-6f;
  return v;
}
}  // namespace

// --- Transform

Mat4 Transform::localToWorld() const {
  // With column vectors the rightmost factor acts first: scale, then turn, then offset.
  Mat4 local = glm::translate(Mat4(1), localPosition_) * glm::mat4_cast(localRotation_) *
               glm::scale(Mat4(1), localScale_);
  Object* parent = owner_.parent();
  return parent ? parent->transform().localToWorld() * local : local;
}

Vec3 Transform::position() const {
  Object* parent = owner_.parent();
  return parent ? parent->transform().transformPoint(localPosition_) : localPosition_;
}

// Each level's scale, turn and offset in turn, innermost first: the same as the matrix
// product applied to the point, without building a matrix per level.
Vec3 Transform::transformPoint(const Vec3& p) const {
  Vec3 v = p;
  for (const Transform* t = this; t;
       t = t->owner_.parent() ? &t->owner_.parent()->transform_ : nullptr)
    v = t->localRotation_ * (t->localScale_ * v) + t->localPosition_;
  return v;
}

Quat Transform::rotation() const {
  Object* parent = owner_.parent();
  // Renormalizing at each level keeps rounding errors from building up down a deep tree.
  return parent ? glm::normalize(parent->transform().rotation() * localRotation_) : localRotation_;
}

Vec3 Transform::lossyScale() const {
  Object* parent = owner_.parent();
  // Multiplies axis by axis and ignores the turns between levels, so under a rotated, unevenly
  // scaled parent it is only an approximation.
  return parent ? parent->transform().lossyScale() * localScale_ : localScale_;
}

void Transform::setPosition(const Vec3& p) {
  Object* parent = owner_.parent();
  // With an unrotated parent at x = 10 and scale 2, a world x of 14 is stored as local 2.
  setLocalPosition(parent ? parent->transform().inverseTransformPoint(p) : p);
}

void Transform::setRotation(const Quat& q) {
  Object* parent = owner_.parent();
  setLocalRotation(parent ? glm::inverse(parent->transform().rotation()) * q : q);
}

void Transform::translate(const Vec3& delta, bool worldSpace) {
  if (delta == Vec3(0)) return;
  // A local delta is turned by the object's rotation but not scaled, so its length stays in world
  // units.
  setPosition(position() + (worldSpace ? delta : rotation() * delta));
}

void Transform::rotate(const Vec3& eulerDegrees, bool worldSpace) {
  if (eulerDegrees == Vec3(0)) return;
  Quat turn = quatFromEuler(eulerDegrees);
  // A turn multiplied on the left acts about the world axes, one on the right about the object's
  // own.
  if (worldSpace)
    setRotation(turn * rotation());
  else
    setLocalRotation(localRotation_ * turn);
}

void Transform::lookAt(const Vec3& target, const Vec3& worldUp) {
  Vec3 dir = target - position();
  if (glm::length(dir) < 1e-6f) return;
  setRotation(lookRotation(dir, worldUp));
}

void Transform::moved() {
  // The stamp is what version() compares, so a change of pose that skips this call goes unnoticed
  // by caches.
  ownVersion_ = owner_.world_.transformMoved(owner_);
}

unsigned long long Transform::version() const {
  unsigned long long v = ownVersion_;
  // A parent stamped 7 over a child stamped 3 gives 7, so moving a parent marks its whole subtree
  // without touching the children.
  for (Object* p = owner_.parent(); p; p = p->parent()) v = std::max(v, p->transform().ownVersion_);
  return v;
}

// --- Component

Transform& Component::transform() const {
  return object_->transform();
}
World& Component::world() const {
  return object_->world();
}
const std::string& Component::name() const {
  return object_->name();
}
const std::string& Component::tag() const {
  return object_->tag();
}
bool Component::isActiveAndEnabled() const {
  // object_ is null until the component is added to an object, and such a component counts as
  // inactive.
  return enabled_ && object_ && object_->activeInHierarchy();
}

void Component::setEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  if (object_) object_->world().componentEnabledChanged(*this);
}

// --- Object

Object::Object(World& world, std::string name)
    : world_(world), transform_(*this), name_(std::move(name)) {}

Object::~Object() = default;

void Object::setName(std::string name) {
  if (name == name_) return;
  std::string old = std::move(name_);
  name_ = std::move(name);
  // The old name is passed along because the object no longer holds it.
  world_.objectRenamed(*this, old);
}

void Object::setTag(std::string tag) {
  if (tag == tag_) return;
  std::string old = std::move(tag_);
  tag_ = std::move(tag);
  world_.objectRetagged(*this, old);
}

void Object::setLayer(int layer) {
  layer_ = std::clamp(layer, 0, 31);
}

void Object::setActive(bool on) {
  if (activeSelf_ == on) return;
  activeSelf_ = on;
  world_.activationChanged(*this);
}

void Object::setParent(Object* parent, bool keepWorldPose) {
  // Refusing itself and its own descendants keeps the tree free of cycles, which would make the
  // parent walks endless.
  if (parent == parent_ || parent == this || (parent && parent->isDescendantOf(this))) return;
  // The world pose has to be read before the links change, as it is computed through the current
  // parent.
  Vec3 pos = transform_.position();
  Quat rot = transform_.rotation();
  Vec3 scale = transform_.lossyScale();
  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (keepWorldPose) {
    transform_.setPosition(pos);
    transform_.setRotation(rot);
    Vec3 parentScale = parent_ ? parent_->transform_.lossyScale() : Vec3(1);
    // A world scale of 2 under a parent scale of 4 becomes a local 0.5.
    transform_.setLocalScale(scale / awayFromZero(parentScale));
  }
  // The setters stamp only when local values change, and without keepWorldPose they don't run at
  // all, yet the new parent can still move the object in the world.
  transform_.moved();
  // The new parent may differ in active state, which this object inherits.
  world_.activationChanged(*this);
}

Object* Object::root() {
  Object* o = this;
  while (o->parent_) o = o->parent_;
  return o;
}

bool Object::isDescendantOf(const Object* other) const {
  for (const Object* p = parent_; p; p = p->parent_)
    if (p == other) return true;
  return false;
}

Object* Object::findChild(std::string_view path) const {
  const Object* current = this;
  // Consumes one name per pass: "Head/Main Camera" finds Head, then searches its children. The
  // first child with a matching name wins, with no return to a later namesake, and an empty path
  // answers this object.
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Object* next = nullptr;
    for (const Object* child : current->children_)
      if (child->name_ == part) {
        next = child;
        break;
      }
    if (!next) return nullptr;
    current = next;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return const_cast<Object*>(current);
}

std::string Object::path() const {
  return parent_ ? parent_->path() + "/" + name_ : name_;
}

Component* Object::addComponent(std::unique_ptr<Component> c) {
  // The owner is set before the world is told, because the component's accessors go through it.
  c->object_ = this;
  components_.push_back(std::move(c));
  // This pointer survives growth of components_, since only the owning unique_ptrs move.
  Component* added = components_.back().get();
  world_.componentAdded(*added);
  return added;
}

Component* Object::findComponent(std::string_view typeName) const {
  // Compares the exact type name in order of attachment; unlike getComponent, it doesn't accept a
  // subtype.
  for (auto& c : components_)
    if (typeName == c->typeName()) return c.get();
  return nullptr;
}

}  // namespace morva
