/*
 * Drives coroutine sequences: start() takes over a frame, add() files it under a fresh id and
 * step() resumes it until it next suspends. Around each resume step() sets active_ and current_,
 * through which the awaiters find their scheduler and record in the promise what the sequence
 * waits for. resumeReady() tests those waits once per pass, steps what is due and then sweeps
 * finished entries. A child's end steps its parent directly instead.
 */
#include "engine/core/sequence.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"

namespace morva {

thread_local SequenceScheduler* SequenceScheduler::active_ = nullptr;

Sequence& Sequence::operator=(Sequence&& o) noexcept {
  if (this != &o) {
    if (handle_) handle_.destroy();
    handle_ = o.handle_;
    o.handle_ = {};
  }
  return *this;
}

Sequence::~Sequence() {
  if (handle_) handle_.destroy();
}

// Returning false resumes the parent at once; true leaves it suspended until the child's last
// step() continues it.
bool Sequence::ChildAwaiter::await_suspend(Handle parent) {
  SequenceScheduler* s = SequenceScheduler::active_;
  if (!s || !child) return false;
  auto* parentEntry = s->findEntry(s->current_);
  if (!parentEntry || !parentEntry->owner) {
    child.destroy();
    return false;
  }
  uint64_t parentId = parentEntry->id;
  uint64_t childId = s->add(child, *parentEntry->owner, parentEntry->ownerObject, parentId);
  parent.promise().wait = {SequenceWait::Child, 0, 0, childId};
  // If the child ends in here, step() tries to continue the parent too, but the parent's running
  // flag turns that call away.
  s->step(childId);
  // Finished during its first step: the parent goes straight on.
  auto* c = s->findEntry(childId);
  if (!c || c->finished) {
    if (c) c->parent = 0;
    parent.promise().wait = {};
    return false;
  }
  return true;
}

void SecondsAwaiter::await_suspend(Sequence::Handle h) {
  SequenceScheduler* s = SequenceScheduler::active_;
  double now = s ? s->world_.time().time : 0;
  // At time 2.0, a wait of 0.5 seconds stores 2.5.
  h.promise().wait = {SequenceWait::Seconds, now + seconds, 0, 0};
}

void FrameAwaiter::await_suspend(Sequence::Handle h) {
  SequenceScheduler* s = SequenceScheduler::active_;
  uint64_t frame = s ? s->world_.time().frameCount : 0;
  h.promise().wait = {SequenceWait::Frame, 0, frame, 0};
}

SequenceScheduler::~SequenceScheduler() {
  clear();
}

void SequenceScheduler::clear() {
  for (auto& e : entries_)
    if (e->handle) e->handle.destroy();
  entries_.clear();
  byId_.clear();
}

SequenceScheduler::Entry* SequenceScheduler::findEntry(uint64_t id) {
  auto it = byId_.find(id);
  return it == byId_.end() ? nullptr : it->second;
}

uint64_t SequenceScheduler::add(Sequence::Handle h, Component& owner, const Object* ownerObject,
                                uint64_t parent) {
  auto e = std::make_unique<Entry>();
  e->id = nextId_++;
  e->handle = h;
  e->owner = Ref<Component>(&owner);
  e->ownerObject = ownerObject;
  e->parent = parent;
  // The map may hold raw pointers because each Entry lives on the heap and stays put when the
  // vector grows.
  byId_[e->id] = e.get();
  entries_.push_back(std::move(e));
  return nextId_ - 1;
}

SequenceId SequenceScheduler::start(Sequence seq, Component& owner) {
  // Ownership of the frame leaves seq here, so each early exit below must destroy it.
  Sequence::Handle h = seq.release();
  if (!h) return {};
  // A sequence cannot start on an object that is not running.
  if (!owner.object().activeInHierarchy()) {
    h.destroy();
    return {};
  }
  uint64_t id = add(h, owner, &owner.object(), 0);
  step(id);
  return {id};
}

void SequenceScheduler::step(uint64_t id) {
  Entry* e = findEntry(id);
  if (!e || e->finished || e->running || !e->handle) return;
  // Steps nest when a sequence awaits a child, so the outer values are saved and put back for the
  // parent's later awaits.
  SequenceScheduler* previous = active_;
  uint64_t previousCurrent = current_;
  active_ = this;
  current_ = id;
  e->running = true;
  e->handle.promise().wait = {};
  e->handle.resume();
  e = findEntry(id);  // entries may have grown while it ran
  e->running = false;
  active_ = previous;
  current_ = previousCurrent;
  // A failure is logged and ends only this sequence; a waiting parent is still continued below,
  // without the exception.
  if (e->handle.promise().error) {
    try {
      std::rethrow_exception(e->handle.promise().error);
    } catch (const std::exception& ex) {
      world_.log().error(std::string("sequence on ") + e->ownerObject->path() +
                         " failed: " + ex.what());
    } catch (...) {
      world_.log().error("sequence on " + e->ownerObject->path() + " failed");
    }
    e->finished = true;
  }
  if (e->handle.done()) e->finished = true;
  if (e->finished && e->parent) {
    uint64_t parent = e->parent;
    e->parent = 0;
    Entry* p = findEntry(parent);
    // The parent may have been stopped or swept meanwhile; then nothing is continued.
    if (p && !p->finished && p->handle.promise().wait.kind == SequenceWait::Child) step(parent);
  }
}

bool SequenceScheduler::ready(const Entry& e) const {
  const SequenceWait& w = e.handle.promise().wait;
  switch (w.kind) {
    case SequenceWait::Seconds:
      return world_.time().time >= w.until - kTimeTolerance;
    case SequenceWait::Frame:
      // Strictly greater: a wait begun in frame 10 is first ready in frame 11, even if a pass
      // still follows in frame 10.
      return world_.time().frameCount > w.frame;
    case SequenceWait::Child:
      return false;
    case SequenceWait::None:
      return true;
  }
  return false;
}

void SequenceScheduler::resumeReady() {
  // Sequences started during the pass are appended past this count, so they wait for the next one.
  size_t count = entries_.size();
  for (size_t i = 0; i < count && i < entries_.size(); ++i) {
    Entry* e = entries_[i].get();
    if (e->finished) continue;
    if (!e->owner || !e->ownerObject->activeInHierarchy()) {
      e->finished = true;
      continue;
    }
    if (ready(*e)) step(e->id);
  }
  sweep();
}

void SequenceScheduler::sweep() {
  auto dead = [this](const std::unique_ptr<Entry>& e) {
    // A frame must not be destroyed while it executes, so a running entry stays for a later sweep.
    if (!e->finished || e->running) return false;
    byId_.erase(e->id);
    if (e->handle) e->handle.destroy();
    return true;
  };
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(), dead), entries_.end());
}

void SequenceScheduler::stop(SequenceId id) {
  if (Entry* e = findEntry(id.value)) {
    // Only marked here: a sequence may stop itself, run on to its next suspension and be destroyed
    // by sweep() later.
    e->finished = true;
    // A stopped child leaves its parent waiting forever, as the owner asked for it to end.
  }
}

void SequenceScheduler::stopAllOf(const Component& owner) {
  for (auto& e : entries_)
    if (e->owner.get() == &owner) e->finished = true;
}

void SequenceScheduler::stopAllOn(const Object& object) {
  // Matches by object address, whichever component started the sequence.
  for (auto& e : entries_)
    if (e->ownerObject == &object) e->finished = true;
}

bool SequenceScheduler::isRunning(SequenceId id) const {
  auto it = byId_.find(id.value);
  return it != byId_.end() && !it->second->finished;
}

}  // namespace morva
