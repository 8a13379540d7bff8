// Scene-data ids that must name something in the content catalogs.
#pragma once

#include "platform/engine/name.h"

namespace engine {

struct SpriteRef {
  Name id;  // catalog sprite id; empty means no sprite
  friend bool operator==(SpriteRef, SpriteRef) = default;
};

struct SoundRef {
  Name id;  // sound manifest id
  friend bool operator==(SoundRef, SoundRef) = default;
};

}  // namespace engine
