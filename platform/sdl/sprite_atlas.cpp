/*
 * Turns sprite ids, texts and pictures given as bytes into SDL textures and keeps them, so
 * painting and decoding happen on the first request. A request looks in its cache, otherwise
 * paints or decodes a surface that Upload makes a texture; failures mostly end in the placeholder.
 * The atlas owns what it returns: a change of resolution drops the sprites, and EndFrame drops
 * texts and holed sprites that went unused. EndFrame is to be called once a frame, because it
 * advances the counter that ages them.
 */
#include "platform/sdl/sprite_atlas.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/engine/log.h"
#include "platform/engine/picture_check.h"
#include "platform/sdl/affine_blitter.h"
#include "platform/sdl/pixels.h"
#include "platform/sdl/shape_painter.h"
#include "platform/sdl/sprite_painter.h"

namespace sdl {
namespace {

// Resolutions sprites are painted at, half an octave apart.
constexpr std::array<float, 10> kSteps = {24, 32, 48, 64, 96, 128, 192, 256, 384, 512};
constexpr int kMaxTextureSide = 4096;
constexpr uint64_t kTextFrames = 180;  // about three seconds at 60 fps

}  // namespace

SpriteAtlas::SpriteAtlas(SDL_Renderer* renderer, const content::AssetCatalog& catalog)
    : renderer_(renderer), catalog_(catalog), fonts_(catalog.fonts()) {
  SDL_RendererInfo info;
  // When the renderer's info cannot be read, it is treated as a GPU one.
  exact_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  SetPixelsPerUnit(72);
}

void SpriteAtlas::SetPixelsPerUnit(float view_ppu) {
  float step = kSteps.back();
  if (exact_) {
    // Software drawing copies a picture of the drawn size much faster than it scales one.
    step = std::max(1.0f, std::round(view_ppu * 4) / 4);
  } else {
    for (float s : kSteps) {
      // Takes the first step that is not below the view: 72 gives 96, and anything above 512 stays
      // at 512.
      if (s >= view_ppu) {
        step = s;
        break;
      }
    }
  }
  // Texts are keyed by their own pixel height and pictures keep their own size, so both outlive a
  // change of resolution. Clearing missing_ gives failed ids another try. Sprite textures handed
  // out earlier are destroyed here.
  if (step == texture_ppu_) return;
  texture_ppu_ = step;
  sprites_.clear();
  holed_.clear();
  missing_.clear();
}

// The caller must put the result in a TexturePtr: its deleter also frees the pixel copy attached
// below, which release() has given up.
SDL_Texture* SpriteAtlas::Upload(SDL_Surface* surface) {
  if (!surface) return nullptr;
  SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, surface);
  if (!t) {
    engine::Log::Once("atlas-upload", engine::LogLevel::kError, std::string("atlas: cannot make a texture: ") + SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  // In software, turned pictures are drawn from their own pixels (see QuadDrawer).
  if (exact_) SDL_SetTextureUserData(t, MakeBlitSource(surface).release());
  return t;
}

SDL_Texture* SpriteAtlas::Sprite(engine::Name id) {
  if (auto it = sprites_.find(id); it != sprites_.end()) return it->second.get();
  if (missing_.contains(id)) return Placeholder();
  const content::SpriteEntry* entry = catalog_.Sprite(id);
  SurfacePtr painted;
  if (entry) {
    // A huge sprite is painted at a lower resolution rather than not at all.
    const float longest = std::max(entry->size.x, entry->size.y);
    // A sprite 20 units long at 384 would need 7680 pixels, so it is painted at 4096 / 20 = 204.8
    // instead.
    const float ppu = std::min(texture_ppu_, static_cast<float>(kMaxTextureSide) / longest);
    bool complete = true;
    painted = PaintSprite(*entry, ppu, fonts_, &complete);
    if (!complete) {
      engine::Log::Once("atlas-part:" + id.str(), engine::LogLevel::kWarning,
                        "atlas: part of sprite \"" + id.str() + "\" could not be drawn (missing font or glyph)");
    }
  } else {
    engine::Log::Once("atlas-missing:" + id.str(), engine::LogLevel::kWarning,
                      "atlas: no sprite \"" + id.str() + "\" in the catalog; drawing a placeholder");
  }
  SDL_Texture* texture = painted ? Upload(painted.get()) : nullptr;
  if (!texture) {
    // Remembering the failure keeps later frames from painting the sprite again in vain.
    missing_.insert(id);
    return Placeholder();
  }
  sprites_[id].reset(texture);
  return texture;
}

SDL_Texture* SpriteAtlas::Sprite(engine::Name id, std::span<const SpriteHole> holes) {
  if (holes.empty()) return Sprite(id);
  const std::string key = HolesKey(id, holes);
  if (auto it = holed_.find(key); it != holed_.end()) {
    it->second.last_used = frame_;
    return it->second.texture.get();
  }
  const content::SpriteEntry* entry = catalog_.Sprite(id);
  if (!entry) return Sprite(id);  // the placeholder, reported there
  const float ppu = std::min(texture_ppu_, static_cast<float>(kMaxTextureSide) / std::max(entry->size.x, entry->size.y));
  bool complete = true;
  SurfacePtr painted = PaintSprite(*entry, ppu, fonts_, &complete);
  if (!painted) return Sprite(id);
  // The holes go into the surface before the upload, so this needs a fresh painting even when the
  // whole sprite is already cached as a texture.
  CutHoles(painted.get(), holes, catalog_, fonts_, ppu);
  SDL_Texture* texture = Upload(painted.get());
  if (!texture) return Sprite(id);
  holed_[key] = {TexturePtr(texture), frame_};
  return texture;
}

SDL_Texture* SpriteAtlas::Placeholder() {
  if (!placeholder_) {
    SurfacePtr p = PaintPlaceholder(128, 128);
    placeholder_.reset(Upload(p.get()));
  }
  return placeholder_.get();
}

SDL_Texture* SpriteAtlas::White() {
  if (!white_) {
    SurfacePtr s = NewSurface(1, 1);
    if (s) Row(s.get(), 0)[0] = 0xFFFFFFFFu;
    white_.reset(Upload(s.get()));
  }
  return white_.get();
}

SDL_Texture* SpriteAtlas::Sparkle() {
  if (!sparkle_) {
    SurfacePtr s = NewSurface(64, 64);
    content::SpriteEntry star;
    star.shape = content::Shape::kStar;
    star.star_points = 4;
    star.star_inner = 0.28f;
    if (s) PaintShape(star, s.get(), {0, 0, 64, 64}, 64);
    sparkle_.reset(Upload(s.get()));
  }
  return sparkle_.get();
}

// The key is the text, a separator, the line height and one character for align. The separator
// keeps "A1" at height 2 apart from "A" at height 12. The returned reference survives later
// insertions, as the map does not move its elements, until EndFrame erases the entry.
const TextImage& SpriteAtlas::Text(const std::string& text, int line_px, int align) {
  key_.assign(text);
  key_.push_back('\x1f');
  key_.append(std::to_string(line_px));  // short: stays in the string's own buffer
  key_.push_back(static_cast<char>('0' + align));
  auto it = texts_.find(key_);
  if (it == texts_.end()) {
    CachedText cached;
    SurfacePtr s = fonts_.RenderText(text, line_px, SDL_Color{255, 255, 255, 255}, 0, SDL_Color{}, align);
    if (!s && !text.empty()) {
      engine::Log::Once("atlas-text", engine::LogLevel::kWarning, "atlas: no text font: texts show as placeholders");
      s = PaintPlaceholder(line_px, line_px);
    }
    if (s) {
      cached.texture.reset(Upload(s.get()));
      cached.image = {cached.texture.get(), s->w, s->h, line_px};
    }
    // An empty text without a surface is stored too, with a null texture and zero size, so callers
    // must expect that.
    it = texts_.emplace(key_, std::move(cached)).first;
  }
  it->second.last_used = frame_;
  return it->second.image;
}

SDL_Texture* SpriteAtlas::Picture(engine::Name key, const std::shared_ptr<const std::vector<uint8_t>>& bytes) {
  if (!bytes) return Sprite(key);
  LoadedPicture& slot = pictures_[key];
  // Compares the shared pointers, not the contents: equal bytes in another vector are decoded
  // again. The source is kept for broken bytes as well, so they are not decoded every frame.
  if (slot.source == bytes) return slot.texture ? slot.texture.get() : Placeholder();
  slot = {nullptr, bytes};
  // The header is read and held to limits before the decoder sees a byte, and the decoder is
  // told the kind, so it never guesses at an unknown format.
  std::string why = engine::PictureProblem(*bytes);
  SurfacePtr decoded;
  if (why.empty()) {
    const engine::PictureHeader header = engine::ReadPictureHeader(*bytes);
    // The stream reads straight from bytes without a copy; the 1 passed to the loader makes it
    // close the stream, on failure too.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    decoded.reset(IMG_LoadTyped_RW(rw, 1, header.kind == engine::PictureKind::kPng ? "PNG" : "JPG"));
    if (!decoded) why = std::string("it does not decode: ") + IMG_GetError();
    else if (static_cast<uint32_t>(decoded->w) != header.width || static_cast<uint32_t>(decoded->h) != header.height)
      why = "it decodes to another size than its header says";
  }
  if (why.empty()) {
    SurfacePtr argb = ToArgb(decoded.get());
    slot.texture.reset(Upload(argb.get()));
    if (slot.texture) return slot.texture.get();
    why = "it could not be made a texture";
  }
  engine::Log::Once("atlas-picture:" + key.str(), engine::LogLevel::kWarning,
                    "atlas: picture \"" + key.str() + "\" is broken (" + why + "); drawing a placeholder");
  return Placeholder();
}

void SpriteAtlas::EndFrame() {
  ++frame_;
  if (frame_ % 60 != 0) return;
  // The sweep runs every 60th frame, so an entry goes 181 to 240 frames after its last use: one
  // last used in frame 59 goes at 240, one from frame 60 at 300.
  std::erase_if(texts_, [this](const auto& kv) { return frame_ - kv.second.last_used > kTextFrames; });
  std::erase_if(holed_, [this](const auto& kv) { return frame_ - kv.second.last_used > kTextFrames; });
}

}  // namespace sdl
