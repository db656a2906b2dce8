/*
 * Builds meshes from recipes and checks the geometry directly, with no GL involved. Three checks
 * run for each of seven shapes: the bounds, the winding of the triangles against their normals,
 * and how the sub-meshes divide the index list. The remaining tests probe wall openings, and check
 * material slots, recipe keys, kind names and bottom shading.
 */
#include <gtest/gtest.h>

#include "engine/render/mesh.h"

namespace morva {
namespace {

struct ShapeCase {
  const char* label;
  MeshRecipe recipe;
  Vec3 expectedMin, expectedMax;
};

MeshRecipe recipe(MeshKind kind, Vec3 size = {1, 1, 1}, float radius = 0.5f, float height = 1) {
  MeshRecipe r;
  r.kind = kind;
  r.size = size;
  r.radius = radius;
  r.height = height;
  return r;
}

class EveryShape : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(EveryShape, HasTheSizeItWasAskedFor) {
  MeshData m = buildMesh(GetParam().recipe);
  ASSERT_FALSE(m.indices.empty());
  for (int a = 0; a < 3; ++a) {
    EXPECT_NEAR(m.boundsMin[a], GetParam().expectedMin[a], 1e-3) << "axis " << a;
    EXPECT_NEAR(m.boundsMax[a], GetParam().expectedMax[a], 1e-3) << "axis " << a;
  }
}

TEST_P(EveryShape, TrianglesFaceTheWayTheirNormalsSay) {
  MeshData m = buildMesh(GetParam().recipe);
  ASSERT_EQ(m.indices.size() % 3, 0u);
  // Stops the test before a bad index can be used to read past the vertices below.
  for (uint32_t i : m.indices) ASSERT_LT(i, m.vertices.size());
  int wrong = 0;
  for (size_t t = 0; t < m.indices.size(); t += 3) {
    const auto& a = m.vertices[m.indices[t]];
    const auto& b = m.vertices[m.indices[t + 1]];
    const auto& c = m.vertices[m.indices[t + 2]];
    // For a = (0,0,0), b = (1,0,0), c = (0,1,0) this is (0,0,1), so the three vertex normals must
    // add up to a positive z. Just the sign matters, so neither side is normalised.
    Vec3 face = glm::cross(b.position - a.position, c.position - a.position);
    if (glm::length(face) < 1e-9f) continue;  // the tip of a cone or a pole of a sphere
    if (glm::dot(face, a.normal + b.normal + c.normal) <= 0) ++wrong;
  }
  EXPECT_EQ(wrong, 0);
}

TEST_P(EveryShape, SubMeshesCoverEveryTriangleOnce) {
  MeshData m = buildMesh(GetParam().recipe);
  // Where the next sub-mesh has to start: after one that begins at 0 with 30 indices, the next
  // must begin at 30, so a gap or an overlap shows at once.
  uint32_t next = 0;
  for (const SubMesh& s : m.subMeshes) {
    EXPECT_EQ(s.first, next);
    next += s.count;
  }
  EXPECT_EQ(next, m.indices.size());
}

// Cylinder, sphere, capsule and cone take their bounds from radius and height. The capsule's
// height includes its caps: 2.76 gives y from -1.38 to 1.38. A wall stands on y = 0, while the
// other shapes are centred on the origin.
INSTANTIATE_TEST_SUITE_P(
    Recipes, EveryShape,
    ::testing::Values(
        ShapeCase{"box", recipe(MeshKind::Box, {2, 4, 6}), {-1, -2, -3}, {1, 2, 3}},
        ShapeCase{"plane", recipe(MeshKind::Plane, {3, 0, 5}), {-1.5f, 0, -2.5f}, {1.5f, 0, 2.5f}},
        ShapeCase{"cylinder",
                  recipe(MeshKind::Cylinder, {}, 0.5f, 2),
                  {-0.5f, -1, -0.5f},
                  {0.5f, 1, 0.5f}},
        ShapeCase{"sphere", recipe(MeshKind::Sphere, {}, 2), {-2, -2, -2}, {2, 2, 2}},
        ShapeCase{"capsule",
                  recipe(MeshKind::Capsule, {}, 0.5f, 2.76f),
                  {-0.5f, -1.38f, -0.5f},
                  {0.5f, 1.38f, 0.5f}},
        ShapeCase{"cone", recipe(MeshKind::Cone, {}, 1, 2), {-1, -1, -1}, {1, 1, 1}},
        ShapeCase{"wall", recipe(MeshKind::Wall, {6, 4, 0.2f}), {-3, 0, -0.1f}, {3, 4, 0.1f}}),
    [](const auto& info) { return std::string(info.param.label); });

// Does any triangle facing -z cover point (x, y) of the wall's front?
bool frontCovers(const MeshData& m, float x, float y) {
  for (size_t t = 0; t < m.indices.size(); t += 3) {
    const Vec3& a = m.vertices[m.indices[t]].position;
    const Vec3& b = m.vertices[m.indices[t + 1]].position;
    const Vec3& c = m.vertices[m.indices[t + 2]].position;
    if (m.vertices[m.indices[t]].normal.z > -0.5f) continue;
    auto side = [&](const Vec3& p, const Vec3& q) {
      return (q.x - p.x) * (y - p.y) - (q.y - p.y) * (x - p.x);
    };
    float d1 = side(a, b), d2 = side(b, c), d3 = side(c, a);
    // A point is outside when the sides have both signs, which works for either winding and counts
    // an edge as covered. For the triangle (0,0), (2,0), (0,2) the point (0.5,0.5) gives 1, 2, 1
    // and is covered; (2,2) gives 4, -4, 4 and is not.
    bool neg = d1 < 0 || d2 < 0 || d3<0, pos = d1> 0 || d2 > 0 || d3 > 0;
    if (!(neg && pos)) return true;
  }
  return false;
}

TEST(WallOpenings, DoorAndWindowAreHolesAndTheRestIsSolid) {
  // A 6 m storey wall with a 1.6 × 3.2 m door and a window on a 1.2 m sill.
  MeshRecipe r = recipe(MeshKind::Wall, {6, 4, 0.2f});
  // Each opening is four numbers: distance from the wall's left end, height of its lower edge,
  // width and height. The wall starts at x -3, so the door spans -2.5 to -0.9 and the window 0.5
  // to 2.
  r.openings = {0.5f, 0, 1.6f, 3.2f, 3.5f, 1.2f, 1.5f, 1.4f};
  MeshData m = buildMesh(r);
  struct Probe {
    float x, y;
    bool solid;
  } probes[] = {
      {-3 + 1.3f, 1.0f, false},  // in the door
      {-3 + 1.3f, 3.6f, true},   // above the door
      {-3 + 4.2f, 2.0f, false},  // in the window
      {-3 + 4.2f, 0.6f, true},   // below the sill
      {-3 + 5.5f, 2.0f, true},   // beside the window
  };
  for (const Probe& p : probes) EXPECT_EQ(frontCovers(m, p.x, p.y), p.solid) << p.x << "," << p.y;
}

TEST(WallOpenings, RevealsLineTheHoleAndOnlyAWindowHasASill) {
  MeshRecipe door = recipe(MeshKind::Wall, {6, 4, 0.2f});
  door.openings = {1, 0, 1.6f, 3.2f};
  MeshRecipe window = door;
  window.openings = {1, 1, 1.6f, 1.2f};
  // The height limits leave out the wall's top at 4 and anything at floor level. What remains for
  // the window is its sill, one quad of 4 vertices at height 1.
  auto upFacingInside = [](const MeshData& m) {
    int n = 0;
    for (auto& v : m.vertices)
      if (v.normal.y > 0.9f && v.position.y > 0.01f && v.position.y < 3.9f) ++n;
    return n;
  };
  EXPECT_EQ(upFacingInside(buildMesh(door)), 0);
  EXPECT_EQ(upFacingInside(buildMesh(window)), 4);
}

TEST(WallOpenings, OpeningsBeyondTheWallAreClippedAndBrokenOnesIgnored) {
  MeshRecipe r = recipe(MeshKind::Wall, {4, 4, 0.2f});
  // The opening would run from x = -2 + 3 = 1 to 6 and is cut at the wall's end at 2. The two
  // numbers left over make no opening.
  r.openings = {3, 1, 5, 1, /* incomplete: */ 1, 1};
  MeshData m = buildMesh(r);
  EXPECT_NEAR(m.boundsMax.x, 2, 1e-4);
  EXPECT_FALSE(frontCovers(m, 1.5f, 1.5f));
  EXPECT_TRUE(frontCovers(m, 0, 1.5f));
}

TEST(MaterialSlots, BoxTopAndWallBackUseTheSecondSlot) {
  MeshData box = buildMesh(recipe(MeshKind::Box));
  ASSERT_EQ(box.subMeshes.size(), 2u);
  for (uint32_t i = 0; i < box.subMeshes[1].count; ++i)
    EXPECT_GT(box.vertices[box.indices[box.subMeshes[1].first + i]].normal.y, 0.9f);
  MeshData wall = buildMesh(recipe(MeshKind::Wall, {4, 4, 0.2f}));
  ASSERT_EQ(wall.subMeshes.size(), 2u);
  for (uint32_t i = 0; i < wall.subMeshes[1].count; ++i)
    EXPECT_GT(wall.vertices[wall.indices[wall.subMeshes[1].first + i]].normal.z, 0.9f);
  EXPECT_EQ(buildMesh(recipe(MeshKind::Sphere)).subMeshes.size(), 1u);
}

TEST(MeshRecipes, KeysTellDifferentShapesApartAndNamesRoundTrip) {
  MeshRecipe a = recipe(MeshKind::Wall, {4, 4, 0.2f});
  MeshRecipe b = a;
  EXPECT_EQ(meshRecipeKey(a), meshRecipeKey(b));
  b.openings = {1, 0, 1.6f, 3.2f};
  EXPECT_NE(meshRecipeKey(a), meshRecipeKey(b));
  for (auto k : {MeshKind::Box, MeshKind::Plane, MeshKind::Cylinder, MeshKind::Sphere,
                 MeshKind::Capsule, MeshKind::Cone, MeshKind::Wall})
    EXPECT_EQ(meshKindFromName(meshKindName(k)), k);
  EXPECT_EQ(meshKindFromName("cube"), MeshKind::Box);
  EXPECT_FALSE(meshKindFromName("teapot"));
}

TEST(MeshRecipes, BottomShadeDarkensOnlyTheFoot) {
  MeshRecipe r = recipe(MeshKind::Box, {1, 3, 1});
  r.bottomShade = 0.5f;
  MeshData m = buildMesh(r);
  for (auto& v : m.vertices) {
    // The box reaches from -1.5 to 1.5. Vertices between foot and top are compared with
    // themselves, so just the two ends are held to a value.
    float expected = v.position.y < -1.4f ? 0.5f : v.position.y > 1.4f ? 1.0f : v.color.x;
    EXPECT_NEAR(v.color.x, expected, 1e-3) << v.position.y;
  }
}

}  // namespace
}  // namespace morva
