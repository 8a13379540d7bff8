// An object's own rotation, kept in whichever form it was last given: the Euler degrees a
// scene or tween set, or the quaternion that turns build up. The other form is worked out only
// when someone asks for it, so a turn every frame costs a multiply, not trigonometry.
#pragma once

#include "platform/engine/math.h"

namespace engine {

class Rotation {
 public:
  // Euler degrees as given (not wrapped), or derived from the quaternion (each in [0, 360)).
  Vec3 euler() const {
    if (!euler_known_) {
      euler_ = quat_.ToEuler();
      euler_known_ = true;
    }
    return euler_;
  }
  Quat quat() const {
    if (!quat_known_) {
      quat_ = Quat::FromEuler(euler_);
      quat_known_ = true;
    }
    return quat_;
  }
  bool identity() const {
    return euler_known_ ? euler_ == Vec3{} : quat_.w == 1 && quat_.x == 0 && quat_.y == 0 && quat_.z == 0;
  }

  void SetEuler(Vec3 degrees) {
    euler_ = degrees;
    euler_known_ = true;
    quat_known_ = degrees == Vec3{};
    if (quat_known_) quat_ = {};
  }
  void SetQuat(Quat q) {
    quat_ = q;
    quat_known_ = true;
    euler_known_ = false;
  }
  // Turns by `turn`, given in the object's own axes.
  void Turn(Quat turn) { SetQuat((quat() * turn).Renormalized()); }
  // Turns about its own z. A flat rotation stays exact Euler degrees: 2D turns add up as
  // numbers, without drift.
  void TurnZ(float degrees) {
    const Vec3 e = euler();
    if (e.x == 0 && e.y == 0) {
      SetEuler({0, 0, e.z + degrees});
      return;
    }
    Turn(Quat::AxisAngle({0, 0, 1}, degrees));
  }

 private:
  mutable Vec3 euler_;
  mutable Quat quat_;
  mutable bool euler_known_ = true;
  mutable bool quat_known_ = true;
};

}  // namespace engine
