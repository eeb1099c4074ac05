// What a player waits for: from the tap on a level's button to its title on the screen, and
// from the tap on the title's Play to the room on the screen, for every room, with the art
// read, checked, built and drawn. The first start of a room is what a player meets first; a
// start of the same room again shows what the texture cache keeps. The frames are drawn headless
// into memory by SDL's software renderer, as the window's loop would draw them but without the
// window's own frame cost (the room frame benchmark measures that).
#include <cstdio>

#include "BenchGame.h"
#include "BenchReport.h"
#include "Benches.h"

namespace mk::bench {

namespace {

// One frame of a 60 Hz display.
constexpr double kFrame60 = 1000.0 / 60.0;

struct Times {
    std::vector<double> title, room;
};

void measureRoomStarts(int w, int h, int starts, std::vector<Times>& out) {
    BenchGame g(w, h);
    // As the window draws: a large picture's first show is rasterised in bands.
    g.headless()->renderer().setBandedFirstShows(true);
    g.toLevelList();
    out.assign(std::size(kRooms), {});
    for (int round = 0; round < starts; ++round)
        for (size_t i = 0; i < std::size(kRooms); ++i) {
            const ShippedRoom& r = kRooms[i];
            g.showLevelPage(r.level);
            // A player sees the list before tapping a level's button on it.
            g.lookFor(100);
            out[i].title.push_back(
                g.tapUntilShown("Level" + std::to_string(r.level), [&] { return g.titleShown(); }));
            g.run("settle\n");
            // A player reads the title before tapping Play: at least as long as it took to come.
            g.lookFor(std::max(100.0, out[i].title.back()));
            out[i].room.push_back(g.tapUntilShown("play_btn", [&] { return g.roomShown(); }));
            g.run("settle\n");
            g.leaveLevel();
        }
}

std::string again(double ms) {
    char text[48];
    std::snprintf(text, sizeof text, "again %.1f ms", ms);
    return text;
}

}  // namespace

void benchPlayerTimes(const BenchOptions& options) {
    const int starts = options.quick ? 2 : 3;
    for (auto [w, h] : {std::pair{1280, 720}, std::pair{1920, 1080}}) {
        std::string size = std::to_string(w) + "x" + std::to_string(h);
        section("tap -> title shown, Play -> room shown, drawn headless into memory, " + size +
                " (first start; median of " + std::to_string(starts - 1) + " starts again)");
        std::vector<Times> t;
        measureRoomStarts(w, h, starts, t);
        // The title budget is the one asked for at the larger size; the smaller has half as
        // many pixels to rasterise and is held to the same figure.
        const double titleBudget = 40;
        std::vector<double> firstTitles, firstRooms;
        for (size_t i = 0; i < std::size(kRooms); ++i) {
            const std::string room = roomLabel(kRooms[i]);
            std::vector<double> againT(t[i].title.begin() + 1, t[i].title.end());
            std::vector<double> againR(t[i].room.begin() + 1, t[i].room.end());
            figure("tap -> title, " + room, t[i].title[0], "ms", titleBudget, again(median(againT)));
            figure("Play -> room, " + room, t[i].room[0], "ms", kFrame60, again(median(againR)));
            firstTitles.push_back(t[i].title[0]);
            firstRooms.push_back(t[i].room[0]);
        }
        figure("tap -> title drawn in memory, median of the nine rooms, " + size, median(firstTitles), "ms", titleBudget);
        figure("Play -> room drawn in memory, median of the nine rooms, " + size, median(firstRooms), "ms", kFrame60);
    }
}

}  // namespace mk::bench
