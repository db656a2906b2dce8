/*
 * Reads a TrueType file and serves it in two ways. load() bakes a fixed range of glyphs once into
 * an atlas at one height, and lineWidth, breakLines and layoutLine scale those baked measures to
 * the height asked for. coverage() goes back to the outlines kept in Face and rasterises a line
 * afresh at its final size. Both ways decode text with decodeUtf8, so bad bytes show up as
 * question marks instead of failing.
 */
#include "engine/ui/font.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "engine/core/log.h"

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb/stb_truetype.h>

namespace morva {

struct Font::Face {
  // info points into these bytes, so they must neither move nor be freed while it is in use.
  std::vector<unsigned char> data;
  stbtt_fontinfo info{};
};

std::vector<unsigned> decodeUtf8(const std::string& s) {
  std::vector<unsigned> out;
  size_t i = 0;
  while (i < s.size()) {
    auto b = static_cast<unsigned char>(s[i]);
    int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
    // The second test catches a sequence cut off by the end of the string, before the loop below
    // would read past it.
    if (extra < 0 || s.size() - i <= static_cast<size_t>(extra)) {
      out.push_back('?');
      ++i;
      continue;
    }
    // Keeps the payload bits of the lead byte: for the bytes C3 A5, C3 & 1F is 3, and 3 * 64 + 37
    // gives 229, the letter å.
    unsigned cp = extra == 0 ? b : b & (0x3F >> extra);
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      auto c = static_cast<unsigned char>(s[i + k]);
      if ((c >> 6) != 2) ok = false;
      cp = (cp << 6) | (c & 0x3F);
    }
    if (!ok) {
      out.push_back('?');
      // Skips a single byte, so a good character right after a broken lead byte is still decoded.
      ++i;
      continue;
    }
    out.push_back(cp);
    i += extra + 1;
  }
  return out;
}

std::optional<Font> Font::load(const std::string& path, Log* log) {
  auto fail = [&](const std::string& why) -> std::optional<Font> {
    if (log) log->error("font '" + path + "': " + why + "; UI text will not be drawn");
    return std::nullopt;
  };
  std::ifstream in(path, std::ios::binary);
  if (!in) return fail("cannot be opened");
  auto face = std::make_shared<Face>();
  face->data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  std::vector<unsigned char>& data = face->data;
  stbtt_fontinfo& info = face->info;
  if (data.empty() || stbtt_GetFontOffsetForIndex(data.data(), 0) < 0 ||
      !stbtt_InitFont(&info, data.data(), stbtt_GetFontOffsetForIndex(data.data(), 0)))
    return fail("is not a TrueType font");

  Font f;
  f.face_ = std::move(face);
  std::vector<stbtt_bakedchar> baked(kCount);
  for (int h : {512, 1024, 2048}) {
    f.width_ = 1024;
    f.height_ = h;
    f.atlas_.assign(static_cast<size_t>(f.width_) * f.height_, 0);
    // A result above 0 means that all glyphs fitted; otherwise the next round starts over with a
    // cleared atlas of twice the height.
    if (stbtt_BakeFontBitmap(data.data(), 0, kBakeHeight, f.atlas_.data(), f.width_, f.height_,
                             kFirst, kCount, baked.data()) > 0)
      break;
    if (h == 2048) return fail("does not fit the glyph atlas");
  }
  for (const auto& b : baked)
    f.glyphs_.push_back({static_cast<float>(b.x0), static_cast<float>(b.y0),
                         static_cast<float>(b.x1), static_cast<float>(b.y1), b.xoff, b.yoff,
                         b.xadvance});
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
  if (ascent - descent > 0) {
    // descent is normally negative in font units: 1500 and -500 give 1500 / 2000 = 0.75 above the
    // baseline and 0.25 below.
    f.ascent_ = static_cast<float>(ascent) / static_cast<float>(ascent - descent);
    f.descent_ = 1 - f.ascent_;
  }
  return f;
}

const Font::Baked* Font::glyph(unsigned codepoint) const {
  // Code points 32 to 255 are baked; anything else, such as the euro sign, is measured and drawn
  // as '?', which also keeps the index in range once load() has filled glyphs_.
  if (codepoint < kFirst || codepoint >= kFirst + kCount) codepoint = '?';
  return &glyphs_[codepoint - kFirst];
}

float Font::lineWidth(const std::string& utf8Line, float pixelHeight) const {
  float scale = pixelHeight / kBakeHeight, pen = 0;
  // Adds plain advances without kerning, just as layoutLine moves its pen, so alignment and
  // wrapping match what is drawn.
  for (unsigned cp : decodeUtf8(utf8Line)) pen += glyph(cp)->advance * scale;
  return pen;
}

namespace {
std::vector<std::string> splitAt(const std::string& s, char sep) {
  std::vector<std::string> out;
  for (size_t start = 0;;) {
    size_t end = s.find(sep, start);
    // Empty pieces are kept, so two newlines in a row yield a blank line, and empty text yields
    // one empty piece.
    out.push_back(s.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) return out;
    start = end + 1;
  }
}
}  // namespace

