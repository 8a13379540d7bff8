// A scene file nested without end is refused at the place where it goes too deep.
#include <gtest/gtest.h>

#include <string>

#include "platform/scenefile/json_file.h"

namespace scenefile {
namespace {

TEST(SceneJson, ChildrenNestedThousandsDeepAreRefusedBeforeStaging) {
  std::string text = "{\"scene\": \"Deep\", \"objects\": [\n";
  for (int i = 0; i < 3000; ++i) text += "{\"name\": \"n\", \"children\": [";
  for (int i = 0; i < 3000; ++i) text += "]}";
  text += "]}";
  engine::Value doc;
  EXPECT_EQ(ParseJsonText(text, doc), "line 2, column 1324: nested deeper than 100 levels");
  EXPECT_TRUE(doc.is_null());
}

}  // namespace
}  // namespace scenefile
