// The simulated network's own thread. It answers a request once the network's delay has passed
// on a clock that the game moves on each frame by the frame's time, so that a headless run
// sees the same answers in the same frames every time, and a test steps frames instead of
// sleeping.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace ads {

class SimWorker {
 public:
  explicit SimWorker(double delay_seconds);
  ~SimWorker();  // Shutdown()
  SimWorker(const SimWorker&) = delete;
  SimWorker& operator=(const SimWorker&) = delete;

  // Queues job for the worker thread, due once the delay has passed on the clock. Dropped after
  // Shutdown.
  void Schedule(std::function<void()> job);
  void SetDelay(double seconds);  // for requests made from now on; 0 answers at the next Advance
  // Moves the clock on and returns once every job queued before this call and now due has run.
  // Jobs that those jobs queue wait for the next Advance, so a chain of retries can't spin.
  void Advance(double seconds);
  // Stops and joins the thread; jobs that have not run are dropped, unrun. Safe to repeat.
  void Shutdown();
  bool stopped() const;  // Shutdown has begun

 private:
  struct Job {
    int64_t due_us = 0;
    uint64_t serial = 0;
    std::function<void()> run;
  };

  void Run();                     // the worker thread's loop
  ptrdiff_t NextLocked() const;   // the earliest released job that is due, or -1
  bool OnWorkerThread() const;

  mutable std::mutex mutex_;
  std::condition_variable work_cv_;  // a job was released, or stopping
  std::condition_variable idle_cv_;  // a job finished, or stopping
  std::vector<Job> jobs_;
  int64_t clock_us_ = 0;
  int64_t delay_us_ = 0;
  uint64_t next_serial_ = 0;
  uint64_t released_below_ = 0;  // jobs with a lower serial may run once due
  bool running_ = false;
  bool stopping_ = false;
  std::thread thread_;
  std::thread::id worker_id_;
};

}  // namespace ads
