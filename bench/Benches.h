#pragma once
// The benchmark groups `make bench` runs, in order. Each prints its own figures.
namespace mk::bench {

struct BenchOptions {
    bool quick = false;  // fewer repetitions (a quick look while working)
};

void benchPlayerTimes(const BenchOptions& options);
void benchRoomFrames(const BenchOptions& options);
void benchWindowCpu(const BenchOptions& options);
void benchResidentSize(const BenchOptions& options);
void benchSaveRecord(const BenchOptions& options);
void benchSyntheticScene(const BenchOptions& options);
void benchPackageRefusal(const BenchOptions& options);
void benchFirstShow(const BenchOptions& options);
void benchLevelTapPasses(const BenchOptions& options);
void benchShortVisits(const BenchOptions& options);

// The child side of the resident-size benchmark: starts `starts` rooms in this process, the
// first of them the room at `firstRoom` in the room order; its parent reads the peak resident
// size the process reached.
int residentSizeChild(int starts, int firstRoom);
// The same in a window on the display SDL is pointed at: the home screen, then `starts` rooms
// from the first in the room order (none: the home screen only).
int windowResidentSizeChild(int starts);
// The child side of the short-visits benchmark: the nine rooms twice, one View each, with or
// without rasterising ahead.
int shortVisitsChild(bool ahead);

}  // namespace mk::bench
