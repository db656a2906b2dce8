#pragma once
// The generated test house (tests/support/test_house.h) as something to look at: a box
// renderer for each of its boxes, a point light for each of its lights and a "Main Camera" at
// the player's eye. What the renderer's screenshots, benchmarks and GL tests draw when they
// want the game's own rooms rather than a single box.

#include <cmath>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "tests/support/test_house.h"

namespace morva::house {

struct View {
  Object* root = nullptr;
  Camera* camera = nullptr;
  int lights = 0;
};

// The eye over a place at floor level: the capsule's centre plus the head's height above it.
inline Vec3 eyeAt(const Vec3& floorPlace) {
  return floorPlace + Vec3(0, kPlayerHeight * 0.5f + kHeadAboveCentre, 0);
}

// Turns the camera to look from `eye` towards `target` (yaw about y, pitch about x, no roll).
inline void look(Camera& camera, const Vec3& eye, const Vec3& target) {
  Vec3 d = glm::normalize(target - eye);
  float yaw = glm::degrees(std::atan2(d.x, d.z));
  float pitch = -glm::degrees(std::asin(d.y));
  camera.transform().setPosition(eye);
  camera.transform().setEulerAngles({pitch, yaw, 0});
}

// Places the camera at one of the house's viewpoints: 0 the west room looking east through the
// door to the middle room, 1 the foot of the stairs looking up them, 2 upstairs looking east to
// the upper door.
inline void aim(const View& view, int viewpoint) {
  switch (viewpoint) {
    case 1:
      look(*view.camera, eyeAt(kStairFoot), eyeAt(kStairHead));
      break;
    case 2:
      look(*view.camera, eyeAt(kUpstairsWest), eyeAt(kDoorUpper));
      break;
    default:
      look(*view.camera, eyeAt(kRoomWest - Vec3(1.5f, 0, 0)), eyeAt(kRoomMiddle));
      break;
  }
}

// Builds the house under one root named "TestHouse", with the camera at viewpoint 0.
inline View buildView(World& world) {
  View view;
  view.root = world.create("TestHouse");
  for (const Box& b : block().boxes) {
    Object* o = world.create(b.name, view.root);
    o->setTag(b.tag);
    o->transform().setPosition(b.centre);
    o->transform().setEulerAngles(b.euler);
    auto* r = o->addComponent<MeshRenderer>();
    r->mesh = "box";
    r->size = b.size;
    r->mainTexture.name = b.texture;
    r->tiling = {b.tiling.x, b.tiling.y};
    r->color = {b.color.x, b.color.y, b.color.z, b.color.w};
    r->rebuild();
  }
  for (const Light& l : block().lights) {
    auto* light = world.create(l.name, view.root)->addComponent<morva::Light>();
    light->transform().setPosition(l.position);
    light->color = {l.color.x, l.color.y, l.color.z, l.color.w};
    light->intensity = l.intensity;
    light->range = l.range;
    ++view.lights;
  }
  view.camera = world.create("Main Camera")->addComponent<Camera>();
  view.camera->clearColor = {0.02f, 0.02f, 0.03f, 1};
  aim(view, 0);
  return view;
}

}  // namespace morva::house
