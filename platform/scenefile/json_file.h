// Reading a JSON file that may hold comments, with the place of a syntax error.
#pragma once

#include <filesystem>
#include <string>

#include "platform/engine/field_codec.h"

namespace scenefile {

// Parses `path` into `out`; returns "" or what is wrong ("line 3, column 7: ...").
std::string ReadJsonFile(const std::filesystem::path& path, engine::Value& out);
std::string ParseJsonText(const std::string& text, engine::Value& out);

}  // namespace scenefile
