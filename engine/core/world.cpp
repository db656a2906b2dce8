/*
 * Runs the lifetime of objects and components: making, copying, waking, per-frame hooks,
 * destroying and scene changes. objects_ owns every object, and the name, tag, moved and live
 * lists hold plain pointers into it, so an object has to leave each list before it is freed.
 * Callbacks may create, switch off or destroy things while a loop is running. Destroying therefore
 * only marks, and freeMarked does the freeing after the frame's hooks. frame drives it all in a
 * fixed order. Build holds back callbacks until a group of new objects is complete.
 */
#include "engine/core/world.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <unordered_set>

namespace morva {

void copyFields(const Declaration& from, const Declaration& to,
                const std::unordered_map<const Object*, Object*>& objects,
                const std::unordered_map<const Component*, Component*>& components);

namespace {

// Name and tag groups: an object knows its place in its group, so leaving one is a swap with
// the last, however many clones share the name.
void joinGroup(std::vector<Object*>& group, Object& o, size_t Object::*slot) {
  o.*slot = group.size();
  group.push_back(&o);
}

// With a group of A, B, C, taking out A moves C into slot 0 and leaves C, B. Order within a group
// therefore changes over time, and a lookup among objects sharing a name may return a different
// one afterwards.
void leaveGroup(std::unordered_map<std::string, std::vector<Object*>>& groups,
                const std::string& key, Object& o, size_t Object::*slot) {
  auto it = groups.find(key);
  if (it == groups.end()) return;
  auto& group = it->second;
  size_t i = o.*slot;
  // The slot is only believed if the group really holds this object there; otherwise the swap
  // below would push out someone else.
  if (i >= group.size() || group[i] != &o) return;
  Object* last = group.back();
  group[i] = last;
  last->*slot = i;
  group.pop_back();
  // An emptied group is removed so that names no longer in use do not pile up in the map. The
  // reference to the group is dead after this.
  if (group.empty()) groups.erase(it);
}

}  // namespace

// The counter is shared by all Worlds and atomic, so two threads asking at once still get
// different numbers.
size_t nextServiceSlot() {
  static std::atomic<size_t> next{0};
  return next++;
}

World::World() : settings_(std::make_unique<SettingsStore>()), sequences_(*this) {}

World::~World() {
  sequences_.clear();
  // Free children before parents; no callbacks run at shutdown.
  objects_.clear();
}

// --- objects

void World::registerObject(Object& o) {
  // The slot is the index the object is about to get, so the caller must append it to objects_
  // right after this call. freeMarked relies on the slot to find the owning pointer.
  o.slot_ = objects_.size();
  o.registered_ = true;
  if (!o.isTemplate_) {
    joinGroup(byName_[o.name_], o, &Object::nameSlot_);
    joinGroup(byTag_[o.tag_], o, &Object::tagSlot_);
  }
}

// A child takes the template flag from its parent, so everything below a template stays out of the
// name and tag groups and gets no callbacks. Outside a Build the object is born at once, still
// without components; each one added later is woken by componentAdded.
Object* World::create(std::string name, Object* parent) {
  auto owned = std::make_unique<Object>(*this, std::move(name));
  Object* o = owned.get();
  if (parent) {
    o->parent_ = parent;
    parent->children_.push_back(o);
    o->isTemplate_ = parent->isTemplate_;
  }
  registerObject(*o);
  objects_.push_back(std::move(owned));
  if (o->isTemplate_) return o;
  if (parent && parent->doomed_) {
    doom(*o);  // made below an object on its way out: it goes with it, never woken
    return o;
  }
  if (building_) {
    built_.emplace_back(o);
  } else {
    o->born_ = true;
    activate(*o, parent ? parent->activeInHierarchy_ : true);
  }
  return o;
}

// The name is copied, not moved, because it is also the key below. A second template with the same
// name takes over the entry while the first stays in objects_.
Object* World::createTemplate(std::string name) {
  auto owned = std::make_unique<Object>(*this, name);
  Object* o = owned.get();
  o->isTemplate_ = true;
  registerObject(*o);
  objects_.push_back(std::move(owned));
  templates_[name] = o;
  return o;
}

Object* World::findTemplate(const std::string& name) const {
  auto it = templates_.find(name);
  return it == templates_.end() ? nullptr : it->second;
}

// Copies parents before children and records each original with its copy in the two maps. The
// caller must hold a Build, so that no awake sees a half-copied tree. Whether the copy is a
// template depends on its new parent, not on the original, which is how a template yields ordinary
// objects.
Object* World::cloneTree(const Object& original, Object* parent,
                         std::unordered_map<const Object*, Object*>& objects,
                         std::unordered_map<const Component*, Component*>& components) {
  Object* copy = create(original.name_, parent);
  copy->setTag(original.tag_);
  copy->layer_ = original.layer_;
  // Set directly, without activationChanged: the copy is not born yet, and markBorn reads this
  // flag when the build ends.
  copy->activeSelf_ = original.activeSelf_;
  copy->transform_.setLocalPosition(original.transform_.localPosition());
  copy->transform_.setLocalRotation(original.transform_.localRotation());
  copy->transform_.setLocalScale(original.transform_.localScale());
  objects[&original] = copy;
  for (const auto& c : original.components_) {
    auto fresh = registry_.create(c->typeName());
    if (!fresh) {
      log_.error(std::string("instantiate: component type \"") + c->typeName() + "\" on " +
                 original.path() + " is not registered; the copy goes without it");
      continue;
    }
    fresh->enabled_ = c->enabled_;
    components[c.get()] = copy->addComponent(std::move(fresh));
  }
  for (const Object* child : original.children_) cloneTree(*child, copy, objects, components);
  return copy;
}

// Works in two rounds: the whole tree is made first, and only then are fields copied. A field may
// refer to an object further on in the tree, whose copy must already be in the maps.
Object* World::instantiate(const Object& original, Object* parent) {
  std::unordered_map<const Object*, Object*> objects;
  std::unordered_map<const Component*, Component*> components;
  Object* copy;
  {
    Build build(*this);
    copy = cloneTree(original, parent, objects, components);
    // Renamed inside the build, so an awake already sees the final name.
    copy->setName(original.name_ + "(Clone)");
    for (const auto& [from, to] : components) {
      Declaration source, target;
      const_cast<Component*>(from)->declare(source);
      to->declare(target);
      copyFields(source, target, objects, components);
    }
  }
  return copy;
}

Object* World::instantiate(const Object& original, const Vec3& position, const Quat& rotation,
                           Object* parent) {
  // Place the copy before it wakes, so its awake sees where it stands.
  Object* copy;
  {
    // The inner instantiate opens a Build of its own, so building_ goes 1, 2, 1 and reaches 0 only
    // when this block closes. That is when the copy wakes.
    Build build(*this);
    copy = instantiate(original, parent);
    copy->transform_.setPosition(position);
    copy->transform_.setRotation(rotation);
  }
  return copy;
}

void World::destroy(Object* object, float delay) {
  if (!object || object->isDestroyed()) return;
  // A negative delay counts as none. The time is scaled, so at time scale 0 a delayed destroy
  // waits, while one without delay is still due at the end of the frame. The Ref lets the entry go
  // empty if the object is freed earlier by another route.
  pendingDestroys_.push_back({Ref<Object>(object), {}, time_.time + std::max(0.0f, delay)});
}

void World::destroy(Component* component, float delay) {
  if (!component) return;
  pendingDestroys_.push_back({{}, Ref<Component>(component), time_.time + std::max(0.0f, delay)});
}

Object* World::find(const std::string& name) const {
  auto it = byName_.find(name);
  if (it == byName_.end()) return nullptr;
  for (Object* o : it->second)
    if (o->activeInHierarchy_ && !o->destroyed_) return o;
  return nullptr;
}

Object* World::findWithTag(const std::string& tag) const {
  auto it = byTag_.find(tag);
  if (it == byTag_.end()) return nullptr;
  for (Object* o : it->second)
    if (o->activeInHierarchy_ && !o->destroyed_) return o;
  return nullptr;
}

std::vector<Object*> World::findAllWithTag(const std::string& tag) const {
  std::vector<Object*> out;
  auto it = byTag_.find(tag);
  if (it == byTag_.end()) return out;
  for (Object* o : it->second)
    if (o->activeInHierarchy_ && !o->destroyed_) out.push_back(o);
  return out;
}

void World::markSurvivesLoad(Object* object) {
  // The mark goes on the root because switchScene looks at roots only; marking a child keeps its
  // whole tree.
  if (object) object->root()->survivesLoad_ = true;
}

// Templates are included here, unlike in roots.
std::vector<Object*> World::allObjects() const {
  std::vector<Object*> out;
  out.reserve(objects_.size());
  for (const auto& o : objects_)
    if (!o->destroyed_) out.push_back(o.get());
  return out;
}

std::vector<Object*> World::roots() const {
  std::vector<Object*> out;
  for (const auto& o : objects_)
    if (!o->parent_ && !o->destroyed_ && !o->isTemplate_) out.push_back(o.get());
  return out;
}

void World::eachObject(const std::function<void(Object&)>& visit) const {
  std::function<void(Object&)> walk = [&](Object& o) {
    visit(o);
    for (Object* child : o.children()) walk(*child);
  };
  for (Object* root : roots()) walk(*root);
}

// Called with the new name already set, so the old one has to be passed in to find the group to
// leave. Objects not yet registered join their group later, in registerObject.
void World::objectRenamed(Object& o, const std::string& oldName) {
  if (!o.registered_ || o.isTemplate_) return;
  leaveGroup(byName_, oldName, o, &Object::nameSlot_);
  joinGroup(byName_[o.name_], o, &Object::nameSlot_);
}

void World::objectRetagged(Object& o, const std::string& oldTag) {
  if (!o.registered_ || o.isTemplate_) return;
  leaveGroup(byTag_, oldTag, o, &Object::tagSlot_);
  joinGroup(byTag_[o.tag_], o, &Object::tagSlot_);
}

// The stamp rises on every call, but the object enters the list only once: a movedSlot_ of
// SIZE_MAX means it is not listed.
unsigned long long World::transformMoved(Object& o) {
  if (o.movedSlot_ == SIZE_MAX && !o.isTemplate_ && !o.doomed_) {
    o.movedSlot_ = moved_.size();
    moved_.push_back(&o);
  }
  return ++moveStamp_;
}

// Without a physics world nobody takes the moved list; objects that move and go must not leave
// it growing with holes.
void World::compactMoved() {
  // The list is left alone while less than half of it is holes: with 10 entries, 4 holes stay and
  // 5 are closed.
  if (movedHoles_ * 2 < moved_.size()) return;
  size_t kept = 0;
  for (Object* o : moved_) {
    if (!o) continue;
    o->movedSlot_ = kept;
    moved_[kept++] = o;
  }
  moved_.resize(kept);
  movedHoles_ = 0;
}

std::vector<Object*> World::takeMoved() {
  movedHoles_ = 0;
  std::vector<Object*> out;
  out.swap(moved_);
  out.erase(std::remove(out.begin(), out.end(), nullptr), out.end());
  // Without this reset a later move would find the object marked as listed and never report it
  // again.
  for (Object* o : out) o->movedSlot_ = SIZE_MAX;
  return out;
}

// --- live lists

World::LiveList& World::liveList(std::type_index type, bool (*accepts)(const Component&)) {
  // The list's number is its index in liveLists_, so the append below must follow at once. The
  // first type asked for gets 3, after the three fixed lists.
  auto [it, added] = typedLists_.emplace(type, static_cast<uint32_t>(liveLists_.size()));
  if (!added) return liveLists_[it->second];
  liveLists_.emplace_back().accepts = accepts;
  // The components live before anyone asked join in the order they went live.
  for (Component* c : liveLists_[kLiveAll].items)
    if (c && accepts(*c)) joinList(it->second, *c);
  return liveLists_[it->second];
}

void World::joinList(uint32_t list, Component& c) {
  LiveList& l = liveLists_[list];
  // The component remembers its place in each list, so leaving needs no search through the list.
  c.liveSlots_.emplace_back(list, static_cast<uint32_t>(l.items.size()));
  l.items.push_back(&c);
}

void World::leaveList(uint32_t list, Component& c) {
  for (auto it = c.liveSlots_.begin(); it != c.liveSlots_.end(); ++it)
    if (it->first == list) {
      LiveList& l = liveLists_[list];
      // A hole instead of an erase keeps the other components' slots right and lets a loop over
      // this list carry on.
      l.items[it->second] = nullptr;
      ++l.holes;
      ++liveHoles_;
      c.liveSlots_.erase(it);
      return;
    }
}

void World::goLive(Component& c) {
  // The conditions are checked again here because onEnable runs just before and may have switched
  // the component or its object off. The live_ test keeps it from joining twice.
  if (c.live_ || c.destroying_ || !c.enabled_ || !c.object_->activeInHierarchy_) return;
  c.live_ = true;
  joinList(kLiveAll, c);
  if (!c.lacksUpdate_) joinList(kLiveUpdate, c);
  if (!c.lacksFixedUpdate_) joinList(kLiveFixedUpdate, c);
  for (uint32_t i = kLiveTyped; i < liveLists_.size(); ++i)
    if (liveLists_[i].accepts(c)) joinList(i, c);
}

void World::leaveLive(Component& c) {
  if (!c.live_) return;
  c.live_ = false;
  for (auto [list, slot] : c.liveSlots_) {
    liveLists_[list].items[slot] = nullptr;
    ++liveLists_[list].holes;
    ++liveHoles_;
  }
  c.liveSlots_.clear();
}

// Closes the holes, keeping the order; between passes only, never while one is iterating.
// Unless asked to, a list is left alone until an eighth of it is holes, so the cost stays
// in proportion to what left.
void World::compactLists(bool always) {
  if (liveHoles_ == 0) return;
  // Counted afresh below from the lists that are left alone.
  liveHoles_ = 0;
  for (uint32_t list = 0; list < liveLists_.size(); ++list) {
    LiveList& l = liveLists_[list];
    if (l.holes == 0) continue;
    // In a list of 100, 12 holes are left (96 is below 100) and 13 are closed (104 is not).
    if (!always && l.holes * 8 < l.items.size()) {
      liveHoles_ += l.holes;
      continue;
    }
    size_t kept = 0;
    for (Component* c : l.items) {
      if (!c) continue;
      // A component that moves up must have its slot corrected for this list only; its places in
      // other lists are unchanged.
      for (auto& [id, slot] : c->liveSlots_)
        if (id == list) slot = static_cast<uint32_t>(kept);
      l.items[kept++] = c;
    }
    l.items.resize(kept);
    l.holes = 0;
  }
}

// --- lifecycle

World::Build::Build(World& w) : world_(w) {
  ++world_.building_;
}

World::Build::~Build() {
  // Only the outermost Build wakes anything. The list is then swapped out, so builds opened by an
  // awake fill a fresh one.
  if (--world_.building_ > 0) return;
  std::vector<Ref<Object>> built;
  built.swap(world_.built_);
  // Everything built together is switched on before any of it wakes, so an awake can find
  // any object of the same build by name or tag.
  std::vector<Object*> woken;
  for (auto& ref : built) {
    Object* o = ref.get();
    // An object whose parent is unborn is skipped because markBorn reaches it through that parent;
    // one already reached that way is skipped as born.
    if (!o || o->born_ || (o->parent_ && !o->parent_->born_)) continue;
    world_.markBorn(*o, o->parent_ ? o->parent_->activeInHierarchy_ : true, woken);
  }
  for (Object* o : woken) world_.wakeComponents(*o);
}

void World::markBorn(Object& o, bool parentActive, std::vector<Object*>& woken) {
  o.born_ = true;
  o.activeInHierarchy_ = parentActive && o.activeSelf_ && !o.destroyed_;
  if (o.activeInHierarchy_) woken.push_back(&o);
  for (Object* child : o.children_) markBorn(*child, o.activeInHierarchy_, woken);
}

void World::wakeComponents(Object& o) {
  // Looped by index because an awake may add components to its own object. Those are woken by
  // componentAdded and then skipped here through awoken_.
  for (size_t i = 0; i < o.components_.size() && o.activeInHierarchy_; ++i) {
    Component* c = o.components_[i].get();
    // Already woken when an earlier awake of the build switched this object off and on.
    if (c->destroying_ || c->awoken_) continue;
    c->awoken_ = true;
    c->awake();
    if (!o.activeInHierarchy_) return;  // awake switched its own object off again
    if (c->enabled_) {
      enableNow(*c);
    }
  }
}

// onEnable, and the start before its first update when it has not started yet.
void World::enableNow(Component& c) {
  c.onEnable();
  goLive(c);
  // wantsStart_ keeps the component from being queued twice when it goes off and on before its
  // start has run.
  if (!c.started_ && !c.wantsStart_) {
    c.wantsStart_ = true;
    pendingStarts_.push_back(&c);
  }
}

void World::componentAdded(Component& c) {
  Object& o = c.object();
  if (o.isTemplate_) return;
  // Nothing is lost by returning: the component is woken when its build ends or its object becomes
  // active.
  if (!o.born_ || !o.activeInHierarchy_) return;
  c.awoken_ = true;
  c.awake();
  if (c.enabled_ && !c.destroying_) {
    enableNow(c);
  }
}

void World::activationChanged(Object& o) {
  if (o.isTemplate_ || !o.born_ || o.destroyed_) return;
  activate(o, o.parent_ ? o.parent_->activeInHierarchy_ : true);
}

// Works down the tree and stops wherever the state does not change, since nothing below can change
// either. Awake runs once in a component's life, even on a disabled one; onEnable and onDisable
// follow each switch.
void World::activate(Object& o, bool parentActive) {
  bool active = parentActive && o.activeSelf_ && !o.destroyed_;
  if (active == o.activeInHierarchy_) return;
  o.activeInHierarchy_ = active;
  if (active) {
    for (size_t i = 0; i < o.components_.size(); ++i) {
      Component* c = o.components_[i].get();
      if (c->destroying_) continue;
      if (!c->awoken_) {
        c->awoken_ = true;
        c->awake();
      }
      if (!o.activeInHierarchy_) return;  // awake switched its own object off again
      if (c->enabled_) {
        enableNow(*c);
      }
    }
  } else {
    sequences_.stopAllOn(o);
    for (size_t i = 0; i < o.components_.size(); ++i) {
      Component* c = o.components_[i].get();
      leaveLive(*c);
      if (c->enabled_ && c->awoken_ && !c->destroying_) c->onDisable();
    }
  }
  // Copied because the callbacks of a child may add or remove siblings. The state is read again
  // for each child, as a callback may have flipped it.
  std::vector<Object*> children = o.children_;
  for (Object* child : children) activate(*child, o.activeInHierarchy_);
}

void World::componentEnabledChanged(Component& c) {
  Object& o = c.object();
  if (o.isTemplate_ || !o.born_ || !o.activeInHierarchy_ || c.destroying_) return;
  if (c.enabled_) {
    // A component can be on an active object and not yet awake: when a build ends, all its objects
    // are switched on first, so an early awake may enable a component whose turn has not come.
    if (!c.awoken_) {
      c.awoken_ = true;
      c.awake();
    }
    enableNow(c);
  } else if (c.awoken_) {
    leaveLive(c);
    c.onDisable();
  }
}

void World::runStarts() {
  if (pendingStarts_.empty()) return;
  std::vector<Component*> batch;
  // Starts asked for by a start go into the emptied list and wait for the next call, which comes
  // before the next physics step or Update.
  batch.swap(pendingStarts_);
  for (Component* c : batch) {
    if (c->destroying_ || c->started_) continue;
    if (!c->enabled_ || !c->object_->activeInHierarchy_) {
      c->wantsStart_ = false;  // asked again when it is enabled or activated
      continue;
    }
    c->started_ = true;
    c->wantsStart_ = false;
    c->start();
  }
}

// Calls a hook of every live component that has it; one that turns out not to have it
// leaves the hook's list.
template <class Hook>
void World::runHook(uint32_t list, Hook hook) {
  compactLists(false);
  std::vector<Component*>& items = liveLists_[list].items;
  // Those live as the pass begins are stamped with it and called once each, also when they go
  // off and on again before their turn and so move to the end of the list; those that go live
  // during the pass wait for the next.
  int h = list == kLiveUpdate ? 0 : 1;
  uint64_t pass = ++hookPasses_;
  for (Component* c : items)
    if (c) c->hookPass_[h] = pass;
  for (size_t i = 0; i < items.size(); ++i) {
    Component* c = items[i];
    // Say the pass is 7. A component toggled before its turn is found at the end still stamped 7
    // and is called there, while a newcomer there carries another number and is skipped.
    if (!c || c->hookPass_[h] != pass) continue;
    // Cleared before the call, so a component that toggles itself in its own hook is not called
    // again further down.
    c->hookPass_[h] = 0;
    if (c->destroying_ || !c->enabled_ || !c->started_ || !c->object_->activeInHierarchy_) continue;
    if (!hook(*c)) leaveList(list, *c);
  }
}

void World::runFixedSteps() {
  // The cap bounds the catching up: after a 1 s frame with the default values, a third of a second
  // is added, giving 16 steps of 0.02 s from an empty accumulator, and the remaining 0.013 s
  // carries over.
  fixedAccumulator_ += std::min(time_.deltaTime, time_.maximumDeltaTime);
  float frameDelta = time_.deltaTime;
  // The small margin absorbs rounding in the sum. The step length must stay above that margin, or
  // the loop would not end.
  while (fixedAccumulator_ >= time_.fixedDeltaTime - 1e-6) {
    fixedAccumulator_ -= time_.fixedDeltaTime;
    time_.fixedTime += time_.fixedDeltaTime;
    time_.inFixedStep = true;
    // Code in fixedUpdate reads the step length as deltaTime; the frame's own value is put back
    // after the loop.
    time_.deltaTime = time_.fixedDeltaTime;
    runStarts();
    runHook(kLiveFixedUpdate, [](Component& c) {
      c.fixedUpdate();
      return !c.lacksFixedUpdate_;
    });
    for (System* s : systems_) s->physicsStep(*this, time_.fixedDeltaTime);
    time_.inFixedStep = false;
  }
  time_.deltaTime = frameDelta;
}

void World::runUpdates() {
  runStarts();
  runHook(kLiveUpdate, [](Component& c) {
    c.update();
    return !c.lacksUpdate_;
  });
}

void World::frame(float realDeltaSeconds) {
  realDeltaSeconds = std::max(0.0f, realDeltaSeconds);
  ++time_.frameCount;
  time_.unscaledDeltaTime = realDeltaSeconds;
  time_.unscaledTime += realDeltaSeconds;
  time_.deltaTime = realDeltaSeconds * time_.timeScale;
  time_.time += time_.deltaTime;

  for (System* s : systems_) s->input(*this);
  runFixedSteps();
  runUpdates();
  sequences_.resumeReady();
  for (System* s : systems_) s->animate(*this);
  for (System* s : systems_) s->navigate(*this);
  // Sweeping and scene switching come after all hooks, so no pass is running over the lists when
  // objects are freed, and present sees only what remains.
  sweepDestroyed();
  if (!pendingScene_.empty()) switchScene();
  for (System* s : systems_) s->present(*this);
}

void World::removeSystem(System* system) {
  systems_.erase(std::remove(systems_.begin(), systems_.end(), system), systems_.end());
}

// --- destruction

void World::deactivateCallbacks(Object& o) {
  if (o.activeInHierarchy_) {
    o.activeInHierarchy_ = false;
    sequences_.stopAllOn(o);
    for (auto& c : o.components_) {
      leaveLive(*c);
      if (c->enabled_ && c->awoken_ && !c->destroying_) c->onDisable();
    }
  }
  for (Object* child : o.children_) deactivateCallbacks(*child);
}

// Every onDisable in the subtree runs before the first onDestroy. Nothing is freed here; the
// objects are only marked, so pointers held by callers further up stay valid until freeMarked.
void World::destroyNow(Object& o) {
  if (o.destroyed_) return;
  deactivateCallbacks(o);
  // Children are gathered after their parent's callbacks, and components by index, so what an
  // onDestroy adds below a dying object goes with it.
  std::vector<Object*> subtree{&o};
  for (size_t i = 0; i < subtree.size(); ++i) {
    Object* x = subtree[i];
    // Marked before its onDestroy runs, so that create sees a doomed parent and dooms whatever is
    // made below it.
    doom(*x);
    // Stopped a second time because an onDisable may have started new ones.
    sequences_.stopAllOn(*x);
    for (size_t k = 0; k < x->components_.size(); ++k) {
      Component* c = x->components_[k].get();
      if (c->destroying_) continue;
      if (c->awoken_) c->onDestroy();
      sequences_.stopAllOf(*c);
      c->destroying_ = true;
      leaveLive(*c);
    }
    for (Object* child : x->children_) subtree.push_back(child);
  }
}

void World::doom(Object& o) {
  o.destroyed_ = true;
  // An object must be listed only once, or freeMarked would use its slot after the object had
  // already left objects_.
  if (o.doomed_) return;
  o.doomed_ = true;
  doomedObjects_.push_back(&o);
}

void World::destroyComponentNow(Component& c) {
  if (c.destroying_) return;
  leaveLive(c);
  if (c.enabled_ && c.awoken_ && c.object_->activeInHierarchy_) c.onDisable();
  if (c.awoken_) c.onDestroy();
  sequences_.stopAllOf(c);
  c.destroying_ = true;
  leaveLive(c);  // an onDisable or onDestroy may have switched it on again
  doomedComponents_.push_back(&c);
}

void World::sweepDestroyed() {
  if (pendingDestroys_.empty()) return;
  std::vector<PendingDestroy> later;
  std::vector<PendingDestroy> due;
  for (auto& p : pendingDestroys_) {
    if (!p.object && !p.component) continue;
    (p.due <= time_.time + kTimeTolerance ? due : later).push_back(std::move(p));
  }
  // Put back before any callback runs: a destroy requested by an onDestroy is added to this list
  // and waits for the next frame's sweep.
  pendingDestroys_ = std::move(later);
  if (due.empty()) return;
  for (auto& p : due) {
    if (Object* o = p.object.get()) destroyNow(*o);
    if (Component* c = p.component.get()) destroyComponentNow(*c);
  }
  freeMarked();
}

// Frees what destroyNow and destroyComponentNow marked, and nothing else: the cost follows
// what went, not what exists.
void World::freeMarked() {
  std::vector<Object*> objects;
  objects.swap(doomedObjects_);
  std::vector<Component*> components;
  components.swap(doomedComponents_);
  // Unhook everything marked before anything is freed.
  if (!pendingStarts_.empty()) {
    // The start queue holds plain pointers, which would dangle once their components are freed.
    auto gone = [](Component* c) { return c->destroying_ || c->object_->destroyed_; };
    pendingStarts_.erase(std::remove_if(pendingStarts_.begin(), pendingStarts_.end(), gone),
                         pendingStarts_.end());
  }
  // Holds the removed components until the function returns, so their destructors run after all
  // lists are in order.
  std::vector<std::unique_ptr<Component>> graveyard;
  for (Component* c : components) {
    Object& o = *c->object_;
    if (o.destroyed_) continue;  // goes with its object
    auto& list = o.components_;
    auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
    if (it == list.end()) continue;
    graveyard.push_back(std::move(*it));
    list.erase(it);
  }
  std::vector<std::unique_ptr<Object>> freed;
  for (Object* o : objects) {
    for (auto& c : o->components_) leaveLive(*c);
    if (o->movedSlot_ != SIZE_MAX) {
      moved_[o->movedSlot_] = nullptr;
      ++movedHoles_;
    }
    if (!o->isTemplate_) {
      leaveGroup(byName_, o->name_, *o, &Object::nameSlot_);
      leaveGroup(byTag_, o->tag_, *o, &Object::tagSlot_);
    } else if (auto t = templates_.find(o->name_); t != templates_.end() && t->second == o) {
      templates_.erase(t);
    }
    // A parent that is going too needs no tidying, since its list of children goes with it.
    if (o->parent_ && !o->parent_->destroyed_) {
      auto& siblings = o->parent_->children_;
      siblings.erase(std::remove(siblings.begin(), siblings.end(), o), siblings.end());
    }
    // The last object fills the gap: with 5 objects and slot 1 leaving, the one in slot 4 moves to
    // slot 1 and has its slot corrected. The check avoids moving the last object onto itself.
    size_t i = o->slot_;
    freed.push_back(std::move(objects_[i]));
    if (i + 1 < objects_.size()) {
      objects_[i] = std::move(objects_.back());
      objects_[i]->slot_ = i;
    }
    objects_.pop_back();
  }
  compactLists(true);
  compactMoved();
  // Components go before their objects: their destructors may still look at the owner.
  for (auto& o : freed) o->components_.clear();
}

// --- scenes

bool World::loadSceneNow(const std::string& name) {
  pendingScene_ = name;
  switchScene();
  // A failed load has already set sceneName_, so quit_ is what tells it apart. The result is
  // therefore also false if quitting was requested before.
  return sceneName_ == name && !quit_;
}

void World::clear() {
  // By index: an onDestroy may create objects, and they go too.
  for (size_t i = 0; i < objects_.size(); ++i)
    if (!objects_[i]->parent_) destroyNow(*objects_[i]);
  // Catches whatever the walk from the roots did not reach; for the others this does nothing.
  for (const auto& o : objects_) doom(*o);
  freeMarked();
  templates_.clear();
  pendingDestroys_.clear();
  sequences_.clear();
}

void World::switchScene() {
  // Taken out and cleared first, so a loadScene called during the switch stands as a new request.
  // A moved-from string has no guaranteed content, hence the explicit clear.
  std::string name = std::move(pendingScene_);
  pendingScene_.clear();
  // By index: an onDestroy may create objects, which belong to the old scene as well.
  for (size_t i = 0; i < objects_.size(); ++i) {
    Object& o = *objects_[i];
    if (!o.parent_ && !o.survivesLoad_) destroyNow(o);
  }
  // Templates belong to the scene that declared them.
  for (const auto& o : objects_)
    if (o->isTemplate_) doom(*o);
  freeMarked();
  templates_.clear();
  sceneName_ = name;
  bool ok = true;
  if (!sceneLoader_) {
    log_.error("no scene loader: cannot load \"" + name + "\"");
    ok = false;
  } else {
    // The whole scene is one build: its objects wake when this block closes, before the change is
    // recorded and the systems are told. After a failed load, whatever the loader did create wakes
    // as well.
    Build build(*this);
    ok = sceneLoader_(*this, name);
  }
  if (!ok) {
    log_.error("scene \"" + name + "\" could not be loaded");
    quit_ = true;
    return;
  }
  sceneChanges_.push_back({name, time_.time, time_.frameCount});
  char line[160];
  // A long scene name is cut to fit the buffer in the log line; the recorded change keeps it
  // whole.
  std::snprintf(line, sizeof line, "scene \"%s\" at %.2f s (frame %llu)", name.c_str(), time_.time,
                static_cast<unsigned long long>(time_.frameCount));
  log_.info(line);
  for (System* s : systems_) s->sceneLoaded(*this);
}

}  // namespace morva
