// The factory scene's controller, shared by its modes: the list of mode objects, the shared
// celebration sparkles, the images of the tools chosen in the pickers, two tween routines and
// a random celebration for the decoration pickers.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "frame/mode_controller.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/easing.h"
#include "platform/engine/sprite_ref.h"

namespace game {

class IceCreamMaking_F_Live : public ModeController<IceCreamMaking_F_Live> {
  ENGINE_CLASS(IceCreamMaking_F_Live)
 public:
  using Sparkles = std::vector<engine::ComponentRef<engine::ParticleSystem>>;

  // The pickers' choices, 1-based, 0 until a picker writes one; the factory never resets them.
  static inline int CurrentBowlSelected_IceCream = 0;
  static inline int CurrentBeaterSelected_IceCream = 0;
  static inline int CurrentShapeSelected_IceCream = 0;
  static inline int CurrentTraySelected_IceCream = 0;
  static inline int CurrentTrollySelected_IceCream = 0;
  static inline int CurrentSelected_CakeCream = 0;
  static inline int CurrentFreezerSelected_IceCream = 0;

  std::vector<engine::ObjectRef> Modes;  // 5 baking, 6 tray picker, 7 cake cutting, 10 cake topping
  engine::ObjectRef DecorationMode;
  engine::ObjectRef LoadingBarObj;       // never used by code
  Sparkles TaskParticles;                // played by the modes on task steps
  Sparkles DecoreParticles;              // played only by the celebration
  // Tool images, indexed by the pickers' saved keys (0-based).
  std::vector<engine::SpriteRef> IceCreamBowl_Sprites, IceCreamBowlFront_Sprites;
  std::vector<engine::SpriteRef> IceCreamFreezer_Sprites, IceCreamFreezerDoor_Sprites;
  std::vector<engine::SpriteRef> IceCreamBeater_Sprites, IceCreamBeaterBlade_Sprites;
  std::vector<std::string> IceCreamBeaterBladeAnim_Names;

  void OnStart() override;

  void PlaySoundRadomly();  // a random cheer with a decoration sparkle
  // The same random cheer with another set of six sparkles (the cake decoration has its own).
  static void PlayRandomCelebration(engine::World& world, const Sparkles& sparkles, std::string_view sparkles_name);

  engine::GameObject* ModeAt(int index) const;  // Modes[index]; nullptr (logged once) when missing

  static void ResetForTests();  // every class-wide value back to its start-of-run value
};

}  // namespace game
