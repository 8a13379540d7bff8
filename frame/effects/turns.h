// Objects that shake, tilt, swing, spin, wobble and turn by themselves.
#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/tween.h"

namespace game {

// Shakes about z now and every time it is shown: 10 degrees, half a second, after 1.5 s,
// bouncing forth and back without end.
class ShakeEffect_F_Live : public engine::Behaviour {
  ENGINE_CLASS(ShakeEffect_F_Live)
 public:
  void OnShown() override;
};
class ShakeEffectNew_F_Live : public ShakeEffect_F_Live {
  ENGINE_CLASS(ShakeEffectNew_F_Live)
};

struct ObjectRotationVariables_F_Live {
  float RotationAxisValue = 0;                    // degrees
  float Time_ToReturnNewPosition = 1;             // seconds
  engine::Ease Easetype = engine::Ease::kOutExpo;
  float RotationAxisValue_OriginalPosition = 0;   // degrees
  float Time_ToReturnOriginalPosition = 1;        // seconds
  static const engine::RecordInfo& Record();
};

// Tilts to an angle and back every time it is shown (or when scene data asks).
class RotateEffect_F_Live : public engine::Behaviour {
  ENGINE_CLASS(RotateEffect_F_Live)
 public:
  ObjectRotationVariables_F_Live RotationVariables;
  void OnShown() override { GameObjectRotateEffectOnMouseUp(); }
  void GameObjectRotateEffectOnMouseUp();
  void SetGameObjectToOriginalRotation();
};

struct RotationVariables {
  float RotationAxisValue = 0;                    // degrees
  float Time_ToReturnNewPosition = 10;            // a speed: degrees per second
  engine::Ease Easetype = engine::Ease::kLinear;
  engine::LoopType Looptype = engine::LoopType::kNone;
  float RotationAxisValue_OriginalPosition = 0;   // degrees, added to the start rotation
  float Time_ToReturnOriginalPosition = 0;        // not used
  static const engine::RecordInfo& Record();
};
struct RotationVariables_F_Live : RotationVariables {
  static const engine::RecordInfo& Record();
};

// Swings: turns by an offset once, then tweens its angle at a speed, looping as told.
class Rotation : public engine::Behaviour {
  ENGINE_CLASS(Rotation)
 public:
  ::game::RotationVariables RotationVariables;
  void OnCreated() override;
};
class Rotation_F_Live : public engine::Behaviour {
  ENGINE_CLASS(Rotation_F_Live)
 public:
  RotationVariables_F_Live RotationVariables;
  void OnCreated() override;
};

// Spins clockwise at 65 degrees a second, for ever.
class RotationAnim : public engine::Behaviour {
  ENGINE_CLASS(RotationAnim)
 public:
  void OnCreated() override;
};
class RotationAnim_F_Live : public RotationAnim {
  ENGINE_CLASS(RotationAnim_F_Live)
};

// Wobbles: an offset turn, then after a delay a slow linear swing back and forth.
class ButtonEffect_F_Live : public engine::Behaviour {
  ENGINE_CLASS(ButtonEffect_F_Live)
 public:
  float SetDefaultValue_Z_Axis = 0, RotateToValue_Z_Axis = 0, Time_Delay = 0;
  void OnCreated() override;
};

// A flare that turns about all three axes every frame.
class RotateFlareHolder_F_Live : public engine::Behaviour {
  ENGINE_CLASS(RotateFlareHolder_F_Live)
 public:
  void OnUpdate(float dt) override;
};
class RotateFlareHolder : public RotateFlareHolder_F_Live {
  ENGINE_CLASS(RotateFlareHolder)
};

}  // namespace game
