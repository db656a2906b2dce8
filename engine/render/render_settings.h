#pragma once
// Scene-wide render settings: fog, ambient light and the graphics quality level. A plain
// service (world.provide<RenderSettings>) with no GL in it, so headless runs and tests use the
// same object the renderer reads each frame.

#include <vector>

#include "engine/core/math.h"

namespace morva {

class RenderSettings {
 public:
  static constexpr int kLowQuality = 0;
  static constexpr int kMediumQuality = 1;
  static constexpr int kHighQuality = 2;

  bool fog = false;
  float fogStart = 0;  ///< metres from the camera where fog begins
  float fogEnd = 300;  ///< metres from the camera where fog is total
  Color fogColor{0.05f, 0.05f, 0.06f, 1};
  Color ambientLight{0.12f, 0.12f, 0.14f, 1};
  // Debug view: marks where each light used this frame sits, in its colour.
  bool showLights = false;

  int qualityLevel() const { return qualityLevel_; }
  // 0 low, 1 medium, 2 high; any other level is ignored and the current one stays.
  void setQualityLevel(int level) {
    if (level < kLowQuality || level > kHighQuality) return;
    qualityLevel_ = level;
    qualityHistory_.push_back(level);
  }
  // Every level applied, in order, for tests and the scenario runner.
  const std::vector<int>& qualityHistory() const { return qualityHistory_; }

 private:
  int qualityLevel_ = kMediumQuality;
  std::vector<int> qualityHistory_;
};

}  // namespace morva
