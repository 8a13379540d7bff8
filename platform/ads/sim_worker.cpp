#include "platform/ads/sim_worker.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace ads {
namespace {

// Whole microseconds, so that three frames of 1/60 s reliably reach a delay of 3/60 s.
int64_t Micros(double seconds) {
  if (!(seconds > 0)) return 0;
  return static_cast<int64_t>(std::llround(std::min(seconds, 1e9) * 1e6));
}

}  // namespace

SimWorker::SimWorker(double delay_seconds) : delay_us_(Micros(delay_seconds)), thread_([this] { Run(); }) {
  worker_id_ = thread_.get_id();  // kept apart from thread_, which join() changes
}

SimWorker::~SimWorker() { Shutdown(); }

void SimWorker::Schedule(std::function<void()> job) {
  std::lock_guard lock(mutex_);
  if (stopping_) return;
  jobs_.push_back({clock_us_ + delay_us_, next_serial_++, std::move(job)});
}

void SimWorker::SetDelay(double seconds) {
  std::lock_guard lock(mutex_);
  delay_us_ = Micros(seconds);
}

void SimWorker::Advance(double seconds) {
  std::unique_lock lock(mutex_);
  if (stopping_) return;
  clock_us_ += Micros(seconds);
  released_below_ = next_serial_;
  // Most frames have nothing due: the worker sleeps on, and the frame does not wait for it.
  if (NextLocked() < 0 && !running_) return;
  work_cv_.notify_one();
  // A job that moves the clock itself must not wait for its own thread.
  if (OnWorkerThread()) return;
  idle_cv_.wait(lock, [this] { return stopping_ || (!running_ && NextLocked() < 0); });
}

void SimWorker::Shutdown() {
  std::vector<Job> dropped;
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    dropped.swap(jobs_);
  }
  work_cv_.notify_all();
  idle_cv_.notify_all();
  if (thread_.joinable() && !OnWorkerThread()) thread_.join();
  // `dropped` goes here, outside the lock: the jobs' captures are released without running.
}

bool SimWorker::stopped() const {
  std::lock_guard lock(mutex_);
  return stopping_;
}

void SimWorker::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    work_cv_.wait(lock, [this] { return stopping_ || NextLocked() >= 0; });
    if (stopping_) return;
    const ptrdiff_t next = NextLocked();
    Job job = std::move(jobs_[static_cast<size_t>(next)]);
    jobs_.erase(jobs_.begin() + next);
    running_ = true;
    lock.unlock();
    job.run();
    job.run = nullptr;  // captures go before the lock is taken again
    lock.lock();
    running_ = false;
    idle_cv_.notify_all();
  }
}

ptrdiff_t SimWorker::NextLocked() const {
  ptrdiff_t best = -1;
  for (size_t i = 0; i < jobs_.size(); ++i) {
    const Job& j = jobs_[i];
    if (j.serial >= released_below_ || j.due_us > clock_us_) continue;
    if (best < 0 || std::pair(j.due_us, j.serial) < std::pair(jobs_[best].due_us, jobs_[best].serial))
      best = static_cast<ptrdiff_t>(i);
  }
  return best;
}

bool SimWorker::OnWorkerThread() const { return std::this_thread::get_id() == worker_id_; }

}  // namespace ads
