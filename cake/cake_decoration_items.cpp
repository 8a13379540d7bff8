/*
 * Carries a pick from a popup item to the cake: each kind of item passes its 1-based `index` to
 * its own method of the current CakeDecoration, or logs an error when there is none.
 */
#include "cake/cake_decoration_items.h"

#include "cake/cake_decoration.h"
#include "platform/engine/log.h"

namespace game {

void CakeDecorationItem::ReportNoDecoration() const {
  engine::Log::Once("cake-item:no-decoration", engine::LogLevel::kError,
                    "'" + object().Path() + "' found no CakeDecoration; its pick shows nothing on the cake");
}

void CreamSelection_CakeDecoration::Picked() {
  if (CakeDecoration* decoration = CakeDecoration::instance) decoration->PickCream(index);
  else ReportNoDecoration();
}

void CandiesSelection_CakeDecoration::Picked() {
  if (CakeDecoration* decoration = CakeDecoration::instance) decoration->PickCandies(index);
  else ReportNoDecoration();
}

// UnlockedPressMethod gives this method by its name, so the string here and the one returned there
// must stay the same.
ENGINE_DEFINE_CLASS(CakeDecorationItem, DecorationToppingItem, c) {
  c.Method("WithoutAdsItemSelected", &CakeDecorationItem::WithoutAdsItemSelected);
}
ENGINE_DEFINE_CLASS(CreamSelection_CakeDecoration, CakeDecorationItem, c) {}
ENGINE_DEFINE_CLASS(CandiesSelection_CakeDecoration, CakeDecorationItem, c) {}

}  // namespace game
