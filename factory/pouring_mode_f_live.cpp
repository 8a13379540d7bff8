/*
 * Prepares the pouring mode for the chosen fruit, cone and bowl, and registers the names by which
 * the scene and the tweens reach its steps. OnStart dresses the machine by fruit; a cone or
 * flavour press later changes some of the same objects. The bowl and sugar steps then lead to the
 * machine's buttons, and Next passes on to the decoration mode. Choices are shared with other
 * modes through static fields of the game manager, while the small getters at the end turn list
 * positions into objects for the steps.
 */
#include "factory/pouring_mode_f_live.h"

#include "factory/bowl_mode_steps.h"
#include "factory/ice_cream_making_f_live.h"
#include "factory/mixing_object_steps.h"
#include "frame/mode_tweens.h"
#include "frame/next_button.h"
#include "frame/game_manager_f_live.h"
#include "frame/loading_bar.h"
#include "frame/relays.h"
#include "frame/list_at.h"

namespace game {

using G = GameManager_F_Live;

void PouringMode_F_Live::OnStart() {
  // The flags are static and outlive this object, so a second ice cream would otherwise start with
  // both items marked as dragged.
  G::Item_1_Dragged = false;
  G::Item_2_Dragged = false;
  // A flavour chosen for an earlier ice cream of this run must not decide this one's cream:
  // without a new choice the decoration shows the fruit's cream.
  G::Flavour_CreamSelected = false;
  // Fruits count from 1: fruit 3 gives 2, which then picks from all four fruit lists below.
  const int fruit = G::FruitSelected_IceCreamMakng - 1;
  ShowSpriteAt(EntryOf(*this, MainBowl_Objects, 1), Fruits_MixingAnims, fruit,
               "PouringMode_F_Live.Fruits_MixingAnims");
  // Parts 8 and 7 are only given the fruit's look here; a flavour press replaces the sprite of 7
  // and, when the popup has shelf sprites, of 8 too.
  ShowSpriteAt(MachinePart(8), MachineRackFlavour_Sprites, fruit, "PouringMode_F_Live.MachineRackFlavour_Sprites");
  ShowSpriteAt(MachinePart(7), FruitCream_Sprites, fruit, "PouringMode_F_Live.FruitCream_Sprites");
  // The tint is set well ahead: this object is shown by OnButtonClicked_MachineHandle.
  TintAt(EntryOf(*this, Cone_Objects, 4), Fruits_ConeIceCreamAnim_Colors, fruit,
         "PouringMode_F_Live.Fruits_ConeIceCreamAnim_Colors");
  DressChosenBowl(world(), IceCreamBowl.get(), IceCreamBowl_FrontImage.get());
}

void PouringMode_F_Live::NextButtonClicked_PouringMode() {
  InterstitialRequestOnNext(world());
  const IceCreamMaking_F_Live* factory = IceCreamMaking_F_Live::instance;
  ShowLoadingThenObject(LoadingObj.get(), factory ? factory->DecorationMode.get() : nullptr);
  // Last, once the loading bar has been given the object to show next, since this turns off the
  // mode's own object.
  object().SetActive(false);
}

// `index` counts from 1, so cone 1 uses entry 0. Entries 1 and 3 are changed together from two
// parallel lists, which must keep the same cone order.
void PouringMode_F_Live::CurrentConeSelected(int index) {
  G::CurrentConeSelected = index;
  ShowSpriteAt(EntryOf(*this, Cone_Objects, 1), ConeSprites, index - 1,
               "PouringMode_F_Live.ConeSprites");
  ShowSpriteAt(EntryOf(*this, Cone_Objects, 3), ConeFront_Sprites, index - 1,
               "PouringMode_F_Live.ConeFront_Sprites");
}

// Callers pass four numbers, one for each entry of the four that MainBowl_Objects must have.
void PouringMode_F_Live::SetBowlLayerOrders(std::initializer_list<int> orders) {
  SetLayerOrders(MainBowl_Objects, "PouringMode_F_Live.MainBowl_Objects", orders);
}

// Each caller gives `front` a higher number than `pack` (21 and 25, 44 and 45, 62 and 65), which
// keeps part 5 drawn over the pack.
void PouringMode_F_Live::SetPackOrders(int pack, int front) {
  SetSortingOrder(Pack(), pack);
  SetSortingOrder(PackPart(5), front);
}

// Like the getters below, this may return null; the steps hand the result to helpers that skip
// null, or test it themselves.
engine::GameObject* PouringMode_F_Live::Bowl() const {
  return EntryOf(*this, DragItems, 0);
}

engine::GameObject* PouringMode_F_Live::Pack() const {
  return EntryOf(*this, DragItems, 1);
}

// 0 belongs to the bowl, 1 to the machine's inlet, 2 to the pack, 3 to On, 4 to Off and 5 to the
// handle.
engine::GameObject* PouringMode_F_Live::Hint(int i) const {
  return EntryOf(*this, ItemsFaded_Indications, i);
}

// Among the parts, 0 is the object that shakes, 1 the On button, 7 the cream, 8 the shelf, 9 the
// Off button and 11 the flavour button.
engine::GameObject* PouringMode_F_Live::MachinePart(int i) const {
  return EntryOf(*this, ConeMachine_Objects, i);
}

// 1 plays the cut, 2 is the scissors, 4 their hint and 5 the piece drawn in front of the pack.
engine::GameObject* PouringMode_F_Live::PackPart(int i) const {
  return EntryOf(*this, Item1_Objects, i);
}

ENGINE_DEFINE_CLASS(PouringMode_F_Live, engine::Behaviour, c) {
  using P = PouringMode_F_Live;
  RelayEvent(c, RelaySide::kFactory, "MixingAnimCompleted_PouringMode", &P::MixingAnimCompleted_PouringMode);
  // The event's name differs from the method's, so searching for the method's name alone will not
  // find the animation event that calls it.
  RelayEvent(c, RelaySide::kFactory, "PlaySugarPackCutAnimation_PouringMode", &P::PlayAnimation_SugarPackCut);
  RelayEvent(c, RelaySide::kFactory, "ScissorAnimCompleted_PouringSugar", &P::ScissorAnimCompleted_PouringSugar);
  c.List("DragItems", &P::DragItems, 2);
  c.List("DragItems_Name", &P::DragItems_Name, 2);
  c.List("DragItem_TargetOjects", &P::DragItem_TargetOjects, 1);
  c.Field("CurrentDragItem_Pivot", &P::CurrentDragItem_Pivot);
  // The number is the least length the steps rely on: Hint(5) needs 6 entries here, and
  // MachinePart(11) needs 12 in ConeMachine_Objects. A step that uses a higher index must raise
  // it.
  c.List("ItemsFaded_Indications", &P::ItemsFaded_Indications, 6);
  c.List("MainBowl_Objects", &P::MainBowl_Objects, 4);
  c.List("Item1_Objects", &P::Item1_Objects, 6);
  c.List("SugarCube_Objs", &P::SugarCube_Objs, 6);
  c.List("ConeMachine_Objects", &P::ConeMachine_Objects, 12);
  c.List("Cone_Objects", &P::Cone_Objects, 5);
  c.List("MachineHandle_Objects", &P::MachineHandle_Objects, 3);
  // Lists by fruit, flavour and cone need at least the first choice, which is the default.
  c.List("Fruits_MixingAnims", &P::Fruits_MixingAnims, 1);
  c.List("MachineRackFlavour_Sprites", &P::MachineRackFlavour_Sprites, 1);
  c.List("FruitCream_Sprites", &P::FruitCream_Sprites, 1);
  c.List("Fruits_ConeIceCreamAnim_Colors", &P::Fruits_ConeIceCreamAnim_Colors, 1);
  c.List("Flavours_ConeIceCream_Anim_Colors", &P::Flavours_ConeIceCream_Anim_Colors, 1);
  c.List("ConeSprites", &P::ConeSprites, 1);
  c.List("ConeFront_Sprites", &P::ConeFront_Sprites, 1);
  c.Field("ConeSelection", &P::ConeSelection);
  c.Field("FlavourSelection", &P::FlavourSelection);
  c.Field("Timer_ConeMachine", &P::Timer_ConeMachine);
  c.Field("ClockTimer", &P::ClockTimer);
  c.Field("IceCreamBowl", &P::IceCreamBowl);
  c.Field("IceCreamBowl_FrontImage", &P::IceCreamBowl_FrontImage);
  c.Field("LoadingObj", &P::LoadingObj);
  c.Field("Items", &P::Items);
  c.Field("MainBowl", &P::MainBowl);

  // Tweens find their next step by these strings, such as "Rotate_Item1" in MovePack, so a renamed
  // method must change here and where it is named, or the chain stops without a compile error.
  c.Method("Item_1_Dragged", &P::Item_1_Dragged);
  c.Method("PlayAnimations_Item1", &P::PlayAnimations_Item1);
  c.Method("MixingAnimCompleted_PouringMode", &P::MixingAnimCompleted_PouringMode);
  c.Method("MoveOutsideScreen_Item1", &P::MoveOutsideScreen_Item1);
  c.Method("Enabled_ScissorButton", &P::Enabled_ScissorButton);
  c.Method("ScissorButtonClicked", &P::ScissorButtonClicked);
  c.Method("PlayAnimation_SugarPackCut", &P::PlayAnimation_SugarPackCut);
  c.Method("ScissorAnimCompleted_PouringSugar", &P::ScissorAnimCompleted_PouringSugar);
  c.Method("SetActiveTrue_Item1", &P::SetActiveTrue_Item1);
  c.Method("Item_2_Dragged", &P::Item_2_Dragged);
  c.Method("Animate_Item1", &P::Animate_Item1);
  c.Method("Rotate_Item1", &P::Rotate_Item1);
  c.Method("Animate_SugarCubes", &P::Animate_SugarCubes);
  c.Method("MoveOutside_Item1", &P::MoveOutside_Item1);
  c.Method("Enable_OnButton", &P::Enable_OnButton);
  c.Method("OnButtonClicked", &P::OnButtonClicked);
  c.Method("SetTimeDelay_ConeMixixing", &P::SetTimeDelay_ConeMixixing);
  c.Method("Enable_OffButton", &P::Enable_OffButton);
  c.Method("OffButtonClicked", &P::OffButtonClicked);
  c.Method("CoverButtonClicked_ConeMachine", &P::CoverButtonClicked_ConeMachine);
  c.Method("EnableOnButton_MachineHandle", &P::EnableOnButton_MachineHandle);
  c.Method("OnButtonClicked_MachineHandle", &P::OnButtonClicked_MachineHandle);
  c.Method("EnableButton_FlavourSelection", &P::EnableButton_FlavourSelection);
  c.Method("DisableButton_FlavourSelection", &P::DisableButton_FlavourSelection);
  c.Method("FlavourSelectionButtonClicked", &P::FlavourSelectionButtonClicked);
  c.Method("NextButtonClicked_PouringMode", &P::NextButtonClicked_PouringMode);
  c.Method("CurrentConeSelected", &P::CurrentConeSelected);
}

}  // namespace game
