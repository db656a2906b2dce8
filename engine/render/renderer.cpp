/*
 * Draws a frame with OpenGL: the 3D view goes into an offscreen target sized by the quality level,
 * is resolved and stretched onto the default framebuffer, and the UI is drawn over it at full
 * size. render() drives this order, and ScenePass does the 3D part by culling, sorting and
 * lighting the live mesh renderers. Gpu holds the GL objects that outlive a frame and fills its
 * mesh, texture and uniform caches on first use. Construction, drawing and destruction make GL
 * calls, so each needs the context to be current.
 */
#include "engine/render/renderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <set>
#include <unordered_map>

#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/ui/draw_list.h"

namespace morva {
namespace {

// Must match kMaxLights in kSurfaceFragment. It sizes the arrays in LightBlock, and a larger value
// here alone would upload more lights than the shader's arrays hold.
constexpr int kMaxLights = 8;

// A vertex attribute of `count` floats at `offset` in a Vertex.
template <class Vertex>
void floatAttribute(GLuint index, GLint count, size_t offset) {
  // Records into whichever vertex array and GL_ARRAY_BUFFER are bound now, so callers bind both
  // first. With a buffer bound, the pointer argument is read as a byte offset into it.
  glEnableVertexAttribArray(index);
  glVertexAttribPointer(index, count, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<const void*>(offset));
}

// The shader bodies below are written once for both: desktop GL gets "#version 330 core",
// OpenGL ES (phones) "#version 300 es".
const char* versionLine() {
  return epoxy_is_desktop_gl() ? "#version 330 core\n" : "#version 300 es\n";
}

// Lighting is done in world space, so the position is passed on before projection. The normal goes
// through its own matrix, because uModel would tilt it under uneven scale.
const char* kSurfaceVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
uniform vec2 uTiling;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vNormal = uNormalMatrix * aNormal;
  vUv = aUv * uTiling;
  vColor = aColor;
  gl_Position = uViewProjection * world;
}
)";

// Light fades with the square of the remaining reach: at 5 m from a light of range 10, fall is (1
// - 0.5)^2 = 0.25. Ambient is a little stronger on faces that look up, from 0.6 to 1.0 of
// uAmbient. Fog is linear: with start 0 and end 300, a point 150 m away keeps half its own colour.
// Back faces flip their normal, so two-sided meshes are lit on both sides.
const char* kSurfaceFragment = R"(
precision highp float;
const int kMaxLights = 8;
uniform sampler2D uTexture;
uniform vec4 uColor;
uniform float uEmission;                  // the material's own glow, added to the light
uniform vec3 uAmbient;
uniform vec3 uCamera;
uniform int uLightCount;
uniform vec4 uLightPosition[kMaxLights];  // xyz, range
uniform vec4 uLightColor[kMaxLights];     // rgb times intensity
uniform vec4 uLightSpot[kMaxLights];      // direction, cosine of the half angle; w < -1: point
uniform vec3 uFog;                        // start, end, on
uniform vec3 uFogColor;
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
  vec4 albedo = texture(uTexture, vUv) * uColor * vColor;
  vec3 n = normalize(vNormal);
  if (!gl_FrontFacing) n = -n;
  vec3 toEye = normalize(uCamera - vWorld);
  vec3 light = uAmbient * (0.8 + 0.2 * n.y);
  for (int i = 0; i < kMaxLights; ++i) {
    if (i >= uLightCount) break;
    vec3 d = uLightPosition[i].xyz - vWorld;
    float dist = length(d);
    vec3 l = d / max(dist, 0.0001);
    float fall = clamp(1.0 - dist / uLightPosition[i].w, 0.0, 1.0);
    fall *= fall;
    float spot = 1.0;
    if (uLightSpot[i].w > -1.5) {
      float edge = uLightSpot[i].w;
      spot = smoothstep(edge, edge + 0.25 * (1.0 - edge) + 0.001, dot(-l, uLightSpot[i].xyz));
    }
    float diffuse = max(dot(n, l), 0.0);
    float shine = pow(max(dot(n, normalize(l + toEye)), 0.0), 24.0) * 0.2 * diffuse;
    light += uLightColor[i].rgb * (diffuse + shine) * fall * spot;
  }
  vec3 c = albedo.rgb * (light + uEmission);
  if (uFog.z > 0.5) {
    float dist = length(uCamera - vWorld);
    float visible = clamp((uFog.y - dist) / max(uFog.y - uFog.x, 0.0001), 0.0, 1.0);
    c = mix(uFogColor, c, visible);
  }
  fragColor = vec4(c, albedo.a);
}
)";

// Positions are in pixels with the origin at the bottom left: on a screen 800 wide, x = 400
// becomes 400 / 800 * 2 - 1 = 0, the centre.
const char* kUiVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The font atlas has a single red channel, so for glyphs that value becomes the alpha of a white
// texel and the vertex colour tints it.
const char* kUiFragment = R"(
precision highp float;
uniform sampler2D uTexture;
uniform int uGlyph;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
  vec4 t = texture(uTexture, vUv);
  if (uGlyph == 1) t = vec4(1.0, 1.0, 1.0, t.r);
  fragColor = t * vColor;
}
)";

