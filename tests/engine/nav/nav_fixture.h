#pragma once
// Navigation geometry: the test house the game loads (tests/support/test_house.h) and, for
// scale, a synthetic three-floor house built in code from the same sizes. Shared by the
// navigation tests and their benchmark.

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/nav/nav_components.h"
#include "engine/nav/nav_geometry.h"
#include "tests/support/test_house.h"

namespace morva::navtest {

using house::kCeiling;
using house::kDoorHeight;
using house::kDoorWidth;
using house::kSlab;
using house::kStorey;
using house::kWall;

struct NavBox {
  std::string name;
  Vec3 center;
  Vec3 size;
  Vec3 euler{0, 0, 0};
  bool walkable = true;
};

inline Mat4 boxFrame(const NavBox& b) {
  Mat4 m = glm::mat4_cast(quatFromEuler(b.euler));
  m[3] = Vec4(b.center, 1);
  return m;
}

inline NavGeometry toGeometry(const std::vector<NavBox>& boxes) {
  NavGeometry g;
  for (const auto& b : boxes) g.addBox(boxFrame(b), Vec3(0), b.size, b.walkable);
  return g;
}

// One object with a NavMeshSource per box, as a scene file would have them.
inline void addToWorld(World& world, const std::vector<NavBox>& boxes) {
  for (const auto& b : boxes) {
    Object* o = world.create(b.name);
    o->transform().setPosition(b.center);
    o->transform().setEulerAngles(b.euler);
    auto* source = o->addComponent<NavMeshSource>();
    source->size = b.size;
    source->walkable = b.walkable;
  }
}

// A box spanning [lo, hi] on every axis.
inline NavBox span(std::string name, Vec3 lo, Vec3 hi, bool walkable) {
  return {std::move(name), (lo + hi) * 0.5f, hi - lo, {0, 0, 0}, walkable};
}

// A wall along x (alongX) or z from `from` to `to` at `at`, on the floor at `y`, with a door gap
// centred at `door` (no gap when door < from).
inline void addWall(std::vector<NavBox>& out, bool alongX, float at, float from, float to, float y,
                    float door) {
  auto piece = [&](float a, float b, float y0, float y1) {
    if (b - a < 1e-3f) return;
    Vec3 lo = alongX ? Vec3(a, y0, at - kWall / 2) : Vec3(at - kWall / 2, y0, a);
    Vec3 hi = alongX ? Vec3(b, y1, at + kWall / 2) : Vec3(at + kWall / 2, y1, b);
    out.push_back(span("Wall", lo, hi, false));
  };
  if (door < from) {
    piece(from, to, y, y + kCeiling);
    return;
  }
  float g0 = door - kDoorWidth / 2, g1 = door + kDoorWidth / 2;
  piece(from, g0, y, y + kCeiling);
  piece(g1, to, y, y + kCeiling);
  piece(g0, g1, y + kDoorHeight, y + kCeiling);  // lintel
}

// A slab whose top is at `top`, covering [x0, x1] × [z0, z1] less an optional stair opening.
inline void addSlab(std::vector<NavBox>& out, float x0, float x1, float z0, float z1, float top,
                    Vec3 holeLo = Vec3(0), Vec3 holeHi = Vec3(0)) {
  auto piece = [&](float ax, float bx, float az, float bz) {
    if (bx - ax < 1e-3f || bz - az < 1e-3f) return;
    out.push_back(span("Golv", {ax, top - kSlab, az}, {bx, top, bz}, true));
  };
  if (holeHi.x <= holeLo.x) {
    piece(x0, x1, z0, z1);
    return;
  }
  piece(x0, holeLo.x, z0, z1);
  piece(holeHi.x, x1, z0, z1);
  piece(holeLo.x, holeHi.x, z0, holeLo.z);
  piece(holeLo.x, holeHi.x, holeHi.z, z1);
}

// A straight ramp `width` wide along +z, from (x, y, z) up by `rise` over `run`.
inline NavBox ramp(float x0, float x1, float z, float y, float run, float rise) {
  float length = std::sqrt(run * run + rise * rise) + 0.4f;
  float pitch = std::atan2(rise, run) * 180.0f / 3.14159265f;
  Quat q = quatFromEuler({-pitch, 0, 0});
  Vec3 topMid((x0 + x1) / 2, y + rise / 2, z + run / 2);
  Vec3 center = topMid - q * Vec3(0, kSlab / 2, 0);
  return {"StairColliderC", center, {x1 - x0, kSlab, length}, {-pitch, 0, 0}, true};
}

// The test house: its navmesh sources, and the places the tests send agents between. Rooms
// A, B and C are the ground floor's west, middle and east rooms, each joined to the next by
// one door; the stair ramp in room C is the only way up to the upper floor.
struct TestBlock {
  static constexpr float kRampX0 = house::kRampX0;
  static Vec3 roomA() { return house::kRoomWest; }
  static Vec3 roomB() { return house::kRoomMiddle; }
  static Vec3 roomC() { return house::kRoomEast; }
  static Vec3 doorAB() { return house::kDoorWestMiddle; }
  static Vec3 doorBC() { return house::kDoorMiddleEast; }
  static Vec3 upstairs() { return house::kUpstairsWest; }

