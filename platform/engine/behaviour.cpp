/*
 * Ties a behaviour to its world's scheduler: routines and delayed calls start only while its
 * object is live, and destruction stops its routines.
 */
#include "platform/engine/behaviour.h"

#include "platform/engine/world.h"

namespace engine {

const ClassInfo& Behaviour::StaticClass() {
  static const ClassInfo* info = new ClassInfo("Behaviour", nullptr, nullptr);
  return *info;
}

Behaviour::~Behaviour() {
  // Without an object there is no world to reach, so the cleanup below is skipped.
  if (!object_) return;
  world().scheduler().StopAll(*this);
  if (held_by_instance_) world().ForgetInstancesOf(*this);
}

void Behaviour::StartRoutine(Routine routine) {
  if (!object_->live()) return;  // a hidden object runs no routines
  world().scheduler().Start(*this, std::move(routine));
}

void Behaviour::StopAllRoutines() { world().scheduler().StopAll(*this); }

void Behaviour::Invoke(std::string_view method, float seconds, Arg arg) {
  if (!object_->live()) return;
  // Queued by object id, not by a pointer to this behaviour.
  world().scheduler().CallLater(object_->id(), Name(method), seconds, std::move(arg));
}

}  // namespace engine
