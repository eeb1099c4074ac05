#pragma once
// The three-hub kinds room (tests/fixtures/kinds/three_hubs.json): a crank, a memory board,
// sequencer dials, and a reveal and a lock-less dial lock that offer two pick-ups each.
#include "KindRoom.h"

namespace mk::test {

inline nlohmann::json threeHubsFixture() { return kindsFixtureFile("three_hubs.json"); }

struct ThreeHubRoom : KindRoom {
    // Builds the room, with `patch` applied to the description first.
    void buildThreeHubs(const std::function<void(nlohmann::json&)>& patch = {}) {
        buildFixture("three_hubs.json", patch);
    }
    void SetUp() override { buildThreeHubs(); }
    void taps(const std::string& path, int times) {
        for (int i = 0; i < times; ++i) tap(path);
    }
};

// For tests that patch the room first.
struct PatchedThreeHubRoom : ThreeHubRoom {
    void SetUp() override {}
};

}  // namespace mk::test
