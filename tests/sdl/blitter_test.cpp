// The software blitters against a plain per-pixel model of what they should draw: every pixel
// of the target, including where a picture hangs off the view or the target's edges.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/sdl/affine_blitter.h"
#include "platform/sdl/blit_avx2.h"
#include "platform/sdl/blit_queue.h"
#include "platform/sdl/pixels.h"
#include "platform/sdl/premultiplied.h"
#include "platform/sdl/upright_blitter.h"
#include "platform/sdl/wide_pixel.h"

namespace sdl {
namespace {

// 13 leaves one pixel over after pieces of four and five after a piece of eight, so the loops'
// leftovers are drawn at both widths.
constexpr int kPictureW = 13, kPictureH = 7;  // odd sizes: pieces of four do not divide them
// SDL_FillRect writes this value as it stands, so the top byte is FF in the format without alpha
// too, and one expected value serves both formats.
constexpr uint32_t kFloor = 0xFF336699u;

// Opaque runs, translucent runs and clear gaps in every row, each pixel different.
SurfacePtr Picture() {
  SurfacePtr s = NewSurface(kPictureW, kPictureH);
  for (int y = 0; y < kPictureH; ++y) {
    for (int x = 0; x < kPictureW; ++x) {
      // Kind 0 is clear, 1 and 2 are opaque, 3 has alpha 190 and 4 has 240. Row 0 therefore starts
      // clear, 190, 255, 240, 255 and repeats every five pixels; each further row shifts the
      // pattern, so runs begin at different columns.
      const int kind = (x * 3 + y) % 5;
      const uint32_t alpha = kind == 0 ? 0 : kind <= 2 ? 255 : 40 + 50 * kind;
      // The largest values are 20 * 12 = 240 and 30 * 6 = 180, so neither spills into the channel
      // above it. Colours are not yet multiplied by alpha here; the model does that itself.
      Row(s.get(), y)[x] = alpha << 24 | static_cast<uint32_t>(20 * x) << 16 | static_cast<uint32_t>(30 * y) << 8 | 0x80;
    }
  }
  return s;
}

SurfacePtr Floor(int w, int h, uint32_t format) {
  SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format));
  SDL_FillRect(s.get(), nullptr, kFloor);
  return s;
}

// Runs f with the four-wide loops, then with the eight-wide ones where the CPU has them.
template <class F>
void EachWidth(F f) {
  // A failed ASSERT inside f returns only from f, so the other width still runs and the switch is
  // still put back afterwards.
  for (const bool wide : {false, true}) {
    SetAvx2(wide);
    SCOPED_TRACE(wide ? "eight at a time" : "four at a time");
    f();
  }
  // The switch is shared by the whole program, so it is left on for the tests that follow.
  SetAvx2(true);
}

struct UprightCase {
  const char* what;
  // In pixels of the picture; it may reach past the picture's edge, where there is nothing to
  // draw.
  SDL_Rect part;
  // The part's top left corner counted from the view's corner, not the target's; it may be
  // negative.
  int x, y;
  bool flip_x, flip_y;
  SDL_Color color;
  SDL_Rect view;  // on a 20 x 12 target
};

