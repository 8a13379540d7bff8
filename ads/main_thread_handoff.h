// How an ads behaviour hands work from the ad network's thread to the main thread: posted to
// the SDK's queue, run at the next frame, and dropped if the behaviour is gone by then.
#pragma once

#include <memory>

#include "platform/ads/main_thread_queue.h"

namespace game {

template <class Owner>
class MainThreadHandoff {
 public:
  MainThreadHandoff() = default;
  MainThreadHandoff(ads::MainThreadQueue* queue, Owner* owner, const std::shared_ptr<int>& alive)
      : queue_(queue), owner_(owner), alive_(alive) {}

  // Safe from any thread.
  template <class F>
  void Post(F change) const {
    if (!queue_) return;
    queue_->Post([alive = alive_, owner = owner_, change = std::move(change)] {
      if (alive.lock()) change(*owner);
    });
  }

 private:
  ads::MainThreadQueue* queue_ = nullptr;
  Owner* owner_ = nullptr;
  std::weak_ptr<int> alive_;
};

}  // namespace game
