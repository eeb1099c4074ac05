#pragma once
// Naming parts of untrusted data in messages. A package or a save may hold names of megabytes
// and values nested thousands of levels deep; an error message built from them must stay short
// and must never walk them (json::dump recurses), so names are cut and nested values are named
// by their kind only.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace mk {

// `name` in double quotes, cut to its first few dozen bytes ("..." marks a cut).
std::string quotedName(std::string_view name);

// A short account of `value`: a number, true/false/null or a cut string as written, and
// "an object" or "a list" for anything nested, whose contents are never read.
std::string describeJson(const nlohmann::json& value);

}  // namespace mk
