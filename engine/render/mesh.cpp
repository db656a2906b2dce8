/*
 * Builds vertices, triangles, material slots and bounds from a mesh recipe. buildMesh clamps the
 * sizes of the simple shapes and hands a Builder to one shape function, which writes flat faces
 * through quad, round sides through lathe and round ends through disc. Triangles belong to the
 * slot that is open when they are written, so slot 1 faces must come last, after beginSlot. Once
 * the shape is complete, endSlots closes the last slot, bounds are measured, and the shading that
 * depends on them is applied.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>

namespace morva {
namespace {

constexpr float kPi = 3.14159265358979f;

struct Builder {
  MeshData mesh;
  const MeshRecipe& recipe;

  explicit Builder(const MeshRecipe& r) : recipe(r) {}

  // The default of 2 m per repeat gives 0.5, so a 3 m edge spans 1.5 repeats. The floor avoids a
  // division by zero.
  float uvScale() const { return 1.0f / std::max(recipe.uvMetres, 0.001f); }

  uint32_t vertex(const Vec3& p, const Vec3& n, const Vec2& uvMetres) {
    mesh.vertices.push_back({p, n, uvMetres * uvScale(), recipe.vertexColor});
    return static_cast<uint32_t>(mesh.vertices.size() - 1);
  }

  void triangle(uint32_t a, uint32_t b, uint32_t c) {
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
  }

  // Everything written after this call goes to material slot `slot`.
  void beginSlot(uint32_t slot) {
    auto at = static_cast<uint32_t>(mesh.indices.size());
    // The first call also has to account for what was written before it, which becomes slot 0.
    if (mesh.subMeshes.empty()) mesh.subMeshes.push_back({0, 0});
    mesh.subMeshes.back().count = at - mesh.subMeshes.back().first;
    while (mesh.subMeshes.size() < slot) mesh.subMeshes.push_back({at, 0});
    mesh.subMeshes.push_back({at, 0});
  }
  void endSlots() {
    // Shapes that never call beginSlot get their single slot here, covering all indices.
    if (mesh.subMeshes.empty()) mesh.subMeshes.push_back({0, 0});
    auto& last = mesh.subMeshes.back();
    last.count = static_cast<uint32_t>(mesh.indices.size()) - last.first;
  }

  // A flat rectangle from corner `origin` along `u` and `v`, facing along u × v.
  void quad(const Vec3& origin, const Vec3& u, const Vec3& v, const Vec2& uvOrigin = {0, 0}) {
    // Parallel or zero-length edges have no cross product to normalize, so callers should pass a
    // real rectangle. Swapping `u` and `v` turns the face round.
    Vec3 n = glm::normalize(glm::cross(u, v));
    float lu = glm::length(u), lv = glm::length(v);
    uint32_t a = vertex(origin, n, uvOrigin);
    uint32_t b = vertex(origin + u, n, uvOrigin + Vec2(lu, 0));
    uint32_t c = vertex(origin + u + v, n, uvOrigin + Vec2(lu, lv));
    uint32_t d = vertex(origin + v, n, uvOrigin + Vec2(0, lv));
    triangle(a, b, c);
    triangle(a, c, d);
  }
};

int clampSegments(int s) {
  return std::clamp(s, 3, 128);
}

void buildBox(Builder& b, const Vec3& size) {
  Vec3 h = size * 0.5f;
  Vec3 x{size.x, 0, 0}, y{0, size.y, 0}, z{0, 0, size.z};
  b.quad({-h.x, -h.y, -h.z}, y, x);  // -z face (front as seen from -z)
  b.quad({h.x, -h.y, h.z}, y, -x);   // +z
  b.quad({-h.x, -h.y, h.z}, y, -z);  // -x
  b.quad({h.x, -h.y, -h.z}, y, z);   // +x
  b.quad({-h.x, -h.y, h.z}, -z, x);  // -y
  // Five quads of six indices are written by now, so slot 0 becomes {0, 30} and the top face {30,
  // 6}.
  b.beginSlot(1);
  b.quad({-h.x, h.y, -h.z}, z, x);  // +y
}

void buildPlane(Builder& b, const Vec3& size) {
  // z × x is +y, which makes the plane face up.
  b.quad({-size.x * 0.5f, 0, -size.z * 0.5f}, {0, 0, size.z}, {size.x, 0, 0});
}

Vec3 ring(float angle, float radius, float y) {
  // Angle 0 lies on +z and a quarter turn on +x. The triangle order in disc and lathe relies on
  // this direction.
  return {std::sin(angle) * radius, y, std::cos(angle) * radius};
}

// A disc facing up (+1) or down (-1) at height y.
void disc(Builder& b, float radius, float y, int segments, float facing) {
  Vec3 n{0, facing, 0};
  uint32_t centre = b.vertex({0, y, 0}, n, {radius, radius});
  std::vector<uint32_t> rim;
  // One rim vertex more than there are segments, so the triangles can use rim[i + 1] without
  // wrapping round.
  for (int i = 0; i <= segments; ++i) {
    Vec3 p = ring(2 * kPi * i / segments, radius, y);
    rim.push_back(b.vertex(p, n, {p.x + radius, p.z + radius}));
  }
  for (int i = 0; i < segments; ++i) {
    // Seen from below the rim runs the other way, so the order is swapped to keep the winding
    // outward.
    if (facing > 0)
      b.triangle(centre, rim[i], rim[i + 1]);
    else
      b.triangle(centre, rim[i + 1], rim[i]);
  }
}

// Side of a surface of revolution through the given (radius, y) profile, bottom to top,
// with the normals given per profile point.
void lathe(Builder& b, const std::vector<Vec2>& profile, const std::vector<Vec2>& normals,
           int segments) {
  size_t rows = profile.size();
  uint32_t first = static_cast<uint32_t>(b.mesh.vertices.size());
  float circumference = 2 * kPi * std::max(0.001f, profile[rows / 2].x);
  float along = 0;
  for (size_t r = 0; r < rows; ++r) {
    // Distance along the profile, not height, drives the second texture coordinate, so the curved
    // ends of a sphere are not stretched.
    if (r > 0) along += glm::length(profile[r] - profile[r - 1]);
    // The seam column is written twice, with the first texture coordinate at 0 and at the full
    // circumference. A shared column would run the texture backwards across the last segment.
    for (int i = 0; i <= segments; ++i) {
      float a = 2 * kPi * i / segments;
      Vec3 p = ring(a, profile[r].x, profile[r].y);
      Vec3 n = glm::normalize(ring(a, normals[r].x, 0) + Vec3(0, normals[r].y, 0));
      b.vertex(p, n, {circumference * i / segments, along});
    }
  }
  uint32_t stride = static_cast<uint32_t>(segments + 1);
  for (uint32_t r = 0; r + 1 < rows; ++r)
    for (uint32_t i = 0; i < static_cast<uint32_t>(segments); ++i) {
      // `c` sits directly above `a`. With 24 segments a row holds 25 vertices, so they are 25
      // apart.
      uint32_t a = first + r * stride + i, c = a + stride;
      b.triangle(a, c + 1, c);
      b.triangle(a, a + 1, c + 1);
    }
}

void buildCylinder(Builder& b, float radius, float height, int segments) {
  float h = height * 0.5f;
  // Side and discs have their own rim vertices, since their normals differ; sharing them would
  // round off the edge.
  lathe(b, {{radius, -h}, {radius, h}}, {{1, 0}, {1, 0}}, segments);
  disc(b, radius, h, segments, 1);
  disc(b, radius, -h, segments, -1);
}

void buildCone(Builder& b, float radius, float height, int segments) {
  float h = height * 0.5f;
  // Perpendicular to the side, which runs along (-radius, height): radius 3 and height 4 give
  // (0.8, 0.6).
  Vec2 slope = glm::normalize(Vec2(height, radius));
  lathe(b, {{radius, -h}, {0.0001f, h}}, {slope, slope}, segments);
  disc(b, radius, -h, segments, -1);
}

// A sphere (straight = 0) or a capsule: two hemispheres `straight` metres apart.
void buildRounded(Builder& b, float radius, float straight, int segments) {
  // Steps from pole to equator: 24 segments give 6 steps, so 7 rows per cap.
  int half = std::max(2, segments / 4);
  std::vector<Vec2> profile, normals;
  auto cap = [&](float centreY, float from, float to) {
    for (int i = 0; i <= half; ++i) {
      float a = from + (to - from) * i / half;
      normals.push_back({std::cos(a), std::sin(a)});
      // The floor keeps the rows at the poles from shrinking to nothing.
      profile.push_back({std::max(0.0001f, std::cos(a) * radius), centreY + std::sin(a) * radius});
    }
  };
  // Bottom cap first, as lathe reads upwards. Both caps include an equator row, and lathe joins
  // the two into the straight side, which has no height for a sphere.
  cap(-straight * 0.5f, -kPi / 2, 0);
  cap(straight * 0.5f, 0, kPi / 2);
  lathe(b, profile, normals, segments);
}

bool insideAny(const std::vector<std::array<float, 4>>& rects, float x, float y) {
  for (auto& r : rects)
    if (x > r[0] && x < r[0] + r[2] && y > r[1] && y < r[1] + r[3]) return true;
  return false;
}

std::vector<std::array<float, 4>> wallOpenings(const MeshRecipe& r) {
  std::vector<std::array<float, 4>> out;
  // Numbers left over after the last full group of four are ignored.
  for (size_t i = 0; i + 3 < r.openings.size(); i += 4) {
    float x0 = std::clamp(r.openings[i], 0.0f, r.size.x);
    float y0 = std::clamp(r.openings[i + 1], 0.0f, r.size.y);
    // Both edges are clamped, not the width: in a 4 m wall, left -0.5 and width 1.5 become an
    // opening from 0 to 1.
    float x1 = std::clamp(r.openings[i] + r.openings[i + 2], 0.0f, r.size.x);
    float y1 = std::clamp(r.openings[i + 1] + r.openings[i + 3], 0.0f, r.size.y);
    // Openings with no area left inside the wall are dropped, as their reveals would be quads
    // without a normal.
    if (x1 > x0 && y1 > y0) out.push_back({x0, y0, x1 - x0, y1 - y0});
  }
  return out;
}

// The two faces are cut on a grid through every opening edge; cells inside an opening are left
// out, and each opening gets its reveals (jambs, lintel, sill) so the hole looks solid.
void buildWall(Builder& b, const MeshRecipe& r) {
  float w = r.size.x, h = r.size.y, t = r.size.z;
  float left = -w * 0.5f, front = -t * 0.5f, back = t * 0.5f;
  auto holes = wallOpenings(r);
  // A 4 × 3 wall with a door {1, 0, 1, 2} gets xs {0, 1, 2, 4} and ys {0, 2, 3}: six cells, of
  // which one is the door, leaving five quads per face.
  std::vector<float> xs{0, w}, ys{0, h};
  for (auto& o : holes) {
    xs.insert(xs.end(), {o[0], o[0] + o[2]});
    ys.insert(ys.end(), {o[1], o[1] + o[3]});
  }
  std::sort(xs.begin(), xs.end());
  xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
  std::sort(ys.begin(), ys.end());
  ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
  for (size_t i = 0; i + 1 < xs.size(); ++i)
    for (size_t j = 0; j + 1 < ys.size(); ++j) {
      float x0 = xs[i], x1 = xs[i + 1], y0 = ys[j], y1 = ys[j + 1];
      // No opening edge crosses a cell, so its midpoint decides for the whole cell.
      if (insideAny(holes, (x0 + x1) * 0.5f, (y0 + y1) * 0.5f)) continue;
      b.quad({left + x0, y0, front}, {0, y1 - y0, 0}, {x1 - x0, 0, 0}, {x0, y0});
    }
  Vec3 depth{0, 0, t};
  b.quad({left, h, front}, depth, {w, 0, 0});      // top
  b.quad({left, 0, back}, -depth, {w, 0, 0});      // bottom
  b.quad({left, 0, back}, {0, h, 0}, -depth);      // left end
  b.quad({left + w, 0, front}, {0, h, 0}, depth);  // right end
  for (auto& o : holes) {
    float x0 = left + o[0], x1 = x0 + o[2], y0 = o[1], y1 = y0 + o[3];
    b.quad({x0, y0, front}, {0, o[3], 0}, depth);  // left jamb, facing into the hole (+x)
    b.quad({x1, y0, back}, {0, o[3], 0}, -depth);  // right jamb (-x)
    b.quad({x0, y1, back}, -depth, {o[2], 0, 0});  // lintel underside (-y)
    // An opening that starts at the floor is a doorway and gets no sill.
    if (y0 > 0) b.quad({x0, y0, front}, depth, {o[2], 0, 0});  // sill (+y)
  }
  b.beginSlot(1);
  for (size_t i = 0; i + 1 < xs.size(); ++i)
    for (size_t j = 0; j + 1 < ys.size(); ++j) {
      float x0 = xs[i], x1 = xs[i + 1], y0 = ys[j], y1 = ys[j + 1];
      if (insideAny(holes, (x0 + x1) * 0.5f, (y0 + y1) * 0.5f)) continue;
      // Starts at the cell's right edge and runs left, which turns the normal to +z.
      b.quad({left + x1, y0, back}, {0, y1 - y0, 0}, {x0 - x1, 0, 0}, {w - x1, y0});
    }
}

void shadeTowardsBottom(MeshData& mesh, float amount) {
  if (amount <= 0) return;
  float span = std::max(mesh.boundsMax.y - mesh.boundsMin.y, 0.001f);
  for (auto& v : mesh.vertices) {
    float up = (v.position.y - mesh.boundsMin.y) / span;
    // Strongest at the foot and gone a third of the way up: with amount 0.6, k is 0.4 at the
    // bottom, 0.7 at a sixth of the height and 1 from a third upwards. Alpha is left alone.
    float k = 1 - clamp01(amount) * (1 - std::min(1.0f, up * 3));
    v.color = Vec4(Vec3(v.color) * k, v.color.w);
  }
}

void computeBounds(MeshData& mesh) {
  // A mesh without vertices keeps its zero bounds.
  if (mesh.vertices.empty()) return;
  mesh.boundsMin = mesh.boundsMax = mesh.vertices[0].position;
  for (auto& v : mesh.vertices) {
    mesh.boundsMin = glm::min(mesh.boundsMin, v.position);
    mesh.boundsMax = glm::max(mesh.boundsMax, v.position);
  }
}

constexpr std::array<std::pair<MeshKind, const char*>, 7> kKindNames{{
    {MeshKind::Box, "box"},
    {MeshKind::Plane, "plane"},
    {MeshKind::Cylinder, "cylinder"},
    {MeshKind::Sphere, "sphere"},
    {MeshKind::Capsule, "capsule"},
    {MeshKind::Cone, "cone"},
    {MeshKind::Wall, "wall"},
}};

}  // namespace

const char* meshKindName(MeshKind kind) {
  for (auto& [k, n] : kKindNames)
    if (k == kind) return n;
  return "box";
}

std::optional<MeshKind> meshKindFromName(const std::string& name) {
  for (auto& [k, n] : kKindNames)
    if (name == n) return k;
  // Accepted on input only; meshKindName gives back "box" and "plane".
  if (name == "cube") return MeshKind::Box;
  if (name == "quad") return MeshKind::Plane;
  return std::nullopt;
}

MeshData buildMesh(const MeshRecipe& recipe) {
  Builder b(recipe);
  int segments = clampSegments(recipe.segments);
  float radius = std::max(recipe.radius, 0.0001f);
  float height = std::max(recipe.height, 0.0001f);
  switch (recipe.kind) {
    case MeshKind::Box:
      buildBox(b, glm::max(recipe.size, Vec3(0)));
      break;
    case MeshKind::Plane:
      buildPlane(b, glm::max(recipe.size, Vec3(0)));
      break;
    case MeshKind::Cylinder:
      buildCylinder(b, radius, height, segments);
      break;
    case MeshKind::Sphere:
      buildRounded(b, radius, 0, segments);
      break;
    case MeshKind::Capsule:
      // The height includes both caps: height 2 with radius 0.5 leaves 1 m between them, and a
      // height below the diameter gives a sphere.
      buildRounded(b, radius, std::max(0.0f, height - 2 * radius), segments);
      break;
    case MeshKind::Cone:
      buildCone(b, radius, height, segments);
      break;
    case MeshKind::Wall:
      buildWall(b, recipe);
      break;
  }
  b.endSlots();
  // Must run before the shading, which measures height against these bounds.
  computeBounds(b.mesh);
  shadeTowardsBottom(b.mesh, recipe.bottomShade);
  // A member of a local is not moved implicitly, so without std::move the buffers would be copied.
  return std::move(b.mesh);
}

std::string meshRecipeKey(const MeshRecipe& r) {
  std::ostringstream s;
  // Segments go in clamped, as buildMesh uses them, so 200 and 128 give the same key.
  s << meshKindName(r.kind) << ' ' << r.size.x << ' ' << r.size.y << ' ' << r.size.z << ' '
    << r.radius << ' ' << r.height << ' ' << clampSegments(r.segments) << ' ' << r.uvMetres << ' '
    << r.vertexColor.x << ' ' << r.vertexColor.y << ' ' << r.vertexColor.z << ' ' << r.vertexColor.w
    << ' ' << r.bottomShade;
  // Last, because their number varies while the fields before them are fixed.
  for (float f : r.openings) s << ' ' << f;
  return s.str();
}

}  // namespace morva
