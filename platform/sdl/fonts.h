// The two faces the game draws with: colour emoji (a bitmap font, opened at its one size and
// scaled afterwards) and the friendly rounded text face, opened per pixel size on demand.
#pragma once

#include <map>
#include <string>

#include "platform/content/font_settings.h"
#include "platform/sdl/sdl_ptr.h"

namespace sdl {

class Fonts {
 public:
  static constexpr int kEmojiSize = 109;  // the size of Noto Color Emoji's bitmaps

  explicit Fonts(const content::FontSettings& settings);  // opens the first file of each list that opens
  ~Fonts();
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;

  TTF_Font* emoji() const { return emoji_.get(); }  // nullptr when no emoji font opened
  TTF_Font* Text(int pixel_height);                  // the text face with lines about that tall; nullptr if none
  // Renders text in colour (with a rim of rim_px in rim colour when rim_px > 0) as ARGB8888;
  // lines split at '\n' line up by `align` (a TTF_WRAPPED_ALIGN_ value).
  SurfacePtr RenderText(const std::string& text, int pixel_height, SDL_Color color, int rim_px, SDL_Color rim,
                        int align = TTF_WRAPPED_ALIGN_CENTER);
  SurfacePtr RenderEmoji(const std::string& glyph);  // nullptr when the font or glyph is missing

 private:
  bool ttf_ready_ = false;
  FontPtr emoji_;
  std::string text_path_;
  std::map<int, FontPtr> text_;  // by point size
  float line_ratio_ = 1;         // line height per point, of the face opened first
};

}  // namespace sdl
