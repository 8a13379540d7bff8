// A world for the cake modes: the factory controller and its sound holder, and the parts every
// cake mode has (its tool with the mode's drag, a 2 x 2 cake at the origin as the drop target,
// the pivot, the hints and a hidden Next), bound by their scene-data names.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "frame/game_manager_f_live.h"
#include "tests/factory/bowl_modes_world.h"

namespace game::testing {

constexpr engine::Vec3 kToolHome{-6, -2, 0};
constexpr engine::Vec3 kOnCake{0.5f, 0.5f, 0};  // the cake spans -1..1 on both axes
constexpr engine::Vec3 kOverCakeEdge{1.2f, 0.5f, 0};  // overlapping it, but not inside on x

class CakeModeTest : public BowlModeTest {
 protected:
  void SetUp() override;

  // Makes the mode's object "Mode" (hidden) with the mode and its parts; the tool carries `Drag`.
  template <class Mode, class Drag>
  Mode& Begin(int hint_count, const char* hints_field = "Items_Indications") {
    root = &Make("Mode");
    root->SetActive(false);
    Mode& mode = root->AddBehaviour<Mode>();
    MakeParts(hint_count);
    tool->AddBehaviour<Drag>();
    Bind(mode, CommonFields(hints_field));
    return mode;
  }
  // Shows the mode, runs its first frame and forgets the cues, sparkles and events so far.
  void Start();
  // "Mode/<stem>0" .. "Mode/<stem>{n-1}", made as sprites (or hidden when `hidden`).
  engine::Value Parts(const std::string& stem, int n, bool hidden = false);
  static engine::Value Ids(const std::string& stem, int n);  // "<stem>_1" .. "<stem>_n"
  // A disabled animator with one state per name, each `length` seconds long calling the relay's
  // `events`, and the factory relay on `o`.
  void AddRelayedStates(engine::GameObject& o, std::initializer_list<const char*> states, float length,
                        std::vector<ClipEvent> events);

  engine::GameObject *root = nullptr, *tool = nullptr, *cake = nullptr, *next = nullptr;
  std::vector<engine::GameObject*> hints;

 private:
  void MakeParts(int hint_count);
  engine::Value CommonFields(const char* hints_field) const;
};

}  // namespace game::testing
