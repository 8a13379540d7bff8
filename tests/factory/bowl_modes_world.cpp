/*
 * Builds a small world for the factory-mode tests and reads back what the code under test did to
 * it. The object builders stack on Child: Sprite adds a renderer to it, and Button adds a collider
 * and a press binding to a Sprite. MakeFactory fills the controller's lists while its object is
 * inactive. The pointer helpers queue an event and then run a frame, so Tap takes two frames and
 * Drag three. Sparkles and Buzzes empty the world's and the device's queues, so a second call
 * reports just what happened after the first.
 */
#include "tests/factory/bowl_modes_world.h"

#include <memory>

#include "frame/loading_bar.h"
#include "frame/relays.h"
#include "platform/engine/device.h"
#include "platform/engine/tween.h"

namespace game::testing {
namespace {

// Scene-data paths resolve from the scene root; every sprite and sound id counts as known.
class PathContext : public engine::FieldContext {
 public:
  explicit PathContext(engine::World& world) : world_(world) {}
  engine::GameObject* ResolveObject(std::string_view path) override { return world_.Find(path); }
  bool KnowsSprite(engine::Name) const override { return true; }
  bool KnowsSound(engine::Name) const override { return true; }

 private:
  engine::World& world_;
};

std::vector<engine::SpriteRef> Images(const std::string& stem) {
  std::vector<engine::SpriteRef> images;
  // Ids count from 1 while the list counts from 0: "bowl" gives "bowl_1" at index 0 and "bowl_3"
  // at index 2.
  for (int i = 1; i <= 3; ++i) images.push_back({engine::Name(stem + "_" + std::to_string(i))});
  return images;
}

}  // namespace

BowlModeTest::BowlModeTest() {
  // The reset runs before and after a test, so state the class keeps outside its objects neither
  // comes in from an earlier test nor reaches a later one.
  IceCreamMaking_F_Live::ResetForTests();
}

BowlModeTest::~BowlModeTest() {
  IceCreamMaking_F_Live::ResetForTests();
}

engine::GameObject& BowlModeTest::Child(engine::GameObject& parent, const std::string& name, engine::Vec3 at) {
  engine::GameObject& o = world.Create(name, &parent);
  o.SetLocalPosition(at);
  return o;
}

engine::GameObject& BowlModeTest::Hidden(engine::GameObject& parent, const std::string& name) {
  engine::GameObject& o = Child(parent, name);
  o.SetActive(false);
  return o;
}

engine::GameObject& BowlModeTest::Sprite(engine::GameObject& parent, const std::string& name, engine::Vec3 at,
                                         float size, int order) {
  engine::GameObject& o = Child(parent, name, at);
  engine::SpriteRenderer& r = o.Add<engine::SpriteRenderer>();
  // The prefix keeps a starting look apart from the tool images: an object "bowl_1" starts as
  // "scene_bowl_1", so a test can tell whether the code swapped it.
  r.sprite = engine::Name("scene_" + name);
  r.size = engine::Vec2{size, size};
  r.sorting_order = order;
  return o;
}

engine::GameObject& BowlModeTest::Button(engine::GameObject& parent, const std::string& name, engine::Vec3 at,
                                         engine::GameObject& target, const char* method, bool enabled) {
  engine::GameObject& o = Sprite(parent, name, at);
  o.Add<engine::BoxCollider>().enabled = enabled;
  o.Add<engine::PressButton>().on_press =
      engine::Binding{engine::ObjectRef(&target), engine::ObjectAction::kCall, engine::Name(method), {}};
  return o;
}

engine::GameObject& BowlModeTest::Sparkle(engine::GameObject& parent, const std::string& name) {
  engine::GameObject& o = Child(parent, name);
  o.Add<engine::ParticleSystem>();
  return o;
}

void BowlModeTest::AddSceneTweens(engine::GameObject& o, std::initializer_list<const char*> ids, float seconds) {
  // Adds to the tweens the object already has, so two calls on one object collect their ids in one
  // component.
  engine::SceneTweens& tweens = o.scene_tweens() ? *o.scene_tweens() : o.AddSceneTweens();
  for (const char* id : ids) {
    engine::SceneTweens::Definition def;
    def.id = engine::Name(id);
    def.settings = engine::MakeSettings(engine::TweenKind::kWait, {});
    def.settings.time = seconds;
    tweens.Add(def);
  }
}

void BowlModeTest::AddRelayedClip(engine::GameObject& o, float length, std::vector<ClipEvent> events) {
  auto clip = std::make_shared<engine::AnimationClip>();
  clip->name = o.name() + "_clip";
  clip->length = length;
  for (const ClipEvent& e : events) clip->events.push_back({e.time, engine::Name(e.method), {}});
  // The caller may list its events in any order; sorting waits until the last one is in.
  clip->Sort();
  engine::Animator& animator = o.AddAnimator();
  animator.AddState({engine::Name(clip->name), clip, 1, {}});
  animator.SetDefaultState(engine::Name(clip->name));
  // Switched off after its default state is set, so the clip is ready but waits for the animator
  // to be enabled.
  animator.SetEnabled(false);
  o.AddBehaviour<ObjectAnimationCompleted_F_Live>();
}

// Looks each key up in the behaviour's class info and lets the field read its own value. The
// checks are non-fatal, so one run reports every wrong field. A read returns an error text, and an
// empty one means success.
void BowlModeTest::Bind(engine::Behaviour& b, const engine::Value& fields) {
  PathContext ctx(world);
  const engine::ClassInfo& cls = b.class_info();
  for (const auto& [name, value] : fields.items()) {
    const engine::FieldInfo* f = cls.FindField(name);
    if (!f) {
      ADD_FAILURE() << cls.name() << " has no scene-data field " << name;
      continue;
    }
    EXPECT_EQ(f->read(&b, value, ctx), "") << cls.name() << "." << name;
  }
}

IceCreamMaking_F_Live& BowlModeTest::MakeFactory() {
  engine::GameObject& o = Make("Factory");
  // Inactive until the lists are full, so code that runs on activation finds them complete.
  o.SetActive(false);
  auto& f = o.AddBehaviour<IceCreamMaking_F_Live>();
  for (int i = 0; i < 11; ++i) f.TaskParticles.emplace_back(&Sparkle(o, "Task" + std::to_string(i)));
  for (int i = 0; i < 6; ++i) f.DecoreParticles.emplace_back(&Sparkle(o, "Decore" + std::to_string(i)));
  for (int i = 0; i < 11; ++i) f.Modes.emplace_back(&Hidden(o, "Mode" + std::to_string(i)));
  f.DecorationMode = engine::ObjectRef(&Hidden(o, "Decoration"));
  f.IceCreamBowl_Sprites = Images("bowl");
  f.IceCreamBowlFront_Sprites = Images("bowl_front");
  f.IceCreamFreezer_Sprites = Images("freezer");
  f.IceCreamFreezerDoor_Sprites = Images("door");
  o.SetActive(true);
  factory = &f;
  return f;
}

PickerFakeAds& BowlModeTest::MakeAds() { return Make("AdManager").AddBehaviour<PickerFakeAds>(); }

showAD& BowlModeTest::MakePresenter() { return Make("Presenter").AddBehaviour<showAD>(); }

engine::GameObject& BowlModeTest::MakeLoading() {
  engine::GameObject& o = Make("Loading");
  o.SetActive(false);
  o.Add<engine::ScreenImage>();
  o.AddBehaviour<LoadingScript_F_Live>().imageComp = engine::ComponentRef<engine::ScreenImage>(&o);
  return o;
}

void BowlModeTest::Press(engine::Vec3 at) {
  world.input().Queue(engine::PointerPhase::kPress, world.WorldToScreen(at));
  Frames(1);
}

void BowlModeTest::Move(engine::Vec3 at) {
  world.input().Queue(engine::PointerPhase::kMove, world.WorldToScreen(at));
  Frames(1);
}

void BowlModeTest::Release(engine::Vec3 at) {
  world.input().Queue(engine::PointerPhase::kRelease, world.WorldToScreen(at));
  Frames(1);
}

void BowlModeTest::Tap(const engine::GameObject& o) {
  // The position is read again for the release, so an object that moved during the press frame is
  // still released over.
  Press(o.position());
  Release(o.position());
}

void BowlModeTest::Drag(engine::Vec3 from, engine::Vec3 to) {
  Press(from);
  // A single jump to the end point; code that needs points in between has to be driven with Move.
  Move(to);
  Release(to);
}

std::vector<std::string> BowlModeTest::Sparkles() {
  std::vector<std::string> names;
  for (const engine::ParticlePlay& play : world.DrainParticlePlays())
    if (const engine::GameObject* o = world.Resolve(play.object)) names.push_back(o->name());
  return names;
}

int BowlModeTest::Buzzes() {
  int n = 0;
  // Draining removes requests of other kinds too, so a test that also wants those must read them
  // before calling this.
  for (const engine::DeviceRequest& r : static_cast<engine::HeadlessDevice&>(world.device()).Drain())
    n += r.kind == "vibrate";
  return n;
}

std::string SpriteOf(const engine::GameObject* o) {
  return o && o->sprite() ? o->sprite()->sprite.str() : "(none)";
}

// -1 means no object or no renderer, so it can't be told from a real order of -1.
int OrderOf(const engine::GameObject* o) { return o && o->sprite() ? o->sprite()->sorting_order : -1; }

// Reads the object's own flag, so it can be true under a hidden parent.
bool Shown(const engine::GameObject* o) { return o && o->active_self(); }

bool Touchable(const engine::GameObject* o) { return o && o->collider() && o->collider()->enabled; }

bool TweenPlaying(const engine::GameObject* o, const char* id) {
  return o && o->scene_tweens() && o->scene_tweens()->IsPlaying(engine::Name(id));
}

}  // namespace game::testing
