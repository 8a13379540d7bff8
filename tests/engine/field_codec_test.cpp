// What a field shows when asked for (the drive `get`, the scene checks) is what scene data gives
// it: every kind of value, inside lists and records, writes back as it was read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/class_info.h"
#include "platform/engine/easing.h"

namespace engine {
namespace {

struct Wobble {
  std::vector<Ease> Eases;
  Vec2 Offset;
  Color Tint;
  Name Tag;
  SpriteRef Sprite;
  SoundRef Sound;
  ObjectRef Target;
  int Count = 0;
  float Scale = 0;
  bool On = false;
  std::string Label;
  static const RecordInfo& Record();
};

ENGINE_DEFINE_RECORD(Wobble, r) {
  r.Field("Eases", &Wobble::Eases).Field("Offset", &Wobble::Offset).Field("Tint", &Wobble::Tint);
  r.Field("Tag", &Wobble::Tag).Field("Sprite", &Wobble::Sprite).Field("Sound", &Wobble::Sound);
  r.Field("Target", &Wobble::Target).Field("Count", &Wobble::Count).Field("Scale", &Wobble::Scale);
  r.Field("On", &Wobble::On).Field("Label", &Wobble::Label);
}

class NoObjects : public FieldContext {
 public:
  GameObject* ResolveObject(std::string_view) override { return nullptr; }
  bool KnowsSprite(Name) const override { return true; }
  bool KnowsSound(Name) const override { return true; }
};

TEST(FieldCodec, WritesBackWhatSceneDataGaveInListsAndRecords) {
  const Value given = Value::parse(R"([
    {"Eases": ["linear", "easeOutBounce", "linear"], "Offset": [1.5, -2.5], "Tint": [1, 0.5, 0, 0.25],
     "Tag": "tag", "Sprite": "star", "Sound": "ding", "Target": null, "Count": -3, "Scale": 0.75,
     "On": true, "Label": "hi"},
    {}
  ])");
  const Value defaults = Value::parse(R"(
    {"Eases": [], "Offset": [0, 0], "Tint": [1, 1, 1, 1], "Tag": "", "Sprite": null, "Sound": null,
     "Target": null, "Count": 0, "Scale": 0, "On": false, "Label": ""})");
  NoObjects ctx;
  std::vector<Wobble> read;
  ASSERT_EQ(FieldCodec<std::vector<Wobble>>::Read(given, read, ctx), "");
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(read[0].Eases, (std::vector<Ease>{Ease::kLinear, Ease::kOutBounce, Ease::kLinear}));

  Value written;
  FieldCodec<std::vector<Wobble>>::Write(read, written);
  EXPECT_EQ(written, Value::array({given[0], defaults}));

  // An enumeration value without a name (a cast in code) shows as null rather than a wrong name.
  Value unnamed;
  FieldCodec<std::vector<Ease>>::Write({Ease::kInBack, static_cast<Ease>(999)}, unnamed);
  EXPECT_EQ(unnamed, Value::parse(R"(["easeInBack", null])"));
}

}  // namespace
}  // namespace engine
