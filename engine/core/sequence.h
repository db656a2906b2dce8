#pragma once
// Timed sequences: C++20 coroutines owned by a behaviour. Starting one runs it at once up to
// its first wait. `co_await seconds(s)` resumes after s seconds of scaled time, after the
// updates of the frame in which they have passed; `co_await nextFrame()` resumes next frame;
// `co_await other()` starts another sequence and resumes when it has finished. A sequence ends
// for good when its owner's object is deactivated or destroyed; disabling the behaviour alone
// does not stop it.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/handle.h"

namespace morva {

class Object;
class Component;
class World;

struct SequenceWait {
  enum Kind { None, Seconds, Frame, Child } kind = None;
  double until = 0;    // scaled time at which a Seconds wait is over
  uint64_t frame = 0;  // frame after which a Frame wait is over
  uint64_t child = 0;  // id of the sequence a Child wait is waiting for
};

class Sequence {
 public:
  struct promise_type {
    SequenceWait wait;
    std::exception_ptr error;
    Sequence get_return_object() {
      return Sequence(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Sequence() = default;
  explicit Sequence(Handle h) : handle_(h) {}
  Sequence(Sequence&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
  Sequence& operator=(Sequence&& o) noexcept;
  Sequence(const Sequence&) = delete;
  ~Sequence();

  Handle release() {
    Handle h = handle_;
    handle_ = {};
    return h;
  }

  // `co_await child()` inside a sequence: start it under the same owner and wait for its end.
  struct ChildAwaiter {
    Handle child;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Handle parent);
    void await_resume() const noexcept {}
  };
  ChildAwaiter operator co_await() && { return ChildAwaiter{release()}; }

 private:
  Handle handle_;
};

struct SecondsAwaiter {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h);
  void await_resume() const noexcept {}
};
struct FrameAwaiter {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h);
  void await_resume() const noexcept {}
};

// Waits s seconds of scaled time (0 or less still waits for the next resume pass).
inline SecondsAwaiter seconds(double s) {
  return {s};
}
inline FrameAwaiter nextFrame() {
  return {};
}

// Identifies a started sequence, so its owner may stop it.
struct SequenceId {
  uint64_t value = 0;
  explicit operator bool() const { return value != 0; }
};

class SequenceScheduler {
 public:
  explicit SequenceScheduler(World& world) : world_(world) {}
  ~SequenceScheduler();

  SequenceId start(Sequence seq, Component& owner);
  void stop(SequenceId id);
  void stopAllOf(const Component& owner);
  void stopAllOn(const Object& object);
  // Resume pass of the frame: every sequence whose wait is over runs to its next wait.
  void resumeReady();
  bool isRunning(SequenceId id) const;
  size_t running() const { return entries_.size(); }
  void clear();

 private:
  friend struct Sequence::ChildAwaiter;
  friend struct SecondsAwaiter;
  friend struct FrameAwaiter;
  struct Entry {
    uint64_t id;
    Sequence::Handle handle;
    Ref<Component> owner;
    const Object* ownerObject;
    uint64_t parent;  // 0 when nobody awaits it
    bool finished = false;
    bool running = false;
  };
  Entry* findEntry(uint64_t id);
  uint64_t add(Sequence::Handle h, Component& owner, const Object* ownerObject, uint64_t parent);
  // Runs one step; when it finishes, its parent continues at once.
  void step(uint64_t id);
  bool ready(const Entry& e) const;
  void sweep();

  World& world_;
  std::vector<std::unique_ptr<Entry>> entries_;
  std::unordered_map<uint64_t, Entry*> byId_;
  uint64_t nextId_ = 1;
  uint64_t current_ = 0;  // sequence being stepped, for awaiters
  static thread_local SequenceScheduler* active_;
};

}  // namespace morva
