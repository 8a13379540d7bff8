/*
 * Turns one world into one frame. Draw sets the camera mapping and the drawing target, Collect
 * fills the per-frame lists from the live objects, and the lists are then walked layer by layer.
 * Pictures become quads in view pixels through view_ and go to quads_, with their textures coming
 * from atlas_. The lists hold bare pointers into the world, so it must stay unchanged until Draw
 * returns. Since quads_ may hold pixels back, the frame is complete only after its Finish.
 */
#include "platform/sdl/renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/sdl/blit_source.h"

namespace sdl {
namespace {

using engine::GameObject;

// Adding 0.5 before the cut to an integer rounds to nearest: 0.5 becomes 127.5 + 0.5 = 128. The
// clamp keeps overbright values from wrapping the byte.
Uint8 Byte(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
SDL_Color ToSdl(engine::Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

bool Before(const auto& a, const auto& b) { return a.order != b.order ? a.order < b.order : a.sequence < b.sequence; }

// Text images are set at sizes about 8% apart, so a growing title reuses a few textures.
int TextStep(float line_px) {
  // Rounds to a whole power of 1.08: lines of 50 and 52 pixels both land on power 51, about 50.7,
  // and so share size 51. Raising the input to 4 first keeps zero out of the logarithm.
  const float steps = std::round(std::log(std::max(line_px, 4.0f)) / std::log(1.08f));
  return std::clamp(static_cast<int>(std::lround(std::pow(1.08f, steps))), 4, 400);
}

int WrapAlign(engine::TextAlign a) {
  switch (a) {
    case engine::TextAlign::kLeft: return TTF_WRAPPED_ALIGN_LEFT;
    case engine::TextAlign::kRight: return TTF_WRAPPED_ALIGN_RIGHT;
    default: return TTF_WRAPPED_ALIGN_CENTER;
  }
}

// A small fast hash: the same object always scatters its sparkles the same way.
uint32_t Mix(uint32_t x) {
  // Each step can be undone, so different inputs never share a hash; zero stays zero.
  x ^= x >> 16;
  x *= 0x7feb352dU;
  x ^= x >> 15;
  x *= 0x846ca68bU;
  x ^= x >> 16;
  return x;
}
// Keeps 24 bits, which a float holds exactly, so the result can never round up to 1.
float Unit(uint32_t h) { return static_cast<float>(h & 0xFFFFFF) / 16777216.0f; }

}  // namespace

Renderer::Renderer(SDL_Renderer* renderer, SpriteAtlas& atlas) : renderer_(renderer), atlas_(atlas), quads_(renderer) {}

void Renderer::Collect(const engine::World& world) {
  world_items_.clear();
  screen_items_.clear();
  particles_.clear();
  masks_.clear();
  uint32_t sequence = 0;
  for (const GameObject* live : world.live_lists().all) {
    const GameObject& o = *live;
    ++sequence;
    // A mask is set aside for FindHoles and never drawn, so its sorting order has no effect.
    if (const auto* s = o.sprite(); s && s->enabled && !s->sprite.empty())
      s->mask ? masks_.push_back(&o) : world_items_.push_back({s->sorting_order, sequence, Kind::kSprite, &o});
    if (const auto* t = o.Get<engine::Text>(); t && t->enabled && !t->text.empty())
      (t->screen ? screen_items_ : world_items_)
          .push_back({t->sorting_order, sequence, t->screen ? Kind::kScreenText : Kind::kWorldText, &o});
    if (const auto* i = o.Get<engine::ScreenImage>(); i && i->enabled && i->fill() > 0)
      screen_items_.push_back({i->sorting_order, sequence, Kind::kScreenImage, &o});
    if (const auto* r = o.Get<engine::RawImage>(); r && r->enabled && !r->picture.empty())
      screen_items_.push_back({r->sorting_order, sequence, Kind::kRawImage, &o});
    // Particle systems are not sorted: they form one layer, in the order of the live list.
    if (const auto* p = o.particles(); p && p->IsPlaying()) particles_.push_back(&o);
  }
  std::sort(world_items_.begin(), world_items_.end(), [](const Item& a, const Item& b) { return Before(a, b); });
  std::sort(screen_items_.begin(), screen_items_.end(), [](const Item& a, const Item& b) { return Before(a, b); });
}

SDL_Surface* Renderer::SoftwareTarget() const {
  // A surface set by the caller wins, without the checks below.
  if (own_target_) return own_target_;
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer_, &info) != 0 || !(info.flags & SDL_RENDERER_SOFTWARE)) return nullptr;
  // A software renderer in a window draws into the window's surface, which a resize replaces.
  float sx = 1, sy = 1;
  SDL_RenderGetScale(renderer_, &sx, &sy);
  SDL_Window* window = SDL_RenderGetWindow(renderer_);
  // Blitting past SDL needs view pixels to be window pixels, hence no scale and no render target;
  // otherwise nullptr leaves the drawing to SDL.
  return window && sx == 1 && sy == 1 && !SDL_GetRenderTarget(renderer_) ? SDL_GetWindowSurface(window) : nullptr;
}

void Renderer::Draw(const engine::World& world, SDL_Rect view) {
  stats_ = {};
  engine::Camera fallback;
  const engine::Camera* camera = world.main_camera();
  if (!camera) camera = &fallback;
  const engine::Vec2 view_size = camera->ViewSize();
  view_.camera = camera->owner ? camera->owner->position() : engine::Vec3{};
  view_.width = static_cast<float>(view.w);
  view_.height = static_cast<float>(view.h);
  // A view 1280 pixels wide over 16 units gives 80 pixels per unit. Each axis has its own scale,
  // so a view of another shape stretches the picture.
  view_.pixels_per_unit_x = view_.width / view_size.x;
  view_.pixels_per_unit_y = view_.height / view_size.y;
  atlas_.SetPixelsPerUnit(std::max(view_.pixels_per_unit_x, view_.pixels_per_unit_y));

  const engine::Color bg = camera->background;
  const SDL_Color bars{Byte(bg.r * 0.35f), Byte(bg.g * 0.35f), Byte(bg.b * 0.35f), 255};
  const SDL_Color inside{Byte(bg.r), Byte(bg.g), Byte(bg.b), 255};
  SDL_Surface* target = SoftwareTarget();
  // Must come before Clear, which returns false when there is no target and so picks the SDL path
  // below.
  quads_.SetSoftwareTarget(CanBlitInto(target) ? target : nullptr, view);
  SDL_RenderSetViewport(renderer_, nullptr);
  if (!quads_.Clear(bars, inside)) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, bars.r, bars.g, bars.b, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderSetViewport(renderer_, &view);
    SDL_SetRenderDrawColor(renderer_, inside.r, inside.g, inside.b, 255);
    SDL_RenderFillRect(renderer_, nullptr);
  }
  // Needed on both paths: quads are measured from the view's corner, and the blitters' clear
  // leaves the viewport on the whole target.
  SDL_RenderSetViewport(renderer_, &view);
  Collect(world);
  for (const Item& item : world_items_) DrawItem(item);
  for (const GameObject* o : particles_) DrawSparkles(*o, *o->particles());
  // Must run before the screen items: DrawRadial empties the same vertex lists that Batch fills,
  // and sparkles belong beneath the screen layer.
  quads_.Flush(atlas_.Sparkle());
  for (const Item& item : screen_items_) DrawItem(item);
  quads_.Finish();  // before the atlas lets go of texts nobody drew
  atlas_.EndFrame();
}

