#pragma once
// Turns the description's symbols into display symbols. Keyframed art parts are expanded here
// into one ArtPart per frame, so the display draws every frame of an animation as it is and
// the package only carries the keys.
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/display/Symbol.h"

namespace mk {

struct Placement;

class SymbolBuilder {
public:
    // `artPrefix` is put before every art id (a level's art is registered under its prefix).
    SymbolBuilder(const nlohmann::json& symbols, std::string artPrefix);
    // The built symbol (built once, shared); null for an unknown name or a cycle.
    std::shared_ptr<Symbol> get(const std::string& name);
    // Static art parts (a view's picture, the title).
    std::vector<ArtPart> staticParts(const nlohmann::json& parts) const;
    // The placement of a child as the display takes it (init not set).
    ChildPlacement placement(const Placement& p);

private:
    std::shared_ptr<Symbol> build(const std::string& name, int depth);
    const nlohmann::json& symbols_;
    std::string prefix_;
    std::map<std::string, std::shared_ptr<Symbol>> built_;
};

// A whole number as the builder reads it: `fallback` unless the value is an integer, which is
// clamped into int's range rather than narrowed (so a huge count stays huge). The room budget
// reads frame numbers with the same function, so it counts exactly what the builder makes.
int wholeField(const nlohmann::json& j, const char* key, int fallback);
int wholeItem(const nlohmann::json& list, size_t index, int fallback);

// Reads {"x","y","scaleX","scaleY","rotation"} and {"alpha","tint"} from an object.
Transform transformFromJson(const nlohmann::json& j);
Tint tintFromJson(const nlohmann::json& j);

// A copy of `symbol` in which every placement of the child at `path` ("a" or "a/b") runs
// `init` as well; the clips along the way get copies of their symbols too.
SymbolPtr withChildInit(const SymbolPtr& symbol, const std::vector<std::string>& path, ClipInit init);

}  // namespace mk