// Appends the compiler log to error and still returns the shader, so one run collects the messages
// of both stages and of the link.
GLuint compile(GLenum type, const char* body, std::string& error) {
  GLuint s = glCreateShader(type);
  // The version line goes in as a separate first string because it has to come before all other
  // shader code, and the bodies open with a line break.
  const char* parts[] = {versionLine(), body};
  glShaderSource(s, 2, parts, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetShaderInfoLog(s, sizeof log, nullptr, log);
    error += log;
  }
  return s;
}

GLuint link(const char* vertex, const char* fragment, std::string& error) {
  GLuint vs = compile(GL_VERTEX_SHADER, vertex, error);
  GLuint fs = compile(GL_FRAGMENT_SHADER, fragment, error);
  GLuint p = glCreateProgram();
  glAttachShader(p, vs);
  glAttachShader(p, fs);
  glLinkProgram(p);
  GLint ok = 0;
  glGetProgramiv(p, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetProgramInfoLog(p, sizeof log, nullptr, log);
    error += log;
  }
  // A shader attached to a program is only marked for deletion here; GL frees it when the program
  // itself is deleted.
  glDeleteShader(vs);
  glDeleteShader(fs);
  return p;
}

// The GL objects for one mesh shape, shared by every renderer with the same recipe key. The centre
// and half extent are in the mesh's own space and serve the culling test.
struct GpuMesh {
  GLuint vao = 0, vbo = 0, ebo = 0;
  std::vector<SubMesh> subMeshes;
  Vec3 centre{0}, halfExtent{0};
  bool twoSided = false;
};

// Copies the mesh data into GL buffers; the CPU copy is not needed afterwards.
GpuMesh upload(const MeshData& data, bool twoSided) {
  GpuMesh m;
  m.subMeshes = data.subMeshes;
  m.centre = (data.boundsMin + data.boundsMax) * 0.5f;
  m.halfExtent = (data.boundsMax - data.boundsMin) * 0.5f;
  m.twoSided = twoSided;
  glGenVertexArrays(1, &m.vao);
  // The vertex array must be bound before the index buffer, because it records that binding.
  // Drawing later needs only the vertex array.
  glBindVertexArray(m.vao);
  glGenBuffers(1, &m.vbo);
  glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(data.vertices.size() * sizeof(MeshVertex)),
               data.vertices.data(), GL_STATIC_DRAW);
  glGenBuffers(1, &m.ebo);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ebo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(data.indices.size() * sizeof(uint32_t)),
               data.indices.data(), GL_STATIC_DRAW);
  floatAttribute<MeshVertex>(0, 3, offsetof(MeshVertex, position));
  floatAttribute<MeshVertex>(1, 3, offsetof(MeshVertex, normal));
  floatAttribute<MeshVertex>(2, 2, offsetof(MeshVertex, uv));
  floatAttribute<MeshVertex>(3, 4, offsetof(MeshVertex, color));
  glBindVertexArray(0);
  return m;
}

// A picture and its mip levels, all made on the CPU: asking the GL to make the levels costs a
// software renderer about as much as drawing a frame, on the first frame that shows them.
GLuint uploadTexture(const std::vector<Bitmap>& levels, bool repeat) {
  GLuint t = 0;
  glGenTextures(1, &t);
  glBindTexture(GL_TEXTURE_2D, t);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  for (size_t level = 0; level < levels.size(); ++level) {
    const Bitmap& image = levels[level];
    glTexImage2D(GL_TEXTURE_2D, GLint(level), GL_RGBA8, image.width, image.height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, image.rgba.data());
  }
  // Tells GL where the chain ends. The default maximum is far higher, and a texture with a mipmap
  // filter whose levels stop early counts as incomplete and does not sample properly.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, GLint(levels.size()) - 1);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  GLint wrapMode = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrapMode);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrapMode);
  return t;
}

// The 3D view's offscreen target at the quality level's size and sample count.
struct ViewTarget {
  int width = 0, height = 0, samples = 1;
  GLuint drawFbo = 0, colorRb = 0, depthRb = 0;  // multisampled when samples > 1
  GLuint resolveFbo = 0, resolveTex = 0;

  void release() {
    if (drawFbo) glDeleteFramebuffers(1, &drawFbo);
    // Without multisampling both names refer to one framebuffer, which the line above has already
    // deleted.
    if (resolveFbo && resolveFbo != drawFbo) glDeleteFramebuffers(1, &resolveFbo);
    if (colorRb) glDeleteRenderbuffers(1, &colorRb);
    if (depthRb) glDeleteRenderbuffers(1, &depthRb);
    if (resolveTex) glDeleteTextures(1, &resolveTex);
    *this = {};
  }

