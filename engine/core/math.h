#pragma once
// Vector maths for the whole engine. The world is left-handed, y up, z forward, x right;
// angles are degrees unless a name says radians. Euler angles apply z (roll), then x (pitch),
// then y (yaw), so a yaw of 90 turns forward (0, 0, 1) into right (1, 0, 0).

#define GLM_FORCE_XYZW_ONLY
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace morva {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  bool operator==(const Color&) const = default;
};

inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kRight{1, 0, 0};

// Rotation from Euler angles in degrees, applied z, then x, then y.
Quat quatFromEuler(const Vec3& degrees);
// Euler angles in degrees, each in [0, 360).
Vec3 eulerFromQuat(const Quat& q);
// Rotation whose forward is `forward` and whose up leans towards `up`.
Quat lookRotation(const Vec3& forward, const Vec3& up = kUp);
// Turns `from` towards `to` by at most `maxDegrees`; never overshoots.
Quat rotateTowards(const Quat& from, const Quat& to, float maxDegrees);
// Turns direction `current` towards `target` by at most `maxRadians` and changes its length by
// at most `maxMagnitudeDelta`.
Vec3 rotateTowards(const Vec3& current, const Vec3& target, float maxRadians,
                   float maxMagnitudeDelta);
// Spherical blend, t clamped to [0, 1].
Quat slerp(const Quat& a, const Quat& b, float t);
Vec3 slerp(const Vec3& a, const Vec3& b, float t);
// Angle between two rotations in degrees.
float angleBetween(const Quat& a, const Quat& b);
float angleBetween(const Vec3& a, const Vec3& b);

inline float clamp01(float v) {
  return v < 0 ? 0 : (v > 1 ? 1 : v);
}
inline Vec3 lerp(const Vec3& a, const Vec3& b, float t) {
  return a + (b - a) * clamp01(t);
}

}  // namespace morva
