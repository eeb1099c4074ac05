// The one package budget: every class of hostile package is refused by the game, by mkcheck
// and by mkpack alike, with a message naming the file, the element and the limit, in bounded
// memory and time; and the shipped rooms, even with ten times their content, stay well inside.
#include <gtest/gtest.h>
#include <malloc.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <new>
#include <set>

#include "platform/art/ArtLibrary.h"
#include "platform/package/LevelPackage.h"
#include "platform/package/PackageBudget.h"
#include "platform/art/SvgScan.h"
#include "runtime/LevelRoot.h"
#include "runtime/RoomBudget.h"
#include "shell/LevelCatalogue.h"
#include "shell/LevelHost.h"
#include "tests/support/HostingShell.h"
#include "tests/support/LoopPump.h"
#include "tests/support/ShellFixture.h"
#include "tests/support/TestPaths.h"
#include "tools/FileBytes.h"
#include "tools/PackageChecker.h"
#include "tools/RoomPacker.h"

// --- a counting allocator, to see what a refusal costs in memory ---

namespace {
// Bytes held now by blocks that came from the operators below, for the whole process and not per
// thread, hence the atomic. A direct malloc is not seen here.
std::atomic<int64_t> gLiveBytes{0};
// High-water mark of gLiveBytes since measure() last set it. It is raised in counted() and lowered
// nowhere but in measure().
std::atomic<int64_t> gPeakBytes{0};

// Takes the block from malloc and adds it to the running total. A request for zero bytes becomes
// one byte, because operator new must return a non-null pointer even then.
void* counted(std::size_t n) {
    void* p = std::malloc(n ? n : 1);
    if (!p) throw std::bad_alloc();
    // The total uses the size malloc really gave, not n. uncounted() can ask for the same figure
    // later, so no size has to be stored with the block and the two sides cancel exactly.
    int64_t live = gLiveBytes += static_cast<int64_t>(malloc_usable_size(p));
    int64_t peak = gPeakBytes.load();
    // Raises the peak without a lock. When another thread changes it first, the failed exchange
    // loads the new value into peak, and the loop ends as soon as that value is at least this
    // thread's live count.
    while (live > peak && !gPeakBytes.compare_exchange_weak(peak, live)) {
    }
    return p;
}
// Turns the exception into a null return, since a nothrow operator new reports failure that way
// and the noexcept here would otherwise end the process.
void* countedOrNull(std::size_t n) noexcept {
    try {
        return counted(n);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
// Null is legal to delete and was never counted, so it returns early. The size has to be read
// before free, while the block still exists.
void uncounted(void* p) noexcept {
    if (!p) return;
    gLiveBytes -= static_cast<int64_t>(malloc_usable_size(p));
    std::free(p);
}
}  // namespace

// Defined at global scope, these replace the library's operators for the whole test program, so
// allocations made inside the code under test are counted as well as those made here.
void* operator new(std::size_t n) { return counted(n); }
void* operator new[](std::size_t n) { return counted(n); }
void operator delete(void* p) noexcept { uncounted(p); }
void operator delete[](void* p) noexcept { uncounted(p); }
// The size the compiler passes is ignored: it is the size asked for, while the total was raised by
// the usable size.
void operator delete(void* p, std::size_t) noexcept { uncounted(p); }
void operator delete[](void* p, std::size_t) noexcept { uncounted(p); }
// The library's nothrow forms too (std::stable_sort takes its buffer through them): a block
// from one allocator must never be given back to another.
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return countedOrNull(n); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return countedOrNull(n); }
void operator delete(void* p, const std::nothrow_t&) noexcept { uncounted(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { uncounted(p); }

namespace mk {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

// The most a refusal may hold at once beyond what was live before it. Generous (the refusals
// here peak below 4 MB), yet far below what the hostile packages claim: gigabytes of frames.
constexpr int64_t kRefusalPeakBytes = 32ll << 20;
// A refusal reads its input a few times over; a blow-up in time would take minutes.
constexpr double kRefusalSeconds = 10;

// Peak allocation and time of one call.
struct Cost {
    // Highest live total during the call less the total at its start, so what the test already
    // held does not count.
    int64_t peakBytes = 0;
    double seconds = 0;
};
// Runs the call once and reports its cost. The counters are shared by the process, so two
// measurements must not overlap, and allocations of other threads during the call are included.
Cost measure(const std::function<void()>& run) {
    const int64_t base = gLiveBytes.load();
    // Drops the peak left by earlier work to the present level. Without this a costly test before
    // would show up in the next one's figure, and a call that allocates nothing would not give 0.
    gPeakBytes = base;
    auto start = std::chrono::steady_clock::now();
    run();
    Cost c;
    c.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    c.peakBytes = gPeakBytes.load() - base;
    return c;
}

// --- hostile packages, generated ---

std::string repeat(const std::string& piece, size_t times) {
    // The full size is reserved first, so a piece repeated hundreds of thousands of times is
    // appended without the string being moved as it grows.
    std::string out;
    out.reserve(piece.size() * times);
    for (size_t i = 0; i < times; ++i) out += piece;
    return out;
}

// Writes nested text directly, without recursion: depth 3 with "[" and "]" gives [[[0]]]. The
// default inner value makes the result valid JSON; the SVG case passes an empty one.
std::string nested(const std::string& open, const std::string& close, size_t depth, const std::string& inner = "0") {
    return repeat(open, depth) + inner + repeat(close, depth);
}

const char* kSmallArt = "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 10 10'><rect width='10' height='10'/></svg>";

// A package's text around a room given as JSON text (which may be too deep to build).
std::string packageText(const std::string& roomText, const std::map<std::string, std::string>& art,
                        const std::string& format = "\"murkhold-level\"", const std::string& version = "1") {
    // Ids and pictures go through json's dump, so their quotes and line breaks are escaped.
    // Format, version and room are inserted as they are, which lets a case put any nesting there.
    std::string arts;
    for (auto& [id, svg] : art) arts += (arts.empty() ? "" : ",") + json(id).dump() + ":" + json(svg).dump();
    return "{\"format\":" + format + ",\"version\":" + version + ",\"room\":" + roomText + ",\"art\":{" + arts + "}}";
}

// A small room that the cases build on. Starting from one that stays inside the limits means that
// what a case adds is what gets it refused.
json smallRoom() {
    return json::parse(R"({"hubs": 1, "views": [{"label": "img1", "kind": "hub"}, {"label": "gate", "kind": "gate"}]})");
}

// One package that must be refused, with the words its message must hold. The element and the
// limit are looked for as substrings, so they can be cut short where the exact index or name does
// not matter.
struct Hostile {
    const char* name;
    // A function rather than a string, so the room text is made when a test needs it and is not
    // kept for the whole run.
    std::function<std::string()> room;                      // room.json text
    std::function<std::map<std::string, std::string>()> art;  // art id -> SVG
    const char* element;  // what the message must name ("": the file itself)
    const char* limit;                                        // the limit it must name
    // When set, bytesOf() takes this and leaves room uncalled, so room may be empty. It also keeps
    // the case out of the packer's tests.
    std::function<std::string()> rawPackage = {};  // the whole package, when not made from the two above
};

std::map<std::string, std::string> smallArt() { return {{"a", kSmallArt}}; }

// Builds the cases for the game and the checker, and again for the packer through
// hostileRoomFolders(). Numbers are chosen so that a case passes the limits it is not about, or
// else fixes which of them has to be named.
std::vector<Hostile> hostilePackages() {
    std::vector<Hostile> cases;
    cases.push_back({"PackageBytes",
                     [] {
                         json r = smallRoom();
                         // 9 << 20 is 9 437 184 bytes in one string, over the 8 388 608 allowed,
                         // while the JSON stays shallow and has few values. The message has no
                         // element to name, so the file and the limit are enough.
                         r["_note"] = std::string(9u << 20, 'x');
                         return r.dump();
                     },
                     smallArt, "", "8388608 bytes"});
    // The nesting sits in a field beside the room, so a depth check of the room alone would not
    // find it. The expected path is cut off with dots, because 100 000 steps would not fit in a
    // message.
    cases.push_back({"NestedFormat", {}, smallArt, "\"format\"[0][0][0]...", "64 levels",
                     [] { return packageText(smallRoom().dump(), smallArt(), nested("[", "]", 100'000)); }});
    // The same depth through objects instead of arrays, so the path in the message is made of keys
    // and not of indexes.
    cases.push_back({"NestedVersion", {}, smallArt, "\"version\".\"v\".\"v\"", "64 levels", [] {
                         return packageText(smallRoom().dump(), smallArt(), "\"murkhold-level\"",
                                            nested("{\"v\":", "}", 100'000));
                     }});
    cases.push_back({"NestedRoomValue",
                     [] { return "{\"hubs\":1,\"views\":[],\"_note\":" + nested("[", "]", 5'000) + "}"; }, smallArt,
                     "\"_note\"[0][0]", "64 levels"});
    // 600 001 numbers in a flat array take about 1.2 MB, well under the byte limit and only a few
    // levels deep, so it is the count of values that refuses it.
    cases.push_back({"JsonValues",
                     [] { return "{\"hubs\":1,\"views\":[],\"_note\":[0" + repeat(",0", 600'000) + "]}"; }, smallArt,
                     "the document", "500000 JSON values"});
    cases.push_back({"Symbols",
                     [] {
                         json r = smallRoom();
                         for (int i = 0; i < 5000; ++i) r["symbols"]["s" + std::to_string(i)] = json::object();
                         return r.dump();
                     },
                     smallArt, "room: 5000 symbols", "4096 symbols"});
    cases.push_back({"FramesPerSymbol",
                     [] {
                         json r = smallRoom();
                         // A few bytes of JSON that ask for two billion frames. The refusal has to
                         // come from reading the number, since building the frames first would
                         // break the memory bound in expectCheap().
                         r["symbols"]["anim"] = {{"frames", 2'000'000'000}};
                         return r.dump();
                     },
                     smallArt, "symbol \"anim\"", "3000 frames per symbol"});
    cases.push_back({"PlacementsPerFrame",
                     [] {
                         json r = smallRoom();
                         r["symbols"]["dot"] = json::object();
                         json children = json::array();
                         // 3 000 children with no frame range, against 2 048 allowed. The symbol
                         // has one frame, so the message can be held to frame 1.
                         for (int i = 0; i < 3000; ++i) children.push_back({{"name", "d" + std::to_string(i)}, {"symbol", "dot"}});
                         r["symbols"]["crowd"] = {{"children", children}};
                         return r.dump();
                     },
                     smallArt, "symbol \"crowd\": frame 1", "2048 placements per frame"});
    // A symbol of 3 000 frames whose parts stand on every frame, placed on thousands of views:
    // a small package whose expansion would copy the frames into every view.
    cases.push_back({"FramesCopiedIntoEveryView",
                     [] {
                         json r = smallRoom();
                         json parts = json::array();
                         for (int i = 0; i < 20; ++i) parts.push_back({{"art", "a"}});
                         // 3 000 frames is exactly the limit, so the symbol is allowed by itself:
                         // counted as in entriesHeldBy() it holds 3 000 × (1 + 20) = 63 000
                         // entries. Only with the 2 900 views below does the sum pass 500 000,
                         // hence an element that starts with "view".
                         r["symbols"]["anim"] = {{"frames", 3000}, {"parts", parts}};
                         for (int v = 0; v < 2900; ++v)
                             r["views"].push_back({{"label", "img" + std::to_string(v + 2)},
                                                   {"kind", "closeup"},
                                                   {"children", {{{"name", "anim"}, {"symbol", "anim"}}}}});
                         return r.dump();
                     },
                     smallArt, "view ", "500000 children in total once frames are expanded"});
    cases.push_back({"IconsOnEveryView",
                     [] {
                         json r = smallRoom();
                         // 2 502 views with the two of the small room, times 2 000 icons, is about
                         // five million placements from two short lists. Neither list is large
                         // alone; the cost is in their product.
                         for (int v = 0; v < 2500; ++v) r["views"].push_back({{"label", "v"}, {"kind", "closeup"}});
                         for (int i = 0; i < 2000; ++i) r["icons"].push_back({{"name", "i" + std::to_string(i)}, {"symbol", "s"}});
                         return r.dump();
                     },
                     smallArt, "view ", "500000 children in total once frames are expanded"});
    cases.push_back({"SymbolsOfManyFrames",
                     [] {
                         json r = smallRoom();
                         // 200 symbols of 3 000 frames make 600 000 frames, each with a picture
                         // and a child. No view places them, so the sum has to take in symbols
                         // too. The expected name stops after "s" to leave open which symbol
                         // crosses the limit.
                         for (int s = 0; s < 200; ++s)
                             r["symbols"]["s" + std::to_string(s)] = {
                                 {"frames", 3000}, {"parts", {{{"art", "a"}}}}, {"children", {{{"name", "c"}, {"symbol", "leaf"}}}}};
                         r["symbols"]["leaf"] = json::object();
                         return r.dump();
                     },
                     smallArt, "symbol \"s", "500000 children in total once frames are expanded"});
    // Three symbols of a thousand children each, nested: a 100 KB room whose one view would
    // hold a billion clips.
    cases.push_back({"NestedChildrenMultiply",
                     [] {
                         json r = smallRoom();
                         // s0 places s1, s1 places s2 and s2 places s3, a thousand times each. The
                         // lists hold just 3 000 placements, and 1 000 on a frame is under 2 048,
                         // but on screen they multiply to 1 000 × 1 000 × 1 000. A sum over
                         // symbols cannot see this; a count of what is shown at once can.
                         for (int d = 0; d < 3; ++d) {
                             json children = json::array();
                             for (int i = 0; i < 1000; ++i)
                                 children.push_back({{"name", "c" + std::to_string(i)}, {"symbol", "s" + std::to_string(d + 1)}});
                             r["symbols"]["s" + std::to_string(d)] = {{"children", children}};
                         }
                         r["symbols"]["s3"] = {{"parts", {{{"art", "a"}}}}};
                         r["views"][0]["children"] = {{{"name", "top"}, {"symbol", "s0"}}};
                         return r.dump();
                     },
                     smallArt, "room: its views show more", "20000 clips and pictures shown at once"});
    // A text field's layout costs the square of its length.
    cases.push_back({"TextField",
                     [] {
                         json r = smallRoom();
                         // "Wy" and a line break are 3 bytes, so 2 000 of them make 6 000, over
                         // the 4 096 allowed.
                         r["symbols"]["txt"] = {{"text", {{"size", 20}, {"value", repeat("Wy\n", 2000)}}}};
                         r["views"][0]["children"] = {{{"name", "t"}, {"symbol", "txt"}}};
                         return r.dump();
                     },
                     smallArt, "symbol \"txt\": text", "4096 bytes per text field"});
    cases.push_back({"SvgBytes", [] { return smallRoom().dump(); },
                     [] {
                         // 600 << 10 is 614 400 bytes against 524 288, in a picture with two
                         // elements, so size alone refuses it.
                         return std::map<std::string, std::string>{
                             {"big", "<svg viewBox='0 0 10 10'><desc>" + std::string(600 << 10, 'x') + "</desc></svg>"}};
                     },
                     "art \"big\"", "524288 bytes per art entry"});
    cases.push_back({"SvgElements", [] { return smallRoom().dump(); },
                     [] {
                         // Empty groups draw nothing, yet they count as elements: 10 000 of them
                         // against 4 096.
                         return std::map<std::string, std::string>{
                             {"busy", "<svg viewBox='0 0 10 10'>" + repeat("<g/>", 10'000) + "</svg>"}};
                     },
                     "art \"busy\"", "4096 elements per art entry"});
    // The SVG loader ends a tag at the first '>', so it draws what a comment holding one hides.
    cases.push_back({"SvgElementsInAComment", [] { return smallRoom().dump(); },
                     [] {
                         return std::map<std::string, std::string>{
                             {"hidden", "<svg viewBox='0 0 10 10'><!-- > " + repeat("<rect width='10' height='10'/>", 10'000) +
                                            " --></svg>"}};
                     },
                     "art \"hidden\"", "4096 elements per art entry"});
    cases.push_back({"SvgNesting", [] { return smallRoom().dump(); },
                     [] {
                         return std::map<std::string, std::string>{
                             {"deep", "<svg viewBox='0 0 10 10'>" + nested("<g>", "</g>", 40, "") + "</svg>"}};
                     },
                     "art \"deep\"", "32 levels per art entry"});
    // Drawing cost beyond the element count: long paths and wide strokes, as measured when
    // they were allowed (a path of 40 000 segments 1 000 units wide took a minute to draw).
    auto oneArt = [](const char* id, std::string svg) {
        // The id and the picture are captured by value, because the returned function is called
        // long after hostilePackages() has ended.
        return [id, svg] { return std::map<std::string, std::string>{{id, svg}}; };
    };
    // 20 000 repeats of two lines give the 40 000 segments. A path item is a command letter or a
    // number, so this makes 3 + 20 000 × 6 = 120 003 items against 8 192.
    const std::string zigzag = "M0 0" + repeat(" L600 400 L0 400", 20'000);
    auto picture = [](const std::string& body) {
        return "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 600 400'>" + body + "</svg>";
    };
    auto stroked = [&](const std::string& width, const std::string& path = "M0 0 L600 400 L0 400") {
        return "<path d='" + path + "' fill='none' stroke='#000' stroke-width='" + width +
               "' stroke-linejoin='round'/>";
    };
    // The pictures here are 600 by 400, and the square root of 600² + 400² is about 721.1, which
    // the message gives as 722. The limit follows the picture's size and is not a fixed width.
    const char* kStrokeLimit = "722 units of stroke width (the picture's diagonal)";
    struct Drawn {
        const char* name;
        std::string svg;
        const char* limit;
    };
    // The stroke cases reach the width by different roads: an attribute, a style, a parent group,
    // a scale. 8in is 768 units at 96 to the inch, just over 722. The nested transforms matter as
    // a product: 40 × 20 = 800, though neither factor is over the limit. The dash cases are short
    // text with a huge count, from a tiny dash or from an outline about 2e15 units long.
    const Drawn drawn[] = {
        {"SvgLongPath", picture(stroked("1", zigzag)), "8192 path items per art entry"},
        {"SvgLongPolygon", picture("<polygon points='" + repeat("0,0 600,400 ", 5'000) + "'/>"),
         "8192 path items per art entry"},
        {"SvgLongPathInAComment", picture("<!-- > " + stroked("1", zigzag) + " -->"), "8192 path items per art entry"},
        {"SvgWideStroke", picture(stroked("100000")), kStrokeLimit},
        {"SvgWideStrokeInStyle", picture("<g style='stroke: #000; stroke-width: 1000'><path d='M0 0 L9 9'/></g>"),
         kStrokeLimit},
        {"SvgWideStrokeInherited", picture("<g stroke-width='8in'><g><path d='M0 0 L9 9'/></g></g>"), kStrokeLimit},
        {"SvgScaledStroke", picture("<g transform='translate(5 5) scale(1000)'>" + stroked("1") + "</g>"), kStrokeLimit},
        {"SvgScaledStrokeByMatrix", picture("<g transform='matrix(0 40 40 0 0 0)'><g transform='scale(20)'>" +
                                            stroked("1") + "</g></g>"),
         kStrokeLimit},
        {"SvgShortDashes",
         picture("<path d='M0 0 L600 400 L0 400' fill='none' stroke='#000' stroke-dasharray='0.00001'/>"),
         "65536 dashes per art entry"},
        {"SvgDashesAlongAFarOutline",
         picture("<g stroke-dasharray='1 2'><path d='M-1e15 0 L1e15 400' fill='none' stroke='#000'/></g>"),
         "65536 dashes per art entry"},
        {"SvgTransformWithoutArguments", picture("<g transform='scale()'>" + stroked("1") + "</g>"), kStrokeLimit},
    };
    // The svg is copied into the case by oneArt. The name and limit are bare pointers, which stay
    // valid after this array is gone because they point to string literals.
    for (const Drawn& d : drawn)
        cases.push_back({d.name, [] { return smallRoom().dump(); }, oneArt("drawn", d.svg), "art \"drawn\"", d.limit});
    // Every picture within its own limits, but not together: 54 title pictures of 4 095 elements
    // covering the whole picture each (an 8 MB package) held the title back for minutes.
    const std::string coverRect = "<rect width='600' height='400'/>";
    // Counted as 3 for "M0 0" and 3 for each of 2 700 lines: 8 103, just under the 8 192 for one
    // picture. A case using it therefore fails on a sum and not on the picture.
    const std::string zigzagPath = "<path d='M0 0" + repeat(" L600 400", 2'700) + "'/>";  // 8 103 path items
    // `count` pictures "<stem>0".., each `body` inside its root: their ids, and the pictures.
    auto pictures = [=](const char* stem, int count, const std::string& body) {
        // Captures by value, including the picture helper, since the function outlives this scope.
        // The ids it makes, stem and index from 0, must match those that titleShowing() refers to.
        return [=] {
            std::map<std::string, std::string> art;
            for (int i = 0; i < count; ++i) art[stem + std::to_string(i)] = picture(body);
            return art;
        };
    };
    auto titleShowing = [](const char* stem, int count) {
        return [=] {
            json r = smallRoom();
            for (int i = 0; i < count; ++i) r["title"]["art"].push_back({{"art", stem + std::to_string(i)}});
            return r.dump();
        };
    };
    // The root counts too, so a picture has 4 094 + 1 = 4 095 elements and 54 of them have 221
    // 130. The title also shows more than 16 384, so this case requires the package's sum to be
    // the one reported.
    cases.push_back({"PicturesOfThePackage", titleShowing("cover", 54), pictures("cover", 54, repeat(coverRect, 4'094)),
                     "art: 221130 SVG elements in all its pictures", "65536 elements per package"});
    // 6 × 3 000 = 18 000 elements, over the 16 384 for one screen but far below the 65 536 for a
    // package.
    cases.push_back({"PicturesOfTheTitle", titleShowing("cover", 6), pictures("cover", 6, repeat(coverRect, 2'999)),
                     "title: 18000 SVG elements shown together", "16384 elements shown at once"});
    // A view's own pictures with those of the clips standing on it, at their heaviest frame.
    cases.push_back({"PicturesOfAViewAndItsClips",
                     [] {
                         json r = smallRoom();
                         // Frame 1 shows cover4 and cover6, frame 2 shows cover5 and cover6, so
                         // the clip adds two pictures at its heaviest and not three.
                         r["symbols"]["panel"] = {{"frames", 2},
                                                  {"parts", {{{"art", "cover4"}, {"to", 1}}, {{"art", "cover5"}, {"from", 2}},
                                                             {{"art", "cover6"}}}}};
                         // Four pictures of 3 000 elements are 12 000, which would pass alone.
                         // With two from the clip the view reaches 18 000; adding up both frames
                         // of the clip would wrongly give 21 000, and the expected text would not
                         // match.
                         r["views"][0]["art"] = {{{"art", "cover0"}}, {{"art", "cover1"}}, {{"art", "cover2"}}, {{"art", "cover3"}}};
                         r["views"][0]["children"] = {{{"name", "p"}, {"symbol", "panel"}}};
                         return r.dump();
                     },
                     pictures("cover", 7, repeat(coverRect, 2'999)), "view 1: 18000 SVG elements shown together",
                     "16384 elements shown at once"});
    // 9 × 8 103 = 72 927 items against 65 536. Eight pictures, 64 824 items, would still fit.
    cases.push_back({"PathItemsOfTheTitle", titleShowing("zigzag", 9), pictures("zigzag", 9, zigzagPath),
                     "title: 72927 path items shown together", "65536 path items shown at once"});
    // Almost no text and one element, but a picture 100 000 units wide, so the limit at work is
    // the texture's side.
    cases.push_back({"RasterSize", [] { return smallRoom().dump(); },
                     [] { return std::map<std::string, std::string>{{"wide", "<svg viewBox='0 0 100000 10'/>"}}; },
                     "art \"wide\"", "4096 pixels per texture side"});
    return cases;
}

// The raw package must be tried first: where it is set, room is empty, and calling an empty
// std::function throws.
std::string bytesOf(const Hostile& c) { return c.rawPackage ? c.rawPackage() : packageText(c.room(), c.art()); }

// Checks that the message holds the file, the element and the limit. An empty element is found in
// any string, so that check then passes by itself. Printed text is cut to 400 characters to keep a
// failure readable.
void expectNamed(const std::string& message, const std::string& file, const Hostile& c) {
    EXPECT_NE(message.find(file), std::string::npos) << message.substr(0, 400);
    EXPECT_NE(message.find(c.element), std::string::npos) << message.substr(0, 400);
    EXPECT_NE(message.find(c.limit), std::string::npos) << message.substr(0, 400);
    EXPECT_LT(message.size(), 400u) << "the message names the element, it does not quote it";
}

void expectCheap(const Cost& cost) {
    EXPECT_LT(cost.peakBytes, kRefusalPeakBytes);
    EXPECT_LT(cost.seconds, kRefusalSeconds);
}

// --- the game: a shipped level started from the level list ---

class PackageBudgetTest : public test::ShellFixture, public ::testing::WithParamInterface<Hostile> {
protected:
    test::TempFolder assets;
    std::unique_ptr<LevelHost> host;

    // Takes things down in the reverse order of startShell(). Left to the destructors, host, a
    // member of this class, would go before the members of the base class, and the shell was built
    // over *host.
    void TearDown() override {
        shell.reset();
        host.reset();
        engine.reset();
    }
    // Brings the game up to its level page with the host reading from the assets folder. The tests
    // write level1.mkl there first.
    void startShell() {
        engine = std::make_unique<Engine>(services());
        LevelHostSettings s;
        s.assetDir = assets.path.string();
        host = std::make_unique<LevelHost>(s);
        shell = test::shellHosting(*host);
        toLevelPage();
    }
    // Taps the first level and pumps the engine until the host leaves Downloading, whatever state
    // follows. A failed ASSERT here leaves only this helper, so the caller still goes on to its
    // own checks.
    void startLevel1() {
        showPage(1);
        tap(named("levelsel/" + LevelCatalogue::buttonName(1)));
        ASSERT_TRUE(test::pumpUntil(*engine, [this] { return host->state() != LevelHost::State::Downloading; }));
    }
};

TEST_P(PackageBudgetTest, GameRefusesWithRetryAndBack) {
    const Hostile& c = GetParam();
    const fs::path file = assets.path / "level1.mkl";
    tools::writeFileBytes(file, bytesOf(c));
    startShell();
    // The package is generated and the shell started before this, so neither the large text nor
    // the start counts towards the cost of the refusal.
    Cost cost = measure([&] { startLevel1(); });
    EXPECT_EQ(host->state(), LevelHost::State::Failed);
    EXPECT_TRUE(named("server_load/refresh_btn").visible);
    EXPECT_TRUE(named("server_load/home_btn").visible);
    expectNamed(host->lastError(), file.string(), c);
    expectCheap(cost);
}

TEST_P(PackageBudgetTest, GameSaysWhyOnStandardErrorInTheCheckersWords) {
    const Hostile& c = GetParam();
    const fs::path file = assets.path / "level1.mkl";
    tools::writeFileBytes(file, bytesOf(c));
    // The checker's first problem is the expected text, taken from the same file the game will
    // load. Any change of wording on one side alone fails this test.
    std::vector<std::string> problems = tools::checkPackageFile(file, {tools::runtimeRoomProblems()});
    ASSERT_FALSE(problems.empty());
    startShell();
    ::testing::internal::CaptureStderr();
    // Capture starts after the shell is up, so what a start may print is left out. The comparison
    // is of the whole output: one line, with nothing before or after it.
    startLevel1();
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(said, "murkhold: " + problems.front() + "\n");
}

TEST_P(PackageBudgetTest, CheckerRefusesAsTheGameDoes) {
    const Hostile& c = GetParam();
    const fs::path file = assets.path / "level1.mkl";
    tools::writeFileBytes(file, bytesOf(c));
    std::vector<std::string> problems;
    // Only the check is inside the measurement; the generated package was written to disk and
    // released before it.
    Cost cost = measure([&] { problems = tools::checkPackageFile(file, {tools::runtimeRoomProblems()}); });
    ASSERT_FALSE(problems.empty());
    expectNamed(problems.front(), file.string(), c);
    expectCheap(cost);
}

// The packer writes the package's own fields itself, so it meets only rooms and pictures.
class PackerBudgetTest : public PackageBudgetTest {};

TEST_P(PackerBudgetTest, RefusesTheSameRoomFolder) {
    const Hostile& c = GetParam();
    const fs::path dir = assets.path / "room";
    fs::create_directories(dir / "art");
    // Splits the case into the folder layout the packer reads: room.json, and one file per picture
    // named by its id.
    tools::writeFileBytes(dir / "room.json", c.room());
    for (auto& [id, svg] : c.art()) tools::writeFileBytes(dir / "art" / (id + ".svg"), svg);
    tools::PackResult packed;
    Cost cost = measure([&] { packed = tools::packRoomFolder(dir, tools::runtimeRoomProblems()); });
    ASSERT_FALSE(packed.ok());
    // rfind with position 0 is a starts-with test. Elements that begin with "art" are blamed on
    // the art folder, whether the message names the folder or a file in it; the others, such as
    // "title:" or the empty one, on room.json.
    const bool aboutArt = std::string(c.element).rfind("art", 0) == 0;
    expectNamed(packed.error, (aboutArt ? dir / "art" : dir / "room.json").string(), c);
    expectCheap(cost);
}

// GoogleTest builds the test's name from this, so case names must be unique and made of letters,
// digits or underscores.
std::string caseName(const ::testing::TestParamInfo<Hostile>& info) { return info.param.name; }
// GoogleTest finds this by the type's namespace, so it has to stay in the one that holds Hostile.
// Without it a failure would print the struct's raw bytes.
void PrintTo(const Hostile& c, std::ostream* out) { *out << c.name; }

// Keeps the cases that exist as a room and pictures. The two with a raw package have an empty room
// function, which the packer's test would call.
std::vector<Hostile> hostileRoomFolders() {
    std::vector<Hostile> cases;
    for (Hostile& c : hostilePackages())
        if (!c.rawPackage) cases.push_back(std::move(c));
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Hostile, PackageBudgetTest, ::testing::ValuesIn(hostilePackages()), caseName);
INSTANTIATE_TEST_SUITE_P(Hostile, PackerBudgetTest, ::testing::ValuesIn(hostileRoomFolders()), caseName);

// --- the shipped rooms ---

std::vector<fs::path> shippedRooms() {
    // Folders without a room.json are passed over. The list is sorted because directory_iterator
    // promises no order, and the printed figures should come out the same way each run.
    std::vector<fs::path> rooms;
    for (auto& entry : fs::directory_iterator(fs::path(test::sourceDir()).parent_path() / "levels"))
        if (fs::exists(entry.path() / "room.json")) rooms.push_back(entry.path());
    std::sort(rooms.begin(), rooms.end());
    return rooms;
}

// Frames, art parts and children held by every distinct symbol reachable from `root`.
uint64_t entriesHeldBy(const Symbol& root) {
    // A symbol enters the set when it is first met and is queued just then, so one placed many
    // times is counted once and a cycle could not loop for ever. The list of work replaces
    // recursion.
    std::set<const Symbol*> seen{&root};
    std::vector<const Symbol*> todo{&root};
    uint64_t entries = 0;
    while (!todo.empty()) {
        const Symbol* s = todo.back();
        todo.pop_back();
        for (const FrameDef& f : s->frames) {
            // One for the frame itself, then its pictures and children: a symbol of 2 frames with
            // one picture and one child on each gives 2 × 3 = 6.
            entries += 1 + f.art.size() + f.children.size();
            for (const ChildPlacement& c : f.children)
                if (c.symbol && seen.insert(c.symbol.get()).second) todo.push_back(c.symbol.get());
        }
    }
    return entries;
}

// Every limit halved: what "well inside" means here.
PackageBudget halfBudget() {
    // Starts from the real budget, so a limit with no line below keeps its full value. A limit
    // added to PackageBudget needs its line here for the tests to ask for half of it.
    PackageBudget half = kPackageBudget;
    half.packageBytes /= 2;
    half.jsonDepth /= 2;
    half.jsonValues /= 2;
    half.symbols /= 2;
    half.framesPerSymbol /= 2;
    half.placementsPerFrame /= 2;
    half.expandedChildren /= 2;
    half.shownAtOnce /= 2;
    half.svgBytesPerArt /= 2;
    half.svgElementsPerArt /= 2;
    half.svgNestingPerArt /= 2;
    half.svgPathItemsPerArt /= 2;
    half.svgStrokePerDiagonal /= 2;
    half.svgDashesPerArt /= 2;
    half.svgElementsShownTogether /= 2;
    half.svgPathItemsShownTogether /= 2;
    half.svgElementsPerPackage /= 2;
    half.svgPathItemsPerPackage /= 2;
    half.rasterSidePx /= 2;
    return half;
}

// The room with ten times its content: every list and every symbol and picture ten times.
LevelPackage timesTen(const LevelPackage& one) {
    LevelPackage ten = one;
    for (const char* list : {"views", "icons", "controls", "counters", "dropRules", "clicks", "clips"}) {
        if (!one.room.contains(list)) continue;
        // The list is emptied in the copy and then filled ten times from the original. Items are
        // repeated unchanged, so labels and names occur ten times and the placements still refer
        // to the original symbols.
        json& out = ten.room[list] = json::array();
        for (int k = 0; k < 10; ++k)
            for (auto& item : one.room[list]) out.push_back(item);
    }
    // Starts at 1 because the copy already holds the originals: nine renamed sets and the first
    // make ten.
    for (int k = 1; k < 10; ++k) {
        const std::string suffix = "~" + std::to_string(k);
        for (auto& [name, def] : one.room["symbols"].items()) {
            json copy = def;
            // Children are pointed at the symbols of the same set, so a child "door" in set 3
            // becomes "door~3". Otherwise the copies would all place the originals and no new
            // trees would arise. Pictures named in a symbol's parts keep their original ids.
            if (copy.contains("children"))
                for (auto& child : copy["children"]) child["symbol"] = child["symbol"].get<std::string>() + suffix;
            ten.room["symbols"][name + suffix] = copy;
        }
        for (auto& [id, svg] : one.art) ten.art[id + suffix] = svg;
    }
    return ten;
}

TEST(ShippedRooms, PassEveryReaderAndStayWellInsideTheBudgetWithTenTimesTheirContent) {
    const std::vector<fs::path> rooms = shippedRooms();
    // Guards against a wrong path: with no rooms found, the loop below would check nothing and the
    // test would pass.
    ASSERT_GE(rooms.size(), 9u);
    test::TempFolder out;
    RoomMeasure most;
    uint64_t mostBytes = 0;
    for (const fs::path& dir : rooms) {
        SCOPED_TRACE(dir.string());
        // From here each room goes through packer, checker, parser and builder in turn, and a step
        // uses what the one before it made. A failed ASSERT ends the whole test, and the trace
        // above says for which room.
        tools::PackResult packed = tools::packRoomFolder(dir, tools::runtimeRoomProblems());
        ASSERT_TRUE(packed.ok()) << packed.error;
        const fs::path file = out.path / (dir.filename().string() + ".mkl");
        tools::writeFileBytes(file, packed.packageBytes);
        EXPECT_TRUE(tools::checkPackageFile(file, {tools::runtimeRoomProblems()}).empty());
        ParsedPackage parsed = parseLevelPackage(packed.packageBytes);
        ASSERT_TRUE(parsed.ok()) << parsed.error;
        ArtLibrary art;
        BuiltLevel built =
            buildLevelFromPackage(*parsed.package, file.string(), art, "budget/" + dir.filename().string() + "/");
        ASSERT_TRUE(built.ok()) << built.error;
        // The budget's sum is a bound on what the builders really made.
        EXPECT_LE(entriesHeldBy(built.root->symbol()), measureRoom(parsed.package->room).expandedChildren);

        // Ten times the content stays within half of every limit.
        LevelPackage ten = timesTen(*parsed.package);
        const std::string tenBytes = serializeLevelPackage(ten);
        EXPECT_EQ(packageShapeProblem(tools::bytesOf(tenBytes), halfBudget()), std::nullopt);
        // The weights are worked out afresh, because timesTen() copies the package's stored
        // weights and adds pictures without updating them.
        const ArtWeights tenWeights = artWeightsOf(ten);
        RoomMeasure m = measureRoom(ten.room, halfBudget(), &tenWeights);
        EXPECT_EQ(m.problem, std::nullopt);
        // The copies are the same as the originals, so this asks that each shipped picture by
        // itself is within half of the limits for one picture.
        for (auto& [id, svg] : ten.art) EXPECT_EQ(artBudgetProblem(id, svg, halfBudget()), std::nullopt);
        EXPECT_EQ(packageArtProblem(tenWeights, halfBudget()), std::nullopt);

        // The room as shipped, against the full budget. It gives the figures for a single room,
        // while m above gives those for the tenfold one.
        RoomMeasure one = measureRoom(parsed.package->room, kPackageBudget, &parsed.package->artWeights);
        ArtWeight all;
        for (auto& [id, w] : parsed.package->artWeights) all.elements += w.elements, all.pathItems += w.pathItems;
        std::cout << dir.filename().string() << ": its busiest screen draws " << one.mostArtShownTogether.elements
                  << " elements and " << one.mostArtShownTogether.pathItems << " path items (limits "
                  << kPackageBudget.svgElementsShownTogether << ", " << kPackageBudget.svgPathItemsShownTogether
                  << "); its pictures hold " << all.elements << " elements and " << all.pathItems << " path items (limits "
                  << kPackageBudget.svgElementsPerPackage << ", " << kPackageBudget.svgPathItemsPerPackage << ")\n";
        // A busiest screen with ten times its pictures would still be drawn.
        EXPECT_LE(10 * one.mostArtShownTogether.elements, kPackageBudget.svgElementsShownTogether);
        // The full limit here, not half: the busiest screen may hold at most 6 553 path items,
        // since ten times that has to stay within 65 536.
        EXPECT_LE(10 * one.mostArtShownTogether.pathItems, kPackageBudget.svgPathItemsShownTogether);
        most.symbols = std::max(most.symbols, one.symbols);
        most.longestSymbolFrames = std::max(most.longestSymbolFrames, one.longestSymbolFrames);
        most.mostPlacementsOnAFrame = std::max(most.mostPlacementsOnAFrame, one.mostPlacementsOnAFrame);
        // These two maxima come from the tenfold room, unlike the three above, which are scaled by
        // ten after the loop or printed for a single room.
        most.expandedChildren = std::max(most.expandedChildren, m.expandedChildren);
        most.shownAtOnce = std::max(most.shownAtOnce, m.shownAtOnce);
        mostBytes = std::max<uint64_t>(mostBytes, tenBytes.size());
    }
    // One entry ten times larger than the largest shipped one: at most half of its limit.
    EXPECT_LE(10 * most.longestSymbolFrames, kPackageBudget.framesPerSymbol / 2);
    // Half of 2 048 is 1 024, so the fullest shipped frame may have up to 102 placements.
    // Repeating whole lists does not make a symbol's own frames fuller, hence this separate check.
    EXPECT_LE(10 * most.mostPlacementsOnAFrame, kPackageBudget.placementsPerFrame / 2);
    std::cout << "largest tenfold room: " << mostBytes << " bytes, "
              << most.expandedChildren << " expanded children, " << most.shownAtOnce
              << " shown at once; largest single room: " << most.symbols
              << " symbols, " << most.longestSymbolFrames << " frames in a symbol, " << most.mostPlacementsOnAFrame
              << " placements on a frame\n";
}

TEST(ShippedRooms, TenfoldPicturesStayWellInsideThePictureLimits) {
    size_t largest = 0;
    std::string largestSvg;
    for (const fs::path& dir : shippedRooms())
        for (auto& entry : fs::directory_iterator(dir / "art")) {
            auto svg = tools::readFileBytes(entry.path());
            // Keeps the largest picture by bytes. One that cannot be read is skipped, and the
            // check after the loop fails if none was found.
            if (svg && svg->size() > largest) largest = svg->size(), largestSvg = *svg;
        }
    ASSERT_FALSE(largestSvg.empty());
    // The picture's body ten times over inside its own root element.
    size_t bodyStart = largestSvg.find('>', largestSvg.find("<svg")) + 1;
    size_t bodyEnd = largestSvg.rfind("</svg>");
    // Makes sure that there is something between the end of the root's opening tag and its last
    // closing tag, as the cutting below depends on it.
    ASSERT_LT(bodyStart, bodyEnd);
    std::string ten = largestSvg.substr(0, bodyStart) + repeat(largestSvg.substr(bodyStart, bodyEnd - bodyStart), 10) +
                      largestSvg.substr(bodyEnd);
    EXPECT_EQ(artBudgetProblem("ten", ten, halfBudget()), std::nullopt);
    // Shows that the body really was repeated. With e elements, root included, the result has 10 ×
    // (e - 1) + 1 = 10e - 9, one more than the bound: 50 elements become 491, against 490.
    EXPECT_GT(scanSvg(ten).elementCount, 10 * scanSvg(largestSvg).elementCount - 10);
}

}  // namespace
}  // namespace mk
