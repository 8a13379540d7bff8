// A sparkle burst or stream on an object.
#pragma once

#include "platform/engine/math.h"

namespace engine {

class GameObject;

struct ParticleSystem {
  GameObject* owner = nullptr;
  Color color{1.0f, 0.9f, 0.3f, 1.0f};
  float duration = 1.0f;      // seconds a burst lasts
  bool loop = false;          // keeps emitting until stopped
  int count = 24;             // sparkles per burst
  float radius = 1.5f;        // how far sparkles fly, world units
  float size = 0.25f;         // sparkle size, world units
  bool play_on_awake = false;
  double started_at = -1;     // world time of the last Play; negative when stopped

  void Play();                // starts (or restarts) the effect
  void Stop();                // stops emitting at once
  bool IsPlaying() const;     // whether it still emits
  float Age() const;          // seconds since Play, for drawing
};

}  // namespace engine
