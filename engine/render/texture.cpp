/*
 * Turns texture recipes into RGBA pixels and keeps the recipes by name. generateTexture clamps the
 * size and picks a painter: one that lays out the whole image, or tiledPattern, which asks a
 * pattern function for the colour at each pixel. Randomness comes from hash, fed with positions
 * and the recipe's seed, so a recipe gives the same picture each time and calls share no state.
 * TextureLibrary parses JSON into recipes and adds each valid entry at once, so that later entries
 * and files can build on it through "base".
 */
#include "engine/render/texture.h"

#include "engine/core/files.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/io/json.h"
#include "engine/io/json_values.h"
#include "engine/render/font.h"

namespace morva {
namespace {

constexpr float kTau = 6.2831853f;

// Unsigned arithmetic wraps by definition, so overflow is part of the mixing and negative
// coordinates, once cast, are fine as input.
uint32_t hash(uint32_t x, uint32_t y, uint32_t seed) {
  uint32_t h = x * 374761393u + y * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return h ^ (h >> 16);
}

// Keeps 24 bits, which a float holds exactly, so the result runs from 0 to 1 with both ends
// possible.
float hash01(int x, int y, uint32_t seed) {
  return float(hash(uint32_t(x), uint32_t(y), seed) & 0xffffff) / float(0xffffff);
}

// The slope is 0 at both ends, so neighbouring noise cells meet without a crease; 0.25 becomes
// 0.15625.
float smooth(float t) {
  return t * t * (3 - 2 * t);
}

// C++ keeps the sign of v in %, so -1 with period 4 is first -1 and then 3. The period must not be
// 0.
int wrap(int v, int period) {
  return ((v % period) + period) % period;
}

// Value noise on a lattice of periodU × periodV cells over the texture, wrapping so the
// texture tiles; unequal periods stretch it (grain, brushed metal).
float valueNoise(float u, float v, int periodU, int periodV, uint32_t seed) {
  float x = u * periodU, y = v * periodV;
  int x0 = int(std::floor(x)), y0 = int(std::floor(y));
  float fx = smooth(x - x0), fy = smooth(y - y0);
  // Wrapping the lattice points is what makes the edges meet: with periodU 4, the right corner of
  // the last cell, 4, reads point 0.
  auto h = [&](int i, int j) { return hash01(wrap(i, periodU), wrap(j, periodV), seed); };
  float a = h(x0, y0), b = h(x0 + 1, y0), c = h(x0, y0 + 1), d = h(x0 + 1, y0 + 1);
  return (a + (b - a) * fx) * (1 - fy) + (c + (d - c) * fx) * fy;
}

// Each octave doubles the periods and halves the weight. Doubling keeps the periods whole, so the
// sum still tiles, and dividing by the total weight (0.9375 for four octaves) keeps it within 0 to
// 1. Needs at least one octave.
float stretchedFbm(float u, float v, int periodU, int periodV, uint32_t seed, int octaves = 4) {
  float sum = 0, amp = 0.5f, norm = 0;
  for (int o = 0; o < octaves; ++o) {
    sum += amp * valueNoise(u, v, periodU << o, periodV << o, seed + uint32_t(o) * 101u);
    norm += amp;
    amp *= 0.5f;
  }
  return sum / norm;
}

float fbm(float u, float v, int period, uint32_t seed, int octaves = 4) {
  return stretchedFbm(u, v, period, period, seed, octaves);
}

Vec3 rgb(const Color& c) {
  return {c.r, c.g, c.b};
}

Vec3 mix(const Vec3& a, const Vec3& b, float t) {
  return a + (b - a) * t;
}

struct Sampler {
  const TextureRecipe& r;
  int repeats() const { return std::max(1, int(std::round(r.scale))); }
};

Vec3 wood(const TextureRecipe& r, float u, float v) {
  // Rounded to a whole number so that the last plank ends at the texture's edge; scale 1.5 gives 6
  // planks, stacked along v.
  int planks = std::max(1, int(std::round(4 * r.scale)));
  float pv = v * planks;
  int plank = int(std::floor(pv));
  float inPlank = pv - plank;
  float tint = 0.82f + 0.3f * hash01(plank, 7, r.seed);
  // Grain runs along the plank: fine lines across its width, bent by stretched noise.
  float warp = stretchedFbm(u, v, 2, 4 * planks, r.seed + uint32_t(plank)) * 2.5f;
  // Seven dark and light lines cross each plank. The warp noise is seeded per plank, so the grain
  // breaks off at the gaps instead of running through them.
  float lines = 0.5f + 0.5f * std::sin((inPlank * 7 + warp) * kTau);
  float streak = stretchedFbm(u, v, 2, 32, r.seed + 11u);
  float knot = valueNoise(u, v, 6, 6 * planks, r.seed + 23u);
  Vec3 c = mix(rgb(r.color), rgb(r.color2), 0.35f * lines * lines + 0.35f * streak) * tint;
  // Only noise peaks above 0.93 become knots, and the blend starts at 0 there and reaches 0.7 at
  // most, so they have no hard rim.
  if (knot > 0.93f) c = mix(c, rgb(r.color2) * 0.7f, (knot - 0.93f) * 10);
  // The factor `planks` stands on both sides of the test, so the dark gap is 1.2% of a plank's
  // width at each edge whatever their number.
  float gap = std::min(inPlank, 1 - inPlank) * planks;
  if (gap < 0.012f * planks) c *= 0.35f;
  // Butt joints, a different place on every plank.
  float joint = std::fmod(u + hash01(plank, 3, r.seed), 1.0f);
  // The joint covers 0.6% of the texture's length, about 3 pixels at a width of 512.
  if (joint < 0.006f) c *= 0.45f;
  return c;
}

Vec3 plaster(const TextureRecipe& r, float u, float v) {
  float n = fbm(u, v, 6, r.seed);
  // One hash per pixel rather than smooth noise, so specks are single pixels, about 1.5% of them.
  float speck = hash01(int(u * r.width), int(v * r.height), r.seed + 5u);
  Vec3 c = rgb(r.color) * (0.86f + 0.2f * n);
  if (speck > 0.985f) c = mix(c, rgb(r.color2), 0.5f);
  return c;
}

Vec3 wallpaper(const TextureRecipe& r, float u, float v) {
  int reps = std::max(1, int(std::round(4 * r.scale)));
  float su = u * reps, sv = v * reps;
  // Coordinates within the repeat, from -0.5 to 0.5 with the motif's centre at 0; the stripe
  // therefore falls on the seam between two repeats.
  float cu = su - std::floor(su) - 0.5f, cv = sv - std::floor(sv) - 0.5f;
  // Stripes between rows of a small damask-like motif: a diamond with a dot inside.
  float stripe = std::abs(cu) > 0.46f ? 1.0f : 0.0f;
  // Weighting cv by 0.7 makes the diamond taller than wide: its outer edge at 0.28 reaches 0.28
  // sideways but 0.4 up and down.
  float diamond = std::abs(cu) + std::abs(cv * 0.7f);
  float motif = (diamond < 0.28f && diamond > 0.2f) || (cu * cu + cv * cv < 0.006f) ? 1.0f : 0.0f;
  // The sine of twice the angle has four lobes, giving four petals with a radius between 0.05 and
  // 0.17 of a repeat.
  float petal = std::abs(std::sin(std::atan2(cv, cu) * 2)) * 0.12f + 0.05f;
  if (std::sqrt(cu * cu + cv * cv) < petal && diamond < 0.2f) motif = 0.7f;
  float age = fbm(u, v, 3, r.seed);
  Vec3 c = mix(rgb(r.color), rgb(r.color2), std::max(stripe * 0.6f, motif * 0.8f));
  return c * (0.82f + 0.25f * age);
}

Vec3 concrete(const TextureRecipe& r, float u, float v) {
  float n = fbm(u, v, 5, r.seed, 5);
  float pits = hash01(int(u * r.width), int(v * r.height), r.seed + 9u);
  // The weight can reach 1.05 and so overshoot `color` slightly; tiledPattern clamps the result.
  Vec3 c = mix(rgb(r.color2), rgb(r.color), 0.45f + 0.6f * n);
  if (pits > 0.97f) c *= 0.7f;
  // A few hairline cracks along a ridge of the noise.
  float ridge = std::abs(fbm(u, v, 3, r.seed + 77u) - 0.5f);
  // The difference is near 0 only along the curves where the noise crosses 0.5, so a small
  // threshold draws thin lines, not patches.
  if (ridge < 0.006f) c *= 0.6f;
  return c;
}

Vec3 brick(const TextureRecipe& r, float u, float v) {
  int rows = std::max(1, int(std::round(8 * r.scale)));
  // Half as many columns as rows makes bricks twice as wide as high on a square texture.
  int cols = std::max(1, rows / 2);
  float rv = v * rows;
  int row = int(std::floor(rv));
  float ru = u * cols + (row % 2 ? 0.5f : 0.0f);
  int col = int(std::floor(ru));
  float fu = ru - col, fv = rv - row;
  float mortar = 0.06f;
  // fv is doubled because a brick is half as high as wide: with 8 rows and 4 columns both joints
  // come to 0.015 of the texture.
  if (fv < mortar * 2 || fu < mortar) {
    return rgb(r.color2) * (0.85f + 0.3f * fbm(u, v, 16, r.seed + 3u));
  }
  // On shifted rows the brick cut off at the right edge has col equal to cols; wrapping gives it
  // the tint of column 0, its other half at the left edge.
  float tint = 0.75f + 0.4f * hash01(wrap(col, cols), row, r.seed);
  float n = fbm(u, v, 8, r.seed + 1u);
  return rgb(r.color) * tint * (0.8f + 0.35f * n);
}

Vec3 metal(const TextureRecipe& r, float u, float v) {
  // Two cells along u against 128 along v stretch the noise into fine streaks.
  float brushed = stretchedFbm(u, v, 2, 128, r.seed, 3);
  float rust = fbm(u, v, 4, r.seed + 31u, 5);
  Vec3 c = rgb(r.color) * (0.8f + 0.35f * brushed);
  // Rust starts where the noise passes 0.55 and covers the metal fully from 0.8.
  float t = std::clamp((rust - 0.55f) * 4, 0.0f, 1.0f);
  return mix(c, rgb(r.color2), t);
}

Vec3 fabric(const TextureRecipe& r, float u, float v) {
  int threads = std::max(4, int(std::round(64 * r.scale)));
  float wu = std::sin(u * threads * kTau), wv = std::sin(v * threads * kTau);
  // The parity of the two thread numbers makes a checkerboard, so the threads along u and v take
  // turns on top as in a plain weave.
  float over = (int(std::floor(u * threads)) + int(std::floor(v * threads))) % 2 ? wu : wv;
  float n = fbm(u, v, 4, r.seed);
  Vec3 c = mix(rgb(r.color), rgb(r.color2), 0.25f + 0.2f * over);
  return c * (0.85f + 0.25f * n);
}

Vec3 noise(const TextureRecipe& r, float u, float v) {
  // Unlike the rounded counts above, this one truncates: scale 0.9 gives 3 cells, not 4.
  return mix(rgb(r.color2), rgb(r.color), fbm(u, v, std::max(1, int(4 * r.scale)), r.seed, 5));
}

Vec3 grimeOver(const TextureRecipe& r, float u, float v, Vec3 c) {
  if (r.grime <= 0) return c;
  float blot = fbm(u, v, 3, r.seed + 555u, 4);
  // Blots begin at noise 0.45 and are full near 0.78; at grime 1 they darken the colour by at most
  // 60%.
  float t = std::clamp((blot - 0.45f) * 3, 0.0f, 1.0f) * clamp01(r.grime);
  return c * (1 - 0.6f * t);
}

using PatternFn = Vec3 (*)(const TextureRecipe&, float, float);

// Covers just the patterns that tiledPattern draws, which calls the pointer without a check. A new
// pattern needs a case here or its own case in generateTexture.
PatternFn patternFunction(TexturePattern p) {
  switch (p) {
    case TexturePattern::Wood:
      return wood;
    case TexturePattern::Plaster:
      return plaster;
    case TexturePattern::Wallpaper:
      return wallpaper;
    case TexturePattern::Concrete:
      return concrete;
    case TexturePattern::Brick:
      return brick;
    case TexturePattern::Metal:
      return metal;
    case TexturePattern::Fabric:
      return fabric;
    case TexturePattern::Noise:
      return noise;
    default:
      return nullptr;
  }
}

Bitmap tiledPattern(const TextureRecipe& r, PatternFn fn) {
  Bitmap img(r.width, r.height);
  for (int y = 0; y < r.height; ++y)
    for (int x = 0; x < r.width; ++x) {
      // Sampling at pixel centres keeps u and v strictly between 0 and 1, so the patterns' cell
      // numbers stay in range.
      float u = (x + 0.5f) / r.width, v = (y + 0.5f) / r.height;
      Vec3 c = grimeOver(r, u, v, fn(r, u, v));
      // Tints can push a channel past 1, so the clamp happens here once for every pattern; alpha
      // comes from `color` alone.
      img.set(x, y, Vec4(glm::clamp(c, Vec3(0), Vec3(1)), r.color.a));
    }
  return img;
}

Bitmap solid(const TextureRecipe& r) {
  Bitmap img(r.width, r.height);
  for (int y = 0; y < r.height; ++y)
    for (int x = 0; x < r.width; ++x) img.set(x, y, {r.color.r, r.color.g, r.color.b, r.color.a});
  return img;
}

// Drags ink downwards and sideways: each column's coverage runs into drips of random
// length, and rows blur horizontally, like a logo wiped with a wet hand.
void smearInk(std::vector<float>& ink, int w, int h, float amount, uint32_t seed) {
  if (amount <= 0) return;
  std::vector<float> out(ink.size(), 0);
  // How many pixels to the right are averaged, at least 1: amount 0.5 on a width of 512 gives 10.
  int reach = std::max(1, int(amount * w * 0.04f));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      float sum = 0;
      // Past the right edge the last pixel is repeated, so the sum always has reach + 1 terms.
      for (int k = 0; k <= reach; ++k) sum += ink[size_t(y) * w + std::min(w - 1, x + k)];
      out[size_t(y) * w + x] =
          std::max(ink[size_t(y) * w + x] * (1 - amount * 0.5f), sum / float(reach + 1));
    }
  for (int x = 0; x < w; ++x) {
    float drip = 0;
    // Dividing x by 3 gives three neighbouring columns the same length, so drips are wider than a
    // pixel; at amount 1 they run up to half the height.
    int dripLength = int(hash01(x / 3, 1, seed) * amount * h * 0.5f);
    for (int y = 0; y < h; ++y) {
      float& v = out[size_t(y) * w + x];
      if (v > 0.5f)
        drip = float(dripLength);
      else if (drip > 0) {
        // The trail starts at 0.85 and fades evenly: a length of 10 gives 0.85, 0.765 and so on.
        // Writing in place can't restart the drip, as the loop has already tested this row and
        // moves on to the next.
        v = std::max(v, 0.85f * drip / std::max(1, dripLength));
        drip -= 1;
      }
    }
  }
  ink.swap(out);
}

Bitmap textSprite(const TextureRecipe& r) {
  std::vector<float> ink = renderTextCoverage(r.text, r.width, r.height, 0.8f);
  // Smearing works on the coverage before colouring, so the drips get both colour and alpha below.
  smearInk(ink, r.width, r.height, clamp01(r.smear), r.seed);
  Bitmap img(r.width, r.height);
  for (int y = 0; y < r.height; ++y)
    for (int x = 0; x < r.width; ++x) {
      float a = ink[size_t(y) * r.width + x];
      float n = r.smear > 0
                    ? 0.75f + 0.35f * fbm(x / float(r.width), y / float(r.height), 8, r.seed)
                    : 1.0f;
      Vec3 c = mix(rgb(r.color2), rgb(r.color) * n, a);
      // A transparent color2 leaves only the letters visible, while an opaque one makes a solid
      // plate behind them.
      img.set(x, y, Vec4(glm::clamp(c, Vec3(0), Vec3(1)), std::max(a, r.color2.a)));
    }
  return img;
}

// A lone two-storey house with a pitched roof against a fogged night sky, a lit window or
// two, and a vignette. Colour is the sky, colour2 the silhouette.
Bitmap menuBackground(const TextureRecipe& r) {
  Bitmap img(r.width, r.height);
  float aspect = float(r.width) / float(r.height);
  for (int y = 0; y < r.height; ++y)
    for (int x = 0; x < r.width; ++x) {
      float u = (x + 0.5f) / r.width, v = 1 - (y + 0.5f) / r.height;  // v up
      // Multiplying horizontal measures by the aspect ratio expresses them in image heights, so
      // the shapes keep their proportions at any size.
      float cloud = fbm(u * aspect * 0.5f, v * 0.5f, 4, r.seed, 5);
      Vec3 sky = mix(rgb(r.color) * 0.35f, rgb(r.color), v) * (0.6f + 0.7f * cloud);
      // A low moon behind the clouds, with its halo.
      float mx = (u - 0.2f) * aspect, my = v - 0.78f;
      float moon = std::sqrt(mx * mx + my * my);
      sky += Vec3(0.5f, 0.55f, 0.6f) * (0.25f * std::exp(-moon * 9) * (0.5f + cloud));
      // Multiplying by the height turns the distance into pixels, which gives the moon an edge one
      // pixel soft at every resolution.
      float disc = std::clamp((0.05f - moon) * float(r.height) + 0.5f, 0.0f, 1.0f);
      sky = mix(sky, Vec3(0.78f, 0.8f, 0.74f), disc * (0.9f - 0.5f * cloud));
      float hx = (u - 0.62f) * aspect;
      bool body = std::abs(hx) < 0.32f && v < 0.42f;
      // The roof peaks at v 0.66 in the middle and comes down to 0.42 at 0.4 from the centre, 0.08
      // beyond the walls on each side.
      bool roof = v >= 0.42f && v < 0.42f + (0.4f - std::abs(hx)) * 0.6f && std::abs(hx) < 0.4f;
      bool chimney = hx > 0.12f && hx < 0.18f && v < 0.62f && v > 0.45f;
      float ground = 0.12f + 0.03f * std::sin(u * 9) + 0.02f * fbm(u, 0, 8, r.seed + 2u);
      bool tree = false;
      for (int t = 0; t < 5; ++t) {
        float tx = 0.06f + 0.09f * t + 0.03f * hash01(t, 0, r.seed);
        float th = 0.3f + 0.25f * hash01(t, 1, r.seed);
        float dx = std::abs(u - tx) * aspect;
        // The allowed half width shrinks from 0.05 at the ground to 0 at the top, which makes a
        // pointed tree.
        if (v < ground + th && dx < 0.05f * (1 - (v - ground) / th)) tree = true;
      }
      Vec3 c = sky;
      // The silhouette covers the sky first; windows, fog and vignette must follow in this order,
      // or the house would hide its windows and the fog would not dim them.
      if (body || roof || chimney || tree || v < ground) c = rgb(r.color2);
      auto window = [&](float wx, float wy) {
        return std::abs(hx - wx) < 0.045f && std::abs(v - wy) < 0.05f;
      };
      if (window(0.18f, 0.3f)) c = Vec3(0.85f, 0.6f, 0.25f) * (0.75f + 0.3f * cloud);
      if (window(-0.18f, 0.3f)) c = Vec3(0.08f, 0.07f, 0.06f);
      if (window(0.18f, 0.12f)) c = Vec3(0.45f, 0.1f, 0.05f) * (0.8f + 0.3f * cloud);
      // Thickest at the bottom and gone above v 0.45.
      float fog = std::clamp(1 - v * 2.2f, 0.0f, 1.0f) * (0.5f + 0.5f * cloud);
      c = mix(c, rgb(r.color) * 0.8f, fog * 0.7f);
      float du = u - 0.5f, dv = v - 0.5f;
      // The corners, with du² + dv² near 0.5, keep about 35% of their brightness.
      c *= 1 - 1.3f * (du * du + dv * dv);
      img.set(x, y, Vec4(glm::clamp(c, Vec3(0), Vec3(1)), 1));
    }
  return img;
}

// Rounded plate: `scale` sets the corner radius as a share of the shorter side, and the rim is
// a tenth of that side wide. Alpha is the colours' alpha inside and 0 beyond the corners.
Bitmap panel(const TextureRecipe& r) {
  Bitmap img(r.width, r.height);
  float shorter = float(std::min(r.width, r.height));
  // With a shorter side of 100 pixels, scale 1 gives a radius of 20 and a rim of 8; from scale 2.5
  // the radius stays at half the side.
  float radius = std::clamp(0.2f * r.scale, 0.0f, 0.5f) * shorter;
  float rim = 0.08f * shorter;
  for (int y = 0; y < r.height; ++y)
    for (int x = 0; x < r.width; ++x) {
      float px = x + 0.5f, py = y + 0.5f;
      // Distance inside the rounded rectangle's edge (negative outside).
      float qx = std::max(radius - px, px - (r.width - radius));
      float qy = std::max(radius - py, py - (r.height - radius));
      // Measured from a rectangle shrunk by the radius. On a 100 × 100 plate with radius 20, the
      // corner pixel has qx = qy = 19.5 and length 27.6, so `inside` is -7.6 and it is clear;
      // halfway up the left edge `inside` is 0.5 and it is opaque.
      float outside =
          glm::length(glm::max(Vec2(qx, qy), Vec2(0))) + std::min(std::max(qx, qy), 0.0f);
      float inside = radius - outside;
      float coverage = std::clamp(inside + 0.5f, 0.0f, 1.0f);
      float u = px / r.width, v = py / r.height;
      float wear = fbm(u, v, 4, r.seed, 4);
      Vec3 face = rgb(r.color) * (0.85f + 0.3f * wear) * (1.08f - 0.16f * v);
      Vec3 c = inside < rim ? rgb(r.color2) * (0.8f + 0.4f * wear) : face;
      float a = (inside < rim ? r.color2.a : r.color.a) * coverage;
      img.set(x, y, Vec4(glm::clamp(c, Vec3(0), Vec3(1)), a));
    }
  return img;
}

Bitmap disc(const TextureRecipe& r) {
  Bitmap img(r.width, r.height);
  // One pixel short of the border, so the soft edge isn't cut off.
  float radius = 0.5f * float(std::min(r.width, r.height)) - 1;
  float hole = clamp01(r.scale) * radius;
  for (int y = 0; y < r.height; ++y)
    for (int x = 0; x < r.width; ++x) {
      float d = glm::length(Vec2(x + 0.5f - r.width * 0.5f, y + 0.5f - r.height * 0.5f));
      float outer = std::clamp(radius - d + 0.5f, 0.0f, 1.0f);
      // Without the test for 0, a full disc would get a faint pinhole, since d is near 0 at its
      // centre. On 64 × 64 pixels, scale 0.5 leaves a ring from 15.5 to 31.
      float inner = hole > 0 ? std::clamp(d - hole + 0.5f, 0.0f, 1.0f) : 1.0f;
      // Lighter towards the top left, as if lit from above.
      float shade = 1.1f - 0.25f * (x + y) / float(r.width + r.height);
      img.set(x, y,
              Vec4(glm::clamp(rgb(r.color) * shade, Vec3(0), Vec3(1)), r.color.a * outer * inner));
    }
  return img;
}

// Both name lookups search this table. A new pattern must be listed, with the array size raised,
// or texturePatternName calls it "solid" and recipe files can't ask for it.
constexpr std::array<std::pair<TexturePattern, const char*>, 13> kPatternNames{{
    {TexturePattern::Solid, "solid"},
    {TexturePattern::Wood, "wood"},
    {TexturePattern::Plaster, "plaster"},
    {TexturePattern::Wallpaper, "wallpaper"},
    {TexturePattern::Concrete, "concrete"},
    {TexturePattern::Brick, "brick"},
    {TexturePattern::Metal, "metal"},
    {TexturePattern::Fabric, "fabric"},
    {TexturePattern::Noise, "noise"},
    {TexturePattern::Text, "text"},
    {TexturePattern::MenuBackground, "menuBackground"},
    {TexturePattern::Panel, "panel"},
    {TexturePattern::Disc, "disc"},
}};

TextureRecipe recipe(std::string name, TexturePattern p, Color a, Color b, float scale = 1) {
  TextureRecipe r;
  r.name = std::move(name);
  r.pattern = p;
  r.color = a;
  r.color2 = b;
  r.scale = scale;
  return r;
}

}  // namespace

