/*
 * Maps each distinct text to a small integer through one mutex-guarded table: the constructor
 * finds or appends the text, and str() indexes back by id.
 */
#include "platform/engine/name.h"

#include <deque>
#include <mutex>
#include <unordered_map>

namespace engine {
namespace {

struct NameTable {
  std::mutex mutex;
  std::deque<std::string> texts{std::string()};  // deque: references stay valid as it grows
  std::unordered_map<std::string_view, uint32_t> ids;
};

NameTable& Table() {
  static NameTable* table = new NameTable();  // never destroyed: names outlive static teardown
  return *table;
}

}  // namespace

Name::Name(std::string_view text) {
  // Leaves id 0, the slot seeded with an empty string, so the first real name gets 1.
  if (text.empty()) return;
  NameTable& t = Table();
  std::lock_guard lock(t.mutex);
  auto it = t.ids.find(text);
  if (it != t.ids.end()) {
    id_ = it->second;
    return;
  }
  id_ = static_cast<uint32_t>(t.texts.size());
  const std::string& stored = t.texts.emplace_back(text);
  // The key views the deque's copy, as the caller's text may not outlive this call.
  t.ids.emplace(stored, id_);
}

const std::string& Name::str() const {
  NameTable& t = Table();
  std::lock_guard lock(t.mutex);
  return t.texts[id_];
}

}  // namespace engine