  // Rebuilds the target only when the size or sample count changes. Going from low to high quality
  // on a 1280 by 720 screen, for instance, replaces a 640 by 360 single-sample target with a 1280
  // by 720 one of 4 samples.
  void ensure(int w, int h, int s) {
    if (w == width && h == height && s == samples && drawFbo) return;
    release();
    width = w;
    height = h;
    samples = s;
    glGenTextures(1, &resolveTex);
    glBindTexture(GL_TEXTURE_2D, resolveTex);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The texture has no mip levels, so the default minifying filter, which expects them, would
    // leave it incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glGenFramebuffers(1, &resolveFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, resolveFbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, resolveTex, 0);
    glGenRenderbuffers(1, &depthRb);
    glBindRenderbuffer(GL_RENDERBUFFER, depthRb);
    // A multisampled target needs its own colour storage and framebuffer, and render() later
    // resolves it into resolveTex. With one sample the scene is drawn straight into the resolve
    // framebuffer, which saves that copy.
    if (s > 1) {
      glRenderbufferStorageMultisample(GL_RENDERBUFFER, s, GL_DEPTH24_STENCIL8, w, h);
      glGenRenderbuffers(1, &colorRb);
      glBindRenderbuffer(GL_RENDERBUFFER, colorRb);
      glRenderbufferStorageMultisample(GL_RENDERBUFFER, s, GL_RGBA8, w, h);
      glGenFramebuffers(1, &drawFbo);
      glBindFramebuffer(GL_FRAMEBUFFER, drawFbo);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorRb);
    } else {
      glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, w, h);
      drawFbo = resolveFbo;
    }
    // Attaches to the framebuffer bound last, which in both branches is the one the scene is drawn
    // into.
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                              depthRb);
  }
};

struct UiVertex {
  Vec2 position;
  Vec2 uv;
  Vec4 color;
};

// A candidate light and its rank; a lower score is picked first.
struct LightPick {
  const Light* light;
  float score;
};

// One visible renderer for the current frame. The mesh pointer refers into Gpu::meshes, an
// unordered_map, whose elements stay in place when later meshes are added. The centre and radius
// form the world-space bounding sphere.
struct DrawItem {
  const MeshRenderer* renderer;
  const GpuMesh* mesh;
  Mat4 model;
  float distance;
  Vec3 centre;
  float radius;
};

// The frame's lights in the layout the surface shader takes.
struct LightBlock {
  std::array<Vec4, kMaxLights> position{}, color{}, spot{};
  int count = 0;
};

// Six planes (xyz normal, w offset) of a view-projection matrix; inside when all are >= 0.
std::array<Vec4, 6> frustumPlanes(const Mat4& m) {
  // Transposing makes the matrix rows available as t[0] to t[3]. A point is inside the left edge
  // when -w <= x in clip space, which is row 3 plus row 0 being >= 0; the other five planes follow
  // the same pattern.
  Mat4 t = glm::transpose(m);
  std::array<Vec4, 6> p{t[3] + t[0], t[3] - t[0], t[3] + t[1],
                        t[3] - t[1], t[3] + t[2], t[3] - t[2]};
  // Dividing by the normal's length turns the plane equation into a distance in world units, which
  // sphereVisible compares with a radius.
  for (auto& plane : p) plane /= glm::length(Vec3(plane));
  return p;
}

// Rejects a sphere only when it lies wholly behind one plane. A sphere near a corner of the view
// may pass although it is out of sight, which costs a draw but never hides anything visible.
bool sphereVisible(const std::array<Vec4, 6>& planes, const Vec3& c, float r) {
  for (auto& p : planes)
    if (glm::dot(Vec3(p), c) + p.w < -r) return false;
  return true;
}

}  // namespace

// The values are render scale, samples per pixel and the most lights per frame. Medium on a 1280
// by 720 screen therefore renders 960 by 540 with one sample and up to 4 lights.
QualityPreset qualityPreset(int level) {
  switch (level) {
    case RenderSettings::kLowQuality:
      return {0.5f, 1, 2};
    case RenderSettings::kMediumQuality:
      return {0.75f, 1, 4};
    default:
      return {1.0f, 4, kMaxLights};
  }
}

// GL objects and caches kept between frames. Cached meshes and textures stay until the destructor
// deletes them.
struct Renderer::Gpu {
  const TextureLibrary& library;
  TexturePixels pixels;
  GLuint surface = 0, ui = 0;
  GLuint uiVao = 0, uiVbo = 0;
  GLuint fontTexture = 0;
  const unsigned char* fontSource = nullptr;
  std::unordered_map<std::string, GpuMesh> meshes;
  std::unordered_map<std::string, GLuint> textures;
  std::set<std::string> reportedMissing;
  ViewTarget view;
  // Build logs from the constructor, which has no world to log to; the first checkErrors() reports
  // and clears them.
  std::string shaderErrors;
  std::vector<UiVertex> uiVertices;
  std::unordered_map<std::string, GLint> uniforms;

