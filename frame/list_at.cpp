#include "frame/list_at.h"

#include <string>

#include "platform/engine/log.h"

namespace game {

void ReportMissingEntry(std::string_view list_name, int index, size_t size) {
  const std::string name(list_name);
  engine::Log::Once("list:" + name + ":" + std::to_string(index), engine::LogLevel::kError,
                    name + " has no entry " + std::to_string(index) + " (it has " + std::to_string(size) + ")");
}

}  // namespace game
