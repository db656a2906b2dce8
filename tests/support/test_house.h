#pragma once
// The test house for tests and benchmarks: the static boxes and lights of the generated house
// scene (assets/scenes/TestBlock.json, written by tools/scenes/house_block.py), read from that file
// so every test stands in the same house the game loads. Its sizes and named places are in
// house_sizes.h, written by the same generator.
//
// Each user turns the boxes into what it needs (colliders, navmesh sources, meshes); the
// house itself is described once.

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "tests/support/house_sizes.h"

namespace morva::house {

// One box of the house: a floor slab, a wall piece, the stair ramp or a piece of furniture.
struct Box {
  std::string name;
  std::string tag = "Untagged";
  int layer = 0;
  Vec3 centre{0, 0, 0};
  Vec3 euler{0, 0, 0};  ///< degrees, as the scene file writes rotations
  Vec3 size{0, 0, 0};   ///< full extents, m
  bool solid = false;   ///< has a box collider that is not a trigger
  bool navSource = false;
  bool walkable = false;  ///< Morva's navmesh: it carries her, or (false) it only blocks
  std::string texture;    ///< empty when drawn untextured
  Vec2 tiling{1, 1};
  Vec4 color{1, 1, 1, 1};
};

struct Light {
  std::string name;
  Vec3 position{0, 0, 0};
  Vec4 color{1, 1, 1, 1};
  float intensity = 1;
  float range = 10;
};

struct Block {
  std::vector<Box> boxes;
  std::vector<Light> lights;
};

// assets/scenes/TestBlock.json in the source tree.
std::filesystem::path scenePath();

// Reads the boxes (objects with a box mesh or a solid box collider) and the point lights of a
// scene file, in file order. Throws std::runtime_error naming the file and the object when the
// file cannot be read or an object is malformed.
Block readBlock(const std::filesystem::path& sceneFile);

// The house of scenePath(), read once.
const Block& block();

}  // namespace morva::house