  Gpu(const TextureLibrary& lib, TexturePixelsOptions pixelOptions)
      : library(lib), pixels(lib, std::move(pixelOptions)) {
    surface = link(kSurfaceVertex, kSurfaceFragment, shaderErrors);
    ui = link(kUiVertex, kUiFragment, shaderErrors);
    glGenVertexArrays(1, &uiVao);
    glBindVertexArray(uiVao);
    glGenBuffers(1, &uiVbo);
    glBindBuffer(GL_ARRAY_BUFFER, uiVbo);
    floatAttribute<UiVertex>(0, 2, offsetof(UiVertex, position));
    floatAttribute<UiVertex>(1, 2, offsetof(UiVertex, uv));
    floatAttribute<UiVertex>(2, 4, offsetof(UiVertex, color));
    glBindVertexArray(0);
  }

  ~Gpu() {
    for (auto& [key, m] : meshes) {
      glDeleteVertexArrays(1, &m.vao);
      glDeleteBuffers(1, &m.vbo);
      glDeleteBuffers(1, &m.ebo);
    }
    for (auto& [name, t] : textures) glDeleteTextures(1, &t);
    if (fontTexture) glDeleteTextures(1, &fontTexture);
    view.release();
    glDeleteBuffers(1, &uiVbo);
    glDeleteVertexArrays(1, &uiVao);
    glDeleteProgram(surface);
    glDeleteProgram(ui);
  }

  // Looks a location up once per program and name. The program number is part of the key, as in
  // \"3uTexture\", because both programs have a uTexture. A name GL does not know is cached as -1,
  // which the glUniform calls ignore.
  GLint uniform(GLuint program, const char* name) {
    std::string key = std::to_string(program) + name;
    auto it = uniforms.find(key);
    if (it != uniforms.end()) return it->second;
    return uniforms[key] = glGetUniformLocation(program, name);
  }

  // Builds and uploads a shape the first time its key is seen; afterwards the recipe is not looked
  // at, so equal keys must mean equal shapes. Planes are marked two-sided and are drawn without
  // back-face culling.
  const GpuMesh& mesh(const std::string& key, const MeshRecipe& recipe) {
    auto it = meshes.find(key);
    if (it != meshes.end()) return it->second;
    return meshes[key] = upload(buildMesh(recipe), recipe.kind == MeshKind::Plane);
  }
  const GpuMesh& mesh(const MeshRenderer& r) { return mesh(r.recipeKey(), r.recipe()); }

  // Unknown names are reported once and drawn white, so a typo shows but never stops a frame.
  // Surfaces repeat their textures and UI sprites clamp theirs, so each use has its own copy.
  GLuint texture(World& world, const std::string& name, bool repeat) {
    const std::string& wanted = name.empty() ? std::string("white") : name;
    std::string key = wanted + (repeat ? "#repeat" : "#clamp");
    auto it = textures.find(key);
    if (it != textures.end()) return it->second;
    const TextureRecipe* r = library.find(wanted);
    if (!r) {
      // insert() reports true only for a new name, which limits the log to one line per missing
      // texture however many frames ask for it.
      if (reportedMissing.insert(wanted).second)
        world.log().error("render: no texture named \"" + wanted + "\"; drawing it white");
      return texture(world, "white", repeat);
    }
    return textures[key] = uploadTexture(pixels.levels(*r), repeat);
  }
};

Renderer::Renderer(const TextureLibrary& textures, TexturePixelsOptions pixels)
    : gpu_(std::make_unique<Gpu>(textures, std::move(pixels))) {}

Renderer::~Renderer() = default;

// Logs what went wrong since the last call and counts it in errorsFound_. Shader build errors are
// reported even when errorChecks_ is off. The pass name tells which stage the GL errors came from,
// so render() calls this after each stage.
void Renderer::checkErrors(World& world, const char* pass) {
  if (!gpu_->shaderErrors.empty()) {
    world.log().error("render: shader build failed: " + gpu_->shaderErrors);
    gpu_->shaderErrors.clear();
    ++errorsFound_;
  }
  if (!errorChecks_) return;
  // GL can hold several error flags and hands back one per call, so the loop runs until none is
  // left. Otherwise an old error would be blamed on a later pass.
  for (GLenum e = glGetError(); e != GL_NO_ERROR; e = glGetError()) {
    ++errorsFound_;
    world.log().error(std::string("render: GL error 0x") +
                      [e] {
                        char buf[16];
                        std::snprintf(buf, sizeof buf, "%04x", e);
                        return std::string(buf);
                      }() +
                      " after the " + pass + " pass");
  }
}

