#pragma once
// Anchored screen layout. A Canvas is the root of a UI tree and covers the whole screen; every
// RectTransform below it is placed relative to its parent's rect:
//   corner min = parent min + anchorMin * parent size + anchoredPosition - pivot * size
//   size       = (anchorMax - anchorMin) * parent size + sizeDelta
// Lengths are canvas units. The canvas is laid out at a reference resolution (1280 x 720 unless
// the scene says otherwise) and scaled to the real screen: matchWidthOrHeight 0 keeps the
// reference width, 1 keeps the reference height, values between blend the two
// logarithmically, so a 16:9 layout neither stretches nor leaves the screen on other aspects.
// screenMatchMode "Expand" instead scales by the tighter of the two sides, so the whole
// reference area stays on screen at any aspect (the canvas grows the other way); "Shrink" by
// the looser one, so the reference area always covers the screen.
//
// A RectTransform with aspectMode "FitInParent" or "EnvelopeParent" ignores its anchors and
// size: it takes the largest rect of aspectRatio that fits inside its parent, or the smallest
// that covers it, placed at the parent's point under its pivot (plus anchoredPosition). That is
// how a picture keeps its shape on any window.
//
// The 2-vector fields are written as 3-vectors in scene files; their third value is unused.

#include <optional>
#include <string>

#include "engine/core/object.h"
#include "engine/ui/rect.h"

namespace morva {

class Canvas : public Component {
 public:
  const char* typeName() const override { return "Canvas"; }
  void declare(Declaration& d) override;
  void awake() override;

  float referenceWidth = 1280;   ///< canvas units [Limit: > 0]
  float referenceHeight = 720;   ///< canvas units [Limit: > 0]
  float matchWidthOrHeight = 1;  ///< 0 width .. 1 height [Limit: 0..1]
  /// "MatchWidthOrHeight", "Expand" or "Shrink"
  std::string screenMatchMode = "MatchWidthOrHeight";
  int sortOrder = 0;  ///< higher draws on top and takes touches first

  // Pixels per canvas unit on a screen of this size.
  float scaleFactor(Vec2 screenSize) const;
};

class RectTransform : public Component {
 public:
  const char* typeName() const override { return "RectTransform"; }
  void declare(Declaration& d) override;
  void awake() override;

  Vec3 anchorMin{0.5f, 0.5f, 0};
  Vec3 anchorMax{0.5f, 0.5f, 0};
  Vec3 pivot{0.5f, 0.5f, 0};
  Vec3 anchoredPosition{0, 0, 0};   ///< canvas units from the anchor to the pivot
  Vec3 sizeDelta{100, 100, 0};      ///< canvas units added to the anchored size
  std::string aspectMode = "None";  ///< "None", "FitInParent" or "EnvelopeParent"
  float aspectRatio = 1;            ///< width / height kept by the aspect modes [Limit: > 0]

  // This rect inside `parent`; the offsets are canvas units, scaled by pixelsPerUnit into the
  // parent's units.
  Rect layoutIn(const Rect& parent, float pixelsPerUnit = 1) const;

 private:
  Rect keepAspectIn(const Rect& parent, float pixelsPerUnit) const;
};

// The on-screen rect of an object in pixels: a ScreenTexture's pixel inset, or the laid-out
// rect of its RectTransform under the nearest Canvas. Nothing for other objects.
std::optional<Rect> screenRectOf(const Object& object, Vec2 screenSize);

// The Canvas an object is laid out under (itself or its nearest ancestor with one).
const Canvas* canvasOf(const Object& object);

}  // namespace morva
