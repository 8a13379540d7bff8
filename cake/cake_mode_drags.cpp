/*
 * Registers the four cake drags under DeliveryDrag; their behaviour comes from the CakeModeDrag
 * template, so the bodies stay empty.
 */
#include "cake/cake_mode_drags.h"

namespace game {

ENGINE_DEFINE_CLASS(BakingModeDrag_CakeMaking, DeliveryDrag, c) {}
ENGINE_DEFINE_CLASS(CakeCuttingMode_DragScript, DeliveryDrag, c) {}
ENGINE_DEFINE_CLASS(CakeCreamMode_DragScript, DeliveryDrag, c) {}
ENGINE_DEFINE_CLASS(CakeToppingMode_DragScript, DeliveryDrag, c) {}

}  // namespace game
