/*
 * Runs the packing step as a chain from finger to full bag. When an item that still has its drag
 * touches the bag's trigger, SetItemToBePurchased strips its drag and collider and starts a flight
 * tween. The end of that tween swaps the item for its copy in the bag and runs the three panel
 * checks. The check that finds its four copies live sends the bag off and shows a Next button, and
 * NextBag sets up the next round. The behaviours meet through IceCream_PackingMode::instance,
 * while GameManager flags remember the finished panels.
 */
#include "supermarket/packing_mode.h"
#include "supermarket/held_item_order.h"

#include <string>

#include "factory/mixing_object_steps.h"
#include "frame/next_button.h"
#include "frame/game_manager.h"
#include "frame/list_at.h"
#include "frame/scene_tween_steps.h"
#include "frame/sprite_swap.h"
#include "platform/engine/device.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "platform/engine/tween.h"
#include "platform/engine/world.h"
#include "supermarket/shop_effects.h"
#include "supermarket/shopping_holders.h"

namespace game {

using S = SoundController;
using G = GameManager;

namespace {

// Rules hands this value to the drag rules, and SetDrawOrder takes exactly this value as the sign
// that the item is being raised.
constexpr int kHeldOrder = 202;

void SetChildOrders(engine::GameObject& item, std::initializer_list<int> orders) {
  size_t i = 0;
  for (int order : orders) SetOrder(item.child(i++), order);
}

}  // namespace

// Clears the pointer only while it still names this object, so a newer mode that has already
// registered itself in OnCreated is not lost.
void IceCream_PackingMode::OnDestroyed() {
  if (instance == this) instance = nullptr;
}

// The panel flags are static and outlive this object. One left true from an earlier round would
// make its check return at once, and that panel's Next button would not appear.
void IceCream_PackingMode::OnStart() {
  G::ItemsPanel1_PackingMode = G::ItemsPanel2_PackingMode = G::ItemsPanel3_PackingMode = false;
  ChangeGreenBag_Sprite1();
  ShowWrongSelectionText = false;
  DressTrolley(world(), Trolly_Objs, "IceCream_PackingMode.Trolly_Objs");
}

// A negative last means the end of the list: with 12 entries, 8 and -1 cover 8 to 11.
void IceCream_PackingMode::ShowItems(int first, int last, bool shown) {
  if (last < 0) last = static_cast<int>(Items.size()) - 1;
  for (int i = first; i <= last; ++i) SetShown(EntryOf(Items, i, "IceCream_PackingMode.Items"), shown);
}

void IceCream_PackingMode::ShowCopies(int first, int last, bool shown) {
  if (last < 0) last = static_cast<int>(ItemsInTrolly_OBJS.size()) - 1;
  for (int i = first; i <= last; ++i) SetShown(EntryOf(ItemsInTrolly_OBJS, i, "IceCream_PackingMode.ItemsInTrolly_OBJS"), shown);
}

// Each bag has two neighbouring sprites: bag 2 takes entries 2 and 3, bag 3 takes 4 and 5. A layer
// whose sprite entry is missing keeps its present picture.
void IceCream_PackingMode::DressBag(int bag) {
  for (int layer = 1; layer <= 2; ++layer)
    if (const engine::SpriteRef* sprite = ListAt(Sprites_GreenBag, (bag - 1) * 2 + layer - 1, "IceCream_PackingMode.Sprites_GreenBag"))
      SetSprite(EntryOf(GreenBag_Objects, layer, "IceCream_PackingMode.GreenBag_Objects"), *sprite);
}

// Takes the item out of play before it flies. Without its drag the finger can no longer steer it,
// and the bag's trigger, which asks for a drag, ignores a second touch, so an item is packed once.
void IceCream_PackingMode::SetItemToBePurchased(engine::GameObject* item) {
  if (!item) return;
  auto* shop = item->GetBehaviour<ItemShop_IceCreamPackingMode>();
  if (engine::Behaviour* drag = item->FindBehaviour(IceCreamPacking_Drag::StaticClass())) item->RemoveBehaviour(drag);
  item->Remove<engine::BoxCollider>();
  world().device().Vibrate();
  if (shop) {
    SetShown(shop->CurrentItem_HandIndication.get(), false);
    shop->MoveCurrentItemInToBasket();
  }
  // A refusal earlier in this hold must not stay on screen once the item is in the bag.
  Show_WrongSelectionText(false);
  ShowWrongSelectionText = false;
}

// A missing copy counts as not packed, so its panel stays open.
bool IceCream_PackingMode::BagFull(int first, int last) const {
  for (int i = first; i <= last; ++i) {
    const engine::GameObject* copy = EntryOf(ItemsInTrolly_OBJS, i, "IceCream_PackingMode.ItemsInTrolly_OBJS");
    if (!copy || !copy->live()) return false;
  }
  return true;
}

// Runs after each landing, whichever panel is in play. The flag makes it act once: later landings
// return here, even after NextBag has hidden copies 0 to 3 again.
void IceCream_PackingMode::CheckItems_Panel1() {
  if (G::ItemsPanel1_PackingMode || !BagFull(0, 3)) return;
  RestartSceneTween(EntryOf(GreenBag_Objects, 0, "GreenBag_Objects"), "MoveOut_GreenBag");
  SetShown(EntryOf(NextButtons_Panels, 0, "NextButtons_Panels"), true);
  G::ItemsPanel1_PackingMode = true;
}

void IceCream_PackingMode::CheckItems_Panel2() {
  if (G::ItemsPanel2_PackingMode || !BagFull(4, 7)) return;
  RestartSceneTween(EntryOf(GreenBag_Objects, 0, "GreenBag_Objects"), "MoveOut_GreenBag");
  SetShown(EntryOf(NextButtons_Panels, 1, "NextButtons_Panels"), true);
  G::ItemsPanel2_PackingMode = true;
}

// No bag follows this one, so the check celebrates and shows NextButton_PackingMode instead of an
// entry of NextButtons_Panels.
void IceCream_PackingMode::CheckItems_Panel3() {
  if (G::ItemsPanel3_PackingMode || !BagFull(8, 11)) return;
  RestartSceneTween(EntryOf(GreenBag_Objects, 0, "GreenBag_Objects"), "MoveOut_GreenBag");
  if (const auto* sparkle = ListAt(FinalParticles, 1, "IceCream_PackingMode.FinalParticles")) (*sparkle)->Play();
  PlayCue(&S::ParticlesSounds, 0);
  SetShown(NextButton_PackingMode.get(), true);
  G::ItemsPanel3_PackingMode = true;
}

// The button is disabled at once so that a second tap cannot replay the change while it slides
// out. The bag is dressed before it moves in, or it would arrive with the old sprites.
void IceCream_PackingMode::NextBag(int button, int bag, int first_copy, int first_item, int last_item) {
  engine::GameObject* next = EntryOf(NextButtons_Panels, button, "NextButtons_Panels");
  RestartSceneTween(next, "MoveButton_Out");
  DisableButton(next);
  DressBag(bag);
  RestartSceneTween(EntryOf(GreenBag_Objects, 0, "GreenBag_Objects"), "MoveIn_GreenBag");
  ShowCopies(first_copy, first_copy + 3, false);
  ShowItems(first_item, last_item, true);
}

// Button 0 leads to bag 2: copies 0 to 3 are hidden and items 4 to 7 shown.
void IceCream_PackingMode::NextButton_Panel1Clicked() { NextBag(0, 2, 0, 4, 7); }
void IceCream_PackingMode::NextButton_Panel2Clicked() { NextBag(1, 3, 4, 8, -1); }

void IceCream_PackingMode::NextButtonClicked_PaymentMode() {
  DisableButton(NextButton_PackingMode.get());
  RestartSceneTween(&object(), "ShowMode_NextMode");
  InterstitialRequestOnNext(world());
}

// Changes the picture only. ShowWrongSelectionText, which keeps Dragged from refusing twice in a
// hold, is set by the callers beside this call, and a new caller must do the same.
void IceCream_PackingMode::Show_WrongSelectionText(bool value) {
  SetShown(WrongSelection.get(), value);
  RestartSceneTween(WrongSelection.get(), "ShowWrongSelectionImage");
}

void IceCream_PackingMode::WrongSelection_sound() { PlayShoppingSound(5); }

void IceCream_PackingMode::BasketEffect() {
  engine::GameObject* trolley = Trolly_Obj.get();
  if (trolley) world().tweens().Shake(*trolley, 5, 0.2f, 0).SetEase(engine::Ease::kLinear);
  PlayCue(&S::Buttons, 1);
  world().device().Vibrate();
}

void IceCream_PackingMode::BasketEffect_GreenBag() {
  RestartSceneTween(EntryOf(GreenBag_Objects, 1, "GreenBag_Objects"), "GreenBagEffect");
  world().device().Vibrate();
}

void IceCream_PackingMode::PopupFancySound() { PlayCue(&S::OtherzSounds, 28); }
void IceCream_PackingMode::PlaySoundsRandomly() { PlayPackingCheer(world()); }

void IceCream_PackingMode::PlayCharcterAnimation_2() {
  engine::GameObject* customer = CharacterObj.get();
  PlayCustomer(customer ? customer->child(0) : nullptr, "CaharcterAnimation2");
}

// ---- an item to pack ----

void ItemShop_IceCreamPackingMode::OnDestroyed() {
  if (instance == this) instance = nullptr;
}

// Two tweens with equal delay and time make the item shrink as it flies, both ending after 0.1 +
// 0.3 = 0.4 seconds. Only the move carries the completion call, so the landing is handled once.
void ItemShop_IceCreamPackingMode::MoveCurrentItemInToBasket() {
  engine::GameObject* item = CurrentItem.get();
  if (!item) item = &object();
  engine::Tweens& tweens = world().tweens();
  tweens.MoveLocal(*item, {5.3f, 2.45f, item->local_position().z}).Time(0.3f).Delay(0.1f).SetEase(engine::Ease::kLinear)
      .OnComplete(&object(), "AnimateCurrentItemIntoBasket");
  tweens.Scale(*item, {0.7f, 0.7f, item->local_scale().z}).Time(0.3f).Delay(0.1f).SetEase(engine::Ease::kLinear);
}

// The copy must be shown before the checks, because BagFull judges by live copies; checked
// earlier, the fourth item would not close its panel. Without a mode the swap still happens, but
// the sparkle and the checks are left out.
void ItemShop_IceCreamPackingMode::AnimateCurrentItemIntoBasket() {
  IceCream_PackingMode* mode = IceCream_PackingMode::instance;
  if (mode)
    if (const auto* sparkle = ListAt(mode->TaskParticles, 0, "IceCream_PackingMode.TaskParticles")) (*sparkle)->Play();
  SetShown(Current_ItemInTrolly.get(), true);
  SetShown(CurrentItem.get() ? CurrentItem.get() : &object(), false);
  if (SoundController* sounds = SoundController::instance) sounds->PlaySoundRadomly();
  if (!mode) return;
  mode->CheckItems_Panel1();
  mode->CheckItems_Panel2();
  mode->CheckItems_Panel3();
}

void ItemShop_IceCreamPackingMode::PlayParticlesRandomly() {
  IceCream_PackingMode* mode = IceCream_PackingMode::instance;
  if (!mode) return;
  const int n = world().random().Range(1, 6);
  // Draws 1 and 2 both give sparkle 1, 3 gives 2 and 5 gives 4. Sparkle 0 is never drawn here; the
  // landing plays it.
  const int i = n <= 2 ? 1 : n - 1;
  if (const auto* sparkle = ListAt(mode->TaskParticles, i, "IceCream_PackingMode.TaskParticles")) (*sparkle)->Play();
}

// ---- the drag and the bag ----

bool IceCreamPacking_Drag::Rules(DragRules& rules) {
  IceCream_PackingMode* mode = IceCream_PackingMode::instance;
  if (!mode) return false;
  SupermarketDragRules(rules, mode->CurrentDragItem_Pivot.get(), kHeldOrder, &mode->held_item());
  return true;
}

// The orders of bar code and label are kept in the mode, not in the item, so there is room for one
// held item at a time. Raising a second before the first is put back would overwrite them.
void IceCreamPacking_Drag::SetDrawOrder(int order) {
  IceCream_PackingMode* mode = IceCream_PackingMode::instance;
  auto* shop = object().GetBehaviour<ItemShop_IceCreamPackingMode>();
  if (!mode || !shop) return;
  engine::GameObject* bar_code = shop->CurrentItem_BarCode.get();
  engine::GameObject* label = shop->CurrentItem_WeightText.get();
  SetOrder(&object(), order);
  if (order == kHeldOrder) {
    mode->CurrentItemDrag_SoringOrder = OrderOf(&object());
    mode->CurrentItemDragChild1_SoringOrder = OrderOf(bar_code);
    mode->CurrentItemDragChild2_SoringOrder = OrderOf(label);
    // The label at 211 lies over the bar code at 210, and both over the item at 202.
    SetOrder(bar_code, 210);
    SetOrder(label, 211);
    engine::Log::Info("CurrentItem_WeightText SortingOrder: " + std::to_string(OrderOf(label)));
    // The first three children get fixed orders instead of saved ones: 59, 58, 58 at rest and 100
    // more while held.
    SetChildOrders(object(), {159, 158, 158});
  } else {
    SetOrder(bar_code, mode->CurrentItemDragChild1_SoringOrder);
    SetOrder(label, mode->CurrentItemDragChild2_SoringOrder);
    SetChildOrders(object(), {59, 58, 58});
  }
}

// The base class decides whether the press takes hold, so it runs first. A press that does not
// leaves both hints as they are.
void IceCreamPacking_Drag::Pressed() {
  DeliveryDrag::Pressed();
  IceCream_PackingMode* mode = IceCream_PackingMode::instance;
  if (!holding() || !mode) return;
  if (auto* shop = object().GetBehaviour<ItemShop_IceCreamPackingMode>())
    SetShown(shop->CurrentItem_HandIndication.get(), false);
  SetShown(mode->HandIndicator.get(), true);
}

// The item's own position is tested, not the finger's, and only after the base drag has had its
// turn at moving it.
void IceCreamPacking_Drag::Dragged() {
  DeliveryDrag::Dragged();
  IceCream_PackingMode* mode = IceCream_PackingMode::instance;
  if (!holding() || !mode || IceCream_PackingMode::ShowWrongSelectionText) return;
  if (!DropsOnto(object().position(), mode->TrollyRect.get())) return;
  // The goods go into the bag, not back into the trolley: said once per hold.
  mode->Show_WrongSelectionText(true);
  PlayShoppingSound(5);
  mode->BasketEffect();
  IceCream_PackingMode::ShowWrongSelectionText = true;
}

// The hold is read before the base call, which may end it; asked afterwards, the cleanup could be
// skipped. Clearing the flag lets the next hold be refused afresh.
void IceCreamPacking_Drag::Released() {
  const bool was_holding = holding();
  DeliveryDrag::Released();
  IceCream_PackingMode* mode = IceCream_PackingMode::instance;
  if (!was_holding || !mode) return;
  if (auto* shop = object().GetBehaviour<ItemShop_IceCreamPackingMode>())
    SetShown(shop->CurrentItem_HandIndication.get(), true);
  mode->Show_WrongSelectionText(false);
  IceCream_PackingMode::ShowWrongSelectionText = false;
  SetShown(mode->HandIndicator.get(), false);
}

void IceCreamPackingMode_CollisionScript::OnTriggerBegan(engine::GameObject& other) {
  IceCream_PackingMode* mode = IceCream_PackingMode::instance;
  // Only goods still to pack: a hint or the trolley passing the bag is not packed.
  if (!mode || !other.GetBehaviour<ItemShop_IceCreamPackingMode>() ||
      !other.FindBehaviour(IceCreamPacking_Drag::StaticClass()))
    return;
  mode->SetItemToBePurchased(&other);
  // The drag that would hide this hint in Released has just been removed, so it is hidden here.
  SetShown(mode->HandIndicator.get(), false);
}

// The number after a list is its length and must fit the bag arithmetic: 12 items and 12 copies
// are three bags of four, 6 sprites are three bags of two layers.
ENGINE_DEFINE_CLASS(IceCream_PackingMode, engine::Behaviour, c) {
  using P = IceCream_PackingMode;
  c.Field("CurrentDragItem_Pivot", &P::CurrentDragItem_Pivot);
  c.Field("CurrentItemDrag_SoringOrder", &P::CurrentItemDrag_SoringOrder);
  c.Field("CurrentItemDragChild1_SoringOrder", &P::CurrentItemDragChild1_SoringOrder);
  c.Field("CurrentItemDragChild2_SoringOrder", &P::CurrentItemDragChild2_SoringOrder);
  c.Field("CharacterObj", &P::CharacterObj);
  c.Field("Trolly_Obj", &P::Trolly_Obj);
  c.Field("TrollyRect", &P::TrollyRect);
  c.List("Trolly_Objs", &P::Trolly_Objs, 6);
  c.Field("WrongSelection", &P::WrongSelection);
  c.Field("HandIndicator", &P::HandIndicator);
  c.List("Items", &P::Items, 12);
  c.Field("DragItems", &P::DragItems);
  c.List("GreenBag_Objects", &P::GreenBag_Objects, 3);
  c.List("Sprites_GreenBag", &P::Sprites_GreenBag, 6);
  c.List("ItemsInTrolly_OBJS", &P::ItemsInTrolly_OBJS, 12);
  c.List("NextButtons_Panels", &P::NextButtons_Panels, 2);
  c.List("TaskParticles", &P::TaskParticles, 5);
  c.List("FinalParticles", &P::FinalParticles, 2);
  c.Field("NextButton_PackingMode", &P::NextButton_PackingMode);
  c.Method("SetActiveTrue_ItemsPanel1_OBJS", &P::SetActiveTrue_ItemsPanel1_OBJS);
  c.Method("SetActiveTrue_ItemsPanel2_OBJS", &P::SetActiveTrue_ItemsPanel2_OBJS);
  c.Method("SetActiveTrue_ItemsPanel3_OBJS", &P::SetActiveTrue_ItemsPanel3_OBJS);
  c.Method("SetActiveFalse_TrollyPanel1_OBJS", &P::SetActiveFalse_TrollyPanel1_OBJS);
  c.Method("SetActiveFalse_TrollyPanel2_OBJS", &P::SetActiveFalse_TrollyPanel2_OBJS);
  c.Method("SetActiveFalse_TrollyPanel3_OBJS", &P::SetActiveFalse_TrollyPanel3_OBJS);
  c.Method("ChangeGreenBag_Sprite1", &P::ChangeGreenBag_Sprite1);
  c.Method("ChangeGreenBag_Sprite2", &P::ChangeGreenBag_Sprite2);
  c.Method("ChangeGreenBag_Sprite3", &P::ChangeGreenBag_Sprite3);
  c.Method("SetItemToBePurchased", &P::SetItemToBePurchased);
  c.Method("CheckItems_Panel1", &P::CheckItems_Panel1);
  c.Method("CheckItems_Panel2", &P::CheckItems_Panel2);
  c.Method("CheckItems_Panel3", &P::CheckItems_Panel3);
  c.Method("NextButton_Panel1Clicked", &P::NextButton_Panel1Clicked);
  c.Method("NextButton_Panel2Clicked", &P::NextButton_Panel2Clicked);
  c.Method("NextButtonClicked_PaymentMode", &P::NextButtonClicked_PaymentMode);
  c.Method("WrongSelection_sound", &P::WrongSelection_sound);
  c.Method("BasketEffect", &P::BasketEffect);
  c.Method("BasketEffect_GreenBag", &P::BasketEffect_GreenBag);
  c.Method("PopupFancySound", &P::PopupFancySound);
  c.Method("PlaySoundsRandomly", &P::PlaySoundsRandomly);
  c.Method("PlayCharcterAnimation_2", &P::PlayCharcterAnimation_2);
}

ENGINE_DEFINE_CLASS(ItemShop_IceCreamPackingMode, engine::Behaviour, c) {
  using I = ItemShop_IceCreamPackingMode;
  c.Field("CurrentItem", &I::CurrentItem);
  c.Field("CurrentItem_BarCode", &I::CurrentItem_BarCode);
  c.Field("CurrentItem_WeightText", &I::CurrentItem_WeightText);
  c.Field("Current_ItemInTrolly", &I::Current_ItemInTrolly);
  c.Field("CurrentItem_HandIndication", &I::CurrentItem_HandIndication);
  c.Field("NextItem", &I::NextItem);
  c.Field("Basket", &I::Basket);
  // MoveCurrentItemInToBasket passes this name to its tween as text, so the two spellings must
  // stay the same.
  c.Method("AnimateCurrentItemIntoBasket", &I::AnimateCurrentItemIntoBasket);
  c.Method("PlayParticlesRandomly", &I::PlayParticlesRandomly);
}

ENGINE_DEFINE_CLASS(ItemsData_Trolly_IceCreamPackingMode, engine::Behaviour, c) {
  c.Field("PriceText", &ItemsData_Trolly_IceCreamPackingMode::PriceText);
}
ENGINE_DEFINE_CLASS(IceCreamPacking_Drag, DeliveryDrag, c) {}
ENGINE_DEFINE_CLASS(IceCreamPackingMode_CollisionScript, engine::Behaviour, c) {}

}  // namespace game
