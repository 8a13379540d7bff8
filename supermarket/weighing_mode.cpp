/*
 * Runs the scale one item at a time, from shelf to pan to trolley. A shelf drag delivers to
 * Item_Dragged, which takes the mode's single held place; ScoreScript counts up and reports to
 * Calculate_ItemWeight, which writes the labels and opens the item's icon. The icon brings up the
 * weight tag, the tag's end shows the bar code, and AddDragAgain_CurrentDragItem adds a second
 * drag that WeighingTrolleyTrigger finishes in SetCurrentItem_inTrolly. These steps share
 * CurrentDrag_Item, waiting_ and GameManager's static flags. IceCream_WeightMode fills the hooks
 * with its buttons, hints and trolley.
 */
#include "supermarket/weighing_mode.h"
#include "supermarket/held_item_order.h"

#include "ads/ads_handler.h"
#include "factory/mixing_object_steps.h"
#include "frame/next_button.h"
#include "frame/game_manager.h"
#include "frame/list_at.h"
#include "frame/relays.h"
#include "frame/scene_tween_steps.h"
#include "frame/shopping_sounds.h"
#include "frame/sprite_swap.h"
#include "platform/engine/analytics.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "platform/engine/world.h"
#include "supermarket/shop_effects.h"
#include "supermarket/shopping_holders.h"

