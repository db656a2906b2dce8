/*
 * Checks the data side of rendering without drawing anything: quality settings, materials, mesh
 * renderer fields and camera matrices. The first tests use plain RenderSettings and Material
 * values. The rest share a World whose registry knows the render components, build objects in it
 * and read back materials, log lines or projected points. The camera tests place points at known
 * distances from the eye and check where they land, so they fix the axis directions and depth
 * range that the matrices must keep.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_components.h"
#include "engine/render/render_settings.h"

namespace morva {
namespace {

// A refused level leaves both the current level and the history alone: of 0, 3, -1 and 2, only 0
// and 2 are recorded.
TEST(RenderSettings, QualityLevelsOutsideTheRangeAreIgnored) {
  RenderSettings s;
  s.setQualityLevel(0);
  s.setQualityLevel(3);
  s.setQualityLevel(-1);
  s.setQualityLevel(2);
  EXPECT_EQ(s.qualityLevel(), 2);
  EXPECT_EQ(s.qualityHistory(), (std::vector<int>{0, 2}));
}

TEST(Shaders, NamesMapOntoMaterialKinds) {
  struct Case {
    const char* shader;
    MaterialKind kind;
  } cases[] = {
      {"Legacy Shaders/Transparent/VertexLit", MaterialKind::Transparent},
      {"Mobile/Transparent/Vertex Color", MaterialKind::VertexColor},
      {"Standard", MaterialKind::Opaque},
      {"transparent", MaterialKind::Transparent},
  };
  for (const Case& c : cases) {
    Material m;
    // Starts from a kind other than the expected one, so the check passes only if setShader really
    // changes it.
    m.kind = c.kind == MaterialKind::Opaque ? MaterialKind::Transparent : MaterialKind::Opaque;
    EXPECT_TRUE(m.setShader(c.shader)) << c.shader;
    EXPECT_EQ(m.kind, c.kind) << c.shader;
    EXPECT_EQ(m.shader, c.shader);
  }
  Material m;
  // An unknown shader name answers false and leaves the kind as it was.
  EXPECT_FALSE(m.setShader("Custom/Glow"));
  EXPECT_EQ(m.kind, MaterialKind::Opaque);
}

TEST(MaterialProperties, AreSetByTheirShaderPropertyNames) {
  Material m;
  EXPECT_TRUE(m.setColor("_Color", {0, 1, 0, 1}));
  EXPECT_EQ(m.color, (Color{0, 1, 0, 1}));
  EXPECT_TRUE(m.setTexture("_MainTex", "wallpaperNightmare"));
  EXPECT_EQ(m.mainTexture, "wallpaperNightmare");
  EXPECT_FALSE(m.setColor("_EmissionColor", {1, 0, 0, 1}));
  EXPECT_FALSE(m.setTexture("_BumpMap", "noise"));
  // The refused property names above must not have spilled into the colour or texture set earlier.
  EXPECT_EQ(m.color, (Color{0, 1, 0, 1}));
  EXPECT_EQ(m.mainTexture, "wallpaperNightmare");
}

class RenderComponents : public ::testing::Test {
 protected:
  // Registration comes first, so the component types are known to the world before a test creates
  // objects.
  RenderComponents() { registerRenderComponents(world.registry()); }
  World world;
};

TEST_F(RenderComponents, AreRegisteredUnderTheirSceneNames) {
  for (const char* name : {"Camera", "MeshRenderer", "Light"})
    EXPECT_TRUE(world.registry().has(name)) << name;
}

TEST_F(RenderComponents, MaterialsComeFromFieldsAndChangeAtRunTime) {
  Object* o = world.create("Wall");
  auto* r = o->addComponent<MeshRenderer>();
  r->materialCount = 2;
  r->color = {0.5f, 0.5f, 0.5f, 1};
  r->mainTexture.name = "wallpaper";
  r->tiling = {2, 3};
  r->kind2 = "transparent";
  // The fields describe the materials and rebuild() makes them: slot 0 from color, mainTexture and
  // tiling, slot 1 with its kind from kind2.
  r->rebuild();
  ASSERT_EQ(r->materialSlots(), 2);
  EXPECT_EQ(r->material(0)->mainTexture, "wallpaper");
  EXPECT_EQ(r->material(0)->tiling, Vec2(2, 3));
  EXPECT_EQ(r->material(1)->kind, MaterialKind::Transparent);
  // With two slots the valid indexes are 0 and 1. Either side of that range gives null, so callers
  // must check before using the result.
  EXPECT_EQ(r->material(2), nullptr);
  EXPECT_EQ(r->material(-1), nullptr);
  // Run-time changes go to the material itself and need no further rebuild(). Calls on one slot
  // are checked on that slot alone.
  r->material(1)->setMainTexture("wallpaperNightmare");
  r->material(0)->setAlpha(0.25f);
  EXPECT_EQ(r->material(1)->mainTexture, "wallpaperNightmare");
  EXPECT_FLOAT_EQ(r->material(0)->color.a, 0.25f);
}

// Bad names do not stop rebuild(): each is logged with the object's path from its root, and the
// renderer falls back to a box mesh and an opaque material.
TEST_F(RenderComponents, BadFieldsAreReportedWithTheObjectPath) {
  Object* parent = world.create("House");
  Object* o = world.create("Vase", parent);
  auto* r = o->addComponent<MeshRenderer>();
  r->mesh = "teapot";
  r->kind = "glossy";
  r->rebuild();
  EXPECT_TRUE(world.log().contains("MeshRenderer on \"House/Vase\": unknown mesh \"teapot\""));
  EXPECT_TRUE(world.log().contains("kind \"glossy\" is not opaque"));
  EXPECT_EQ(r->recipe().kind, MeshKind::Box);
  EXPECT_EQ(r->material(0)->kind, MaterialKind::Opaque);
}

TEST_F(RenderComponents, TheEnabledCameraWithTheHighestDepthRenders) {
  auto camera = [&](const char* name, float depth) {
    auto* c = world.create(name)->addComponent<Camera>();
    c->depth = depth;
    return c;
  };
  // With no camera in the world the answer is null, not a default camera.
  EXPECT_EQ(findRenderingCamera(world), nullptr);
  Camera* main = camera("Main Camera", 0);
  Camera* bed = camera("BedCam1", 5);
  Camera* escape = camera("escapeCam", 9);
  // Depth 9 would win, but a disabled camera is passed over, so depth 5 is chosen. Once that
  // object goes inactive the choice falls to depth 0, and enabling this one again brings it to the
  // front.
  escape->setEnabled(false);
  EXPECT_EQ(findRenderingCamera(world), bed);
  bed->object().setActive(false);
  EXPECT_EQ(findRenderingCamera(world), main);
  escape->setEnabled(true);
  EXPECT_EQ(findRenderingCamera(world), escape);
}

TEST_F(RenderComponents, CameraLooksDownItsForwardAndClipsAtItsPlanes) {
  auto* c = world.create("Main Camera")->addComponent<Camera>();
  c->transform().setPosition({1, 2, 3});
  c->transform().setEulerAngles({0, 90, 0});  // facing +x
  c->farClipPlane = 18;
  Mat4 vp = c->projectionMatrix(16.0f / 9.0f) * c->viewMatrix();
  // Dividing by w gives normalised coordinates, where the visible range is -1 to 1 on each axis.
  // It holds only for points in front of the camera, so the point behind is tested on w directly.
  auto ndc = [&](Vec3 p) {
    Vec4 clip = vp * Vec4(p, 1);
    return Vec3(clip) / clip.w;
  };
  Vec3 ahead = ndc({11, 2, 3});
  EXPECT_NEAR(ahead.x, 0, 1e-4);
  EXPECT_NEAR(ahead.y, 0, 1e-4);
  EXPECT_GT(ahead.z, -1);
  EXPECT_LT(ahead.z, 1);
  // The eye is at x = 1 and the far plane 18 m on, at x = 19. The point at x = 11 is inside, while
  // x = 21 is 20 m away and lands past 1.
  EXPECT_GT(ndc({21, 2, 3}).z, 1) << "beyond the far plane";
  EXPECT_GT(ndc({6, 2, 2}).x, 0) << "the camera's right (-z here) is on the right of the screen";
  // For a perspective camera w is the distance ahead, here -10, so multiplying by -1 makes it
  // positive.
  EXPECT_GT((vp * Vec4(-9, 2, 3, 1)).w * -1, 0) << "behind the camera";
}

TEST_F(RenderComponents, ViewportPointsRunFromTheLowerLeftCornerWithTheDepthInFront) {
  auto* c = world.create("Eye")->addComponent<Camera>();
  c->transform().setPosition({1, 2, 3});
  c->transform().setEulerAngles({0, 90, 0});  // facing +x, its right is -z
  c->fieldOfView = 60;
  const float aspect = 16.0f / 9.0f;
  Vec3 ahead = c->worldToViewportPoint({11, 2, 3}, aspect);
  EXPECT_NEAR(ahead.x, 0.5f, 1e-4);
  EXPECT_NEAR(ahead.y, 0.5f, 1e-4);
  EXPECT_NEAR(ahead.z, 10, 1e-3) << "metres in front, not a depth-buffer value";
  // The top edge of a 60° picture 10 m ahead is tan(30°)·10 above the middle.
  float top = std::tan(glm::radians(30.0f)) * 10;
  EXPECT_NEAR(c->worldToViewportPoint({11, 2 + top, 3}, aspect).y, 1, 1e-4);
  EXPECT_NEAR(c->worldToViewportPoint({11, 2, 3 - top * aspect}, aspect).x, 1, 1e-4);
  // One percent past the left edge: 0.5 - 0.5 × 1.01 gives about -0.005, just below zero.
  EXPECT_LT(c->worldToViewportPoint({11, 2, 3 + top * aspect * 1.01f}, aspect).x, 0);
  EXPECT_LT(c->worldToViewportPoint({-9, 2, 3}, aspect).z, 0) << "behind the camera";
}

TEST_F(RenderComponents, AnOrthographicCameraMapsItsSizeToTheEdgesAtEveryDistance) {
  auto* c = world.create("PlanCamera")->addComponent<Camera>();
  c->transform().setPosition({10, 50, 20});
  c->transform().setEulerAngles({90, 0, 0});  // looking straight down, north at the top
  c->orthographic = true;
  // Half the visible height in metres, so the picture runs from z = 12 to 28. The aspect of 2
  // doubles it sideways, to 16 m either side of x = 10.
  c->orthographicSize = 8;
  c->nearClipPlane = 1;
  c->farClipPlane = 100;
  Mat4 vp = c->projectionMatrix(2.0f) * c->viewMatrix();
  auto ndc = [&](Vec3 p) {
    Vec4 clip = vp * Vec4(p, 1);
    return Vec3(clip) / clip.w;
  };
  // These heights are 50 m and 20 m below the camera. The same edges at both show that distance
  // does not scale the picture.
  for (float y : {0.0f, 30.0f}) {
    SCOPED_TRACE(y);
    EXPECT_NEAR(ndc({10, y, 28}).y, 1, 1e-4) << "8 m north is the top edge";
    EXPECT_NEAR(ndc({10, y, 12}).y, -1, 1e-4);
    EXPECT_NEAR(ndc({26, y, 20}).x, 1, 1e-4) << "twice as wide: 16 m east is the right edge";
  }
  // The camera is at y = 50 and sees 100 m down, to y = -50, so this point is 10 m too far.
  EXPECT_GT(ndc({10, -60, 20}).z, 1) << "beyond the far plane";
}

}  // namespace
}  // namespace morva
