/*
 * Runs the count of eight money pieces into the cash drawer, with a small change calculator beside
 * it. IceCream_PayCashDrag offers each piece its own place and passes a landing on to the live
 * IceCream_PayCash, which swaps the loose piece for its NewCash object, plays its sounds and
 * checks whether all eight are in. Progress lives in GameManager's static ItemDragged flags,
 * numbered 1 to 8, while the lists here count from 0. The calculator works on GameManager's paid
 * and total amounts, which the till resets when it starts.
 */
#include "supermarket/cash_count.h"

#include <initializer_list>

#include "factory/mixing_object_steps.h"
#include "frame/next_button.h"
#include "frame/game_manager.h"
#include "frame/list_at.h"
#include "frame/scene_tween_steps.h"
#include "platform/engine/tween.h"
#include "platform/engine/world.h"
#include "supermarket/shop_effects.h"

namespace game {

using S = SoundController;
using G = GameManager;

namespace {
constexpr int kPieces = 8;
constexpr int kHeldOrder = 1000;
}  // namespace

void IceCream_PayCash::OnDestroyed() {
  // A newer cash count may already have taken the reference in OnCreated; in that case it must
  // stay.
  if (instance == this) instance = nullptr;
}

void IceCream_PayCash::OnStart() {
  // The flags belong to GameManager and outlast this object, so without this a second visit would
  // begin with places already counted as filled.
  for (int k = 1; k <= kPieces; ++k) G::ItemDragged(k) = false;
  closed_ = false;
  PlayShoppingSound(20);
}

// Takes k from 0 to 7. The flag for the place, number k + 1, must be set before this runs, or
// AllCashPaid will not count the piece that has just landed.
void IceCream_PayCash::Delivered(int k) {
  SetShown(EntryOf(*this, DragItems, k), false);
  SetShown(EntryOf(*this, NewCash, k), true);
  SetShown(EntryOf(*this, Particles, k), true);
  AllCashPaid();
  // Coins chink, notes rustle; each piece adds its own little cheer.
  static const std::initializer_list<Cue> kSounds[kPieces] = {
      {{&S::OtherzSounds, 24}}, {{&S::OtherzSounds, 25}}, {{&S::ParticlesSounds, 3}}, {{&S::ParticlesSounds, 4}},
      {{&S::TaskSounds, 6}},    {{&S::TaskSounds, 7}},    {{&S::OtherzSounds, 25}},   {{&S::OtherzSounds, 25}}};
  static const int kAfter[kPieces] = {-1, 4, -1, 6, 17, -1, 22, 4};  // a last shopping cue, or none
  // Pieces 0 to 3 get cue 19 and pieces 4 to 7 get cue 16. Piece 4, for example, plays 16, then
  // its TaskSounds cue, then 17 from kAfter.
  PlayShoppingSound(k < 4 ? 19 : 16);
  if (k >= 0 && k < kPieces) {
    PlayCues(kSounds[k]);
    if (kAfter[k] >= 0) PlayShoppingSound(kAfter[k]);
  }
}

void IceCream_PayCash::AllCashPaid() {
  // One unset flag ends the check, so the pieces may land in any order.
  for (int k = 1; k <= kPieces; ++k)
    if (!G::ItemDragged(k)) return;
  // This method can also be called by name, so closed_ keeps the drawer from closing and cheering
  // a second time.
  if (closed_) return;
  closed_ = true;
  if (engine::GameObject* all_in = EntryOf(*this, Particles, kPieces))
    if (engine::ParticleSystem* p = all_in->particles()) p->Play();
  PlayCue(&S::ParticlesSounds, 0);
  RestartSceneTween(CashRack_Open.get(), "CashRackClosed");
}

void IceCream_PayCash::NextButtonClicked() {
  engine::GameObject* next = NextButton.get();
  DisableButton(next);
  // The button's old tweens are stopped before MoveNextButtonOut starts; in the other order this
  // would stop its exit as well.
  if (next) world().tweens().CancelAll(*next);
  if (next)
    if (engine::SceneTweens* tweens = next->scene_tweens()) tweens->PauseAll();
  RestartSceneTween(next, "MoveNextButtonOut");
  RestartSceneTween(&object(), "ShowFadeImage");
  InterstitialRequestOnNext(world());
}

void IceCream_PayCash::PlayCoinSound() { PlayShoppingSound(19); }
void IceCream_PayCash::PlayCashSound() { PlayShoppingSound(16); }
void IceCream_PayCash::CashRackSound() { PlayCue(&S::OtherzSounds, 14); }
void IceCream_PayCash::GotIt_sound() { PlayShoppingSound(23); }

bool IceCream_PayCashDrag::Rules(DragRules& rules) {
  IceCream_PayCash* cash = IceCream_PayCash::instance;
  if (!cash) return false;
  SupermarketDragRules(rules, cash->CurrentDragItem_Pivot.get(), kHeldOrder, &cash->held_item());
  // Name k, flag k + 1 and target k belong together, and the push order must stay the index order
  // because Delivered works with the same k. A shorter name list ends the loop early: six names
  // give six pieces.
  for (int k = 0; k < kPieces && k < static_cast<int>(cash->DragItems_Name.size()); ++k)
    rules.items.push_back({cash->DragItems_Name[static_cast<size_t>(k)], &G::ItemDragged(k + 1),
                           EntryOf(*cash, cash->DragItem_TargetOjects, k)});
  return true;
}

void IceCream_PayCashDrag::Pressed() {
  const engine::SpriteRenderer* s = object().sprite();
  // Read before the base press runs, so the order kept is the one the piece had before it was
  // picked up. A piece without a sprite counts as 0.
  const int found = s ? s->sorting_order : 0;
  DeliveryDrag::Pressed();
  IceCream_PayCash* cash = IceCream_PayCash::instance;
  // If the base press did not take hold of the piece, the stored order and the hint hand stay as
  // they are.
  if (!holding() || !cash) return;
  cash->CurrentItemDrag_SoringOrder = found;
  SetShown(cash->HandIndication.get(), false);
}

void IceCream_PayCashDrag::Delivered(int k) {
  if (IceCream_PayCash* cash = IceCream_PayCash::instance) cash->Delivered(k);
}

void IceCream_CashManager::SetActiveCashObjects() { SetShown(CashObj.get(), true); }

void IceCream_CashManager::CheckCashGivenByCustomer() {
  // Paying 20 on a bill of 15 stores a change of 5, and an exact payment stores 0. Paying 10
  // leaves the previously stored change untouched.
  if (G::CashPaidByCustomer >= G::TotalIngreidentsPrice) GiveChangeToCustomer();
}

void IceCream_CashManager::GiveChangeToCustomer() {
  G::CashChangeToCustomer = G::CashPaidByCustomer - G::TotalIngreidentsPrice;
}

engine::Routine IceCream_CashManager::CheckChangeLater() {
  co_await engine::WaitSeconds(0.5f);
  Check_ChangeCurrencyLeft();
}

ENGINE_DEFINE_CLASS(IceCream_PayCash, engine::Behaviour, c) {
  using P = IceCream_PayCash;
  c.List("DragItems", &P::DragItems, 8);
  c.List("DragItems_Name", &P::DragItems_Name, 8);
  c.List("DragItem_TargetOjects", &P::DragItem_TargetOjects, 8);
  c.List("NewCash", &P::NewCash, 8);
  c.List("Particles", &P::Particles, 9);
  c.Field("CurrentDragItem_Pivot", &P::CurrentDragItem_Pivot);
  c.Field("CurrentItemDrag_SoringOrder", &P::CurrentItemDrag_SoringOrder);
  c.Field("HandIndication", &P::HandIndication);
  c.Field("CashRack_Open", &P::CashRack_Open);
  c.Field("NextButton", &P::NextButton);
  // The registered names count from 1 and the pieces from 0, so Item_1_Dragged delivers piece 0.
  c.Action("Item_1_Dragged", [](P& p) { p.Delivered(0); });
  c.Action("Item_2_Dragged", [](P& p) { p.Delivered(1); });
  c.Action("Item_3_Dragged", [](P& p) { p.Delivered(2); });
  c.Action("Item_4_Dragged", [](P& p) { p.Delivered(3); });
  c.Action("Item_5_Dragged", [](P& p) { p.Delivered(4); });
  c.Action("Item_6_Dragged", [](P& p) { p.Delivered(5); });
  c.Action("Item_7_Dragged", [](P& p) { p.Delivered(6); });
  c.Action("Item_8_Dragged", [](P& p) { p.Delivered(7); });
  c.Method("AllCashPaid", &P::AllCashPaid);
  c.Method("NextButtonClicked", &P::NextButtonClicked);
  c.Method("PlayCoinSound", &P::PlayCoinSound);
  c.Method("PlayCashSound", &P::PlayCashSound);
  c.Method("CashRackSound", &P::CashRackSound);
  c.Method("GotIt_sound", &P::GotIt_sound);
  c.Method("NextButtonClicked_CashCountPopup", &P::NextButtonClicked_CashCountPopup);
}

ENGINE_DEFINE_CLASS(IceCream_PayCashDrag, DeliveryDrag, c) {}

ENGINE_DEFINE_CLASS(IceCream_CashManager, engine::Behaviour, c) {
  using M = IceCream_CashManager;
  c.Field("CashObj", &M::CashObj);
  c.Field("HandIndications_Cashier", &M::HandIndications_Cashier);
  c.Field("HandIndications_Customer", &M::HandIndications_Customer);
  c.Field("CashButtons_Cashier", &M::CashButtons_Cashier);
  c.Field("CashButtons", &M::CashButtons);
  c.Field("ChangeText", &M::ChangeText);
  c.Method("SetActiveCashObjects", &M::SetActiveCashObjects);
  c.Method("CheckCashGivenByCustomer", &M::CheckCashGivenByCustomer);
  c.Method("GiveChangeToCustomer", &M::GiveChangeToCustomer);
  // These names are bound to empty bodies, so calling one of them succeeds without changing the
  // amounts.
  for (const char* nothing : {"OneCoinButtonClicked", "TwoCoinsButtonClicked", "FiveRsButtonClicked",
                              "TenRsButtonClicked", "OneCoinButtonClicked_Cashier", "FiveRupeesButtonClicked_Cashier",
                              "TenRupeesButtonClicked_Cashier", "SetActiveFalse_CashButtons",
                              "SetActiveFalse_CashButtons_Cashier", "MoveCashButtonsOutside"})
    c.Action(nothing, [](M&) {});
  c.Method("GiveChangeCurrency", &M::GiveChangeCurrency);
  c.Method("TwoCoinButtonClicked_Cashier", &M::TwoCoinButtonClicked_Cashier);
  c.Method("Check_ChangeCurrencyLeft", &M::Check_ChangeCurrencyLeft);
}

}  // namespace game
