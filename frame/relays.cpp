#include "frame/relays.h"

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

#include "frame/shopping_sounds.h"
#include "frame/sound_controller.h"

namespace game {
namespace {

// Names that both relays answer and that do nothing, whatever the modes register: clips of
// steps this game plays without them still carry these events.
const char* const kDoNothingNames[] = {
    "MilkBottleCap_AnimCompleted", "SetActiveTrue_BrokenEgg1_PanCakeMode", "SetActiveTrue_BrokenEgg2_PanCakeMode",
    "PlaySugarPackCutAnimation_MixingModePanCake", "ScissorAnimCompleted_MixingPanCake",
    "PlayFlourPackCutAnimation_MixingModePanCake", "FlourPackScissorAnimCompleted_MixingPanCake",
    "IngredientsMixingAnimationCompleted", "Butter1_AnimCompleted_CookingPanCake",
    "Butter2_AnimCompleted_CookingPanCake", "Butter3_AnimCompleted_CookingPanCake",
    "UnBakedDough_1_AnimationCompleted", "UnBakedDough_2_AnimationCompleted", "UnBakedDough_3_AnimationCompleted",
    "Active_Spoon3_For_Dragging_1", "Set_WeightTagText", "WeightTag_AnimationCompleted",
    "Set_WeightTagText_PanCake", "WeightTag_AnimationCompleted_Pancake", "PlayTagSound", "PlayTagSound_PanCake",
};

void DoNothing(engine::Behaviour&, const engine::Arg&) {}

engine::ClassInfo& NewRelay(const char* name, std::unique_ptr<engine::Behaviour> (*make)()) {
  auto* info = new engine::ClassInfo(name, &engine::Behaviour::StaticClass(), make);
  for (const char* event : kDoNothingNames) info->AddMethod(engine::MethodInfo::Callable(engine::Name(event), DoNothing));
  return *info;
}

template <class Relay>
std::unique_ptr<engine::Behaviour> MakeRelay() {
  return std::make_unique<Relay>();
}

// The relay classes are filled in by the modes' class tables at start-up, so they are built on
// first use rather than from a table of their own.
engine::ClassInfo& FactoryRelay() {
  static engine::ClassInfo& info = NewRelay("ObjectAnimationCompleted_F_Live", &MakeRelay<ObjectAnimationCompleted_F_Live>);
  return info;
}

engine::ClassInfo& SupermarketRelay() {
  static engine::ClassInfo& info = NewRelay("ObjectAnimationCompleted", &MakeRelay<ObjectAnimationCompleted>);
  return info;
}

// Events with a row of their own, per side: a second row for one of them is refused.
std::set<std::string>& Rowed(engine::ClassInfo& relay) {
  static auto* factory = new std::set<std::string>();
  static auto* supermarket = new std::set<std::string>();
  return &relay == &FactoryRelay() ? *factory : *supermarket;
}

void AddRow(engine::ClassInfo& relay, engine::ClassInfo& other, bool also_other, std::string_view event,
            const std::function<void()>& effect) {
  if (!Rowed(relay).insert(std::string(event)).second) {
    std::fprintf(stderr, "%s: a second row for the event '%.*s'\n", relay.name().c_str(),
                 static_cast<int>(event.size()), event.data());
    std::abort();
  }
  relay.AddMethod(engine::MethodInfo::Callable(engine::Name(event),
                                               [effect](engine::Behaviour&, const engine::Arg&) { effect(); }));
  // The other side answers the same name; it keeps a row of its own if it has one.
  if (!also_other && !other.FindMethod(engine::Name(event)))
    other.AddMethod(engine::MethodInfo::Callable(engine::Name(event), DoNothing));
}

// The sound events, alike on both sides, and the shopping tag sound.
[[maybe_unused]] const bool kFrameRows = [] {
  AddRelayRow(RelaySide::kBoth, "PourSound", [] { PlayCue(&SoundController::CookingSounds, 35); });
  AddRelayRow(RelaySide::kBoth, "ScissorSound", [] { PlayCue(&SoundController::CookingSounds, 40); });
  AddRelayRow(RelaySide::kBoth, "PlayMachineSound", [] { PlayCue(&SoundController::CookingSounds, 30); });
  AddRelayRow(RelaySide::kSupermarket, "PlayTagSound", [] {
    if (ShoppingSoundManager* sounds = ShoppingSoundManager::instance) sounds->TagSound();
  });
  return true;
}();

}  // namespace

void AddRelayRow(RelaySide side, std::string_view event, std::function<void()> effect) {
  switch (side) {
    case RelaySide::kFactory: AddRow(FactoryRelay(), SupermarketRelay(), false, event, effect); break;
    case RelaySide::kSupermarket: AddRow(SupermarketRelay(), FactoryRelay(), false, event, effect); break;
    case RelaySide::kBoth:
      AddRow(FactoryRelay(), SupermarketRelay(), true, event, effect);
      AddRow(SupermarketRelay(), FactoryRelay(), true, event, effect);
      break;
  }
}

const engine::ClassInfo& ObjectAnimationCompleted_F_Live::StaticClass() { return FactoryRelay(); }
const engine::ClassInfo& ObjectAnimationCompleted::StaticClass() { return SupermarketRelay(); }

[[maybe_unused]] static const bool kRelaysRegistered =
    (engine::ClassRegistry::Get().Add(FactoryRelay()), engine::ClassRegistry::Get().Add(SupermarketRelay()), true);

}  // namespace game
