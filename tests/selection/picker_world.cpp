/*
 * Builds a complete picker panel from code in place of scene data, and gives the tests their taps
 * and helper objects. BuildPanel creates the inactive panel, its children and the objects beside
 * it, adds the picker by class name, then fills its registered fields from FieldValues, with
 * PathContext turning paths into objects. The objects must exist before the fields are read, and
 * the panel is switched on last so that the picker starts with its fields set. Variant k is at
 * index k - 1 and its badge at k - 2.
 */
#include "tests/selection/picker_world.h"

#include <map>
#include <memory>

#include <nlohmann/json.hpp>

#include "frame/loading_bar.h"
#include "platform/engine/animation.h"
#include "platform/engine/class_info.h"
#include "platform/engine/tween.h"

namespace game::testing {
namespace {

// Scene-data paths resolve from the scene root; every sprite and sound id counts as known.
class PathContext : public engine::FieldContext {
 public:
  explicit PathContext(engine::World& world) : world_(world) {}
  engine::GameObject* ResolveObject(std::string_view path) override { return world_.Find(path); }
  // Accepting any id lets the fixture use made-up names such as item_1 without a sprite catalog
  // behind them.
  bool KnowsSprite(engine::Name) const override { return true; }
  bool KnowsSound(engine::Name) const override { return true; }

