#pragma once
// What the UI shows: images, text and legacy screen-space textures.

#include <string>

#include "engine/core/object.h"
#include "engine/ui/rect.h"

namespace morva {

// A cross-fade of the alpha multiplier, tweened over scaled or real time. Values are computed
// from the clock when asked, so a paused game (time scale 0) holds a scaled fade where it is.
class AlphaFade {
 public:
  void start(float from, float to, float duration, bool unscaled, double now);
  float value(double scaledNow, double unscaledNow) const;
  bool unscaled() const { return unscaled_; }

 private:
  float from_ = 1, to_ = 1;
  float duration_ = 0;
  double start_ = 0;
  bool unscaled_ = false;
};

class Image : public Component {
 public:
  const char* typeName() const override { return "Image"; }
  void declare(Declaration& d) override;
  void awake() override;

  Color color;
  SpriteAsset sprite;
  float fillAmount = 1;             ///< [Limit: 0..1] share of the rect drawn
  std::string fillOrigin = "Left";  ///< "Left", "Right", "Bottom" or "Top": where the fill starts
  bool raycastTarget = true;        ///< takes touches (for the control on it or above it)

  // Tweens the alpha multiplier to `alpha` over `duration` seconds of scaled time, or of real
  // time with ignoreTimeScale. The drawn alpha is color.a times this multiplier.
  void crossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
  float crossFadeValue() const;
  float drawnAlpha() const { return color.a * crossFadeValue(); }

 private:
  AlphaFade fade_;
};

class Text : public Component {
 public:
  const char* typeName() const override { return "Text"; }
  void declare(Declaration& d) override;
  void awake() override;

  std::string text;   ///< UTF-8; '\n' breaks lines
  int fontSize = 14;  ///< canvas units from one line to the next [Limit: > 0]
  Color color{0.2f, 0.2f, 0.2f, 1};
  // "UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter", "MiddleRight",
  // "LowerLeft", "LowerCenter", "LowerRight".
  std::string alignment = "UpperLeft";
  bool raycastTarget = false;
  bool wrap = true;  ///< break lines between words to fit the rect's width

  void crossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
  float crossFadeValue() const;

 private:
  AlphaFade fade_;
};

// A picture placed in screen pixels, independent of any canvas. Its colour follows the legacy
// convention where 0.5 is neutral: the drawn colour is twice `color`, so (0.5, 0.5, 0.5, 0.5)
// shows the sprite as it is and an alpha of 0.25 shows it half transparent.
class ScreenTexture : public Component {
 public:
  const char* typeName() const override { return "ScreenTexture"; }
  void declare(Declaration& d) override;
  void awake() override;

  std::vector<float> pixelInset{0, 0, 0, 0};  ///< x, y, width, height in pixels
  /// Where x, y of the inset count from, as a fraction of the screen: (1, 1) is the upper-right
  /// corner, so an inset of (-80, -80, 64, 64) keeps a picture there on any window size.
  Vec2 anchor{0, 0};
  SpriteAsset sprite;
  Color color{0.5f, 0.5f, 0.5f, 0.5f};

  // On screen, in pixels; rect() and setRect() include the anchor.
  Rect rect() const;
  void setRect(const Rect& r);
  float alpha() const { return color.a; }
  void setAlpha(float a) { color.a = a; }
  // Whether a screen position lies inside the pixel rect. A hidden texture is hit-tested all
  // the same: the behaviours that poll it decide what showing means.
  bool hitTest(Vec2 screenPos) const { return rect().contains(screenPos); }
};

}  // namespace morva
