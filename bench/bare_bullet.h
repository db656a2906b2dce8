#pragma once
// The bare Bullet world the benches measure our physics against, set up as a Bullet user
// would: the default configuration, static boxes that only meet bodies, and the objects freed
// after they leave the world.

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/math.h"

namespace morva::bench {

inline btVector3 bt(const Vec3& v) {
  return {v.x, v.y, v.z};
}

struct BareBullet {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  std::vector<std::unique_ptr<btCollisionShape>> shapes;
  std::vector<std::unique_ptr<btCollisionObject>> objects;

  BareBullet() {
    world.setForceUpdateAllAabbs(false);
    world.setGravity(btVector3(0, -9.81f, 0));
  }
  ~BareBullet() {
    for (auto& o : objects) world.removeCollisionObject(o.get());
  }
  BareBullet(const BareBullet&) = delete;
  BareBullet& operator=(const BareBullet&) = delete;

  btCollisionShape* box(const Vec3& size) {
    shapes.push_back(std::make_unique<btBoxShape>(bt(glm::max(size, Vec3(1e-3f)) * 0.5f)));
    return shapes.back().get();
  }

  // A box that never moves, asleep from the start.
  void addStatic(const Vec3& size, const Vec3& position, const Quat& rotation = Quat(1, 0, 0, 0)) {
    auto o = std::make_unique<btCollisionObject>();
    o->setCollisionShape(box(size));
    o->setWorldTransform(
        btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), bt(position)));
    o->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
    world.addCollisionObject(o.get(), btBroadphaseProxy::StaticFilter,
                             btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
    o->forceActivationState(ISLAND_SLEEPING);
    objects.push_back(std::move(o));
  }
};

}  // namespace morva::bench
