// One frame step of a busy headless scene: 2,000 live objects, each with a sprite, a collider,
// a running tween and an animator; half of them with a behaviour doing a little work a frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/engine/animation.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/world.h"

namespace {

// Gives half the objects a script cost: each update turns the object by 30 * dt about z, which at
// the benchmark's 1/60 step is 0.5.
class Wobble : public engine::Behaviour {
  ENGINE_CLASS(Wobble)
 public:
  void OnUpdate(float dt) override { object().Rotate({0, 0, 30 * dt}); }
};
ENGINE_DEFINE_CLASS(Wobble, engine::Behaviour, c) {}

// One clip is built and shared by all 2,000 animators through the shared_ptr. Its first and last
// keys are equal and the last sits at the clip's length, so the loop wraps without a jump in
// scale.
std::shared_ptr<engine::AnimationClip> PulseClip() {
  auto clip = std::make_shared<engine::AnimationClip>();
  clip->length = 1.0f;
  clip->loop = true;
  engine::AnimationTrack scale;
  scale.property = engine::TrackProperty::kScale;
  scale.keys = {{0, {1, 1, 1}, {}, {}, true}, {0.5f, {1.2f, 1.2f, 1}, {}, {}, true}, {1, {1, 1, 1}, {}, {}, true}};
  clip->tracks.push_back(scale);
  return clip;
}

void BM_WorldStep2000(benchmark::State& state) {
  engine::World world{engine::Services{}};
  auto clip = PulseClip();
  for (int i = 0; i < 2000; ++i) {
    engine::GameObject& o = world.Create("Item" + std::to_string(i));
    // Lays out 50 columns by 40 rows. The integer division picks the row: item 1999 is column 49,
    // row 39, at x = 7.2, y = 4.75.
    o.SetLocalPosition({static_cast<float>(i % 50) * 0.3f - 7.5f, static_cast<float>(i / 50) * 0.25f - 5, 0});
    auto& sprite = o.Add<engine::SpriteRenderer>();
    sprite.sprite = engine::Name("star");
    sprite.sorting_order = i % 7;
    o.Add<engine::BoxCollider>();
    engine::Animator& a = o.AddAnimator();
    a.AddState({engine::Name("Pulse"), clip, 1.0f, {}});
    a.Play(engine::Name("Pulse"));
    // Durations run from 1.0 to 1.9 by i % 10, so the tweens do not all turn round in the same
    // step.
    world.tweens()
        .MoveLocal(o, o.local_position() + engine::Vec3{0.5f, 0, 0})
        .Time(1.0f + static_cast<float>(i % 10) * 0.1f)
        .Loop(engine::LoopType::kPingPong);
    if (i % 2 == 0) o.AddBehaviour<Wobble>();
  }
  // One untimed step first, so that work done just once, in the first step, stays out of the
  // measurement.
  world.Step(1.0f / 60);
  for (auto _ : state) world.Step(1.0f / 60);
  state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_WorldStep2000)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// A tenth of the objects are triggers, all drifting through a field of colliders: the
// overlap check's share of a frame.
class Rider : public engine::Behaviour {
  ENGINE_CLASS(Rider)
 public:
  int began = 0;
  void OnTriggerBegan(engine::GameObject&) override { ++began; }
};
ENGINE_DEFINE_CLASS(Rider, engine::Behaviour, c) {}

void BM_WorldStepTriggers(benchmark::State& state) {
  const int objects = static_cast<int>(state.range(0));
  engine::World world{engine::Services{}};
  for (int i = 0; i < objects; ++i) {
    engine::GameObject& o = world.Create("Box" + std::to_string(i));
    // Columns and rows are 0.5 apart and the boxes 0.4 wide, so resting neighbours do not touch;
    // overlaps come from the moving triggers.
    o.SetLocalPosition({static_cast<float>(i % 100) * 0.5f - 25, static_cast<float>(i / 100) * 0.5f - 20, 0});
    engine::BoxCollider& c = o.Add<engine::BoxCollider>();
    c.size = {0.4f, 0.4f};
    // With 8,000 objects this makes 800 triggers. Each travels 3 units, six columns, and back, so
    // it keeps entering and leaving boxes.
    if (i % 10 == 0) {
      c.trigger = true;
      o.AddBehaviour<Rider>();
      world.tweens()
          .MoveLocal(o, o.local_position() + engine::Vec3{3, 0, 0})
          .Time(1.0f + static_cast<float>(i % 7) * 0.1f)
          .Loop(engine::LoopType::kPingPong);
    }
  }
  world.Step(1.0f / 60);
  for (auto _ : state) world.Step(1.0f / 60);
  state.SetItemsProcessed(state.iterations() * objects);
}
// The argument arrives as state.range(0), the object count, which also scales the items processed.
BENCHMARK(BM_WorldStepTriggers)->Arg(8000)->Unit(benchmark::kMicrosecond);

}  // namespace
