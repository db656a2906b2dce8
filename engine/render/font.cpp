#include "engine/render/font.h"

#include <algorithm>
#include <optional>

#include "engine/ui/font.h"

namespace morva {

const char* defaultFontPath() {
  return Font::kBoldPath;
}

std::vector<float> renderTextCoverage(const std::string& text, int width, int height, float fill) {
  // Read once; the font file never changes while the game runs.
  static const std::optional<Font> bold = Font::load(defaultFontPath(), nullptr);
  if (!bold) return std::vector<float>(size_t(std::max(width, 0)) * size_t(std::max(height, 0)), 0);
  return bold->coverage(text, width, height, fill);
}

}  // namespace morva
