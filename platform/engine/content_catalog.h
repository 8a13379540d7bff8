// What the engine needs to know of the content: which sprites and sounds exist, how big a
// sprite is drawn and how long a sound lasts.
#pragma once

#include <map>
#include <string>

#include "platform/engine/math.h"
#include "platform/engine/name.h"

namespace engine {

class ContentCatalog {
 public:
  virtual ~ContentCatalog() = default;
  virtual bool HasSprite(Name id) const = 0;
  virtual Vec2 SpriteSize(Name id) const = 0;      // world units; {1, 1} when unknown
  virtual bool HasSound(Name id) const = 0;
  virtual float SoundDuration(Name id) const = 0;  // seconds; 0.5 when unknown
};

// A catalog filled in code: for tests, tools and headless runs without the asset files.
class SimpleCatalog : public ContentCatalog {
 public:
  void AddSprite(std::string_view id, Vec2 size) { sprites_[Name(id)] = size; }
  void AddSound(std::string_view id, float seconds) { sounds_[Name(id)] = seconds; }
  bool accept_any = false;  // every id counts as known (size 1 x 1, half a second)

  bool HasSprite(Name id) const override { return accept_any || sprites_.count(id) > 0; }
  Vec2 SpriteSize(Name id) const override {
    auto it = sprites_.find(id);
    return it != sprites_.end() ? it->second : Vec2{1, 1};
  }
  bool HasSound(Name id) const override { return accept_any || sounds_.count(id) > 0; }
  float SoundDuration(Name id) const override {
    auto it = sounds_.find(id);
    return it != sounds_.end() ? it->second : 0.5f;
  }

 private:
  std::map<Name, Vec2> sprites_;
  std::map<Name, float> sounds_;
};

}  // namespace engine
