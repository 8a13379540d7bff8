#include "platform/engine/class_instance.h"

#include "platform/engine/behaviour.h"
#include "platform/engine/world.h"

namespace engine {

void InstanceSlot::Hold(Behaviour* b, void* typed) {
  if (world_) world_->DropInstance(*this);
  Clear();
  // An object not yet in a world has nobody to clear the slot for it: it is not held.
  if (!b || !b->object_) return;
  held_ = b;
  typed_ = typed;
  world_ = &b->world();
  world_->HoldInstance(*this);
  b->held_by_instance_ = true;
}

}  // namespace engine
