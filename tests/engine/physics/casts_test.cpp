/*
 * Sends rays, spheres and lines at two walls that stand one behind the other and checks which
 * collider answers, at what point and at what distance. When the near wall is taken out of play,
 * by a mask, a trigger flag, a move or a start inside it, the far wall answers in its place, which
 * tells a skipped collider from a cast that failed. Further cases add a body, a controller or a
 * mesh in front of the walls, or hang a collider on a parent that changes.
 */
#include <gtest/gtest.h>

#include "house_block.h"

namespace morva::test {
namespace {

class Casts : public PhysicsFixture {
 protected:
  // Two walls across the x axis: near at x 5 .. 5.2, far at x 8 .. 8.2.
  void SetUp() override {
    nearWall = box("Near", {5, 0, -1}, {5.2f, 2, 1});
    farWall = box("Far", {8, 0, -1}, {8.2f, 2, 1});
  }
  BoxCollider* nearWall = nullptr;
  BoxCollider* farWall = nullptr;
  // Level with the middle of the walls, which are 2 high, so the distance to a wall is simply its
  // x.
  const Vec3 origin{0, 1, 0};
  const Vec3 east{1, 0, 0};
};

TEST_F(Casts, RayReportsTheFirstColliderWithPointNormalAndDistance) {
  RaycastHit hit;
  // The direction is three units long, yet the distance below is still 5: casts normalise the
  // direction and measure in metres.
  ASSERT_TRUE(physics.raycast(origin, east * 3.0f, 100, hit));
  EXPECT_EQ(hit.collider, nearWall);
  EXPECT_EQ(hit.object, &nearWall->object());
  EXPECT_NEAR(hit.distance, 5, 1e-3);
  EXPECT_NEAR(hit.point.x, 5, 1e-3);
  EXPECT_NEAR(hit.point.y, 1, 1e-3);
  EXPECT_NEAR(hit.normal.x, -1, 1e-3);
}

TEST_F(Casts, RayLengthIsInclusiveUpToTheSurface) {
  // The near face is at exactly 5, so a length of 5.0 must hit while 4.999 must not.
  struct Case {
    float length;
    bool hits;
  } cases[] = {{4.9f, false}, {5.0f, true}, {4.999f, false}, {5.001f, true}, {100, true}};
  for (const Case& c : cases) {
    RaycastHit hit;
    EXPECT_EQ(physics.raycast(origin, east, c.length, hit), c.hits) << "length " << c.length;
  }
}

TEST_F(Casts, LayerMaskSkipsExcludedLayers) {
  // The near wall is now on layer 8. A mask with every bit but 8 passes on to the far wall, bit 8
  // alone finds the near one, and a mask of 0 finds nothing.
  nearWall->object().setLayer(8);
  struct Case {
    unsigned mask;
    const Component* expected;
  } cases[] = {{kAllLayers, nearWall}, {~(1u << 8), farWall}, {1u << 8, nearWall}, {0, nullptr}};
  for (const Case& c : cases) {
    RaycastHit hit;
    bool any = physics.raycast(origin, east, 100, c.mask, hit);
    EXPECT_EQ(any ? hit.collider : nullptr, c.expected) << "mask " << std::hex << c.mask;
  }
}

TEST_F(Casts, TriggersAndDisabledCollidersAreNotHit) {
  nearWall->setTrigger(true);
  RaycastHit hit;
  // The near wall is now a trigger, which a cast passes through, so the far wall is the first
  // solid hit.
  ASSERT_TRUE(physics.raycast(origin, east, 100, hit));
  EXPECT_EQ(hit.collider, farWall);
  farWall->setEnabled(false);
  EXPECT_FALSE(physics.raycast(origin, east, 100, hit));
  farWall->object().setActive(true);
  farWall->setEnabled(true);
  EXPECT_TRUE(physics.raycast(origin, east, 100, hit));
}

TEST_F(Casts, ACastStartingInsideAColliderDoesNotReportIt) {
  RaycastHit hit;
  ASSERT_TRUE(physics.raycast({5.1f, 1, 0}, east, 100, hit));
  EXPECT_EQ(hit.collider, farWall);
  // The sphere spans x 4.8 to 5.4 and so overlaps the wall's whole thickness at the start, where
  // the ray above was a single point inside it.
  ASSERT_TRUE(physics.sphereCast({5.1f, 1, 0}, 0.3f, east, 100, hit));
  EXPECT_EQ(hit.collider, farWall);
}

TEST_F(Casts, LinecastReportsWhatStandsBetweenTwoPoints) {
  RaycastHit hit;
  ASSERT_TRUE(physics.linecast(origin, {10, 1, 0}, hit));
  EXPECT_EQ(hit.collider, nearWall);
  ASSERT_TRUE(physics.linecast({6, 1, 0}, {10, 1, 0}, hit));
  EXPECT_EQ(hit.collider, farWall);
  // Measured from the first point given: 8 - 6 = 2.
  EXPECT_NEAR(hit.distance, 2, 1e-3);
  // Both ends lie in the gap between the walls, which runs from 5.2 to 8.
  EXPECT_FALSE(physics.linecast({5.5f, 1, 0}, {7.5f, 1, 0}, hit));
  // Two equal points give no direction to cast along, which counts as nothing in between.
  EXPECT_FALSE(physics.linecast(origin, origin, hit));
}

TEST_F(Casts, RaycastAllListsEveryHitNearestFirst) {
  auto hits = physics.raycastAll(origin, east, 100);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].collider, nearWall);
  EXPECT_EQ(hits[1].collider, farWall);
  EXPECT_NEAR(hits[1].distance, 8, 1e-3);
}

