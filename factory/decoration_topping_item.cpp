/*
 * Handles a tap on a topping, from the lock check to the image on the cone. A locked item asks for
 * a rewarded advert, and its reward ends in the same Select as a direct pick. Select saves the
 * unlock, hands over to Picked for the treat itself and then changes the button's look. For cone
 * toppings, Picked follows the category's table row to the shared value, the flag and the
 * decoration's layer. The decoration and the factory are found through their live instances, and a
 * pick goes on without them.
 */
#include "factory/decoration_topping_item.h"

#include <string>

#include "factory/ice_cream_making_f_live.h"
#include "frame/game_manager_f_live.h"
#include "platform/engine/log.h"
#include "platform/engine/prefs_store.h"
#include "platform/engine/world.h"
#include "frame/sprite_swap.h"
#include "frame/locked_tap.h"
#include "frame/saved_keys.h"

namespace game {
namespace {


using D = Decoration_F_Live;
using G = GameManager_F_Live;
// Each row must keep its layer, images, value and flag in one category: a flag from another row
// would let Next appear without a pick here. The images are a pointer to member, so they are read
// from whichever decoration is live.
const ToppingCategory kCandies{D::kCandiesLayer, &D::Candies_Cone_Sprites, "Candies_Cone_Sprites",
                               &G::CurrentCandies_Decoration, &G::CandyIconClicked};
const ToppingCategory kFruit{D::kFruitLayer, &D::Fruit_Cone_Sprites, "Fruit_Cone_Sprites",
                             &G::CurrentFruit_Decoration, &G::FruitIconClicked};
const ToppingCategory kChocolate{D::kChocolateLayer, &D::Chocolates_Cone_Sprites, "Chocolates_Cone_Sprites",
                                 &G::CurrentChocolate_Decoration, &G::ChocolateIconClicked};
const ToppingCategory kSprinkles{D::kSprinklesLayer, &D::Sprinkles_Cone_Sprites, "Sprinkles_Cone_Sprites",
                                 &G::CurrentSprinkle_Decoration, &G::SprinklesIconClicked};

void HideBadge(engine::GameObject& item) {
  if (engine::GameObject* badge = item.child(0)) badge->SetActive(false);
}

void ReportMissing(const char* what, const engine::GameObject& item) {
  // The key holds only what was missing, so all items share one message, which names the first
  // item to report it.
  engine::Log::Once(std::string("topping:no-") + what, engine::LogLevel::kError,
                    "'" + item.Path() + "' found no " + what + "; that part of its pick is skipped");
}

}  // namespace

// The key is the object's name: renaming the object loses its saved unlock, and two items with the
// same name unlock together.
bool DecorationToppingItem::Unlocked() const { return IsUnlocked(world().prefs(), KeyFamily::kObjectUnlock, UnlockKey()); }

void DecorationToppingItem::OnStart() {
  if (!Unlocked()) return;
  HideBadge(object());
  // An item already unlocked at the start has its press sent straight to the subclass's method,
  // past the advert path. A locked one keeps the press action it has.
  if (auto* press = object().Get<engine::PressButton>())
    press->on_press = engine::Binding{engine::ObjectRef(&object()), engine::ObjectAction::kCall,
                                      engine::Name(UnlockedPressMethod()), {}};
}

void DecorationToppingItem::ItemSelected() {
  // The lock is checked on each tap, because an item unlocked after OnStart still has this method
  // as its press action.
  if (Unlocked()) return Select();
  AnswerLockedTap();
  // With no adverts handler the locked tap is answered and nothing more happens; the item stays
  // locked.
  if (AdsHandler* ads = FindAdsHandler(world())) ads->ShowRewardedAdsBoth(RewardRoutine());
}

void DecorationToppingItem::RewarVideoAdButtonClicked_ItemSelected() { Select(); }

RewardUserDelegate DecorationToppingItem::RewardRoutine() {
  // The reward may come after the topping is gone (an advert that pays when it closes): the
  // child has still earned it, so the unlock is saved even then.
  engine::ObjectRef item(&object());
  // The routine holds nothing that needs the item alive: a reference it can test, the item's
  // class, the preferences and its own copy of the key. The preferences must still exist when the
  // reward comes.
  const engine::ClassInfo* cls = &class_info();
  engine::PrefsStore* prefs = &world().prefs();
  return [item, cls, prefs, key = UnlockKey()] {
    // The lookup uses the item's own class, which is what the cast relies on. A live item gets the
    // full pick; otherwise only the unlock is saved and no topping is laid.
    if (engine::GameObject* o = item.get())
      if (auto* topping = static_cast<DecorationToppingItem*>(o->FindBehaviour(*cls)))
        return topping->RewarVideoAdButtonClicked_ItemSelected();
    SaveUnlocked(*prefs, KeyFamily::kObjectUnlock, key);
  };
}

void DecorationToppingItem::Select() {
  HideBadge(object());
  // The unlock is saved before the pick, so it does not depend on a live decoration. Picking an
  // unlocked item again writes the same unlock.
  SaveUnlocked(world().prefs(), KeyFamily::kObjectUnlock, UnlockKey());
  Picked();
  ChangeButtonSprite_Down();
}

void ConeToppingItem::Picked() {
  // The value and the flag are set even with no decoration live; only the image and the Next check
  // are then left out.
  const ToppingCategory& c = category();
  *c.value = index;
  D* decoration = D::instance;
  if (decoration)
    decoration->LayTopping(c.layer, decoration->*c.sprites, std::string("Decoration_F_Live.") + c.sprites_field, index);
  else ReportMissing("Decoration_F_Live", object());
  *c.chosen = true;
  // This must follow the setting of the flag, or the pick that completes the fourth category would
  // not bring up Next.
  if (decoration) decoration->ShowNextButton();
  if (IceCreamMaking_F_Live* factory = IceCreamMaking_F_Live::instance) factory->PlaySoundRadomly();
  else ReportMissing("IceCreamMaking_F_Live", object());
}

void DecorationToppingItem::ChangeButtonSprite_Down() { SetSprite(&object(), ButtonDownSprite); }

void DecorationToppingItem::ChangeButtonSprite_Up() { SetSprite(&object(), ButtonUPSprite); }

const ToppingCategory& Candies_ItemSelection_F_Live::category() const { return kCandies; }
const ToppingCategory& DecorationFruit_ItemSelection_F_Live::category() const { return kFruit; }
const ToppingCategory& DecorationChocolate_ItemSelection_F_Live::category() const { return kChocolate; }
const ToppingCategory& DecorationSprinkles_ItemSelection_F_Live::category() const { return kSprinkles; }

ENGINE_DEFINE_CLASS(DecorationToppingItem, engine::Behaviour, c) {
  using T = DecorationToppingItem;
  c.Field("index", &T::index);
  c.Field("ButtonDownSprite", &T::ButtonDownSprite);
  c.Field("ButtonUPSprite", &T::ButtonUPSprite);
  c.Method("ItemSelected", &T::ItemSelected);
  c.Method("RewarVideoAdButtonClicked_ItemSelected", &T::RewarVideoAdButtonClicked_ItemSelected);
  c.Method("ChangeButtonSprite_Down", &T::ChangeButtonSprite_Down);
  c.Method("ChangeButtonSprite_Up", &T::ChangeButtonSprite_Up);
}
ENGINE_DEFINE_CLASS(ConeToppingItem, DecorationToppingItem, c) {
  // The registered name must match the text UnlockedPressMethod returns, since OnStart binds the
  // press by that name.
  c.Method("WithoutAd", &ConeToppingItem::WithoutAd);
}
// The four classes differ only in the row category() returns, so they register nothing of their
// own.
ENGINE_DEFINE_CLASS(Candies_ItemSelection_F_Live, ConeToppingItem, c) {}
ENGINE_DEFINE_CLASS(DecorationFruit_ItemSelection_F_Live, ConeToppingItem, c) {}
ENGINE_DEFINE_CLASS(DecorationChocolate_ItemSelection_F_Live, ConeToppingItem, c) {}
ENGINE_DEFINE_CLASS(DecorationSprinkles_ItemSelection_F_Live, ConeToppingItem, c) {}

}  // namespace game
