#include "factory/mixing_draw_orders.h"

#include <iterator>

#include "factory/mixing_object_steps.h"

namespace game {
namespace {

struct PartOrder {
  int child;  // -1: the item's own sprite
  int raised, rest;
};

struct ItemOrders {
  PartOrder parts[2];
  int count;
};

constexpr ItemOrders kOrders[] = {
    {{{-1, 50, 21}, {2, 53, 26}}, 2},  // milk: the bottle and the part drawn above it
    {{{-1, 50, 21}}, 1},               // first egg
    {{{-1, 50, 21}}, 1},               // second egg
    {{{0, 52, 22}, {1, 53, 25}}, 2},   // fruit bowl: the fruit in it and its rim
    {{{-1, 50, 21}}, 1},               // mixer
};

}  // namespace

void SetMixingDrawOrder(engine::GameObject& item, int k, bool raised) {
  if (k < 0 || k >= static_cast<int>(std::size(kOrders))) return;
  const ItemOrders& orders = kOrders[k];
  for (int i = 0; i < orders.count; ++i) {
    const PartOrder& part = orders.parts[i];
    engine::GameObject* target = part.child < 0 ? &item : ChildOf(&item, part.child);
    SetSortingOrder(target, raised ? part.raised : part.rest);
  }
}

}  // namespace game