TEST_F(Casts, SphereCastTouchesWhatARayWouldMiss) {
  RaycastHit hit;
  Vec3 above{0, 2.2f, 0};  // the walls end at y 2
  EXPECT_FALSE(physics.raycast(above, east, 100, hit));
  // The ray passes 0.2 above the walls, but a sphere of radius 0.5 reaches down to 1.7. It meets
  // the top edge with its centre still short of x 5 by the root of 0.25 - 0.04, about 0.46, so the
  // distance is near 4.54.
  ASSERT_TRUE(physics.sphereCast(above, 0.5f, east, 100, hit));
  EXPECT_EQ(hit.collider, nearWall);
  EXPECT_NEAR(hit.point.y, 2, 0.05);
  EXPECT_LT(hit.distance, 5);
  // After 3 m the front of the sphere has come to 3.5, well short of the wall.
  EXPECT_FALSE(physics.sphereCast(above, 0.5f, east, 3, hit));
}

TEST_F(Casts, CollidersFollowTheirObjectWhenItMoves) {
  nearWall->object().transform().setPosition({20, 1, 0});
  RaycastHit hit;
  // No step has run since the move, so the cast itself must see that the wall has left its old
  // place.
  ASSERT_TRUE(physics.raycast(origin, east, 100, hit));
  EXPECT_EQ(hit.collider, farWall);
  nearWall->object().transform().setPosition({3.1f, 1, 0});
  ASSERT_TRUE(physics.raycast(origin, east, 100, hit));
  steps(1);
  ASSERT_TRUE(physics.raycast(origin, east, 100, hit));
  EXPECT_EQ(hit.collider, nearWall);
  // The wall is 0.2 thick and now centred at 3.1, which puts its near face at 3.0.
  EXPECT_NEAR(hit.distance, 3, 1e-3);
}

TEST_F(Casts, TheHitNamesTheColliderOfABodyThatWasStruck) {
  Rigidbody* rb = crate("Crate", {3, 1, 0}, {0.5f, 0.5f, 0.5f}, true);
  auto* second = rb->object().addComponent<SphereCollider>();
  // The offset lifts the sphere to y 3, clear of the box at y 1. One body thus has two colliders
  // at different heights, and the hit must name the one that was struck.
  second->center = {0, 2, 0};
  second->radius = 0.25f;
  // The centre and radius were written straight into the fields, so refresh() is needed to pass
  // them on to the physics.
  second->refresh();
  RaycastHit hit;
  ASSERT_TRUE(physics.raycast(origin, east, 100, hit));
  EXPECT_EQ(hit.object, &rb->object());
  EXPECT_EQ(hit.collider, rb->object().getComponent<BoxCollider>());
  ASSERT_TRUE(physics.raycast({0, 3, 0}, east, 100, hit));
  EXPECT_EQ(hit.collider, second);
}

