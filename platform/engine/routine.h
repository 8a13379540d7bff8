// Waiting routines as C++20 coroutines:
//
//   engine::Routine Blink() {
//     for (;;) {
//       sprite->color.a = 0;
//       co_await engine::WaitSeconds(EyesOn_TimeDelay);
//       ...
//     }
//   }
//   StartRoutine(Blink());
//
// A routine runs synchronously up to its first wait. It belongs to a behaviour and is stopped
// (its frame destroyed) when the behaviour's object is hidden or destroyed, or by StopAllRoutines.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace engine {

class World;

class Routine {
 public:
  struct promise_type {
    World* world = nullptr;
    double wake_time = 0;      // world time to resume at
    uint64_t wake_frame = 0;   // never resumes in the frame it suspended
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  ~Routine() {
    if (handle_) handle_.destroy();
  }
  Handle Release() { return std::exchange(handle_, {}); }

 private:
  Handle handle_;
};

// Waits the given seconds of game time (at least until the next frame).
struct WaitSeconds {
  explicit WaitSeconds(float s) : seconds(s) {}
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

// Waits until the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

}  // namespace engine
