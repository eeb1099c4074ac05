// The clip kinds the runtime ships. Add one line per kind file.
#include "runtime/kinds/ClipKind.h"

namespace mk {

void registerBuiltinKinds(ClipKindRegistry& r) {
    registerExitClip(r);
}

ClipKindRegistry& ClipKindRegistry::builtin() {
    static ClipKindRegistry registry = [] {
        ClipKindRegistry r;
        registerBuiltinKinds(r);
        return r;
    }();
    return registry;
}

}  // namespace mk
