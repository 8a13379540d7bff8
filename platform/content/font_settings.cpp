/*
 * Supplies the built-in font candidates as three lists of paths, matched by position to the emoji,
 * text and fallback fields of FontSettings.
 */
#include "platform/content/font_settings.h"

namespace content {

FontSettings DefaultFontSettings() {
  return {
      {"/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"},
      {"/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf",
       "/usr/share/fonts/truetype/comic-neue/ComicNeue-Bold.ttf"},
      {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"},
  };
}

}  // namespace content
