// Colours in content files: "#rrggbb" or "#rrggbbaa".
#pragma once

#include <optional>
#include <string_view>

#include "platform/engine/math.h"

namespace content {

std::optional<engine::Color> ParseColor(std::string_view text);  // nullopt when malformed

}  // namespace content
