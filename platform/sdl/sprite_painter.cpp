/*
 * Turns a catalog entry into a fresh surface. PaintSprite sizes the surface and gives its whole
 * area to Paint, which picks a way of drawing by the entry's kind and, for layered entries, calls
 * itself with a box for each layer on the same surface. A part that fails to draw gets the
 * placeholder in its own box, so the rest of the picture still appears. Emoji and text that fail
 * to render are reported through `complete`, while a failed SVG is logged.
 */
#include "platform/sdl/sprite_painter.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/log.h"
#include "platform/sdl/piece_cutter.h"
#include "platform/sdl/pixels.h"
#include "platform/sdl/shape_painter.h"
#include "platform/sdl/svg_raster.h"

namespace sdl {
namespace {

using content::SpriteEntry;
using content::SpriteKind;

SDL_Color ToSdl(engine::Color c) {
  // Clamped before the cast, because converting a float outside the byte's range is undefined.
  // Adding 0.5 rounds to nearest: 0.5 gives 127.5 + 0.5 = 128, and 1.0 gives 255.5, cut to 255.
  auto b = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

// Lays a glyph picture into `area`, as large as fits without changing its shape, centred.
void Fit(const SDL_Surface* picture, SDL_Rect from, SDL_Surface* dst, SDL_FRect area) {
  // An empty box would make the scale below divide by zero.
  if (from.w < 1 || from.h < 1) return;
  // The smaller ratio wins, so neither side overflows: a 100x50 glyph in a 60x60 area scales by
  // 0.6 to 60x30 and starts 15 pixels down.
  const float scale = std::min(area.w / static_cast<float>(from.w), area.h / static_cast<float>(from.h));
  const float w = static_cast<float>(from.w) * scale, h = static_cast<float>(from.h) * scale;
  DrawScaled(picture, from, dst, {area.x + (area.w - w) * 0.5f, area.y + (area.h - h) * 0.5f, w, h});
}

void PaintPlaceholderInto(SDL_Surface* dst, SDL_FRect area);

// `area` is in pixels of dst, y down; font sizes, layer sizes and layer offsets are in world
// units, and ppu converts them.
void Paint(const SpriteEntry& e, SDL_Surface* dst, SDL_FRect area, float ppu, Fonts& fonts, bool* complete) {
  switch (e.kind) {
    case SpriteKind::kSvg: {
      std::string error;
      if (DrawSvg(e.svg_path, e.recolor, dst, area, &error)) return;
      // Named once by file: the game goes on with the placeholder in its place.
      engine::Log::Once("svg:" + e.svg_path, engine::LogLevel::kWarning,
                        "atlas: cannot draw " + e.svg_path + ": " + error + "; drawing a placeholder");
      return PaintPlaceholderInto(dst, area);
    }
    case SpriteKind::kShape:
      PaintShape(e, dst, area, ppu);
      return;
    case SpriteKind::kEmoji: {
      SurfacePtr glyph = fonts.RenderEmoji(e.emoji);
      if (!glyph) {
        *complete = false;
        return PaintPlaceholderInto(dst, area);
      }
      // The glyph's own cell has margins of different sizes; its ink fills the sprite's box.
      Fit(glyph.get(), InkBounds(glyph.get()), dst, area);
      return;
    }
    case SpriteKind::kText: {
      const int px = std::max(4, static_cast<int>(std::lround(e.font_size * ppu)));
      // The rim is 8% of the text height but at least one pixel: 30 px text gets 2, and 5 px text
      // gets 1 instead of 0.
      const int rim = e.outline ? std::max(1, static_cast<int>(std::lround(px * 0.08f))) : 0;
      SurfacePtr text = fonts.RenderText(e.text, px, ToSdl(e.color), rim, ToSdl(e.outline.value_or(e.color)));
      if (!text) {
        *complete = e.text.empty();
        if (!*complete) PaintPlaceholderInto(dst, area);
        return;
      }
      // Centred; only ever shrunk, so a long word still fits its button.
      const SDL_Rect all{0, 0, text->w, text->h};
      // The 1.0 is what stops enlarging: a 200x40 text in a 100x60 area scales by 0.5, while a
      // 50x20 text keeps its size.
      const float scale = std::min({1.0f, area.w / static_cast<float>(text->w), area.h / static_cast<float>(text->h)});
      const float w = static_cast<float>(text->w) * scale, h = static_cast<float>(text->h) * scale;
      DrawScaled(text.get(), all, dst, {area.x + (area.w - w) * 0.5f, area.y + (area.h - h) * 0.5f, w, h});
      return;
    }
    case SpriteKind::kLayers:
      // Later layers cover earlier ones. Offsets run from the centre of the parent's box: at ppu
      // 100 in a 200x200 area, a 1x0.5 layer offset by (0.5, 0.25) is centred on (150, 75) and
      // fills {100, 50, 100, 50}.
      for (const SpriteEntry& layer : e.layers) {
        const float w = layer.size.x * ppu, h = layer.size.y * ppu;
        const float cx = area.x + area.w * 0.5f + layer.offset.x * ppu;
        const float cy = area.y + area.h * 0.5f - layer.offset.y * ppu;  // world y is up
        Paint(layer, dst, {cx - w * 0.5f, cy - h * 0.5f, w, h}, ppu, fonts, complete);
      }
      return;
  }
}

}  // namespace

SurfacePtr PaintSprite(const SpriteEntry& entry, float ppu, Fonts& fonts, bool* complete) {
  *complete = true;
  // Rounded up so that a fractional size loses no edge (49.5 becomes 50), and at least 1 so that a
  // zero size still yields a surface.
  const int w = std::max(1, static_cast<int>(std::ceil(entry.size.x * ppu)));
  const int h = std::max(1, static_cast<int>(std::ceil(entry.size.y * ppu)));
  SurfacePtr s = NewSurface(w, h);
  if (!s) return nullptr;
  Paint(entry, s.get(), {0, 0, static_cast<float>(w), static_cast<float>(h)}, ppu, fonts, complete);
  // Cut after painting, so the cut goes through all the layers together.
  if (!entry.cut.empty()) CutPiece(s.get(), entry.cut, entry.cut_color);
  return s;
}

SurfacePtr PaintPlaceholder(int w, int h) {
  SurfacePtr s = NewSurface(std::max(w, 8), std::max(h, 8));
  if (s) PaintPlaceholderInto(s.get(), {0, 0, static_cast<float>(s->w), static_cast<float>(s->h)});
  return s;
}

namespace {

void PaintPlaceholderInto(SDL_Surface* dst, SDL_FRect area) {
  // Passed as pixels per unit, which makes the smaller side one unit and keeps the sign's
  // proportions at every size.
  const float unit = std::min(area.w, area.h);
  SpriteEntry box;
  box.shape = content::Shape::kRoundedRect;
  box.color = {1.0f, 0.35f, 0.75f, 1.0f};
  box.outline = engine::Color{1, 1, 1, 1};
  box.outline_width = 0.08f;
  box.corner = 0.15f;
  PaintShape(box, dst, area, unit);
  // A question mark drawn from shapes, so it shows even when no font opened.
  SpriteEntry dot;
  dot.shape = content::Shape::kCircle;
  dot.color = {1, 1, 1, 1};
  const float cx = area.x + area.w * 0.5f, cy = area.y + area.h * 0.5f;
  // In a 100x100 box the dot covers y 72 to 86 and the hook's box y 18 to 68, which leaves a gap
  // of 4 pixels between them.
  PaintShape(dot, dst, {cx - unit * 0.07f, cy + unit * 0.22f, unit * 0.14f, unit * 0.14f}, unit);
  SpriteEntry hook;
  hook.shape = content::Shape::kPolygon;
  hook.color = {1, 1, 1, 1};
  hook.points = {{-0.5f, 0.2f}, {-0.3f, 0.5f}, {0.3f, 0.5f}, {0.5f, 0.2f}, {0.15f, -0.15f},
                 {0.15f, -0.5f}, {-0.15f, -0.5f}, {-0.15f, -0.05f}, {0.2f, 0.2f}, {-0.2f, 0.2f}};
  PaintShape(hook, dst, {cx - unit * 0.2f, cy - unit * 0.32f, unit * 0.4f, unit * 0.5f}, unit);
}

}  // namespace

}  // namespace sdl
