#pragma once
// Walking a child path ("holder/inner") through a room description's symbol table, as the
// reader checks names that clips will later find with Clip::find (both read the path with
// platform/display/ChildPath.h).
#include <string>

#include <nlohmann/json.hpp>

namespace mk {

struct SymbolPathResult {
    std::string symbol;      // the symbol reached; empty when a step has no such child
    std::string lastSymbol;  // on failure: the symbol that lacks the child
    std::string missing;     // on failure: the child name it lacks
};

// The symbol of the child `path` names below `symbol` ("" names `symbol` itself).
SymbolPathResult symbolBelow(const nlohmann::json& symbols, std::string symbol, const std::string& path);

// The frames a symbol declares: 1 when it declares none or no whole number (the checks report
// such a count; reading, say, 1e300 as an int would be undefined).
int declaredFrames(const nlohmann::json& symbol);

}  // namespace mk
