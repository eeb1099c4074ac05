#pragma once
// The order in which pictures are rasterised ahead of the frame that needs them. A room's
// timeline holds every View of the room, and a player who looks at one View and leaves has no
// use for the others: so first comes what one tap can reach from what the last frame showed
// (the frames its clips' `leadsTo` name, with whatever stands on them, and every frame of a
// clip that names none), and only once that is made, the rest of every timeline it showed.
// The renderer asks for each tier from the loop's idle pass, so a loop that never idles (a
// headless script) makes nothing it does not draw.
//
// It only walks symbols; what each picture costs and whether it is made is the renderer's.
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "platform/display/Geometry.h"
#include "platform/display/Symbol.h"

namespace mk {

class AheadOrder {
public:
    // A clip the frame showed, on `frame` of `symbol` under `m` (its local units to output
    // pixels); frame 0 for a picture the game expects to show soon, which enters on frame 1.
    struct Shown {
        SymbolPtr symbol;
        int frame = 0;
        Matrix m;
    };
    // One picture to make: an art part of some frame, placed under `m`.
    using Visit = std::function<void(const ArtPart& part, const Matrix& m)>;

    // The pictures a clip of `symbol` shows as it arrives under `m`: its frame 1 and its
    // children's, before anything moves it.
    static void firstFrame(const Symbol& symbol, const Matrix& m, const Visit& visit, int depth = 0);

    // What the frame just drawn showed; the tiers start again from the first.
    void frameDrawn(std::vector<Shown> shown);
    // Visits the pictures of the next tier not yet walked; false when every tier has been.
    bool nextTier(const Visit& visit);
    bool tiersLeft() const { return tier_ < kTiers && !shown_.empty(); }
    // The symbols walked so far may be gone (a level's art left): nothing is walked until the
    // next frame, and what it shows is walked again.
    void forget() {
        walked_.clear();
        shown_.clear();
    }

private:
    static constexpr int kTiers = 2;  // one tap away; the rest
    // A symbol at one pixel scale: the frames walked as a clip enters them and walked whole
    // (their children's every frame too), and each picture once (the frames in between an
    // animation's ends are drawn from the raster at hand while it plays, so their sizes are not
    // worth making ahead).
    struct Walked {
        std::set<int> entered, whole;
        std::set<std::string> art;
    };
    using WalkKey = std::tuple<const Symbol*, long, long>;

    void oneTapAway(const Shown& s, const Visit& visit);
    void everything(const Symbol& symbol, const Matrix& m, int depth, const Visit& visit);
    // A clip entering on `frame`: that frame and what it leads to.
    void entering(const Symbol& symbol, int frame, const Matrix& m, int depth, const Visit& visit);
    void walkFrame(const Symbol& symbol, int frame, const Matrix& m, int depth, bool whole, const Visit& visit);
    Walked& walked(const Symbol& symbol, const Matrix& m);

    std::vector<Shown> shown_;
    int tier_ = 0;
    std::map<WalkKey, Walked> walked_;
};

}  // namespace mk
