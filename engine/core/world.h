#pragma once
// The runtime: owns the scene's objects, runs the frame loop, keeps time, timed sequences,
// the settings store, the seeded random generator, the log and the engine's services.
//
// Frame order: input → physics steps (FixedUpdate of all, then the world step, then trigger
// callbacks) → Update of all → timed sequences → animation → navigation → deferred destroys and
// scene load → render and audio.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/registry.h"
#include "engine/core/sequence.h"
#include "engine/core/settings.h"

namespace morva {

// Frame times summed in floating point fall a hair short of round numbers (170 frames of
// 0.02 s make 3.3999999 s), so a moment that is due counts as reached this close to it.
inline constexpr double kTimeTolerance = 1e-5;

struct Time {
  double time = 0;          ///< scaled seconds since the app started
  double unscaledTime = 0;  ///< real seconds since the app started
  float deltaTime = 0;      ///< scaled seconds of this frame (the fixed step inside FixedUpdate)
  float unscaledDeltaTime = 0;           ///< real seconds of this frame
  float timeScale = 1;                   ///< global; survives scene loads. [Limit: >= 0]
  float fixedDeltaTime = 0.02f;          ///< scaled seconds per physics step
  float maximumDeltaTime = 1.0f / 3.0f;  ///< scaled seconds of physics steps one frame may run
  double fixedTime = 0;                  ///< scaled time of the last physics step
  uint64_t frameCount = 0;
  bool inFixedStep = false;
};

// An engine part that runs at a fixed point of the frame (physics, animation, navigation,
// input, presentation). Systems are owned by whoever added them.
class System {
 public:
  virtual ~System() = default;
  virtual void input(World&) {}
  // After FixedUpdate of all behaviours, once per physics step.
  virtual void physicsStep(World&, float /*dt*/) {}
  virtual void animate(World&) {}
  virtual void navigate(World&) {}
  virtual void present(World&) {}
  // After a scene has been loaded and its objects woken.
  virtual void sceneLoaded(World&) {}
};

// Components of one kind that are live (awake, enabled, on an active object), in the order
// they went live. A pass visits those live when it began and still live when their turn
// comes; those that go live during it, or go off and on again during it, wait for the next.
template <class T>
class LiveRange {
 public:
  class iterator {
   public:
    iterator(const std::vector<Component*>* items, size_t i, size_t end)
        : items_(items), i_(i), end_(end) {
      skip();
    }
    T* operator*() const { return static_cast<T*>((*items_)[i_]); }
    iterator& operator++() {
      ++i_;
      skip();
      return *this;
    }
    bool operator!=(const iterator&) const { return more(); }

   private:
    bool more() const { return i_ < end_ && i_ < items_->size(); }
    void skip() {
      while (more() && !(*items_)[i_]) ++i_;
    }
    const std::vector<Component*>* items_;
    size_t i_, end_;
  };
  explicit LiveRange(const std::vector<Component*>& items) : items_(&items) {}
  iterator begin() const { return iterator(items_, 0, items_->size()); }
  iterator end() const { return iterator(items_, items_->size(), items_->size()); }
  bool empty() const { return !(begin() != end()); }

 private:
  const std::vector<Component*>* items_;
};

// The number of a service type: the same in every World, handed out on first use. It names a
// type, never a World's state, so Worlds still share nothing.
size_t nextServiceSlot();
template <class T>
size_t serviceSlot() {
  static const size_t slot = nextServiceSlot();
  return slot;
}

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // --- objects
  // Creates an active root object (or a child of `parent`).
  Object* create(std::string name, Object* parent = nullptr);
  // A template root: never active, never found, copied by instantiate.
  Object* createTemplate(std::string name);
  Object* findTemplate(const std::string& name) const;
  // Deep copy with "(Clone)" appended to the root's name; references inside the copied tree
  // point into the copy.
  Object* instantiate(const Object& original, Object* parent = nullptr);
  Object* instantiate(const Object& original, const Vec3& position, const Quat& rotation,
                      Object* parent = nullptr);
  // Takes effect at the end of the frame, or at the end of the first frame `delay` scaled
  // seconds later.
  void destroy(Object* object, float delay = 0);
  void destroy(Component* component, float delay = 0);
  // Active objects only.
  Object* find(const std::string& name) const;
  Object* findWithTag(const std::string& tag) const;
  std::vector<Object*> findAllWithTag(const std::string& tag) const;
  // A root marked here is kept when another scene is loaded.
  void markSurvivesLoad(Object* object);
  // Every live object, in no particular order (debug views, the validator, tests).
  std::vector<Object*> allObjects() const;
  std::vector<Object*> roots() const;
  // Every object of the scene, inactive ones too (not templates), each before its children.
  void eachObject(const std::function<void(Object&)>& visit) const;
  size_t objectCount() const { return objects_.size(); }

