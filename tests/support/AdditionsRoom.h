#pragma once
// The room of tests/fixtures/kinds/additions.json (counters, the delayed drop finish, the opened
// slot target, twin targets, the placement board, the cooking station, the multi-stage door and
// the collection display), built like KindRoom, optionally patched.
#include "KindRoom.h"

namespace mk::test {

inline nlohmann::json additionsFixture() { return kindsFixtureFile("additions.json"); }

struct AdditionsRoom : KindRoom {
    void buildAdditions(const std::function<void(nlohmann::json&)>& patch = {}) {
        buildFixture("additions.json", patch);
    }
    void SetUp() override { buildAdditions(); }
    std::string textOf(const std::string& path) const { return room->find(path) ? room->find(path)->text() : "?"; }
};

}  // namespace mk::test
