/*
 * Opens font files through SDL_ttf and turns strings into ARGB surfaces. The constructor starts
 * the library, tries each path list in order, and keeps the path of the text face that opened and
 * its line height per point. Text uses those two to open further sizes on demand and caches them
 * by point size; RenderText asks it for a face before drawing. When nothing opened, the faces stay
 * null and the render methods return nullptr.
 */
#include "platform/sdl/fonts.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/log.h"
#include "platform/sdl/pixels.h"

namespace sdl {
namespace {

// The list is in order of preference: a path that does not open is passed over. `opened` may be
// null and is written only on success.
FontPtr OpenFirst(const std::vector<std::string>& paths, int size, std::string* opened) {
  for (const std::string& path : paths) {
    if (FontPtr f{TTF_OpenFont(path.c_str(), size)}) {
      if (opened) *opened = path;
      return f;
    }
  }
  return nullptr;
}

// The first character of UTF-8 text (0 when malformed): the one that decides the glyph.
uint32_t FirstCodepoint(const std::string& s) {
  const auto* b = reinterpret_cast<const unsigned char*>(s.data());
  if (s.empty()) return 0;
  if (b[0] < 0x80) return b[0];
  // The lead byte tells how many bytes follow; -1 marks a continuation byte (0x80 to 0xBF), which
  // cannot start a character.
  const int extra = b[0] >= 0xF0 ? 3 : b[0] >= 0xE0 ? 2 : b[0] >= 0xC0 ? 1 : -1;
  if (extra < 0 || s.size() < static_cast<size_t>(extra) + 1) return 0;
  // The mask drops the length bits and each later byte adds six. F0 9F 98 80 has extra 3 and mask
  // 7: cp goes 0, 0x1F, 0x7D8, 0x1F600.
  uint32_t cp = b[0] & (0x3F >> extra);
  for (int i = 1; i <= extra; ++i) cp = (cp << 6) | (b[i] & 0x3F);
  return cp;
}

std::string List(const std::vector<std::string>& paths) {
  std::string out;
  for (const std::string& p : paths) out += (out.empty() ? "" : ", ") + p;
  return out.empty() ? "(none listed)" : out;
}

}  // namespace

Fonts::Fonts(const content::FontSettings& settings) {
  ttf_ready_ = TTF_Init() == 0;
  if (!ttf_ready_) {
    engine::Log::Error(std::string("fonts: SDL_ttf did not start: ") + TTF_GetError() + "; texts and emoji draw as placeholders");
    return;
  }
  emoji_ = OpenFirst(settings.emoji, kEmojiSize, nullptr);
  if (!emoji_) engine::Log::Error("fonts: no emoji font opened from " + List(settings.emoji) + "; emoji draw as placeholders");
  if (FontPtr f = OpenFirst(settings.text, 32, &text_path_)) {
    text_[32] = std::move(f);
  } else if (FontPtr fallback = OpenFirst(settings.fallback, 32, &text_path_)) {
    engine::Log::Warning("fonts: no text font opened from " + List(settings.text) + "; using " + text_path_);
    text_[32] = std::move(fallback);
  } else {
    engine::Log::Error("fonts: no text font opened from " + List(settings.text) + " or " + List(settings.fallback) +
                       "; texts draw as placeholders");
  }
  // Measured on the 32-point face: a height of 44 gives 1.375, so Text(55) later asks for 40
  // points.
  if (!text_.empty()) line_ratio_ = static_cast<float>(TTF_FontHeight(text_[32].get())) / 32.0f;
}

Fonts::~Fonts() {
  // Faces must close while SDL_ttf is still running, so both holders are emptied before TTF_Quit,
  // which is called only to match a successful TTF_Init.
  emoji_.reset();
  text_.clear();
  if (ttf_ready_) TTF_Quit();
}

TTF_Font* Fonts::Text(int pixel_height) {
  if (text_.empty()) return nullptr;
  // A face's line height is a little more than its point size. The ratio comes from the one face
  // opened first: taken from whichever size is smallest so far, the same line would be set at
  // another size once a smaller text had been drawn.
  TTF_Font* probe = text_.begin()->second.get();
  const int points = std::clamp(static_cast<int>(std::lround(static_cast<float>(pixel_height) / line_ratio_)), 4, 512);
  auto it = text_.find(points);
  if (it != text_.end()) return it->second.get();
  FontPtr f{TTF_OpenFont(text_path_.c_str(), points)};
  // A size that will not open falls back to the smallest face already open. It is not stored under
  // `points`, so the next call tries the file again.
  if (!f) return probe;
  TTF_Font* raw = f.get();
  text_[points] = std::move(f);
  // The map keeps ownership; callers only borrow the face while this object lives.
  return raw;
}

SurfacePtr Fonts::RenderText(const std::string& text, int pixel_height, SDL_Color color, int rim_px, SDL_Color rim,
                             int align) {
  TTF_Font* font = Text(pixel_height);
  if (!font || text.empty()) return nullptr;
  const bool lines = text.find('\n') != std::string::npos;
  auto render = [&](SDL_Color c) {
    SDL_Surface* s = lines ? TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), c, 0)
                           : TTF_RenderUTF8_Blended(font, text.c_str(), c);
    SurfacePtr owned(s);
    return ToArgb(owned.get());
  };
  // Alignment and outline are settings of the cached face, which later calls share. Alignment is
  // therefore set on each call, and the outline goes back to 0 below, or the next text at this
  // size would come out with a rim.
  TTF_SetFontWrappedAlign(font, align);
  SurfacePtr body = render(color);
  if (!body || rim_px <= 0) return body;
  TTF_SetFontOutline(font, rim_px);
  SurfacePtr outer = render(rim);
  TTF_SetFontOutline(font, 0);
  if (!outer) return body;
  // The rim is drawn around the letters: lay the letters over its middle.
  const SDL_Rect all{0, 0, body->w, body->h};
  DrawScaled(body.get(), all, outer.get(),
             SDL_FRect{static_cast<float>(rim_px), static_cast<float>(rim_px), static_cast<float>(body->w),
                       static_cast<float>(body->h)});
  return outer;
}

SurfacePtr Fonts::RenderEmoji(const std::string& glyph) {
  // Only the first character is checked, so a sequence of several counts as present when its first
  // one is.
  if (!emoji_ || !TTF_GlyphIsProvided32(emoji_.get(), FirstCodepoint(glyph))) return nullptr;
  SurfacePtr s(TTF_RenderUTF8_Blended(emoji_.get(), glyph.c_str(), SDL_Color{255, 255, 255, 255}));
  return ToArgb(s.get());
}

}  // namespace sdl