TEST(UprightBlitter, LaysEveryPixelOfThePartWhereTheModelSaysAndNothingElse) {
  SurfacePtr picture = Picture();
  const auto source = MakeBlitSource(picture.get());
  ASSERT_TRUE(source);
  const SDL_Color plain{255, 255, 255, 255}, tint{200, 100, 255, 180};
  // Two cases need care with sizes. The part at {8, 4} asks for 10 x 10 pixels but the picture has
  // only 5 x 3 left there, and the view at {10, 6} has only 10 x 6 of its pixels on the target.
  const UprightCase cases[] = {
      {"inside", {0, 0, kPictureW, kPictureH}, 3, 2, false, false, plain, {0, 0, 20, 12}},
      {"off the left and top", {0, 0, kPictureW, kPictureH}, -5, -3, false, false, plain, {0, 0, 20, 12}},
      {"off the right and bottom", {0, 0, kPictureW, kPictureH}, 12, 8, false, false, plain, {0, 0, 20, 12}},
      {"mirrored, off the left", {0, 0, kPictureW, kPictureH}, -4, 1, true, false, plain, {0, 0, 20, 12}},
      {"mirrored, off the right", {0, 0, kPictureW, kPictureH}, 11, 1, true, true, plain, {0, 0, 20, 12}},
      {"upside down, off the top", {0, 0, kPictureW, kPictureH}, 2, -4, false, true, plain, {0, 0, 20, 12}},
      {"tinted", {0, 0, kPictureW, kPictureH}, 1, 1, false, false, tint, {0, 0, 20, 12}},
      {"tinted and mirrored", {0, 0, kPictureW, kPictureH}, 9, 6, true, false, tint, {0, 0, 20, 12}},
      {"a part", {3, 2, 6, 4}, 5, 5, false, false, plain, {0, 0, 20, 12}},
      {"a mirrored part", {3, 2, 6, 4}, 5, 5, true, true, plain, {0, 0, 20, 12}},
      {"a part reaching past the picture", {8, 4, 10, 10}, 0, 0, false, false, plain, {0, 0, 20, 12}},
      {"cut to a smaller view", {0, 0, kPictureW, kPictureH}, -2, -2, true, false, plain, {4, 3, 8, 5}},
      {"in a view hanging off the target", {0, 0, kPictureW, kPictureH}, 1, 1, false, false, plain, {10, 6, 20, 12}},
  };
  EachWidth([&] {
  for (const UprightCase& c : cases) {
    for (const uint32_t format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888}) {
      SurfacePtr target = Floor(20, 12, format);
      BlitUpright(*source, c.part, c.x, c.y, c.flip_x, c.flip_y, c.color, {target.get(), c.view});
      // Alpha comes first, then each colour already multiplied by it, to suit the premultiplied
      // pixels it is applied to. For the tint, red is 200 * 180 / 255, about 141.
      const uint32_t k[4] = {c.color.a, Mul255(c.color.r, c.color.a), Mul255(c.color.g, c.color.a),
                             Mul255(c.color.b, c.color.a)};
      const bool tinted = c.color.r != 255 || c.color.g != 255 || c.color.b != 255 || c.color.a != 255;
      for (int ty = 0; ty < 12; ++ty) {
        for (int tx = 0; tx < 20; ++tx) {
          // The model: the view pixel, then the part's pixel under it, if any.
          uint32_t want = kFloor;
          const int vx = tx - c.view.x, vy = ty - c.view.y;
          // Mirrored, the part is read from its last column back. For the part {3, 2, 6, 4} laid
          // at x 5, view column 5 reads picture column 8 and view column 10 reads column 3.
          const int px = c.flip_x ? c.part.x + c.part.w - 1 - (vx - c.x) : c.part.x + (vx - c.x);
          const int py = c.flip_y ? c.part.y + c.part.h - 1 - (vy - c.y) : c.part.y + (vy - c.y);
          const bool in_view = vx >= 0 && vy >= 0 && vx < c.view.w && vy < c.view.h;
          const bool in_part = vx >= c.x && vy >= c.y && vx < c.x + c.part.w && vy < c.y + c.part.h;
          // The upper limits matter for the part that reaches past the picture; without them the
          // model would read outside its rows. No lower limit is needed, as no case has a part
          // that starts below zero.
          if (in_view && in_part && px < kPictureW && py < kPictureH) {
            uint32_t s = Narrow(WidePremultiplied(Row(picture.get(), py)[px]));
            if (tinted) s = Tint(s, k);
            // A clear pixel leaves the floor, an opaque one replaces it, and only those between
            // are blended. The comparison is exact, so the blitter's rounding has to agree with
            // these helpers.
            if (s >> 24) want = s >> 24 == 255 ? s : Over(s, want);
          }
          const uint32_t got = Row(target.get(), ty)[tx];
          ASSERT_EQ(got, want) << c.what << (format == SDL_PIXELFORMAT_RGB888 ? " (no alpha)" : "") << " at " << tx
                               << "," << ty;
        }
      }
    }
  }
  });
}

