/*
 * Sets objects turning, mostly by handing the world's tweens a rotation once and letting them run:
 * on creation for the swings, spins and wobbles, on being shown for the shake and the tilt. The
 * tilt chains two tweens, the second started by method name when the first completes. The flare
 * holder uses no tween and turns a little at each update. The records and classes described at the
 * end give the names under which the tuning values and methods are known.
 */
#include "frame/effects/turns.h"

#include "platform/engine/world.h"

namespace game {

void ShakeEffect_F_Live::OnShown() {
  world().tweens().Shake(object(), 10, 0.5f, 1.5f).SetEase(engine::Ease::kInOutBounce).Loop(engine::LoopType::kPingPong);
}

// First half of the tilt. With the default times it takes 1 second to reach RotationAxisValue,
// then the completion call starts the second half, which takes 1 second more.
void RotateEffect_F_Live::GameObjectRotateEffectOnMouseUp() {
  const auto& v = RotationVariables;
  engine::GameObject* self = &object();
  world()
      .tweens()
      .RotateZ(object(), v.RotationAxisValue)
      .Time(v.Time_ToReturnNewPosition)
      .SetEase(v.Easetype)
      .OnComplete(self, "SetGameObjectToOriginalRotation");
}

// Sets no ease, so Easetype shapes just the way out, not the way back.
void RotateEffect_F_Live::SetGameObjectToOriginalRotation() {
  const auto& v = RotationVariables;
  world().tweens().RotateZ(object(), v.RotationAxisValue_OriginalPosition).Time(v.Time_ToReturnOriginalPosition);
}

namespace {
// Takes the base record by reference, so both Rotation classes can pass their own. The offset
// comes first because the tween starts from the angle it leaves: from -15 to 15 degrees at a speed
// of 10 takes 3 seconds.
void Swing(engine::GameObject& o, const RotationVariables& v) {
  o.Rotate({0, 0, v.RotationAxisValue_OriginalPosition});
  o.world().tweens().RotateZ(o, v.RotationAxisValue).Speed(v.Time_ToReturnNewPosition).SetEase(v.Easetype).Loop(v.Looptype);
}
}  // namespace

void Rotation::OnCreated() { Swing(object(), RotationVariables); }
void Rotation_F_Live::OnCreated() { Swing(object(), RotationVariables); }

void RotationAnim::OnCreated() {
  constexpr float kDegreesPerSecond = 65;
  // One turn takes 360 / 65, about 5.5 seconds. A full turn ends where it began, so the loop
  // restarts without a jump, and the linear ease keeps the speed even across the seam.
  world().tweens().RotateBy(object(), {0, 0, -360}).Time(360 / kDegreesPerSecond).SetEase(engine::Ease::kLinear)
      .Loop(engine::LoopType::kLoop);
}

void ButtonEffect_F_Live::OnCreated() {
  // Applied at once, so the object already rests at its offset during the delay. From there the
  // speed of 10 covers, say, -5 to 5 degrees in 1 second.
  object().Rotate({0, 0, SetDefaultValue_Z_Axis});
  world().tweens().RotateZ(object(), RotateToValue_Z_Axis).Speed(10).Delay(Time_Delay).SetEase(engine::Ease::kLinear)
      .Loop(engine::LoopType::kPingPong);
}

void RotateFlareHolder_F_Live::OnUpdate(float dt) {
  // About its own y, then its own x, then its own z: one combined turn. Every holder turns
  // alike for a frame of the same length, so the turn is worked out once per length.
  static float last_dt = 0;
  // Shared by every holder, the derived class included, so it may depend on dt alone; a rate that
  // differs per object could not use it.
  static engine::Quat turn;
  if (dt != last_dt) {
    last_dt = dt;
    // At a dt of 0.1 the turns are -6, -3 and -1.2 degrees. Quaternion products depend on order,
    // so swapping the factors changes the motion.
    turn = engine::Quat::AxisAngle({0, 1, 0}, -60 * dt) * engine::Quat::AxisAngle({1, 0, 0}, -30 * dt) *
           engine::Quat::AxisAngle({0, 0, 1}, -12 * dt);
  }
  object().Turn(turn);
}

ENGINE_DEFINE_RECORD(ObjectRotationVariables_F_Live, r) {
  r.Field("RotationAxisValue", &ObjectRotationVariables_F_Live::RotationAxisValue);
  r.Field("Time_ToReturnNewPosition", &ObjectRotationVariables_F_Live::Time_ToReturnNewPosition);
  r.Field("Easetype", &ObjectRotationVariables_F_Live::Easetype);
  r.Field("RotationAxisValue_OriginalPosition", &ObjectRotationVariables_F_Live::RotationAxisValue_OriginalPosition);
  r.Field("Time_ToReturnOriginalPosition", &ObjectRotationVariables_F_Live::Time_ToReturnOriginalPosition);
}

// One field list for both records, with R taken from the builder. ObjectRotationVariables_F_Live
// is a separate type without Looptype, so a field added here does not reach it.
template <class R>
void DescribeRotationVariables(engine::RecordBuilder<R>& r) {
  r.Field("RotationAxisValue", &R::RotationAxisValue);
  r.Field("Time_ToReturnNewPosition", &R::Time_ToReturnNewPosition);
  r.Field("Easetype", &R::Easetype);
  r.Field("Looptype", &R::Looptype);
  r.Field("RotationAxisValue_OriginalPosition", &R::RotationAxisValue_OriginalPosition);
  r.Field("Time_ToReturnOriginalPosition", &R::Time_ToReturnOriginalPosition);
}
ENGINE_DEFINE_RECORD(RotationVariables, r) { DescribeRotationVariables(r); }
ENGINE_DEFINE_RECORD(RotationVariables_F_Live, r) { DescribeRotationVariables(r); }

ENGINE_DEFINE_CLASS(ShakeEffect_F_Live, engine::Behaviour, c) {}
ENGINE_DEFINE_CLASS(ShakeEffectNew_F_Live, ShakeEffect_F_Live, c) {}
ENGINE_DEFINE_CLASS(RotateEffect_F_Live, engine::Behaviour, c) {
  c.Field("RotationVariables", &RotateEffect_F_Live::RotationVariables);
  c.Method("GameObjectRotateEffectOnMouseUp", &RotateEffect_F_Live::GameObjectRotateEffectOnMouseUp);
  // Must stay the same string as the one given to OnComplete above, or the tilt would not find its
  // way back.
  c.Method("SetGameObjectToOriginalRotation", &RotateEffect_F_Live::SetGameObjectToOriginalRotation);
}
ENGINE_DEFINE_CLASS(Rotation, engine::Behaviour, c) { c.Field("RotationVariables", &Rotation::RotationVariables); }
ENGINE_DEFINE_CLASS(Rotation_F_Live, engine::Behaviour, c) {
  c.Field("RotationVariables", &Rotation_F_Live::RotationVariables);
}
ENGINE_DEFINE_CLASS(RotationAnim, engine::Behaviour, c) {}
ENGINE_DEFINE_CLASS(RotationAnim_F_Live, RotationAnim, c) {}
ENGINE_DEFINE_CLASS(ButtonEffect_F_Live, engine::Behaviour, c) {
  c.Field("SetDefaultValue_Z_Axis", &ButtonEffect_F_Live::SetDefaultValue_Z_Axis);
  c.Field("RotateToValue_Z_Axis", &ButtonEffect_F_Live::RotateToValue_Z_Axis);
  c.Field("Time_Delay", &ButtonEffect_F_Live::Time_Delay);
}
ENGINE_DEFINE_CLASS(RotateFlareHolder_F_Live, engine::Behaviour, c) {}
ENGINE_DEFINE_CLASS(RotateFlareHolder, RotateFlareHolder_F_Live, c) {}

}  // namespace game
