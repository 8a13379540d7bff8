/*
 * Prepares a picture for the software blitters and works out where they may draw. MakeBlitSource
 * stores premultiplied texels inside a clear one-pixel rim, plus each row's runs of visible
 * pixels; ClipOf turns a target's view and band into limits.
 */
#include "platform/sdl/blit_source.h"

#include <algorithm>

#include "platform/sdl/pixels.h"
#include "platform/sdl/wide_pixel.h"

namespace sdl {
namespace {

constexpr int kBridgedGap = 8;  // clear pixels in a row that end a run

}  // namespace

std::unique_ptr<BlitSource> MakeBlitSource(SDL_Surface* picture) {
  if (!picture || picture->w > kMaxBlitSide || picture->h > kMaxBlitSide) return nullptr;
  SurfacePtr argb = ToArgb(picture);
  if (!argb) return nullptr;
  auto out = std::make_unique<BlitSource>();
  out->w = argb->w;
  out->h = argb->h;
  // The clear rim lets filtering read a neighbour beyond the picture's edge.
  out->texels.assign(static_cast<size_t>(out->pitch()) * (argb->h + 2), 0);  // starts clear
  out->row_runs.reserve(static_cast<size_t>(argb->h) + 1);
  for (int y = 0; y < argb->h; ++y) {
    out->row_runs.push_back(static_cast<uint32_t>(out->runs.size()));
    const uint32_t* from = Row(argb.get(), y);
    uint32_t* to = out->texels.data() + static_cast<size_t>(y + 1) * out->pitch() + 1;
    for (int x = 0; x < argb->w; ++x) to[x] = Narrow(WidePremultiplied(from[x]));
    // Runs of ink; a short gap of clear pixels stays inside a run, as starting another costs more.
    for (int x = 0; x < argb->w;) {
      if (from[x] >> 24 == 0) {
        ++x;
        continue;
      }
      int end = x + 1, gap = 0;
      bool opaque = from[x] >> 24 == 255;
      // Only ink moves end, so trailing clear pixels stay out of the run. Ink at 0..2 and 6 makes
      // one run of length 7, not opaque because of its gap.
      for (int i = end; i < argb->w && gap < kBridgedGap; ++i) {
        if (from[i] >> 24 == 0) {
          ++gap;
          continue;
        }
        opaque = opaque && gap == 0 && from[i] >> 24 == 255;
        gap = 0;
        end = i + 1;
      }
      out->runs.push_back({static_cast<uint16_t>(x), static_cast<uint16_t>(end - x), opaque});
      x = end;
    }
  }
  // Closing entry: row y's runs lie between row_runs[y] and row_runs[y + 1], equal for an empty
  // row.
  out->row_runs.push_back(static_cast<uint32_t>(out->runs.size()));
  return out;
}

// The pointer must be a BlitSource that no unique_ptr still owns.
void FreeTexturePixels(void* pixels) { delete static_cast<BlitSource*>(pixels); }

bool CanBlitInto(const SDL_Surface* target) {
  return target && (target->format->format == SDL_PIXELFORMAT_ARGB8888 || target->format->format == SDL_PIXELFORMAT_RGB888);
}

BlitClip ClipOf(const BlitTarget& target) {
  // Limits are relative to the view: with v.y = 10, band 32..64 becomes rows 22..54. INT_MAX is
  // passed through, as subtracting a negative v.y would overflow.
  const SDL_Rect& v = target.view;
  const int band_end = target.band_end == INT_MAX ? INT_MAX : target.band_end - v.y;
  return {std::max(0, -v.x), std::max({0, -v.y, target.band_begin - v.y}), std::min(v.w, target.surface->w - v.x),
          std::min({v.h, target.surface->h - v.y, band_end})};
}

}  // namespace sdl
