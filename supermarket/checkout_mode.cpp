/*
 * Runs the supermarket till. OnStart clears the bill and copies the weights onto the items; the
 * player drags an item to the scanner, whose trigger calls CheckoutMode::Scan to price it, add it
 * to GameManager's total and send it to the basket. When the flight ends,
 * AnimateCurrentItemIntoBasket brings up the next item or, after the last, opens the cash count.
 * The shared classes hold this flow, while the ice-cream classes supply the manager, the item and
 * drag classes and the flight. Two small helpers handle the payment choice and the price labels.
 */
#include "supermarket/checkout_mode.h"
#include "supermarket/held_item_order.h"

#include <string>

#include "ads/ads_handler.h"
#include "factory/mixing_object_steps.h"
#include "frame/next_button.h"
#include "frame/game_manager.h"
#include "frame/list_at.h"
#include "frame/scene_tween_steps.h"
#include "platform/engine/analytics.h"
#include "platform/engine/device.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "platform/engine/tween.h"
#include "platform/engine/world.h"
#include "supermarket/shop_effects.h"
#include "supermarket/shopping_holders.h"
#include "supermarket/weighing_mode.h"

namespace game {

using S = SoundController;
using G = GameManager;

namespace {

// Both orders go to SetHeldItemOrder together; the child's stays two below its parent's while the
// item is held.
constexpr int kHeldOrder = 202;
constexpr int kHeldChildOrder = 200;

// A label that is not set is skipped, so callers need no check of their own.
void SetText(const engine::ComponentRef<engine::Text>& text, const std::string& value) {
  if (engine::Text* t = text.get()) t->text = value;
}

}  // namespace

// ---- an item at the till ----

void CheckoutItem::PlayParticlesRandomly() {
  CheckoutMode* mode = Mode();
  if (!mode) return;
  const int r = world().random().Range(1, 6);
  // A draw of 3 gives entry 2 and a draw of 5 gives entry 4, the last of the five registered.
  // Entry 0 is not used, since the lowest result is 1.
  const int i = r <= 2 ? 1 : r - 1;  // 1 or 2 share the first sparkle
  if (engine::GameObject* o = EntryOf(mode->TaskParticles, i, "TaskParticles"))
    if (engine::ParticleSystem* p = o->particles()) p->Play();
}

void CheckoutItem::SetCashPaid() { SetText(CashPaidText, "Cash :" + std::to_string(G::CashPaidByCustomer) + "$"); }

// Puts the price on the label and keeps it in AsignValue. Scan calls this before it reads
// assigned(), so the order of those two steps matters.
void CheckoutItem::SetItemsPrice(int ItemPrice) {
  SetText(PriceText, std::to_string(ItemPrice) + "$");
  AsignValue = ItemPrice;
  engine::Log::Info("AsignValue :" + std::to_string(ItemPrice));
}

// Called by name when the flight tween completes. It swaps the carried item for its copy in the
// trolley and then follows NextItem, so the items form a chain in which only the last may have an
// empty link.
void CheckoutItem::AnimateCurrentItemIntoBasket() {
  SetShown(Current_ItemInTrolly.get(), true);
  SetShown(CurrentItem.get(), false);
  if (SoundController* sounds = SoundController::instance) sounds->PlaySoundRadomly();
  CheckoutMode* mode = Mode();
  engine::GameObject* next = NextItem.get();
  // An empty link means the last item is in the basket, so the cash count opens and the belt is
  // not started again.
  if (!next) {
    if (mode) mode->ShowNextMode();
    return;
  }
  next->SetActive(true);
  if (mode) {
    SetAnimatorEnabled(mode->Belt.get(), true);
    PlayStateFromStart(mode->Belt.get(), "CashMachineBeltAnimation");
  }
}

// ---- the till ----

void CheckoutMode::OnStart() {
  // These amounts are static in GameManager and outlast the till, so a new visit must clear them
  // before the first scan adds to them.
  G::TotalIngreidentsPrice = 0;
  G::CashPaidByCustomer = 0;
  PlayShoppingSound(21);
  const ShoppingManager* m = Manager();
  const size_t weights = m ? m->Items_TotalWeight.size() : 0;
  // After a skipped or partial weighing there are fewer weights than items: those items keep
  // the label the scene gave them.
  for (size_t i = 0; i < DragItems.size() && i < weights; ++i) {
    engine::GameObject* item = DragItems[i].get();
    // The class to look for comes from the concrete till, and the cast holds only while
    // ItemClass() names a class derived from CheckoutItem.
    CheckoutItem* shop = item ? static_cast<CheckoutItem*>(item->FindBehaviour(ItemClass())) : nullptr;
    if (!shop) continue;
    const std::string w = std::to_string(m->Items_TotalWeight[i]);
    SetText(shop->CurrentItem_WeightText, w);
    // The copy in the trolley carries its own label, which must show the same weight once it
    // replaces the scanned item.
    if (engine::GameObject* copy = shop->Current_ItemInTrolly.get())
      if (ItemsData_Trolly* label = copy->GetBehaviour<ItemsData_Trolly>())
        if (engine::Text* t = label->PriceText.get()) t->text = w;
  }
  Begin();
}

void CheckoutMode::Scan(engine::GameObject& item) {
  // Only a checkout item that is still to be scanned: a hand, a hint or a coin passing over
  // the scanner adds nothing to the bill.
  auto* shop = static_cast<CheckoutItem*>(item.FindBehaviour(ItemClass()));
  engine::Behaviour* drag = item.FindBehaviour(DragClass());
  // Both behaviours must be present. The drag is removed below, so an item that touches the
  // scanner again stops here and is billed once.
  if (!shop || !drag) return;
  SetShown(ScannerLight.get(), true);
  PlayStateFromStart(ScannerLight.get(), "ScannerLight");
  // The item can no longer be picked up or meet the scanner from here on, which leaves the flight
  // tween alone in moving it.
  item.RemoveBehaviour(drag);
  item.Remove<engine::BoxCollider>();
  // Set before FlyIntoBasket, so the flight starts from the scanner and not from where the player
  // held the item.
  item.SetLocalPosition(ScannedAt());
  world().device().Vibrate();
  SetShown(shop->CurrentItem_HandIndication.get(), false);
  shop->SetItemsPrice(shop->CurrentItemPrice);
  // With 12 on the bill and an item priced at 5, the total becomes 17 and the label reads "Total
  // :17$".
  G::TotalIngreidentsPrice += shop->assigned();
  engine::Log::Info("GameManager.TotalIngreidentsPrice :" + std::to_string(G::TotalIngreidentsPrice));
  if (engine::Text* total = shop->TotalText.get())
    total->text = "Total :" + std::to_string(G::TotalIngreidentsPrice) + "$";
  FlyIntoBasket(item, *shop);
  PlayNewParticles(1);
  PlayCue(&S::GameSounds, 32);
  SetShown(HandIncations_Scanner.get(), false);
}

void CheckoutMode::PlayNewParticles(int i) const {
  // The label passed to ListAt is built from the concrete class's name, so it tells which till the
  // list belongs to.
  if (const auto* sparkle = ListAt(NewParticles, i, class_info().name() + ".NewParticles")) (*sparkle)->Play();
}

void CheckoutMode::ShowNextMode() {
  // Opens the cash count popup over the till; the change to the next mode is a separate tween,
  // ShowMode_NextMode.
  RestartSceneTween(&object(), "Show_CashCountPopup");
  PlayNewParticles(2);
  PlayCue(&S::ParticlesSounds, 0);
}

void CheckoutMode::PopupFancySound() { PlayCue(&S::OtherzSounds, 28); }

void CheckoutMode::BasketEffect() {
  ShakeAndBuzz(TrollyCollider_Obj.get(), BasketShake(), 0.3f, 0);
  PlaySoundsRandomly();
  PlayNewParticles(0);
}

void CheckoutMode::PlaySoundsRandomly() {
  // The number PlayCheer returns also decides whether the customer joins in: 5 animates her, 6
  // does not.
  if (PlayCheer(world()) <= 5) PlayCharcterAnimation_2();
}

void CheckoutMode::PlayCharcterAnimation_2() {
  engine::GameObject* customer = CharacterObj.get();
  // Her animator sits on child 0, not on CharacterObj itself.
  PlayCustomer(customer ? customer->child(0) : nullptr, "CaharcterAnimation2");
}

// ---- the ice-cream till ----

void IceCream_PaymentMode::OnDestroyed() {
  // Clears the reference only if it still points here, so a till created later keeps its own.
  if (instance == this) instance = nullptr;
}

// These three hooks fit the shared till to the ice-cream items. OnStart reads the weights through
// Manager(), and Scan accepts an object only if it has behaviours of both classes.
ShoppingManager* IceCream_PaymentMode::Manager() const { return IceCreamShoppingManager::instance; }
const engine::ClassInfo& IceCream_PaymentMode::ItemClass() const { return ItemShop_IceCreamPaymentMode::StaticClass(); }
const engine::ClassInfo& IceCream_PaymentMode::DragClass() const { return IceCreamPayment_Drag::StaticClass(); }

void IceCream_PaymentMode::Begin() { DressTrolley(world(), Trolly_Objs, "IceCream_PaymentMode.Trolly_Objs"); }

void IceCream_PaymentMode::FlyIntoBasket(engine::GameObject& item, CheckoutItem& shop) {
  engine::GameObject* flying = shop.CurrentItem.get();
  // Without a separate CurrentItem the scanned object itself makes the flight.
  if (!flying) flying = &item;
  engine::Tweens& tweens = world().tweens();
  // Move and scale share the same delay and length, so the item reaches its place and its small
  // size together after 0.4 seconds. Completion is reported to item, not to flying, because item
  // carries the CheckoutItem that has the named method.
  tweens.MoveLocal(*flying, {2, 2.7f, 0}).Time(0.3f).Delay(0.1f).SetEase(engine::Ease::kLinear)
      .OnComplete(&item, "AnimateCurrentItemIntoBasket");
  tweens.Scale(*flying, {0.6f, 0.6f, flying->local_scale().z}).Time(0.3f).Delay(0.1f).SetEase(engine::Ease::kLinear);
}

void IceCream_PaymentMode::SkipButtonClicked_PaymentMode() {
  if (AdsHandler* ads = FindAdsHandler(world())) {
    // The callback may run after this mode is gone, so it captures an object reference instead of
    // this and does nothing if the object no longer exists.
    engine::ObjectRef mode(&object());
    ads->ShowRewardedAdsBoth([mode] {
      // Called by its registered name, so this string must match the one in the class registration
      // below.
      if (engine::GameObject* o = mode.get()) o->Call("Show_CashCountMode");
    });
    world().analytics().LogEvent("RewardedVideo Ad is Called ");
  }
  SetShown(SkipButton_PaymentMode.get(), false);
}

void IceCream_PaymentMode::Show_CashCountMode() { RestartSceneTween(&object(), "ShowMode_NextMode"); }

void IceCream_PaymentMode::NextButtonClicked_PaymentMode() {
  // Hidden first, so a second tap cannot start the mode change again.
  SetShown(NextButton_PaymentMode.get(), false);
  RestartSceneTween(&object(), "ShowMode_NextMode");
  InterstitialRequestOnNext(world());
}

// ---- holding an item, and the scanner ----

bool CheckoutDrag::Rules(DragRules& rules) {
  CheckoutMode* mode = Mode();
  if (!mode) return false;
  SupermarketDragRules(rules, mode->CurrentDragItem_Pivot.get(), kHeldOrder, &mode->held_item());
  return true;
}

void CheckoutDrag::SetDrawOrder(int order) {
  CheckoutMode* mode = Mode();
  if (!mode) return;
  // The remembered orders live on the mode, so its drags share them; this relies on one item being
  // held at a time.
  SetHeldItemOrder(object(), order, kHeldOrder, kHeldChildOrder, &mode->CurrentItemDrag_SoringOrder,
                   mode->CurrentItemDragChild_SoringOrder);
}

void CheckoutDrag::Pressed() {
  DeliveryDrag::Pressed();
  CheckoutMode* mode = Mode();
  // holding() is asked after the base press, which decides whether the item was taken.
  if (!holding() || !mode) return;
  SetShown(mode->HandIncations_Scanner.get(), true);
  if (auto* shop = object().GetBehaviour<CheckoutItem>()) SetShown(shop->CurrentItem_HandIndication.get(), false);
}

void CheckoutDrag::Released() {
  // Read before the base release, which ends the hold; asked afterwards, it could no longer tell
  // whether this item had been held.
  const bool was_holding = holding();
  DeliveryDrag::Released();
  CheckoutMode* mode = Mode();
  if (!was_holding || !mode) return;
  SetShown(mode->HandIncations_Scanner.get(), false);
  // An item let go before it was scanned gets its hint hand back, while the scanner's hint goes
  // away.
  if (auto* shop = object().GetBehaviour<CheckoutItem>()) SetShown(shop->CurrentItem_HandIndication.get(), true);
}

void CheckoutScanner::OnTriggerBegan(engine::GameObject& other) {
  // Passes on whatever enters the trigger; Scan itself sorts out what is not an unscanned item.
  if (CheckoutMode* mode = Mode()) mode->Scan(other);
}

void PayementOptions_Popup::CurrentButtonClciked(int itemNumber) {
  IceCreamShoppingManager::CurrentPayementOption_Selected = itemNumber;
  engine::Log::Info("CurrentPayementOption_Selected : " + std::to_string(itemNumber));
  SetShown(CashCount_PopupObj.get(), true);
  // IceCream_PaymentMode is this popup's object reference here, not the till class of the same
  // name.
  SetShown(IceCream_PaymentMode.get(), false);
  object().SetActive(false);
}

void ItemsPriceList::OnShown() {
  // Button numbers count from 1, so button 1 shows PriceList[0]. If there is no such entry, the
  // label keeps its text.
  if (const int* price = ListAt(*this, PriceList, Button_ItemNumber - 1))
    if (engine::Text* t = Perkg_Text.get()) t->text = std::to_string(*price);
}

ENGINE_DEFINE_CLASS(CheckoutItem, engine::Behaviour, c) {
  using I = CheckoutItem;
  c.Field("CurrentItem", &I::CurrentItem);
  c.Field("CurrentItem_HandIndication", &I::CurrentItem_HandIndication);
  c.Field("CurrentItemPrice", &I::CurrentItemPrice);
  c.Field("CurrentItem_WeightText", &I::CurrentItem_WeightText);
  c.Field("Current_ItemInTrolly", &I::Current_ItemInTrolly);
  c.Field("NextItem", &I::NextItem);
  c.Field("PriceText", &I::PriceText);
  c.Field("TotalText", &I::TotalText);
  c.Field("CashPaidText", &I::CashPaidText);
  c.Method("PlayParticlesRandomly", &I::PlayParticlesRandomly);
  c.Method("SetCashPaid", &I::SetCashPaid);
  c.Method("SetItemsPrice", &I::SetItemsPrice);
  c.Method("AnimateCurrentItemIntoBasket", &I::AnimateCurrentItemIntoBasket);
}

ENGINE_DEFINE_CLASS(CheckoutMode, engine::Behaviour, c) {
  using C = CheckoutMode;
  c.List("DragItems", &C::DragItems, 1);
  c.Field("CurrentDragItem_Pivot", &C::CurrentDragItem_Pivot);
  c.Field("CurrentItemDrag_SoringOrder", &C::CurrentItemDrag_SoringOrder);
  c.Field("CurrentItemDragChild_SoringOrder", &C::CurrentItemDragChild_SoringOrder);
  c.Field("ScannerLight", &C::ScannerLight);
  c.Field("HandIncations_Scanner", &C::HandIncations_Scanner);
  c.Field("Belt", &C::Belt);
  c.Field("CharacterObj", &C::CharacterObj);
  c.Field("TrollyCollider_Obj", &C::TrollyCollider_Obj);
  c.List("TaskParticles", &C::TaskParticles, 5);
  c.List("NewParticles", &C::NewParticles, 3);
  c.Method("ShowNextMode", &C::ShowNextMode);
  c.Method("PopupFancySound", &C::PopupFancySound);
  c.Method("BasketEffect", &C::BasketEffect);
  c.Method("PlaySoundsRandomly", &C::PlaySoundsRandomly);
  c.Method("PlayCharcterAnimation_2", &C::PlayCharcterAnimation_2);
  c.Method("NextButtonClicked", &C::NextButtonClicked);
}

ENGINE_DEFINE_CLASS(IceCream_PaymentMode, CheckoutMode, c) {
  using C = IceCream_PaymentMode;
  c.List("Trolly_Objs", &C::Trolly_Objs, 6);
  c.Field("NextButton_PaymentMode", &C::NextButton_PaymentMode);
  c.Field("SkipButton_PaymentMode", &C::SkipButton_PaymentMode);
  c.Method("SkipButtonClicked_PaymentMode", &C::SkipButtonClicked_PaymentMode);
  c.Method("Show_CashCountMode", &C::Show_CashCountMode);
  c.Method("NextButtonClicked_PaymentMode", &C::NextButtonClicked_PaymentMode);
}

ENGINE_DEFINE_CLASS(CheckoutDrag, DeliveryDrag, c) {}
ENGINE_DEFINE_CLASS(CheckoutScanner, engine::Behaviour, c) {}
// Pressed and Released look for a CheckoutItem, so a till's own item class must keep it as its
// parent.
ENGINE_DEFINE_CLASS(ItemShop_IceCreamPaymentMode, CheckoutItem, c) {}
ENGINE_DEFINE_CLASS(IceCreamPayment_Drag, CheckoutDrag, c) {}
ENGINE_DEFINE_CLASS(IceCreamPayment_ScannerCollisionScript, CheckoutScanner, c) {}

ENGINE_DEFINE_CLASS(PayementOptions_Popup, engine::Behaviour, c) {
  c.Field("CashCount_PopupObj", &PayementOptions_Popup::CashCount_PopupObj);
  c.Field("IceCream_PaymentMode", &PayementOptions_Popup::IceCream_PaymentMode);
  c.Method("CurrentButtonClciked", &PayementOptions_Popup::CurrentButtonClciked);
}

ENGINE_DEFINE_CLASS(ItemsPriceList, engine::Behaviour, c) {
  c.Field("PriceList", &ItemsPriceList::PriceList);
  c.Field("Perkg_Text", &ItemsPriceList::Perkg_Text);
  c.Field("Button_ItemNumber", &ItemsPriceList::Button_ItemNumber);
}

}  // namespace game
