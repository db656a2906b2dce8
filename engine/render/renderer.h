#pragma once
// The OpenGL renderer: draws the view of the rendering camera (lit meshes, fog) and then the
// UI draw list on top. Needs a current OpenGL 3.3 core context; nothing here exposes GL.
// Shaders stay inside what OpenGL ES 3.0 also accepts, so a phone build needs no second one.

#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/render/texture.h"
#include "engine/render/texture_pixels.h"

namespace morva {

class World;
class Camera;
class RenderSettings;
struct QualityPreset;

// What each graphics quality level costs: low draws at half resolution without
// anti-aliasing and with few lights; high draws at full resolution, 4× MSAA, 8 lights.
struct QualityPreset {
  float renderScale;  ///< share of the window's pixels the 3D view is drawn at
  int samples;        ///< MSAA samples; 1 = none
  int maxLights;      ///< point and spot lights applied per frame
};
QualityPreset qualityPreset(int level);

struct RenderStats {
  int drawCalls = 0;
  size_t triangles = 0;  ///< of the 3D view's draw calls
  int lightsUsed = 0;
  int objectsCulled = 0;
  int uiQuads = 0;
  int viewWidth = 0, viewHeight = 0;  ///< size the 3D view was drawn at
  int samples = 1;
};

class Renderer {
 public:
  // `textures` must outlive the renderer. Their pixels are made from the moment the renderer
  // is built, on worker threads and from `pixels.cacheFolder` when set, so the first frame
  // that shows them waits for as little as it can; GL copies are made on first use.
  explicit Renderer(const TextureLibrary& textures, TexturePixelsOptions pixels = {});
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Draws into the current default framebuffer of width × height pixels.
  void render(World& world, int width, int height);
  // Waits until the GPU has finished every command given so far (benchmarks, screenshots).
  void finish() const;
  // The default framebuffer as it is now (call before the swap), rows from the top.
  Bitmap readPixels(int width, int height) const;

  // Checks glGetError after every pass and logs each error with the pass's name. On in
  // debug builds; tests switch it on everywhere.
  void setErrorChecks(bool on) { errorChecks_ = on; }
  int errorsFound() const { return errorsFound_; }
  const RenderStats& stats() const { return stats_; }

 private:
  struct Gpu;
  void checkErrors(World& world, const char* pass);
  class ScenePass;
  void drawUi(World& world, int width, int height);
  std::unique_ptr<Gpu> gpu_;
  RenderStats stats_;
#ifdef NDEBUG
  bool errorChecks_ = false;
#else
  bool errorChecks_ = true;
#endif
  int errorsFound_ = 0;
};

}  // namespace morva
