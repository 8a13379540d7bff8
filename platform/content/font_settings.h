// Which font files draw emoji and text: assets/fonts.json lists candidates, first found wins.
#pragma once

#include <string>
#include <vector>

namespace content {

struct FontSettings {
  std::vector<std::string> emoji;     // colour emoji fonts
  std::vector<std::string> text;      // the friendly rounded face
  std::vector<std::string> fallback;  // plain face used (with a log line) when no text font opens
};

FontSettings DefaultFontSettings();  // the Debian locations of Noto Color Emoji, Comic Neue, DejaVu Sans

}  // namespace content
