/*
 * Carries the fruit stand from rotten to tidy through one IceCreamShopping instance that the drag
 * and collision behaviours look up. A rotten item ends in the dustbin's trigger, a wipe in a floor
 * spot's trigger and a fresh fruit in Delivered; each then calls back into the mode. The mode
 * counts the binned items and tracks spots and fruit in GameManager's static flags, and the last
 * of each group sends the dustbin, the mop or the fruit basket away by a scene tween. OnStart has
 * to clear that static state before play, as it outlives the object.
 */
#include "supermarket/cleanup_mode.h"

#include "ads/show_ad.h"
#include "factory/mixing_object_steps.h"
#include "frame/effects/turns.h"
#include "frame/game_manager.h"
#include "frame/list_at.h"
#include "frame/scene_tween_steps.h"
#include "frame/sprite_swap.h"
#include "platform/engine/analytics.h"
#include "platform/engine/log.h"
#include "platform/engine/tween.h"
#include "platform/engine/world.h"
#include "supermarket/shop_effects.h"

namespace game {

using S = SoundController;
using G = GameManager;

namespace {

constexpr int kRottenItems = 11;  // the dustbin leaves with the eleventh
// Doubles as a signal: SetDrawOrder takes this exact value to mean that the item was just picked
// up, so no resting item may use it.
constexpr int kHeldOrder = 100;

// Ties a floor object, found by its name, to the static flag that records it as clean.
struct Spot {
  const char* name;
  bool* clean;
  float threshold;  // the alpha at or below which it counts as wiped clean
};

// The names must match the scene objects' names exactly. A spot whose name is not listed still
// fades under the mop but never counts as clean.
const Spot kSpots[] = {{"DustOnFloor_1", &G::DustOnFloor_1, 0.0f},  {"DustOnFloor_2", &G::DustOnFloor_2, 0.0f},
                       {"DustOnFloor_3", &G::DustOnFloor_3, 0.2f},  {"WaterOnFloor_1", &G::WaterOnFloor_1, 0.2f},
                       {"WaterOnFloor_2", &G::WaterOnFloor_2, 0.2f}, {"WaterOnFloor_3", &G::WaterOnFloor_3, 0.2f}};

// Maps a place index to its done flag; index 5 stands for items 6, 7 and 8 together. Outside 0 to
// 5 it gives null, so callers that dereference the result must stay within that range.
bool* FreshFlag(int k) {
  static bool* const flags[] = {&G::Item_1_Dragged, &G::Item_2_Dragged, &G::Item_3_Dragged,
                                &G::Item_4_Dragged, &G::Item_5_Dragged, &G::Item_6_7_8_Dragged};
  return k >= 0 && k < 6 ? flags[k] : nullptr;
}

// Climbs from o through its parents, so a collider on a child of the mop counts as the mop, and so
// does the mop itself. If whole is null the answer is false.
bool IsPartOf(const engine::GameObject* o, const engine::GameObject* whole) {
  for (; o; o = o->parent())
    if (o == whole) return true;
  return false;
}

}  // namespace

void IceCreamShopping::OnDestroyed() {
  // Only the current holder clears the pointer, so a late destruction cannot wipe out a successor
  // that has already registered.
  if (instance == this) instance = nullptr;
}

void IceCreamShopping::ShowAllOf(const Objects& list, bool shown) { ShowAll(list, shown); }

void IceCreamShopping::OnStart() {
  // Flags left set from an earlier visit would let the first fruit or the first clean spot finish
  // its whole group at once.
  G::Item_3And4_Dragged = G::Item_6_7_8_Dragged = false;
  for (int k = 1; k <= 9; ++k) G::ItemDragged(k) = false;
  for (const Spot& s : kSpots) *s.clean = false;
  G::MoveOut_MopObject = false;
  // Also static: left at 11, the next item would make it 12, the test for exactly 11 would fail
  // and the dustbin would stay.
  RottemItems_Count = 0;
  world().analytics().LogEvent("Shooping Starts End ");  // the spelling and the blank are the event's
  SetActiveFalse_CircleIndications();
  SetShown(EntryOf(TextsWithSounds, 0, "IceCreamShopping.TextsWithSounds"), true);
}

// Runs as a routine, so the caller goes on at once while the smile lasts its two seconds.
engine::Routine IceCreamShopping::SetFaceExpressions() {
  SetCharacter_HappyFace();
  co_await engine::WaitSeconds(2);
  SetCharacter_SadFace();
}

// Entry 0 is the sad face and entry 1 the happy one. Both are set on every change, so exactly one
// of them shows.
void IceCreamShopping::SetCharacter_HappyFace() {
  SetShown(EntryOf(CharacterFace_Expressions, 0, "IceCreamShopping.CharacterFace_Expressions"), false);
  SetShown(EntryOf(CharacterFace_Expressions, 1, "IceCreamShopping.CharacterFace_Expressions"), true);
}

void IceCreamShopping::SetCharacter_SadFace() {
  SetShown(EntryOf(CharacterFace_Expressions, 0, "IceCreamShopping.CharacterFace_Expressions"), true);
  SetShown(EntryOf(CharacterFace_Expressions, 1, "IceCreamShopping.CharacterFace_Expressions"), false);
}

// Ends the rotten-item stage and opens the mopping stage by bringing in the mop and its text.
void IceCreamShopping::NextButtonClicked_RottenFruits() {
  SetShown(EntryOf(NextButtons, 0, "IceCreamShopping.NextButtons"), false);
  SetShown(Mop_Obj.get(), true);
  SetShown(EntryOf(TextsWithSounds, 1, "IceCreamShopping.TextsWithSounds"), true);
  RequestInterstitial();
}

// A spot notices the mop only while its collider is on, so this is what makes the floor wipeable.
// The hints all come on together here, and Wiped turns them off one by one.
void IceCreamShopping::SetEnableColliders_ItemsOnFloor() {
  for (const engine::ObjectRef& spot : FloorItems) SetColliderEnabled(spot.get(), true);
  SetActiveTrueHandIndications_ItemsOnFloor();
}

void IceCreamShopping::SetActiveTrueHandIndications_ItemsOnFloor() { ShowAll(FloorItems_HandIndications, true); }

void IceCreamShopping::StopBeeAnimation() {
  // Only entries 1 and 2 fly off; entry 0 is left as it is.
  RestartSceneTween(EntryOf(Bee_Ojects, 1, "IceCreamShopping.Bee_Ojects"), "MoveBeeOutside");
  RestartSceneTween(EntryOf(Bee_Ojects, 2, "IceCreamShopping.Bee_Ojects"), "MoveBeeOutside");
}

void IceCreamShopping::ActiveTrue_FreshFruits() {
  ShowAll(FreshFruits, true);
  PlayShoppingSound(0);
  SetShown(EntryOf(TextsWithSounds, 2, "IceCreamShopping.TextsWithSounds"), true);
}

void IceCreamShopping::SetActiveTrue_FruitBasketObj() {
  SetCharacter_HappyFace();
  SetShown(FruitBasket_Obj.get(), true);
}

void IceCreamShopping::ShowText_EveryThingArrangedNow() {
  SetShown(EntryOf(TextsWithSounds, 4, "IceCreamShopping.TextsWithSounds"), true);
}

void IceCreamShopping::PlayMoveSound() { StartRoutine(MoveSoundLater()); }

// Comes half a second after the drop, apart from the cue that the dustbin's trigger plays at once.
engine::Routine IceCreamShopping::MoveSoundLater() {
  co_await engine::WaitSeconds(0.5f);
  MoveSound();
}

void IceCreamShopping::MoveSound() { PlayCue(&S::OtherzSounds, 36); }

void IceCreamShopping::NextButtonClicked_IceCreamShopping() {
  SetShown(EntryOf(NextButtons, 1, "IceCreamShopping.NextButtons"), false);
  RestartSceneTween(&object(), "ShowMode_NextMode");
  RequestInterstitial();
  world().analytics().LogEvent(" Interstitial Ad called ");
}

void IceCreamShopping::RottenItems_InDustbin(engine::GameObject* item) {
  engine::GameObject* bin = DustbinObj.get();
  if (!item || !bin) return;
  // Logged before AllItemsSelected adds this item, so the eleventh item logs 10.
  engine::Log::Info("RottemItems_Count :" + std::to_string(RottemItems_Count));
  // As a child of the bin the item leaves with it when the bin moves out. The position and scale
  // below are relative to the bin, so they have to follow the change of parent.
  item->SetParent(bin, false);
  item->SetLocalPosition({0, 2, 0});
  item->SetLocalScale({0.8f, 0.8f, 1});
  SetSortingOrder(item, 75);
  // Without its drag the item can't be picked up again, and the dustbin's trigger, which looks for
  // this behaviour, no longer accepts it. That keeps each item from being counted twice.
  if (engine::Behaviour* drag = item->FindBehaviour(IceCreamShoppingDrag::StaticClass())) item->RemoveBehaviour(drag);
  item->Remove<engine::BoxCollider>();
  if (engine::Behaviour* wobble = item->FindBehaviour(Rotation::StaticClass())) item->RemoveBehaviour(wobble);
  // Has to come before the two scene tweens, so that the old wobble is gone when the item starts
  // its own turn and move.
  world().tweens().CancelAll(*item);  // the wobble's own tween goes with it
  RestartSceneTween(item, "Rotate_RottenItem");
  RestartSceneTween(item, "Move_RottenItem");
  AllItemsSelected();
  if (engine::ParticleSystem* p = RottenItemParticles.get()) p->Play();
  PlayMoveSound();
}

void IceCreamShopping::AllItemsSelected() {
  // Every call counts as one more item. The test is for equality, so the bin is sent off once, on
  // the eleventh call, and a twelfth would do nothing.
  if (++RottemItems_Count != kRottenItems) return;
  // The animator goes off first so that it does not fight the exit tween over the bin's position.
  SetAnimatorEnabled(DustbinObj.get(), false);
  RestartSceneTween(DustbinObj.get(), "MoveOutside_Dustbin");
  PlayShoppingSound(17);
}

// Each call is one wipe and takes 0.2 off the spot's alpha. The spot is looked up twice: its index
// in FloorItems picks the sparkle and the hint, while its name picks the flag and the threshold.
// An object outside FloorItems or without a sprite is ignored.
void IceCreamShopping::Wiped(engine::GameObject& spot) {
  int i = -1;
  for (int k = 0; k < 6; ++k)
    if (EntryOf(FloorItems, k, "IceCreamShopping.FloorItems") == &spot) i = k;
  if (i < 0) return;
  engine::Log::Info("gameObject : " + spot.name());
  engine::SpriteRenderer* sprite = spot.sprite();
  if (!sprite) return;
  const float alpha = sprite->color.a - 0.2f;
  sprite->color = {1, 1, 1, alpha};
  const Spot* kind = nullptr;
  for (const Spot& s : kSpots)
    if (spot.name() == s.name) kind = &s;
  // A spot at 0.3 drops to about 0.1: that is clean where the threshold is 0.2, but needs another
  // wipe where it is 0.
  if (!kind || alpha > kind->threshold) return;
  *kind->clean = true;
  // The flag above must be set first, since this checks all six and would otherwise miss the last
  // spot.
  MoveOut_MopObject();
  spot.Remove<engine::BoxCollider>();  // clean: no more wipes
  if (engine::GameObject* sparkle = EntryOf(Particles_FloorItems, i, "IceCreamShopping.Particles_FloorItems"))
    if (engine::ParticleSystem* p = sparkle->particles()) p->Play();
  PlayCue(&S::ParticlesSounds, 7);
  ChangeCharacter_FaceExpressions();
  SetShown(EntryOf(FloorItems_HandIndications, i, "IceCreamShopping.FloorItems_HandIndications"), false);
}

// Runs after each cleaned spot and goes on only when all six are clean. The GameManager flag of
// the same name then blocks any repeat of the exit.
void IceCreamShopping::MoveOut_MopObject() {
  for (const Spot& s : kSpots)
    if (!*s.clean) return;
  if (G::MoveOut_MopObject) return;
  engine::GameObject* mop = Mop_Obj.get();
  if (mop) {
    if (engine::GameObject* handle = mop->child(0)) {
      // The mop may still be in the player's hand when the last spot comes clean; taking away its
      // drag and colliders keeps the finger from pulling against the exit tween.
      if (engine::Behaviour* drag = handle->FindBehaviour(IceCreamShoppingDrag_2::StaticClass())) handle->RemoveBehaviour(drag);
      handle->Remove<engine::BoxCollider>();
    }
    if (engine::GameObject* second = mop->child(1)) second->Remove<engine::BoxCollider>();
  }
  RestartSceneTween(mop, "MoveOutside_Mop");
  if (SoundController* sounds = SoundController::instance) sounds->PlaySoundRadomly();
  G::MoveOut_MopObject = true;
}

void IceCreamShopping::PlaceFreshFruit(engine::GameObject* item, int place) {
  engine::GameObject* target = EntryOf(DragItem_TargetOjects, place, "IceCreamShopping.DragItem_TargetOjects");
  // The place already holds a picture of the fruit; making it opaque and hiding the dragged one
  // looks like the fruit settling there.
  TintOpaqueWhite(target);
  RestartSceneTween(target, "Animate_NewFruit");
  SetShown(item, false);  // the fruit itself: its place now shows it
  SetShown(EntryOf(CircleIndication_FreshFruits, place, "IceCreamShopping.CircleIndication_FreshFruits"), false);
  // Relies on this fruit's flag being set already; otherwise the last fruit would not complete the
  // set.
  CheckAll_FreshFruits_Dragged();
  if (SoundController* sounds = SoundController::instance) sounds->PlaySoundRadomly();
  ChangeCharacter_FaceExpressions();
}

// Serves places 2 and 3. Unlike PlaceFreshFruit it gets the place object and not its index, so it
// finds the circle to hide by the object's name; with any other name no circle is hidden.
void IceCreamShopping::Item_3And4_Dragged(engine::GameObject* item, engine::GameObject* place) {
  if (item) item->Remove<engine::BoxCollider>();
  TintOpaqueWhite(place);
  RestartSceneTween(place, "Animate_NewFruit");
  SetShown(item, false);
  if (place && place->name() == "Fruit6_Image7")
    SetShown(EntryOf(CircleIndication_FreshFruits, 2, "IceCreamShopping.CircleIndication_FreshFruits"), false);
  else if (place && place->name() == "Fruit7_Image7")
    SetShown(EntryOf(CircleIndication_FreshFruits, 3, "IceCreamShopping.CircleIndication_FreshFruits"), false);
  CheckAll_FreshFruits_Dragged();
  if (SoundController* sounds = SoundController::instance) sounds->PlaySoundRadomly();
  ChangeCharacter_FaceExpressions();
  SetShown(EntryOf(TextsWithSounds, 3, "IceCreamShopping.TextsWithSounds"), true);
}

// Called after every placement; the basket leaves only once all six flags are set.
void IceCreamShopping::CheckAll_FreshFruits_Dragged() {
  for (int k = 0; k < 6; ++k)
    if (!*FreshFlag(k)) return;
  RestartSceneTween(FruitBasket_Obj.get(), "MoveOutside_FruitBasket");
  PlayCue(&S::OtherzSounds, 33);
  PlayShoppingSound(3);
  SetCharacter_HappyFace();
}

// ---- rotten items ----

bool IceCreamShoppingDrag::Rules(DragRules& rules) {
  IceCreamShopping* mode = IceCreamShopping::instance;
  if (!mode) return false;
  // No items are added to the rules, as a rotten item has no target place: the dustbin's trigger
  // takes it. Both drag classes share the mode's one held-item slot.
  SupermarketDragRules(rules, mode->CurrentDrag_Pivot.get(), kHeldOrder, &mode->held_item());
  return true;
}

void IceCreamShoppingDrag::SetDrawOrder(int order) {
  IceCreamShopping* mode = IceCreamShopping::instance;
  engine::GameObject* dust = object().child(0);
  // Only a first child named Dust is redrawn along with the item; any other child keeps its order.
  if (dust && dust->name() != "Dust") dust = nullptr;
  // Pick-up: both orders are saved before anything changes. An item at 5 with dust at 6 is drawn
  // at 100 and 101, so the dust stays on top; when a later call passes 5, the dust returns to its
  // saved 6.
  if (order == kHeldOrder && mode) {
    if (const engine::SpriteRenderer* s = object().sprite()) mode->CurrentItemDrag_SoringOrder = s->sorting_order;
    if (dust && dust->sprite()) mode->CurrentItemDragChild_SoringOrder = dust->sprite()->sorting_order;
    SetSortingOrder(dust, 101);
  } else if (mode) {
    SetSortingOrder(dust, mode->CurrentItemDragChild_SoringOrder);
  }
  SetSortingOrder(&object(), order);
}

void IceCreamShoppingDrag::Pressed() {
  DeliveryDrag::Pressed();
  // Asked after the base call, because that decides whether the press really took hold of the
  // item.
  if (holding()) SetShown(CircleIndication.get(), false);
}

void IceCreamShoppingDrag::Released() {
  // Read before the base call, which may end the hold. The circle then returns only for an item
  // that was really being held.
  const bool was_holding = holding();
  DeliveryDrag::Released();
  if (was_holding) SetShown(CircleIndication.get(), true);
}

// ---- fresh fruit and the mop ----

bool IceCreamShoppingDrag_2::Rules(DragRules& rules) {
  IceCreamShopping* mode = IceCreamShopping::instance;
  if (!mode) return false;
  SupermarketDragRules(rules, mode->CurrentDrag_Pivot.get(), kHeldOrder, &mode->held_item());
  rules.restore_own_order = false;
  rules.rest_order = 75;
  // Name, flag and target are matched by position, so the three lists must keep the same order.
  // The position also comes back as k in Delivered. If DragItems_Name is shorter than six, only
  // that many are offered.
  for (int k = 0; k < 6 && k < static_cast<int>(mode->DragItems_Name.size()); ++k)
    rules.items.push_back({mode->DragItems_Name[static_cast<size_t>(k)], FreshFlag(k),
                           EntryOf(mode->DragItem_TargetOjects, k, "IceCreamShopping.DragItem_TargetOjects")});
  return true;
}

void IceCreamShoppingDrag_2::Dragged() {
  // A press alone leaves the hint up; it goes once something in the hand is moved.
  if (holding())
    if (IceCreamShopping* mode = IceCreamShopping::instance) SetShown(mode->Hint2(), false);
  DeliveryDrag::Dragged();
}

void IceCreamShoppingDrag_2::Delivered(int k) {
  IceCreamShopping* mode = IceCreamShopping::instance;
  if (!mode) return;
  // Places 2 and 3 take the other route, which also removes the fruit's collider and brings up
  // text 3.
  if (k == 2 || k == 3)
    mode->Item_3And4_Dragged(&object(), EntryOf(mode->DragItem_TargetOjects, k, "IceCreamShopping.DragItem_TargetOjects"));
  else
    mode->PlaceFreshFruit(&object(), k);
}

// ---- the dustbin and the floor ----

void IceCreamShopping_CollisionScript::OnTriggerBegan(engine::GameObject& other) {
  IceCreamShopping* mode = IceCreamShopping::instance;
  // Only a rotten item still in the hand goes in: not the mop, a fresh fruit or a hint.
  if (!mode || !other.FindBehaviour(IceCreamShoppingDrag::StaticClass())) return;
  mode->ChangeCharacter_FaceExpressions();
  BasketEffect();
  SetShown(mode->HandIndication.get(), false);
  mode->RottenItems_InDustbin(&other);
  PlayCue(&S::OtherzSounds, 13);
}

void IceCreamShopping_CollisionScript::BasketEffect() { ShakeAndBuzz(object().parent(), 15, 0.3f, 0.7f); }

void MopCollisionScript::OnTriggerBegan(engine::GameObject& other) {
  IceCreamShopping* mode = IceCreamShopping::instance;
  // This script sits on the floor spot, so its own object is what gets wiped. Only the start of an
  // overlap counts: a mop resting on the spot does nothing more until it leaves and comes back.
  if (mode && IsPartOf(&other, mode->Mop_Obj.get())) mode->Wiped(object());
}

// Members are registered under these strings, so a string has to stay the same even if its C++
// member is renamed. For lists read by index, the size is one more than the highest index used:
// TextsWithSounds has 5 for entries 0 to 4.
ENGINE_DEFINE_CLASS(IceCreamShopping, engine::Behaviour, c) {
  using I = IceCreamShopping;
  c.Field("HandIndication", &I::HandIndication);
  c.Field("HandIndication2", &I::HandIndication2);
  c.Field("HandIndication3", &I::HandIndication3);
  c.Field("DustbinObj", &I::DustbinObj);
  c.Field("CurrentDrag_Pivot", &I::CurrentDrag_Pivot);
  c.Field("CurrentItemDrag_SoringOrder", &I::CurrentItemDrag_SoringOrder);
  c.Field("CurrentItemDragChild_SoringOrder", &I::CurrentItemDragChild_SoringOrder);
  c.Field("Mop_Obj", &I::Mop_Obj);
  c.List("FloorItems", &I::FloorItems, 6);
  c.List("FloorItems_HandIndications", &I::FloorItems_HandIndications, 6);
  c.List("Particles_FloorItems", &I::Particles_FloorItems, 6);
  c.Field("FruitBasket_Obj", &I::FruitBasket_Obj);
  c.Field("FreshFruits", &I::FreshFruits);
  c.List("CircleIndication_FreshFruits", &I::CircleIndication_FreshFruits, 6);
  c.Field("CircleIndication_RottenFruits", &I::CircleIndication_RottenFruits);
  c.List("CharacterFace_Expressions", &I::CharacterFace_Expressions, 2);
  c.Field("Items", &I::Items);
  c.Field("DragItems", &I::DragItems);
  c.List("DragItems_Name", &I::DragItems_Name, 6);
  c.List("DragItem_TargetOjects", &I::DragItem_TargetOjects, 6);
  c.List("Bee_Ojects", &I::Bee_Ojects, 3);
  c.List("TextsWithSounds", &I::TextsWithSounds, 5);
  c.Field("RottenItemParticles", &I::RottenItemParticles);
  c.List("NextButtons", &I::NextButtons, 2);
  c.Method("SetActiveTrue_CircleIndications", &I::SetActiveTrue_CircleIndications);
  c.Method("SetActiveFalse_CircleIndications", &I::SetActiveFalse_CircleIndications);
  c.Method("NextButtonClicked_RottenFruits", &I::NextButtonClicked_RottenFruits);
  c.Method("SetEnableColliders_ItemsOnFloor", &I::SetEnableColliders_ItemsOnFloor);
  c.Method("SetActiveTrueHandIndications_ItemsOnFloor", &I::SetActiveTrueHandIndications_ItemsOnFloor);
  c.Method("StopBeeAnimation", &I::StopBeeAnimation);
  c.Method("ActiveTrue_FreshFruits", &I::ActiveTrue_FreshFruits);
  c.Method("SetActiveTrue_FruitBasketObj", &I::SetActiveTrue_FruitBasketObj);
  c.Method("ChangeCharacter_FaceExpressions", &I::ChangeCharacter_FaceExpressions);
  c.Method("ShowText_EveryThingArrangedNow", &I::ShowText_EveryThingArrangedNow);
  c.Method("PlayMoveSound", &I::PlayMoveSound);
  c.Method("MoveSound", &I::MoveSound);
  c.Method("NextButtonClicked_IceCreamShopping", &I::NextButtonClicked_IceCreamShopping);
  c.Method("AllItemsSelected", &I::AllItemsSelected);
  c.Method("CheckAll_FreshFruits_Dragged", &I::CheckAll_FreshFruits_Dragged);
  c.Method("MoveOut_MopObject", &I::MoveOut_MopObject);
  c.Method("SetCharacter_HappyFace", &I::SetCharacter_HappyFace);
  c.Method("SetCharacter_SadFace", &I::SetCharacter_SadFace);
}

ENGINE_DEFINE_CLASS(IceCreamShoppingDrag, DeliveryDrag, c) { c.Field("CircleIndication", &IceCreamShoppingDrag::CircleIndication); }
ENGINE_DEFINE_CLASS(IceCreamShoppingDrag_2, DeliveryDrag, c) { c.Field("CircleIndication", &IceCreamShoppingDrag_2::CircleIndication); }
ENGINE_DEFINE_CLASS(IceCreamShopping_CollisionScript, engine::Behaviour, c) {
  c.Method("BasketEffect", &IceCreamShopping_CollisionScript::BasketEffect);
}
ENGINE_DEFINE_CLASS(MopCollisionScript, engine::Behaviour, c) {}

}  // namespace game
