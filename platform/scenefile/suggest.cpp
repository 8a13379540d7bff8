/*
 * Picks the choice with the fewest single-letter edits from a mistyped word, or nothing when all
 * are too far off.
 */
#include "platform/scenefile/suggest.h"

#include <algorithm>
#include <cctype>

namespace scenefile {
namespace {

// Edit distance, ignoring case: "showloading" is one typo from "ShowLoading", not eleven.
size_t Distance(std::string_view a, std::string_view b) {
  std::vector<size_t> row(b.size() + 1);
  for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (size_t i = 1; i <= a.size(); ++i) {
    // Holds the previous row's value left of j, which the single row has already overwritten.
    size_t diagonal = row[0];
    row[0] = i;
    for (size_t j = 1; j <= b.size(); ++j) {
      const bool same =
          std::tolower(static_cast<unsigned char>(a[i - 1])) == std::tolower(static_cast<unsigned char>(b[j - 1]));
      const size_t next = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (same ? 0 : 1)});
      diagonal = row[j];
      row[j] = next;
    }
  }
  return row[b.size()];
}

}  // namespace

std::string DidYouMean(std::string_view word, const std::vector<std::string_view>& choices) {
  // Up to 8 letters allow 2 edits, 12 letters allow 4.
  const size_t limit = std::max<size_t>(2, word.size() / 3);
  std::string_view best;
  size_t best_distance = limit + 1;
  for (std::string_view choice : choices) {
    const size_t d = Distance(word, choice);
    // A distance as long as the word would mean replacing every letter; on a tie the earlier
    // choice stays.
    if (d < best_distance && d < word.size()) best = choice, best_distance = d;
  }
  if (best.empty()) return {};
  return " (did you mean '" + std::string(best) + "'?)";
}

}  // namespace scenefile
