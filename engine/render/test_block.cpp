/*
 * Fills a World with a furnished two-storey house, the ground around it and a camera. Builder
 * turns short calls into objects under one root: its mesh methods set a MeshRenderer's fields and
 * then rebuild it, and lamp adds a Light and counts it. The room functions share one Builder and
 * place everything in metres, with x to the east, z to the north and y up from the ground floor.
 * buildTestBlock runs them in turn, reads the light count afterwards, then creates the camera and
 * aims it at the first viewpoint.
 */
#include "engine/render/test_block.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"

namespace morva {
namespace {

// The 0.3 m between kStorey and kCeiling is the thickness of a slab: the upper floor has its top
// at 4.3 and its underside at 4.0, where ceilingLamp starts its cords.
constexpr float kStorey = 4.3f;   // floor to floor
constexpr float kCeiling = 4.0f;  // floor to ceiling
constexpr float kWall = 0.2f;     // wall thickness
constexpr float kDoorW = 1.6f, kDoorH = 3.2f;
constexpr float kEye = 2.17f;  // the player's eye above the floor
constexpr float kWidth = 12, kDepth = 10;

const Color kWhite{1, 1, 1, 1};

class Builder {
 public:
  Builder(World& w, Object* root) : world_(w), root_(root) {}

  // For round shapes `size` holds the diameter in x and the height in y, so callers leave z at 0;
  // an apple of {0.18, 0, 0} gets radius 0.09.
  MeshRenderer* shape(const std::string& name, const std::string& mesh, Vec3 centre, Vec3 size,
                      const std::string& texture, Color color = kWhite, float uvMetres = 2) {
    Object* o = world_.create(name, root_);
    o->transform().setLocalPosition(centre);
    auto* r = o->addComponent<MeshRenderer>();
    r->mesh = mesh;
    r->size = size;
    r->radius = size.x * 0.5f;
    r->height = size.y;
    r->uvMetres = uvMetres;
    r->color = color;
    r->mainTexture.name = texture;
    // Only boxes taller than 0.5 m get a bottomShade; a thin part such as the 0.12 m table top
    // keeps 0.
    r->bottomShade = mesh == "box" && size.y > 0.5f ? 0.25f : 0.0f;
    // Runs after the fields are set; code that changes one of them later, as slab does, has to
    // call rebuild again.
    r->rebuild();
    return r;
  }

  MeshRenderer* box(const std::string& name, Vec3 centre, Vec3 size, const std::string& texture,
                    Color color = kWhite, float uvMetres = 2) {
    return shape(name, "box", centre, size, texture, color, uvMetres);
  }

  // A floor slab whose top is at `top`, tagged as walkable floor.
  void slab(const std::string& name, float x0, float x1, float z0, float z1, float top,
            const std::string& texture) {
    // Slot 1 is the top: the floor; the underside is the ceiling of the storey below.
    auto* r = box(name, {(x0 + x1) / 2, top - 0.15f, (z0 + z1) / 2}, {x1 - x0, 0.3f, z1 - z0},
                  "wallPlaster", kWhite, 2.5f);
    // box has already rebuilt the mesh with a single texture, so these changes need the second
    // rebuild below.
    r->materialCount = 2;
    r->mainTexture2.name = texture;
    r->bottomShade = 0;
    r->rebuild();
    r->object().setTag("golv");
  }

  // A wall from x0 to x1 at depth z; the -z side shows `front`, the +z side `back`.
  MeshRenderer* wallX(const std::string& name, float x0, float x1, float z, float floorY,
                      std::vector<float> openings, const std::string& front,
                      const std::string& back) {
    return wall(name, {(x0 + x1) / 2, floorY, z}, 0, x1 - x0, std::move(openings), front, back);
  }

  // A wall from z0 to z1 at x; the +x side shows `front`, the -x side `back`. Openings are
  // measured from z0.
  MeshRenderer* wallZ(const std::string& name, float z0, float z1, float x, float floorY,
                      std::vector<float> openings, const std::string& front,
                      const std::string& back) {
    // The -90 yaw lays the wall's own x axis along +z, so openings count from z0 and the front, on
    // the wall's own -z side, faces +x.
    return wall(name, {x, floorY, (z0 + z1) / 2}, -90, z1 - z0, std::move(openings), front, back);
  }

  // The type stays as the component sets it; callers that want a spot change the returned light.
  Light* lamp(const std::string& name, Vec3 pos, Color color, float intensity, float range) {
    Object* o = world_.create(name, root_);
    o->transform().setLocalPosition(pos);
    auto* l = o->addComponent<Light>();
    l->color = color;
    l->intensity = intensity;
    l->range = range;
    ++lights_;
    return l;
  }

