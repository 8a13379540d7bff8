// Values of any depth or size: found before they are walked, described by their first characters.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "platform/engine/field_codec.h"
#include "platform/engine/json_depth.h"

namespace engine {
namespace {

// Nested(2) is [[1]]: the depth counts the brackets, not the number inside them.
std::string Nested(size_t depth) { return std::string(depth, '[') + "1" + std::string(depth, ']'); }

TEST(JsonDepth, FindsWhereAValueNestsTooDeepAndSkipsTextsAndComments) {
  EXPECT_EQ(JsonDepthProblem(Nested(100)), "");
  EXPECT_EQ(JsonDepthProblem(Nested(101)), "line 1, column 101: nested deeper than 100 levels");
  // The place named is the first bracket past the limit. The brace is level 1 and the brackets at
  // columns 8, 9 and 10 are levels 2 to 4, so column 10 breaks a limit of 3.
  EXPECT_EQ(JsonDepthProblem("{\n  \"a\": [[[\n", 3), "line 2, column 10: nested deeper than 3 levels");
  const std::string brackets_in_words = "{\"a\": \"[[[[\\\"[[[[\", // [[[[[\n /* {{{{{ \n {{{ */ \"b\": 1}";
  EXPECT_EQ(JsonDepthProblem(brackets_in_words, 2), "");
}

TEST(DescribeValue, ShowsTheFirstCharactersOfAValueOfAnySizeOrDepth) {
  const Value deep = Value::parse(Nested(100000));
  // 37 brackets and three dots fill the 40 characters a description may have.
  EXPECT_EQ(DescribeValue(deep), std::string(37, '[') + "...");
  const Value wide = Value::parse("{\"" + std::string(1 << 20, 'k') + "\": 1}");
  EXPECT_EQ(DescribeValue(wide).size(), 40u);
  EXPECT_EQ(DescribeValue(Value::parse(R"({"a":[1,2],"b":"x"})")), R"({"a":[1,2],"b":"x"})");
}

}  // namespace
}  // namespace engine
