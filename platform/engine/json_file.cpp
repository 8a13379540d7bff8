#include "platform/engine/json_file.h"

#include <filesystem>
#include <system_error>

#include <fstream>
#include <iterator>

#include "platform/engine/json_depth.h"

namespace engine {
namespace {

using nlohmann::json;

int LineAt(std::string_view text, size_t position) {
  int line = 1;
  for (size_t i = 0; i < position && i < text.size(); ++i)
    if (text[i] == '\n') ++line;
  return line;
}

// Builds the document the way nlohmann's own DOM parser does, and also notes every key an object
// is given twice, at any depth: that parser keeps the last one without a word.
class DocumentBuilder {
 public:
  using number_integer_t = json::number_integer_t;
  using number_unsigned_t = json::number_unsigned_t;
  using number_float_t = json::number_float_t;
  using string_t = json::string_t;
  using binary_t = json::binary_t;

  // `read_to` is kept up to date by the lexer's iterator: how far the text has been read.
  DocumentBuilder(json& root, std::string_view text, const char* const& read_to)
      : root_(root), text_(text), read_to_(read_to) {}

  bool null() { return Put(nullptr), true; }
  bool boolean(bool v) { return Put(v), true; }
  bool number_integer(number_integer_t v) { return Put(v), true; }
  bool number_unsigned(number_unsigned_t v) { return Put(v), true; }
  bool number_float(number_float_t v, const string_t&) { return Put(v), true; }
  bool string(string_t& v) { return Put(std::move(v)), true; }
  bool binary(binary_t& v) { return Put(json::binary(std::move(v))), true; }
  bool start_object(std::size_t) { return open_.push_back({Put(json::value_t::object), nullptr}), true; }
  bool start_array(std::size_t) { return open_.push_back({Put(json::value_t::array), nullptr}), true; }
  bool end_object() { return open_.pop_back(), true; }
  bool end_array() { return open_.pop_back(), true; }

  bool key(string_t& k) {
    Open& object = open_.back();
    auto [it, added] = object.value->get_ref<json::object_t&>().try_emplace(std::move(k));
    if (!added) {
      NoteRepeat(it->first);
      it->second = json();  // the repeat's value replaces the first, as the plain parse does
    }
    object.key = &it->first;
    slot_ = &it->second;
    return true;
  }

  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& ex) {
    error_position = position;
    error_message = ex.what();
    return false;
  }

  std::vector<RepeatedKey> repeats;
  size_t error_position = 0;
  std::string error_message;

 private:
  struct Open {
    json* value;
    const std::string* key;  // for an object, the key whose value is being read
  };

  template <class V>
  json* Put(V&& v) {
    if (open_.empty()) {
      root_ = json(std::forward<V>(v));
      return &root_;
    }
    json& into = *open_.back().value;
    if (into.is_array()) {
      auto& list = into.get_ref<json::array_t&>();
      list.emplace_back(std::forward<V>(v));
      return &list.back();
    }
    *slot_ = json(std::forward<V>(v));
    return slot_;
  }

  // Only a repeat spells out where it is: the path down the open lists and objects.
  void NoteRepeat(const std::string& key) {
    std::string place;
    for (size_t i = 0; i + 1 < open_.size(); ++i) {
      if (open_[i].value->is_array()) {
        place += "[" + std::to_string(open_[i].value->size() - 1) + "]";
      } else {
        if (!place.empty()) place += '.';
        place += *open_[i].key;
      }
    }
    // The lexer has just read the key's closing quote.
    repeats.push_back({key, std::move(place), LineAt(text_, static_cast<size_t>(read_to_ - text_.data()))});
  }

  json& root_;
  std::string_view text_;
  const char* const& read_to_;
  std::vector<Open> open_;
  json* slot_ = nullptr;  // the value of the key just read
};

// The text's characters, telling the builder how far the lexer has read: the SAX interface
// gives a position only with an error, and a repeated key needs its line.
class TrackedChars {
 public:
  using iterator_category = std::forward_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = const char&;

