// Weighing: the player drags an item onto the scale's pan; the display counts up to its weight;
// a tap on the item's flashing icon prints a tag with the weight and a bar code; then the item
// goes into the trolley, whose copy shows the same number. Each weight is recorded in order
// for the till. One item is on the pan at a time. Each branch says what differs.
#pragma once

#include <string>
#include <vector>

#include "frame/drag.h"
#include "frame/sound_controller.h"
#include "platform/engine/behaviour.h"

namespace game {

class ShoppingManager;
class WeighingMode;

// The scale's counting display.
class ScoreScript : public engine::Behaviour {
  ENGINE_CLASS(ScoreScript)
 public:
  static inline ScoreScript* Instance = nullptr;
  engine::ComponentRef<engine::Text> Weight_Text;
  bool SetWeight = false;  // counting
  int price = 0;           // the value shown
  int i = 0;               // the step
  int Target = 0;          // the weight to reach

  void OnCreated() override { Instance = this; }
  void OnDestroyed() override;
  void Enable();   // draws a weight from 8 to 14 and counts up to it
  void Disable();  // back to zero
  void SetFlourWeight();  // counts once more
  bool counting_enabled() const { return enabled_; }

 protected:
  virtual WeighingMode* Owner() const;  // the mode whose scale this is

 private:
  engine::Routine Count();
  void Step();
  bool enabled_ = false;
};

// Links a weighable item to its parts: its icon on the scale, the hint at that icon, its tag's
// bar code and text, and its trolley copy. Enabled once the item is weighed.
class RecieptButton_Script : public engine::Behaviour {
  ENGINE_CLASS(RecieptButton_Script)
 public:
  engine::ObjectRef ReciptButton_Obj, HandIndication, BarCode, ItemInTrolly;
  engine::ComponentRef<engine::Text> PriceText;
  void Enable();  // the icon can be tapped and flashes; its hint shows
};

// The trolley copy's price label.
class ItemsData_Trolly : public engine::Behaviour {
  ENGINE_CLASS(ItemsData_Trolly)
 public:
  engine::ComponentRef<engine::Text> PriceText;
};

class WeighingMode : public engine::Behaviour {
  ENGINE_CLASS(WeighingMode)
 public:
  using Objects = std::vector<engine::ObjectRef>;
  using Sparkles = std::vector<engine::ComponentRef<engine::ParticleSystem>>;

  engine::ObjectRef CurrentDrag_Pivot, CurrentDrag_Pivot2;
  int CurrentItemDrag_SoringOrder = 0, CurrentItemDragChild_SoringOrder = 0;
  Objects Items, DragItems;                // not used
  std::vector<std::string> DragItems_Name;  // name k is weighed once, flag k + 1
  Objects DragItem_TargetOjects;           // 0 the pan
  engine::Vec3 DraggedItemPosition_WeightMachine;
  Objects WeightMachine_Objects;           // 2 the display, 4 the tag, 5 the tag's weight text
  engine::ObjectRef TrollyCollider_Obj;
  engine::ObjectRef CurrentDrag_Item;      // the item last put on the pan
  engine::ObjectRef CharacterObj;          // the customer; child 0 animates
  Objects IconzButtons_WeightMachine;
  Objects HandIndications;                 // 0 to the trolley, 1 while dragged, 2 first hint
  CueBank Sounds;                          // 0 printing, 1 printed
  Sparkles NewParticles;                   // 0 trolley sparkle, 2 final
  Sparkles WeightButton_Particles;         // by item number - 1

  void OnShown() override;
  void OnStart() override;

  void Item_Dragged(engine::GameObject* item);
  void Enable_ScoreScript();
  void Disable_ScoreScript();
  void Calculate_ItemWeight(int weight);
  void Item_ButtonIconClicked(int ItemNumber);
  void Enable_WeightTagObject();
  void Disable_WeightTagObject();
  void Set_WeightTagText();
  void WeightTag_AnimationCompleted();
  void AddDragAgain_CurrentDragItem();
  void SetCurrentItem_inTrolly();
  void PopupFancySound();
  void BasketEffect();
  void PlaySoundsRandomly();
  void PlayCharcterAnimation_2();
  void WrongSelection_sound();
  void PlayFinalParticles();

