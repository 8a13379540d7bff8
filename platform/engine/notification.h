// A notification without arguments that others may subscribe to.
#pragma once

#include <functional>
#include <vector>

namespace engine {

class Notification {
 public:
  void Subscribe(std::function<void()> fn) { subscribers_.push_back(std::move(fn)); }
  void Raise() const {
    const auto copy = subscribers_;  // a subscriber may subscribe others
    for (const auto& fn : copy) fn();
  }
  bool empty() const { return subscribers_.empty(); }

 private:
  std::vector<std::function<void()>> subscribers_;
};

}  // namespace engine
