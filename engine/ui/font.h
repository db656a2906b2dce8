#pragma once
// A TrueType font baked into an 8-bit alpha atlas, for measuring and drawing UI text, and
// kept open for rasterising words at any size (the sprites made of text). The game's one way
// to read a font file.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace morva {

class Log;

struct GlyphQuad {
  Vec2 min, max;      ///< pixels, relative to the pen start, y up
  Vec2 uvMin, uvMax;  ///< into the atlas, v down
};

class Font {
 public:
  static constexpr const char* kDefaultPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  static constexpr const char* kBoldPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

  // Answers nothing (and logs the file and the reason) when the file is missing or no font.
  static std::optional<Font> load(const std::string& path, Log* log);

  // Width in pixels of one line at the given line height.
  float lineWidth(const std::string& utf8Line, float pixelHeight) const;
  // Splits text at '\n' and, when maxWidth > 0, between words so that no line is wider than
  // maxWidth; a single word wider than that keeps a line of its own.
  std::vector<std::string> breakLines(const std::string& utf8, float pixelHeight,
                                      float maxWidth) const;
  // Quads of one line, pen starting at (0, 0) on the baseline.
  std::vector<GlyphQuad> layoutLine(const std::string& utf8Line, float pixelHeight) const;
  // Height above the baseline of the tallest capital, as a share of the line height.
  float ascentShare() const { return ascent_; }
  float descentShare() const { return descent_; }

  // Coverage (0..1, rows from the top) of one line centred in a width × height box, scaled so
  // the line fills `fill` of the box's height or width, whichever is tighter.
  std::vector<float> coverage(const std::string& utf8Line, int width, int height, float fill) const;

  const unsigned char* atlas() const { return atlas_.data(); }
  int atlasWidth() const { return width_; }
  int atlasHeight() const { return height_; }

 private:
  struct Baked {
    float x0, y0, x1, y1;  // atlas pixels
    float xoff, yoff, advance;
  };
  static constexpr int kFirst = 32;
  static constexpr int kCount = 224;  // printable Latin-1 (å, ä, ö included)
  static constexpr float kBakeHeight = 48;
  const Baked* glyph(unsigned codepoint) const;

  struct Face;  // the file's bytes and the rasteriser's view of them
  std::shared_ptr<const Face> face_;
  std::vector<unsigned char> atlas_;
  std::vector<Baked> glyphs_;
  int width_ = 0, height_ = 0;
  float ascent_ = 0.8f, descent_ = 0.2f;
};

// Splits UTF-8 into code points; malformed bytes become '?'.
std::vector<unsigned> decodeUtf8(const std::string& s);

}  // namespace morva
