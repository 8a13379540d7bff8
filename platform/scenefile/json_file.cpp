/*
 * Loads JSON that may hold comments and says in words what is wrong with it. ReadJsonFile takes in
 * the whole file and passes it to ParseJsonText, which checks the nesting depth, parses without
 * exceptions and, only on failure, parses again to find the reason. An empty result means success.
 */
#include "platform/scenefile/json_file.h"

#include <fstream>
#include <system_error>

#include "platform/engine/json_depth.h"

namespace scenefile {
namespace {

using engine::Value;

// Sees the parse through again only to learn why it failed: the quiet parse says just "no".
class ErrorFinder : public nlohmann::json_sax<Value> {
 public:
  std::string error;

  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return true; }
  bool key(string_t&) override { return true; }
  bool end_object() override { return true; }
  bool start_array(std::size_t) override { return true; }
  bool end_array() override { return true; }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& ex) override {
    // "[json.exception.parse_error.101] parse error at line 4, column 14: syntax error ..."
    std::string text = ex.what();
    const size_t at = text.find("at line ");
    error = at == std::string::npos ? text : text.substr(at + 3);
    return false;
  }
};

}  // namespace

std::string ParseJsonText(const std::string& text, Value& out) {
  if (std::string deep = engine::JsonDepthProblem(text); !deep.empty()) {
    out = Value();
    return deep;
  }
  out = Value::parse(text, nullptr, /*allow_exceptions=*/false, /*ignore_comments=*/true);
  if (!out.is_discarded()) return {};
  ErrorFinder finder;
  // Must ignore comments just as the first parse does, or it could stop at a comment and blame
  // that.
  Value::sax_parse(text, &finder, nlohmann::json::input_format_t::json, /*strict=*/true, /*ignore_comments=*/true);
  // Leaves the caller a null value, not a discarded one.
  out = Value();
  return finder.error.empty() ? "not valid JSON" : finder.error;
}

std::string ReadJsonFile(const std::filesystem::path& path, Value& out) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return "cannot read the file";  // a folder opens, too
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return "cannot read the file";
  const std::streamoff size = in.tellg();
  std::string text(size > 0 ? static_cast<size_t>(size) : 0, '\0');
  in.seekg(0);
  // An empty file gets past this and fails in the parse. When reading fails, `out` is left
  // untouched.
  if (size < 0 || !in.read(text.data(), size)) return "cannot read the file";
  return ParseJsonText(text, out);
}

}  // namespace scenefile
