#include "platform/sdl/blit_source.h"

#include "platform/sdl/pixels.h"
#include "platform/sdl/wide_pixel.h"

namespace sdl {

std::unique_ptr<BlitSource> MakeBlitSource(SDL_Surface* picture) {
  if (!picture || picture->w > kMaxBlitSide || picture->h > kMaxBlitSide) return nullptr;
  SurfacePtr argb = ToArgb(picture);
  if (!argb) return nullptr;
  auto out = std::make_unique<BlitSource>();
  out->w = argb->w;
  out->h = argb->h;
  out->texels.assign(static_cast<size_t>(out->pitch()) * (argb->h + 2), 0);  // starts clear
  out->row_runs.reserve(static_cast<size_t>(argb->h) + 1);
  for (int y = 0; y < argb->h; ++y) {
    out->row_runs.push_back(static_cast<uint32_t>(out->runs.size()));
    const uint32_t* from = Row(argb.get(), y);
    uint32_t* to = out->texels.data() + static_cast<size_t>(y + 1) * out->pitch() + 1;
    for (int x = 0; x < argb->w;) {
      to[x] = Narrow(WidePremultiplied(from[x]));
      const uint32_t a = from[x] >> 24;
      if (a == 0) {
        ++x;
        continue;
      }
      // A run of opaque pixels, or of translucent ones, up to the first of another kind.
      const bool opaque = a == 255;
      int end = x + 1;
      for (; end < argb->w; ++end) {
        const uint32_t b = from[end] >> 24;
        if (b == 0 || (b == 255) != opaque) break;
        to[end] = Narrow(WidePremultiplied(from[end]));
      }
      out->runs.push_back({static_cast<uint16_t>(x), static_cast<uint16_t>(end - x), opaque});
      x = end;
    }
  }
  out->row_runs.push_back(static_cast<uint32_t>(out->runs.size()));
  return out;
}

void FreeTexturePixels(void* pixels) { delete static_cast<BlitSource*>(pixels); }

bool CanBlitInto(const SDL_Surface* target) {
  return target && (target->format->format == SDL_PIXELFORMAT_ARGB8888 || target->format->format == SDL_PIXELFORMAT_RGB888);
}

}  // namespace sdl
