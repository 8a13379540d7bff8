/*
 * Converts "#rrggbb" or "#rrggbbaa" text into four channels from 0 to 1, two hex digits to a
 * channel. A wrong length, a missing '#' or a non-hex character gives nullopt, not a partial
 * colour.
 */
#include "platform/content/color_value.h"

namespace content {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::optional<engine::Color> ParseColor(std::string_view text) {
  if (text.size() != 7 && text.size() != 9) return std::nullopt;
  if (text[0] != '#') return std::nullopt;
  // Six digits leave alpha at 1.
  float channels[4] = {1, 1, 1, 1};
  for (size_t i = 0; i * 2 + 1 < text.size(); ++i) {
    const int hi = HexDigit(text[1 + i * 2]), lo = HexDigit(text[2 + i * 2]);
    if (hi < 0 || lo < 0) return std::nullopt;
    channels[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  return engine::Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace content
