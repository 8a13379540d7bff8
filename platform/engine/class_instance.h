// A class-wide reference to a class's live object, `SomeMode::instance`, read like a pointer:
//   if (SomeMode::instance) SomeMode::instance->Next();
// It cannot dangle: the world of the object it holds clears it when the object is destroyed
// or freed, and when the world itself goes.
#pragma once

namespace engine {

class Behaviour;
class World;

class InstanceSlot {
 public:
  constexpr InstanceSlot() = default;
  Behaviour* held() const { return held_; }

 protected:
  void Hold(Behaviour* b, void* typed);  // nullptr clears

  void* typed_ = nullptr;  // the same object as held_, as the class of the reference

 private:
  friend class World;
  void Clear() {
    held_ = nullptr;
    typed_ = nullptr;
    world_ = nullptr;
  }
  Behaviour* held_ = nullptr;
  World* world_ = nullptr;  // whose list this slot is on while it holds an object
};

// Trivially destructible and constant-initialised, so a class's `static inline` slot is safe to
// touch from any world at any time of the run, including a world freed after static exit.
template <class T>
class Instance : public InstanceSlot {
 public:
  constexpr Instance() = default;
  Instance(const Instance&) = delete;
  Instance& operator=(const Instance&) = delete;
  Instance& operator=(T* object) {
    Hold(object, object);
    return *this;
  }
  operator T*() const { return static_cast<T*>(typed_); }  // NOLINT: reads like the pointer it is
  T* get() const { return static_cast<T*>(typed_); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
};

}  // namespace engine