  static std::vector<NavBox> boxes() {
    std::vector<NavBox> out;
    for (const house::Box& b : house::block().boxes)
      if (b.navSource) out.push_back({b.name, b.centre, b.size, b.euler, b.walkable});
    return out;
  }
};

// 40 × 40 m, three floors of 5 × 4 rooms (8 × 10 m) each, every inner wall with a door gap.
// A ramp along the east wall of the south-east room climbs from the ground floor, another along
// the west wall of the north-west room from the first floor.
struct SyntheticHouse {
  static constexpr int kCols = 5, kRows = 4, kFloors = 3;
  static constexpr float kRoomX = 8, kRoomZ = 10;
  static Vec3 roomCenter(int col, int row, int floor) {
    return {kRoomX * (col + 0.5f), kStorey * floor, kRoomZ * (row + 0.5f) - 1.0f};
  }

  static std::vector<NavBox> boxes() {
    std::vector<NavBox> out;
    const float w = kRoomX * kCols, d = kRoomZ * kRows;
    const Vec3 hole0Lo(w - 2.5f, 0, 0), hole0Hi(w, 0, 8.5f);            // above ramp 0 → 1
    const Vec3 hole1Lo(0, 0, d - 10), hole1Hi(2.5f, 0, d - 10 + 8.5f);  // above ramp 1 → 2
    for (int f = 0; f < kFloors; ++f) {
      float y = kStorey * f;
      if (f == 0) addSlab(out, 0, w, 0, d, y);
      if (f == 1) addSlab(out, 0, w, 0, d, y, hole0Lo, hole0Hi);
      if (f == 2) addSlab(out, 0, w, 0, d, y, hole1Lo, hole1Hi);
      addWall(out, true, 0, 0, w, y, -1);
      addWall(out, true, d, 0, w, y, -1);
      addWall(out, false, 0, 0, d, y, -1);
      addWall(out, false, w, 0, d, y, -1);
      for (int c = 1; c < kCols; ++c)
        for (int r = 0; r < kRows; ++r)
          addWall(out, false, kRoomX * c, kRoomZ * r, kRoomZ * (r + 1), y, kRoomZ * (r + 0.5f));
      for (int r = 1; r < kRows; ++r)
        for (int c = 0; c < kCols; ++c)
          addWall(out, true, kRoomZ * r, kRoomX * c, kRoomX * (c + 1), y, kRoomX * (c + 0.5f));
    }
    out.push_back(ramp(w - 2.5f, w, 1.5f, 0, 7, kStorey));
    out.push_back(ramp(0, 2.5f, d - 10 + 1.5f, kStorey, 7, kStorey));
    return out;
  }
};

}  // namespace morva::navtest
