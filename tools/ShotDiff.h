#pragma once
// How far two pictures of the same screen differ, channel by channel: what a change to the
// renderer does to every shot and contact sheet, measured before it lands.
#include <filesystem>
#include <string>
#include <vector>

namespace mk::tools {

struct PictureDifference {
    std::string name;
    bool comparable = false;  // both pictures read, and of one size
    int maxDelta = 0;         // the largest difference of one channel, 0..255
    double meanDelta = 0;     // the mean difference over every channel of every pixel
    double shareOver = 0;     // the share of pixels with a channel further apart than the tolerance
};

// With `diffOut`, also writes a picture of the differences there (four times as bright, so a
// faint one shows).
PictureDifference comparePictures(const std::filesystem::path& a, const std::filesystem::path& b, int tolerance,
                                  const std::filesystem::path& diffOut = {});

// Every PNG of folder `a` against the one of the same name in `b` (by name order); a picture
// missing from `b` is reported as not comparable.
std::vector<PictureDifference> compareFolders(const std::filesystem::path& a, const std::filesystem::path& b,
                                              int tolerance, const std::filesystem::path& diffDir = {});

}  // namespace mk::tools
