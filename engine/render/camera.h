#pragma once
// The scene's eye. Several cameras may exist (player, cut-scene, escape cameras); the enabled
// one with the highest depth is the one the renderer draws.

#include "engine/core/object.h"

namespace morva {

class World;

class Camera : public Component {
 public:
  float fieldOfView = 60;      ///< vertical, degrees [Limit: 1..179]
  float nearClipPlane = 0.3f;  ///< metres [Limit: > 0]
  float farClipPlane = 1000;   ///< metres [Limit: > nearClipPlane]
  float depth = 0;             ///< higher draws over lower; the highest enabled one renders
  Color clearColor{0.02f, 0.02f, 0.03f, 1};
  // A parallel view (plans of the house): `orthographicSize` metres from the middle of the
  // picture to its top and bottom edges; the field of view is then unused.
  bool orthographic = false;
  float orthographicSize = 5;  ///< [Limit: > 0]

  const char* typeName() const override { return "Camera"; }
  void declare(Declaration& d) override;

  // World to eye space, in GL's convention (eye looks down -z), so our left-handed world maps
  // onto the right-handed clip space without a second set of shaders.
  Mat4 viewMatrix() const;
  Mat4 projectionMatrix(float aspect) const;
  // Clip planes and field of view after clamping to the limits above.
  float safeNear() const;
  float safeFar() const;
  float safeFieldOfView() const;

  // Where a world point falls in this camera's picture of the given width / height: x and y
  // run 0..1 from the lower-left corner to the upper-right one, z is the distance in front of
  // the camera along its forward axis (negative behind it). Points behind the camera get
  // x and y mirrored, so always check z before trusting them.
  Vec3 worldToViewportPoint(const Vec3& point, float aspect) const;
};

// The live camera (awake, enabled, on an active object) with the highest depth; of equal
// depths the one that went live first. Null when there is none.
Camera* findRenderingCamera(World& world);

}  // namespace morva
