#pragma once
// A two-storey block of a house at the game's scale (2.76 m player, 4.3 m storeys, 3.2 m doors)
// with furniture, textures and eight lights: what the renderer's screenshots, benchmarks and
// tests look at when they want a real room rather than a single box.

#include "engine/core/math.h"

namespace morva {

class World;
class Camera;
class Object;

struct TestBlock {
  Object* root = nullptr;
  Camera* camera = nullptr;  ///< the player's eye in the ground-floor living room
  int lights = 0;
};

// Builds the block under one root object named "TestBlock" and a camera named "Main Camera".
TestBlock buildTestBlock(World& world);

// Puts the camera at one of the block's viewpoints: 0 the living room towards the hall door,
// 1 the hall with the stairs, 2 the upstairs bedroom.
void aimTestBlockCamera(const TestBlock& block, int viewpoint);

}  // namespace morva
