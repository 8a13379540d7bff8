#include "platform/ads/main_thread_queue.h"

#include <iterator>
#include <utility>

namespace ads {

void MainThreadQueue::Post(std::function<void()> task) {
  if (!task) return;
  std::lock_guard lock(mutex_);
  if (!closed_) pending_.push_back(std::move(task));
}

size_t MainThreadQueue::Drain() {
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard lock(mutex_);
    batch.swap(pending_);
  }
  size_t ran = 0;
  try {
    for (; ran < batch.size(); ++ran) batch[ran]();
  } catch (...) {
    // A reward must not be lost to someone else's fault: put back what did not run yet.
    std::lock_guard lock(mutex_);
    if (!closed_) {
      pending_.insert(pending_.begin(), std::make_move_iterator(batch.begin() + static_cast<ptrdiff_t>(ran) + 1),
                      std::make_move_iterator(batch.end()));
    }
    throw;
  }
  return ran;
}

void MainThreadQueue::Close() {
  // Declared before the lock, so the tasks die after it is released: their captures may post.
  std::vector<std::function<void()>> dropped;
  std::lock_guard lock(mutex_);
  closed_ = true;
  dropped.swap(pending_);
}

size_t MainThreadQueue::pending() const {
  std::lock_guard lock(mutex_);
  return pending_.size();
}

}  // namespace ads