namespace game {

using S = SoundController;
using G = GameManager;

namespace {

// Both drags pass this pair for the item and its first child, so an item is layered alike on its
// way to the pan and to the trolley.
constexpr int kHeldOrder = 202;
constexpr int kHeldChildOrder = 200;

void SetText(const engine::ComponentRef<engine::Text>& text, const std::string& value) {
  if (engine::Text* t = text.get()) t->text = value;
}

}  // namespace

// ---- the scale's display ----

void ScoreScript::OnDestroyed() {
  // Cleared only while it still points here, so the end of an old display does not wipe out a
  // reference to another one.
  if (Instance == this) Instance = nullptr;
}

void ScoreScript::Enable() {
  enabled_ = true;
  StartRoutine(Count());
  // The result is drawn before the counting shows anything. Range leaves out its upper bound, so
  // Target is 8 to 14.
  Target = world().random().Range(8, 15);
  SetWeight = true;
}

void ScoreScript::Disable() {
  enabled_ = false;
  // Ends the endless loop in Count. The numbers below go back to zero but Weight_Text is left
  // alone, so the last reading stays visible.
  StopAllRoutines();
  i = Target = price = 0;
  SetWeight = false;
}

void ScoreScript::SetFlourWeight() { StartRoutine(Count()); }

engine::Routine ScoreScript::Count() {
  while (true) {
    // This wait comes before the first Step, so Enable can start the routine first and still have
    // Target and SetWeight in place when counting begins.
    co_await engine::WaitSeconds(0.002f);
    Step();
    co_await engine::WaitSeconds(0.02f);
  }
}

void ScoreScript::Step() {
  // Each step shows one number. Counting from 0 to a Target of 10 takes eleven steps, 0 to 10,
  // with at least 0.022 seconds of waiting for each. While SetWeight is false only `i` moves on.
  if (SetWeight) {
    price = i;
    // The counting tick runs on under the numbers rather than restarting at each one.
    const SoundController* sounds = SoundController::instance;
    const auto* tick = sounds ? ListAt(*sounds, sounds->OtherzSounds, 14) : nullptr;
    if (tick && !(*tick)->IsPlaying()) (*tick)->Play();
    SetText(Weight_Text, std::to_string(price));
    if (i >= Target) {
      // Stored before the mode is told, because Calculate_ItemWeight writes its labels from this
      // value.
      G::CurrentItemWeight = price;
      PlayCue(&S::OtherzSounds, 2);
      const int weight = price;
      // The routine is stopped and the flag dropped before the mode is called, so one Enable hands
      // over one weight.
      StopAllRoutines();
      SetWeight = false;
      if (WeighingMode* mode = Owner()) mode->Calculate_ItemWeight(weight);
    }
  }
  ++i;
}

// ---- the links of a weighable item ----

void RecieptButton_Script::Enable() {
  // Collider, colour tween and hint go on together to invite the tap.
  // WeighingMode::Item_ButtonIconClicked takes the hint away again.
  engine::GameObject* icon = ReciptButton_Obj.get();
  SetColliderEnabled(icon, true);
  RestartSceneTween(icon, "ColorAnimation");
  SetShown(HandIndication.get(), true);
}

// ---- the mode ----

std::string WeighingMode::ListName(const char* field) const { return class_info().name() + "." + field; }
// The steps below rely on these positions: 2 is the display that carries the counter, 4 the weight
// tag and 5 the tag's text.
engine::GameObject* WeighingMode::Machine(int i) const { return EntryOf(WeightMachine_Objects, i, ListName("WeightMachine_Objects")); }
// Hint 2 belongs to the trip to the pan. Hints 0 and 1 belong to the trip to the trolley: 0 while
// the weighed item rests, 1 while it is held.
engine::GameObject* WeighingMode::Hint(int i) const { return EntryOf(HandIndications, i, ListName("HandIndications")); }

RecieptButton_Script* WeighingMode::Receipt() const {
  // Null when no item is current or when the item has no such script, so callers test the result
  // before using its links.
  engine::GameObject* item = CurrentDrag_Item.get();
  return item ? item->GetBehaviour<RecieptButton_Script>() : nullptr;
}

// The item is checked as well as the flag: if it is destroyed while it waits, the pan counts as
// free again.
bool WeighingMode::ItemWaiting() const { return waiting_ && CurrentDrag_Item.get(); }

void WeighingMode::OnShown() {
  // The manager gets the address of this mode's list, so the mode shown last supplies the weighing
  // sounds.
  if (ShoppingSoundManager* m = ShoppingSoundManager::instance) m->weighing_sounds = &Sounds;
}

void WeighingMode::OnStart() {
  // These values are static and outlast the mode, so a second visit would otherwise begin with
  // items already marked as weighed.
  G::CurrentItemWeight = 0;
  for (int k = 1; k <= 16; ++k) G::ItemDragged(k) = false;
  G::ItemsWeightCalculated = false;
}

void WeighingMode::Item_Dragged(engine::GameObject* item) {
  if (!item) return;
  // Trades the held draw orders for the two kept in the mode, now that the item has left the hand.
  SetOrder(item, CurrentItemDrag_SoringOrder);
  SetOrder(item->child(0), CurrentItemDragChild_SoringOrder);
  RestartSceneTween(item, "Move_Item");
  CurrentDrag_Item = engine::ObjectRef(item);
  // The item keeps the mode's one held place until it reaches the trolley: nothing else can be
  // put on the pan meanwhile, so no weight goes to the wrong item.
  waiting_ = true;
  // The same slot that the shelf drags receive through held_item(), so they see it as occupied
  // too.
  held_ = engine::ObjectRef(item);
  SetShown(Hint(2), false);
  ItemOnPan();
}

void WeighingMode::Enable_ScoreScript() {
  if (engine::GameObject* display = Machine(2))
    if (ScoreScript* counter = display->GetBehaviour<ScoreScript>()) counter->Enable();
}

void WeighingMode::Disable_ScoreScript() {
  if (engine::GameObject* display = Machine(2))
    if (ScoreScript* counter = display->GetBehaviour<ScoreScript>()) counter->Disable();
}

void WeighingMode::Calculate_ItemWeight(int weight) {
  // Without a manager only the record is lost; the labels and the icon still go ahead.
  if (ShoppingManager* m = Manager()) m->Items_TotalWeight.push_back(weight);
  // Safe to follow the push because `weight` is a copy: Disable zeroes the counter's own price.
  Disable_ScoreScript();
  if (RecieptButton_Script* receipt = Receipt()) receipt->Enable();
  WriteWeight(G::CurrentItemWeight);
}

void WeighingMode::WriteWeight(int weight) {
  const std::string text = std::to_string(weight);
  // One weight goes to three places: the printed tag, the item's own price and the label of its
  // trolley copy. A count that ended at 11 puts "11" on each. The copy is labelled here, ahead of
  // SetCurrentItem_inTrolly, which shows it.
  if (engine::GameObject* tag_text = Machine(5))
    if (engine::Text* t = tag_text->Get<engine::Text>()) t->text = text;
  RecieptButton_Script* receipt = Receipt();
  if (!receipt) return;
  SetText(receipt->PriceText, text);
  if (engine::GameObject* copy = receipt->ItemInTrolly.get())
    if (ItemsData_Trolly* label = copy->GetBehaviour<ItemsData_Trolly>()) SetText(label->PriceText, text);
}

void WeighingMode::Item_ButtonIconClicked(int ItemNumber) {
  // All icons are closed, not just the one tapped, so a second tap cannot bring the tag up again.
  // The colour tween may be paused halfway through a tint, hence the return to opaque white.
  for (const engine::ObjectRef& icon : IconzButtons_WeightMachine) {
    SetColliderEnabled(icon.get(), false);
    PauseSceneTween(icon.get(), "ColorAnimation");
    TintOpaqueWhite(icon.get());
  }
  if (RecieptButton_Script* receipt = Receipt()) SetShown(receipt->HandIndication.get(), false);
  Enable_WeightTagObject();
  // ItemNumber counts from 1: item 3 plays entry 2.
  if (const auto* sparkle = ListAt(WeightButton_Particles, ItemNumber - 1, ListName("WeightButton_Particles")))
    (*sparkle)->Play();
}

void WeighingMode::Enable_WeightTagObject() { SetShown(Machine(4), true); }
void WeighingMode::Disable_WeightTagObject() { SetShown(Machine(4), false); }

// Changes only the draw order of the tag's text for the printing; the text itself was written by
// WriteWeight. WeightTag_AnimationCompleted sets the order for the printed state.
void WeighingMode::Set_WeightTagText() { SetOrder(Machine(5), TagOrderPrinting()); }

void WeighingMode::WeightTag_AnimationCompleted() {
  // The loose tag goes and the item's bar code appears in the same step, so the label seems to
  // move onto the item.
  Disable_WeightTagObject();
  if (RecieptButton_Script* receipt = Receipt()) SetShown(receipt->BarCode.get(), true);
  SetOrder(Machine(5), TagOrderPrinted());
  PlayCue(Sounds, 1, "weighing Sounds");
  // Comes last, once the tag and bar code are settled, so a branch can swap its buttons on top of
  // that state.
  TagPrinted();
}

void WeighingMode::AddDragAgain_CurrentDragItem() {
  engine::GameObject* item = CurrentDrag_Item.get();
  // A repeated call stops here, before it can set the flag or show the hint again. Once the item
  // is in the trolley waiting_ is false, which stops it as well.
  if (!item || !waiting_ || item->FindBehaviour(ReturnDrag())) return;  // one return drag per item
  item->AddBehaviour(ReturnDrag());
  // This flag is what lets WeighingTrolleyTrigger accept the item and WeighingReturnDrag switch
  // its hints.
  G::ItemsWeightCalculated = true;
  SetShown(Hint(0), true);
  ReadyForTrolley();
}

void WeighingMode::SetCurrentItem_inTrolly() {
  engine::GameObject* item = CurrentDrag_Item.get();
  if (!item) return;
  if (RecieptButton_Script* receipt = Receipt()) SetShown(receipt->ItemInTrolly.get(), true);
  // The item is hidden rather than destroyed, so CurrentDrag_Item still refers to it; waiting_
  // below is what tells that the pan is free.
  item->SetActive(false);
  if (engine::GameObject* display = Machine(2))
    if (engine::Text* t = display->Get<engine::Text>()) t->text = "0";
  // From here ItemWaiting is false, and the shelf drags are given the pan as a target again.
  waiting_ = false;
  held_ = engine::ObjectRef();
  BasketEffect();
  // Flag k belongs to name k - 1, as paired in WeighingShelfDrag::Rules. With five names, flags 1
  // to 5 must all be set. Since one item is handled at a time, a full set at this point means that
  // the last one has just reached the trolley.
  for (int k = 1; k <= static_cast<int>(DragItems_Name.size()); ++k)
    if (!G::ItemDragged(k)) return;
  AllWeighed();
}

void WeighingMode::PopupFancySound() { PlayCue(&S::OtherzSounds, 28); }

void WeighingMode::BasketEffect() {
  ShakeAndBuzz(TrollyCollider_Obj.get(), BasketShake(), 0.3f, 0);
  PlaySoundsRandomly();
  if (const auto* sparkle = ListAt(NewParticles, 0, ListName("NewParticles"))) (*sparkle)->Play();
}

void WeighingMode::PlaySoundsRandomly() {
  // Draws 1 to 5 are the ones with a voice cue, so the customer moves along with the voice.
  if (PlayCheer(world()) <= 5) PlayCharcterAnimation_2();
}

void WeighingMode::PlayCharcterAnimation_2() {
  engine::GameObject* customer = CharacterObj.get();
  // The animator sits on the first child of CharacterObj. A missing customer passes null, which
  // PlayCustomer ignores.
  PlayCustomer(customer ? customer->child(0) : nullptr, "CaharcterAnimation2");
}

void WeighingMode::WrongSelection_sound() { PlayShoppingSound(5); }

void WeighingMode::PlayFinalParticles() {
  if (const auto* sparkle = ListAt(NewParticles, 2, ListName("NewParticles"))) (*sparkle)->Play();
  PlayCue(&S::VoiceSounds, 19);
}

// ---- the ice-cream branch ----

void IceCream_WeightMode::OnDestroyed() {
  if (instance == this) instance = nullptr;
}

void IceCream_WeightMode::OnStart() {
  // The shared flags are cleared first; dressing the trolley depends only on the saved choice and
  // the manager's pictures.
  WeighingMode::OnStart();
  SetCurrentTrolly();
}

ShoppingManager* IceCream_WeightMode::Manager() const { return IceCreamShoppingManager::instance; }
// AddDragAgain_CurrentDragItem uses this class both to look for an existing return drag and to add
// one, so the two cannot disagree.
const engine::ClassInfo& IceCream_WeightMode::ReturnDrag() const { return IceCream_WeightModeDrag2::StaticClass(); }

void IceCream_WeightMode::SetCurrentTrolly() { DressTrolley(world(), Trolly_Objs, "IceCream_WeightMode.Trolly_Objs"); }

void IceCream_WeightMode::ItemOnPan() {
  // Button 0 stays up from the item's arrival on the pan until its tag is printed. TagPrinted then
  // swaps it for button 1, which ReadyForTrolley hides.
  SetShown(EntryOf(*this, ScannerButtons, 0), true);
  SetShown(EntryOf(*this, ScannerButtons, 1), false);
}

void IceCream_WeightMode::TagPrinted() {
  SetShown(EntryOf(*this, ScannerButtons, 1), true);
  SetShown(EntryOf(*this, ScannerButtons, 0), false);
}

void IceCream_WeightMode::ReadyForTrolley() {
  // The tick has done its work: it clicks and goes, so the trolley's hint is the only one up.
  PlayCue(&S::Buttons, 1);
  SetShown(EntryOf(*this, ScannerButtons, 1), false);
}

void IceCream_WeightMode::AllWeighed() {
  // Only Next is left to do: nothing else on the scale asks for a finger.
  for (int i : {0, 1}) SetShown(EntryOf(*this, ScannerButtons, i), false);
  for (int i : {0, 1, 2}) SetShown(Hint(i), false);
  SetShown(NextButton_WeightMode.get(), true);
  SetShown(SkipButton_WeightMode.get(), false);
  PlayFinalParticles();
}

void IceCream_WeightMode::SkipButtonClicked_WeightMode() {
  if (AdsHandler* ads = FindAdsHandler(world())) {
    // The reward may come after the mode is gone; it then has nothing left to skip.
    engine::ObjectRef mode(&object());
    ads->ShowRewardedAdsBoth([mode] {
      if (engine::GameObject* o = mode.get()) o->Call("ShowPayementMode");
    });
    world().analytics().LogEvent("RewardedVideo Ad is Called ");
  }
  // Hidden whether or not an ads handler was found, and without waiting for the reward.
  SetShown(SkipButton_WeightMode.get(), false);
}

// Skip's reward and the Next button both leave through this same tween, so the mode has one way
// out.
void IceCream_WeightMode::ShowPayementMode() { RestartSceneTween(&object(), "ShowMode_NextMode"); }

void IceCream_WeightMode::NextButtonClicked_WeightMode() {
  InterstitialRequestOnNext(world());
  SetShown(NextButton_WeightMode.get(), false);
  RestartSceneTween(&object(), "ShowMode_NextMode");
}

// ---- the drags and the trolley ----

bool WeighingShelfDrag::Rules(DragRules& rules) {
  WeighingMode* mode = Mode();
  if (!mode) return false;
  SupermarketDragRules(rules, mode->CurrentDrag_Pivot.get(), kHeldOrder, &mode->held_item());
  rules.remove_collider = false;  // the weighed item is picked up again to go to the trolley
  // The rules go back without any items, so a shelf item dragged now has nowhere to be delivered.
  if (mode->ItemWaiting()) return true;  // the pan is taken: nothing is weighed now
  engine::GameObject* pan = EntryOf(mode->DragItem_TargetOjects, 0, "DragItem_TargetOjects");
  // Names count from 0 and flags from 1: name 0 sets ItemDragged(1). The limit of 16 matches the
  // flags that OnStart clears. All names share one target, the pan.
  for (size_t k = 0; k < mode->DragItems_Name.size() && k < 16; ++k)
    rules.items.push_back({mode->DragItems_Name[k], &G::ItemDragged(static_cast<int>(k) + 1), pan});
  return true;
}

void WeighingShelfDrag::SetDrawOrder(int order) {
  WeighingMode* mode = Mode();
  if (!mode) return;
  SetHeldItemOrder(object(), order, kHeldOrder, kHeldChildOrder, &mode->CurrentItemDrag_SoringOrder,
                   mode->CurrentItemDragChild_SoringOrder);
}

void WeighingShelfDrag::Pressed() {
  DeliveryDrag::Pressed();
  // Asked after the base has handled the press, so a press that picks nothing up leaves the hint
  // showing.
  if (holding())
    if (WeighingMode* mode = Mode()) SetShown(mode->Hint(2), false);
}

void WeighingShelfDrag::Released() { DeliveryDrag::Released(); }

void WeighingShelfDrag::Delivered(int) {
  if (WeighingMode* mode = Mode()) mode->Item_Dragged(&object());
}

bool WeighingReturnDrag::Rules(DragRules& rules) {
  WeighingMode* mode = Mode();
  if (!mode) return false;
  // No held slot is passed, because Item_Dragged has already given the mode's slot to this item.
  // No delivery items are added either: the trip ends in WeighingTrolleyTrigger.
  SupermarketDragRules(rules, mode->CurrentDrag_Pivot2.get(), kHeldOrder, nullptr);
  rules.pick_up = {};  // this drag clicks at every step instead
  return true;
}

void WeighingReturnDrag::SetDrawOrder(int order) {
  WeighingMode* mode = Mode();
  if (!mode) return;
  // The null means that the item's own order is not stored on this trip; only the first trip fills
  // CurrentItemDrag_SoringOrder.
  SetHeldItemOrder(object(), order, kHeldOrder, kHeldChildOrder, nullptr, mode->CurrentItemDragChild_SoringOrder);
}

void WeighingReturnDrag::Pressed() {
  DeliveryDrag::Pressed();
  WeighingMode* mode = Mode();
  if (!holding() || !mode || !G::ItemsWeightCalculated) return;
  SetShown(mode->Hint(0), false);
  SetShown(mode->Hint(1), true);
}

void WeighingReturnDrag::Dragged() {
  DeliveryDrag::Dragged();
  if (holding()) PlayCue(&S::Buttons, 0);
}

void WeighingReturnDrag::Released() {
  // Read before the base handles the release, since afterwards the item no longer counts as held.
  const bool was_holding = holding();
  DeliveryDrag::Released();
  WeighingMode* mode = Mode();
  // If the trolley took the item during the drag, the flag is already false, so a late release
  // does not bring hint 0 back.
  if (!was_holding || !mode || !G::ItemsWeightCalculated) return;
  SetShown(mode->Hint(0), true);
  SetShown(mode->Hint(1), false);
}

void WeighingTrolleyTrigger::OnTriggerBegan(engine::GameObject& other) {
  WeighingMode* mode = Mode();
  // Only the weighed item, once it may go: a shelf item passing by is not put in the trolley.
  if (!mode || &other != mode->CurrentDrag_Item.get() || !G::ItemsWeightCalculated) return;
  mode->SetCurrentItem_inTrolly();
  // Cleared once the item is in, so a further overlap is ignored and the next item needs its own
  // AddDragAgain_CurrentDragItem.
  G::ItemsWeightCalculated = false;
  SetShown(mode->Hint(0), false);
  SetShown(mode->Hint(1), false);
}

// The counter reports to the live ice-cream mode. When there is none, Step still finishes its
// count but passes the weight to no mode.
WeighingMode* ScoreScript::Owner() const { return IceCream_WeightMode::instance; }

ENGINE_DEFINE_CLASS(ScoreScript, engine::Behaviour, c) {
  c.Field("Weight_Text", &ScoreScript::Weight_Text);
  c.Field("SetWeight", &ScoreScript::SetWeight);
  c.Field("price", &ScoreScript::price);
  c.Field("i", &ScoreScript::i);
  c.Field("Target", &ScoreScript::Target);
  c.Method("SetFlourWeight", &ScoreScript::SetFlourWeight);
}

ENGINE_DEFINE_CLASS(RecieptButton_Script, engine::Behaviour, c) {
  using R = RecieptButton_Script;
  c.Field("ReciptButton_Obj", &R::ReciptButton_Obj);
  c.Field("HandIndication", &R::HandIndication);
  c.Field("BarCode", &R::BarCode);
  c.Field("PriceText", &R::PriceText);
  c.Field("ItemInTrolly", &R::ItemInTrolly);
}

ENGINE_DEFINE_CLASS(ItemsData_Trolly, engine::Behaviour, c) { c.Field("PriceText", &ItemsData_Trolly::PriceText); }

ENGINE_DEFINE_CLASS(WeighingMode, engine::Behaviour, c) {
  using W = WeighingMode;
  c.Field("CurrentDrag_Pivot", &W::CurrentDrag_Pivot);
  c.Field("CurrentDrag_Pivot2", &W::CurrentDrag_Pivot2);
  c.Field("CurrentItemDrag_SoringOrder", &W::CurrentItemDrag_SoringOrder);
  c.Field("CurrentItemDragChild_SoringOrder", &W::CurrentItemDragChild_SoringOrder);
  c.Field("Items", &W::Items);
  c.Field("DragItems", &W::DragItems);
  c.Field("DragItems_Name", &W::DragItems_Name);
  c.List("DragItem_TargetOjects", &W::DragItem_TargetOjects, 1);
  c.Field("DraggedItemPosition_WeightMachine", &W::DraggedItemPosition_WeightMachine);
  c.List("WeightMachine_Objects", &W::WeightMachine_Objects, 6);
  c.Field("TrollyCollider_Obj", &W::TrollyCollider_Obj);
  c.Field("CharacterObj", &W::CharacterObj);
  c.Field("IconzButtons_WeightMachine", &W::IconzButtons_WeightMachine);
  c.List("HandIndications", &W::HandIndications, 3);
  c.List("Sounds", &W::Sounds, 2);
  c.List("NewParticles", &W::NewParticles, 3);
  c.Field("WeightButton_Particles", &W::WeightButton_Particles);
  c.Method("Item_Dragged", &W::Item_Dragged);
  c.Method("Enable_ScoreScript", &W::Enable_ScoreScript);
  c.Method("Disable_ScoreScript", &W::Disable_ScoreScript);
  c.Method("Calculate_ItemWeight", &W::Calculate_ItemWeight);
  c.Method("Item_ButtonIconClicked", &W::Item_ButtonIconClicked);
  c.Method("Enable_WeightTagObject", &W::Enable_WeightTagObject);
  c.Method("Disable_WeightTagObject", &W::Disable_WeightTagObject);
  c.Method("Set_WeightTagText", &W::Set_WeightTagText);
  c.Method("WeightTag_AnimationCompleted", &W::WeightTag_AnimationCompleted);
  c.Method("AddDragAgain_CurrentDragItem", &W::AddDragAgain_CurrentDragItem);
  c.Method("SetCurrentItem_inTrolly", &W::SetCurrentItem_inTrolly);
  c.Method("PopupFancySound", &W::PopupFancySound);
  c.Method("BasketEffect", &W::BasketEffect);
  c.Method("PlaySoundsRandomly", &W::PlaySoundsRandomly);
  c.Method("PlayCharcterAnimation_2", &W::PlayCharcterAnimation_2);
  c.Method("WrongSelection_sound", &W::WrongSelection_sound);
  c.Method("PlayFinalParticles", &W::PlayFinalParticles);
}

ENGINE_DEFINE_CLASS(IceCream_WeightMode, WeighingMode, c) {
  using W = IceCream_WeightMode;
  RelayEvent(c, RelaySide::kSupermarket, "Set_WeightTagText", &W::Set_WeightTagText);
  RelayEvent(c, RelaySide::kSupermarket, "WeightTag_AnimationCompleted", &W::WeightTag_AnimationCompleted);
  c.List("Trolly_Objs", &W::Trolly_Objs, 6);
  c.List("ScannerButtons", &W::ScannerButtons, 2);
  c.Field("NextButton_WeightMode", &W::NextButton_WeightMode);
  c.Field("SkipButton_WeightMode", &W::SkipButton_WeightMode);
  c.Method("SetCurrentTrolly", &W::SetCurrentTrolly);
  c.Method("SkipButtonClicked_WeightMode", &W::SkipButtonClicked_WeightMode);
  // SkipButtonClicked_WeightMode calls this method by its name from the reward callback, so the
  // two strings must stay equal.
  c.Method("ShowPayementMode", &W::ShowPayementMode);
  c.Method("NextButtonClicked_WeightMode", &W::NextButtonClicked_WeightMode);
}

ENGINE_DEFINE_CLASS(WeighingShelfDrag, DeliveryDrag, c) {}
ENGINE_DEFINE_CLASS(WeighingReturnDrag, DeliveryDrag, c) {}
ENGINE_DEFINE_CLASS(WeighingTrolleyTrigger, engine::Behaviour, c) {}
// The ice-cream drags and trigger register nothing extra; their steps come from the shared
// weighing classes.
ENGINE_DEFINE_CLASS(IceCream_WeightModeDrag, WeighingShelfDrag, c) {}
ENGINE_DEFINE_CLASS(IceCream_WeightModeDrag2, WeighingReturnDrag, c) {}
ENGINE_DEFINE_CLASS(IceCreamWeight_CollisionScript, WeighingTrolleyTrigger, c) {}

}  // namespace game
