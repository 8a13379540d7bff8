// Safe reach into a list that scene data filled. The game addresses its lists by fixed index or
// by a saved choice; an index the list does not hold must never crash a child's game.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/object_ref.h"

namespace engine {
class Behaviour;
}

namespace game {

// Logs, once per list and index, that `list_name` has no entry `index` (it has `size`).
void ReportMissingEntry(std::string_view list_name, int index, size_t size);

// Entry `index` of `list`, or nullptr after logging once: the caller then skips its step.
template <class T>
const T* ListAt(const std::vector<T>& list, int index, std::string_view list_name) {
  if (index >= 0 && static_cast<size_t>(index) < list.size()) return &list[static_cast<size_t>(index)];
  ReportMissingEntry(list_name, index, list.size());
  return nullptr;
}

// The same for a list field of `owner`, named in the log as its class table names it
// ("MixingMode_F_Live.Items"), so no call site types the label.
void ReportMissingEntry(const engine::Behaviour& owner, const void* list, int index, size_t size);

template <class T>
const T* ListAt(const engine::Behaviour& owner, const std::vector<T>& list, int index) {
  if (index >= 0 && static_cast<size_t>(index) < list.size()) return &list[static_cast<size_t>(index)];
  ReportMissingEntry(owner, &list, index, list.size());
  return nullptr;
}

// The object at `index` of a list field of `owner`, or nullptr (logged once).
engine::GameObject* EntryOf(const engine::Behaviour& owner, const std::vector<engine::ObjectRef>& list, int index);

}  // namespace game
