/*
 * Builds a complete fruit popup for the tests, with racks, buttons, fruits, knife, cutting zone
 * and sounds, and offers the few steps that tests share. The constructor wires everything while
 * the popup is inactive, so a test can still change fields or globals before Open starts it.
 * Choose then presses a real button, and Relay sends an animation event through the knife to the
 * popup. Lists and arrays are filled in the same order, so one index finds a fruit's button, hint,
 * pieces and animation name.
 */
#include "tests/factory/fruit_world.h"

#include "factory/fruit_cutting_script.h"
#include "factory/fruit_selection_item_f_live.h"
#include "frame/relays.h"

namespace game::testing {

FruitPopupTest::FruitPopupTest() {
  engine::GameObject& p = Hidden("FruitsSelection");
  popup_object = &p;
  popup = &p.AddBehaviour<FruitsSelection_F_Live>();
  AddTween(p, "StartGameplay_FruitSelection", 0.5f);

  const char* sides[2] = {"Left", "Right"};
  for (int r = 0; r < 2; ++r) {
    rack[r] = &Make(std::string(sides[r]) + "Rack", &p);
    AddTween(*rack[r], (std::string("MoveOut_") + sides[r] + "SideRack").c_str(), 0.5f);
    AddTween(*rack[r], (std::string("MoveIn_") + sides[r] + "SideRack").c_str(), 0.5f);
    popup->FruitRacks.emplace_back(rack[r]);
  }
  for (int i = 0; i < 6; ++i) {
    const std::string n = std::to_string(i + 1);
    // i / 3 puts buttons 0 to 2 on the left rack and 3 to 5 on the right. They run from x -7 to
    // 0.5 at height 3.5, clear of the cutting zone, which ends at 1.5.
    engine::GameObject& b = Sprite("FruitButton_" + n, rack[i / 3], {-7.0f + 1.5f * i, 3.5f, 0});
    b.Add<engine::BoxCollider>();
    AddState(b, "ItemAnim", 1, {}, true);
    b.animator()->SetDefaultState(engine::Name("ItemAnim"));
    // Left off so that a test can see the popup switch it on.
    b.animator()->SetEnabled(false);
    b.AddBehaviour<ObjectAnimationCompleted_F_Live>();
    auto& choice = b.AddBehaviour<Fruits_ItemSelection_F_Live>();
    choice.index = i + 1;
    engine::ComponentRef<engine::ParticleSystem>* sparkles[2] = {&choice.Particle1, &choice.Particle2};
    for (int s = 0; s < 2; ++s) {
      engine::GameObject& sparkle = Make("Particle" + std::to_string(s + 1) + "_" + n, &b);
      sparkle.Add<engine::ParticleSystem>();
      *sparkles[s] = &sparkle;
    }
    b.Add<engine::PressButton>().on_press = CallOn(b, "RewarVideoAdButtonClicked_FruitSelection");
    button[i] = &b;
    button_hint[i] = &Hidden("ButtonHint_" + n, &p);
    popup->Items.emplace_back(&b);
    popup->Items_Indications.emplace_back(button_hint[i]);

    engine::GameObject& f = Hidden("Fruit_" + n, &p);
    AddTween(f, "ShowFruit", 0.5f);
    AddTween(f, "MoveOutside_AfterCutting", 0.5f);
    auto& cutting = f.AddBehaviour<FruitCuttingScript>();
    for (int k = 0; k < 4; ++k) {
      piece[i][k] = &Make("Piece_" + std::to_string(k), &f);
      // Five time units is far longer than the one-unit knife animations, so a piece's tweens
      // don't finish during the cuts.
      for (const char* id : {"Rotate_Piece", "Move_Piece", "PlayAnim"}) AddTween(*piece[i][k], id, 5);
      cutting.FruitPieces.emplace_back(piece[i][k]);
    }
    for (int k = 0; k < 3; ++k) {
      engine::GameObject& s = Make("FruitSparkle_" + std::to_string(k), &f);
      s.Add<engine::ParticleSystem>();
      cutting.Particles.emplace_back(&s);
    }
    fruit[i] = &f;
    popup->Fruits.emplace_back(&f);
    // Entry i must name a state that the knife has, or choosing that fruit would leave the knife
    // nothing to play. The states are added below as CutFruit1 to CutFruit6.
    popup->FruitAnimations_Names.push_back("CutFruit" + n);
  }

  knife_group = &Hidden("KnifeGroup", &p);
  AddTween(*knife_group, "MoveIn_KnifeOBJ", 0.5f);
  AddTween(*knife_group, "MoveOut_KnifeOBJ", 0.5f);
  // Starts outside the cutting zone, so a drag has to carry it in.
  knife = &Sprite("Knife", knife_group, {6, -3, 0}, {1, 1}, 30);
  knife->Add<engine::BoxCollider>();
  // Only the first animation carries cut events. The others have just the closing one, and tests
  // send their cuts through Relay.
  AddState(*knife, "CutFruit1", 1,
           {{0.3f, "AnimateFruit_Piece1"}, {0.6f, "AnimateFruit_Piece2"}, {1, "FruitsSelection_KnifeAnimationCompleted"}});
  for (int i = 2; i <= 6; ++i)
    AddState(*knife, ("CutFruit" + std::to_string(i)).c_str(), 1, {{1, "FruitsSelection_KnifeAnimationCompleted"}});
  knife->animator()->SetEnabled(false);
  knife->AddBehaviour<ObjectAnimationCompleted_F_Live>();
  popup->Knife_Objs = {knife_group, knife};
  popup->DragItems = {knife};
  popup->DragItems_Name = {"Knife"};

  // Centred on the origin with sides of 3, so the inside runs from -1.5 to 1.5 on both axes.
  zone = &Sprite("CuttingZone", &p, {0, 0, 0}, {3, 3});
  popup->DragItem_TargetOjects = {zone};
  pivot = &Make("KnifePivot", &p);
  popup->CurrentDragItem_Pivot = pivot;
  knife_hint = &Make("KnifeHint", &p);
  zone_hint = &Hidden("ZoneHint", &p);
  // Entry 0 marks the knife while it rests, entry 1 the zone while the knife is held; the drag
  // swaps them.
  popup->ItemsFaded_Indications = {knife_hint, zone_hint};
  stars = &Make("Stars", &p);
  stars->Add<engine::ParticleSystem>();
  popup->Main_Particles.emplace_back(stars);
  for (int i = 0; i < 10; ++i) {
    engine::GameObject& cue = Make("FruitSound_" + std::to_string(i), &p);
    // Each clip is named after its index, so a cue such as "FruitSounds/6" tells a test which
    // entry of Sounds was played.
    cue.Add<engine::AudioSource>().clip = engine::Name("FruitSounds/" + std::to_string(i));
    popup->Sounds.emplace_back(&cue);
  }
  next = &Sprite("NextButton", &p, {7, -4, 0});
  next->Add<engine::BoxCollider>();
  next->SetActive(false);
  popup->NextButton = next;
  // Made outside the popup's own tree, so it can be shown whatever happens to the popup.
  bowl_picker = &Hidden("FruitBowlSelection");
  popup->FruitBowlSelection_Mode = bowl_picker;
  title = &Make("Title", &p);
  popup->Title = title;
}

// The frame lets the behaviours start; what they sounded, sparkled or reported is then thrown
// away, so tests begin with empty recorders.
void FruitPopupTest::Open() {
  popup_object->SetActive(true);
  Frames(1);
  Cues();
  Sparkles();
  Events();
}

// n counts from 1 to 6. The buttons are opened first because a press needs their colliders, which
// an earlier step may have switched off.
void FruitPopupTest::Choose(int n) {
  popup->SetActiveTrue_AllFruitsButtons();
  Press(button[n - 1]->position());
  Release(button[n - 1]->position());
}

void FruitPopupTest::Relay(const char* event) { knife->Call(event); }

}  // namespace game::testing