std::vector<std::string> Font::breakLines(const std::string& utf8, float pixelHeight,
                                          float maxWidth) const {
  std::vector<std::string> out;
  for (const std::string& paragraph : splitAt(utf8, '\n')) {
    if (maxWidth <= 0 || lineWidth(paragraph, pixelHeight) <= maxWidth) {
      out.push_back(paragraph);
      continue;
    }
    std::string line;
    for (const std::string& word : splitAt(paragraph, ' ')) {
      std::string candidate = line.empty() ? word : line + " " + word;
      // An empty line takes the next word however wide it is, so an overlong word does not push
      // out a blank line first.
      if (!line.empty() && lineWidth(candidate, pixelHeight) > maxWidth) {
        out.push_back(line);
        line = word;
      } else {
        line = candidate;
      }
    }
    out.push_back(line);
  }
  return out;
}

std::vector<GlyphQuad> Font::layoutLine(const std::string& utf8Line, float pixelHeight) const {
  std::vector<GlyphQuad> out;
  float scale = pixelHeight / kBakeHeight, pen = 0;
  float iw = 1.0f / static_cast<float>(width_), ih = 1.0f / static_cast<float>(height_);
  for (unsigned cp : decodeUtf8(utf8Line)) {
    const Baked* g = glyph(cp);
    float w = (g->x1 - g->x0) * scale, h = (g->y1 - g->y0) * scale;
    // A space has no area and gets no quad, but still moves the pen.
    if (w > 0 && h > 0) {
      // The baker measures y downwards from the baseline; the screen goes up.
      float left = pen + g->xoff * scale, top = -g->yoff * scale;
      out.push_back(
          {{left, top - h}, {left + w, top}, {g->x0 * iw, g->y0 * ih}, {g->x1 * iw, g->y1 * ih}});
    }
    pen += g->advance * scale;
  }
  return out;
}

namespace {

// Pen advance from one code point to the next, kerning included, in pixels.
float advance(const stbtt_fontinfo& info, unsigned cp, const unsigned* next, float scale) {
  int width = 0, bearing = 0;
  stbtt_GetCodepointHMetrics(&info, static_cast<int>(cp), &width, &bearing);
  float pen = static_cast<float>(width) * scale;
  if (next)
    pen += scale * static_cast<float>(stbtt_GetCodepointKernAdvance(&info, static_cast<int>(cp),
                                                                    static_cast<int>(*next)));
  return pen;
}

float rasterWidth(const stbtt_fontinfo& info, const std::vector<unsigned>& cps, float scale) {
  float w = 0;
  for (size_t i = 0; i < cps.size(); ++i)
    w += advance(info, cps[i], i + 1 < cps.size() ? &cps[i + 1] : nullptr, scale);
  return w;
}

}  // namespace

std::vector<float> Font::coverage(const std::string& utf8Line, int width, int height,
                                  float fill) const {
  std::vector<float> out(size_t(std::max(width, 0)) * size_t(std::max(height, 0)), 0);
  if (!face_ || utf8Line.empty() || width <= 0 || height <= 0) return out;
  const stbtt_fontinfo& info = face_->info;
  std::vector<unsigned> cps = decodeUtf8(utf8Line);
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
  float scale = stbtt_ScaleForPixelHeight(&info, static_cast<float>(height) * fill);
  float w = rasterWidth(info, cps, scale);
  // Sized by height first, then shrunk if too wide: at width 200 and fill 0.8, a line of 320
  // pixels exceeds 160, so the scale is halved.
  if (w > static_cast<float>(width) * fill) {
    scale *= static_cast<float>(width) * fill / w;
    w = static_cast<float>(width) * fill;
  }
  float x = (static_cast<float>(width) - w) * 0.5f;
  // Centres the ascent-to-descent span, with y downwards: height 100, ascent 1500, descent -500
  // and scale 0.04 give 50 + 20 = 70, so the span runs from 10 to 90.
  float baseline =
      static_cast<float>(height) * 0.5f + static_cast<float>(ascent + descent) * 0.5f * scale;
  for (size_t i = 0; i < cps.size(); ++i) {
    int gw = 0, gh = 0, ox = 0, oy = 0;
    unsigned char* bitmap =
        stbtt_GetCodepointBitmap(&info, scale, scale, static_cast<int>(cps[i]), &gw, &gh, &ox, &oy);
    // Rounded for placing while x itself stays fractional, so rounding errors do not add up along
    // the line.
    int left = static_cast<int>(std::lround(x)) + ox;
    int top = static_cast<int>(std::lround(baseline)) + oy;
    for (int gy = 0; gy < gh; ++gy)
      for (int gx = 0; gx < gw; ++gx) {
        int px = left + gx, py = top + gy;
        if (px < 0 || py < 0 || px >= width || py >= height) continue;
        float& o = out[size_t(py) * size_t(width) + size_t(px)];
        // The larger value wins, so overlapping glyph boxes do not erase each other.
        o = std::max(o, bitmap[gy * gw + gx] / 255.0f);
      }
    stbtt_FreeBitmap(bitmap, nullptr);
    x += advance(info, cps[i], i + 1 < cps.size() ? &cps[i + 1] : nullptr, scale);
  }
  return out;
}

}  // namespace morva
