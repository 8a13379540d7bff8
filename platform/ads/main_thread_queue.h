// Hands work from the SDK's thread to the game's main thread: anyone posts, and the main loop
// runs what was posted when it drains the queue, once a frame.
#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace ads {

class MainThreadQueue {
 public:
  MainThreadQueue() = default;
  MainThreadQueue(const MainThreadQueue&) = delete;
  MainThreadQueue& operator=(const MainThreadQueue&) = delete;
  ~MainThreadQueue() = default;  // drops whatever is still pending, unrun

  // Queues task; safe from any thread and never runs it here. Dropped once the queue is closed.
  void Post(std::function<void()> task);
  // Runs, on the calling thread and in order, the tasks posted before this call; returns how
  // many ran. Tasks they post wait for the next drain. If a task throws, the rest stay queued.
  size_t Drain();
  // Drops what is pending and every later post (shutdown: nothing may reach dead objects).
  void Close();
  size_t pending() const;  // tasks waiting for a drain

 private:
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> pending_;
  bool closed_ = false;
};

}  // namespace ads
