// The till's loose wires: four wires, each with two loose ends; dragging either end onto the
// place of its partner joins the wire. When all four are joined the till works again.
#pragma once

#include <string>
#include <vector>

#include "frame/drag.h"
#include "frame/sound_controller.h"
#include "platform/engine/behaviour.h"

namespace game {

// The four joined flags.
struct WireManager {
  static inline bool Item_1_Dragged = false, Item_2_Dragged = false, Item_3_Dragged = false, Item_4_Dragged = false;
  static inline int BackgroundNumber = 1;
  static bool& Joined(int wire);  // wire 1..4
};

class WireConnection : public engine::Behaviour {
  ENGINE_CLASS(WireConnection)
 public:
  static inline WireConnection* instance = nullptr;
  engine::ObjectRef WirePopup, CurrentDragItem_Pivot, NextButton;
  std::vector<engine::ObjectRef> Items, DragItem_TargetOjects, Wires;
  std::vector<std::string> DragItems_Name;
  CueBank Sounds;  // 1 the stretching sound
  std::vector<engine::ComponentRef<engine::ParticleSystem>> Particles;

  void OnCreated() override { instance = this; }
  void OnDestroyed() override;
  void OnStart() override;

  void Joined(int wire);  // 1..4
  void CheckALLWiresConnected();
  void NextButton_WireConnection();
  void Stretching(bool on);  // the held end's sound
  engine::ObjectRef& held_item() { return held_; }

 private:
  engine::ObjectRef held_;
};

class WireDrag : public DeliveryDrag {
  ENGINE_CLASS(WireDrag)
 protected:
  bool Rules(DragRules& rules) override;
  void Delivered(int k) override;
  void Pressed() override;
  void Released() override;
  void SetDrawOrder(int) override {}  // an end keeps its place in the drawing
};

}  // namespace game
