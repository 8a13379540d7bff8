// The screen layer, drawn above the world: buttons, images with a fill, pictures and texts.
// Positions are those of their objects, in the camera's view.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/binding.h"
#include "platform/engine/math.h"
#include "platform/engine/name.h"

namespace engine {

class GameObject;

// A tappable rectangle: clicks (press and release inside) run its listeners in order.
struct ScreenButton {
  GameObject* owner = nullptr;
  Vec2 size{2, 1};                         // world units, before scale
  bool interactable = true;
  int sorting_order = 0;
  std::vector<Binding> on_click;           // from scene data
  std::vector<std::function<void()>> listeners;  // added by code

  Rect WorldBounds() const;
  void Click();                            // runs the bindings, then the listeners
};

enum class FillMethod { kHorizontal, kVertical, kRadial };

struct ScreenImage {
  GameObject* owner = nullptr;
  Name sprite;
  Color color;
  Vec2 size{2, 1};
  int sorting_order = 0;
  bool enabled = true;
  // A panel that scene data marks stops presses on the screen buttons drawn below it and on
  // every collider of the world; a fade cover over a button is left unmarked.
  bool blocks_touches = false;
  FillMethod fill_method = FillMethod::kHorizontal;

  float fill() const { return fill_; }
  void SetFill(float f);                   // held within 0..1
  Rect WorldBounds() const;

 private:
  float fill_ = 1.0f;
};

// A picture shown as it is, for example one downloaded at run time.
struct RawImage {
  GameObject* owner = nullptr;
  Name picture;                            // catalog id, or the key of `texture`
  // An undecoded picture handed over at run time (a download), drawn in place of a catalog
  // sprite; the renderer decodes it once per key, after checking its header.
  std::shared_ptr<const std::vector<uint8_t>> texture;
  Vec2 size{2, 2};
  int sorting_order = 0;
  bool enabled = true;
  Color color;
};

enum class TextAlign { kLeft, kCenter, kRight };

struct Text {
  GameObject* owner = nullptr;
  std::string text;
  float font_size = 0.6f;                  // world units of line height
  Color color{0.2f, 0.15f, 0.3f, 1.0f};
  TextAlign align = TextAlign::kCenter;
  int sorting_order = 0;
  bool screen = true;                      // drawn on the screen layer rather than in the world
  bool enabled = true;
};

}  // namespace engine
