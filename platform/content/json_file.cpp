/*
 * Loads JSON text and turns failures into a message instead of an exception. ReadJsonFile fetches
 * the bytes and hands them to ParseJson, which checks nesting depth, builds the value, then runs a
 * second, event-based pass through Inspector. That pass supplies what the first cannot: the
 * failure position, or the repeated top-level keys, which LineOfKey then maps to lines.
 */
#include "platform/content/json_file.h"

#include <fstream>
#include <map>
#include <sstream>

#include "platform/engine/json_depth.h"

namespace content {
namespace {

using nlohmann::json;

// Records where a parse failed (the DOM parse cannot tell) and which top-level keys repeat.
struct Inspector : nlohmann::json_sax<json> {
  size_t position = 0;
  std::string message;
  int depth = 0;
  std::map<std::string, int> seen;  // top-level key -> times given
  std::vector<std::pair<std::string, int>> repeats;  // key and which occurrence
  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return ++depth, true; }
  bool key(string_t& k) override {
    // Both objects and arrays raise depth, so depth 1 means a key of the outermost object; keys
    // inside a top-level array are at 2 or more. The third use of a key adds {key, 3}.
    if (depth == 1 && ++seen[k] > 1) repeats.push_back({k, seen[k]});
    return true;
  }
  bool end_object() override { return --depth, true; }
  bool start_array(std::size_t) override { return ++depth, true; }
  bool end_array() override { return --depth, true; }
  bool parse_error(std::size_t pos, const std::string&, const nlohmann::detail::exception& ex) override {
    position = pos;
    message = ex.what();
    return false;
  }
};

int LineAt(std::string_view text, size_t position) {
  int line = 1;
  for (size_t i = 0; i < position && i < text.size(); ++i)
    if (text[i] == '\n') ++line;
  return line;
}

// nlohmann's messages start with "[json.exception.parse_error.101] parse error at line 3, column 4: ";
// the part after the last ": " of that prefix is what a person needs.
std::string Reason(const std::string& what) {
  const size_t at = what.find("column ");
  if (at != std::string::npos) {
    const size_t colon = what.find(": ", at);
    if (colon != std::string::npos) return what.substr(colon + 2);
  }
  return what;
}

}  // namespace

JsonFile ParseJson(std::string text, const std::string& path) {
  JsonFile file;
  file.text = std::move(text);
  // Runs before either parse, so text with a depth problem never reaches them.
  if (const std::string deep = engine::JsonDepthProblem(file.text); !deep.empty()) {
    // "line 3, column 7: ..." as "path:3: ...", the way the other syntax errors read.
    const size_t comma = deep.find(',');
    const size_t colon = deep.find(": ");
    file.error = path + ":" + deep.substr(5, comma - 5) + ": " + deep.substr(colon + 2);
    return file;
  }
  file.value = json::parse(file.text, nullptr, /*allow_exceptions=*/false, /*ignore_comments=*/true);
  Inspector locator;
  // The last two arguments repeat the first pass's settings, strict end of input and comments
  // ignored, so both passes judge the same grammar.
  json::sax_parse(file.text, &locator, nlohmann::json::input_format_t::json, true, true);
  if (!file.value.is_discarded()) {
    file.ok = true;
    for (const auto& [key, nth] : locator.repeats) file.repeated_keys.push_back({key, LineOfKey(file.text, key, nth)});
    return file;
  }
  // The error position is one past the offending character.
  const size_t at = locator.position > 0 ? locator.position - 1 : 0;
  file.error = path + ":" + std::to_string(LineAt(file.text, at)) + ": " + Reason(locator.message);
  // Replaces the discarded marker with a plain null value.
  file.value = json();
  return file;
}

JsonFile ReadJsonFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    JsonFile file;
    file.error = path + ":0: cannot open the file";
    return file;
  }
  std::ostringstream buffer;
  buffer << in.rdbuf();
  return ParseJson(buffer.str(), path);
}

int LineOfKey(std::string_view text, std::string_view key, int nth) {
  const std::string quoted = "\"" + std::string(key) + "\"";
  size_t from = 0;
  while ((from = text.find(quoted, from)) != std::string_view::npos) {
    size_t after = from + quoted.size();
    while (after < text.size() && (text[after] == ' ' || text[after] == '\t' || text[after] == '\r' || text[after] == '\n'))
      ++after;
    // A quoted match with no colon after it is not a key and does not use up nth, because the
    // decrement runs only once the colon is found.
    if (after < text.size() && text[after] == ':' && --nth == 0) return LineAt(text, from);
    from = after;
  }
  return 0;
}

}  // namespace content