  // What the drags and the trolley read.
  engine::ObjectRef& held_item() { return held_; }
  bool ItemWaiting() const;  // an item is on the pan or on its way to the trolley
  engine::GameObject* Hint(int i) const;

 protected:
  virtual ShoppingManager* Manager() const = 0;
  virtual const engine::ClassInfo& ReturnDrag() const = 0;  // the pan-to-trolley drag of the branch
  virtual int TagOrderPrinting() const = 0;
  virtual int TagOrderPrinted() const = 0;
  virtual float BasketShake() const = 0;
  virtual void TagPrinted() {}
  virtual void ItemOnPan() {}
  virtual void ReadyForTrolley() {}  // the weighed item may now go to the trolley
  virtual void AllWeighed() = 0;  // shows the branch's Next
  std::string ListName(const char* field) const;
  engine::GameObject* Machine(int i) const;
  RecieptButton_Script* Receipt() const;  // of the current item

 private:
  void WriteWeight(int weight);
  engine::ObjectRef held_;
  bool waiting_ = false;
};

class IceCream_WeightMode : public WeighingMode {
  ENGINE_CLASS(IceCream_WeightMode)
 public:
  static inline IceCream_WeightMode* instance = nullptr;
  Objects Trolly_Objs;     // 1..5 dressed from the chosen trolley
  Objects ScannerButtons;  // 0 waiting for the tag, 1 the tag printed
  engine::ObjectRef NextButton_WeightMode, SkipButton_WeightMode;

  void OnCreated() override { instance = this; }
  void OnDestroyed() override;
  void OnStart() override;

  void SetCurrentTrolly();
  void SkipButtonClicked_WeightMode();
  void ShowPayementMode();
  void NextButtonClicked_WeightMode();

 protected:
  ShoppingManager* Manager() const override;
  const engine::ClassInfo& ReturnDrag() const override;
  int TagOrderPrinting() const override { return 261; }
  int TagOrderPrinted() const override { return 261; }
  float BasketShake() const override { return 2; }
  void TagPrinted() override;
  void AllWeighed() override;
  void ItemOnPan() override;
  void ReadyForTrolley() override;
};

// Shelf to pan: delivered strictly inside the pan, once per name, while no item waits.
class WeighingShelfDrag : public DeliveryDrag {
  ENGINE_CLASS(WeighingShelfDrag)
 protected:
  virtual WeighingMode* Mode() const = 0;
  bool Rules(DragRules& rules) override;
  void Delivered(int k) override;
  void Pressed() override;
  void Released() override;
  void SetDrawOrder(int order) override;
};

// Pan to trolley: follows the finger (a cue at every step), back to the pan when let go.
class WeighingReturnDrag : public DeliveryDrag {
  ENGINE_CLASS(WeighingReturnDrag)
 protected:
  virtual WeighingMode* Mode() const = 0;
  bool Rules(DragRules& rules) override;
  void Delivered(int) override {}
  void Pressed() override;
  void Dragged() override;
  void Released() override;
  void SetDrawOrder(int order) override;
};

// The trolley's trigger: only the weighed item counts.
class WeighingTrolleyTrigger : public engine::Behaviour {
  ENGINE_CLASS(WeighingTrolleyTrigger)
 public:
  void OnTriggerBegan(engine::GameObject& other) override;
 protected:
  virtual WeighingMode* Mode() const = 0;
};

class IceCream_WeightModeDrag : public WeighingShelfDrag {
  ENGINE_CLASS(IceCream_WeightModeDrag)
 protected:
  WeighingMode* Mode() const override { return IceCream_WeightMode::instance; }
};

class IceCream_WeightModeDrag2 : public WeighingReturnDrag {
  ENGINE_CLASS(IceCream_WeightModeDrag2)
 protected:
  WeighingMode* Mode() const override { return IceCream_WeightMode::instance; }
};

class IceCreamWeight_CollisionScript : public WeighingTrolleyTrigger {
  ENGINE_CLASS(IceCreamWeight_CollisionScript)
 protected:
  WeighingMode* Mode() const override { return IceCream_WeightMode::instance; }
};

}  // namespace game
