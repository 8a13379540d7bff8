#include "platform/engine/json_depth.h"

namespace engine {

std::string JsonDepthProblem(std::string_view text, size_t max_depth) {
  size_t depth = 0, line = 1, line_start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\n') {
      ++line;
      line_start = i + 1;
    } else if (c == '"') {
      // A text ends at the next quote that is not escaped; a line end inside is a syntax error
      // the parser reports, so it ends the text here too.
      for (++i; i < text.size() && text[i] != '"' && text[i] != '\n'; ++i)
        if (text[i] == '\\') ++i;
      if (i < text.size() && text[i] == '\n') --i;
    } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
      while (i + 1 < text.size() && text[i + 1] != '\n') ++i;
    } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
      const size_t end = text.find("*/", i + 2);
      const size_t stop = end == std::string_view::npos ? text.size() : end + 2;
      for (; i + 1 < stop; ++i)
        if (text[i + 1] == '\n') ++line, line_start = i + 2;
    } else if (c == '[' || c == '{') {
      if (++depth > max_depth)
        return "line " + std::to_string(line) + ", column " + std::to_string(i - line_start + 1) +
               ": nested deeper than " + std::to_string(max_depth) + " levels";
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return {};
}

}  // namespace engine
