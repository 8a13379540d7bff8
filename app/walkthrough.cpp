/*
 * Plays a file of JSON lines against a DriveSession and stops at the first thing that goes wrong.
 * Each command's answer is kept in last, and the check lines after it are compared with that
 * answer: Reach finds the field, Same compares it. A refused command is not a failure yet; it
 * waits for the next line that is neither blank nor a comment, where a check forgives it and
 * anything else reports it.
 */
#include "app/walkthrough.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/engine/json_depth.h"

namespace app {
namespace {

using Json = nlohmann::json;

// For "items.0.name" this goes into the object's items, then element 0, then its name. The result
// points into answer, so it holds only until that answer is replaced; null means a part was not
// there.
const Json* Reach(const Json& answer, const std::string& dotted) {
  const Json* at = &answer;
  std::stringstream parts(dotted);
  std::string part;
  while (std::getline(parts, part, '.')) {
    if (at->is_object() && at->contains(part)) at = &(*at)[part];
    else if (at->is_array() && !part.empty() && std::all_of(part.begin(), part.end(), ::isdigit) &&
             std::stoul(part) < at->size())
      at = &(*at)[std::stoul(part)];
    else return nullptr;
  }
  return at;
}

// Numbers match within 0.001, also inside arrays, where length and order count. Objects fall
// through to exact equality, so numbers inside them get no such leeway.
bool Same(const Json& got, const Json& want) {
  if (got.is_number() && want.is_number()) return std::abs(got.get<double>() - want.get<double>()) <= 1e-3;
  if (got.is_array() && want.is_array()) {
    if (got.size() != want.size()) return false;
    for (size_t i = 0; i < got.size(); ++i)
      if (!Same(got[i], want[i])) return false;
    return true;
  }
  return got == want;
}

}  // namespace

WalkthroughResult RunWalkthrough(DriveSession& session, const std::filesystem::path& file, std::ostream& progress) {
  WalkthroughResult result;
  std::ifstream in(file);
  if (!in) {
    result.failure = file.string() + ": cannot be read";
    return result;
  }
  auto fail = [&](int line, const std::string& what) {
    result.failure = file.string() + ":" + std::to_string(line) + ": " + what;
    return result;
  };
  Json last = {{"ok", true}};
  // Asked outside the script: it neither counts as a step nor replaces last.
  auto scene_now = [&session] { return session.Handle({{"cmd", "scene"}}).value("name", std::string()); };
  std::string scene = scene_now();
  bool unchecked_failure = false;
  int unchecked_line = 0;
  std::string text;
  for (int line_no = 1; std::getline(in, text); ++line_no) {
    const size_t start = text.find_first_not_of(" \t\r");
    if (start == std::string::npos || text.compare(start, 2, "//") == 0) continue;
    if (const std::string deep = engine::JsonDepthProblem(text); !deep.empty()) return fail(line_no, deep);
    const Json line = Json::parse(text, nullptr, false, true);
    if (line.is_discarded() || !line.is_object()) return fail(line_no, "not a JSON object");
    if (line.contains("expect") || line.contains("expect_contains")) {
      // A check clears the refusal whatever field it looks at.
      unchecked_failure = false;
      if (auto it = line.find("expect"); it != line.end()) {
        for (const auto& [field, want] : it->items()) {
          const Json* got = Reach(last, field);
          if (!got) return fail(line_no, "the answer has no '" + field + "': " + last.dump());
          if (!Same(*got, want)) return fail(line_no, field + " is " + got->dump() + ", expected " + want.dump());
        }
      }
      if (auto it = line.find("expect_contains"); it != line.end()) {
        for (const auto& [field, want] : it->items()) {
          const Json* got = Reach(last, field);
          if (!got || !got->is_array()) return fail(line_no, "the answer has no list '" + field + "'");
          bool found = false;
          // An item matches when it is equal, or when both are objects and the item has all of
          // want's fields: {"id": 1} finds {"id": 1, "x": 5}.
          for (const Json& item : *got) found |= Same(item, want) || (want.is_object() && item.is_object() &&
                                                                      [&, &want = want] {
                                                                        for (const auto& [k, v] : want.items())
                                                                          if (!item.contains(k) || !Same(item[k], v)) return false;
                                                                        return true;
                                                                      }());
          if (!found) return fail(line_no, field + " holds no " + want.dump() + ": " + got->dump());
        }
      }
      continue;
    }
    // Reported at the refused command's own line, not at this one.
    if (unchecked_failure) return fail(unchecked_line, "command failed: " + last.dump());
    if (auto it = line.find("say"); it != line.end()) {
      progress << "  " << (it->is_string() ? it->get<std::string>() : it->dump()) << "\n";
      continue;
    }
    last = session.Handle(line);
    ++result.commands;
    if (const std::string now = scene_now(); now != scene) {
      progress << "  scene " << now << " reached (" << scene << " finished)\n";
      scene = now;
    }
    if (!last.value("ok", false)) {
      unchecked_failure = true;
      unchecked_line = line_no;
    }
    if (session.quit()) break;
  }
  // A refused command at the end of the file, or one after which the session quit, has no later
  // line to catch it.
  if (unchecked_failure) return fail(unchecked_line, "command failed: " + last.dump());
  result.passed = true;
  return result;
}

}  // namespace app
