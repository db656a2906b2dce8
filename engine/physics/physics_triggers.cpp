// Trigger pairs after each step, and the pairs of colliders that must not touch.

#include <algorithm>

#include "engine/physics/bullet_world.h"

namespace morva {

namespace {

// Contacts closer than this count as touching a trigger; Bullet keeps points a little past
// separation, and those must not keep a pair inside.
constexpr btScalar kTriggerTouch = 0.001f;

using PairKey = PhysicsWorld::Impl::PairKey;
using Pair = PhysicsWorld::Impl::Pair;

enum class Phase { Enter, Stay, Exit };

void call(Component& target, Phase phase, Component& other) {
  switch (phase) {
    case Phase::Enter:
      target.onTriggerEnter(other);
      break;
    case Phase::Stay:
      target.onTriggerStay(other);
      break;
    case Phase::Exit:
      target.onTriggerExit(other);
      break;
  }
}

// Every component of `receiver`'s object hears about `other`, disabled ones too. Works on a
// snapshot, so a callback may add, remove or destroy components and objects.
void tell(Component& receiver, Phase phase, const Ref<Component>& otherRef) {
  Object& o = receiver.object();
  // An inactive or destroyed receiver hears nothing, though deliver() still tries the other side
  // of the pair.
  if (!o.activeInHierarchy() || o.isDestroyed()) return;
  std::vector<Ref<Component>> snapshot;
  snapshot.reserve(o.components().size());
  for (const auto& c : o.components()) snapshot.emplace_back(c.get());
  for (auto& ref : snapshot) {
    Component* c = ref.get();
    Component* other = otherRef.get();
    if (!c || !other || !o.activeInHierarchy()) return;
    call(*c, phase, *other);
  }
}

void deliver(const Pair& pair, Phase phase) {
  Ref<Component> a = pair.a, b = pair.b;
  if (!a || !b) return;
  tell(*a, phase, b);
  // Checked again because the callbacks on the first side may have destroyed either collider.
  if (a && b) tell(*b, phase, a);
}

void logPair(Log& log, const char* what, const Pair& p) {
  if (p.a && p.b)
    log.debug(std::string("physics: ") + what + " " + p.a->object().path() + " / " +
              p.b->object().path());
}

// Bullet's contact distance is negative when shapes overlap, so -0.02 and 0.0005 both count as
// touching while 0.01 does not.
bool touching(const btPersistentManifold& m) {
  for (int i = 0; i < m.getNumContacts(); ++i)
    if (m.getContactPoint(i).getDistance() <= kTriggerTouch) return true;
  return false;
}

void addTouchingPairs(const btPersistentManifold& m, std::map<PairKey, Pair>& now) {
  const Part* pa = partOf(m.getBody0());
  const Part* pb = partOf(m.getBody1());
  // A pair matters when at least one side is a trigger and at least one side has a body; two
  // bodiless colliders raise no events.
  if (!pa || !pb || (!pa->trigger && !pb->trigger) || (!pa->hasBody() && !pb->hasBody())) return;
  for (int i = 0; i < m.getNumContacts(); ++i) {
    const btManifoldPoint& pt = m.getContactPoint(i);
    if (pt.getDistance() > kTriggerTouch) continue;
    // One part can carry several colliders, so each contact point is traced to the collider that
    // made it, and one manifold can yield several pairs.
    Component* a = pa->collider(pt.m_index0);
    Component* b = pb->collider(pt.m_index1);
    if (!a || !b) continue;
    // Several contacts of the same two colliders leave one entry, since try_emplace keeps the
    // first. The map's size before the insertion becomes the order: the first pair gets 0, the
    // next new one 1.
    now.try_emplace(pairKey(a, b), Pair{Ref<Component>(a), Ref<Component>(b), now.size()});
  }
}

}  // namespace

// Compares the pairs touching now with those of the previous call and raises the events. With A-B
// and A-C inside before and A-C and A-D touching now, the calls are exit A-B, enter A-D, stay A-C.
void PhysicsWorld::deliverTriggers() {
  Impl& impl = *impl_;
  std::map<PairKey, Pair> now;
  int count = impl.dispatcher.getNumManifolds();
  for (int i = 0; i < count; ++i) {
    const btPersistentManifold* m = impl.dispatcher.getManifoldByIndexInternal(i);
    const auto* a = m->getBody0();
    const auto* b = m->getBody1();
    bool triggerSide = (a->getCollisionFlags() | b->getCollisionFlags()) &
                       btCollisionObject::CF_NO_CONTACT_RESPONSE;
    if (triggerSide && m->getNumContacts() > 0 && touching(*m)) addTouchingPairs(*m, now);
  }

  std::vector<Pair> exits;
  // Swapping empties the queue before any callback runs, so an exit queued by a callback waits for
  // the next call instead of changing the list being walked.
  exits.swap(impl.pendingExits);
  std::vector<Pair> entered, stayed;
  std::vector<Pair> gone;
  for (auto& [key, pair] : now) (impl.inside.count(key) ? stayed : entered).push_back(pair);
  for (auto& [key, pair] : impl.inside)
    if (!now.count(key)) gone.push_back(pair);
  // Stored after the sorting into groups, which needs the old set, and before the callbacks, so
  // that a collider disabled in one is looked up among the current pairs.
  impl.inside = std::move(now);
  // Addresses must not decide the order: a headless run repeats exactly.
  auto byOrder = [](const Pair& x, const Pair& y) { return x.order < y.order; };
  std::sort(entered.begin(), entered.end(), byOrder);
  std::sort(stayed.begin(), stayed.end(), byOrder);
  std::sort(gone.begin(), gone.end(), byOrder);
  exits.insert(exits.end(), gone.begin(), gone.end());

  if (logTriggers) {
    for (const Pair& p : exits) logPair(world_.log(), "exit", p);
    for (const Pair& p : entered) logPair(world_.log(), "enter", p);
  }
  // Exits go first. A collider disabled and enabled again between steps lost its entry in
  // `inside`, so if it still touches, the other side gets an exit followed by an enter.
  for (const Pair& p : exits) deliver(p, Phase::Exit);
  for (const Pair& p : entered) deliver(p, Phase::Enter);
  for (const Pair& p : stayed) deliver(p, Phase::Stay);
}

// Ends the collider's trigger pairs but only queues their exits, which deliverTriggers sends after
// the next step. The object is then marked as changed.
void PhysicsWorld::colliderDisabled(Component& collider) {
  Impl& impl = *impl_;
  std::vector<Pair> leaving;
  for (auto it = impl.inside.begin(); it != impl.inside.end();) {
    if (it->first.first == &collider || it->first.second == &collider) {
      leaving.push_back(it->second);
      it = impl.inside.erase(it);
    } else {
      ++it;
    }
  }
  // The map is ordered by collider address, so the pairs are put back into contact order to keep
  // runs repeatable.
  std::sort(leaving.begin(), leaving.end(),
            [](const Pair& x, const Pair& y) { return x.order < y.order; });
  impl.pendingExits.insert(impl.pendingExits.end(), leaving.begin(), leaving.end());
  objectChanged(collider.object());
}

void PhysicsWorld::colliderDestroyed(Component& collider) {
  // This moves the collider's current pairs into pendingExits, where they join exits still waiting
  // from an earlier disable; the loop below picks up both.
  colliderDisabled(collider);
  Impl& impl = *impl_;
  std::vector<Pair> now;
  auto mine = [&](const Pair& p) { return p.a.get() == &collider || p.b.get() == &collider; };
  for (const Pair& p : impl.pendingExits)
    if (mine(p)) now.push_back(p);
  // Taken off the queue before delivery, so that the next step does not send the same exits again.
  impl.pendingExits.erase(std::remove_if(impl.pendingExits.begin(), impl.pendingExits.end(), mine),
                          impl.pendingExits.end());
  // Entries are keyed by address, which a later component could reuse, so this collider's entries
  // go now, along with others that are no longer live.
  std::erase_if(impl.ignores, [&](const auto& entry) {
    const auto& [key, ignored] = entry;
    return key.first == &collider || key.second == &collider || !ignored.live();
  });
  // Sent at once rather than after the next step, because deliver() drops a pair as soon as one of
  // its references is empty.
  for (const Pair& p : now) deliver(p, Phase::Exit);
}

// --- ignored pairs

void PhysicsWorld::ignoreCollision(Component& a, Component& b, bool ignore) {
  Impl& impl = *impl_;
  if (&a == &b) return;
  auto key = pairKey(&a, &b);
  auto it = impl.ignores.find(key);
  // Nothing to do when the wanted state already holds. This also ensures that the erase below has
  // a valid iterator, while a dead entry under the same key is overwritten.
  if (ignore == (it != impl.ignores.end() && it->second.live())) return;
  if (ignore)
    impl.ignores.insert_or_assign(key, Impl::Ignored{Ref<Component>(&a), Ref<Component>(&b)});
  else
    impl.ignores.erase(it);

  // Applies pending rebuilds first, so the parts and broadphase handles looked up next are the
  // current ones.
  flush();
  Part* pa = impl.partCarrying(a);
  Part* pb = impl.partCarrying(b);
  if (!pa || !pb) return;
  btBroadphaseProxy* x = pa->object->getBroadphaseHandle();
  btBroadphaseProxy* y = pb->object->getBroadphaseHandle();
  if (!x || !y) return;
  btOverlappingPairCache* pairs = impl.world.getPairCache();
  if (ignore) {
    // Dropping the pair drops its contacts, which the solver would otherwise keep using.
    pairs->removeOverlappingPair(x, y, &impl.dispatcher);
  } else if (TestAabbAgainstAabb2(x->m_aabbMin, x->m_aabbMax, y->m_aabbMin, y->m_aabbMax) &&
             !pairs->findPair(x, y)) {
    // Puts back the pair that ignoring removed, provided the bounding boxes overlap and no pair
    // exists yet, without waiting for the broadphase to notice the overlap anew.
    pairs->addOverlappingPair(x, y);
  }
  // A sleeping body would not react to the change: one resting on a floor it now ignores has to
  // wake before it can fall.
  pa->object->activate(true);
  pb->object->activate(true);
}

bool PhysicsWorld::collisionIgnored(const Component& a, const Component& b) const {
  auto it = impl_->ignores.find(pairKey(&a, &b));
  // Finding the key is not enough: an entry whose colliders are gone may share its addresses with
  // new ones, so it has to be live too.
  return it != impl_->ignores.end() && it->second.live();
}

}  // namespace morva
