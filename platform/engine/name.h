// Interned names: method names, tween ids, sprite ids and state names are compared as
// integers on every call, and turned into text only for messages.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Name {
 public:
  Name() = default;                       // the empty name
  explicit Name(std::string_view text);   // interns text once
  const std::string& str() const;         // the text this name was made from
  bool empty() const { return id_ == 0; }
  uint32_t id() const { return id_; }
  friend bool operator==(Name, Name) = default;
  friend auto operator<=>(Name a, Name b) { return a.id_ <=> b.id_; }

 private:
  uint32_t id_ = 0;
};

}  // namespace engine

template <>
struct std::hash<engine::Name> {
  size_t operator()(engine::Name n) const noexcept { return n.id(); }
};
