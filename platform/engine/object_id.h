// Generational handle of a scene object: zero means none, and a handle whose object was
// destroyed stops resolving instead of dangling.
#pragma once

#include <cstdint>
#include <functional>

namespace engine {

struct ObjectId {
  uint32_t index = 0;
  uint32_t generation = 0;
  bool valid() const { return generation != 0; }
  friend bool operator==(ObjectId, ObjectId) = default;
};

}  // namespace engine

template <>
struct std::hash<engine::ObjectId> {
  size_t operator()(engine::ObjectId id) const noexcept {
    return (static_cast<size_t>(id.generation) << 32) ^ id.index;
  }
};