void Renderer::FindHoles(const GameObject& o, const engine::SpriteRenderer& s) {
  holes_.clear();
  if (!s.masked || masks_.empty()) return;
  const engine::Rect bounds = s.WorldBounds();
  const engine::Vec2 size = s.DrawnSize();
  const engine::Vec3 scale = o.lossy_scale();
  // Sizes and scales are divisors below, so a flat sprite gets no holes.
  if (size.x <= 0 || size.y <= 0 || scale.x == 0 || scale.y == 0) return;
  for (const GameObject* m : masks_) {
    const engine::Rect r = m->sprite()->WorldBounds();
    if (r.max.x <= bounds.min.x || r.min.x >= bounds.max.x || r.max.y <= bounds.min.y || r.min.y >= bounds.max.y) continue;
    // The mask's centre and size in the sprite's own box; a turn of the sprite moves the centre
    // with it, which is what a bite needs.
    const engine::Vec3 centre = o.InverseTransformPoint({(r.min.x + r.max.x) / 2, (r.min.y + r.max.y) / 2, 0});
    // Holes are fractions of the picture with y running down from its top. In a sprite 2 units
    // wide, a mask centred at local x 0.5 gets 0.5 / 2 + 0.5 = 0.75.
    SpriteHole hole{m->sprite()->sprite, centre.x / size.x + 0.5f, 0.5f - centre.y / size.y,
                    (r.max.x - r.min.x) / std::abs(scale.x) / size.x, (r.max.y - r.min.y) / std::abs(scale.y) / size.y};
    if (s.flip_x) hole.x = 1 - hole.x;  // the picture is mirrored on screen, so is the hole in it
    if (s.flip_y) hole.y = 1 - hole.y;
    holes_.push_back(hole);
  }
}

