// What is wrong with a scene file, one line per problem: "file: object/path: field: what".
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace scenefile {

// Where a problem sits. Built as a chain on the stack while reading, so that a field's name is
// only spelled out when something is wrong. Key() and Index() are for named values only: a
// child of a temporary would outlive its parent.
class Where {
 public:
  Where(std::string_view file, std::string_view object) : file_(file), object_(object) {}
  Where Key(std::string_view key) const& { return Where(this, key, kNoIndex); }
  Where Index(size_t index) const& { return Where(this, {}, index); }
  Where Key(std::string_view) const&& = delete;
  Where Index(size_t) const&& = delete;

  std::string Field() const;                      // "tweens[0].on_complete.method"
  std::string Line(std::string_view what) const;  // the whole problem line

 private:
  static constexpr size_t kNoIndex = static_cast<size_t>(-1);
  Where(const Where* parent, std::string_view key, size_t index)
      : parent_(parent), file_(parent->file_), object_(parent->object_), key_(key), index_(index) {}

  const Where* parent_ = nullptr;
  std::string_view file_;
  std::string_view object_;
  std::string_view key_;
  size_t index_ = kNoIndex;
};

class Problems {
 public:
  static constexpr size_t kMaxLines = 50;  // past this the rest are only counted

  void Add(const Where& at, std::string_view what) { AddLine(at.Line(what)); }
  void AddLine(std::string line);
  bool empty() const { return count_ == 0; }
  size_t count() const { return count_; }
  std::string Text() const;  // "" when nothing is wrong

 private:
  std::vector<std::string> lines_;
  size_t count_ = 0;
};

}  // namespace scenefile
