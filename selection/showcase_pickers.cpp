/*
 * Shows the saved variant on a large item as the popup scales in, then swaps the image whenever
 * another is chosen. ShowcasePicker supplies the hooks that ItemPicker calls for effects, choices
 * and unlocks, and the beater and freezer decide where the saved image comes from. Next and hiding
 * the panel both end in the scale-out tweens.
 */
#include "selection/showcase_pickers.h"

#include "factory/ice_cream_making_f_live.h"
#include "frame/list_at.h"
#include "platform/engine/log.h"
#include "platform/engine/prefs_store.h"
#include "platform/engine/tween.h"
#include "platform/engine/world.h"
#include "frame/sprite_swap.h"

namespace game {
namespace {

using F = IceCreamMaking_F_Live;

// The showcase panels ask for the interstitial on Next without logging the event.
const PickerKeys kBeater{keys::kBeaterChoice, &F::CurrentBeaterSelected_IceCream,
                         keys::kBeaterUnlock, 3, false};
const PickerKeys kFreezer{keys::kFreezerChoice, &F::CurrentFreezerSelected_IceCream,
                          keys::kFreezerUnlock, 3, false};

// A null object is passed over silently. An object without the named tween is logged once for each
// pair of object and id, and nothing moves.
void RestartTween(engine::GameObject* o, const char* id) {
  if (!o) return;
  engine::SceneTweens* tweens = o->scene_tweens();
  if (!tweens || !tweens->Restart(engine::Name(id)))
    engine::Log::Once("showcase-tween:" + o->Path() + ":" + id, engine::LogLevel::kError,
                      "'" + o->Path() + "' has no tween '" + id + "'");
}

}  // namespace

void ShowcasePicker::OnCreated() {
  ItemPicker::OnCreated();
  // The image is set before the tweens start, so the item scales in already showing the saved
  // variant.
  ShowSavedChoice(ReadKey(world().prefs(), keys().choice));
  RestartTween(MainItem.get(), "ScaleOn_MainItem");
  RestartTween(SelectionPopup.get(), "ScaleOn_IconzBG");
}

void ShowcasePicker::ShowChoice(int type) {
  // A white, opaque tint lets the new image appear in its own colours, whatever tint the item had
  // before.
  TintOpaqueWhite(MainItem.get());
  ShowOn(MainItem.get(), MainItem_Sprites, type - 1, "MainItem_Sprites");
}

void ShowcasePicker::ShowOn(engine::GameObject* item, const std::vector<engine::SpriteRef>& sprites, int index,
                            const char* field) {
  if (const engine::SpriteRef* sprite = ListAt(sprites, index, ListName(field))) SetSprite(item, *sprite);
}

// Sparkles are ordered like the badges: variant 3 plays entry 1, and variant 1 has none.
void ShowcasePicker::UnlockEffect(int k) {
  if (const auto* sparkle = ListAt(RewardIconzParticles_Objs, k - 2, ListName("RewardIconzParticles_Objs")))
    (*sparkle)->Play();
}

// LeadOn and OnHidden both come here, so a panel hidden after Next restarts the same two tweens.
void ShowcasePicker::PlayHideTweens() {
  RestartTween(MainItem.get(), "ScaleOff_MainItem");
  RestartTween(SelectionPopup.get(), "ScaleOff_IconzBG");
}

ItemSelection_Beater_F_Live::ItemSelection_Beater_F_Live() : ShowcasePicker(kBeater) {}

// The saved value already counts from 0, so nothing is subtracted: a saved 2 shows the same image
// as ShowChoice(3).
void ItemSelection_Beater_F_Live::ShowSavedChoice(int saved) {
  ShowOn(MainItem.get(), MainItem_Sprites, saved, "MainItem_Sprites");
}

ItemSelection_Freezer_F_Live::ItemSelection_Freezer_F_Live() : ShowcasePicker(kFreezer) {}

// The base call changes the body; the door must follow with the same index or the two would show
// different variants.
void ItemSelection_Freezer_F_Live::ShowChoice(int type) {
  ShowcasePicker::ShowChoice(type);
  TintOpaqueWhite(MainItemFront.get());
  ShowOn(MainItemFront.get(), MainItemFront_Sprites, type - 1, "MainItemFront_Sprites");
}

// These images come from the factory controller's lists, not from this panel's own, so the
// controller must exist by the time the panel is created.
void ItemSelection_Freezer_F_Live::ShowSavedChoice(int saved) {
  const F* factory = F::instance;
  if (!factory) {
    engine::Log::Once("freezer-no-factory", engine::LogLevel::kError,
                      "no factory controller: the freezer showcase keeps its scene image");
    return;
  }
  if (const auto* body =
          ListAt(*factory, factory->IceCreamFreezer_Sprites, saved))
    SetSprite(MainItem.get(), *body);
  // Body and door are looked up separately, so one missing image does not keep the other from
  // showing.
  if (const auto* door =
          ListAt(*factory, factory->IceCreamFreezerDoor_Sprites, saved))
    SetSprite(MainItemFront.get(), *door);
}

ENGINE_DEFINE_CLASS(ShowcasePicker, ItemPicker, c) {
  // Three variants but two sparkles, as the free first variant has no badge to open.
  c.List("Iconz_Objs", &ShowcasePicker::Iconz_Objs, 3);
  c.List("RewardIconzParticles_Objs", &ShowcasePicker::RewardIconzParticles_Objs, 2);
  c.Field("Particle", &ShowcasePicker::Particle);
  c.Field("MainItem", &ShowcasePicker::MainItem);
  c.List("MainItem_Sprites", &ShowcasePicker::MainItem_Sprites, 3);
  c.Field("SelectionPopup", &ShowcasePicker::SelectionPopup);
}
ENGINE_DEFINE_CLASS(ItemSelection_Beater_F_Live, ShowcasePicker, c) {}
ENGINE_DEFINE_CLASS(ItemSelection_Freezer_F_Live, ShowcasePicker, c) {
  c.Field("MainItemFront", &ItemSelection_Freezer_F_Live::MainItemFront);
  c.List("MainItemFront_Sprites", &ItemSelection_Freezer_F_Live::MainItemFront_Sprites, 3);
}

}  // namespace game