  // Every live component of type T (awake, enabled, on an active object). The first call for a
  // type builds its list; from then on the world keeps it as components come and go, so a
  // system that asks each frame pays for what is there, not for the whole scene.
  template <class T>
  LiveRange<T> live() {
    return LiveRange<T>(liveList(std::type_index(typeid(T)), &accepts<T>).items);
  }

  // Objects whose transform was set since the last call (each once, in the order they first
  // moved); their children moved with them. Used by physics to follow what was moved.
  std::vector<Object*> takeMoved();

  // While a Build lives, new objects and components get no callbacks; when it ends they are
  // woken together, so a scene's references are all in place before any awake runs.
  class Build {
   public:
    explicit Build(World& w);
    ~Build();
    Build(const Build&) = delete;
    Build& operator=(const Build&) = delete;

   private:
    World& world_;
  };

  // --- scenes
  using SceneLoader = std::function<bool(World&, const std::string& name)>;
  void setSceneLoader(SceneLoader loader) { sceneLoader_ = std::move(loader); }
  // Takes effect at the end of the frame; the last request of a frame wins.
  void loadScene(const std::string& name) {
    pendingScene_ = name;
    ++sceneLoadRequests_;
  }
  // Loads now, outside the frame loop (start-up, tests).
  bool loadSceneNow(const std::string& name);
  // Destroys every object, survivors and templates included, with their callbacks: the orderly
  // end of a run, while the services the components talk to still exist.
  void clear();
  const std::string& sceneName() const { return sceneName_; }
  bool sceneLoadPending() const { return !pendingScene_.empty(); }
  struct SceneChange {
    std::string name;
    double time;
    uint64_t frame;
  };
  const std::vector<SceneChange>& sceneChanges() const { return sceneChanges_; }
  size_t sceneLoadRequests() const { return sceneLoadRequests_; }

  // --- the frame
  void frame(float realDeltaSeconds);
  Time& time() { return time_; }
  const Time& time() const { return time_; }
  void setTimeScale(float scale) { time_.timeScale = scale < 0 ? 0 : scale; }
  void requestQuit() { quit_ = true; }
  bool quitRequested() const { return quit_; }
  void addSystem(System* system) { systems_.push_back(system); }
  void removeSystem(System* system);

  // --- services
  SequenceScheduler& sequences() { return sequences_; }
  SettingsStore& settings() { return *settings_; }
  void setSettings(std::unique_ptr<SettingsStore> store) { settings_ = std::move(store); }
  Random& random() { return random_; }
  Log& log() { return log_; }
  ComponentRegistry& registry() { return registry_; }
  const ComponentRegistry& registry() const { return registry_; }

  // Services sit in slots numbered once per type, so a behaviour that asks every frame pays
  // an index, not a hash of the type's name.
  template <class T>
  void provide(T* service) {
    size_t slot = serviceSlot<T>();
    if (services_.size() <= slot) services_.resize(slot + 1, nullptr);
    services_[slot] = service;
  }
  template <class T>
  T* service() const {
    size_t slot = serviceSlot<T>();
    return slot < services_.size() ? static_cast<T*>(services_[slot]) : nullptr;
  }

  // --- used by Object and Component
  void objectRenamed(Object& o, const std::string& oldName);
  void objectRetagged(Object& o, const std::string& oldTag);
  void componentAdded(Component& c);
  void activationChanged(Object& o);
  void componentEnabledChanged(Component& c);
  // A fresh stamp for a moved transform; notes the object for takeMoved.
  unsigned long long transformMoved(Object& o);

