#pragma once
// The one budget of a level package: every reader of a package (the game, mkcheck, mkpack)
// holds it to these limits, so no package that one of them accepts is refused by another and
// no package, however it was made, can make a reader run out of memory or time.
//
// Each limit is checked before the allocation it bounds: the byte count before anything is
// parsed, the JSON's nesting and size in a pass that builds nothing, each picture before it is
// kept or drawn, all pictures together before any is drawn, and the room's symbols and what
// each screen shows (runtime/RoomBudget.h) before frames are expanded. So refusing a package
// costs time in proportion to the bytes read, never to what they claim.
//
// The values leave room for rooms much larger than the shipped ones: every shipped room with
// ten times its content (the largest is about 200 KB packed, 138 symbols, 157 pictures) stays
// within half of every limit, and its busiest screen with ten times its pictures within what
// may be shown together, which the tests measure.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace mk {

struct PackageBudget {
    // Whole package file. Largest shipped room 199 KB, ten times its content about 2 MB; 8 MiB
    // leaves four times that. A download stops at this size.
    uint64_t packageBytes;
    // Nesting of the JSON document. Shipped rooms reach 13 levels, and more content does not
    // nest deeper; 64 keeps every recursive walk of a value (comparison, copy, the checks of
    // nested conditions) a few dozen frames deep.
    int jsonDepth;
    // JSON values in the document, object keys included: what the parsed document costs, about
    // 80 bytes each at worst (a list of empty objects), so 500 000 stay near 40 MB besides the
    // text of strings. Shipped rooms hold at most 10 900 (keys included), ten times that 109 000.
    uint64_t jsonValues;
    // Symbols in the room's table. Shipped rooms have at most 138, ten times that 1 380.
    uint64_t symbols;
    // Frames of one symbol (30 a second). Shipped animations run to 70 frames; 3 000 frames are
    // 100 s, four times a tenfold animation.
    int64_t framesPerSymbol;
    // Art parts and children standing on one frame of one symbol or view. Shipped rooms need at
    // most 97 (a view with its own children and every icon and control); 2 048 is twice a
    // tenfold crowd.
    uint64_t placementsPerFrame;
    // Everything the display's symbols hold once frames are expanded: every frame, every art
    // part and every child of every frame, including the copies the room makes of each view's
    // children and of the clips reached by a path. Counted before anything is expanded, so a
    // symbol of thousands of frames placed thousands of times is refused, not built. Shipped
    // rooms need at most 12 430; ten times their content at most 210 691 (more than ten times,
    // since every view holds every icon). At about 160 bytes an entry, 500 000 is some 80 MB.
    uint64_t expandedChildren;
    // Clips and art parts the display holds at once: each child on a shown frame is a clip of
    // its own with children of its own, so nested symbols multiply (three symbols of a thousand
    // children each would be a billion clips), and each is walked on every drawn frame. Shipped
    // rooms show at most 248 (ten times their content at most 896, and 2 480 if one view held
    // ten times the busiest one's); 20 000 is eight times that, some 10 MB of clips.
    uint64_t shownAtOnce;
    // Text of one text field. The font library lays out every line against the rest of the
    // text, so its cost grows with the square of the length (600 KB of short lines took more
    // than two minutes). Shipped fields start with at most one character and show short
    // counts; 4 096 bytes lay out in a fraction of a second. The renderer draws no longer text
    // either, wherever it comes from.
    uint64_t textBytesPerField;
    // SVG text of one picture. Shipped pictures reach 13.4 KB; 512 KiB is nearly four times a
    // tenfold picture.
    uint64_t svgBytesPerArt;
    // Elements of one picture: what its parse and each rasterisation cost. Each element that
    // covers the picture costs the rasteriser about 1.8 ms at 600 x 400 pixels, so 8 192 of them
    // took 15 s. Shipped pictures have at most 165; 4 096 is the least power of two that holds a
    // tenfold picture within half, and bounds that case to about 7 s.
    uint64_t svgElementsPerArt;
    // Numbers and commands in one picture's path data and polygon points: every segment is an
    // edge the rasteriser keeps on every row it spans, so segments crossing the whole picture
    // cost the square of their count (16 000 numbers took 5.5 s at 600 x 400, 80 000 more than
    // two minutes). Shipped pictures hold at most 366; 8 192 holds a tenfold one within half.
    uint64_t svgPathItemsPerArt;
    // Widest stroke of one picture as a share of its diagonal, once the transforms of the
    // element and its groups have scaled it. A wider stroke covers nothing more, yet each round
    // join is cut into more pieces the wider it is, each spanning the picture (one path of 40 000
    // joins 100 000 units wide took 2.5 GB). Shipped strokes are at most 26 units, under 4 % of
    // their pictures' diagonals.
    double svgStrokePerDiagonal;
    // Dashes of one picture's dashed strokes, bounded from the length of each outline (the sum
    // of its coordinates) over the length of its dash pattern: the loader cuts each dash along
    // the whole outline, so a 0.00001-unit pattern, or an outline running to 1e15, never ended
    // (more than a minute for a 200-byte picture). 200 000 dashes draw in 0.1 s. The one shipped
    // dashed stroke is bounded by 2 600 dashes; 65 536 holds it tenfold within half.
    double svgDashesPerArt;
    // Nesting of one picture's elements. Shipped pictures nest 4 deep; 32 is far above what a
    // drawing tool writes and below what the SVG loader's own attribute stack holds.
    uint64_t svgNestingPerArt;
    // What drawing the pictures costs together, in the units of the two limits per picture
    // above: each picture is drawn (and rasterised ahead) with the others of its screen, and
    // every picture of the package is rasterised ahead once the room is shown. So 54 pictures of
    // 4 000 full-cover elements each, every one within its own limits, held the title back for
    // minutes. Shown together counts what one view shows (its pictures, the clips standing on
    // it at their heaviest frame, the controls, icons and counters of every view), or the title
    // (its pictures and its play button), or the end.
    //
    // Shown together, the busiest shipped screen drew 1 040 elements and 4 086 path items when
    // these were set (both game1), and the rooms' art still grows. 16 384 elements is sixteen
    // times that, four pictures at their own limit; 65 536 path items is sixteen times that,
    // eight pictures at their own limit. At the rasteriser's 1.8 ms for an element covering a
    // 600 x 400 picture, one screen is bounded to some 30 s of raster instead of minutes.
    uint64_t svgElementsShownTogether;
    uint64_t svgPathItemsShownTogether;
    // In the whole package, the largest shipped room held 1 966 elements and 5 889 path items
    // (game2); ten times that is 19 660 and 58 890, under a third of 65 536 and a quarter of
    // 262 144, which leaves the rooms' art room to grow.
    uint64_t svgElementsPerPackage;
    uint64_t svgPathItemsPerPackage;
    // Longest side of one texture, in pixels (4096 x 4096 RGBA is 64 MiB). The renderer never
    // rasterises beyond it, and a picture whose own size in stage units exceeds it is refused,
    // since it could never be drawn at its size. Shipped pictures are at most 600 units wide.
    int rasterSidePx;
};