  TrackedChars(const char* at, const char** read_to) : at_(at), read_to_(read_to) {}
  reference operator*() const { return *at_; }
  TrackedChars& operator++() {
    *read_to_ = ++at_;
    return *this;
  }
  TrackedChars operator++(int) {
    TrackedChars before = *this;
    ++*this;
    return before;
  }
  bool operator==(const TrackedChars& other) const { return at_ == other.at_; }

 private:
  const char* at_;
  const char** read_to_;
};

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
  if (const std::string deep = engine::JsonDepthProblem(file.text); !deep.empty()) {
    // "line 3, column 7: ..." as "path:3: ...", the way the other syntax errors read.
    const size_t comma = deep.find(',');
    const size_t colon = deep.find(": ");
    file.error = path + ":" + deep.substr(5, comma - 5) + ": " + deep.substr(colon + 2);
    return file;
  }
  const char* read_to = nullptr;
  DocumentBuilder builder(file.value, file.text, read_to);
  const char* const begin = file.text.data();
  read_to = begin;
  const bool parsed = json::sax_parse(TrackedChars(begin, &read_to), TrackedChars(begin + file.text.size(), &read_to),
                                      &builder, json::input_format_t::json, /*strict=*/true, /*ignore_comments=*/true);
  if (parsed) {
    file.ok = true;
    file.repeated_keys = std::move(builder.repeats);
    return file;
  }
  // The error position is one past the offending character.
  const size_t at = builder.error_position > 0 ? builder.error_position - 1 : 0;
  file.error = path + ":" + std::to_string(LineAt(file.text, at)) + ": " + Reason(builder.error_message);
  file.value = json();
  return file;
}

bool ReadFileText(const std::string& path, std::string& text) {
  text.clear();
  std::error_code ec;
  std::ifstream in;
  if (std::filesystem::is_regular_file(path, ec)) in.open(path, std::ios::binary);  // a folder opens, too
  if (!in.is_open() || !in) return false;
  // Straight into one string of the file's size: no stream buffer copied into it afterwards.
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  in.seekg(0, std::ios::beg);
  if (size > 0) {
    text.resize(static_cast<size_t>(size));
    in.read(text.data(), size);
    text.resize(static_cast<size_t>(in.gcount()));
  }
  return true;
}

JsonFile ReadJsonFile(const std::string& path, const std::string& shown_as) {
  const std::string& name = shown_as.empty() ? path : shown_as;
  std::string text;
  if (!ReadFileText(path, text)) {
    JsonFile file;
    file.error = name + ":0: cannot open the file";
    return file;
  }
  return ParseJson(std::move(text), name);
}

std::shared_ptr<const JsonFile> JsonFileCache::Read(const std::string& path, const std::string& shown_as) {
  const std::string& name = shown_as.empty() ? path : shown_as;
  std::string text;
  if (!ReadFileText(path, text)) {
    files_.erase(path);
    auto file = std::make_shared<JsonFile>();
    file->error = name + ":0: cannot open the file";
    return file;
  }
  Kept& kept = files_[path];
  if (kept.file && kept.shown_as == name && kept.file->text == text) return kept.file;
  kept.shown_as = name;
  kept.file = std::make_shared<const JsonFile>(ParseJson(std::move(text), name));
  return kept.file;
}

int LineOfKey(std::string_view text, std::string_view key, int nth) {
  const std::string quoted = "\"" + std::string(key) + "\"";
  size_t from = 0;
  while ((from = text.find(quoted, from)) != std::string_view::npos) {
    size_t after = from + quoted.size();
    while (after < text.size() && (text[after] == ' ' || text[after] == '\t' || text[after] == '\r' || text[after] == '\n'))
      ++after;
    if (after < text.size() && text[after] == ':' && --nth == 0) return LineAt(text, from);
    from = after;
  }
  return 0;
}

}  // namespace engine