  // A ceiling lamp: a fabric shade with its bulb, the light just below it.
  void ceilingLamp(const std::string& name, Vec3 floorPoint, Color color, float intensity) {
    // Everything is measured down from the ceiling. On the ground floor the cord spans 4.0 to 3.4,
    // the bulb is centred at 3.0 with radius 0.11, and the light sits at 2.8, clear of the bulb's
    // surface.
    float y = floorPoint.y + kCeiling;
    shape(name + "Cord", "cylinder", {floorPoint.x, y - 0.3f, floorPoint.z}, {0.03f, 0.6f, 0}, "",
          {0.1f, 0.1f, 0.1f, 1});
    shape(name + "Shade", "cone", {floorPoint.x, y - 0.75f, floorPoint.z}, {0.9f, 0.45f, 0},
          "fabric", {1.0f, 0.85f, 0.6f, 1});
    shape(name + "Bulb", "sphere", {floorPoint.x, y - 1.0f, floorPoint.z}, {0.22f, 0, 0}, "",
          {3, 2.6f, 1.8f, 1});
    lamp(name, {floorPoint.x, y - 1.2f, floorPoint.z}, color, intensity, 11);
  }

  int lights() const { return lights_; }

 private:
  // `base` is the middle of the wall's foot, not its centre as for box, so callers pass the floor
  // height unchanged.
  MeshRenderer* wall(const std::string& name, Vec3 base, float yaw, float length,
                     std::vector<float> openings, const std::string& front,
                     const std::string& back) {
    Object* o = world_.create(name, root_);
    o->transform().setLocalPosition(base);
    o->transform().setLocalEulerAngles({0, yaw, 0});
    auto* r = o->addComponent<MeshRenderer>();
    r->mesh = "wall";
    r->size = {length, kStorey, kWall};  // runs up into the slab above: no gap at the stairwell
    r->openings = std::move(openings);
    r->uvMetres = 2;
    r->bottomShade = 0.3f;
    r->materialCount = 2;
    r->mainTexture.name = front;
    r->mainTexture2.name = back;
    r->rebuild();
    return r;
  }

