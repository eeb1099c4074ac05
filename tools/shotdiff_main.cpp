// shotdiff [--tolerance N] [--max-mean M] [--max-share S] [--diff-dir DIR] BEFORE_DIR AFTER_DIR
// Compares the PNG pictures of two folders of shots pixel by pixel and prints, per picture,
// the largest channel difference, the mean difference and the share of pixels further apart
// than the tolerance (default 24). Exits 1 when a picture is missing or of another size, or
// when one goes past --max-mean (default 2.0) or --max-share (default 0.05). --diff-dir keeps
// a picture of each difference.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tools/ShotDiff.h"

int main(int argc, char** argv) {
    int tolerance = 24;
    double maxMean = 2.0, maxShare = 0.05;
    std::vector<std::string> dirs;
    std::string diffDir;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--tolerance" && i + 1 < argc)
            tolerance = std::atoi(argv[++i]);
        else if (a == "--max-mean" && i + 1 < argc)
            maxMean = std::atof(argv[++i]);
        else if (a == "--diff-dir" && i + 1 < argc)
            diffDir = argv[++i];
        else if (a == "--max-share" && i + 1 < argc)
            maxShare = std::atof(argv[++i]);
        else
            dirs.push_back(a);
    }
    if (dirs.size() != 2) {
        std::fprintf(stderr, "usage: shotdiff [--tolerance N] [--max-mean M] [--max-share S] [--diff-dir DIR]\n                BEFORE_DIR AFTER_DIR\n");
        return 2;
    }
    auto diffs = mk::tools::compareFolders(dirs[0], dirs[1], tolerance, diffDir);
    bool ok = !diffs.empty();
    int worstMax = 0;
    double worstMean = 0, sumMean = 0, worstShare = 0;
    for (const auto& d : diffs) {
        if (!d.comparable) {
            std::printf("%-32s not comparable (missing or another size)\n", d.name.c_str());
            ok = false;
            continue;
        }
        bool bad = d.meanDelta > maxMean || d.shareOver > maxShare;
        ok = ok && !bad;
        std::printf("%-32s max %3d  mean %6.3f  over %d: %6.3f %%%s\n", d.name.c_str(), d.maxDelta, d.meanDelta,
                    tolerance, d.shareOver * 100, bad ? "  TOO FAR" : "");
        worstMax = std::max(worstMax, d.maxDelta);
        worstMean = std::max(worstMean, d.meanDelta);
        worstShare = std::max(worstShare, d.shareOver);
        sumMean += d.meanDelta;
    }
    std::printf("%zu pictures: max %d, worst mean %.3f, mean of means %.3f, worst share over %d: %.3f %%\n",
                diffs.size(), worstMax, worstMean, diffs.empty() ? 0.0 : sumMean / diffs.size(), tolerance,
                worstShare * 100);
    return ok ? 0 : 1;
}
