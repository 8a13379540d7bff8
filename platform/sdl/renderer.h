// Draws a world as its main camera sees it: the camera's background, sprites and world texts by
// sorting order (ties in hierarchy order), sparkles of playing particle systems, then the screen
// layer (images with their fill, pictures, texts) above everything. Mask sprites are not drawn:
// they cut holes in the masked sprites they lie over.
#pragma once

#include <cstdint>
#include <vector>

#include <SDL2/SDL.h>

#include "platform/engine/world.h"
#include "platform/sdl/quad_drawer.h"
#include "platform/sdl/sprite_atlas.h"

namespace sdl {

struct RenderStats {
  int sprites = 0;   // world sprites drawn
  int texts = 0;     // texts drawn, world and screen
  int screen = 0;    // screen images and pictures drawn
  int sparkles = 0;  // particle sparkles drawn
};

class Renderer {
 public:
  Renderer(SDL_Renderer* renderer, SpriteAtlas& atlas);

  // Draws one frame into `view` (pixels of the render target); the rest of the target becomes
  // bars of a darker shade of the background. Does not present.
  void Draw(const engine::World& world, SDL_Rect view);
  const RenderStats& stats() const { return stats_; }
  // For a software renderer on a surface of our own (no window): where it draws.
  void SetSoftwareTarget(SDL_Surface* target) { own_target_ = target; }

 private:
  enum class Kind : uint8_t { kSprite, kWorldText, kScreenImage, kRawImage, kScreenText };
  struct Item {
    int order;
    uint32_t sequence;  // hierarchy order, so equal orders keep a stable, predictable stacking
    Kind kind;
    const engine::GameObject* object;
  };

  void Collect(const engine::World& world);
  void DrawItem(const Item& item);
  void DrawText(const engine::GameObject& o, const engine::Text& text);
  void DrawSparkles(const engine::GameObject& o, const engine::ParticleSystem& ps);
  // The masks lying over a masked sprite, as holes in its picture (into holes_).
  void FindHoles(const engine::GameObject& o, const engine::SpriteRenderer& s);

  SDL_Surface* SoftwareTarget() const;

  SDL_Renderer* renderer_;
  SDL_Surface* own_target_ = nullptr;
  SpriteAtlas& atlas_;
  QuadDrawer quads_;
  ViewTransform view_;
  std::vector<Item> world_items_, screen_items_;
  std::vector<const engine::GameObject*> particles_;
  std::vector<const engine::GameObject*> masks_;
  std::vector<SpriteHole> holes_;
  RenderStats stats_;
};

}  // namespace sdl
