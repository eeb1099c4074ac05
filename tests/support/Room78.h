#pragma once
// The three-hub kinds room (tests/fixtures/kinds/room78.json): a crank, a memory board,
// sequencer dials, and a reveal and a lock-less dial lock that offer two pick-ups each.
#include <fstream>

#include "KindRoom.h"

namespace mk::test {

inline nlohmann::json room78Fixture() {
    std::ifstream in(std::string(sourceDir()) + "/fixtures/kinds/room78.json");
    return nlohmann::json::parse(in);
}

struct Room78 : KindRoom {
    // Builds the room, with `patch` applied to the description first.
    void build78(const std::function<void(nlohmann::json&)>& patch = {}) {
        build([&](nlohmann::json& j) {
            j = room78Fixture();
            if (patch) patch(j);
        });
    }
    void SetUp() override { build78(); }
    void taps(const std::string& path, int times) {
        for (int i = 0; i < times; ++i) tap(path);
    }
};

// For tests that patch the room first.
struct PatchedRoom78 : Room78 {
    void SetUp() override {}
};

}  // namespace mk::test
