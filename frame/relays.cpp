#include "frame/relays.h"

#include <functional>
#include <string>
#include <vector>

#include "cake/cake_cream_mode.h"
#include "cake/cake_cutting_mode.h"
#include "factory/fruit_cuts.h"
#include "factory/fruit_selection_f_live.h"
#include "factory/mixing_mode_f_live.h"
#include "factory/pouring_mode_f_live.h"
#include "factory/shape_mode_f_live.h"
#include "frame/shopping_sounds.h"
#include "frame/sound_controller.h"

namespace game {
namespace {

// One forwarding row: a relay method name and what it does. A controller built later adds its
// rows here, one line each, e.g.
//   {"FruitAnimationCompleted", [] { Forward(MixingMode_F_Live::instance, &MixingMode_F_Live::FruitAnimationCompleted); }},
struct Route {
  const char* method;
  std::function<void()> effect;
};

template <class Controller>
void Forward(const engine::Instance<Controller>& live, void (Controller::*method)()) {
  if (live) (live->*method)();
}

// Method names every relay answers, doing nothing unless a side's table routes them.
const char* const kAllNames[] = {
    "PourSound", "ScissorSound", "PlayMachineSound", "SetActiveTrue_BrokenEgg1", "SetActiveTrue_BrokenEgg2",
    "RotateFruitBowlAgain", "FruitAnimationCompleted", "SetFalse_AllSingleFruits_OBJS",
    "FruitMixerAnimationCompleted", "MixingAnimCompleted_PouringMode", "PlaySugarPackCutAnimation_PouringMode",
    "ScissorAnimCompleted_PouringSugar", "MixingAnimCompleted_ShapeMode", "SetEnabledFalse_FruitItemsAnimation",
    "FruitsSelection_KnifeAnimationCompleted", "AnimateFruit_Piece1", "AnimateFruit_Piece2",
    "AnimateFruit2_Piece1", "AnimateFruit2_Piece2", "AnimateFruit2_Piece3", "AnimateFruit3_Piece1",
    "AnimateFruit3_Piece2", "AnimateFruit4_Piece1", "AnimateFruit4_Piece2", "AnimateFruit4_Piece3",
    "AnimateFruit5_Piece1", "AnimateFruit5_Piece2", "AnimateFruit5_Piece3", "AnimateFruit6_Piece1",
    "AnimateFruit6_Piece2", "Animate_BakedCake_1", "Animate_BakedCake_2", "KnifeAnimationCompleted",
    "AnimateBakedCakeDown_CakeCuttingMode", "AnimateBakedCakeUP_CakeCuttingMode",
    "CreamAnimationCompleted_CakeCreamMode", "MilkBottleCap_AnimCompleted", "SetActiveTrue_BrokenEgg1_PanCakeMode",
    "SetActiveTrue_BrokenEgg2_PanCakeMode", "PlaySugarPackCutAnimation_MixingModePanCake",
    "ScissorAnimCompleted_MixingPanCake", "PlayFlourPackCutAnimation_MixingModePanCake",
    "FlourPackScissorAnimCompleted_MixingPanCake", "IngredientsMixingAnimationCompleted",
    "Butter1_AnimCompleted_CookingPanCake", "Butter2_AnimCompleted_CookingPanCake",
    "Butter3_AnimCompleted_CookingPanCake", "UnBakedDough_1_AnimationCompleted", "UnBakedDough_2_AnimationCompleted",
    "UnBakedDough_3_AnimationCompleted", "Active_Spoon3_For_Dragging_1", "Set_WeightTagText",
    "WeightTag_AnimationCompleted", "Set_WeightTagText_PanCake", "WeightTag_AnimationCompleted_Pancake",
    "PlayTagSound", "PlayTagSound_PanCake",
};

// The sound events behave alike on both sides.
std::vector<Route> SoundRoutes() {
  return {
      {"PourSound", [] { PlayCue(&SoundController::CookingSounds, 35); }},
      {"ScissorSound", [] { PlayCue(&SoundController::CookingSounds, 40); }},
      {"PlayMachineSound", [] { PlayCue(&SoundController::CookingSounds, 30); }},
  };
}

const std::vector<Route>& FactoryRoutes() {
  static const std::vector<Route> routes = [] {
    std::vector<Route> r = SoundRoutes();
    // The factory controllers' rows join here as their modes are built.
    using Mixing = MixingMode_F_Live;
    r.push_back({"SetActiveTrue_BrokenEgg1", [] { Forward(Mixing::instance, &Mixing::SetActiveTrue_BrokenEgg1); }});
    r.push_back({"SetActiveTrue_BrokenEgg2", [] { Forward(Mixing::instance, &Mixing::SetActiveTrue_BrokenEgg2); }});
    r.push_back({"RotateFruitBowlAgain", [] { Forward(Mixing::instance, &Mixing::RotateFruitBowlAgain); }});
    r.push_back({"FruitAnimationCompleted", [] { Forward(Mixing::instance, &Mixing::FruitAnimationCompleted); }});
    r.push_back({"SetFalse_AllSingleFruits_OBJS", [] { Forward(Mixing::instance, &Mixing::SetFalse_AllSingleFruits_OBJS); }});
    r.push_back({"FruitMixerAnimationCompleted", [] { Forward(Mixing::instance, &Mixing::FruitMixerAnimationCompleted); }});
    using Fruits = FruitsSelection_F_Live;
    r.push_back({"SetEnabledFalse_FruitItemsAnimation", [] { Forward(Fruits::instance, &Fruits::SetEnabledFalse_FruitItemsAnimation); }});
    r.push_back({"FruitsSelection_KnifeAnimationCompleted", [] { Forward(Fruits::instance, &Fruits::FruitsSelection_KnifeAnimationCompleted); }});
    for (const FruitCut& cut : FruitCuts())  // AnimateFruit_Piece1 to AnimateFruit6_Piece2
      r.push_back({cut.event, [&cut] { if (Fruits::instance) Fruits::instance->Cut(cut); }});
    using Pouring = PouringMode_F_Live;
    r.push_back({"MixingAnimCompleted_PouringMode", [] { Forward(Pouring::instance, &Pouring::MixingAnimCompleted_PouringMode); }});
    r.push_back({"PlaySugarPackCutAnimation_PouringMode", [] { Forward(Pouring::instance, &Pouring::PlayAnimation_SugarPackCut); }});
    r.push_back({"ScissorAnimCompleted_PouringSugar", [] { Forward(Pouring::instance, &Pouring::ScissorAnimCompleted_PouringSugar); }});
    r.push_back({"MixingAnimCompleted_ShapeMode", [] { Forward(ShapeMode_F_Live::instance, &ShapeMode_F_Live::MixingAnimCompleted_ShapeMode); }});
    using Cutting = CakeCuttingMode;
    r.push_back({"Animate_BakedCake_1", [] { Forward(Cutting::instance, &Cutting::Animate_BakedCake_1); }});
    r.push_back({"Animate_BakedCake_2", [] { Forward(Cutting::instance, &Cutting::Animate_BakedCake_2); }});
    r.push_back({"KnifeAnimationCompleted", [] { Forward(Cutting::instance, &Cutting::KnifeAnimationCompleted); }});
    r.push_back({"AnimateBakedCakeDown_CakeCuttingMode", [] { Forward(Cutting::instance, &Cutting::AnimateBakedCake_Down); }});
    r.push_back({"AnimateBakedCakeUP_CakeCuttingMode", [] { Forward(Cutting::instance, &Cutting::AnimateBakedCake_UP); }});
    r.push_back({"CreamAnimationCompleted_CakeCreamMode", [] { Forward(CakeCreamMode::instance, &CakeCreamMode::CreamAnimationCompleted_CakeCreamMode); }});
    return r;
  }();
  return routes;
}

const std::vector<Route>& SupermarketRoutes() {
  static const std::vector<Route> routes = [] {
    std::vector<Route> r = SoundRoutes();
    r.push_back({"PlayTagSound", [] { Forward(ShoppingSoundManager::instance, &ShoppingSoundManager::TagSound); }});
    // The weighing mode's rows join here when it is built.
    return r;
  }();
  return routes;
}

template <class Relay>
void DescribeRelay(engine::ClassBuilder<Relay>& c, const std::vector<Route>& routes) {
  for (const char* name : kAllNames) {
    std::function<void()> effect;
    for (const Route& route : routes)
      if (std::string(route.method) == name) effect = route.effect;
    if (effect) c.Action(name, [effect](Relay&) { effect(); });
    else c.Action(name, [](Relay&) {});
  }
}

}  // namespace

ENGINE_DEFINE_CLASS(ObjectAnimationCompleted_F_Live, engine::Behaviour, c) { DescribeRelay(c, FactoryRoutes()); }
ENGINE_DEFINE_CLASS(ObjectAnimationCompleted, engine::Behaviour, c) { DescribeRelay(c, SupermarketRoutes()); }

}  // namespace game
