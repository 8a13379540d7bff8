// What the cake modes that move one tool onto the cake share: the tin, the knife, the cream
// cone and the topping tool are each known by name, dropped strictly inside the cake's (or the
// oven's) sprite, put back where they were picked up when they miss, and swap two hints: one
// on the tool, one on the target while the tool is held. Each mode says what differs: its hint
// list, the draw orders of its tool, and what happens when the tool arrives.
#pragma once

#include <string>
#include <vector>

#include "frame/drag.h"
#include "frame/mode_controller.h"
#include "platform/engine/behaviour.h"

namespace game {

class CakeDragMode : public engine::Behaviour {
  ENGINE_CLASS(CakeDragMode)
 public:
  using Objects = std::vector<engine::ObjectRef>;

  Objects DragItems;                    // [0] the tool
  std::vector<std::string> DragItems_Name;  // [0] the tool's object name
  Objects DragItem_TargetOjects;        // [0] the drop target; its sprite bounds are the zone
  engine::ObjectRef CurrentDragItem_Pivot;  // remembers where the tool was picked up
  engine::ObjectRef NextButton;

  virtual void Item_1_Dragged() = 0;    // the tool has arrived

  // What the tool's drag needs; false when the mode's lists lack the tool.
  bool FillDragRules(DragRules& rules) const;
  void ShowDragHints(bool dragging);    // hint [0] on the tool, hint [1] on the target
  virtual void SetToolOrders(bool /*lifted*/) {}  // the tool's draw orders held and at rest

  engine::GameObject* Tool() const;     // DragItems[0]
  engine::GameObject* Hint(int i) const;

 protected:
  virtual const Objects& Hints() const = 0;
  virtual const char* HintsField() const { return "Items_Indications"; }
  std::string ListName(const char* field) const;  // "<class>.<field>", for messages
};

// A cake mode: the mode controller base over the cake modes' own common part.
template <class Self>
using CakeModeOf = ModeController<Self, CakeDragMode>;

}  // namespace game