  World& world_;
  Object* root_;
  int lights_ = 0;
};

// An opening is four numbers: place along the wall, bottom above the floor, width and height. A
// door starts at 0; a window spans 1.3 to 3.0 m.
std::vector<float> door(float at) {
  return {at, 0, kDoorW, kDoorH};
}
std::vector<float> window(float at) {
  return {at, 1.3f, 1.8f, 1.7f};
}
// Openings lie in one flat list, so appending whole groups of four is enough to combine them.
std::vector<float> join(std::vector<float> a, const std::vector<float>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// West and east walls stop kWall short at both ends, so they fit between the full-width south and
// north walls. The textures swap between opposite walls because `front` faces the same way on both
// while the outside does not.
void outerShell(Builder& b, float y, const std::string& inside, bool groundFloor) {
  // Storeys at 0 and 4.3 give "0" and "4", which keeps the wall names of the two floors apart.
  std::string s = std::to_string(int(y));
  auto south = groundFloor ? join(door(2), window(7.5f)) : join(window(2.5f), window(8));
  b.wallX("SouthWall" + s, 0, kWidth, kWall / 2, y, south, "outerBrick", inside);
  b.wallX("NorthWall" + s, 0, kWidth, kDepth - kWall / 2, y, join(window(2.5f), window(8)), inside,
          "outerBrick");
  b.wallZ("WestWall" + s, kWall, kDepth - kWall, kWall / 2, y, window(6.5f), inside, "outerBrick");
  b.wallZ("EastWall" + s, kWall, kDepth - kWall, kWidth - kWall / 2, y, window(3.5f), "outerBrick",
          inside);
  // Skirting boards hide the seam between floor and wall.
  b.box("Skirting" + s + "S", {kWidth / 2, y + 0.08f, kWall + 0.02f}, {kWidth, 0.16f, 0.04f},
        "wood");
  b.box("Skirting" + s + "N", {kWidth / 2, y + 0.08f, kDepth - kWall - 0.02f},
        {kWidth, 0.16f, 0.04f}, "wood");
}

// Sixteen steps of 0.26875 m rise and 0.375 m run cover z 1.6 to 7.6 and end at 4.3, level with
// the upper floor. The well in upperFloor repeats these bounds as plain numbers, so change both
// together.
void stairs(Builder& b) {
  const int steps = 16;
  float rise = kStorey / steps, run = 0.375f, z0 = 1.6f;
  for (int i = 0; i < steps; ++i) {
    float top = rise * (i + 1);
    // Each step is a solid block from the floor to its tread, hence the centre at half its height.
    b.box("Step" + std::to_string(i), {1.0f, top / 2, z0 + run * (i + 0.5f)}, {1.6f, top, run},
          "floorWoodDark", kWhite, 1.5f);
  }
  // The handrail along the open side of the flight.
  float length = run * steps;
  // The rail is as long as the slope, sqrt(6² + 4.3²) or about 7.38 m, and its centre is 1.4 m
  // above the middle of the flight.
  auto* rail = b.box("Handrail", {1.85f, kStorey / 2 + 1.4f, z0 + length / 2},
                     {0.08f, 0.08f, std::sqrt(length * length + kStorey * kStorey)}, "wood");
  // A negative pitch, here about -35.6 degrees, lifts the +z end, the way the steps climb.
  float pitch = -glm::degrees(std::atan2(kStorey, length));
  rail->transform().setLocalEulerAngles({pitch, 0, 0});
}

void groundFloor(Builder& b) {
  b.slab("Golv", 0, kWidth, 0, kDepth, 0, "floorWood");
  outerShell(b, 0, "wallPlaster", true);
  // The hall (west) and the living room (east) share a wall with a door.
  b.wallZ("HallWall", kWall, kDepth - kWall, 5, 0, door(5.5f), "wallpaperFloral", "wallPlaster");
  stairs(b);
  // Living room.
  b.box("Rug", {8.5f, 0.01f, 5}, {4.2f, 0.02f, 3.2f}, "rugFabric", kWhite, 4.2f);
  // The top spans 1.24 to 1.36: the legs end at its underside, and the vase and apple have their
  // centres set so that they rest on 1.36.
  b.box("TableTop", {8.5f, 1.3f, 5}, {2.4f, 0.12f, 1.5f}, "wood");
  for (float dx : {-1.05f, 1.05f})
    for (float dz : {-0.6f, 0.6f})
      b.box("TableLeg", {8.5f + dx, 0.62f, 5 + dz}, {0.12f, 1.24f, 0.12f}, "wood");
  for (float dz : {-1.25f, 1.25f}) {
    b.box("ChairSeat", {8.5f, 0.75f, 5 + dz}, {0.8f, 0.1f, 0.8f}, "wood");
    // The factor 1.28 moves the back 0.35 m outwards from the seat's centre, so both chairs face
    // the table.
    b.box("ChairBack", {8.5f, 1.4f, 5 + dz * 1.28f}, {0.8f, 1.2f, 0.08f}, "wood");
  }
  b.box("Cupboard", {11.3f, 1.6f, 8.6f}, {1.2f, 3.2f, 2.0f}, "floorWoodDark");
  b.box("Sofa", {6.2f, 0.55f, 8.9f}, {2.6f, 1.1f, 1.2f}, "bedFabric");
  b.box("SofaBack", {6.2f, 1.4f, 9.4f}, {2.6f, 0.9f, 0.3f}, "bedFabric");
  b.shape("Vas", "cylinder", {8.9f, 1.66f, 5.2f}, {0.3f, 0.6f, 0}, "", {0.3f, 0.42f, 0.55f, 1});
  b.shape("Apple", "sphere", {8.1f, 1.45f, 4.8f}, {0.18f, 0, 0}, "", {0.6f, 0.1f, 0.05f, 1});
  // Hall.
  b.box("HallTable", {3.6f, 1.0f, 8.8f}, {1.6f, 0.1f, 0.8f}, "wood");
  b.box("HallTableBody", {3.6f, 0.5f, 8.8f}, {1.4f, 0.9f, 0.7f}, "floorWoodDark");
  b.box("PaintingFrame", {4.87f, 2.6f, 2.8f}, {0.06f, 1.3f, 1.7f}, "floorWoodDark");
  // The canvas reaches x 4.81 and the frame 4.84, so the surfaces never share a plane and flicker.
  b.box("Painting", {4.83f, 2.6f, 2.8f}, {0.04f, 1.1f, 1.5f}, "paintingCanvas");
  b.ceilingLamp("HallLamp", {3.3f, 0, 4.5f}, {1, 0.78f, 0.5f, 1}, 1.6f);
  b.ceilingLamp("LivingLamp", {8.5f, 0, 5}, {1, 0.8f, 0.55f, 1}, 1.9f);
  b.lamp("TableLampGlow", {11.0f, 3.6f, 8.6f}, {1, 0.55f, 0.3f, 1}, 1.0f, 5);
  // Stands outside, 2 m south of the wall, by the living room window.
  Light* moon = b.lamp("Moonlight", {8.4f, 3.4f, -2.0f}, {0.45f, 0.55f, 0.85f, 1}, 1.6f, 14);
  moon->type = "spot";
  moon->spotAngle = 50;
  moon->transform().setLocalEulerAngles({30, 0, 0});
}

void upperFloor(Builder& b) {
  float y = kStorey;
  // The slab leaves a well over the stairs.
  b.slab("Golv", 2, kWidth, 0, kDepth, y, "floorWood");
  // With the next slab this leaves x 0 to 2, z 1.6 to 7.6 open, exactly the footprint of the
  // flight.
  b.slab("Golv", 0, 2, 7.6f, kDepth, y, "floorWood");
  b.slab("Golv", 0, 2, 0, 1.6f, y, "floorWood");
  // The underside is at 8.3, kCeiling above the upper floor, and the top at 8.6, where the roof
  // begins.
  b.box("Ceiling", {kWidth / 2, 2 * kStorey - 0.15f, kDepth / 2}, {kWidth, 0.3f, kDepth},
        "wallPlaster");
  outerShell(b, y, "wallpaperStripes", false);
  b.wallZ("BedroomWall", kWall, kDepth - kWall, 5, y, door(1.2f), "wallpaperFloral",
          "wallpaperStripes");
  b.box("Bed", {9.5f, y + 0.6f, 6.8f}, {2.6f, 1.2f, 4.0f}, "bedFabric");
  b.box("BedHead", {9.5f, y + 1.3f, 8.85f}, {2.7f, 2.6f, 0.15f}, "floorWoodDark");
  b.box("Pillow", {9.5f, y + 1.32f, 8.2f}, {1.8f, 0.25f, 0.7f}, "plaster");
  b.box("Wardrobe", {5.9f, y + 1.8f, 1.2f}, {1.4f, 3.6f, 1.8f}, "floorWoodDark");
  b.box("NightTable", {11.4f, y + 0.5f, 8.6f}, {0.8f, 1.0f, 0.8f}, "wood");
  b.ceilingLamp("BedroomLamp", {8.5f, y, 5}, {1, 0.75f, 0.5f, 1}, 1.4f);
  b.lamp("BedsideGlow", {11.4f, y + 1.6f, 8.6f}, {1, 0.6f, 0.35f, 1}, 1.0f, 5);
  b.ceilingLamp("LandingLamp", {3.3f, y, 4.5f}, {0.9f, 0.8f, 0.65f, 1}, 1.2f);
  Light* stair = b.lamp("StairSpot", {1.0f, y + 3.5f, 8.5f}, {1, 0.85f, 0.6f, 1}, 1.5f, 12);
  stair->type = "spot";
  stair->spotAngle = 70;
  // The lamp hangs beyond the top of the flight, so the half turn points it back over the steps.
  stair->transform().setLocalEulerAngles({55, 180, 0});
}

void outside(Builder& b) {
  // Lies 2 cm below the floor's top, so the two don't coincide indoors.
  b.shape("Ground", "plane", {kWidth / 2, -0.02f, kDepth / 2}, {80, 0, 80}, "dirtNoise", kWhite, 6);
  b.box("Roof", {kWidth / 2, 2 * kStorey + 0.2f, kDepth / 2}, {kWidth + 0.6f, 0.4f, kDepth + 0.6f},
        "roofTiles");
}

}  // namespace

TestBlock buildTestBlock(World& world) {
  TestBlock block;
  block.root = world.create("TestBlock");
  Builder b(world, block.root);
  groundFloor(b);
  upperFloor(b);
  outside(b);
  // Read only after the room functions have run, since lamp does the counting: four lights per
  // storey.
  block.lights = b.lights();
  // Created directly in the world, so the camera is not a child of the block's root.
  Object* eye = world.create("Main Camera");
  block.camera = eye->addComponent<Camera>();
  block.camera->clearColor = {0.03f, 0.04f, 0.07f, 1};
  block.camera->farClipPlane = 35;
  aimTestBlockCamera(block, 0);
  return block;
}

// Needs block.camera to be set. A viewpoint outside 0 to 2 falls back to the living room.
void aimTestBlockCamera(const TestBlock& block, int viewpoint) {
  struct View {
    Vec3 eye, target;
  } views[] = {
      {{11.2f, kEye, 1.0f}, {5.0f, 1.6f, 6.8f}},
      {{4.4f, kEye, 0.9f}, {1.0f, 2.6f, 7.0f}},
      {{6.0f, kStorey + kEye, 4.0f}, {11.0f, kStorey + 0.8f, 8.5f}},
  };
  const View& v = views[viewpoint < 0 || viewpoint > 2 ? 0 : viewpoint];
  Transform& t = block.camera->transform();
  // The position comes first, because the turn towards the target depends on where the camera
  // stands.
  t.setPosition(v.eye);
  t.lookAt(v.target);
}

}  // namespace morva
