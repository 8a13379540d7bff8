// Picker panels built the way a scene file builds them: objects first, then the picker's fields
// set by their scene-data names, then the panel shown. Variant k sits at x = 2k - 5 with a
// collider whose press calls IconzButtonClicked(k); its lock badge lies over it, nearer the
// finger, and its press asks for the reward. Scene data starts variants 2 and up locked.
#pragma once

#include <string>
#include <vector>

#include "ads/show_ad.h"
#include "factory/ice_cream_making_f_live.h"
#include "selection/item_picker.h"
#include "tests/frame/frame_world.h"
#include "tests/selection/fake_ads.h"

namespace game::testing {

struct Panel {
  ItemPicker* picker = nullptr;
  engine::GameObject* object = nullptr;  // "Panel"
  std::vector<engine::GameObject*> variants;       // variant k at k - 1
  std::vector<engine::GameObject*> badges;         // variant k at k - 2
  std::vector<engine::GameObject*> badge_sparkles; // variant k at k - 2
  std::vector<engine::GameObject*> sparkles;       // "Particles", variant k at k - 1
  engine::GameObject* sparkle = nullptr;           // "Particle"
  engine::GameObject* next_button = nullptr;
  engine::GameObject* next_mode = nullptr;
  engine::GameObject* loading = nullptr;
  engine::GameObject* showcase = nullptr;          // animator with every state a picker plays
  engine::GameObject* main_item = nullptr;         // sprite "scene_item", tinted grey
  engine::GameObject* main_item_front = nullptr;
  engine::GameObject* popup = nullptr;
  engine::GameObject* cake = nullptr;              // Cake_Objs[1]
  engine::GameObject* tray = nullptr;              // Tray_Objs[1]

  bool Locked(int k) const;                        // badge shown and collider off
  bool Free(int k) const;                          // badge hidden and collider on
};

// Builds a panel of picker class `cls` with `variants` variants in `world`.
Panel BuildPanel(engine::World& world, const std::string& cls, int variants);

class PickerTest : public FrameTest {
 protected:
  PickerTest();
  ~PickerTest() override;

  Panel Build(const std::string& cls, int variants = 3) { return BuildPanel(world, cls, variants); }
  void Tap(const engine::GameObject& o);        // a press and release on it, then one frame
  PickerFakeAds& MakeAds();                     // an ad manager in the scene
  showAD& MakePresenter();                      // the interstitial presenter
  IceCreamMaking_F_Live& MakeFactory();         // the controller with 11 modes and freezer images
  std::vector<std::string> ChoiceAndRewardSounds();  // "choice" / "reward" plays since the last call
};

}  // namespace game::testing
