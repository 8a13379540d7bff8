// Waiting routines and timed calls. Both belong to an object and stop when it is hidden or
// destroyed; a routine can also be stopped with the rest of its behaviour's routines.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/arg.h"
#include "platform/engine/name.h"
#include "platform/engine/object_id.h"
#include "platform/engine/routine.h"

namespace engine {

class Behaviour;
class World;

class Scheduler {
 public:
  explicit Scheduler(World& world) : world_(world) {}
  ~Scheduler();

  void Start(Behaviour& owner, Routine routine);  // runs it to its first wait
  void StopAll(const Behaviour& owner);
  void StopAllOf(ObjectId object);                // every routine and timed call of the object
  size_t routines() const { return routines_.size(); }

  void CallLater(ObjectId object, Name method, float seconds, Arg arg);
  size_t timed_calls() const { return calls_.size(); }

  void Resume();     // resumes the routines whose wait is over
  void FireCalls();  // runs the timed calls that are due

 private:
  struct Entry {
    Behaviour* owner;
    ObjectId object;
    Routine::Handle handle;
  };
  struct Call {
    ObjectId object;
    Name method;
    Arg arg;
    double due;
    uint64_t frame;  // a call made with 0 seconds runs in the next frame
  };
  void Kill(Entry& e);  // destroys the routine, or marks it when it is the one running now


  World& world_;
  std::vector<Entry> routines_;
  std::vector<Call> calls_;
  Routine::Handle running_;     // the routine being resumed right now
  bool running_stopped_ = false;
};

}  // namespace engine
