// The clip kinds the runtime ships. Add one line per kind file.
#include "runtime/kinds/ClipKind.h"

namespace mk {

// The definitions sit in the kinds' own source files, as registerMarkClip does in MarkClip.cpp, so
// a signature changed there must be changed here too. A new kind needs a declaration in this list
// and a call in registerBuiltinKinds; with the declaration alone it still builds, but its name is
// never registered.
void registerRevealClip(ClipKindRegistry& registry);
void registerDoorClip(ClipKindRegistry& registry);
void registerOverviewCopy(ClipKindRegistry& registry);
void registerMarkClip(ClipKindRegistry& registry);
void registerDialGroup(ClipKindRegistry& registry);
void registerDialLockClip(ClipKindRegistry& registry);
void registerTileBoard(ClipKindRegistry& registry);
void registerStagedTarget(ClipKindRegistry& registry);
void registerSlotTarget(ClipKindRegistry& registry);
void registerClickTarget(ClipKindRegistry& registry);
void registerStateMirror(ClipKindRegistry& registry);
void registerSequencerClip(ClipKindRegistry& registry);
void registerMemoryBoard(ClipKindRegistry& registry);
void registerCrank(ClipKindRegistry& registry);
void registerCollectionDisplay(ClipKindRegistry& registry);
void registerPlacementBoard(ClipKindRegistry& registry);
void registerCookingStation(ClipKindRegistry& registry);
void registerMultiStageDoor(ClipKindRegistry& registry);

// Fills whatever registry it is handed, so it also works on one other than the shared builtin()
// registry.
void registerBuiltinKinds(ClipKindRegistry& r) {
    registerExitClip(r);
    registerRevealClip(r);
    registerDoorClip(r);
    registerOverviewCopy(r);
    registerMarkClip(r);
    registerDialGroup(r);
    registerDialLockClip(r);
    registerTileBoard(r);
    registerStagedTarget(r);
    registerSlotTarget(r);
    registerClickTarget(r);
    registerStateMirror(r);
    registerSequencerClip(r);
    registerMemoryBoard(r);
    registerCrank(r);
    registerCollectionDisplay(r);
    registerPlacementBoard(r);
    registerCookingStation(r);
    registerMultiStageDoor(r);
}

// Built on the first call and returned by reference from then on, so a kind added through the
// reference is seen by later callers.
ClipKindRegistry& ClipKindRegistry::builtin() {
    static ClipKindRegistry registry = [] {
        // Registration runs while the static is still being initialised, so no register function
        // may call builtin() itself: re-entering the initialiser is undefined behaviour.
        ClipKindRegistry r;
        registerBuiltinKinds(r);
        return r;
    }();
    return registry;
}

}  // namespace mk
