// Reads a JSON file that may hold comments, without throwing: a broken file gives one message
// naming the file and the line, so content authors can find their typo at once.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace content {

struct JsonFile {
  bool ok = false;
  nlohmann::json value;  // the document when ok
  std::string text;      // the raw text, for finding the line of an entry
  std::string error;     // "path:line: what is wrong" when !ok
  // Keys of the top-level object given more than once, with the line of each repeat (the
  // parsed value keeps the last one): two additions of the same id by different hands.
  std::vector<std::pair<std::string, int>> repeated_keys;
};

// Reads and parses path (// and /* */ comments allowed).
JsonFile ReadJsonFile(const std::string& path);

// Parses text as if read from `path` (the name only appears in messages).
JsonFile ParseJson(std::string text, const std::string& path);

// The 1-based line where "key": appears for the nth time (from 1) in text, or 0 when it does not.
int LineOfKey(std::string_view text, std::string_view key, int nth = 1);

}  // namespace content