// Coordinates are not checked here or in set; x and y must lie inside the bitmap.
Vec4 Bitmap::at(int x, int y) const {
  const uint8_t* p = &rgba[(size_t(y) * width + x) * 4];
  return Vec4(p[0], p[1], p[2], p[3]) / 255.0f;
}

void Bitmap::set(int x, int y, const Vec4& c) {
  uint8_t* p = &rgba[(size_t(y) * width + x) * 4];
  // Clamps and rounds to the nearest of 256 levels, so 0.5 is stored as 128 and `at` gives back
  // about 0.502.
  for (int i = 0; i < 4; ++i) p[i] = uint8_t(std::lround(clamp01(c[i]) * 255));
}

const char* texturePatternName(TexturePattern p) {
  for (auto& [k, n] : kPatternNames)
    if (k == p) return n;
  return "solid";
}

std::optional<TexturePattern> texturePatternFromName(const std::string& name) {
  for (auto& [k, n] : kPatternNames)
    if (name == n) return k;
  return std::nullopt;
}

// Works on a copy so that the size can be clamped; the painters divide by width and height and
// rely on both being at least 1.
Bitmap generateTexture(const TextureRecipe& in) {
  TextureRecipe r = in;
  r.width = std::clamp(r.width, 1, 2048);
  r.height = std::clamp(r.height, 1, 2048);
  switch (r.pattern) {
    case TexturePattern::Solid:
      return solid(r);
    case TexturePattern::Text:
      return textSprite(r);
    case TexturePattern::MenuBackground:
      return menuBackground(r);
    case TexturePattern::Panel:
      return panel(r);
    case TexturePattern::Disc:
      return disc(r);
    default:
      return tiledPattern(r, patternFunction(r.pattern));
  }
}

