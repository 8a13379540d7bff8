// The one reader of the game's JSON files (catalogs and scenes). It may hold comments and never
// throws: a broken file gives one message naming the file and the line, so authors find their
// typo at once.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

struct JsonFile {
  bool ok = false;
  nlohmann::json value;  // the document when ok
  std::string text;      // the raw text, for finding the line of an entry
  std::string error;     // "path:line: what is wrong" when !ok
  // Keys of the top-level object given more than once, with the line of each repeat (the
  // parsed value keeps the last one): two additions of the same id by different hands.
  std::vector<std::pair<std::string, int>> repeated_keys;
};

// Reads and parses path (// and /* */ comments allowed); messages name it `shown_as` when given.
JsonFile ReadJsonFile(const std::string& path, const std::string& shown_as = "");

// Parses text as if read from `path` (the name only appears in messages).
JsonFile ParseJson(std::string text, const std::string& path);

// The 1-based line where "key": appears for the nth time (from 1) in text, or 0 when it does not.
int LineOfKey(std::string_view text, std::string_view key, int nth = 1);

}  // namespace engine
