/*
 * Turns a bad list index into one logged error and a null result, so callers can test the pointer
 * and carry on.
 */
#include "frame/list_at.h"

#include <string>

#include "platform/engine/behaviour.h"
#include "platform/engine/log.h"

namespace game {

void ReportMissingEntry(std::string_view list_name, int index, size_t size) {
  const std::string name(list_name);
  engine::Log::Once("list:" + name + ":" + std::to_string(index), engine::LogLevel::kError,
                    name + " has no entry " + std::to_string(index) + " (it has " + std::to_string(size) + ")");
}

void ReportMissingEntry(const engine::Behaviour& owner, const void* list, int index, size_t size) {
  ReportMissingEntry(engine::FieldLabel(owner, list), index, size);
}

// Null has two causes: an index outside the list, which is logged, or an entry whose reference
// resolves to nothing, which is not logged here.
engine::GameObject* EntryOf(const engine::Behaviour& owner, const std::vector<engine::ObjectRef>& list, int index) {
  const engine::ObjectRef* entry = ListAt(owner, list, index);
  return entry ? entry->get() : nullptr;
}

}  // namespace game
