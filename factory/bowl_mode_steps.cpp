/*
 * Changes images, tints, draw orders and particles on scene objects for several modes. The image
 * and colour steps look up an entry in a named list and apply it only when it is found. Dressing
 * the bowl runs the image step twice with one saved number.
 */
#include "factory/bowl_mode_steps.h"

#include <string>

#include "factory/ice_cream_making_f_live.h"
#include "factory/mixing_object_steps.h"
#include "frame/list_at.h"
#include "platform/engine/log.h"
#include "platform/engine/prefs_store.h"
#include "platform/engine/world.h"
#include "frame/sprite_swap.h"
#include "frame/saved_keys.h"

namespace game {

void ShowSpriteAt(engine::GameObject* object, const std::vector<engine::SpriteRef>& sprites, int index,
                  std::string_view list_name) {
  // A null object ends the step before the list is looked up.
  if (!object) return;
  if (const engine::SpriteRef* sprite = ListAt(sprites, index, list_name)) SetSprite(object, *sprite);
}

void TintAt(engine::GameObject* object, const std::vector<engine::Color>& colors, int index,
            std::string_view list_name) {
  if (!object) return;
  if (const engine::Color* color = ListAt(colors, index, list_name)) Tint(object, *color);
}

void SetLayerOrders(const std::vector<engine::ObjectRef>& layers, std::string_view list_name,
                    std::initializer_list<int> orders) {
  int i = 0;
  // Orders pair with layers by position: {62, 63, 64, 61} gives layer 0 order 62 and layer 3 order
  // 61.
  for (int order : orders) SetSortingOrder(EntryOf(layers, i++, list_name), order);
}

void DressChosenBowl(engine::World& world, engine::GameObject* back, engine::GameObject* front) {
  const IceCreamMaking_F_Live* factory = IceCreamMaking_F_Live::instance;
  if (!factory) {
    engine::Log::Once("no-factory-controller:bowl", engine::LogLevel::kError,
                      "no IceCreamMaking_F_Live is live: the bowl keeps the images it has");
    return;
  }
  // The saved number serves as a 0-based index as it stands, and both lists take the same one so
  // that back and front match.
  const int bowl = ReadKey(world.prefs(), keys::kBowlChoice);
  ShowSpriteAt(back, factory->IceCreamBowl_Sprites, bowl, "IceCreamMaking_F_Live.IceCreamBowl_Sprites");
  ShowSpriteAt(front, factory->IceCreamBowlFront_Sprites, bowl, "IceCreamMaking_F_Live.IceCreamBowlFront_Sprites");
}

void PlayParticlesOn(engine::GameObject* object) {
  if (!object) return;
  if (engine::ParticleSystem* particles = object->particles()) return particles->Play();
  const std::string path = object->Path();
  // The path in the key gives each object its own single message.
  engine::Log::Once("missing-particles:" + path, engine::LogLevel::kError,
                    "'" + path + "' has no particle system; the step is skipped");
}


}  // namespace game
