#include "engine/render/font.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <memory>

// Static, so these copies never clash with the UI's own font code at link time.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>
#pragma GCC diagnostic pop

namespace morva {
namespace {

struct RasterFont {
  std::vector<unsigned char> data;
  stbtt_fontinfo info{};
  bool ok = false;
};

// Read once; the font file never changes while the game runs.
const RasterFont& font() {
  static const std::unique_ptr<RasterFont> loaded = [] {
    auto f = std::make_unique<RasterFont>();
    std::ifstream in(defaultFontPath(), std::ios::binary);
    f->data.assign(std::istreambuf_iterator<char>(in), {});
    f->ok = !f->data.empty() && stbtt_InitFont(&f->info, f->data.data(), 0) != 0;
    return f;
  }();
  return *loaded;
}

float lineWidth(const stbtt_fontinfo& info, const std::string& text, float scale) {
  float w = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    int advance = 0, bearing = 0;
    stbtt_GetCodepointHMetrics(&info, (unsigned char)text[i], &advance, &bearing);
    w += advance * scale;
    if (i + 1 < text.size())
      w += scale *
           stbtt_GetCodepointKernAdvance(&info, (unsigned char)text[i], (unsigned char)text[i + 1]);
  }
  return w;
}

}  // namespace

const char* defaultFontPath() {
  return "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
}

std::vector<float> renderTextCoverage(const std::string& text, int width, int height, float fill) {
  std::vector<float> out(size_t(std::max(width, 0)) * size_t(std::max(height, 0)), 0);
  const RasterFont& f = font();
  if (!f.ok || text.empty() || width <= 0 || height <= 0) return out;
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&f.info, &ascent, &descent, &gap);
  float scale = stbtt_ScaleForPixelHeight(&f.info, height * fill);
  float w = lineWidth(f.info, text, scale);
  if (w > width * fill) {
    scale *= width * fill / w;
    w = width * fill;
  }
  float x = (width - w) * 0.5f;
  float baseline = height * 0.5f + (ascent + descent) * 0.5f * scale;
  for (size_t i = 0; i < text.size(); ++i) {
    int cp = (unsigned char)text[i];
    int gw = 0, gh = 0, ox = 0, oy = 0;
    unsigned char* bitmap = stbtt_GetCodepointBitmap(&f.info, scale, scale, cp, &gw, &gh, &ox, &oy);
    int left = int(std::lround(x)) + ox, top = int(std::lround(baseline)) + oy;
    for (int gy = 0; gy < gh; ++gy)
      for (int gx = 0; gx < gw; ++gx) {
        int px = left + gx, py = top + gy;
        if (px < 0 || py < 0 || px >= width || py >= height) continue;
        float& o = out[size_t(py) * width + px];
        o = std::max(o, bitmap[gy * gw + gx] / 255.0f);
      }
    stbtt_FreeBitmap(bitmap, nullptr);
    int advance = 0, bearing = 0;
    stbtt_GetCodepointHMetrics(&f.info, cp, &advance, &bearing);
    x += advance * scale;
    if (i + 1 < text.size())
      x += scale * stbtt_GetCodepointKernAdvance(&f.info, cp, (unsigned char)text[i + 1]);
  }
  return out;
}

}  // namespace morva
