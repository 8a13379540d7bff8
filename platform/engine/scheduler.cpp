/*
 * Runs coroutines and delayed method calls against the world's clock and frame counter, each going
 * ahead once both its time and its frame have been reached. A wait stores its wake time and frame
 * in the coroutine's promise, where Resume reads them, so Start must set the promise's world
 * before the first step. Stopping a coroutine empties its entry at once, but entries leave the
 * list only at the end of Resume, which keeps indices valid until then.
 */
#include "platform/engine/scheduler.h"

#include <algorithm>

#include "platform/engine/behaviour.h"
#include "platform/engine/world.h"

namespace engine {

// At time 2.0 in frame 100, a wait of 0.5 wakes at 2.5 and no earlier than frame 101; a wait of
// zero still gives up one frame.
void WaitSeconds::await_suspend(Routine::Handle h) const noexcept {
  auto& p = h.promise();
  p.wake_time = p.world->time() + seconds;
  p.wake_frame = p.world->frame() + 1;
}

void NextFrame::await_suspend(Routine::Handle h) const noexcept {
  auto& p = h.promise();
  p.wake_time = p.world->time();
  p.wake_frame = p.world->frame() + 1;
}

Scheduler::~Scheduler() {
  for (Entry& e : routines_)
    if (e.handle) e.handle.destroy();
}

void Scheduler::Start(Behaviour& owner, Routine routine) {
  Routine::Handle h = routine.Release();
  if (!h) return;
  h.promise().world = &world_;
  // Registered before its first step, so that it can be stopped from inside that step.
  routines_.push_back({&owner, owner.object().id(), h});
  // An index, because the first step may start more routines and reallocate the vector.
  const size_t index = routines_.size() - 1;
  // Start can be called from inside a running routine, so the outer one's state is saved and put
  // back afterwards.
  const Routine::Handle outer = running_;
  const bool outer_stopped = running_stopped_;
  running_ = h;
  running_stopped_ = false;
  h.resume();
  const bool stopped = running_stopped_;
  running_ = outer;
  running_stopped_ = outer_stopped;
  if (stopped || h.done()) {
    h.destroy();
    if (index < routines_.size() && routines_[index].handle == h) routines_[index].handle = {};
  }
}

void Scheduler::Kill(Entry& e) {
  if (!e.handle) return;
  if (e.handle == running_) {
    running_stopped_ = true;  // a routine that stops itself is destroyed once it has suspended
  } else {
    e.handle.destroy();
  }
  // Emptied in both cases, so a second stop does nothing and Resume skips the entry.
  e.handle = {};
}

void Scheduler::StopAll(const Behaviour& owner) {
  for (Entry& e : routines_)
    if (e.owner == &owner) Kill(e);
}

void Scheduler::StopAllOf(ObjectId object) {
  for (Entry& e : routines_)
    if (e.object == object) Kill(e);
  std::erase_if(calls_, [object](const Call& c) { return c.object == object; });
}

void Scheduler::Resume() {
  const double now = world_.time();
  const uint64_t frame = world_.frame();
  // New routines started while resuming are appended and wait for a later frame.
  const size_t count = routines_.size();
  for (size_t i = 0; i < count; ++i) {
    Routine::Handle h = routines_[i].handle;
    if (!h) continue;
    auto& p = h.promise();
    // Small slack so that a wait of n fixed steps ends after exactly n steps.
    if (frame < p.wake_frame || now + 1e-9 < p.wake_time) continue;
    running_ = h;
    running_stopped_ = false;
    h.resume();
    running_ = {};
    if (running_stopped_ || h.done()) {
      h.destroy();
      routines_[i].handle = {};
    }
  }
  std::erase_if(routines_, [](const Entry& e) { return !e.handle; });
}

void Scheduler::CallLater(ObjectId object, Name method, float seconds, Arg arg) {
  calls_.push_back({object, method, std::move(arg), world_.time() + seconds, world_.frame() + 1});
}

void Scheduler::FireCalls() {
  const double now = world_.time();
  const uint64_t frame = world_.frame();
  // Due calls are moved out before the first one fires, since a called method may add to or erase
  // from calls_.
  std::vector<Call> due;
  for (auto it = calls_.begin(); it != calls_.end();) {
    if (frame >= it->frame && now + 1e-9 >= it->due) {
      due.push_back(std::move(*it));
      it = calls_.erase(it);
    } else {
      ++it;
    }
  }
  // Stable, so calls due at the same time fire in the order they were made.
  std::stable_sort(due.begin(), due.end(), [](const Call& a, const Call& b) { return a.due < b.due; });
  for (Call& c : due)
    if (GameObject* o = world_.Resolve(c.object)) o->Call(c.method, c.arg);
}

}  // namespace engine
