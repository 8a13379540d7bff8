// The one reader of the game's JSON files (catalogs and scenes). It may hold comments and never
// throws: a broken file gives one message naming the file and the line, so authors find their
// typo at once.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

// A key an object of the file gives more than once: two additions of the same id by different
// hands, or a copied line. The parsed value keeps the last one, so readers must say so.
struct RepeatedKey {
  std::string key;
  std::string place;  // the object holding it: "" for the top level, else "objects[3].sprite"
  int line = 0;       // of the repeat
};

struct JsonFile {
  bool ok = false;
  nlohmann::json value;  // the document when ok
  std::string text;      // the raw text, for finding the line of an entry
  std::string error;     // "path:line: what is wrong" when !ok
  std::vector<RepeatedKey> repeated_keys;  // in the order of the file, at every depth
};

// Reads and parses path (// and /* */ comments allowed); messages name it `shown_as` when given.
JsonFile ReadJsonFile(const std::string& path, const std::string& shown_as = "");

// Reads a file's bytes; false when it cannot be opened (a folder cannot).
bool ReadFileText(const std::string& path, std::string& text);

// Files read again and again (templates every scene shares): each read still looks at the file,
// but an unchanged text is not parsed again.
class JsonFileCache {
 public:
  std::shared_ptr<const JsonFile> Read(const std::string& path, const std::string& shown_as);

 private:
  struct Kept {
    std::string shown_as;  // messages name the file so: another name parses again
    std::shared_ptr<const JsonFile> file;
  };
  std::map<std::string, Kept, std::less<>> files_;  // by path
};

// Parses text as if read from `path` (the name only appears in messages).
JsonFile ParseJson(std::string text, const std::string& path);

// The 1-based line where "key": appears for the nth time (from 1) in text, or 0 when it does not.
int LineOfKey(std::string_view text, std::string_view key, int nth = 1);

}  // namespace engine
