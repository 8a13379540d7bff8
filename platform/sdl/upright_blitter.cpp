#include "platform/sdl/upright_blitter.h"

#include <algorithm>
#include <cstring>

#include "platform/sdl/pixels.h"
#include "platform/sdl/premultiplied.h"

namespace sdl {

void BlitUpright(const BlitSource& source, SDL_Rect part, int x, int y, bool flip_x, bool flip_y, SDL_Color color,
                 const BlitTarget& into) {
  if (!CanBlitInto(into.surface) || color.a == 0) return;
  SDL_Surface* target = into.surface;
  const SDL_Rect& view = into.view;
  // The part within the picture, then the columns and rows that land within the clip.
  const int px0 = std::max(part.x, 0), py0 = std::max(part.y, 0);
  const int px1 = std::min(part.x + part.w, source.w), py1 = std::min(part.y + part.h, source.h);
  x += px0 - part.x, y += py0 - part.y;  // where the part's first kept pixel lands
  const int w = px1 - px0, h = py1 - py0;
  if (w <= 0 || h <= 0) return;
  const BlitClip clip = ClipOf(into);
  const int vx0 = clip.x0, vy0 = clip.y0, vx1 = clip.x1, vy1 = clip.y1;
  const int row_begin = std::max(0, vy0 - y), row_end = std::min(h, vy1 - y);
  if (row_begin >= row_end || x >= vx1 || x + w <= vx0) return;

  const bool tinted = color.r != 255 || color.g != 255 || color.b != 255 || color.a != 255;
  const uint32_t k[4] = {color.a, Mul255(color.r, color.a), Mul255(color.g, color.a), Mul255(color.b, color.a)};
  const uint32_t set_alpha = target->format->format == SDL_PIXELFORMAT_RGB888 ? 0xFF000000u : 0;
  // Mirrored or tinted pixels are made ready in small pieces here, then laid like the rest.
  constexpr int kPiece = 128;
  uint32_t ready[kPiece];

  for (int r = row_begin; r < row_end; ++r) {
    const int sy = flip_y ? py1 - 1 - r : py0 + r;
    uint32_t* out = Row(target, y + r + view.y) + view.x;
    const uint32_t* in = source.Pixel(0, sy);
    for (uint32_t i = source.row_runs[sy]; i < source.row_runs[sy + 1]; ++i) {
      const BlitRun run = source.runs[i];
      // The run's columns within the part, then within the view: [a, b) of the picture.
      int a = std::max<int>(run.x, px0), b = std::min<int>(run.x + run.length, px1);
      // Picture column c lands on view column x + (c - px0), or mirrored x + (px1 - 1 - c).
      if (!flip_x) {
        a = std::max(a, vx0 - x + px0), b = std::min(b, vx1 - x + px0);
      } else {
        a = std::max(a, px1 - (vx1 - x)), b = std::min(b, px1 - (vx0 - x));
      }
      if (a >= b) continue;
      if (!flip_x && !tinted) {
        uint32_t* to = out + x + (a - px0);
        if (run.opaque) {  // opaque already, whatever the target
          std::memcpy(to, in + a, static_cast<size_t>(b - a) * sizeof(uint32_t));
        } else {
          OverSpan(to, in + a, b - a, set_alpha);
        }
        continue;
      }
      // Mirrored, the run is laid from its right end: view columns rise as picture columns fall.
      for (int start = a; start < b; start += kPiece) {
        const int n = std::min(kPiece, b - start);
        uint32_t* to;
        if (flip_x) {
          const int last = b - 1 - (start - a);  // the picture column this piece starts from
          for (int j = 0; j < n; ++j) ready[j] = in[last - j];
          to = out + x + (px1 - 1 - last);
        } else {
          std::memcpy(ready, in + start, static_cast<size_t>(n) * sizeof(uint32_t));
          to = out + x + (start - px0);
        }
        if (tinted)
          for (int j = 0; j < n; ++j) ready[j] = Tint(ready[j], k);
        OverSpan(to, ready, n, set_alpha);
      }
    }
  }
}

}  // namespace sdl