// Only what every game needs: everything else comes from the game's recipe files.
TextureLibrary::TextureLibrary() {
  TextureRecipe white = recipe("white", TexturePattern::Solid, {1, 1, 1, 1}, {1, 1, 1, 1});
  white.width = white.height = 4;
  add(white);
}

// A recipe with a name already in use replaces the earlier one.
void TextureLibrary::add(TextureRecipe recipe) {
  std::string name = recipe.name;
  recipes_[name] = std::move(recipe);
}

// The pointer leads to the library's own recipe, so adding the same name again changes what it
// shows.
const TextureRecipe* TextureLibrary::find(const std::string& name) const {
  auto it = recipes_.find(name);
  return it == recipes_.end() ? nullptr : &it->second;
}

std::vector<std::string> TextureLibrary::names() const {
  std::vector<std::string> out;
  for (auto& [name, r] : recipes_) out.push_back(name);
  return out;
}

namespace {

// One entry of a recipe file; answers an empty string or what is wrong with it.
std::string parseRecipe(const Json& e, const TextureLibrary& lib, TextureRecipe& r) {
  if (!e.is_object()) return "entry is not an object";
  if (!e.contains("name") || !e["name"].is_string() || e["name"].get<std::string>().empty())
    return "missing \"name\" (a non-empty string)";
  r.name = e["name"].get<std::string>();
  if (e.contains("base")) {
    if (!e["base"].is_string()) return "\"base\" must be a texture name";
    // The base must already be in the library, from an earlier entry or file.
    const TextureRecipe* base = lib.find(e["base"].get<std::string>());
    if (!base) return "unknown base texture \"" + e["base"].get<std::string>() + "\"";
    std::string name = r.name;
    // The base is copied before the keys are read, so an entry's own keys override it wherever
    // "base" stands; the copy also overwrites the name, which is put back.
    r = *base;
    r.name = name;
  }
  for (auto& [key, value] : e.items()) {
    if (key == "name" || key == "base") continue;
    if (key == "pattern") {
      auto p = value.is_string() ? texturePatternFromName(value.get<std::string>()) : std::nullopt;
      if (!p) return "unknown pattern " + value.dump();
      r.pattern = *p;
    } else if (key == "color" || key == "color2") {
      auto color = colorFromJson(value);
      if (!color) return "\"" + key + "\" must be " + kColorForms;
      (key == "color" ? r.color : r.color2) = *color;
    } else if (key == "size" || key == "width" || key == "height" || key == "seed") {
      // The type is tested first, so the number is read only from a whole number.
      if (!value.is_number_integer() || value.get<long long>() < 1 ||
          (key != "seed" && value.get<long long>() > 2048))
        return "\"" + key + "\" must be a whole number" +
               (key == "seed" ? std::string(" >= 1") : std::string(" in 1..2048"));
      auto v = static_cast<int>(value.get<long long>());
      if (key == "size") r.width = r.height = v;
      if (key == "width") r.width = v;
      if (key == "height") r.height = v;
      if (key == "seed") r.seed = uint32_t(v);
    } else if (key == "scale" || key == "grime" || key == "smear") {
      auto number = floatFromJson(value);
      if (!number) return "\"" + key + "\" must be a number";
      (key == "scale" ? r.scale : key == "grime" ? r.grime : r.smear) = *number;
    } else if (key == "text") {
      if (!value.is_string()) return "\"text\" must be a string";
      r.text = value.get<std::string>();
    } else {
      return "unknown key \"" + key + "\"";
    }
  }
  if (!e.contains("pattern") && !e.contains("base")) return "missing \"pattern\" or \"base\"";
  return "";
}

}  // namespace