TEST(AffineBlitter, AtItsOwnSizeOnWholePixelsItDrawsWhatTheCopyDraws) {
  // Sampled at the texels' own centres, the filter has nothing to mix: any slip in the
  // fixed point or in the pieces of four shows as a pixel that differs.
  SurfacePtr picture = Picture();
  const auto source = MakeBlitSource(picture.get());
  ASSERT_TRUE(source);
  EachWidth([&] {
  // -3 hangs off the left edge, and 9 off the right, since 9 + 13 is 22 on a target 20 wide.
  for (const int x : {-3, 0, 4, 9}) {
    const SDL_Rect view{0, 0, 20, 12};
    SurfacePtr copied = Floor(20, 12, SDL_PIXELFORMAT_ARGB8888), filtered = Floor(20, 12, SDL_PIXELFORMAT_ARGB8888);
    BlitUpright(*source, {0, 0, kPictureW, kPictureH}, x, 2, false, false, {255, 255, 255, 255}, {copied.get(), view});
    // The corners fall on whole pixels and the quad is exactly 13 x 7, so each target pixel's
    // centre meets one texel's centre.
    const float l = static_cast<float>(x), r = l + kPictureW, t = 2, b = 2 + kPictureH;
    const Quad quad{{{l, t}, {r, t}, {r, b}, {l, b}}};
    BlitAffine(*source, quad, {}, {255, 255, 255, 255}, {filtered.get(), view}, Edges::kSharp);
    for (int y = 0; y < 12; ++y)
      for (int i = 0; i < 20; ++i) ASSERT_EQ(Row(filtered.get(), y)[i], Row(copied.get(), y)[i]) << "at " << i << "," << y << " from x " << x;
  }
  });
}

TEST(AffineBlitter, StretchedSharpAPictureKeepsItsEdgeColourToTheBorder) {
  // With a single texel, any sample away from its centre lies towards the picture's border, so a
  // filter that mixed in clear pixels from outside would show at once.
  SurfacePtr dot = NewSurface(1, 1);
  Row(dot.get(), 0)[0] = 0xFFFFFFFFu;
  const auto source = MakeBlitSource(dot.get());
  SurfacePtr target = Floor(20, 12, SDL_PIXELFORMAT_ARGB8888);
  // The quad covers columns 2 to 17 and rows 1 to 10; its right and bottom edges are not included.
  const Quad quad{{{2, 1}, {18, 1}, {18, 11}, {2, 11}}};
  BlitAffine(*source, quad, {}, {255, 255, 255, 255}, {target.get(), {0, 0, 20, 12}}, Edges::kSharp);
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 20; ++x)
      ASSERT_EQ(Row(target.get(), y)[x], x >= 2 && x < 18 && y >= 1 && y < 11 ? 0xFFFFFFFFu : kFloor) << x << "," << y;
}

