/*
 * Lets the player pick the trolley for the ice-cream shelves, using the particle picker with the
 * trolley's own keys and selection variable. Each choice redresses the live shelves' trolley, and
 * moving on closes the picker.
 */
#include "selection/trolley_picker.h"

#include "factory/ice_cream_making_f_live.h"
#include "factory/mixing_object_steps.h"
#include "supermarket/character_shopping.h"
#include "frame/list_at.h"

namespace game {
namespace {

const PickerKeys kTrolly{keys::kTrollyChoice, &IceCreamMaking_F_Live::CurrentTrollySelected_IceCream,
                         keys::kTrollyUnlock};

}  // namespace

ItemSelection_Trolly::ItemSelection_Trolly() : ParticlesPicker(kTrolly) {}

void ItemSelection_Trolly::ShowChoice(int) {
  if (CharacterShopping* shop = CharacterShopping::instance) shop->SetCurrentTrolly();
}

void ItemSelection_Trolly::LeadOn() {
  if (const CharacterShopping* shop = CharacterShopping::instance) {
    // Entry 0 is the root in both lists; SetActiveTrue_TrollySelection hid the customer's root
    // when it opened this picker.
    SetShown(EntryOf(*shop, shop->Trolly_Objs, 0), true);
    SetShown(EntryOf(*shop, shop->Character_Objs, 0), true);
  }
  object().SetActive(false);
}

ENGINE_DEFINE_CLASS(ItemSelection_Trolly, ParticlesPicker, c) {}

}  // namespace game
