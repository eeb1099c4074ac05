/*
 * Resolves a child path by name in the JSON symbol table, without building any symbols. Each step
 * looks the name up among the current symbol's children and moves on to the symbol that child
 * uses.
 */
#include "runtime/SymbolPaths.h"

#include "platform/display/ChildPath.h"

namespace mk {

namespace {

// The symbol of `symbol`'s child called `name` (the last such child), "" when it has none.
std::string childSymbol(const nlohmann::json& symbols, const std::string& symbol, std::string_view name) {
    std::string found;
    if (auto s = symbols.find(symbol); s != symbols.end() && s->is_object())
        if (auto ch = s->find("children"); ch != s->end() && ch->is_array())
            for (auto& c : *ch)
                if (c.is_object() && c.value("name", std::string()) == name) found = c.value("symbol", std::string());
    return found;
}

}  // namespace

SymbolPathResult symbolBelow(const nlohmann::json& symbols, std::string symbol, const std::string& path) {
    if (path.empty()) return {symbol, {}, {}};
    SymbolPathResult failed;
    bool reached = walkChildPath(path, [&](std::string_view name) {
        // A child with an empty "symbol" counts as missing too.
        std::string found = childSymbol(symbols, symbol, name);
        if (found.empty()) {
            // `symbol` moves on only after a successful step, so here it is still the parent. For
            // "a/b" where a uses T and T has no b, the result names T and b.
            failed = {{}, symbol, std::string(name)};
            return false;
        }
        symbol = std::move(found);
        return true;
    });
    return reached ? SymbolPathResult{symbol, {}, {}} : failed;
}

int declaredFrames(const nlohmann::json& symbol) {
    if (!symbol.is_object()) return 1;
    auto frames = symbol.find("frames");
    return frames != symbol.end() && frames->is_number_integer() ? frames->get<int>() : 1;
}

}  // namespace mk
