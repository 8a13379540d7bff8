/*
 * Draws the baked cake and its tray once, when the picker is created, and leaves locking, choosing
 * and unlocking to the base classes, which work from the keys in kCream. The images follow choices
 * saved earlier plus the current flavour, and each goes on entry 1 of its object list. A lookup
 * that finds nothing leaves that object's image as it was.
 */
#include "selection/cake_cream_picker.h"

#include "cake/saved_cake_choices.h"
#include "factory/ice_cream_making_f_live.h"
#include "frame/game_manager_f_live.h"
#include "frame/list_at.h"
#include "platform/engine/prefs_store.h"
#include "platform/engine/world.h"
#include "frame/sprite_swap.h"

namespace game {
namespace {

// ItemPicker holds a reference to these keys, not a copy, so they must live as long as the pickers
// do. The 4 makes variants 2 to 4 lockable.
const PickerKeys kCream{keys::kCakeCreamChoice, &IceCreamMaking_F_Live::CurrentSelected_CakeCream,
                        keys::kCakeCreamUnlock, 4};

}  // namespace

ItemSelection_CakeCream::ItemSelection_CakeCream() : ParticlesPicker(kCream) {}

void ItemSelection_CakeCream::OnCreated() {
  // The base call sets badges and colliders from the saved unlocks; without it they would stay as
  // the scene has them.
  ParticlesPicker::OnCreated();
  DrawCakeOnTray();
}

void ItemSelection_CakeCream::DrawCakeOnTray() {
  struct CakeImages {
    const std::vector<engine::SpriteRef>* sprites;
    const char* field;
  };
  // By the saved shape: 0 round, 1 heart, 2 star; each list by flavour.
  const std::vector<CakeImages> by_shape = {{&RoundBakedCakeFull_Sprites, "RoundBakedCakeFull_Sprites"},
                                            {&HeartBakedCakeFull_Sprites, "HeartBakedCakeFull_Sprites"},
                                            {&StarBakedCakeFull_Sprites, "StarBakedCakeFull_Sprites"}};
  // A saved shape or tray that the lists lack counts as the first, so a cake always shows.
  const int shape = SavedCakeShape(world());
  // The flavour counts from 1 and the lists from 0: shape 1 with flavour 3 takes entry 2 of the
  // heart list.
  if (const CakeImages* cake = ListAt(by_shape, shape, ListName("cake shapes")))
    if (const auto* sprite = ListAt(*cake->sprites, GameManager_F_Live::FruitSelected_IceCreamMakng - 1,
                                    ListName(cake->field)))
      if (const engine::ObjectRef* target = ListAt(Cake_Objs, 1, ListName("Cake_Objs")))
        SetSprite(target->get(), *sprite);
  const int tray = SavedCakeTray(world(), TraySprites.size());
  if (const auto* sprite = ListAt(TraySprites, tray, ListName("TraySprites")))
    if (const engine::ObjectRef* target = ListAt(Tray_Objs, 1, ListName("Tray_Objs")))
      SetSprite(target->get(), *sprite);
}

ENGINE_DEFINE_CLASS(ItemSelection_CakeCream, ParticlesPicker, c) {
  using C = ItemSelection_CakeCream;
  // Four creams: one more variant, badge and sparkle than the other pickers.
  c.List("MainItems", &C::MainItems, 4);
  c.List("Particles", &C::Particles, 4);
  // Variant 1 has no badge, so four creams need three: variant 4 uses entry 4 - 2 = 2.
  c.List("RewardIconz_Objs", &C::RewardIconz_Objs, 3);
  // The base class binds these actions for variants 2 and 3 only.
  c.Action("RewarVideoAdButtonClicked_Icon4", [](C& p) { p.RequestUnlock(4); });
  c.Action("Unlock_Icon4", [](C& p) { p.Unlock(4); });
  c.Field("NextMode", &C::NextMode);
  c.List("Cake_Objs", &C::Cake_Objs, 2);
  c.List("Tray_Objs", &C::Tray_Objs, 2);
  c.Field("RoundBakedCakeFull_Sprites", &C::RoundBakedCakeFull_Sprites);
  c.Field("HeartBakedCakeFull_Sprites", &C::HeartBakedCakeFull_Sprites);
  c.Field("StarBakedCakeFull_Sprites", &C::StarBakedCakeFull_Sprites);
  c.List("TraySprites", &C::TraySprites, 3);
}

}  // namespace game
