/*
 * Reads an SVG file, swaps colours in its text, renders it with librsvg onto a temporary cairo
 * canvas and blends that canvas over the sprite surface. DrawSvg runs these steps in order, and
 * Compose is the first to write to dst, so a failure before it leaves the surface as it was. The
 * library objects sit in owning pointers, which release them on each early return.
 */
#include "platform/sdl/svg_raster.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <iterator>
#include <memory>

#include "platform/sdl/pixels.h"

namespace sdl {
namespace {

// One deleter serves four C types by overload. unique_ptr does not call it for null, so wrapping
// an error that was never set is fine.
struct GDeleter {
  void operator()(RsvgHandle* h) const { g_object_unref(h); }
  void operator()(GError* e) const { g_error_free(e); }
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
  void operator()(cairo_t* c) const { cairo_destroy(c); }
};
template <typename T>
using GPtr = std::unique_ptr<T, GDeleter>;

std::string Message(GError* e) { return e && e->message ? e->message : "unknown problem"; }

// Lays the library's premultiplied pixels over the straight-alpha sprite surface.
void Compose(cairo_surface_t* from, SDL_Surface* dst, int x0, int y0) {
  const unsigned char* data = cairo_image_surface_get_data(from);
  // The stride is in bytes and may exceed w * 4, so rows are found through it and not through the
  // width.
  const int stride = cairo_image_surface_get_stride(from);
  const int w = cairo_image_surface_get_width(from), h = cairo_image_surface_get_height(from);
  for (int y = 0; y < h; ++y) {
    const auto* src = reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
    // There is no bounds check here: the caller has already clipped the canvas to the surface.
    uint32_t* row = Row(dst, y0 + y) + x0;
    for (int x = 0; x < w; ++x) {
      const uint32_t s = src[x];
      const uint32_t sa = s >> 24;
      // Skipping clear pixels also keeps out_a above zero for the division below.
      if (sa == 0) continue;
      const uint32_t d = row[x];
      const float a = static_cast<float>(sa) / 255.0f;
      // The share of the old pixel that still shows. Source alpha 128 over an opaque pixel gives a
      // = 0.502 and da = 0.498, so out_a is 1 and the result stays opaque.
      const float da = static_cast<float>(d >> 24) / 255.0f * (1 - a);
      const float out_a = a + da;
      auto channel = [&](int shift) {
        const float sc = static_cast<float>((s >> shift) & 0xFF) / 255.0f;  // already times a
        const float dc = static_cast<float>((d >> shift) & 0xFF) / 255.0f * da;
        // Dividing by the combined alpha turns the premultiplied sum back into a straight-alpha
        // colour.
        const float v = (sc + dc) / out_a;
        return static_cast<uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f) << shift;
      };
      const uint32_t alpha = static_cast<uint32_t>(std::clamp(out_a, 0.0f, 1.0f) * 255.0f + 0.5f);
      row[x] = alpha << 24 | channel(16) | channel(8) | channel(0);
    }
  }
}

}  // namespace

std::string RecolorSvg(std::string text, const Recolor& recolor) {
  if (recolor.empty()) return text;
  std::string colour(7, '#');
  for (size_t at = text.find('#'); at != std::string::npos && at + 7 <= text.size(); at = text.find('#', at + 1)) {
    bool hex = true;
    for (size_t i = 1; i < 7; ++i) {
      const auto c = static_cast<unsigned char>(text[at + i]);
      hex = hex && std::isxdigit(c);
      // Lowered for the comparison only; the text keeps its own case unless the colour is
      // replaced.
      colour[i] = static_cast<char>(std::tolower(c));
    }
    // "#abcdef12" is a different colour, and "#abcdefx" no colour at all.
    if (!hex || (at + 7 < text.size() && std::isalnum(static_cast<unsigned char>(text[at + 7])))) continue;
    for (const auto& [from, to] : recolor) {
      if (colour == from) {
        // One swap per place, and the search resumes after the new colour's '#', so a list holding
        // both a -> b and b -> a exchanges the two colours instead of undoing itself.
        text.replace(at, 7, to);
        break;
      }
    }
  }
  return text;
}

bool DrawSvg(const std::string& path, const Recolor& recolor, SDL_Surface* dst, SDL_FRect area, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    *error = "cannot open the file";
    return false;
  }
  const std::string text = RecolorSvg({std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()}, recolor);
  GError* raw_error = nullptr;
  GPtr<RsvgHandle> handle(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &raw_error));
  GPtr<GError> load_error(raw_error);
  if (!handle) {
    *error = Message(load_error.get());
    return false;
  }
  // Only the pixels the area touches, clipped to the surface.
  const int x0 = std::max(0, static_cast<int>(std::floor(area.x)));
  const int y0 = std::max(0, static_cast<int>(std::floor(area.y)));
  const int x1 = std::min(dst->w, static_cast<int>(std::ceil(area.x + area.w)));
  const int y1 = std::min(dst->h, static_cast<int>(std::ceil(area.y + area.h)));
  // An area wholly off the surface counts as drawn, so the caller puts no placeholder there.
  if (x1 <= x0 || y1 <= y0) return true;
  GPtr<cairo_surface_t> canvas(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, x1 - x0, y1 - y0));
  GPtr<cairo_t> cr(cairo_create(canvas.get()));
  // cairo_create reports failure through the context's status, not by null, and a canvas that
  // failed shows up here too.
  if (cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS) {
    *error = std::string("no room to draw it: ") + cairo_status_to_string(cairo_status(cr.get()));
    return false;
  }
  // The full area, relative to the canvas, so clipping does not rescale the drawing: an area at x
  // -20, 100 wide, keeps its width and starts 20 pixels left of the canvas.
  const RsvgRectangle viewport{area.x - x0, area.y - y0, area.w, area.h};
  // GLib expects the error pointer to be null on entry.
  raw_error = nullptr;
  const bool drawn = rsvg_handle_render_document(handle.get(), cr.get(), &viewport, &raw_error);
  GPtr<GError> draw_error(raw_error);
  if (!drawn) {
    *error = Message(draw_error.get());
    return false;
  }
  // cairo requires a flush before its pixels are read directly.
  cairo_surface_flush(canvas.get());
  Compose(canvas.get(), dst, x0, y0);
  return true;
}

}  // namespace sdl
