/*
 * Builds in code the object tree that the mixing tests run on. The base constructor clears the
 * factory's static state and fills its particle and sprite tables; the derived one builds an
 * inactive mode, hands it its objects, and ties tweens and animation clips back to it by method
 * name. StartMode shows the mode and empties the recorders. After that a test queues touches, each
 * followed by one frame, and reads what happened from lists that empty on reading.
 */
#include "tests/factory/mixing_world.h"

#include "factory/fruit_bowl_selection.h"
#include "factory/fruit_selection_f_live.h"
#include "factory/mixing_beater_hold.h"
#include "factory/mixing_mode_drag_f_live.h"
#include "frame/relays.h"

namespace game::testing {

MixingStageTest::MixingStageTest() {
  IceCreamMaking_F_Live::ResetForTests();
  SoundController& sounds = MakeSoundHolder();
  sounds.CookingSounds[30]->loop = true;  // the machine hums until it is stopped

  engine::GameObject& o = Make("Factory");
  factory = &o.AddBehaviour<IceCreamMaking_F_Live>();
  // Each sparkle's name ends in its list index, so the names that Sparkles returns tell which
  // entry was played: TaskParticles_5 is TaskParticles[5].
  auto sparkle = [&](const std::string& name) {
    engine::GameObject& p = Make(name, &o);
    p.Add<engine::ParticleSystem>();
    return &p;
  };
  for (int i = 0; i < 11; ++i) factory->TaskParticles.emplace_back(sparkle("TaskParticles_" + std::to_string(i)));
  for (int i = 0; i < 6; ++i) factory->DecoreParticles.emplace_back(sparkle("DecoreParticles_" + std::to_string(i)));
  // Names count from 1 and the lists from 0, so entry 1 of each list carries the suffix 2, as in
  // bowl_back_2. The Spin names must match the states that MixingTest adds to the blade's
  // animator.
  for (int v = 1; v <= 3; ++v) {
    const std::string n = std::to_string(v);
    factory->IceCreamBowl_Sprites.push_back({engine::Name("bowl_back_" + n)});
    factory->IceCreamBowlFront_Sprites.push_back({engine::Name("bowl_front_" + n)});
    factory->IceCreamBeater_Sprites.push_back({engine::Name("beater_" + n)});
    factory->IceCreamBeaterBlade_Sprites.push_back({engine::Name("blade_" + n)});
    factory->IceCreamBeaterBladeAnim_Names.push_back("Spin" + n);
  }
}

MixingStageTest::~MixingStageTest() {
  IceCreamMaking_F_Live::ResetForTests();
}

void MixingStageTest::MakeAds() {
  ads = &Make("AdManager").AddBehaviour<PickerFakeAds>();
  Make("Presenter").AddBehaviour<showAD>();
}

// Input is queued in screen coordinates, hence the conversion. The frame that follows lets the
// world take up the event before the test checks anything; Move and Release work the same way.
void MixingStageTest::Press(engine::Vec3 at) {
  world.input().Queue(engine::PointerPhase::kPress, world.WorldToScreen(at));
  Frames(1);
}

void MixingStageTest::Move(engine::Vec3 at) {
  world.input().Queue(engine::PointerPhase::kMove, world.WorldToScreen(at));
  Frames(1);
}

void MixingStageTest::Release(engine::Vec3 at) {
  world.input().Queue(engine::PointerPhase::kRelease, world.WorldToScreen(at));
  Frames(1);
}

void MixingStageTest::Drag(engine::GameObject& item, engine::Vec3 to) {
  Press(item.position());
  Move(to);
  Release(to);
}

engine::GameObject& MixingStageTest::Sprite(const std::string& name, engine::GameObject* parent, engine::Vec3 at,
                                        engine::Vec2 size, int order) {
  engine::GameObject& o = Make(name, parent, at);
  engine::SpriteRenderer& s = o.Add<engine::SpriteRenderer>();
  s.size = size;
  s.sorting_order = order;
  return o;
}

engine::GameObject& MixingStageTest::Hidden(const std::string& name, engine::GameObject* parent) {
  engine::GameObject& o = Make(name, parent);
  o.SetActive(false);
  return o;
}

// A wait tween changes nothing on the object: it lasts `seconds` and then runs `done`, which gives
// tests the timing and chaining of scene tweens without motion. An existing component is reused,
// so one object can hold several ids, as the beater group does.
void MixingStageTest::AddTween(engine::GameObject& o, const char* id, float seconds, engine::Binding done,
                           engine::LoopType loop) {
  engine::SceneTweens& tweens = o.scene_tweens() ? *o.scene_tweens() : o.AddSceneTweens();
  engine::SceneTweens::Definition def;
  def.id = engine::Name(id);
  def.settings.kind = engine::TweenKind::kWait;
  def.settings.time = seconds;
  def.settings.loop = loop;
  def.settings.on_complete = std::move(done);
  tweens.Add(std::move(def));
}

void MixingStageTest::AddMoveTween(engine::GameObject& o, const char* id, engine::Vec3 to, float seconds) {
  engine::SceneTweens& tweens = o.scene_tweens() ? *o.scene_tweens() : o.AddSceneTweens();
  engine::SceneTweens::Definition def;
  def.id = engine::Name(id);
  // MakeSettings replaces the whole settings value, so time, ease and loop have to be set after
  // it.
  def.settings = engine::MakeSettings(engine::TweenKind::kMoveLocal, to);
  def.settings.time = seconds;
  def.settings.ease = engine::Ease::kLinear;
  def.settings.loop = engine::LoopType::kPingPong;
  tweens.Add(std::move(def));
}

engine::Binding MixingStageTest::CallOn(engine::GameObject& target, const char* method) {
  engine::Binding b;
  b.target = engine::ObjectRef(&target);
  b.method = engine::Name(method);
  return b;
}

engine::Binding MixingStageTest::Hide(engine::GameObject& target) {
  engine::Binding b;
  b.target = engine::ObjectRef(&target);
  b.action = engine::ObjectAction::kHide;
  return b;
}

void MixingStageTest::AddState(engine::GameObject& o, const char* state, float length,
                           std::vector<std::pair<float, const char*>> events, bool loop) {
  auto clip = std::make_shared<engine::AnimationClip>();
  clip->name = state;
  clip->length = length;
  clip->loop = loop;
  for (const auto& [time, method] : events) clip->events.push_back({time, engine::Name(method), {}});
  engine::Animator& animator = o.animator() ? *o.animator() : o.AddAnimator();
  animator.AddState({engine::Name(state), clip, 1.0f, engine::Name()});
}

bool MixingStageTest::Restarted(const engine::GameObject* o, const char* id) {
  return o && o->scene_tweens() && o->scene_tweens()->IsPlaying(engine::Name(id));
}

// Plays stay in order and repeats are kept, but a play whose object no longer resolves is left
// out. Draining empties the record, so a test that needs the list twice must keep it.
std::vector<std::string> MixingStageTest::Sparkles() {
  std::vector<std::string> names;
  for (const engine::ParticlePlay& play : world.DrainParticlePlays())
    if (const engine::GameObject* o = world.Resolve(play.object)) names.push_back(o->name());
  return names;
}

std::vector<std::string> MixingStageTest::LogLines() { return engine::Log::Drain(); }

MixingTest::MixingTest() {
  // The mode is built inactive so that its lists are complete before StartMode lets it run its
  // first frame.
  engine::GameObject& m = Hidden("MixingMode");
  mode_object = &m;
  mode = &m.AddBehaviour<MixingMode_F_Live>();
  AddTween(m, "MixingModeCompleted", 0.5f);

  // Centred on (0, 1) and 4 by 4, the zone reaches down to y -1. The drag items are 1 by 1 at y
  // -3.5, so their tops are at -3 and none starts inside it.
  zone = &Sprite("BowlZone", &m, {0, 1, 0}, {4, 4});
  mode->DragItem_TargetOjects = {zone};
  pivot = &Make("Pivot", &m);
  mode->CurrentDragItem_Pivot = pivot;
  bowl_hint = &Hidden("MainBowlIndication", &m);
  mode->MainBowlIndication = bowl_hint;

  const char* names[5] = {"MilkBottle", "Egg1", "Egg2", "FruitBowlItem", "Mixer"};
  const float xs[5] = {-7, -5, -3, 5, 7};
  // One pass fills the fixture's arrays and the mode's lists, so an index means the same item in
  // all of them: 3 is the fruit bowl's group, item, hint and name.
  for (int k = 0; k < 5; ++k) {
    group[k] = &Make("Group_" + std::to_string(k), &m);
    item[k] = &Sprite(names[k], group[k], {xs[k], -3.5f, 0}, {1, 1}, 21);
    item[k]->Add<engine::BoxCollider>();
    item[k]->AddBehaviour<MixingMode_Drag_F_Live>();
    item[k]->AddBehaviour<ObjectAnimationCompleted_F_Live>();
    hint[k] = &Make("Hint_" + std::to_string(k), &m);
    mode->DragItems.emplace_back(item[k]);
    mode->DragItems_Name.push_back(names[k]);
    mode->Items.emplace_back(group[k]);
    mode->ItemsFaded_Indications.emplace_back(hint[k]);
  }
  Sprite("Cap", item[0], {}, {0.5f, 0.5f}, 21);
  Sprite("Label", item[0], {}, {0.5f, 0.5f}, 21);
  Sprite("Front", item[0], {}, {0.5f, 0.5f}, 26);
  Make("Shine", item[1]);
  Make("Shine", item[2]);
  engine::GameObject& in_bowl = Sprite("FruitInBowl", item[3], {}, {0.5f, 0.5f}, 22);
  AddState(in_bowl, "Tip", 1.5f, {{0.2f, "RotateFruitBowlAgain"}, {1.5f, "FruitAnimationCompleted"}});
  in_bowl.animator()->SetDefaultState(engine::Name("Tip"));
  // The default state is set but the animator is off, so the clip and its two events wait until
  // something enables it.
  in_bowl.animator()->SetEnabled(false);
  in_bowl.AddBehaviour<ObjectAnimationCompleted_F_Live>();
  Sprite("Rim", item[3], {}, {0.5f, 0.5f}, 25);
  item[1]->collider()->enabled = false;  // the first egg waits for the milk
  group[4]->SetActive(false);            // the mixer comes after the fruit
  // Ids and method names count items from 1, the arrays from 0: the tween on group[0] is for Item1
  // and ends by calling SetActiveTrue_Item2 on the mode. The two egg tweens call a method on the
  // egg itself instead.
  AddTween(*group[0], "MoveOutside_Item1", 0.5f, CallOn(m, "SetActiveTrue_Item2"));
  AddTween(*item[1], "EggBroken_Animation", 0.5f, CallOn(*item[1], "SetActiveTrue_BrokenEgg1"));
  AddTween(*item[2], "EggBroken_Animation", 0.5f, CallOn(*item[2], "SetActiveTrue_BrokenEgg2"));
  AddTween(*group[3], "MoveTOOriginalPosition_Item4", 0.5f, CallOn(m, "SetActiveTrue_Item5"));
  AddTween(*group[4], "Move_Item5_ForDragging", 0.5f);

  main_bowl = &Make("MainBowl", &m, {0, 1, 0});
  for (const char* state : {"MainBowlAnimation_Fruit1", "MainBowlAnimation_Fruit2", "MainBowlAnimation_Fruit3"})
    AddState(*main_bowl, state, 2, {{2, "FruitMixerAnimationCompleted"}});
  main_bowl->animator()->SetEnabled(false);
  main_bowl->AddBehaviour<ObjectAnimationCompleted_F_Live>();
  AddTween(*main_bowl, "Move_MainBowlForFreezingMode", 1);
  AddTween(*main_bowl, "Scale_MainBowlForFreezingMode", 1);
  mode->MainBowl = main_bowl;
  bowl_back = &Sprite("IceCreamBowl", main_bowl, {});
  bowl_front = &Sprite("IceCreamBowl_FrontImage", main_bowl, {});
  mode->IceCreamBowl = bowl_back;
  mode->IceCreamBowl_FrontImage = bowl_front;
  for (int i = 0; i < 6; ++i) {
    ingredient[i] = &Sprite("Ingredient_" + std::to_string(i), main_bowl, {});
    mode->MainBowl_Ingredients.emplace_back(ingredient[i]);
  }
  AddTween(*ingredient[0], "Scale_Milk_InMainBowl", 0.5f, CallOn(m, "MilkInMainBowl_Scaled"));
  ingredient[5]->SetActive(false);
  // Once this ingredient has been shown and its move tween started, the tween hides it again when
  // it completes, half a second later.
  AddTween(*ingredient[5], "Move_MixerInBowl", 0.5f, Hide(*ingredient[5]));
  AddTween(*ingredient[5], "ScaleOff_Mixer", 0.5f);

  milk_stream = &Make("MilkStream", &m);
  milk_stream->Add<engine::ParticleSystem>().loop = true;
  mode->Particles_DragItems.emplace_back(milk_stream);
  for (int e = 0; e < 2; ++e) {
    cracked[e] = &Sprite("CrackedEgg_" + std::to_string(e), &m, {6.0f + e, 3, 0});
    cracked[e]->Add<engine::BoxCollider>();
    // Each yolk is inactive in its own right, so showing a cracked egg does not bring up its yolks
    // with it.
    for (int c = 0; c < 3; ++c) Hidden("Yolk_" + std::to_string(c), cracked[e]);
    cracked[e]->SetActive(false);
    mode->EggBroken_Objects.emplace_back(cracked[e]);
  }

  fruit_bowl_button = &Sprite("FruitBowl", &m, {-7, 3, 0});
  fruit_bowl_button->Add<engine::BoxCollider>();
  Make("FruitBowlHint", fruit_bowl_button);
  AddTween(*fruit_bowl_button, "ScaleOff_FruitBowl", 0.5f);
  mode->FruitBowl = fruit_bowl_button;
  popup = &Hidden("FruitSelection_Popup", &m);
  mode->FruitSelection_Popup = popup;
  for (int f = 0; f < 3; ++f) {
    mode->FruitItems_Sprites.push_back({engine::Name("fruit_" + std::to_string(f + 1))});
    single_fruit[f] = &Make("SingleFruit_" + std::to_string(f + 1), &m, {3, 3, 0});
    AddState(*single_fruit[f], "Drop", 1);
    single_fruit[f]->animator()->SetDefaultState(engine::Name("Drop"));
    single_fruit[f]->animator()->SetEnabled(false);
    single_fruit[f]->SetActive(false);
    mode->SingleFruits_OBJS.emplace_back(single_fruit[f]);
  }

  beater[0] = &Hidden("BeaterGroup", &m);
  // One tween moves the group up and down and the other sideways, so the axis that changes tells a
  // test which of the two is running.
  AddMoveTween(*beater[0], "Animate1_Beater", {0, 0.5f, 0}, 1);
  AddMoveTween(*beater[0], "Animate2_Beater", {0.5f, 0, 0}, 1);
  AddTween(*beater[0], "MoveBeaterOutside", 1);
  beater[1] = &Sprite("BeaterBody", beater[0], {5, 1, 0}, {1, 2});
  beater[1]->Add<engine::BoxCollider>();
  beater[1]->AddBehaviour<BeaterHoldButton>();
  beater[2] = &Sprite("Blade", beater[0], {5, 0, 0});
  for (const char* spin : {"Spin1", "Spin2", "Spin3"}) AddState(*beater[2], spin, 0.5f, {}, true);
  beater[3] = &Make("BeaterHint", beater[0]);
  for (engine::GameObject* b : beater) mode->Beater_OBJS.emplace_back(b);

  salt = &Make("Salt", &m);
  AddTween(*salt, "ScaleOff_Salt", 0.5f);
  jug = &Make("WaterJug", &m);
  AddTween(*jug, "ScaleOff_WaterJug", 0.5f);
  mode->Salt = salt;
  mode->WaterJug = jug;
  // The loading bar has no parent, so hiding the mode leaves it visible.
  loading = &Hidden("LoadingBar");
  mode->LoadingBarObj = loading;
  beater_picker = &Make("ItemSelection_Beater", &m);
  mode->ItemSelection_Beater = beater_picker;
}

// The drains come after the first frame, so the sounds, sparkles, events and device requests of
// the start are gone and a test sees only what it causes itself. Log lines are kept.
void MixingTest::StartMode() {
  mode_object->SetActive(true);
  Frames(1);
  Cues();
  Sparkles();
  Events();
  DeviceRequests();
}

}  // namespace game::testing