void Renderer::DrawItem(const Item& item) {
  const GameObject& o = *item.object;
  switch (item.kind) {
    case Kind::kSprite: {
      // Collect queued this item only after finding the component, so it is dereferenced unchecked
      // here and in the other cases.
      const engine::SpriteRenderer& s = *o.sprite();
      UvRect uv;
      if (s.flip_x) std::swap(uv.u0, uv.u1);
      if (s.flip_y) std::swap(uv.v0, uv.v1);
      FindHoles(o, s);
      SDL_Texture* t = holes_.empty() ? atlas_.Sprite(s.sprite) : atlas_.Sprite(s.sprite, holes_);
      quads_.Draw(t, QuadOf(o, s.DrawnSize(), {}, view_), ToSdl(s.color), uv);
      ++stats_.sprites;
      return;
    }
    case Kind::kWorldText:
    case Kind::kScreenText:
      DrawText(o, *o.Get<engine::Text>());
      return;
    case Kind::kScreenImage: {
      const engine::ScreenImage& i = *o.Get<engine::ScreenImage>();
      SDL_Texture* t = i.sprite.empty() ? atlas_.White() : atlas_.Sprite(i.sprite);
      const Quad q = QuadOf(o, i.size, {}, view_);
      const float f = i.fill();
      UvRect uv;
      if (i.fill_method == engine::FillMethod::kRadial) {
        quads_.DrawRadial(t, q, ToSdl(i.color), f);
      } else if (i.fill_method == engine::FillMethod::kHorizontal) {
        // Quad and texture are cut by the same fraction, so the picture is cropped, not squeezed:
        // 200 pixels at 0.25 show the first quarter in 50 pixels.
        uv.u1 = f;  // fills from the left
        Quad part = q;
        part.corner[1] = q.At(f, 0), part.corner[2] = q.At(f, 1);
        quads_.Draw(t, part, ToSdl(i.color), uv);
      } else {
        // v runs down from the top, so a fill of 0.25 starts at v 0.75 and both upper corners drop
        // to there.
        uv.v0 = 1 - f;  // fills from the bottom
        Quad part = q;
        part.corner[0] = q.At(0, 1 - f), part.corner[1] = q.At(1, 1 - f);
        quads_.Draw(t, part, ToSdl(i.color), uv);
      }
      ++stats_.screen;
      return;
    }
    case Kind::kRawImage: {
      const engine::RawImage& r = *o.Get<engine::RawImage>();
      quads_.Draw(atlas_.Picture(r.picture, r.texture), QuadOf(o, r.size, {}, view_), ToSdl(r.color));
      ++stats_.screen;
      return;
    }
  }
}

