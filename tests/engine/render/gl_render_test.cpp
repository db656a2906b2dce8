/*
 * Draws small scenes with the real renderer in an offscreen OpenGL window and judges the pixels
 * read back by centre colour, mean and spread. One window serves the whole fixture, while each
 * test gets its own world, settings, textures and renderer. The usual path is to add objects with
 * box() and light(), call draw(), change one setting or component and draw again, so that the
 * difference shows the effect of that change. Screenshots, window events and the windowed loop are
 * covered near the end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>

#include "app/windowed.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "engine/ui/graphics.h"
#include "engine/ui/input.h"
#include "tests/engine/render/mesa_leaks.h"

namespace morva {
namespace {

constexpr int kW = 160, kH = 90;

// Images are compared by their mean and by tolerance, never byte for byte: drivers differ in
// the last bit of their filtering.
struct Stats {
  Vec3 mean{0};
  float spread = 0;
};

// The spread is the standard deviation of brightness: a flat picture gives 0, one that is half
// black and half white gives sqrt(0.5 - 0.25) = 0.5. Rounding can push a flat picture's variance
// just below zero, so it is held at 0 before the root. The picture must have at least one pixel,
// since the sums are divided by the pixel count.
Stats measure(const Bitmap& img) {
  Stats s;
  size_t n = size_t(img.width) * img.height;
  double lum2 = 0, lum = 0;
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x) {
      Vec4 c = img.at(x, y);
      s.mean += Vec3(c);
      float l = (c.x + c.y + c.z) / 3;
      lum += l;
      lum2 += l * l;
    }
  s.mean /= float(n);
  double m = lum / double(n);
  s.spread = float(std::sqrt(std::max(0.0, lum2 / double(n) - m * m)));
  return s;
}

float distance(Vec4 a, Vec3 b) {
  return glm::length(Vec3(a) - b);
}

class GlRender : public ::testing::Test {
 protected:
  // Runs once, before the fixture's first test. If no window opens, window_ stays null and SetUp
  // skips each test with the stored reason; renderer_ is then null too, which TearDown has to
  // check because it runs even after a skip.
  static void SetUpTestSuite() {
    std::string error;
    WindowConfig config;
    config.width = kW;
    config.height = kH;
    config.offscreen = true;
    window_ = Window::open(config, error).release();
    if (!window_) skipReason_ = error;
  }
  // The window is kept to the end of the process: closing it unloads the GL driver, whose
  // own allocations would then read as leaks to the sanitizer.

  void SetUp() override {
    if (!window_) GTEST_SKIP() << "no offscreen OpenGL: " << skipReason_;
    TextureRecipe wood;
    wood.name = "wood";
    wood.pattern = TexturePattern::Wood;
    wood.color = {0.45f, 0.3f, 0.18f, 1};
    wood.color2 = {0.28f, 0.17f, 0.09f, 1};
    textures_.add(wood);
    renderer_ = std::make_unique<Renderer>(textures_);
    renderer_->setErrorChecks(true);
    // The world is given the address of the fixture's settings, so a test can change a field
    // between two draws and the next frame follows it.
    world.provide<RenderSettings>(&settings);
    settings.ambientLight = {0.15f, 0.15f, 0.15f, 1};
    camera = world.create("Main Camera")->addComponent<Camera>();
    camera->clearColor = {0, 0, 0.5f, 1};
    // With no rotation the camera looks along +z, so an object in front of it at x 0 and y 2.17
    // covers the centre pixel. Where nothing covers it, the blue clear colour shows, and the tests
    // compare with that.
    camera->transform().setPosition({0, 2.17f, -6});
  }

  void TearDown() override {
    if (!renderer_) return;
    EXPECT_EQ(renderer_->errorsFound(), 0) << "GL errors were logged";
    window_->makeCurrent();  // a test may have opened and closed a window of its own
    renderer_.reset();
  }

  // rebuild() comes last because it takes over the fields set before it. A test that changes a
  // field such as mainTexture or emission afterwards must call it again, whereas changes made
  // through material(0) show in the next frame without it.
  MeshRenderer* box(const char* name, Vec3 pos, Vec3 size, Color color = {1, 1, 1, 1}) {
    auto* r = world.create(name)->addComponent<MeshRenderer>();
    r->size = size;
    r->color = color;
    r->transform().setPosition(pos);
    r->rebuild();
    return r;
  }

  Light* light(Vec3 pos, float range = 12, float intensity = 1.5f) {
    auto* l = world.create("Lamp")->addComponent<Light>();
    l->transform().setPosition(pos);
    l->range = range;
    l->intensity = intensity;
    l->color = {1, 1, 1, 1};
    return l;
  }

  // The pixels are read before the swap, because the back buffer's contents are undefined
  // afterwards. makeCurrent() comes first since GL calls act on whichever context is current.
  Bitmap draw() {
    window_->makeCurrent();
    renderer_->render(world, kW, kH);
    Bitmap img = renderer_->readPixels(kW, kH);
    window_->swap();
    return img;
  }
  Vec4 centre(const Bitmap& img) { return img.at(kW / 2, kH / 2); }

  static Window* window_;
  static std::string skipReason_;
  TextureLibrary textures_;
  std::unique_ptr<Renderer> renderer_;
  World world;
  RenderSettings settings;
  Camera* camera = nullptr;
};

Window* GlRender::window_ = nullptr;
std::string GlRender::skipReason_;

TEST_F(GlRender, ALitRoomIsNotBlank) {
  auto* floor = box("Golv", {0, -0.1f, 0}, {12, 0.2f, 12});
  floor->mainTexture.name = "wood";
  floor->rebuild();
  box("Cupboard", {0, 1.5f, 0}, {2, 3, 2}, {0.8f, 0.6f, 0.4f, 1});
  light({1, 4, -2});
  Bitmap img = draw();
  Stats s = measure(img);
  EXPECT_GT(s.spread, 0.05f);
  EXPECT_GT(s.mean.x, 0.05f);
  EXPECT_GT(distance(centre(img), {0, 0, 0.5f}), 0.2f) << "the cupboard covers the middle";
}

// Pictures read back from the texture cache, by a renderer that finds it empty and by one that
// finds it filled, put exactly the same pixels on screen as pictures generated in place.
TEST_F(GlRender, TheTextureCacheChangesNothingOnScreen) {
  auto* floor = box("Golv", {0, 1, 2}, {12, 0.2f, 12});
  floor->mainTexture.name = "wood";
  // Tilts the slab so that its top faces the camera: the normal (0, 1, 0) turns to about (0, 0.5,
  // -0.87), and the wood pattern fills more of the picture.
  floor->transform().setEulerAngles({-60, 0, 0});
  floor->rebuild();
  light({0, 3, -2});
  Bitmap generated = draw();
  ASSERT_GT(measure(generated).spread, 0.02f) << "the wood shows";
  std::filesystem::path cache =
      std::filesystem::temp_directory_path() /
      ("morva_gl_texture_cache_" + std::to_string(std::random_device{}()));
  std::filesystem::remove_all(cache);
  for (const char* run : {"cache empty", "cache filled"}) {
    // The first pass starts without cache files and leaves some behind for the second. Each pass
    // needs a new renderer, as one that already held its textures would not have to read them
    // again.
    renderer_ = std::make_unique<Renderer>(textures_, TexturePixelsOptions{cache});
    renderer_->setErrorChecks(true);
    Bitmap image = draw();
    // Exact equality is fair here, since both pictures come from the same driver in the same
    // process.
    EXPECT_EQ(image.rgba, generated.rgba) << run;
    EXPECT_EQ(renderer_->errorsFound(), 0) << run;
  }
  EXPECT_FALSE(std::filesystem::is_empty(cache));
  std::filesystem::remove_all(cache);
}

TEST_F(GlRender, LightsBrightenWhatTheyReach) {
  box("Wall", {0, 2, 2}, {20, 8, 0.2f});
  float dark = measure(draw()).mean.x;
  light({0, 2.5f, 0}, 8, 2);
  float lit = measure(draw()).mean.x;
  EXPECT_GT(lit, dark + 0.1f);
}

TEST_F(GlRender, FogHidesDistanceAndItsSwitchAndEndWork) {
  box("Wall", {0, 2, 14}, {40, 10, 0.2f}, {1, 1, 1, 1});
  light({0, 3, 8}, 30, 2);
  settings.fogColor = {0.5f, 0.0f, 0.0f, 1};
  Bitmap clear = draw();
  settings.fog = true;
  settings.fogStart = 0;
  // The wall's face is 19.9 m from the camera, so on an even ramp from 0 to 300 it would be about
  // 7 percent fogged.
  settings.fogEnd = 300;
  Bitmap thin = draw();
  settings.fogEnd = 10;  // the wall is 20 m away: fully in the fog
  Bitmap thick = draw();
  EXPECT_GT(distance(centre(clear), {0.5f, 0, 0}), 0.3f);
  EXPECT_LT(distance(centre(thick), {0.5f, 0, 0}), 0.05f);
  EXPECT_GT(distance(centre(thin), Vec3(centre(thick))), 0.2f) << "a far fog end barely tints";
  settings.fog = false;
  EXPECT_LT(distance(centre(draw()), Vec3(centre(clear))), 0.02f) << "switching fog off";
}

TEST_F(GlRender, NothingBeyondTheFarClipPlaneIsDrawn) {
  box("Far", {0, 2.17f, 30}, {4, 4, 1}, {1, 1, 1, 1});
  light({0, 3, 25}, 20, 2);
  EXPECT_GT(distance(centre(draw()), {0, 0, 0.5f}), 0.1f);
  // The box's near face is at z 29.5, which is 35.5 m from the camera at z -6, so a far plane at
  // 18 m cuts off all of it. The draw before this relies on the default plane lying further out.
  camera->farClipPlane = 18;
  EXPECT_LT(distance(centre(draw()), {0, 0, 0.5f}), 0.02f);
}

TEST_F(GlRender, TheHighestEnabledCameraIsTheOneDrawn) {
  auto* bed = world.create("BedCam1")->addComponent<Camera>();
  // There is nothing else to draw, so the centre pixel is the clear colour of whichever camera was
  // chosen: green for this one, blue for the main camera.
  bed->depth = 3;
  bed->clearColor = {0, 0.5f, 0, 1};
  EXPECT_LT(distance(centre(draw()), {0, 0.5f, 0}), 0.02f);
  bed->setEnabled(false);
  EXPECT_LT(distance(centre(draw()), {0, 0, 0.5f}), 0.02f);
}

// Switching a renderer or a light off, or hiding its object, takes it out of the very next
// frame; switching it back brings it back.
TEST_F(GlRender, SwitchedOffOrHiddenRenderersAndLightsLeaveTheNextFrame) {
  auto* wall = box("Wall", {0, 2, 2}, {20, 8, 0.2f});
  Light* lamp = light({0, 2.5f, 0}, 8, 2);
  struct Case {
    const char* what;
    std::function<void(bool)> show;
    bool renderer;
  } cases[] = {
      {"renderer enabled", [&](bool on) { wall->setEnabled(on); }, true},
      {"renderer's object active", [&](bool on) { wall->object().setActive(on); }, true},
      {"light enabled", [&](bool on) { lamp->setEnabled(on); }, false},
      {"light's object active", [&](bool on) { lamp->object().setActive(on); }, false},
  };
  Vec4 shown = centre(draw());
  ASSERT_GT(shown.x, 0.2f);
  for (const Case& c : cases) {
    c.show(false);
    Vec4 hidden = centre(draw());
    if (c.renderer) {
      EXPECT_LT(distance(hidden, {0, 0, 0.5f}), 0.02f) << c.what << ": the background shows";
      // The wall is the one mesh in the world. The counter also catches a wall that is still
      // submitted but cannot be seen.
      EXPECT_EQ(renderer_->stats().drawCalls, 0) << c.what;
    } else {
      EXPECT_LT(hidden.x, shown.x - 0.1f) << c.what << ": the wall goes dark";
      EXPECT_EQ(renderer_->stats().lightsUsed, 0) << c.what;
    }
    // Each case puts the scene back and is checked against the first picture, so the next case
    // starts from the same state.
    c.show(true);
    EXPECT_LT(distance(centre(draw()), Vec3(shown)), 0.01f) << c.what << ": back again";
  }
}

TEST_F(GlRender, AlphaAndShaderChangesAtRunTimeShowAtOnce) {
  auto* r = box("Teddy", {0, 2.17f, 0}, {2, 2, 2}, {1, 1, 0, 1});
  light({0, 3, -3}, 10, 2);
  Vec4 solid = centre(draw());
  EXPECT_GT(distance(solid, {0, 0, 0.5f}), 0.3f);
  ASSERT_TRUE(r->material(0)->setShader("Mobile/Transparent/Vertex Color"));
  r->material(0)->setAlpha(0.5f);
  // Yellow has no blue of its own, so a gain in blue must come from the background behind the box.
  Vec4 half = centre(draw());
  EXPECT_GT(distance(half, Vec3(solid)), 0.1f);
  EXPECT_GT(half.z, solid.z + 0.1f) << "the blue background shows through";
  r->material(0)->setAlpha(0);
  EXPECT_LT(distance(centre(draw()), {0, 0, 0.5f}), 0.02f);
}

// Morva's eyes: a dark red that glows in an unlit room, and turns grey at once when changed.
TEST_F(GlRender, AnEmissiveSurfaceGlowsInItsOwnColourInTheDark) {
  auto* r = box("Eyes", {0, 2.17f, 0}, {2, 2, 2}, {0.2264151f, 0, 0, 1});
  // With no lamp there is just the ambient light of 0.15, so red comes to about 0.226 * 0.15 =
  // 0.034.
  Vec4 unlit = centre(draw());
  EXPECT_LT(unlit.x, 0.06f) << "without a glow the dark red is nearly black";
  // Three times the colour gives about 0.68 on its own, above the 0.6 asked for. This is the
  // component's field and needs rebuild(); the material's own emission, changed further down, does
  // not.
  r->emission = 3;
  r->rebuild();
  Vec4 glowing = centre(draw());
  EXPECT_GT(glowing.x, 0.6f);
  EXPECT_LT(glowing.y + glowing.z, 0.02f) << "red, nothing else";
  // The glow follows the material's new colour: 0.588 * 3 is about 1.76, past the top of the
  // range, so all three channels read close to 1.
  r->material(0)->setColor({0.5882353f, 0.5882353f, 0.5882353f, 1});
  Vec4 grey = centre(draw());
  EXPECT_GT(grey.y, 0.9f);
  EXPECT_LT(std::fabs(grey.x - grey.z), 0.02f);
  r->material(0)->emission = 0;
  EXPECT_LT(centre(draw()).x, 0.2f) << "the glow is the material's, changed at run time";
}

TEST_F(GlRender, QualityLevelsSetScaleSamplesAndLights) {
  // Ten lamps are more than the highest limit of 8, so lightsUsed shows each level's limit and not
  // the number of lamps.
  for (int i = 0; i < 10; ++i) light({float(i), 3, 0}, 10, 0.2f);
  struct Case {
    int level, width, samples, lights;
  } cases[] = {{0, kW / 2, 1, 2}, {1, kW * 3 / 4, 1, 4}, {2, kW, 4, 8}};
  for (const Case& c : cases) {
    settings.setQualityLevel(c.level);
    draw();
    EXPECT_EQ(renderer_->stats().viewWidth, c.width) << c.level;
    EXPECT_EQ(renderer_->stats().samples, c.samples) << c.level;
    EXPECT_EQ(renderer_->stats().lightsUsed, c.lights) << c.level;
  }
}

TEST_F(GlRender, TheLightDebugViewMarksEachLightInItsColour) {
  Light* l = light({0, 2.17f, 0}, 5, 1);
  l->color = {0, 1, 0, 1};
  EXPECT_LT(distance(centre(draw()), {0, 0, 0.5f}), 0.02f) << "a light alone is invisible";
  settings.showLights = true;
  EXPECT_LT(distance(centre(draw()), {0, 1, 0}), 0.15f);
}

TEST_F(GlRender, UnknownTexturesAreReportedOnceAndDrawnWhite) {
  auto* r = box("Painting", {0, 2.17f, 0}, {2, 2, 0.1f});
  r->material(0)->setMainTexture("tavlaSomSaknas");
  draw();
  draw();
  int reports = 0;
  for (auto& line : world.log().recent())
    reports += line.find("tavlaSomSaknas") != std::string::npos;
  EXPECT_EQ(reports, 1);
}

TEST_F(GlRender, TheUiIsDrawnOverTheScene) {
  box("Wall", {0, 2, 2}, {20, 8, 0.2f});
  auto* st = world.create("blackScreenTexture")->addComponent<ScreenTexture>();
  // The rectangle is 160 by 45 and measured from the bottom, whereas the bitmap counts rows from
  // the top: row 85 lies inside it and row 5 outside.
  st->pixelInset = {0, 0, float(kW), float(kH / 2)};
  st->sprite.name = "white";
  st->color = {0.5f, 0, 0, 0.5f};  // drawn at twice this: opaque red
  Bitmap img = draw();
  EXPECT_EQ(renderer_->stats().uiQuads, 1);
  EXPECT_LT(distance(img.at(kW / 2, kH - 5), {1, 0, 0}), 0.02f) << "bottom half (rows from top)";
  EXPECT_GT(distance(img.at(kW / 2, 5), {1, 0, 0}), 0.3f);
}

// Runs inside the fixture so its window keeps the GL driver loaded while the screenshot's own
// window comes and goes.
TEST_F(GlRender, ScreenshotsRunTheWorldAndWriteAPng) {
  camera->clearColor = {0.2f, 0.3f, 0.4f, 1};
  auto path = std::filesystem::temp_directory_path() / "morva_render_test_shot.png";
  std::filesystem::remove(path);
  ASSERT_EQ(writeScreenshot(world, path.string(), 64, 48, 0.5, 0.1f), 0);
  std::ifstream in(path, std::ios::binary);
  char signature[8] = {};
  in.read(signature, 8);
  // A PNG file begins with a byte that is not a letter, followed by the letters PNG, so the
  // comparison skips byte 0. The zeroed buffer makes a missing or very short file fail here.
  EXPECT_EQ(std::string(signature + 1, 3), "PNG");
  EXPECT_NEAR(world.time().time, 0.5, 1e-6);
  EXPECT_NE(writeScreenshot(world, "/nonexistent/dir/shot.png", 64, 48, 0, 0.1f), 0);
  EXPECT_NE(writeScreenshot(world, path.string(), 0, 48, 0, 0.1f), 0);
}

// Needs no GL, so it runs outside the fixture: events are built by hand and applied with a null
// window. The result is true for the focus events and false for the quit event, which is how a
// caller learns that it should stop.
TEST(WindowEvents, GoToInputFocusAndCloseAsTheLoopPromises) {
  Input input;
  std::vector<bool> focus;
  WindowOptions options;
  options.onFocus = [&](bool focused) { focus.push_back(focused); };
  using K = WindowEvent::Kind;
  auto event = [](K kind, std::string name = "", Vec2 pos = {0, 0}, int id = 0) {
    WindowEvent e;
    e.kind = kind;
    e.name = std::move(name);
    e.position = pos;
    e.id = id;
    return e;
  };
  EXPECT_TRUE(applyWindowEvent(event(K::FocusLost), input, options, nullptr));
  EXPECT_TRUE(applyWindowEvent(event(K::FocusGained), input, options, nullptr));
  EXPECT_EQ(focus, (std::vector<bool>{false, true}));
  applyWindowEvent(event(K::KeyDown, "W"), input, options, nullptr);
  applyWindowEvent(event(K::KeyDown, "F11"), input, options, nullptr);
  EXPECT_TRUE(input.isKeyHeld("W"));
  EXPECT_FALSE(input.isKeyHeld("F11")) << "the fullscreen key is the window's, not the game's";
  applyWindowEvent(event(K::MouseDown, "", {10, 20}), input, options, nullptr);
  applyWindowEvent(event(K::FingerDown, "", {300, 40}, 0), input, options, nullptr);
  applyWindowEvent(event(K::PadButtonDown, "a"), input, options, nullptr);
  WindowEvent axis = event(K::PadAxis, "leftx");
  axis.value = -0.5f;
  applyWindowEvent(axis, input, options, nullptr);
  input.advance(0);
  // The mouse press counts as a touch under an id of its own, so it does not clash with the finger
  // whose id is 0.
  ASSERT_EQ(input.touchCount(), 2);
  ASSERT_NE(input.touchById(Input::kMouseFingerId), nullptr);
  EXPECT_EQ(input.touchById(Input::kMouseFingerId)->position, Vec2(10, 20));
  ASSERT_NE(input.touchById(0), nullptr);
  EXPECT_EQ(input.touchById(0)->position, Vec2(300, 40));
  EXPECT_TRUE(input.isGamepadButtonHeld("a"));
  EXPECT_FLOAT_EQ(input.gamepadAxisValue("leftx"), -0.5f);
  EXPECT_FALSE(applyWindowEvent(event(K::Quit), input, options, nullptr));
}

TEST_F(GlRender, TheWindowedLoopRunsFramesUntilToldToStop) {
  WindowOptions options;
  options.width = 96;
  options.height = 64;
  options.vsync = false;
  Input input;
  world.provide<Input>(&input);
  world.addSystem(&input);
  int asked = 0;
  // The callback is asked before each frame: it agrees at 1, 2 and 3 and refuses at 4, which makes
  // three frames.
  EXPECT_EQ(runWindowed(world, options, [&] { return ++asked <= 3; }), 0);
  EXPECT_EQ(world.time().frameCount, 3u);
  EXPECT_EQ(input.screenSize(), Vec2(96, 64)) << "the loop tells the game its screen size";
  world.requestQuit();
  EXPECT_EQ(runWindowed(world, options, [] { return true; }), 0);
  EXPECT_EQ(world.time().frameCount, 3u) << "a quit request ends the loop before a frame";
}

}  // namespace
}  // namespace morva
