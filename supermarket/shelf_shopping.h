// The shelves, both branches: the shopping list is split into four panels that open one after
// another. A board shows the icons of the open panel; the player drags items from the shelves
// onto the trolley. An item of the open panel fills its trolley copy; any other is refused with
// the wrong-item picture. When every copy of a panel is shown, the panel completes. Each branch
// says only what differs: its panels, what a completion does, and its customer and trolley.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/engine/behaviour.h"

namespace game {

class ShelfShopping : public engine::Behaviour {
  ENGINE_CLASS(ShelfShopping)
 public:
  using Objects = std::vector<engine::ObjectRef>;
  using Sparkles = std::vector<engine::ComponentRef<engine::ParticleSystem>>;

  engine::ObjectRef CurrentDrag_Pivot;   // where the held item was picked up
  int CurrentItemDrag_SortingOrder = 0;  // the held item's draw order before the press
  engine::ObjectRef SelectedItemsIcons_Obj;  // the shopping-list board
  Objects Items_IconPanels;                  // the board's page of panel 1..4
  Objects SelectedItems_Icons;               // the list icons, panel by panel
  Objects SelectedItems_Ticks;               // not used
  bool FirstPanel = false, SecondPanel = false, ThirdPanel = false, FourthPanel = false;
  Objects ItemsInTrolly;                     // the trolley copies, hidden until bought
  engine::ObjectRef WrongSelection;          // the wrong-item picture
  std::string CurrentItemDragged_ID, CurrentItemTrolly_ID;
  engine::ObjectRef HandIndication;          // hint over the shelf at the start
  Sparkles NewParticles;                     // 0 at the trolley, 2 panel done, 3 last panel done

  void OnStart() override;

  void SetActiveItems_FirstPanel() { OpenPanel(1); }
  void SetActiveItems_SecondPanel() { OpenPanel(2); }
  void SetActiveItems_ThirdPanel() { OpenPanel(3); }
  void SetActiveItems_FourthPanel() { OpenPanel(4); }
  void ActiveItems_SecondPanel();
  void ActiveItems_ThirdPanel();
  virtual void ActiveItems_FourthPanel();

  // An object began to overlap the trolley; `panel_tags` are the engine tags of panels 1..4.
  void ItemReachedTrolley(engine::GameObject& item, const std::vector<std::string>& panel_tags);

  void PlayCharcterAnimation_1();
  void PlayCharcterAnimation_2();
  void PlayCharcterAnimation_3();
  void BasketEffect();
  void PlaySoundsRandomly();
  void PlayMoveSound();  // the move sound half a second later
  void MoveSound();
  void PopupFancySound();
  void PlayFinalParticles();
  void ShowWrongSelectionImage();
  void Play_TyresRotation();
  void StopTyres_TyresRotation();

  int OpenedPanel() const;  // 1..4, or 0 while none accepts items
  engine::ObjectRef& held_item() { return held_; }

 protected:
  struct Panel {
    std::vector<int> copies;  // `ItemsInTrolly` entries that complete it
    int first_icon = 0;       // its `SelectedItems_Icons`, up to `last_icon` (-1: to the end)
    int last_icon = -1;
  };
  virtual const std::array<Panel, 4>& Panels() const = 0;
  virtual void Begin() {}                     // the branch's start, after the flags are cleared
  virtual void PanelOpened(int /*p*/) {}
  virtual void PanelCompleted(int p) = 0;     // flag p is already false
  virtual bool LocksShelfGroup() const { return true; }  // an accepted item's shelf group
  virtual void WrongItem(int /*p*/) {}
  virtual engine::GameObject* CustomerBody() const = 0;  // the customer's animator
  virtual engine::GameObject* TrolleyShakeTarget() const = 0;
  virtual float BasketShake() const = 0;                 // degrees
  virtual std::vector<engine::GameObject*> Tyres() const = 0;

  bool& Flag(int p);
  void OpenPanel(int p);
  void ScaleOffIcons(int p);                  // the list icons of panel p
  void PlayNewParticles(int i) const;
  std::string ListName(const char* field) const;

 private:
  void Accept(engine::GameObject& item, int p);
  void CheckPanel(int p);
  engine::Routine MoveSoundLater();
  engine::ObjectRef held_;
};

}  // namespace game