namespace {

// Lights that can light something: bright and reaching.
bool shines(const Light& l) {
  return l.intensity > 0 && l.range > 0;
}

std::vector<LightPick> pickLights(World& world, const Vec3& eye, int maxLights) {
  std::vector<LightPick> picks;
  for (const Light* l : world.live<Light>()) {
    if (!shines(*l)) continue;
    float d = glm::length(l->transform().position() - eye);
    // The score is the distance from the eye to the edge of the light's reach, negative when the
    // eye is inside it. A light 30 m away with range 40 scores -10 and beats one 12 m away with
    // range 10, which scores 2.
    picks.push_back({l, d - l->range});
  }
  // Nearest reach first; the ones that light the camera's surroundings matter most. Stable, so
  // lights at equal reach keep the order they went live in and every run picks the same.
  std::stable_sort(picks.begin(), picks.end(),
                   [](const LightPick& a, const LightPick& b) { return a.score < b.score; });
  if (int(picks.size()) > maxLights) picks.resize(size_t(maxLights));
  return picks;
}

// The frame's lights in the shader's layout: position and range, colour times intensity, and
// the spot's direction and cone (w < -1 marks a point light).
LightBlock lightBlock(const std::vector<LightPick>& picks) {
  LightBlock block;
  for (const LightPick& pick : picks) {
    const Light& l = *pick.light;
    int i = block.count++;
    block.position[i] = Vec4(l.transform().position(), std::max(l.range, 0.01f));
    block.color[i] = Vec4(l.color.r, l.color.g, l.color.b, 1) * l.intensity;
    // The field holds the full cone angle but the shader compares against the half angle. A
    // spotAngle of 30 gives cos(15 degrees), about 0.966, and the shader fades from there to full
    // strength at about 0.975. The clamp keeps the cosine above 0, well clear of the -2 that marks
    // a point light.
    float half = glm::radians(std::clamp(l.spotAngle, 1.0f, 179.0f) * 0.5f);
    block.spot[i] = l.lightType() == LightType::Spot
                        ? Vec4(glm::normalize(l.transform().forward()), std::cos(half))
                        : Vec4(0, 0, 1, -2);
  }
  return block;
}

// Of the frame's lights, those whose reach touches a bounding sphere.
LightBlock lightsReaching(const LightBlock& frame, const Vec3& centre, float radius) {
  LightBlock reaching;
  for (int i = 0; i < frame.count; ++i) {
    Vec3 p = Vec3(frame.position[i]);
    if (glm::length(p - centre) > frame.position[i].w + radius) continue;
    int j = reaching.count++;
    reaching.position[j] = frame.position[i];
    reaching.color[j] = frame.color[i];
    reaching.spot[j] = frame.spot[i];
  }
  return reaching;
}

// What the camera sees from where.
struct SceneView {
  Vec3 eye;
  Mat4 viewProjection;
  std::array<Vec4, 6> planes;
};

SceneView sceneView(const Camera& camera, float aspect) {
  // The view matrix applies first, then the projection. The culling planes come from this same
  // product and so are in world space.
  Mat4 viewProjection = camera.projectionMatrix(aspect) * camera.viewMatrix();
  return {camera.transform().position(), viewProjection, frustumPlanes(viewProjection)};
}

struct DrawLists {
  std::vector<DrawItem> opaque, blended;
};

}  // namespace

// One frame's 3D view: gathers what is in view, picks the lights and draws the opaque
// surfaces, then the see-through ones, then the debug markers.
class Renderer::ScenePass {
 public:
  ScenePass(Gpu& g, World& world, RenderStats& stats) : g_(g), world_(world), stats_(stats) {}

  void run(const Camera& camera, const RenderSettings& settings, const QualityPreset& quality,
           float aspect) {
    SceneView view = sceneView(camera, aspect);
    DrawLists lists = visibleItems(view);
    sortForDrawing(lists);
    // Lights are picked once per frame around the eye; draw() then narrows this block for each
    // surface.
    LightBlock lights =
        lightBlock(pickLights(world_, view.eye, std::min(quality.maxLights, kMaxLights)));
    stats_.lightsUsed = lights.count;
    setFrameUniforms(view, settings);
    drawOpaque(lists.opaque, lights);
    drawBlended(lists.blended, lights);
    // Last, because it leaves the shader's ambient and lights set for itself.
    if (settings.showLights) drawLightMarkers(lights);
    // Puts back the state the UI pass relies on: it sets neither depth testing nor culling itself,
    // and its quads must all show.
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glBindVertexArray(0);
  }

 private:
  // A renderer's draw item, or nothing when it lies outside the view.
  std::optional<DrawItem> itemFor(const MeshRenderer& r, const SceneView& view) {
    const GpuMesh& mesh = g_.mesh(r);
    const Transform& t = r.transform();
    Mat4 model = t.localToWorld();
    Vec3 centre = Vec3(model * Vec4(mesh.centre, 1));
    Vec3 scale = t.lossyScale();
    // The largest scale axis keeps the sphere around the mesh under uneven scale. A unit box has a
    // half diagonal of about 0.866, so with scale (1, 2, 1) the radius is about 1.73.
    float radius = glm::length(mesh.halfExtent) *
                   std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    if (!sphereVisible(view.planes, centre, radius)) {
      ++stats_.objectsCulled;
      return std::nullopt;
    }
    return DrawItem{&r, &mesh, model, glm::length(centre - view.eye), centre, radius};
  }

