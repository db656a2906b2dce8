/*
 * Steps small scenes and checks what rigid bodies, hinges, ignored collider pairs and a
 * controller's trigger do as settings change in mid-run. Cases on the shared fixture start with a
 * floor whose top lies at y 0, so a box at rest has its centre at half its height, and expected
 * values are worked out from box sizes in that way. Waiting for sleep or for a fall goes through
 * stepUntil with a limit on the steps. The last part runs one larger scene in two separate
 * fixtures and demands equal positions without tolerance.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>

#include "house_block.h"

namespace morva::test {
namespace {

class Bodies : public PhysicsFixture {
 protected:
  void SetUp() override { floor = box("Golv", {-10, -0.3f, -10}, {10, 0, 10}, "golv"); }
  // Height of the body's centre, not of its underside, so compare it with half the box's height
  // for a body lying on the floor.
  float heightOf(const Rigidbody* rb) const { return rb->object().transform().position().y; }
  BoxCollider* floor = nullptr;
};

TEST_F(Bodies, AKinematicBoxSwitchedToDynamicFallsAndComesToRestOnTheFloor) {
  Rigidbody* plank = crate("Planka", {0, 3, 0}, {2, 0.2f, 0.4f}, true);
  steps(20);
  // A kinematic body takes no part in gravity, so the height has not drifted during the twenty
  // steps.
  EXPECT_FLOAT_EQ(heightOf(plank), 3);
  plank->setKinematic(false);
  steps(5);
  EXPECT_LT(heightOf(plank), 3);
  ASSERT_TRUE(stepUntil(500, [&] { return plank->isSleeping(); }));
  // The plank is 0.2 high, so lying flat puts its centre at 0.1.
  EXPECT_NEAR(heightOf(plank), 0.1f, 0.02f);
  EXPECT_NEAR(glm::length(plank->velocity()), 0, 0.05f);
}

TEST_F(Bodies, AKinematicBoardWhoseColliderIsSwitchedOffNoLongerCarriesOrStops) {
  Rigidbody* board = crate("bit1", {0, 1, 0}, {2, 0.1f, 2}, true);
  steps(2);
  RaycastHit hit;
  // The ray runs from y 3 down to y -2 and so crosses both the board and the floor; whichever is
  // solid and higher answers.
  ASSERT_TRUE(physics.raycast({0, 3, 0}, {0, -1, 0}, 5, hit));
  EXPECT_EQ(&hit.collider->object(), &board->object());
  board->object().getComponent<BoxCollider>()->setEnabled(false);
  steps(1);
  ASSERT_TRUE(physics.raycast({0, 3, 0}, {0, -1, 0}, 5, hit));
  EXPECT_EQ(&hit.collider->object(), &floor->object()) << "the ray still meets the board";
  board->object().getComponent<BoxCollider>()->setEnabled(true);
  steps(1);
  ASSERT_TRUE(physics.raycast({0, 3, 0}, {0, -1, 0}, 5, hit));
  EXPECT_EQ(&hit.collider->object(), &board->object()) << "switched back on, it is there again";
  // A capsule standing on it falls once it is switched off.
  CharacterController* cc = player({0, 1.05f, 0});
  steps(10);
  // The board is 0.1 thick and centred at y 1, so its top is at 1.05. The feet stay kSkin above
  // whatever they stand on, here and on the floor below.
  ASSERT_NEAR(feetOf(*cc), 1.05f + kSkin, 0.05f);
  board->object().getComponent<BoxCollider>()->setEnabled(false);
  steps(60);
  EXPECT_NEAR(feetOf(*cc), kSkin, 0.05f) << "the capsule still stands on the switched-off board";
}

TEST_F(Bodies, ADynamicBodySwitchedToKinematicStopsWhereItIs) {
  Rigidbody* rb = crate("Box", {0, 5, 0}, {0.5f, 0.5f, 0.5f}, false);
  steps(10);
  // Taken after ten steps of falling, so the body has speed to lose when it turns kinematic.
  float y = heightOf(rb);
  rb->setKinematic(true);
  steps(20);
  EXPECT_FLOAT_EQ(heightOf(rb), y);
  EXPECT_EQ(rb->velocity(), Vec3(0));
}

TEST_F(Bodies, WithoutGravityABodyKeepsItsVelocity) {
  Rigidbody* rb = crate("Bolt", {0, 5, 0}, {0.1f, 0.1f, 0.5f}, false, 0.1f);
  rb->setUseGravity(false);
  rb->setVelocity({0, 0, 2});
  steps(50);
  // Fifty steps at 2 m/s cover 2 m, which works out to 0.02 s a step.
  EXPECT_NEAR(rb->object().transform().position().z, 2, 0.02f);
  EXPECT_NEAR(heightOf(rb), 5, 1e-4);
}

TEST_F(Bodies, ForceAtAPointOffTheCentreTurnsTheBody) {
  Rigidbody* spun = crate("Spun", {-3, 5, 0}, {1, 1, 1}, false);
  Rigidbody* pushed = crate("Pushed", {3, 5, 0}, {1, 1, 1}, false);
  for (Rigidbody* rb : {spun, pushed}) rb->setUseGravity(false);
  // The point is 0.5 to the side of the centre at x -3, so 500 along z gives a torque of 250 about
  // the vertical axis. The other body gets the same force through its centre, which moves it
  // without turning it.
  spun->addForceAtPosition({0, 0, 500}, {-2.5f, 5, 0});
  pushed->addForceAtPosition({0, 0, 500}, {3, 5, 0});
  steps(1);
  EXPECT_GT(glm::length(spun->angularVelocity()), 0.1f);
  EXPECT_NEAR(glm::length(pushed->angularVelocity()), 0, 1e-4);
  EXPECT_GT(pushed->velocity().z, 0.5f);
}

TEST_F(Bodies, ADestroyedHingeLetsWhatHungOnItFall) {
  Rigidbody* plank = crate("Planka2", {0, 3, 0}, {2, 0.2f, 0.2f}, false);
  auto* hinge = plank->object().addComponent<HingeJoint>();
  // The anchor is in the plank's own space: -1 is the left end of a plank 2 long, at world (-1, 3,
  // 0). With no connected body the hinge holds to the world. The centre is 1 m from that end and
  // can sink to y 2 at the lowest, above the 1.5 checked below.
  hinge->anchor = {-1, 0, 0};
  hinge->axis = {0, 0, 1};
  steps(100);
  // It swings about its left end, which stays up.
  EXPECT_GT(heightOf(plank), 1.5f);
  EXPECT_EQ(physics.stats().joints, 1u);
  world.destroy(hinge);
  steps(2);  // gone at the end of the first frame, out of the world at the next step
  EXPECT_EQ(physics.stats().joints, 0u);
  ASSERT_TRUE(stepUntil(300, [&] { return heightOf(plank) < 0.5f; }));
}

TEST_F(Bodies, AHingeHoldsOnWhileItsBodiesAreRebuilt) {
  Rigidbody* top = crate("Top", {0, 3, 0}, {0.5f, 0.5f, 0.5f}, true);
  Rigidbody* hanging = crate("Hanging", {0, 2, 0}, {0.5f, 0.5f, 0.5f}, false);
  auto* hinge = hanging->object().addComponent<HingeJoint>();
  hinge->connectedBody = top;
  // Half a metre above the hanging box's centre is y 2.5, midway between the two bodies.
  hinge->anchor = {0, 0.5f, 0};
  steps(10);
  floor->setEnabled(false);  // an unrelated rebuild
  steps(10);
  // Switching the floor off and on rebuilds a body the hinge does not touch, and the mass change
  // then rebuilds one that it holds. The joint must come through both.
  floor->setEnabled(true);
  hanging->setMass(5);  // the held body itself is rebuilt
  steps(10);
  // Only the top is moved. The hanging box can get to x 1 only if the hinge pulls it there, and
  // the sixty steps give the swing time to die down.
  top->object().transform().setPosition({1, 3, 0});  // the kinematic side moves
  steps(60);
  EXPECT_EQ(physics.stats().joints, 1u);
  EXPECT_NEAR(hanging->object().transform().position().x, 1, 0.1f);
  EXPECT_NEAR(heightOf(hanging), 2, 0.1f);
  hinge->setEnabled(false);
  steps(1);
  EXPECT_EQ(physics.stats().joints, 0u);
}

TEST_F(Bodies, AHingeWaitsForItsBodyAndWarnsOnceWithoutOne) {
  Object* o = world.create("Lamp");
  o->transform().setPosition({0, 3, 0});
  o->addComponent<BoxCollider>()->setSize({0.3f, 0.3f, 0.3f});
  auto* hinge = o->addComponent<HingeJoint>();
  hinge->anchor = {0, 0.5f, 0};
  // The hinge has no Rigidbody beside it yet, so no joint may be made, and the log must say which
  // object is at fault.
  steps(3);
  EXPECT_EQ(physics.stats().joints, 0u);
  EXPECT_TRUE(world.log().contains("HingeJoint on Lamp needs a Rigidbody"));
  // The body arrives after the hinge was added, and the waiting hinge must then bind by itself,
  // with no further call.
  o->addComponent<Rigidbody>();
  steps(60);
  EXPECT_EQ(physics.stats().joints, 1u);
  // Sixty steps of free fall last 1.2 s and would have taken the lamp from y 3 to the floor, so a
  // height above 2.5 shows that the joint holds.
  EXPECT_GT(o->transform().position().y, 2.5f);
}

TEST_F(Bodies, AHingeBetweenTwoBodiesKeepsThemTogether) {
  Rigidbody* top = crate("Top", {0, 3, 0}, {0.5f, 0.5f, 0.5f}, true);
  Rigidbody* hanging = crate("Hanging", {0, 2, 0}, {0.5f, 0.5f, 0.5f}, false);
  auto* hinge = hanging->object().addComponent<HingeJoint>();
  hinge->connectedBody = top;
  hinge->anchor = {0, 0.5f, 0};
  steps(60);
  // The anchor is straight above the centre, so gravity has nothing to swing and the box keeps its
  // starting height.
  EXPECT_NEAR(heightOf(hanging), 2, 0.05f);
}

TEST_F(Bodies, ADetachedChildKeepsItsWorldPoseAndFallsFromThere) {
  Object* car = world.create("Car");
  car->transform().setPosition({2, 2, 0});
  car->transform().setEulerAngles({0, 90, 0});
  Rigidbody* bonnet = crate("Motorhuv", {0, 0, 0}, {0.5f, 0.1f, 0.5f}, true);
  bonnet->object().setParent(car, false);
  // Turned 90 degrees about y, the car's local z points along world x. The local (0, 1, 1)
  // therefore lands at (2 + 1, 2 + 1, 0) = (3, 3, 0).
  bonnet->object().transform().setLocalPosition({0, 1, 1});
  steps(1);
  Vec3 before = bonnet->object().transform().position();
  EXPECT_NEAR(before.x, 3, 1e-4);
  // Passing true keeps the world pose. With false, the local (0, 1, 1) would be read as a world
  // position and the bonnet would jump.
  bonnet->object().setParent(nullptr, true);
  bonnet->setKinematic(false);
  EXPECT_EQ(bonnet->object().transform().position(), before);
  steps(5);
  Vec3 after = bonnet->object().transform().position();
  EXPECT_NEAR(after.x, before.x, 1e-3);
  EXPECT_LT(after.y, before.y);
}

TEST_F(Bodies, KinematicBodiesFollowAMovingParent) {
  Object* door = world.create("DoorPivot");
  Rigidbody* leaf = crate("Leaf", {0, 0, 0}, {1, 2, 0.1f}, true);
  leaf->object().setParent(door, false);
  leaf->object().transform().setLocalPosition({0.5f, 1, 0});
  // Only the parent moves. The leaf's own local position stays as it was, so the physics has to
  // notice the change through the parent.
  door->transform().setPosition({0, 0, 4});
  steps(1);
  RaycastHit hit;
  ASSERT_TRUE(physics.raycast({0.5f, 1, 0}, {0, 0, 1}, 10, hit));
  EXPECT_EQ(hit.object, &leaf->object());
  // The leaf's centre is now at z 4 and it is 0.1 thick, so the face towards the ray is at 3.95.
  EXPECT_NEAR(hit.distance, 3.95f, 1e-3);
}

TEST_F(Bodies, ASleepingBodyFallsWhenTheStaticColliderUnderItMovesAway) {
  BoxCollider* table = box("Table", {-1, 0.8f, -1}, {1, 1, 1});
  // The table's top is at 1 and the vase is 0.3 high, so at 1.15 it starts out resting and soon
  // sleeps.
  Rigidbody* vase = crate("Vas", {0, 1.15f, 0}, {0.3f, 0.3f, 0.3f}, false);
  ASSERT_TRUE(stepUntil(500, [&] { return vase->isSleeping(); }));
  // Moving the support has to wake the vase; a body left asleep would hang in the air at 1.15.
  table->object().transform().setPosition({5, 0.9f, 0});
  steps(60);
  EXPECT_LT(heightOf(vase), 0.3f);
}

TEST_F(Bodies, ATeleportedDynamicBodyMovesThere) {
  Rigidbody* bolt = crate("Bolt", {0, 0.3f, 0}, {0.5f, 0.5f, 0.5f}, false);
  steps(5);
  bolt->object().transform().setPosition({4, 3, 4});
  steps(1);
  EXPECT_NEAR(bolt->object().transform().position().x, 4, 1e-3);
  // The body had been near the floor. From y 3, one step of falling costs far less than the 0.1
  // allowed.
  EXPECT_GT(heightOf(bolt), 2.9f);
}

TEST_F(Bodies, IgnoredCollidersPassThroughAndRestoredOnesCollide) {
  Rigidbody* rb = crate("Box", {0, 1, 0}, {0.5f, 0.5f, 0.5f}, false);
  auto* boxCollider = rb->object().getComponent<BoxCollider>();
  physics.ignoreCollision(*boxCollider, *floor);
  // Asked in the opposite order to the call above: the pair has no first and second.
  EXPECT_TRUE(physics.collisionIgnored(*floor, *boxCollider));
  // The floor's underside is at -0.3, so a centre below -1 means that the box went right through.
  ASSERT_TRUE(stepUntil(200, [&] { return heightOf(rb) < -1; }));
  physics.ignoreCollision(*boxCollider, *floor, false);
  rb->object().transform().setPosition({0, 1, 0});
  // Clears the speed gathered in the fall, so that the box drops onto the floor from rest.
  rb->setVelocity({0, 0, 0});
  steps(150);
  EXPECT_NEAR(heightOf(rb), 0.25f, 0.02f);
}

TEST_F(Bodies, IgnoringSurvivesSwitchingAColliderOffAndOn) {
  Rigidbody* rb = crate("Box", {0, 1, 0}, {0.5f, 0.5f, 0.5f}, false);
  auto* boxCollider = rb->object().getComponent<BoxCollider>();
  physics.ignoreCollision(*boxCollider, *floor);
  floor->setEnabled(false);
  // A single step with the floor gone is too short for the box, whose underside starts at 0.75, to
  // fall past it. Getting below therefore depends on the pair still being ignored once the floor
  // is back.
  steps(1);
  floor->setEnabled(true);
  ASSERT_TRUE(stepUntil(200, [&] { return heightOf(rb) < -1; }));
}

// A box collider that always lives in the same block of memory, as an allocator that hands a
// freed block straight back would place it.
struct PooledBox : BoxCollider {
  // Each allocation returns the same static block, so no more than one PooledBox may be alive at a
  // time.
  static void* operator new(size_t size) {
    alignas(std::max_align_t) static unsigned char block[sizeof(BoxCollider) + 64];
    EXPECT_LE(size, sizeof block);
    return block;
  }
  // Nothing to give back, as the block is static and not from the heap. The destructor has already
  // run by the time this is called.
  static void operator delete(void*) {}
};

TEST_F(Bodies, AnIgnoredPairDiesWithItsColliderEvenOneNeverWoken) {
  Object* ghost = world.create("Ghost");
  ghost->setActive(false);
  auto* first = ghost->addComponent<PooledBox>();  // never woken, so it never tells physics
  // The pair is recorded for a collider that has not reached the physics, so cleaning it up cannot
  // rely on the collider being taken out of the simulation.
  physics.ignoreCollision(*first, *floor);
  world.destroy(ghost);
  steps(1);
  Object* o = world.create("Crate");
  // Kept inactive until size, position and body are set, so that the object wakes with its final
  // settings.
  o->setActive(false);
  auto* fresh = o->addComponent<PooledBox>();
  // Only the addresses are compared, since the first collider is already destroyed. With two
  // different addresses an old ignore entry could not match the new collider, and the case would
  // prove nothing.
  ASSERT_EQ(static_cast<void*>(fresh), static_cast<void*>(first)) << "the test needs the reuse";
  fresh->setSize({0.5f, 0.5f, 0.5f});
  o->transform().setPosition({0, 2, 0});
  o->addComponent<Rigidbody>();
  o->setActive(true);
  EXPECT_FALSE(physics.collisionIgnored(*fresh, *floor));
  steps(150);
  EXPECT_GT(o->transform().position().y, 0.1f) << "fell through the floor";
  world.destroy(o);
  steps(1);
}

// A trigger on the player's own object goes where the controller moves him.
TEST_F(Bodies, ATriggerOnTheControllersObjectFollowsItsMoves) {
  CharacterController* cc = player({0, 0, 0});
  auto* sense = cc->object().addComponent<BoxCollider>();
  sense->setSize({1, 1, 1});
  sense->setTrigger(true);
  steps(2);
  // Fifty moves of 0.05 come to 2.5 m, so a trigger left behind at the start would miss the 2.0
  // asked for below.
  for (int i = 0; i < 50; ++i) {
    cc->move({0.05f, 0, 0});
    steps(1);
  }
  // These volumes show where the physics holds the collider, which is what must be compared with
  // the transform.
  auto volumes = physics.debugVolumes();
  auto found = std::find_if(volumes.begin(), volumes.end(),
                            [&](const auto& v) { return v.collider == sense; });
  ASSERT_NE(found, volumes.end());
  float centre = (found->min.x + found->max.x) / 2;
  EXPECT_NEAR(centre, cc->transform().position().x, 0.05f);
  EXPECT_GT(centre, 2.0f);
}

TEST_F(Bodies, VelocitiesAndForcesThatAreNotNumbersAreIgnored) {
  Rigidbody* rb = crate("Box", {0, 0.25f, 0}, {0.5f, 0.5f, 0.5f}, false);
  steps(5);
  // The three calls each carry the bad number in a different place: the velocity, the force, and
  // the point at which an otherwise finite force acts.
  rb->setVelocity({std::nanf(""), 0, 0});
  rb->addForce({0, INFINITY, 0});
  rb->addForceAtPosition({1, 0, 0}, {std::nanf(""), 0, 0});
  steps(5);
  Vec3 p = rb->object().transform().position();
  EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
  EXPECT_TRUE(world.log().contains("that is not a number was ignored"));
}

TEST_F(Bodies, HeadlessBodiesWithoutPhysicsKeepTheirSettings) {
  // This world has no physics attached, so the body has only its own fields to keep.
  World bare;
  Object* o = bare.create("Loose");
  auto* rb = o->addComponent<Rigidbody>();
  rb->setVelocity({1, 2, 3});
  rb->addForce({0, 10, 0});
  rb->setKinematic(true);
  EXPECT_TRUE(rb->isKinematic);
  // Turning kinematic clears the velocity set above, just as it does in a simulated world, so the
  // frame that follows leaves the object at the origin.
  EXPECT_EQ(rb->velocity(), Vec3(0));
  bare.frame(kStep);
  EXPECT_EQ(o->transform().position(), Vec3(0));
}

}  // namespace
}  // namespace morva::test

namespace morva::test {
namespace {

// The same scene run twice gives the same result to the last bit, whatever the addresses.
class Replay : public PhysicsFixture {
 public:
  // GoogleTest's base class leaves TestBody pure virtual. Defining it lets the class be created by
  // hand, and as SetUp is then not called, run() has to build the scene itself.
  void TestBody() override {}
  std::vector<Vec3> run() {
    buildHouseBlock();
    std::vector<Object*> crates;
    // The crates go up in rows of four, each one 0.5 higher than the last. Crate 5, for example,
    // starts at x 8.45, y 3.5, z 3.3, and the overlapping columns make them strike each other on
    // the way down.
    for (int i = 0; i < 12; ++i)
      crates.push_back(&crate("Crate", {8 + (i % 4) * 0.45f, 1 + i * 0.5f, 3 + (i / 4) * 0.3f},
                              {0.4f, 0.4f, 0.4f}, false)
                            ->object());
    // Removing one from the middle brings deletion into the replay as well. Its pointer stays in
    // the list just to be compared and skipped, and must not be dereferenced.
    world.destroy(crates[3]);
    CharacterController* cc = player({7, 0, 3});
    walker->speed = {2, 0, 0.3f};
    steps(150);
    // The player comes first, then the eleven crates left, so both runs return twelve positions in
    // the same order.
    std::vector<Vec3> out{cc->transform().position()};
    for (Object* o : crates)
      if (o != crates[3]) out.push_back(o->transform().position());
    return out;
  }
};

TEST(PhysicsReplay, ARunRepeatsExactly) {
  auto first = std::make_unique<Replay>();
  std::vector<Vec3> a = first->run();
  auto filler = std::make_unique<std::vector<char>>(12345);  // move the heap along
  // The first fixture is still alive here, so the second run cannot be given the same addresses.
  auto second = std::make_unique<Replay>();
  std::vector<Vec3> b = second->run();
  ASSERT_EQ(a.size(), b.size());
  // Exact equality is the point of the test; a tolerance would hide a result that depends on
  // addresses or on iteration order.
  for (size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i], b[i]) << i;
}

}  // namespace
}  // namespace morva::test
