// "Did you mean" for names typed by hand: keys, fields, methods, classes, templates, ids.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace scenefile {

// " (did you mean 'x'?)" for the closest of `choices` when it is near enough, else "".
std::string DidYouMean(std::string_view word, const std::vector<std::string_view>& choices);

}  // namespace scenefile
