/*
 * Checks the triangles NavGeometry produces, with emphasis on winding, since that decides which
 * surfaces count as floor. Boxes are added under several transforms and each triangle's normal is
 * worked out from the stored vertices and indices; loose triangles, bounds and clearing are
 * checked on small hand-made shapes.
 */
#include <gtest/gtest.h>

#include "engine/nav/nav_geometry.h"

namespace morva {
namespace {

// Vertices are stored flat, three floats each, so index 4 begins at float 12.
Vec3 vertex(const NavGeometry& g, int index) {
  const float* p = &g.vertices()[static_cast<size_t>(index) * 3];
  return {p[0], p[1], p[2]};
}

// Recast takes (b - a) x (c - a) as a triangle's normal and calls it floor when it points up.
struct BoxFrameCase {
  const char* name;
  Mat4 transform;
};

class BoxWinding : public ::testing::TestWithParam<BoxFrameCase> {};

TEST_P(BoxWinding, EveryFaceNormalPointsOutOfTheBox) {
  NavGeometry g;
  const Mat4& m = GetParam().transform;
  Vec3 center(1, 2, 3);
  g.addBox(m, center, {2, 0.5f, 4});
  ASSERT_EQ(g.triangleCount(), 12u);
  Vec3 worldCenter = Vec3(m * Vec4(center, 1));
  for (size_t t = 0; t < g.triangleCount(); ++t) {
    Vec3 a = vertex(g, g.triangles()[t * 3]);
    Vec3 b = vertex(g, g.triangles()[t * 3 + 1]);
    Vec3 c = vertex(g, g.triangles()[t * 3 + 2]);
    Vec3 normal = glm::cross(b - a, c - a);
    // From the box's middle to the triangle's centroid. A box is convex, so a normal that points
    // out has a positive dot product with this.
    Vec3 outward = (a + b + c) / 3.0f - worldCenter;
    EXPECT_GT(glm::dot(normal, outward), 0) << "triangle " << t;
  }
}

Mat4 rotated() {
  return glm::mat4_cast(quatFromEuler({-30, 45, 10}));
}
// A negative scale on one axis turns the winding round, so addBox has to reverse the indices to
// keep normals outward.
Mat4 mirrored() {
  return glm::scale(Mat4(1), Vec3(-1, 1, 1));
}
Mat4 upsideDown() {
  return glm::scale(Mat4(1), Vec3(1, -2, 1));
}

INSTANTIATE_TEST_SUITE_P(Frames, BoxWinding,
                         ::testing::Values(BoxFrameCase{"identity", Mat4(1)},
                                           BoxFrameCase{"rotated", rotated()},
                                           BoxFrameCase{"mirrored", mirrored()},
                                           BoxFrameCase{"upsideDown", upsideDown()}),
                         [](const auto& info) { return info.param.name; });

TEST(NavGeometry, LooseTriangleFacesUpWhicheverWayItIsWound) {
  NavGeometry g;
  // As given, this one's normal has y = -1 and must be flipped; the next has y = +1 and must be
  // kept.
  g.addTriangle({0, 0, 0}, {1, 0, 0}, {0, 0, 1});
  g.addTriangle({0, 0, 0}, {0, 0, 1}, {1, 0, 0});
  for (size_t t = 0; t < 2; ++t) {
    Vec3 a = vertex(g, g.triangles()[t * 3]);
    Vec3 b = vertex(g, g.triangles()[t * 3 + 1]);
    Vec3 c = vertex(g, g.triangles()[t * 3 + 2]);
    EXPECT_GT(glm::cross(b - a, c - a).y, 0);
  }
}

TEST(NavGeometry, BoundsCoverEveryBoxAndClearEmpties) {
  NavGeometry g;
  g.addBox(Mat4(1), {0, 0, 0}, {2, 2, 2});
  g.addBox(Mat4(1), {10, -5, 3}, {2, 2, 2}, false);
  // The second box spans (9, -6, 2) to (11, -4, 4). It counts towards the bounds although it is
  // not walkable.
  EXPECT_EQ(g.boundsMin(), Vec3(-1, -6, -1));
  EXPECT_EQ(g.boundsMax(), Vec3(11, 1, 4));
  EXPECT_EQ(g.walkable().back(), 0);
  g.clear();
  EXPECT_TRUE(g.empty());
}

}  // namespace
}  // namespace morva
