/*
 * Turns a camera's settings and transform into view and projection matrices, maps world points
 * into its picture and picks the camera to draw with. Projection reads the clip planes and field
 * of view through the safe getters, so the stored fields may be out of range and are not
 * rewritten. Viewport mapping goes through the same two matrices and so agrees with them.
 */
#include "engine/render/camera.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/world.h"

namespace morva {

void Camera::declare(Declaration& d) {
  d.field("fieldOfView", fieldOfView);
  d.field("nearClipPlane", nearClipPlane);
  d.field("farClipPlane", farClipPlane);
  d.field("depth", depth);
  d.field("clearColor", clearColor);
  d.field("orthographic", orthographic);
  d.field("orthographicSize", orthographicSize);
}

float Camera::safeNear() const {
  return std::max(nearClipPlane, 0.001f);
}

float Camera::safeFar() const {
  // Measured from the clamped near plane: near 5 and far 2 give a far plane of 5.001.
  return std::max(farClipPlane, safeNear() + 0.001f);
}

float Camera::safeFieldOfView() const {
  return std::clamp(fieldOfView, 1.0f, 179.0f);
}

Mat4 Camera::viewMatrix() const {
  const Transform& t = transform();
  Mat4 eyeToWorld = glm::translate(Mat4(1), t.position()) * glm::mat4_cast(t.rotation());
  // The inverse alone leaves forward on +z; mirrored, a point 3 m ahead gets eye z = -3.
  Mat4 flipZ = glm::scale(Mat4(1), Vec3(1, 1, -1));
  return flipZ * glm::inverse(eyeToWorld);
}

Mat4 Camera::projectionMatrix(float aspect) const {
  // Written as a negation so that NaN falls back to 1 as well.
  if (!(aspect > 0)) aspect = 1;
  if (orthographic) {
    float half = std::max(orthographicSize, 0.001f);
    return glm::ortho(-half * aspect, half * aspect, -half, half, safeNear(), safeFar());
  }
  return glm::perspective(glm::radians(safeFieldOfView()), aspect, safeNear(), safeFar());
}

Vec3 Camera::worldToViewportPoint(const Vec3& point, float aspect) const {
  Vec4 eye = viewMatrix() * Vec4(point, 1);
  Vec4 clip = projectionMatrix(aspect) * eye;
  float depth = -eye.z;  // the eye looks down -z
  // In perspective a point level with the eye has w = 0 and cannot be divided; the middle of the
  // picture is returned instead.
  if (clip.w == 0) return {0.5f, 0.5f, depth};
  Vec3 ndc = Vec3(clip) / clip.w;
  return {(ndc.x + 1) * 0.5f, (ndc.y + 1) * 0.5f, depth};
}

Camera* findRenderingCamera(World& world) {
  Camera* best = nullptr;
  // Strictly deeper wins, so of cameras at equal depth the first to go live is drawn.
  for (Camera* cam : world.live<Camera>())
    if (!best || cam->depth > best->depth) best = cam;
  return best;
}

}  // namespace morva
