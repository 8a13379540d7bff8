/*
 * Picks the trolley pictures from the saved choice, reads item tags and registers the holder
 * classes. DressTrolley takes one index from ChosenTrolley and uses it in five parallel sprite
 * lists, so these must list the trolleys in the same order. Both rely on the live
 * IceCreamShoppingManager: without one the choice is 0 and no part is dressed.
 */
#include "supermarket/shopping_holders.h"

#include "factory/mixing_object_steps.h"
#include "frame/list_at.h"
#include "frame/sprite_swap.h"
#include "platform/engine/log.h"
#include "platform/engine/prefs_store.h"
#include "platform/engine/world.h"
#include "frame/saved_keys.h"

namespace game {

const std::string& ItemIdOf(const engine::GameObject& object) {
  // Static because a reference is returned: a local string would be gone before the caller could
  // read it.
  static const std::string kNone;
  const SetItem_ID* tag = object.GetBehaviour<SetItem_ID>();
  return tag ? tag->Item_ID : kNone;
}

int ChosenTrolley(engine::World& world) {
  const int saved = ReadKey(world.prefs(), keys::kTrollyChoice);
  const IceCreamShoppingManager* manager = IceCreamShoppingManager::instance;
  // The back pictures alone set the range. With three of them a saved 2 stays 2, while 3 or -1
  // becomes 0; with no manager the range is empty and the result is 0.
  const size_t pictures = manager ? manager->Trolly_BackSprites.size() : 0;
  // A damaged or foreign save must not leave the trolley undressed: it counts as no choice.
  if (saved < 0 || static_cast<size_t>(saved) >= pictures) return 0;
  return saved;
}

void DressTrolley(engine::World& world, const std::vector<engine::ObjectRef>& parts, const char* parts_name) {
  const IceCreamShoppingManager* m = IceCreamShoppingManager::instance;
  if (!m) {
    engine::Log::Once("no-shopping-manager", engine::LogLevel::kError,
                      "no IceCreamShoppingManager is live: the trolley keeps the pictures it has");
    return;
  }
  const int s = ChosenTrolley(world);
  // The position here is the part number less one: part 3 takes its picture from by_part[2] and
  // goes to parts[3]. Entry 0 of `parts` is not touched.
  const std::vector<engine::SpriteRef>* by_part[] = {&m->Trolly_BackSprites, &m->Trolly_BackTyreSprites,
                                                     &m->Trolly_Tyre1Sprites, &m->Trolly_Tyre2Sprites,
                                                     &m->Trolly_FrontSprites};
  // A list too short for the choice skips only its own part, which keeps the picture it has.
  for (int part = 1; part <= 5; ++part)
    if (const engine::SpriteRef* sprite = ListAt(*by_part[part - 1], s, "IceCreamShoppingManager trolley pictures"))
      SetSprite(EntryOf(parts, part, parts_name), *sprite);
}

ENGINE_DEFINE_CLASS(SetItem_ID, engine::Behaviour, c) { c.Field("Item_ID", &SetItem_ID::Item_ID); }

ENGINE_DEFINE_CLASS(ShoppingManager, engine::Behaviour, c) {
  c.Field("Items_TotalWeight", &ShoppingManager::Items_TotalWeight);
  c.Field("Items_Price", &ShoppingManager::Items_Price);
}

ENGINE_DEFINE_CLASS(IceCreamShoppingManager, ShoppingManager, c) {
  using M = IceCreamShoppingManager;
  c.List("Trolly_BackSprites", &M::Trolly_BackSprites, 1);
  c.List("Trolly_BackTyreSprites", &M::Trolly_BackTyreSprites, 1);
  c.List("Trolly_Tyre1Sprites", &M::Trolly_Tyre1Sprites, 1);
  c.List("Trolly_Tyre2Sprites", &M::Trolly_Tyre2Sprites, 1);
  c.List("Trolly_FrontSprites", &M::Trolly_FrontSprites, 1);
}

// Adds nothing of its own: the two record lists are registered by ShoppingManager.
ENGINE_DEFINE_CLASS(PanCakeShoppingManager, ShoppingManager, c) {}

ENGINE_DEFINE_CLASS(SameCategoryItems, engine::Behaviour, c) {
  c.Field("SameItems", &SameCategoryItems::SameItems);
}

ENGINE_DEFINE_CLASS(TrollySelection, engine::Behaviour, c) {
  c.Field("Trollys", &TrollySelection::Trollys);
  c.Method("TrollyButtonClicked", &TrollySelection::TrollyButtonClicked);
}

}  // namespace game
