#include "runtime/SymbolPaths.h"

namespace mk {

SymbolPathResult symbolBelow(const nlohmann::json& symbols, std::string symbol, const std::string& path) {
    size_t start = 0;
    while (!path.empty() && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        std::string found;
        if (auto s = symbols.find(symbol); s != symbols.end() && s->is_object())
            if (auto ch = s->find("children"); ch != s->end() && ch->is_array())
                for (auto& c : *ch)
                    if (c.is_object() && c.value("name", std::string()) == part) found = c.value("symbol", std::string());
        if (found.empty()) return {{}, symbol, part};
        symbol = found;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return {symbol, {}, {}};
}

int declaredFrames(const nlohmann::json& symbol) {
    if (!symbol.is_object()) return 1;
    auto frames = symbol.find("frames");
    return frames != symbol.end() && frames->is_number_integer() ? frames->get<int>() : 1;
}

}  // namespace mk
