// Dragging things about: the one pattern every drag of the game is built on.
//
// The plain drag follows the finger, keeping the grip point under it, in the plane z = 0.
// A delivery drag adds what a mode needs: which items it recognises by name, their targets and
// delivered flags, the start marker it is put back to, draw orders, cues and the handler the
// mode runs on delivery. A mode's drag says only those things (see DragRules).
#pragma once

#include <string>
#include <vector>

#include "frame/sound_controller.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/notification.h"
#include "platform/engine/object_ref.h"

namespace game {

class IceCreamMaking_F_Live_Drag_F_Live : public engine::Behaviour {
  ENGINE_CLASS(IceCreamMaking_F_Live_Drag_F_Live)
 public:
  // Class-wide reference, set when created: the world clears it when the object goes
  // (destroyed, freed, or its world gone), so it never dangles and needs no reset.
  static inline engine::Instance<IceCreamMaking_F_Live_Drag_F_Live> instance;  // last created; nothing reads it

  engine::Vec3 screenPoint;  // screen depth of the finger: always 0
  engine::Vec3 offset;       // object position minus finger position at press time
  engine::Notification ActionDownEvent, ActionMoveEvent, ActionUpEvent;

  void OnCreated() override { instance = this; }
  void OnPress(const engine::PointerEvent& e) final;
  void OnDrag(const engine::PointerEvent& e) final;
  void OnRelease(const engine::PointerEvent& e) final;

 protected:
  // What a drag adds between the move and the notification of each step.
  virtual bool Follows() const { return true; }  // whether this press moves the object
  virtual void Pressed() {}
  virtual void Dragged() {}
  virtual void Released() {}
};

// Where a mode's cues sit, by bank and index.
struct Cue {
  CueBank SoundController::*bank = nullptr;
  int index = 0;
  void Play() const;
};

// What a mode tells its drag, read from the mode's controller at each step.
struct DragRules {
  struct Item {
    std::string name;                       // the item's scene name
    bool* delivered = nullptr;              // its delivered flag; delivery only while false
    engine::GameObject* target = nullptr;   // drop target: delivery strictly inside its sprite bounds
  };
  std::vector<Item> items;                  // position k is item k + 1
  engine::GameObject* start_marker = nullptr;  // remembers where the item was picked up
  bool recognise_by_name = true;            // factory drags; supermarket drags take any object
  bool remove_collider = true;              // most drags also take the item's collider on delivery
  int raised_order = 0;                     // draw order while dragged
  int rest_order = 0;                       // draw order when put back (factory drags)
  bool restore_own_order = false;           // supermarket drags put back the order they found
  Cue pick_up, drop;
  // The mode's one held item. A press on another item while it is held is refused, so that a
  // second finger cannot move the start marker from under the first.
  engine::ObjectRef* held = nullptr;
};

// The supermarket's drags take any object, put back the draw order they found, and pick up
// and drop with the supermarket's cues.
void SupermarketDragRules(DragRules& rules, engine::GameObject* start_marker, int raised_order,
                          engine::ObjectRef* held);

class DeliveryDrag : public IceCreamMaking_F_Live_Drag_F_Live {
  ENGINE_CLASS(DeliveryDrag)
 protected:
  // The mode's rules; false when its controller is not live (the drag then only follows).
  virtual bool Rules(DragRules& rules) = 0;
  // The mode's handler for item k + 1; runs after the flag is set and the drag is gone.
  virtual void Delivered(int k) = 0;
  virtual void ShowHints(int /*k*/, bool /*dragging*/) {}  // swaps the item's and target's hints
  virtual void SetDrawOrder(int order);                    // the item's own sprite by default

  void Pressed() override;
  void Dragged() override;
  void Released() override;
  bool Follows() const override { return !refused_; }
  bool holding() const { return recognised_ >= 0; }  // this press picked the item up

 private:
  int CurrentOrder() const;
  bool HeldElsewhere(const DragRules& rules) const;
  void LetGo(const DragRules& rules);
  int recognised_ = -1;  // which item this press picked up; -1 none
  int found_order_ = 0;
  bool refused_ = false;  // pressed while the mode held another item: it does not move
};

// A factory mode's drag: a delivery drag that also keeps its class's class-wide `instance`,
// the last one created (nothing reads it, but the factory's drags all carry one).
template <class Self>
class FactoryModeDrag : public DeliveryDrag {
 public:
  // Class-wide reference, set when created: the world clears it when the object goes
  // (destroyed, freed, or its world gone), so it never dangles and needs no reset.
  static inline engine::Instance<Self> instance;

  void OnCreated() override {
    DeliveryDrag::OnCreated();
    instance = static_cast<Self*>(this);
  }
};

// The drop test: strictly inside the target's sprite bounds as drawn; z is ignored.
bool DropsOnto(engine::Vec3 position, const engine::GameObject* target);

}  // namespace game
