/*
 * Converts between Euler angles in degrees and quaternions; ToEuler reads the angles back out of
 * the equivalent rotation matrix.
 */
#include "platform/engine/math.h"

namespace engine {

Quat Quat::FromEuler(Vec3 d) {
  if (d.x == 0 && d.y == 0) return AxisAngle({0, 0, 1}, d.z);  // the common 2D case
  return AxisAngle({0, 1, 0}, d.y) * AxisAngle({1, 0, 0}, d.x) * AxisAngle({0, 0, 1}, d.z);
}

Vec3 Quat::ToEuler() const {
  // Rotation matrix entries of R = Ry * Rx * Rz.
  const float m02 = 2 * (x * z + w * y);
  const float m12 = 2 * (y * z - w * x);
  const float m22 = 1 - 2 * (x * x + y * y);
  const float m10 = 2 * (x * y + w * z);
  const float m11 = 1 - 2 * (x * x + z * z);
  const float m20 = 2 * (x * z - w * y);
  const float m00 = 1 - 2 * (y * y + z * z);
  // Rounding can push the value just past 1, where asin would return NaN.
  const float sx = std::clamp(-m12, -1.0f, 1.0f);
  Vec3 e;
  e.x = std::asin(sx);
  if (std::abs(sx) < 0.9999f) {
    e.y = std::atan2(m02, m22);
    e.z = std::atan2(m10, m11);
  } else {
    // With x near 90 or -90 degrees, y and z turn about the same axis, so y takes the whole turn.
    e.y = std::atan2(-m20, m00);
    e.z = 0;
  }
  return {WrapDegrees(e.x * kRadToDeg), WrapDegrees(e.y * kRadToDeg), WrapDegrees(e.z * kRadToDeg)};
}

}  // namespace engine
