/*
 * Drives shelf shopping one panel at a time, with the panel data and the reactions supplied by the
 * derived branch. OpenPanel raises a panel's flag; while it is up, ItemReachedTrolley compares the
 * tag of an arriving item with that panel's and either refuses the item or passes it to Accept.
 * Accept swaps it for the trolley copy with the same id, then CheckPanel lowers the flag once the
 * panel's copies are all live and calls PanelCompleted.
 */
#include "supermarket/shelf_shopping.h"

#include "factory/mixing_object_steps.h"
#include "frame/list_at.h"
#include "frame/scene_tween_steps.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "supermarket/shop_effects.h"
#include "supermarket/shopping_holders.h"

namespace game {

using S = SoundController;

std::string ShelfShopping::ListName(const char* field) const { return class_info().name() + "." + field; }

// The flags are cleared before Begin, so that a panel opened there stays open.
void ShelfShopping::OnStart() {
  FirstPanel = SecondPanel = ThirdPanel = FourthPanel = false;
  Begin();
}

// An unknown panel number gets a spare that is reset to false on each request, so it reads as
// closed and a write to it touches no real panel.
bool& ShelfShopping::Flag(int p) {
  static bool spare = false;
  switch (p) {
    case 1: return FirstPanel;
    case 2: return SecondPanel;
    case 3: return ThirdPanel;
    case 4: return FourthPanel;
    default: return spare = false, spare;
  }
}

int ShelfShopping::OpenedPanel() const {
  if (FirstPanel) return 1;
  if (SecondPanel) return 2;
  if (ThirdPanel) return 3;
  if (FourthPanel) return 4;
  return 0;
}

// Panels count from 1 and the icon list from 0: opening panel 3 hides entry 1 and shows entry 2.
// The previous flag must already be down, as CheckPanel leaves it, because OpenedPanel returns the
// lowest panel whose flag is up.
void ShelfShopping::OpenPanel(int p) {
  Flag(p) = true;
  SetShown(SelectedItemsIcons_Obj.get(), true);
  if (p > 1) SetShown(EntryOf(Items_IconPanels, p - 2, ListName("Items_IconPanels")), false);
  SetShown(EntryOf(Items_IconPanels, p - 1, ListName("Items_IconPanels")), true);
  if (p > 1) PlayShoppingSound(4);
  PanelOpened(p);
}

// The number must name an existing entry of Panels(), as the index is not checked here. A negative
// last_icon runs to the end of the list: with 10 icons and a first_icon of 6, icons 6 to 9 scale
// off.
void ShelfShopping::ScaleOffIcons(int p) {
  const Panel& panel = Panels()[static_cast<size_t>(p - 1)];
  const int last = panel.last_icon < 0 ? static_cast<int>(SelectedItems_Icons.size()) - 1 : panel.last_icon;
  for (int i = panel.first_icon; i <= last; ++i)
    RestartSceneTween(EntryOf(SelectedItems_Icons, i, ListName("SelectedItems_Icons")), "ScaleOff_Item");
}

// The icons scaled off belong to the panel before, here panel 1.
void ShelfShopping::ActiveItems_SecondPanel() {
  RestartSceneTween(&object(), "ActiveItems_SecondPanel");
  ScaleOffIcons(1);
  PlayShoppingSound(4);
}

void ShelfShopping::ActiveItems_ThirdPanel() {
  RestartSceneTween(&object(), "ActiveItems_ThirdPanel");
  ScaleOffIcons(2);
  PlayShoppingSound(4);
}

void ShelfShopping::ActiveItems_FourthPanel() {
  RestartSceneTween(&object(), "ActiveItems_FourthPanel");
  PlayShoppingSound(4);
}

void ShelfShopping::ItemReachedTrolley(engine::GameObject& item, const std::vector<std::string>& panel_tags) {
  const int p = OpenedPanel();
  if (p == 0) return;  // between panels nothing is taken or refused
  if (p == 1) SetShown(HandIndication.get(), false);
  // Panel 2 reads entry 1. A missing entry leaves no tag to match, so the item is refused.
  const std::string* tag = ListAt(panel_tags, p - 1, "Panel_ItemNames");
  if (tag && item.tag() == engine::Name(*tag)) return Accept(item, p);
  engine::Log::Info("Item is in not in Panel");
  ShowWrongSelectionImage();
  PlayCue(&S::OtherzSounds, 39);
  WrongItem(p);
}

// Matches by item id, not by name or position. The loop does not stop at the first match, so each
// copy with that id is shown. The shelf item is hidden only on a match, and only then can its
// group be locked.
void ShelfShopping::Accept(engine::GameObject& item, int p) {
  CurrentItemDragged_ID = ItemIdOf(item);
  engine::GameObject* group = item.parent();
  engine::Log::Info(" Current Object Parent :  " + (group ? group->name() : std::string()));
  bool filled = false;
  for (size_t i = 0; i < ItemsInTrolly.size(); ++i) {
    engine::GameObject* copy = ItemsInTrolly[i].get();
    if (!copy || ItemIdOf(*copy) != CurrentItemDragged_ID) continue;
    CurrentItemTrolly_ID = ItemIdOf(*copy);
    copy->SetActive(true);
    MoveSound();
    item.SetActive(false);
    filled = true;
  }
  if (!filled) {
    // A product the trolley has no place for would vanish from the child's hand for nothing;
    // it stays pickable and goes home on release.
    engine::Log::Once("no-trolley-copy:" + CurrentItemDragged_ID, engine::LogLevel::kError,
                      "'" + item.Path() + "': no trolley copy has the item id '" + CurrentItemDragged_ID + "'");
  } else if (LocksShelfGroup() && group) {
    // One of each product: the rest of its shelf group can no longer be picked up.
    for (engine::GameObject* same : group->children())
      if (engine::BoxCollider* c = same->collider()) c->enabled = false;
  }
  // Runs after the copies are shown, since it judges by them; any earlier, the panel's last item
  // would not complete it.
  CheckPanel(p);
  if (p == 1) {
    engine::Log::Info(" CharacterShopping.instance.CurrentItemDragged_ID :" + CurrentItemDragged_ID);
    engine::Log::Info(" CharacterShopping.instance.CurrentItemTrolly_ID :" + CurrentItemTrolly_ID);
    engine::Log::Info("Item is in First Panel");
  }
  PlayNewParticles(0);
  PlayCue(&S::ParticlesSounds, 1);
}

// Completes an opened panel once, because later calls find the flag down and return. A copy
// missing from the list counts as not collected and keeps the panel open.
void ShelfShopping::CheckPanel(int p) {
  if (!Flag(p)) return;
  for (int i : Panels()[static_cast<size_t>(p - 1)].copies) {
    const engine::GameObject* copy = EntryOf(ItemsInTrolly, i, ListName("ItemsInTrolly"));
    if (!copy || !copy->live()) return;
  }
  // Lowered before the call, so PanelCompleted can open the next panel without the old flag hiding
  // it from OpenedPanel.
  Flag(p) = false;
  PanelCompleted(p);
}

void ShelfShopping::PlayNewParticles(int i) const {
  if (const auto* sparkle = ListAt(NewParticles, i, ListName("NewParticles"))) (*sparkle)->Play();
}

void ShelfShopping::PlayCharcterAnimation_1() { PlayCustomer(CustomerBody(), "CaharcterAnimation", false); }
void ShelfShopping::PlayCharcterAnimation_2() { PlayCustomer(CustomerBody(), "CaharcterAnimation2"); }
void ShelfShopping::PlayCharcterAnimation_3() { PlayCustomer(CustomerBody(), "CaharcterAnimation3"); }

void ShelfShopping::BasketEffect() {
  ShakeAndBuzz(TrolleyShakeTarget(), BasketShake(), 0.3f, 0);
  PlaySoundsRandomly();
  PlayNewParticles(0);
}

void ShelfShopping::PlaySoundsRandomly() { PlayCheer(world()); }

void ShelfShopping::PlayMoveSound() { StartRoutine(MoveSoundLater()); }

// A coroutine: PlayMoveSound returns without waiting, and the sound follows half a second later.
engine::Routine ShelfShopping::MoveSoundLater() {
  co_await engine::WaitSeconds(0.5f);
  MoveSound();
}

void ShelfShopping::MoveSound() { PlayCue(&S::OtherzSounds, 36); }
void ShelfShopping::PopupFancySound() { PlayCue(&S::OtherzSounds, 28); }

void ShelfShopping::PlayFinalParticles() {
  PlayNewParticles(2);
  PlayCues({{&S::TaskSounds, 0}, {&S::VoiceSounds, 17}});
}

void ShelfShopping::ShowWrongSelectionImage() {
  SetShown(WrongSelection.get(), true);
  RestartSceneTween(WrongSelection.get(), "ShowWrongSelectionImage");
}

void ShelfShopping::Play_TyresRotation() {
  for (engine::GameObject* tyre : Tyres()) RestartSceneTween(tyre, "RotateTyre");
}

// Must use the same tween name as Play_TyresRotation, or the wheels would keep turning. The tween
// is only paused here, and the next play restarts it instead of resuming.
void ShelfShopping::StopTyres_TyresRotation() {
  for (engine::GameObject* tyre : Tyres()) PauseSceneTween(tyre, "RotateTyre");
}

ENGINE_DEFINE_CLASS(ShelfShopping, engine::Behaviour, c) {
  using C = ShelfShopping;
  c.Field("CurrentDrag_Pivot", &C::CurrentDrag_Pivot);
  c.Field("CurrentItemDrag_SortingOrder", &C::CurrentItemDrag_SortingOrder);
  c.Field("SelectedItemsIcons_Obj", &C::SelectedItemsIcons_Obj);
  c.List("Items_IconPanels", &C::Items_IconPanels, 4);
  // `SelectedItems_Icons` and `ItemsInTrolly` are registered by each branch, with its own lengths.
  c.Field("SelectedItems_Ticks", &C::SelectedItems_Ticks);
  c.Field("FirstPanel", &C::FirstPanel);
  c.Field("SecondPanel", &C::SecondPanel);
  c.Field("ThirdPanel", &C::ThirdPanel);
  c.Field("FourthPanel", &C::FourthPanel);
  c.Field("WrongSelection", &C::WrongSelection);
  c.Field("CurrentItemDragged_ID", &C::CurrentItemDragged_ID);
  c.Field("CurrentItemTrolly_ID", &C::CurrentItemTrolly_ID);
  c.Field("HandIndication", &C::HandIndication);
  c.List("NewParticles", &C::NewParticles, 4);
  c.Method("SetActiveItems_FirstPanel", &C::SetActiveItems_FirstPanel);
  c.Method("SetActiveItems_SecondPanel", &C::SetActiveItems_SecondPanel);
  c.Method("SetActiveItems_ThirdPanel", &C::SetActiveItems_ThirdPanel);
  c.Method("SetActiveItems_FourthPanel", &C::SetActiveItems_FourthPanel);
  c.Method("ActiveItems_SecondPanel", &C::ActiveItems_SecondPanel);
  c.Method("ActiveItems_ThirdPanel", &C::ActiveItems_ThirdPanel);
  c.Method("ActiveItems_FourthPanel", &C::ActiveItems_FourthPanel);
  c.Method("PlayCharcterAnimation_1", &C::PlayCharcterAnimation_1);
  c.Method("PlayCharcterAnimation_2", &C::PlayCharcterAnimation_2);
  c.Method("PlayCharcterAnimation_3", &C::PlayCharcterAnimation_3);
  c.Method("BasketEffect", &C::BasketEffect);
  c.Method("PlaySoundsRandomly", &C::PlaySoundsRandomly);
  c.Method("PlayMoveSound", &C::PlayMoveSound);
  c.Method("MoveSound", &C::MoveSound);
  c.Method("PopupFancySound", &C::PopupFancySound);
  c.Method("PlayFinalParticles", &C::PlayFinalParticles);
  c.Method("ShowWrongSelectionImage", &C::ShowWrongSelectionImage);
  c.Method("Play_TyresRotation", &C::Play_TyresRotation);
  c.Method("StopTyres_TyresRotation", &C::StopTyres_TyresRotation);
}

}  // namespace game
