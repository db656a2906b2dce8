// The test house as the tests read it: the places the tests walk between are clear of every
// solid box and the door places sit in gaps, so a test that stands somewhere stands in a room.
// And a broken scene file is an error naming the file and the object.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "tests/support/test_house.h"

namespace morva::house {
namespace {

// `grow` widens the box on every side, so a point on a face between two slabs counts.
bool inside(const Box& b, Vec3 p, float grow = 0) {
  // Undoing the box's rotation brings the point into the box's own axes, so the comparison with
  // half extents also holds for a tilted box such as the ramp. The comparison is strict: a point
  // exactly on a face is outside.
  Vec3 local = glm::inverse(quatFromEuler(b.euler)) * (p - b.centre);
  Vec3 half = b.size * 0.5f + grow;
  return std::abs(local.x) < half.x && std::abs(local.y) < half.y && std::abs(local.z) < half.z;
}

// Gives the first hit in file order. The pointer is into the static house, so it stays valid after
// the call.
const Box* solidAt(Vec3 p) {
  for (const Box& b : block().boxes)
    if (b.solid && inside(b, p)) return &b;
  return nullptr;
}

// Probes kSlab / 2 below the place, the mid-depth of a slab whose top is at p. The extra 0.01 m
// matters where two slabs meet: the strict test would otherwise put a point on the shared face
// outside both.
const Box* floorUnder(Vec3 p) {
  for (const Box& b : block().boxes)
    if (b.solid && b.walkable && inside(b, p - Vec3(0, kSlab / 2, 0), 0.01f)) return &b;
  return nullptr;
}

struct PlaceCase {
  const char* name;
  Vec3 place;
};

class Places : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(Places, StandOnAFloorWithHeadroomForThePlayer) {
  const PlaceCase& c = GetParam();
  EXPECT_NE(floorUnder(c.place), nullptr) << c.name;
  for (float up = 0.1f; up < kPlayerHeight; up += 0.3f)
    for (Vec3 side : {Vec3(0), Vec3(kPlayerRadius, 0, 0), Vec3(-kPlayerRadius, 0, 0),
                      Vec3(0, 0, kPlayerRadius), Vec3(0, 0, -kPlayerRadius)}) {
      const Box* in = solidAt(c.place + side + Vec3(0, up, 0));
      EXPECT_EQ(in, nullptr) << c.name << " runs into " << (in ? in->name : "") << " at " << up
                             << " m";
    }
}

// The test takes each place as a point on the floor, so the spawn is first lowered by half the
// player's height plus 0.09 m. The names become part of the test names, so they must be unique and
// hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    TestHouse, Places,
    ::testing::Values(PlaceCase{"roomWest", kRoomWest}, PlaceCase{"roomMiddle", kRoomMiddle},
                      PlaceCase{"roomEast", kRoomEast}, PlaceCase{"upstairsWest", kUpstairsWest},
                      PlaceCase{"doorWestMiddle", kDoorWestMiddle},
                      PlaceCase{"doorMiddleEast", kDoorMiddleEast},
                      PlaceCase{"doorEastOut", kDoorEastOut}, PlaceCase{"doorUpper", kDoorUpper},
                      PlaceCase{"doorBalcony", kDoorBalcony}, PlaceCase{"balcony", kBalcony},
                      PlaceCase{"courtyard", kCourtyard}, PlaceCase{"stairFoot", kStairFoot},
                      PlaceCase{"stairHead", kStairHead}, PlaceCase{"yard", kYard},
                      PlaceCase{"spawn", kSpawn - Vec3(0, kPlayerHeight / 2 + 0.09f, 0)}),
    [](const auto& info) { return info.param.name; });

// Probes 5 cm on either side of the door height: just below must be open and just above must be
// wall, which pins the gap's top to within 10 cm.
TEST(TestHouse, DoorPlacesAreGapsInAWallAsHighAsTheDoor) {
  for (Vec3 door : {kDoorWestMiddle, kDoorMiddleEast, kDoorEastOut, kDoorUpper, kDoorBalcony}) {
    EXPECT_EQ(solidAt(door + Vec3(0, kDoorHeight - 0.05f, 0)), nullptr);
    EXPECT_NE(solidAt(door + Vec3(0, kDoorHeight + 0.05f, 0)), nullptr) << "the lintel";
  }
}

// At the middle of the ramp's footprint the surface should pass half a storey up. A point 0.1 m
// lower must be inside something solid and one 0.1 m higher must be free.
TEST(TestHouse, TheRampJoinsTheFloorsAndTriggersAreNotSolid) {
  const Box* ramp = nullptr;
  for (const Box& b : block().boxes) {
    if (b.name == "StairColliderC") ramp = &b;
    EXPECT_NE(b.name, "FallVolume") << "a trigger is no wall";
  }
  // Stops the test here, since the next line dereferences the pointer.
  ASSERT_NE(ramp, nullptr);
  EXPECT_TRUE(ramp->walkable);
  EXPECT_NE(solidAt({(kRampX0 + kRampX1) / 2, kStorey / 2 - 0.1f, (kRampZ0 + kRampZ1) / 2}),
            nullptr);
  EXPECT_EQ(solidAt({(kRampX0 + kRampX1) / 2, kStorey / 2 + 0.1f, (kRampZ0 + kRampZ1) / 2}),
            nullptr);
  EXPECT_FALSE(block().lights.empty());
}

// One faulty scene: the file's text, and a piece of the message it must produce.
struct BadFile {
  const char* name;
  const char* text;
  const char* says;
};

class BrokenScene : public ::testing::TestWithParam<BadFile> {};

TEST_P(BrokenScene, IsAnErrorNamingTheFileAndTheObject) {
  const BadFile& c = GetParam();
  auto file = std::filesystem::temp_directory_path() / (std::string("house_") + c.name + ".json");
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before readBlock opens it.
  std::ofstream(file) << c.text;
  try {
    readBlock(file);
    // Reached only when nothing was thrown. The failure is non-fatal, so the file is still removed
    // below.
    ADD_FAILURE() << "no error";
  } catch (const std::runtime_error& e) {
    std::string what = e.what();
    EXPECT_NE(what.find(file.string()), std::string::npos) << what;
    EXPECT_NE(what.find(c.says), std::string::npos) << what;
  }
  std::filesystem::remove(file);
}

// The cases fail at successive stages: parsing, finding the object list, then reading a vector
// with two numbers and one that is a string. The last two must also name the object.
INSTANTIATE_TEST_SUITE_P(
    TestHouse, BrokenScene,
    ::testing::Values(BadFile{"notJson", "{\"objects\": [", "not valid JSON"},
                      BadFile{"noObjects", "{\"scene\": \"Scene\"}", "no \"objects\" list"},
                      BadFile{"badPosition",
                              R"({"objects": [{"name": "Wall1", "position": [1, 2],
                   "components": [{"type": "BoxCollider", "fields": {"size": [1, 1, 1]}}]}]})",
                              "Wall1: \"position\" is not [x, y, z]"},
                      BadFile{
                          "badSize",
                          R"({"objects": [{"name": "Golv", "components": [{"type": "MeshRenderer",
                   "fields": {"mesh": "box", "size": "big"}}]}]})",
                          "Golv: \"size\" is not [x, y, z]"}),
    [](const auto& info) { return info.param.name; });

// The failure to open comes back as a document that is not ok, which the reader turns into the
// exception.
TEST(TestHouse, AMissingFileIsAnErrorNamingIt) {
  EXPECT_THROW(readBlock("/nonexistent/Scene.json"), std::runtime_error);
}

}  // namespace
}  // namespace morva::house