  DrawLists visibleItems(const SceneView& view) {
    DrawLists lists;
    for (MeshRenderer* r : world_.live<MeshRenderer>()) {
      // draw() clamps its slot to materialSlots() - 1 and needs at least one material. Slot 0
      // alone decides whether the whole renderer goes into the opaque or the blended list.
      if (r->materialSlots() == 0) continue;
      if (auto item = itemFor(*r, view))
        (r->material(0)->blended() ? lists.blended : lists.opaque).push_back(*item);
    }
    return lists;
  }

  // Near opaque surfaces first so the depth test rejects what they hide before it is shaded;
  // blended ones far to near so they composite correctly. Stable, so surfaces at equal
  // distance keep the order they went live in and every frame draws them alike.
  static void sortForDrawing(DrawLists& lists) {
    std::stable_sort(lists.opaque.begin(), lists.opaque.end(),
                     [](const DrawItem& a, const DrawItem& b) { return a.distance < b.distance; });
    std::stable_sort(lists.blended.begin(), lists.blended.end(),
                     [](const DrawItem& a, const DrawItem& b) { return a.distance > b.distance; });
  }

  GLint uniform(const char* name) { return g_.uniform(g_.surface, name); }

  void setFrameUniforms(const SceneView& view, const RenderSettings& settings) {
    // glUniform calls act on the program in use, so this comes before every other uniform in the
    // pass. Values stay in the program until changed, so those set here hold for all surfaces of
    // the frame.
    glUseProgram(g_.surface);
    glUniformMatrix4fv(uniform("uViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(view.viewProjection));
    glUniform3fv(uniform("uCamera"), 1, glm::value_ptr(view.eye));
    const Color& amb = settings.ambientLight;
    glUniform3f(uniform("uAmbient"), amb.r, amb.g, amb.b);
    glUniform3f(uniform("uFog"), settings.fogStart, settings.fogEnd, settings.fog ? 1.0f : 0.0f);
    const Color& fc = settings.fogColor;
    glUniform3f(uniform("uFogColor"), fc.r, fc.g, fc.b);
    glUniform1i(uniform("uTexture"), 0);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glFrontFace(GL_CW);  // our meshes wind clockwise on screen once the left-handed view is applied
    glActiveTexture(GL_TEXTURE0);
  }

  void drawOpaque(const std::vector<DrawItem>& items, const LightBlock& lights) {
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    for (const DrawItem& item : items) draw(item, lights);
  }

  // See-through surfaces test depth but do not write it, far ones first.
  void drawBlended(const std::vector<DrawItem>& items, const LightBlock& lights) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    for (const DrawItem& item : items) draw(item, lights);
    // Depth writes are turned back on because the mask also governs glClear, and the markers drawn
    // next write depth.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
  }

  // Each surface gets only the frame's lights that can reach it: the shader loops over fewer.
  void uploadLights(const LightBlock& lights) {
    glUniform1i(uniform("uLightCount"), lights.count);
    // With a count of 0 the shader leaves its loop at once, so whatever the arrays still hold from
    // the previous surface is not read.
    if (lights.count == 0) return;
    glUniform4fv(uniform("uLightPosition"), lights.count, glm::value_ptr(lights.position[0]));
    glUniform4fv(uniform("uLightColor"), lights.count, glm::value_ptr(lights.color[0]));
    glUniform4fv(uniform("uLightSpot"), lights.count, glm::value_ptr(lights.spot[0]));
  }

  void setModel(const Mat4& model) {
    glUniformMatrix4fv(uniform("uModel"), 1, GL_FALSE, glm::value_ptr(model));
    // The inverse transpose keeps normals at right angles to the surface. Under scale (2, 1, 1) a
    // normal's x is halved rather than doubled; the fragment shader restores unit length. The
    // model matrix must be invertible, so no axis may have scale 0.
    glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
    glUniformMatrix3fv(uniform("uNormalMatrix"), 1, GL_FALSE, glm::value_ptr(normalMatrix));
  }

  void draw(const DrawItem& item, const LightBlock& lights) {
    uploadLights(lightsReaching(lights, item.centre, item.radius));
    setModel(item.model);
    if (item.mesh->twoSided)
      glDisable(GL_CULL_FACE);
    else
      glEnable(GL_CULL_FACE);
    glBindVertexArray(item.mesh->vao);
    for (size_t s = 0; s < item.mesh->subMeshes.size(); ++s) {
      const SubMesh& sub = item.mesh->subMeshes[s];
      if (sub.count == 0) continue;
      // Submeshes beyond the last material share it: with one material, submesh 1 also uses slot
      // 0.
      int slot = std::min(int(s), item.renderer->materialSlots() - 1);
      drawSubMesh(sub, *item.renderer->material(slot));
    }
  }

  void drawSubMesh(const SubMesh& sub, const Material& m) {
    glUniform4f(uniform("uColor"), m.color.r, m.color.g, m.color.b, m.color.a);
    glUniform2f(uniform("uTiling"), m.tiling.x, m.tiling.y);
    glUniform1f(uniform("uEmission"), m.emission);
    glBindTexture(GL_TEXTURE_2D, g_.texture(world_, m.mainTexture, true));
    // The offset is in bytes, not indices: a submesh that starts at index 36 begins at byte 144.
    glDrawElements(GL_TRIANGLES, GLsizei(sub.count), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(size_t(sub.first) * sizeof(uint32_t)));
    ++stats_.drawCalls;
    stats_.triangles += sub.count / 3;
  }

  // Debug view: a small ball in each light's own colour where each light of this frame sits,
  // drawn with the surface shader lit by nothing but a full ambient.
  void drawLightMarkers(const LightBlock& lights) {
    glBindTexture(GL_TEXTURE_2D, g_.texture(world_, "white", true));
    glEnable(GL_CULL_FACE);
    MeshRecipe ball;
    ball.kind = MeshKind::Sphere;
    ball.radius = 0.15f;
    ball.segments = 12;
    // The recipe is the same on every call, so its key is worked out once. The ball then comes
    // from the same mesh cache as the scene's shapes.
    static const std::string key = meshRecipeKey(ball);
    const GpuMesh& mesh = g_.mesh(key, ball);
    glUniform1i(uniform("uLightCount"), 0);
    // The shader scales ambient by 0.8 for a normal that points sideways, and 0.8 * 1.25 = 1 shows
    // the marker's colour unchanged there.
    glUniform3f(uniform("uAmbient"), 1.25f, 1.25f, 1.25f);
    glUniform2f(uniform("uTiling"), 1, 1);
    glUniform1f(uniform("uEmission"), 0);
    glBindVertexArray(mesh.vao);
    for (int i = 0; i < lights.count; ++i) {
      setModel(glm::translate(Mat4(1), Vec3(lights.position[i])));
      // The block holds colour times intensity, which can exceed 1, so each channel is limited
      // before it is used as a surface colour.
      Vec4 c = glm::clamp(lights.color[i], Vec4(0), Vec4(1));
      glUniform4f(uniform("uColor"), c.x, c.y, c.z, 1);
      glDrawElements(GL_TRIANGLES, GLsizei(mesh.subMeshes[0].count), GL_UNSIGNED_INT, nullptr);
      ++stats_.drawCalls;
    }
  }

  Gpu& g_;
  World& world_;
  RenderStats& stats_;
};

void Renderer::render(World& world, int width, int height) {
  // Cleared before the size check, so a call with an empty window reports zeros and not the
  // previous frame's numbers.
  stats_ = {};
  if (width <= 0 || height <= 0) return;
  Gpu& g = *gpu_;
  RenderSettings defaults;
  const RenderSettings* settings = world.service<RenderSettings>();
  // A world without the service is drawn with the default settings, which means medium quality and
  // no fog.
  if (!settings) settings = &defaults;
  QualityPreset q = qualityPreset(settings->qualityLevel());
  int vw = std::max(1, int(std::lround(width * q.renderScale)));
  int vh = std::max(1, int(std::lround(height * q.renderScale)));
  g.view.ensure(vw, vh, q.samples);
  stats_.viewWidth = vw;
  stats_.viewHeight = vh;
  stats_.samples = q.samples;

  const Camera* camera = findRenderingCamera(world);
  glBindFramebuffer(GL_FRAMEBUFFER, g.view.drawFbo);
  glViewport(0, 0, vw, vh);
  // Without a camera the view is cleared to opaque black and the UI is still drawn.
  Color clear = camera ? camera->clearColor : Color{0, 0, 0, 1};
  glClearColor(clear.r, clear.g, clear.b, 1);
  // glClear skips the depth buffer while depth writes are off.
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  // The aspect comes from the window and not from the scaled view, whose rounding can shift it
  // slightly: a width of 1281 at scale 0.5 becomes 641.
  if (camera) ScenePass(g, world, stats_).run(*camera, *settings, q, float(width) / float(height));
  checkErrors(world, "scene");

  // A multisampled blit may not change size, so samples are first merged at equal size and the
  // result is stretched to the window in a second blit.
  if (g.view.samples > 1) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, g.view.drawFbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, g.view.resolveFbo);
    glBlitFramebuffer(0, 0, vw, vh, 0, 0, vw, vh, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }
  glBindFramebuffer(GL_READ_FRAMEBUFFER, g.view.resolveFbo);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBlitFramebuffer(0, 0, vw, vh, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  checkErrors(world, "resolve");

  // The UI goes straight to the default framebuffer in window pixels, so text stays sharp when the
  // 3D view is rendered smaller.
  glViewport(0, 0, width, height);
  drawUi(world, width, height);
  checkErrors(world, "ui");
}

namespace {

// Sprite quads carry v upwards (0 at the quad's bottom); the font atlas's v runs down its
// rows. Our textures are stored rows from the top, so both end up as the same t.
void appendQuad(std::vector<UiVertex>& out, const UiQuad& q) {
  Vec4 c{q.color.r, q.color.g, q.color.b, q.color.a};
  // For a sprite with v from 0 to 1 the bottom edge gets t = 1, the last stored row, and the top
  // gets t = 0. Glyph coordinates already run downwards, so they only trade places.
  float tBottom = q.glyph ? q.uvMax.y : 1 - q.uvMin.y;
  float tTop = q.glyph ? q.uvMin.y : 1 - q.uvMax.y;
  UiVertex a{{q.min.x, q.min.y}, {q.uvMin.x, tBottom}, c};
  UiVertex b{{q.max.x, q.min.y}, {q.uvMax.x, tBottom}, c};
  UiVertex d{{q.max.x, q.max.y}, {q.uvMax.x, tTop}, c};
  UiVertex e{{q.min.x, q.max.y}, {q.uvMin.x, tTop}, c};
  // Two triangles that share the diagonal from a to d, six vertices in all, since the UI draws
  // without an index buffer.
  out.insert(out.end(), {a, b, d, a, d, e});
}

}  // namespace

void Renderer::drawUi(World& world, int width, int height) {
  Gpu& g = *gpu_;
  UiDrawList list = buildUiDrawList(world, Vec2(float(width), float(height)));
  stats_.uiQuads = int(list.quads.size());
  if (list.quads.empty()) return;
  // The atlas is uploaded again only when its address differs from the last one; the texture
  // object itself is reused.
  if (list.fontAtlas && list.fontAtlas != g.fontSource) {
    if (!g.fontTexture) glGenTextures(1, &g.fontTexture);
    glBindTexture(GL_TEXTURE_2D, g.fontTexture);
    // Atlas rows have one byte per pixel and no padding. GL's default alignment of 4 would skew
    // any atlas whose width is not a multiple of 4.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, list.fontAtlasWidth, list.fontAtlasHeight, 0, GL_RED,
                 GL_UNSIGNED_BYTE, list.fontAtlas);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    g.fontSource = list.fontAtlas;
  }
  glUseProgram(g.ui);
  glUniform2f(g.uniform(g.ui, "uScreen"), float(width), float(height));
  glUniform1i(g.uniform(g.ui, "uTexture"), 0);
  glActiveTexture(GL_TEXTURE0);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glBindVertexArray(g.uiVao);
  // A vertex array does not keep the GL_ARRAY_BUFFER binding, so glBufferData below needs the
  // buffer bound here.
  glBindBuffer(GL_ARRAY_BUFFER, g.uiVbo);

