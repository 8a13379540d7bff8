/*
 * Applies a flavour press to the live pouring mode: the machine's cream, the shelf and the colour
 * of the flowing ice cream, all picked by the flavour's number. The choice is also kept in static
 * fields of the game manager, which outlast this popup; the pouring mode clears
 * Flavour_CreamSelected each time it starts.
 */
#include "factory/pouring_flavour_selection.h"

#include "factory/bowl_mode_steps.h"
#include "factory/mixing_object_steps.h"
#include "factory/pouring_mode_f_live.h"
#include "frame/game_manager_f_live.h"
#include "frame/sound_controller.h"
#include "frame/list_at.h"

namespace game {

void Flavour_ItemSelection_F_Live::ItemSelected() {
  GameManager_F_Live::FlavourCreamSelected = index;
  if (const PouringMode_F_Live* mode = PouringMode_F_Live::instance) {
    engine::GameObject* cream = EntryOf(*mode, mode->ConeMachine_Objects, 7);
    // A fixed position, not an offset, so changing flavour several times never makes the cream
    // drift.
    if (cream) cream->SetLocalPosition({0, 0.4f, 0});
    if (const FlavourSelection_F_Live* popup = FlavourSelection_F_Live::instance) {
      // Flavours count from 1 and lists from 0: flavour 3 takes sprite 2.
      ShowSpriteAt(cream, popup->Flavours_Sprites, index - 1, "FlavourSelection_F_Live.Flavours_Sprites");
      // The shelf no longer shows the fruit once another flavour stands on it.
      if (!popup->FlavourRack_Sprites.empty())
        ShowSpriteAt(EntryOf(*mode, mode->ConeMachine_Objects, 8), popup->FlavourRack_Sprites, index - 1,
                     "FlavourSelection_F_Live.FlavourRack_Sprites");
    }
    // Replaces the fruit's tint from the mode's OnStart. The colour comes from the mode's own
    // list, so it is set even when no popup is live.
    TintAt(EntryOf(*mode, mode->Cone_Objects, 4), mode->Flavours_ConeIceCream_Anim_Colors,
           index - 1, "PouringMode_F_Live.Flavours_ConeIceCream_Anim_Colors");
  }
  ItemSelected_Effect();
  PlayCue(&SoundController::OtherzSounds, 17);  // the pick is heard as well as seen
  GameManager_F_Live::Flavour_CreamSelected = true;
}

void Flavour_ItemSelection_F_Live::ItemSelected_Effect() {
  if (FlavourSelection_F_Live* popup = FlavourSelection_F_Live::instance) popup->Highlight(object());
}

ENGINE_DEFINE_CLASS(FlavourSelection_F_Live, PouringSelectionPopup, c) {
  c.List("Flavours_Sprites", &FlavourSelection_F_Live::Flavours_Sprites, 1);
  // A plain field with no least size, because ItemSelected accepts an empty shelf list.
  c.Field("FlavourRack_Sprites", &FlavourSelection_F_Live::FlavourRack_Sprites);
  c.Field("ConeIceCream_Anim_Colors", &FlavourSelection_F_Live::ConeIceCream_Anim_Colors);
}

ENGINE_DEFINE_CLASS(Flavour_ItemSelection_F_Live, engine::Behaviour, c) {
  using F = Flavour_ItemSelection_F_Live;
  c.Field("index", &F::index);
  c.Method("ItemSelected", &F::ItemSelected);
  c.Method("ItemSelected_Effect", &F::ItemSelected_Effect);
}

}  // namespace game
