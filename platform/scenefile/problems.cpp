/*
 * Spells out problem lines from a chain of Where links and collects them up to a limit.
 */
#include "platform/scenefile/problems.h"

namespace scenefile {

std::string Where::Field() const {
  std::vector<const Where*> chain;
  // Stops before the root, which has no key; the links come out innermost first, hence the reverse
  // walk below.
  for (const Where* w = this; w->parent_; w = w->parent_) chain.push_back(w);
  std::string field;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    const Where& w = **it;
    if (w.index_ != kNoIndex) {
      field += "[" + std::to_string(w.index_) + "]";
    } else {
      if (!field.empty()) field += '.';
      field += w.key_;
    }
  }
  return field;
}

std::string Where::Line(std::string_view what) const {
  std::string line(file_);
  if (!object_.empty()) line.append(": ").append(object_);
  const std::string field = Field();
  if (!field.empty()) line.append(": ").append(field);
  line.append(": ").append(what);
  return line;
}

void Problems::AddLine(std::string line) {
  ++count_;
  // Counted even when not stored, so 53 problems give 50 lines and "... and 3 more problems".
  if (lines_.size() < kMaxLines) lines_.push_back(std::move(line));
}

std::string Problems::Text() const {
  std::string text;
  for (const std::string& line : lines_) text.append(line).append("\n");
  if (count_ > lines_.size()) text += "... and " + std::to_string(count_ - lines_.size()) + " more problems\n";
  if (!text.empty()) text.pop_back();
  return text;
}

}  // namespace scenefile
