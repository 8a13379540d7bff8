// A stream of liquid between a pouring thing and where it lands.
#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/object_ref.h"
#include "platform/engine/particle_system.h"

namespace game {

// Shows its object's sprite only while `Source` (the pour's droplets) plays, rippling its
// width and length a little so the stream looks as if it flows.
class PourStream : public engine::Behaviour {
  ENGINE_CLASS(PourStream)
 public:
  engine::ComponentRef<engine::ParticleSystem> Source;
  // When set, the stream takes this object's tint, so it is the colour of what it fills.
  engine::ObjectRef TintLike;

  void OnUpdate(float dt) override;

 private:
  float flowing_for_ = 0;  // seconds since the pour began
};

}  // namespace game