 private:
  engine::World& world_;
};

// These are the states of the four animated pickers together, so one showcase object serves
// whichever class is built.
const char* const kShowcaseStates[] = {
    "ItemSelection_Anim",           "ItemSelection_Anim_2",          "ItemSelection_Anim_3",
    "ItemSelectionAnim_Item1",      "ItemSelectionAnim_Item2",       "ItemSelectionAnim_Item3",
    "ItemSelectionAnimations2_Item1", "ItemSelectionAnimations2_Item2", "ItemSelectionAnimations2_Item3"};

engine::GameObject& Child(engine::GameObject& parent, const std::string& name, engine::Vec3 at = {}) {
  engine::GameObject& o = parent.world().Create(name, &parent);
  o.SetLocalPosition(at);
  return o;
}

engine::GameObject& Particles(engine::GameObject& parent, const std::string& name) {
  engine::GameObject& o = Child(parent, name);
  o.Add<engine::ParticleSystem>();
  return o;
}

// The press calls the method on the parent, so this works only for direct children of the object
// that carries the picker. Variants pass their number as the argument, while badges pass none
// because their number is part of the method name.
engine::GameObject& Tapped(engine::GameObject& parent, const std::string& name, engine::Vec3 at, const char* method,
                           engine::Arg arg = {}) {
  engine::GameObject& o = Child(parent, name, at);
  o.Add<engine::BoxCollider>().size = engine::Vec2{1, 1};
  o.Add<engine::PressButton>().on_press =
      engine::Binding{engine::ObjectRef(&parent), engine::ObjectAction::kCall, engine::Name(method), std::move(arg)};
  return o;
}

void AddScaleTweens(engine::GameObject& o, std::initializer_list<const char*> ids) {
  engine::SceneTweens& tweens = o.AddSceneTweens();
  for (const char* id : ids) {
    // The on and off tweens get the same target and length; the tests ask which id is playing, not
    // what size it reaches.
    engine::TweenSettings settings = engine::MakeSettings(engine::TweenKind::kScale, {1, 1, 1});
    settings.time = 0.3f;
    engine::SceneTweens::Definition def;
    def.id = engine::Name(id);
    def.settings = settings;
    tweens.Add(def);
  }
}

// Both ends are included: Paths("Panel/Badge", 2, 3) gives Panel/Badge2 and Panel/Badge3. When
// from is greater than to, the list is empty.
engine::Value Paths(const std::string& prefix, int from, int to) {
  engine::Value list = engine::Value::array();
  for (int k = from; k <= to; ++k) list.push_back(prefix + std::to_string(k));
  return list;
}

// The value the fixture gives each picker field, by its scene-data name.
std::map<std::string, engine::Value> FieldValues(int n) {
  // One table serves all the picker classes, and each takes only the fields it has. The paths must
  // match the names given in BuildPanel. Lists built with Paths grow with n, while the sprite
  // lists have a fixed length.
  return {
      {"MainItems", Paths("Panel/Variant", 1, n)},
      {"Iconz_Objs", Paths("Panel/Variant", 1, n)},
      {"RewardIconz_Objs", Paths("Panel/Badge", 2, n)},
      {"RewardIconzParticles_Objs", Paths("Panel/BadgeSparkle", 2, n)},
      {"Particle", "Panel/Sparkle"},
      {"Particles", Paths("Panel/Sparkle", 1, n)},
      {"ParticleSound", "Panel/ChoiceSound"},
      {"RewardSound", "Panel/RewardSound"},
      {"NextButton", "Panel/Next"},
      {"NextMode", "NextMode"},
      {"LoadingObj", "Loading"},
      {"ItemSelection_Obj", "Panel/Showcase"},
      {"MainItem", "Panel/MainItem"},
      {"MainItemFront", "Panel/MainItemFront"},
      {"SelectionPopup", "Panel/Popup"},
      {"MainItem_Sprites", {"item_1", "item_2", "item_3"}},
      {"MainItemFront_Sprites", {"front_1", "front_2", "front_3"}},
      {"Cake_Objs", {"Panel/Cake0", "Panel/Cake1"}},
      {"Tray_Objs", {"Panel/Tray0", "Panel/Tray1"}},
      {"RoundBakedCakeFull_Sprites", {"round_1", "round_2"}},
      {"HeartBakedCakeFull_Sprites", {"heart_1", "heart_2"}},
      {"StarBakedCakeFull_Sprites", {"star_1", "star_2"}},
      {"TraySprites", {"tray_1", "tray_2", "tray_3"}},
  };
}

}  // namespace

// Locked needs the badge shown and the collider off, and Free needs the reverse of both. A
// half-finished unlock is therefore neither, which is why the tests do not treat one as the
// negation of the other. k must be at least 2.
bool Panel::Locked(int k) const {
  return badges[k - 2]->active_self() && !variants[k - 1]->collider()->enabled;
}
bool Panel::Free(int k) const { return !badges[k - 2]->active_self() && variants[k - 1]->collider()->enabled; }

Panel BuildPanel(engine::World& world, const std::string& cls, int n) {
  Panel p;
  p.object = &world.Create("Panel");
  p.object->SetActive(false);
  engine::GameObject& panel = *p.object;
  for (int k = 1; k <= n; ++k) {
    // Four variants land at x -3, -1, 1 and 3, so their one-unit colliders never overlap.
    const float x = 2.0f * k - 5;
    p.variants.push_back(&Tapped(panel, "Variant" + std::to_string(k), {x, 0, 0}, "IconzButtonClicked", k));
    p.sparkles.push_back(&Particles(panel, "Sparkle" + std::to_string(k)));
    if (k < 2) continue;
    // As the scene data has it: the badge over the variant, the variant untappable.
    const std::string watch = "RewarVideoAdButtonClicked_Icon" + std::to_string(k);
    // The badge shares the variant's x and y and differs only in depth, so a tap aimed at a locked
    // variant lands on its badge.
    p.badges.push_back(&Tapped(panel, "Badge" + std::to_string(k), {x, 0, -1}, watch.c_str()));
    p.badge_sparkles.push_back(&Particles(panel, "BadgeSparkle" + std::to_string(k)));
    p.variants.back()->collider()->enabled = false;
  }
  // Some pickers have a single particle object and others one for each variant, so the panel
  // carries both kinds.
  p.sparkle = &Particles(panel, "Sparkle");
  Child(panel, "ChoiceSound").Add<engine::AudioSource>().clip = engine::Name("choice");
  Child(panel, "RewardSound").Add<engine::AudioSource>().clip = engine::Name("reward");
  p.next_button = &Child(panel, "Next");
  p.next_button->SetActive(false);

  p.showcase = &Child(panel, "Showcase");
  engine::Animator& animator = p.showcase->AddAnimator();
  for (const char* state : kShowcaseStates) {
    // The clip has a name and no content, which is enough for tests that only look at the
    // animator's state.
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = state;
    engine::Animator::State s;
    s.name = engine::Name(state);
    s.clip = clip;
    animator.AddState(s);
  }
  // The animator starts disabled so that a test can see a choice enable it.
  animator.SetEnabled(false);
  const auto showcase_item = [&](const char* name, const char* sprite) {
    engine::GameObject& o = Child(panel, name);
    engine::SpriteRenderer& r = o.Add<engine::SpriteRenderer>();
    r.sprite = engine::Name(sprite);
    // The dull colour and the scene_ sprite names are starting values that a test can tell apart
    // from anything the picker sets.
    r.color = {0.5f, 0.5f, 0.5f, 0.5f};
    return &o;
  };
  p.main_item = showcase_item("MainItem", "scene_item");
  p.main_item_front = showcase_item("MainItemFront", "scene_front");
  AddScaleTweens(*p.main_item, {"ScaleOn_MainItem", "ScaleOff_MainItem"});
  p.popup = &Child(panel, "Popup");
  AddScaleTweens(*p.popup, {"ScaleOn_IconzBG", "ScaleOff_IconzBG"});
  Child(panel, "Cake0").Add<engine::SpriteRenderer>();
  p.cake = &Child(panel, "Cake1");
  p.cake->Add<engine::SpriteRenderer>();
  Child(panel, "Tray0").Add<engine::SpriteRenderer>();
  p.tray = &Child(panel, "Tray1");
  p.tray->Add<engine::SpriteRenderer>();

  // The next mode and the loading bar are root objects, because a child of the panel would vanish
  // when the panel hides itself.
  p.next_mode = &world.Create("NextMode");
  p.next_mode->SetActive(false);
  p.loading = &world.Create("Loading");
  p.loading->SetActive(false);
  p.loading->Add<engine::ScreenImage>();
  p.loading->AddBehaviour<LoadingScript_F_Live>().imageComp = engine::ComponentRef<engine::ScreenImage>(p.loading);

  const engine::ClassInfo* info = engine::ClassRegistry::Get().Find(cls);
  if (!info) {
    ADD_FAILURE() << "no class " << cls;
    // For an unknown class the panel comes back inactive and with a null picker, after the failure
    // has been recorded.
    return p;
  }
  engine::Behaviour* b = panel.AddBehaviour(*info);
  p.picker = dynamic_cast<ItemPicker*>(b);
  EXPECT_NE(p.picker, nullptr) << cls << " is no picker";
  const auto values = FieldValues(n);
  PathContext ctx(world);
  // The loop follows the class's own fields, so a table entry the class lacks is ignored, while a
  // field missing from the table fails the test instead of staying silently unset.
  for (const engine::FieldInfo* f : info->AllFields()) {
    auto it = values.find(f->name);
    if (it == values.end()) {
      ADD_FAILURE() << cls << " has a field the fixture does not know: " << f->name;
      continue;
    }
    // Reading a field returns an error text, and an empty one means the value was accepted.
    EXPECT_EQ(f->read(b, it->second, ctx), "") << cls << "." << f->name;
  }
  panel.SetActive(true);
  return p;
}

PickerTest::PickerTest() {
  // The factory's class-wide values outlive any world, so they are reset before each test here and
  // again after it, for whatever test runs next.
  IceCreamMaking_F_Live::ResetForTests();
}

PickerTest::~PickerTest() {
  IceCreamMaking_F_Live::ResetForTests();
}

void PickerTest::Tap(const engine::GameObject& o) {
  const engine::Vec2 at = world.WorldToScreen(o.position());
  world.input().Queue(engine::PointerPhase::kPress, at);
  world.input().Queue(engine::PointerPhase::kRelease, at);
  Frames(1);
}

PickerFakeAds& PickerTest::MakeAds() { return Make("AdManager").AddBehaviour<PickerFakeAds>(); }

showAD& PickerTest::MakePresenter() { return Make("Presenter").AddBehaviour<showAD>(); }

IceCreamMaking_F_Live& PickerTest::MakeFactory() {
  engine::GameObject& o = Make("Factory");
  // As with the panel, the factory is switched on only after its modes and images are in place.
  o.SetActive(false);
  auto& factory = o.AddBehaviour<IceCreamMaking_F_Live>();
  for (int i = 0; i < 11; ++i) {
    engine::GameObject& mode = Make("Mode" + std::to_string(i));
    // The modes start hidden, so a live one must have been switched on by the code under test.
    mode.SetActive(false);
    factory.Modes.emplace_back(&mode);
  }
  for (int i = 1; i <= 3; ++i) {
    factory.IceCreamFreezer_Sprites.push_back({engine::Name("freezer_" + std::to_string(i))});
    factory.IceCreamFreezerDoor_Sprites.push_back({engine::Name("door_" + std::to_string(i))});
  }
  o.SetActive(true);
  return factory;
}

}  // namespace game::testing