inline constexpr PackageBudget kPackageBudget{
    .packageBytes = 8ull << 20,
    .jsonDepth = 64,
    .jsonValues = 500'000,
    .symbols = 4'096,
    .framesPerSymbol = 3'000,
    .placementsPerFrame = 2'048,
    .expandedChildren = 500'000,
    .shownAtOnce = 20'000,
    .textBytesPerField = 4'096,
    .svgBytesPerArt = 512ull << 10,
    .svgElementsPerArt = 4'096,
    .svgPathItemsPerArt = 8'192,
    .svgStrokePerDiagonal = 1.0,
    .svgDashesPerArt = 65'536,
    .svgNestingPerArt = 32,
    .svgElementsShownTogether = 16'384,
    .svgPathItemsShownTogether = 65'536,
    .svgElementsPerPackage = 65'536,
    .svgPathItemsPerPackage = 262'144,
    .rasterSidePx = 4'096,
};

// What drawing one picture costs, in the budget's units: its elements (as many as the SVG
// loader may find) and the numbers and commands of its path data.
struct ArtWeight {
    uint64_t elements = 0;
    uint64_t pathItems = 0;
};
// Art id -> its weight, for the pictures of one package.
using ArtWeights = std::map<std::string, ArtWeight, std::less<>>;

// "<what>, over the limit of <limit> <unit>": how every refusal names the limit it broke.
std::string overLimit(const std::string& what, uint64_t limit, const std::string& unit);

// A file's size against the package limit (a room file is part of its package).
std::optional<std::string> packageBytesProblem(uint64_t byteCount, const PackageBudget& budget = kPackageBudget);

// The JSON's nesting and value count, read in one pass that builds no document. A nesting
// problem names the path to where the limit was crossed (`"room"."views"[3]...`). Syntax
// errors are no budget problem: the parse that follows reports them.
std::optional<std::string> jsonShapeProblem(std::span<const uint8_t> bytes,
                                            const PackageBudget& budget = kPackageBudget);

// The two above for a package's bytes; messages start with "package: ".
std::optional<std::string> packageShapeProblem(std::span<const uint8_t> bytes,
                                               const PackageBudget& budget = kPackageBudget);

// One picture's byte count against its limit, for a file measured before it is read; the
// message names `artId`.
std::optional<std::string> artBytesProblem(std::string_view artId, uint64_t byteCount,
                                           const PackageBudget& budget = kPackageBudget);

// One picture's size, element count, nesting, path data, stroke widths and raster size; the
// message names `artId`. `weight`, when given, is set to the picture's weight.
std::optional<std::string> artBudgetProblem(std::string_view artId, std::string_view svg,
                                            const PackageBudget& budget = kPackageBudget, ArtWeight* weight = nullptr);

// One picture's weight, measured as artBudgetProblem measures it.
ArtWeight artWeightOf(std::string_view svg);

// The pictures of a whole package against the package's limits; the message starts "art: ".
std::optional<std::string> packageArtProblem(const ArtWeights& art, const PackageBudget& budget = kPackageBudget);

// Where sums of weights stop counting, so that clips nested in clips cannot overflow them; a
// sum there is named as "more" in a message.
inline constexpr uint64_t kUncountedWeight = 1ull << 40;

// What one screen's pictures weigh together against the limits of what is shown at once, as
// "<N> SVG elements shown together, over the limit of M elements shown at once".
std::optional<std::string> shownTogetherProblem(const ArtWeight& shown, const PackageBudget& budget = kPackageBudget);

}  // namespace mk