TEST_F(Casts, TheControllerIsHitOnItsObjectsLayer) {
  CharacterController* cc = player({2, 0, 0});
  RaycastHit hit;
  ASSERT_TRUE(physics.raycast(origin, east, 100, hit));
  EXPECT_EQ(hit.collider, cc);
  // The same ray with the player's layer masked out goes through the controller to the wall behind
  // it.
  ASSERT_TRUE(physics.raycast(origin, east, 100, ~(1u << kPlayerLayer), hit));
  EXPECT_EQ(hit.collider, nearWall);
}

TEST_F(Casts, MeshCollidersAreHitOnTheirFrontFaces) {
  Object* o = world.create("Shelf");
  o->transform().setPosition({3, 1, 0});
  auto* mesh = o->addComponent<MeshCollider>();
  mesh->size = {0.4f, 0.4f, 0.4f};
  mesh->refresh();
  RaycastHit hit;
  ASSERT_TRUE(physics.raycast(origin, east, 100, hit));
  EXPECT_EQ(hit.collider, mesh);
  // The mesh is 0.4 wide and centred at x 3, so its near side is at 2.8.
  EXPECT_NEAR(hit.distance, 2.8f, 1e-3);
  ASSERT_TRUE(physics.raycast({3, 1, 0}, east, 100, hit));  // from inside: the back face
  EXPECT_EQ(hit.collider, nearWall);
  mesh->setConvex(true);
  ASSERT_TRUE(physics.raycast(origin, east, 100, hit));
  EXPECT_EQ(hit.collider, mesh);
}

TEST_F(Casts, DegenerateCastsFindNothing) {
  RaycastHit hit;
  // Each of these lacks something to sweep: a direction, a positive length or, for the sphere, a
  // radius.
  EXPECT_FALSE(physics.raycast(origin, Vec3(0), 100, hit));
  EXPECT_FALSE(physics.raycast(origin, east, 0, hit));
  EXPECT_FALSE(physics.raycast(origin, east, -1, hit));
  EXPECT_FALSE(physics.sphereCast(origin, 0, east, 100, hit));
}

}  // namespace
}  // namespace morva::test

namespace morva::test {
namespace {

// Re-parenting without keeping the world pose moves the collider; the physics must see it
// even when the sum of the old and new parents' move counts happens to be the same.
TEST_F(Casts, AColliderReparentedWithoutKeepingItsPoseIsFoundWhereItLands) {
  Object* p = world.create("OldParent");
  Object* q = world.create("NewParent");
  // Ten calls here and nine below keep the two parents' counts close together. The loops leave the
  // old parent at x 0.9 and the new one at z 20.8.
  for (int i = 0; i < 10; ++i) p->transform().setLocalPosition({float(i) * 0.1f, 0, 0});
  for (int i = 0; i < 9; ++i) q->transform().setLocalPosition({0, 0, 20 + float(i) * 0.1f});
  Object* post = world.create("Post", p);
  post->transform().setLocalPosition({2.1f, 1, 0});
  post->addComponent<BoxCollider>()->setSize({0.2f, 2, 0.2f});
  steps(1);
  auto before = post->transform().version();
  post->setParent(q, false);
  // The version has to change on the re-parenting itself, as the post's own local position is not
  // touched.
  EXPECT_NE(post->transform().version(), before);
  steps(1);
  RaycastHit hit;
  // The post first stood at x 2.1 + 0.9 = 3, z 0. Under the new parent the same local position
  // puts it at x 2.1, z 20.8, in the path of this ray.
  ASSERT_TRUE(physics.raycast({0, 1, 20.8f}, east, 100, hit));
  EXPECT_EQ(hit.object, post);
  // The post's old place lay on this line, so reaching the near wall shows that nothing was left
  // behind there.
  ASSERT_TRUE(physics.raycast(origin, east, 100, hit));
  EXPECT_EQ(hit.collider, nearWall);
}

}  // namespace
}  // namespace morva::test