  // Consecutive quads with the same texture go out in one draw; order is kept, since later
  // quads lie over earlier ones.
  size_t i = 0;
  // Quads with textures A, A, B, A make three draws: the last A cannot join the first two without
  // passing under B.
  while (i < list.quads.size()) {
    const UiQuad& first = list.quads[i];
    size_t j = i;
    g.uiVertices.clear();
    while (j < list.quads.size() && list.quads[j].glyph == first.glyph &&
           list.quads[j].texture == first.texture) {
      appendQuad(g.uiVertices, list.quads[j]);
      ++j;
    }
    bool glyph = first.glyph && g.fontTexture;
    glUniform1i(g.uniform(g.ui, "uGlyph"), glyph ? 1 : 0);
    glBindTexture(GL_TEXTURE_2D, glyph ? g.fontTexture : g.texture(world, first.texture, false));
    // Gives the buffer fresh storage for each batch, so GL need not wait for earlier draws that
    // still read the old contents.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(g.uiVertices.size() * sizeof(UiVertex)),
                 g.uiVertices.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(g.uiVertices.size()));
    ++stats_.drawCalls;
    i = j;
  }
  glBindVertexArray(0);
  glDisable(GL_BLEND);
}

// Blocks until GL has carried out all commands issued so far, which lets a caller time a frame
// including its drawing work.
void Renderer::finish() const {
  glFinish();
}

// Reads the default framebuffer, so it returns the finished picture with the UI on it. Width and
// height should match those given to render().
Bitmap Renderer::readPixels(int width, int height) const {
  Bitmap image(width, height);
  if (image.empty()) return image;
  std::vector<uint8_t> rows(image.rgba.size());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
  // GL reads bottom row first; images here are stored top row first.
  size_t stride = size_t(width) * 4;
  // In an image 3 rows high, y = 0 takes GL row 2 and y = 2 takes GL row 0.
  for (int y = 0; y < height; ++y)
    std::copy_n(&rows[size_t(height - 1 - y) * stride], stride, &image.rgba[size_t(y) * stride]);
  // Blending changes the framebuffer's alpha too, so every alpha byte is set to 255 to keep a
  // saved picture opaque.
  for (size_t p = 3; p < image.rgba.size(); p += 4) image.rgba[p] = 255;
  return image;
}

}  // namespace morva