 private:
  void registerObject(Object& o);
  void runStarts();
  void runFixedSteps();
  void runUpdates();
  void sweepDestroyed();
  void freeMarked();
  void destroyNow(Object& o);
  void destroyComponentNow(Component& c);
  void switchScene();
  // Flags of a finished build's objects; `woken` gets the active ones, parents first.
  void markBorn(Object& o, bool parentActive, std::vector<Object*>& woken);
  // Awake, onEnable and the start request of components that have not woken yet.
  void wakeComponents(Object& o);
  void enableNow(Component& c);
  void activate(Object& o, bool parentActive);
  void deactivateCallbacks(Object& o);
  // Live lists: the components of one kind (all, those with an update, those with a fixed
  // update, one per type asked for) in the order they went live, with holes where one left.
  struct LiveList {
    std::vector<Component*> items;
    size_t holes = 0;
    bool (*accepts)(const Component&) = nullptr;
  };
  enum : uint32_t { kLiveAll, kLiveUpdate, kLiveFixedUpdate, kLiveTyped };
  template <class T>
  static bool accepts(const Component& c) {
    return dynamic_cast<const T*>(&c) != nullptr;
  }
  LiveList& liveList(std::type_index type, bool (*accepts)(const Component&));
  void goLive(Component& c);
  void leaveLive(Component& c);
  void joinList(uint32_t list, Component& c);
  void leaveList(uint32_t list, Component& c);
  void compactLists(bool always);
  void doom(Object& o);
  void compactMoved();
  void dropHook(uint32_t list, Component& c);
  template <class Hook>
  void runHook(uint32_t list, Hook hook);
  Object* cloneTree(const Object& original, Object* parent,
                    std::unordered_map<const Object*, Object*>& objects,
                    std::unordered_map<const Component*, Component*>& components);

  Time time_;
  std::vector<std::unique_ptr<Object>> objects_;
  std::unordered_map<std::string, std::vector<Object*>> byName_;
  std::unordered_map<std::string, std::vector<Object*>> byTag_;
  std::unordered_map<std::string, Object*> templates_;
  std::deque<LiveList> liveLists_ = std::deque<LiveList>(kLiveTyped);  // stable places
  std::unordered_map<std::type_index, uint32_t> typedLists_;
  size_t liveHoles_ = 0;  // holes in all live lists together
  uint64_t hookPasses_ = 0;
  std::vector<Component*> pendingStarts_;
  // Marked for freeing at the end of the frame: objects, and components of live objects.
  std::vector<Object*> doomedObjects_;
  std::vector<Component*> doomedComponents_;
  std::vector<Object*> moved_;
  size_t movedHoles_ = 0;
  unsigned long long moveStamp_ = 0;
  struct PendingDestroy {
    Ref<Object> object;
    Ref<Component> component;
    double due;
  };
  std::vector<PendingDestroy> pendingDestroys_;
  int building_ = 0;
  std::vector<Ref<Object>> built_;
  std::string sceneName_;
  std::string pendingScene_;
  std::vector<SceneChange> sceneChanges_;
  size_t sceneLoadRequests_ = 0;
  SceneLoader sceneLoader_;
  std::vector<System*> systems_;
  std::vector<void*> services_;
  double fixedAccumulator_ = 0;
  bool quit_ = false;

  Log log_;
  Random random_;
  ComponentRegistry registry_;
  std::unique_ptr<SettingsStore> settings_;
  SequenceScheduler sequences_;
};

// Behaviours are components with timed sequences.
class Behaviour : public Component {
 public:
  SequenceId startSequence(Sequence seq) {
    return world().sequences().start(std::move(seq), *this);
  }
  void stopSequence(SequenceId id) { world().sequences().stop(id); }
  void stopAllSequences() { world().sequences().stopAllOf(*this); }
  Log& log() const { return world().log(); }
  SettingsStore& settings() const { return world().settings(); }
  const Time& time() const { return world().time(); }
};

}  // namespace morva
