/*
 * Builds the hidden mode object's shared children, describes them as field values for binding,
 * then shows the mode and drops what its first frame recorded. The field values are object paths,
 * so MakeParts has to run before CommonFields, as Begin does. A test adds and binds its own parts
 * while the root is still inactive, and calls Start last.
 */
#include "tests/cake/cake_mode_world.h"

#include <memory>

#include "frame/relays.h"
#include "platform/engine/animation.h"

namespace game::testing {

void CakeModeTest::SetUp() {
  MakeSoundHolder();
  MakeFactory();
  GameManager_F_Live::FruitSelected_IceCreamMakng = 2;
  GameManager_F_Live::Item_1_Dragged = true;  // left over from an earlier mode
}

void CakeModeTest::MakeParts(int hint_count) {
  tool = &Sprite(*root, "Tool", kToolHome, 1, 61);
  tool->Add<engine::BoxCollider>();
  cake = &Sprite(*root, "Cake", {}, 2, 10);
  Child(*root, "Pivot");
  for (int i = 0; i < hint_count; ++i) hints.push_back(&Child(*root, "Hint" + std::to_string(i)));
  // With two or more hints the second starts hidden; a single hint stays as made.
  if (hint_count > 1) hints[1]->SetActive(false);
  next = &Hidden(*root, "Next");
}

engine::Value CakeModeTest::CommonFields(const char* hints_field) const {
  engine::Value list = engine::Value::array();
  for (const engine::GameObject* h : hints) list.push_back(h->Path());
  return {{"DragItems", {"Mode/Tool"}},
          {"DragItems_Name", {"Tool"}},
          {"DragItem_TargetOjects", {"Mode/Cake"}},
          {"CurrentDragItem_Pivot", "Mode/Pivot"},
          {hints_field, list},
          {"NextButton", "Mode/Next"}};
}

engine::Value CakeModeTest::Parts(const std::string& stem, int n, bool hidden) {
  engine::Value paths = engine::Value::array();
  for (int i = 0; i < n; ++i) {
    engine::GameObject& o = Sprite(*root, stem + std::to_string(i));
    if (hidden) o.SetActive(false);
    paths.push_back(o.Path());
  }
  return paths;
}

engine::Value CakeModeTest::Ids(const std::string& stem, int n) {
  engine::Value ids = engine::Value::array();
  // Ids count from one while Parts counts from zero: Ids("tray", 3) gives tray_1 to tray_3, but
  // Parts("Tray", 2) makes Tray0 and Tray1.
  for (int i = 1; i <= n; ++i) ids.push_back(stem + "_" + std::to_string(i));
  return ids;
}

void CakeModeTest::AddRelayedStates(engine::GameObject& o, std::initializer_list<const char*> states, float length,
                                    std::vector<ClipEvent> events) {
  engine::Animator& animator = o.AddAnimator();
  for (const char* state : states) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = state;
    clip->length = length;
    for (const ClipEvent& e : events) clip->events.push_back({e.time, engine::Name(e.method), {}});
    clip->Sort();
    animator.AddState({engine::Name(state), clip, 1, {}});
  }
  // Left disabled so that no state plays until something enables the animator.
  animator.SetEnabled(false);
  o.AddBehaviour<ObjectAnimationCompleted_F_Live>();
}

void CakeModeTest::Start() {
  root->SetActive(true);
  Frames(1);
  // Reading a record also empties it, so the results are dropped on purpose.
  Cues(), Sparkles(), Events(), Buzzes();
}

}  // namespace game::testing
