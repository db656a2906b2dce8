/*
 * Converts between Euler degrees and quaternions, and builds look rotations, blends and limited
 * turns on top of glm. Angles come in and go out in degrees except for the vector rotateTowards,
 * which takes radians, as glm does. The vector slerp is built on that function, and the quaternion
 * rotateTowards on angleBetween. Near-zero lengths are caught before a division.
 */
#include "engine/core/math.h"

#include <algorithm>
#include <cmath>

namespace morva {
namespace {
constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;
constexpr float kRadToDeg = 180.0f / 3.14159265358979323846f;

float wrap360(float deg) {
  float w = std::fmod(deg, 360.0f);
  if (w < 0) w += 360.0f;
  // A tiny negative such as -1e-9 rounds to exactly 360 after the addition above; this brings it
  // back to 0.
  if (w >= 360.0f) w -= 360.0f;
  return w;
}
}  // namespace

Quat quatFromEuler(const Vec3& d) {
  // A turn about the vertical alone is most of what a frame asks for; the other two factors
  // would be exact identities, so leaving them out gives the same bits.
  if (d.x == 0 && d.z == 0) return glm::angleAxis(d.y * kDegToRad, kUp);
  Quat qx = glm::angleAxis(d.x * kDegToRad, kRight);
  Quat qy = glm::angleAxis(d.y * kDegToRad, kUp);
  Quat qz = glm::angleAxis(d.z * kDegToRad, kForward);
  return qy * qx * qz;
}

Vec3 eulerFromQuat(const Quat& q) {
  glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  // glm is column-major: m[col][row]. R = Ry * Rx * Rz, so R(1,2) = -sin(pitch).
  float sinPitch = std::clamp(-m[2][1], -1.0f, 1.0f);
  float pitch = std::asin(sinPitch);
  float yaw, roll;
  // Near the poles both arguments of each atan2 below shrink towards zero, so yaw and roll would
  // be mostly rounding noise.
  if (std::abs(sinPitch) < 0.99999f) {
    yaw = std::atan2(m[2][0], m[2][2]);
    roll = std::atan2(m[0][1], m[1][1]);
  } else {
    // Looking straight up or down: roll and yaw share an axis, put it all in yaw.
    yaw = std::atan2(-m[0][2], m[0][0]);
    roll = 0;
  }
  return {wrap360(pitch * kRadToDeg), wrap360(yaw * kRadToDeg), wrap360(roll * kRadToDeg)};
}

Quat lookRotation(const Vec3& forward, const Vec3& up) {
  float len = glm::length(forward);
  if (len < 1e-6f) return Quat(1, 0, 0, 0);
  Vec3 z = forward / len;
  Vec3 x = glm::cross(up, z);
  // When `up` is parallel to the direction the cross product vanishes, so another axis stands in.
  // Looking along (0, 1, 0) uses kForward and gives x = (-1, 0, 0).
  if (glm::length(x) < 1e-6f) x = glm::cross(std::abs(z.y) < 0.9f ? kUp : kForward, z);
  x = glm::normalize(x);
  Vec3 y = glm::cross(z, x);
  return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

float angleBetween(const Quat& a, const Quat& b) {
  // q and -q are the same rotation, hence the abs; the min keeps rounding from pushing acos out of
  // its domain.
  float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
  return 2.0f * std::acos(d) * kRadToDeg;
}

float angleBetween(const Vec3& a, const Vec3& b) {
  float la = glm::length(a), lb = glm::length(b);
  if (la < 1e-9f || lb < 1e-9f) return 0;
  return std::acos(std::clamp(glm::dot(a, b) / (la * lb), -1.0f, 1.0f)) * kRadToDeg;
}

Quat slerp(const Quat& a, const Quat& b, float t) {
  return glm::slerp(a, b, clamp01(t));
}

Vec3 slerp(const Vec3& a, const Vec3& b, float t) {
  t = clamp01(t);
  float la = glm::length(a), lb = glm::length(b);
  if (la < 1e-9f || lb < 1e-9f) return lerp(a, b, t);
  float len = la + (lb - la) * t;
  // A magnitude delta of 0 keeps the length at la, so dividing by la leaves a unit direction to
  // scale. Lengths 2 and 4 at t = 0.5 give 3.
  return rotateTowards(a, b, angleBetween(a, b) * kDegToRad * t, 0) / la * len;
}

Quat rotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
  float angle = angleBetween(from, to);
  if (angle < 1e-4f) return to;
  // The limit becomes a fraction of the whole arc: 30 of 90 degrees is t = 1/3. The early return
  // above keeps the divisor from being zero.
  return glm::slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

Vec3 rotateTowards(const Vec3& current, const Vec3& target, float maxRadians,
                   float maxMagnitudeDelta) {
  float lc = glm::length(current), lt = glm::length(target);
  float newLen = lc + std::clamp(lt - lc, -maxMagnitudeDelta, maxMagnitudeDelta);
  // A zero vector has no direction to turn, so the step is a straight line; the small offset keeps
  // normalize from dividing by zero when both are zero.
  if (lc < 1e-9f || lt < 1e-9f)
    return current + glm::normalize(target - current + Vec3(1e-9f)) *
                         std::min(glm::length(target - current), maxMagnitudeDelta);
  Vec3 a = current / lc, b = target / lt;
  float angle = std::acos(std::clamp(glm::dot(a, b), -1.0f, 1.0f));
  if (angle <= maxRadians || angle < 1e-6f) return b * newLen;
  Vec3 axis = glm::cross(a, b);
  if (glm::length(axis) < 1e-6f) {
    // Opposite directions: any perpendicular axis will do.
    axis = glm::cross(a, std::abs(a.y) < 0.9f ? kUp : kRight);
  }
  Quat turn = glm::angleAxis(maxRadians, glm::normalize(axis));
  return glm::normalize(turn * a) * newLen;
}

}  // namespace morva
