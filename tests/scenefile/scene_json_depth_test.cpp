// A scene file nested without end is refused at the place where it goes too deep.
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/json_file.h"

namespace scenefile {
namespace {

TEST(SceneJson, ChildrenNestedThousandsDeepAreRefusedBeforeStaging) {
  std::string text = "{\"scene\": \"Deep\", \"objects\": [\n";
  for (int i = 0; i < 3000; ++i) text += "{\"name\": \"n\", \"children\": [";
  for (int i = 0; i < 3000; ++i) text += "]}";
  text += "]}";
  const engine::JsonFile doc = engine::ParseJson(text, "Deep.json");
  EXPECT_FALSE(doc.ok);
  EXPECT_EQ(doc.error, "Deep.json:2: nested deeper than 100 levels");
  EXPECT_TRUE(doc.value.is_null());
}

}  // namespace
}  // namespace scenefile