void Renderer::DrawText(const GameObject& o, const engine::Text& text) {
  // The line height as it lands on screen picks the size the letters are set at.
  const Quad probe = QuadOf(o, {text.font_size, text.font_size}, {}, view_);
  // The left edge of a square one font size high, measured along its slope, so turned text keeps
  // its size.
  const float line_px = std::hypot(probe.corner[3].x - probe.corner[0].x, probe.corner[3].y - probe.corner[0].y);
  if (line_px < 1) return;
  const TextImage& image = atlas_.Text(text.text, TextStep(line_px), WrapAlign(text.align));
  if (!image.texture || image.line_px <= 0) return;
  // Undoes the rounding of TextStep: font size 0.5 set at 51 pixels makes an image 204 pixels wide
  // exactly 2 units wide.
  const float unit = text.font_size / static_cast<float>(image.line_px);  // local units per text pixel
  const engine::Vec2 size{static_cast<float>(image.w) * unit, static_cast<float>(image.h) * unit};
  engine::Vec2 offset;
  // The quad is centred on its offset, so half a width puts the text's left edge on the object's
  // origin.
  if (text.align == engine::TextAlign::kLeft) offset.x = size.x * 0.5f;
  if (text.align == engine::TextAlign::kRight) offset.x = -size.x * 0.5f;
  quads_.Draw(image.texture, QuadOf(o, size, offset, view_), ToSdl(text.color));
  ++stats_.texts;
}

void Renderer::DrawSparkles(const GameObject& o, const engine::ParticleSystem& ps) {
  const float duration = std::max(ps.duration, 0.05f);
  const float age = ps.Age();
  const engine::Vec3 centre = o.position();
  // The generation joins the index, so an object reusing a slot gets a seed of its own.
  const uint32_t seed = Mix(o.id().index * 0x9E3779B9U ^ o.id().generation);
  const int count = std::clamp(ps.count, 0, 512);  // scene data could ask for millions
  for (int i = 0; i < count; ++i) {
    const uint32_t h1 = Mix(seed + static_cast<uint32_t>(i) * 3 + 1), h2 = Mix(h1), h3 = Mix(h2);
    // A burst sends every sparkle out at once; a stream staggers them so some are always new.
    float t = ps.loop ? std::fmod(age / duration + Unit(h3), 1.0f) : age / duration;
    // Only a burst gets here, once its duration has passed; fmod keeps a stream below 1.
    if (t >= 1) continue;
    // Fast at first, then slowing: halfway through its life a sparkle has covered 0.75 of its
    // reach.
    const float eased = 1 - (1 - t) * (1 - t);
    const float angle = Unit(h1) * 2 * engine::kPi;
    const float reach = ps.radius * (0.35f + 0.65f * Unit(h2)) * eased;
    const engine::Vec3 at{centre.x + std::cos(angle) * reach, centre.y + std::sin(angle) * reach, centre.z};
    const SDL_FPoint p = view_.ToPixel(at);
    const float size = ps.size * (0.7f + 0.6f * Unit(h3)) * (1 - 0.4f * t);
    const float hx = size * 0.5f * view_.pixels_per_unit_x, hy = size * 0.5f * view_.pixels_per_unit_y;
    const float spin = Unit(h2) * engine::kPi + t * engine::kPi;
    const float c = std::cos(spin), s = std::sin(spin);
    auto corner = [&](float x, float y) { return SDL_FPoint{p.x + x * c - y * s, p.y + x * s + y * c}; };
    const Quad q{{corner(-hx, -hy), corner(hx, -hy), corner(hx, hy), corner(-hx, hy)}};
    // Fades in over the first tenth of life, then out: 0.475 at t 0.05, 0.9 at 0.1, near 0 at the
    // end.
    const float fade = std::min(1.0f, t * 10) * (1 - t);
    engine::Color col = ps.color;
    col.a *= fade;
    quads_.Batch(q, ToSdl(col));
    ++stats_.sparkles;
  }
}

}  // namespace sdl