// Appends to `errors` and answers false if anything went wrong, but a bad entry doesn't stop the
// rest: the valid ones stay loaded.
bool TextureLibrary::loadText(const std::string& text, const std::string& fileLabel,
                              std::vector<std::string>& errors) {
  JsonDocument read = readJsonText(text, fileLabel);
  if (!read.ok()) {
    errors.push_back(read.error->text());
    return false;
  }
  const Json& doc = read.value;
  if (!doc.is_object() || !doc.contains("textures") || !doc["textures"].is_array()) {
    errors.push_back(fileLabel + ": top level: expected {\"textures\": [...]}");
    return false;
  }
  bool ok = true;
  for (size_t i = 0; i < doc["textures"].size(); ++i) {
    TextureRecipe r;
    std::string problem = parseRecipe(doc["textures"][i], *this, r);
    if (!problem.empty()) {
      std::string where = "textures[" + std::to_string(i) + "]";
      // parseRecipe sets the name before the other checks, so it can be quoted even though the
      // entry is dropped.
      if (!r.name.empty()) where += " \"" + r.name + "\"";
      errors.push_back(fileLabel + ": " + where + ": " + problem);
      ok = false;
      continue;
    }
    add(std::move(r));
  }
  return ok;
}

bool TextureLibrary::loadFolder(const std::filesystem::path& folder,
                                std::vector<std::string>& errors) {
  // In name order: later files may build on earlier ones' names.
  auto files = jsonFilesIn(folder);
  if (!files) {
    errors.push_back(folder.string() + ": not a folder");
    return false;
  }
  bool ok = true;
  for (auto& file : *files) {
    std::string text;
    if (!readTextFile(file, text)) {
      errors.push_back(file.string() + ": cannot be read");
      ok = false;
      continue;
    }
    // loadText stands left of &&, so every file is still loaded after an earlier one has failed.
    ok = loadText(text, file.string(), errors) && ok;
  }
  return ok;
}

}  // namespace morva