TEST(BlitQueue, LaidBandByBandTheFrameIsTheSameAsLaidPictureByPicture) {
  // Tall enough for several bands; turned and upright pictures cross the bands' borders.
  SurfacePtr picture = Picture();
  const auto source = MakeBlitSource(picture.get());
  ASSERT_TRUE(source);
  const SDL_Rect view{3, 5, 40, 150};
  // The model here is the four-wide loops laying picture by picture; the queue runs eight-wide.
  SurfacePtr direct = Floor(48, 160, SDL_PIXELFORMAT_ARGB8888), banded = Floor(48, 160, SDL_PIXELFORMAT_ARGB8888);
  BlitQueue queue;
  queue.SetTarget(banded.get(), view);
  // The rectangle is in pixels of the target and is not cut to the view: the final comparison
  // includes the margins outside the view, which must have this colour as well.
  queue.Fill({0, 0, 48, 160}, {10, 20, 30, 255});
  SDL_FillRect(direct.get(), nullptr, SDL_MapRGBA(direct->format, 10, 20, 30, 255));
  const BlitTarget whole{direct.get(), view};
  for (int i = 0; i < 12; ++i) {
    const float a = 0.4f * static_cast<float>(i), cx = 8.0f + 3.0f * static_cast<float>(i), cy = 12.0f * static_cast<float>(i);
    // c and s turn a square of half side 9 about its centre. At i = 0 they are 9 and 0, giving
    // corners 9 away on each axis; the 13 x 7 picture is stretched to fill it.
    const float c = std::cos(a) * 9, s = std::sin(a) * 9;
    const Quad turned{{{cx - c + s, cy - s - c}, {cx + c + s, cy + s - c}, {cx + c - s, cy + s + c}, {cx - c - s, cy - s + c}}};
    // At the last step, i = 11, green is 90 and alpha 123, so both stay within a byte. Translucent
    // pictures make the order of laying matter, so both sides must draw them in the same order.
    const SDL_Color tint{255, static_cast<Uint8>(200 - 10 * i), 255, static_cast<Uint8>(255 - 12 * i)};
    queue.Affine(*source, turned, {}, tint, Edges::kSoft);
    queue.Upright(*source, {0, 0, kPictureW, kPictureH}, 30 - 2 * i, 13 * i - 4, i % 2 == 1, i % 3 == 1, tint);
    // Off only for the direct drawing. It is on again at the end of each round, so that Run, after
    // the loop, uses the wide loops.
    SetAvx2(false);
    BlitAffine(*source, turned, {}, tint, whole, Edges::kSoft);
    BlitUpright(*source, {0, 0, kPictureW, kPictureH}, 30 - 2 * i, 13 * i - 4, i % 2 == 1, i % 3 == 1, tint, whole);
    SetAvx2(true);
  }
  queue.Run();
  EXPECT_TRUE(queue.empty());
  for (int y = 0; y < 160; ++y)
    for (int x = 0; x < 48; ++x) ASSERT_EQ(Row(banded.get(), y)[x], Row(direct.get(), y)[x]) << "at " << x << "," << y;
}

TEST(BlitSource, RowsBecomeRunsOfInkSplitOnlyByLongClearGaps) {
  // Opaque, translucent, one clear pixel, opaque; ten clear; three opaque; clear to the end.
  SurfacePtr s = NewSurface(24, 1);
  const uint32_t kOpaque = 0xFF000000u, kHalf = 0x80000000u;
  const uint32_t row[24] = {0, kOpaque, kOpaque, kOpaque, kHalf, kHalf, 0, kOpaque, 0, 0, 0, 0, 0, 0, 0, 0,
                            0, 0,      kOpaque, kOpaque, kOpaque, 0, 0, 0};
  for (int x = 0; x < 24; ++x) Row(s.get(), 0)[x] = row[x];
  const auto source = MakeBlitSource(s.get());
  ASSERT_TRUE(source);
  ASSERT_EQ(source->runs.size(), 2u);
  // The first run covers pixels 1 to 7: the single clear pixel at 6 is too short a gap to split
  // it, but that and the translucent pair make it not opaque. The ten clear pixels from 8 to 17 do
  // split, and the clear ends belong to no run.
  const BlitRun want[2] = {{1, 7, false}, {18, 3, true}};
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(source->runs[i].x, want[i].x) << i;
    EXPECT_EQ(source->runs[i].length, want[i].length) << i;
    EXPECT_EQ(source->runs[i].opaque, want[i].opaque) << i;
  }
}

}  // namespace
}  // namespace sdl
