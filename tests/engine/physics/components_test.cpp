/*
 * Checks that the physics components can be created by name and declare the settings a scene gives
 * them, then how mesh colliders behave. The first two cases need a registry and no world, while
 * the others run on the physics fixture. There a mesh gets its shape either from lists of vertices
 * and triangles or from a size alone. Bad lists must be reported in the log and leave the collider
 * out, and a mesh on a dynamic body must still fall and come to rest.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "house_block.h"

namespace morva::test {
namespace {

TEST(PhysicsComponents, EveryTypeIsRegisteredUnderItsSceneName) {
  ComponentRegistry registry;
  registerPhysicsComponents(registry);
  for (const char* name : {"BoxCollider", "SphereCollider", "CapsuleCollider", "MeshCollider",
                           "Rigidbody", "HingeJoint", "CharacterController"}) {
    auto c = registry.create(name);
    ASSERT_NE(c, nullptr) << name;
    // The name used for creating and the name the component gives itself must agree, or a lookup
    // by one would not match the other.
    EXPECT_STREQ(c->typeName(), name);
  }
}

TEST(PhysicsComponents, SceneSettingsAreDeclaredFields) {
  ComponentRegistry registry;
  registerPhysicsComponents(registry);
  struct Case {
    const char* type;
    std::vector<const char*> fields;
  } cases[] = {
      {"BoxCollider", {"center", "size", "isTrigger"}},
      {"SphereCollider", {"center", "radius", "isTrigger"}},
      {"CapsuleCollider", {"center", "radius", "height", "direction", "isTrigger"}},
      {"MeshCollider", {"convex", "isTrigger", "vertices", "triangles", "size"}},
      {"Rigidbody", {"mass", "useGravity", "isKinematic", "drag", "angularDrag"}},
      {"HingeJoint", {"connectedBody", "anchor", "axis"}},
      {"CharacterController",
       {"height", "radius", "center", "stepOffset", "slopeLimit", "skinWidth"}},
  };
  for (const Case& c : cases) {
    auto component = registry.create(c.type);
    Declaration d;
    component->declare(d);
    // Only the presence of these fields is checked. A renamed or dropped field fails here, while
    // an extra one goes unnoticed.
    for (const char* field : c.fields) EXPECT_NE(d.find(field), nullptr) << c.type << "." << field;
  }
}

class MeshErrors : public PhysicsFixture {};

TEST_F(MeshErrors, MalformedListsAreReportedWithTheObjectAndLeaveTheColliderOut) {
  struct Case {
    std::vector<float> vertices;
    std::vector<int> triangles;
    const char* says;
  } cases[] = {
      {{0, 0, 0, 1, 0, 0, 0, 1}, {0, 1, 2}, "three per vertex"},
      {{0, 0, 0, 1, 0, 0, 0, 1, 0}, {0, 1}, "three per triangle"},
      {{0, 0, 0, 1, 0, 0, 0, 1, 0}, {0, 1, 7}, "outside the 3 vertices"},
  };
  // Each row breaks one rule: eight numbers do not divide into threes, two indices do not make a
  // triangle, and index 7 points past three vertices.
  for (const Case& c : cases) {
    // Clears the messages of the row before, which also name "Broken" and could satisfy the checks
    // below.
    world.log().clearRecent();
    Object* o = world.create("Broken");
    auto* mesh = o->addComponent<MeshCollider>();
    mesh->vertices = c.vertices;
    mesh->triangles = c.triangles;
    mesh->refresh();
    RaycastHit hit;
    EXPECT_FALSE(physics.raycast({0.2f, 0.2f, -1}, {0, 0, 1}, 5, hit)) << c.says;
    EXPECT_TRUE(world.log().contains("MeshCollider on Broken")) << c.says;
    EXPECT_TRUE(world.log().contains(c.says)) << mesh->meshError();
    // The destruction and the step after it leave the next row an empty scene.
    world.destroy(o);
    steps(1);
  }
}

TEST_F(MeshErrors, AGivenTriangleIsHitFromItsFront) {
  Object* o = world.create("Panel");
  auto* mesh = o->addComponent<MeshCollider>();
  // Going round in this order, the right-hand rule gives a normal along -z, so the front faces the
  // first ray, which starts at z -1.
  mesh->vertices = {0, 0, 0, 0, 1, 0, 1, 0, 0};
  mesh->triangles = {0, 1, 2};
  mesh->refresh();
  RaycastHit hit;
  ASSERT_TRUE(physics.raycast({0.2f, 0.2f, -1}, {0, 0, 1}, 5, hit));
  EXPECT_EQ(hit.collider, mesh);
  // The same spot from behind: a triangle is solid from one side only.
  EXPECT_FALSE(physics.raycast({0.2f, 0.2f, 1}, {0, 0, -1}, 5, hit));
}

TEST_F(MeshErrors, AKinematicMeshDoorSwitchedToDynamicAndConvexFalls) {
  box("Golv", {-5, -0.3f, -5}, {5, 0, 5});
  Object* o = world.create("PrisonDoor");
  o->transform().setPosition({0, 2, 0});
  auto* mesh = o->addComponent<MeshCollider>();
  mesh->size = {1, 0.2f, 1};
  auto* rb = o->addComponent<Rigidbody>();
  // While kinematic, the body may keep its mesh as it is, and the ray from above must find it.
  rb->setKinematic(true);
  steps(10);
  RaycastHit hit;
  ASSERT_TRUE(physics.raycast({0, 5, 0}, {0, -1, 0}, 10, hit));
  EXPECT_EQ(hit.collider, mesh);
  // The body turns dynamic one line before its mesh turns convex. No step runs in between, but the
  // pair must accept that state without failing.
  rb->setKinematic(false);
  mesh->setConvex(true);
  ASSERT_TRUE(stepUntil(300, [&] { return rb->isSleeping(); }));
  // The mesh is 0.2 high, so it rests with its centre at 0.1.
  EXPECT_NEAR(o->transform().position().y, 0.1f, 0.03f);
}

TEST_F(MeshErrors, ANonConvexMeshOnADynamicBodyFallsAsItsHull) {
  box("Golv", {-5, -0.3f, -5}, {5, 0, 5});
  Object* o = world.create("Door");
  o->transform().setPosition({0, 2, 0});
  auto* mesh = o->addComponent<MeshCollider>();
  mesh->size = {1, 0.2f, 1};
  mesh->refresh();
  auto* rb = o->addComponent<Rigidbody>();
  // Convex is not asked for here, so the dynamic body must be given a hull by itself. The hull of
  // a box is the same box, which is why the resting height is again 0.1.
  ASSERT_TRUE(stepUntil(300, [&] { return rb->isSleeping(); }));
  EXPECT_NEAR(o->transform().position().y, 0.1f, 0.05f);
}

}  // namespace
}  // namespace morva::test
