// `TileBoard`: tiles `a1`..`aN` inside the holder `mc`, picked on the press; a second pick that
// is a neighbour swaps the two pictures, shown travelling by `t1` and `t2` for half a second
// under the cover `hide_mc1`. Solved, the tiles go inert and 300 ms later the reward shows.
// The board keeps its pick in its own state and nothing between entries of its View.
#include <algorithm>

#include "platform/display/Engine.h"
#include "platform/package/UntrustedText.h"
#include "runtime/kinds/KindSupport.h"
#include "runtime/kinds/TileNeighbours.h"

namespace mk {

namespace {

using namespace kinds;

constexpr double kSwapSeconds = 0.5;
constexpr double kRewardDelayMs = 300;
// Far more than a board on a 600-unit View can show; it bounds what a tampered package can ask
// the validator and the board to build.
constexpr int kMaxTiles = 100;

// The board's working state, made by attachBoard and found again through the clip by the press,
// swap and reward functions. Tiles are numbered from 1, so tile k uses row k - 1 of both tables.
struct TileBoardState : ClipBehaviour {
    json data;
    int tiles = 0;
    std::vector<std::vector<int>> genarr;   // row k - 1: the tiles tile k may swap with
    std::vector<std::vector<int>> targets;  // per tile, the frames it may show when solved
    GlowFilter glow;
    bool count = false;  // a first pick is held
    // The held first pick: its tile number, its picture and, below, its position. Note the
    // suffixes: `st` goes with `cf1`, `sx1` and `sy1`.
    int st = 0, cf1 = 0;
    double sx1 = 0, sy1 = 0;
    // The latest press: tile `st1` with picture `cf` and position `sx`, `sy`. A first pick passes
    // through these fields too before it is copied to the ones above.
    int st1 = 0, cf = 0;
    double sx = 0, sy = 0;
    bool moving = false;  // a swap is travelling: the cover takes the presses
};

// Keeps one row per entry, even an unusable one, so that rows stay in step with tile numbers. For
// example [3, [1, 4], "x"] gives {3}, {1, 4} and {}; validateBoard reports the empty row.
std::vector<std::vector<int>> targetsOf(const json& j) {
    std::vector<std::vector<int>> out;
    for (auto& t : j.value("target", json::array())) {
        std::vector<int> allowed;
        if (t.is_number_integer()) allowed.push_back(t.get<int>());
        if (t.is_array())
            for (auto& f : t)
                if (f.is_number_integer()) allowed.push_back(f.get<int>());
        out.push_back(allowed);
    }
    return out;
}

std::string tileName(int k) { return "a" + std::to_string(k); }

// --- validation ---------------------------------------------------------------------------

Messages validateBoard(const json& j, const KindCheck& check) {
    Messages out;
    allowOnly(j, {"tiles", "neighbours", "start", "target", "solved", "prerequisite", "reward", "hides", "restore"},
              out);
    int tiles = intField(j, "tiles");
    // Nothing else is checked with a count out of range, because the loops and the neighbour table
    // below are sized by it.
    if (tiles < 2 || tiles > kMaxTiles) {
        out.push_back("\"tiles\" must be the number of tiles (2 to " + std::to_string(kMaxTiles) + ")");
        return out;
    }
    for (const char* child : {"mc", "mc/t1", "mc/t2", "hide_mc1"})
        if (check.framesOf(child) == 0) out.push_back("the board has no child " + inQuotes(child));
    // A swap shows each tile's picture on a travelling tile, so a picture must exist on both of
    // them; the smaller count is the limit.
    int pictures = std::min(check.framesOf("mc/t1"), check.framesOf("mc/t2"));
    std::string error;
    if (!j.contains("neighbours"))
        out.push_back("\"neighbours\" is missing");
    else if (neighbourRows(j["neighbours"], tiles, &error).empty())
        out.push_back(error);
    auto start = j.find("start");
    if (start == j.end() || !start->is_array() || static_cast<int>(start->size()) != tiles)
        out.push_back("\"start\" must give one picture for each of the " + std::to_string(tiles) + " tiles");
    auto target = j.find("target");
    if (target == j.end() || !target->is_array() || static_cast<int>(target->size()) != tiles)
        out.push_back("\"target\" must give a picture (or a list of pictures) for each of the " +
                      std::to_string(tiles) + " tiles");
    auto targets = targetsOf(j);
    for (int k = 1; k <= tiles; ++k) {
        std::string path = "mc/" + tileName(k);
        int frames = check.framesOf(path);
        if (frames == 0) {
            out.push_back("the board has no tile " + inQuotes(path));
            continue;
        }
        // With 12 frames in the tile, 12 in `t1` and 10 in `t2`, picture 10 passes and 11 does
        // not. A count of 0 means a travelling tile is missing, which was reported above, so only
        // the tile's own frames limit the picture.
        auto inRange = [&](int f) { return f >= 1 && f <= frames && (pictures == 0 || f <= pictures); };
        if (start != j.end() && start->is_array() && k <= static_cast<int>(start->size())) {
            const json& s = (*start)[k - 1];
            if (!s.is_number_integer() || !inRange(s.get<int>()))
                out.push_back("\"start\" of tile " + std::to_string(k) + ": " + describeJson(s) +
                              " is no picture of the tile and the travelling tiles");
        }
        if (k <= static_cast<int>(targets.size())) {
            // targetsOf drops entries that are not integers, so a shorter row reveals them: [2,
            // "x"] becomes {2}, and 1 is not 2.
            if (targets[k - 1].empty() || (target->at(k - 1).is_array() && target->at(k - 1).size() != targets[k - 1].size()))
                out.push_back("\"target\" of tile " + std::to_string(k) + " must be a picture or a list of pictures");
            for (int f : targets[k - 1])
                if (!inRange(f))
                    out.push_back("\"target\" of tile " + std::to_string(k) + ": " + std::to_string(f) +
                                  " is no picture of the tile");
        }
    }
    checkProgressFlag(j, "solved", check, out);
    checkProgressFlag(j, "prerequisite", check, out, false);
    checkPickUps(j, "reward", check, out, true, 1);
    checkIconList(j, "hides", check, out);
    checkBool(j, "restore", out);
    return out;
}

// --- behaviour ----------------------------------------------------------------------------

Clip* tile(Clip& board, int k) { return board.find("mc/" + tileName(k)); }

// Runs after a delay, so it looks up the board, its state and the room again instead of relying on
// what held when the board was solved.
void showReward(const ClipWeak& boardWeak) {
    ClipPtr board = boardWeak.lock();
    if (!board || !board->onStage()) return;  // the player left the View meanwhile
    auto* state = board->behaviour<TileBoardState>();
    RoomContext* room = RoomContext::of(*board);
    if (!state || !room) return;
    const json& j = state->data;
    std::string solved = stringField(j, "solved"), prerequisite = stringField(j, "prerequisite");
    // The reward is given only while the flag is 0; solving a board again that was already solved
    // changes nothing here.
    if (room->flag(solved) != 0) return;
    // While the prerequisite is unmet, the reward stays hidden and the solved flag is not set.
    if (!prerequisite.empty() && room->flag(prerequisite) != 1) return;
    for (auto& p : pickUpsOf(j, "reward"))
        if (Clip* reward = board->find(p.name)) reward->visible = true;
    for (auto& icon : stringsOf(j, "hides"))
        if (Clip* c = room->find(icon)) c->visible = false;
    room->setFlag(solved, 1);
}

// Ends a swap: presses are accepted again, the real tiles replace the travelling ones, and then
// the board is tested. The two tiles already have their new pictures from swap, so the test reads
// the finished layout.
void truefun(const ClipWeak& boardWeak, int first, int second) {
    ClipPtr board = boardWeak.lock();
    if (!board || !board->onStage()) return;
    auto* state = board->behaviour<TileBoardState>();
    if (!state) return;
    state->moving = false;
    if (Clip* cover = board->find("hide_mc1")) cover->visible = false;
    for (const char* t : {"mc/t1", "mc/t2"})
        if (Clip* c = board->find(t)) c->visible = false;
    for (int k : {first, second})
        if (Clip* c = tile(*board, k)) c->visible = true;
    for (int k = 1; k <= state->tiles; ++k) {
        Clip* c = tile(*board, k);
        const auto& allowed = state->targets[k - 1];
        // The first tile with a picture outside its allowed set ends the test, and so does a
        // missing tile. With targets {3} and {1, 4}, pictures 3 and 4 are a solution, 3 and 2 are
        // not.
        if (!c || std::find(allowed.begin(), allowed.end(), c->currentFrame()) == allowed.end()) return;
    }
    for (int k = 1; k <= state->tiles; ++k)
        if (Clip* c = tile(*board, k)) {
            // Taking the handlers off now stops a further press from disturbing the solution
            // before showReward runs.
            c->handCursor = false;
            c->onPress = nullptr;
        }
    if (Engine::exists())
        Engine::current().scheduler().after(kRewardDelayMs, [boardWeak] { showReward(boardWeak); }, board);
}

// The tiles keep their places and exchange pictures while hidden. Say tile 3 with picture 7 is
// held and tile 4 with picture 2 is pressed: `t1` starts at tile 4 showing 2 and travels to tile
// 3, `t2` takes 7 the other way, and underneath tile 3 gets 2 and tile 4 gets 7.
void swap(Clip& board, TileBoardState& s) {
    Clip* mc = board.find("mc");
    ClipPtr t1 = mc ? mc->childPtr("t1") : nullptr, t2 = mc ? mc->childPtr("t2") : nullptr;
    Clip* first = tile(board, s.st);
    Clip* second = tile(board, s.st1);
    // Checked before anything is changed, so a board lacking one of these clips is not left half
    // swapped.
    if (!t1 || !t2 || !first || !second) return;
    if (Clip* cover = board.find("hide_mc1")) cover->visible = true;
    t1->visible = t2->visible = true;
    t1->setPosition(s.sx, s.sy);
    t1->stopAt(s.cf);
    t2->setPosition(s.sx1, s.sy1);
    t2->stopAt(s.cf1);
    first->visible = second->visible = false;
    first->stopAt(s.cf);
    second->stopAt(s.cf1);
    // From here until truefun clears it, click_fun ignores presses.
    s.moving = true;
    if (!Engine::exists()) return;
    Scheduler& scheduler = Engine::current().scheduler();
    scheduler.tween(t1, kSwapSeconds, TweenTargets{s.sx1, s.sy1, {}, {}});
    ClipWeak weak = board.weak_from_this();
    int a = s.st, b = s.st1;
    // Only this tween has an end callback, so truefun is called once per swap; both tweens have
    // the same duration. The weak pointer lets truefun notice that the board is gone.
    scheduler.tween(t2, kSwapSeconds, TweenTargets{s.sx, s.sy, {}, {}}, [weak, a, b] { truefun(weak, a, b); });
}

// Handles both picks. The tile sits in `mc`, which sits in the board, hence the two steps up to
// reach the state.
void click_fun(Clip& pressed, int k) {
    Clip* mc = pressed.parent();
    Clip* board = mc ? mc->parent() : nullptr;
    auto* s = board ? board->behaviour<TileBoardState>() : nullptr;
    if (!s || s->moving) return;
    s->st1 = k;
    s->cf = pressed.currentFrame();
    s->sx = pressed.transform.x;
    s->sy = pressed.transform.y;
    if (!s->count) {
        s->st = k;
        s->cf1 = s->cf;
        s->sx1 = s->sx;
        s->sy1 = s->sy;
        s->count = true;
        pressed.glow = s->glow;
        return;
    }
    // The second press uses up the held pick whether or not a swap follows; a tile that is no
    // neighbour does not become the new first pick.
    s->count = false;
    // The first pick's row decides. If tile 1 has the row {2, 5}, picking 1 and then 5 swaps,
    // while 1 and then 3 only removes the glow.
    const auto& row = s->genarr[s->st - 1];
    if (std::find(row.begin(), row.end(), s->st1) != row.end()) swap(*board, *s);
    for (int t = 1; t <= s->tiles; ++t)
        if (Clip* c = tile(*board, t)) c->glow.reset();
}

// Builds the board on frame 1 from the start pictures and the room's flags. It needs the state
// that attachBoard sets, and does nothing without it.
void create(Clip& board, const json& j) {
    board.stop();
    auto* s = board.behaviour<TileBoardState>();
    RoomContext* room = RoomContext::of(board);
    if (!s || !room) return;
    std::vector<PickUpSpec> rewards = pickUpsOf(j, "reward");
    for (auto& p : rewards)
        if (Clip* r = board.find(p.name)) r->visible = false;
    for (const char* t : {"mc/t1", "mc/t2"})
        if (Clip* c = board.find(t)) c->visible = false;
    for (int k = 1; k <= s->tiles; ++k)
        if (Clip* c = tile(board, k)) {
            c->handCursor = true;
            c->onPress = [k](Clip& self, PointerEvent&) { click_fun(self, k); };
        }
    bool restore = mk::boolField(j, "restore");
    bool solved = room->flag(stringField(j, "solved")) == 1;
    if (Clip* cover = board.find("hide_mc1")) cover->visible = restore && solved;
    std::vector<int> start = intsOf(j, "start");
    for (int k = 1; k <= s->tiles && k <= static_cast<int>(start.size()); ++k)
        if (Clip* c = tile(board, k)) c->stopAt(start[k - 1]);
    // An untaken reward of a solved board is offered even when "restore" is off. The tiles then
    // show their start pictures and can be played again, but showReward stops at the flag.
    for (auto& p : rewards)
        if (Clip* r = board.find(p.name); r && room->flag(p.taken) == 0 && solved) r->visible = true;
    // This must follow the start pictures, which it replaces with the solved ones; the cover then
    // lies over tiles that still have their press handlers.
    if (restore && solved) {
        // A tile whose target is a set shows the first picture of it.
        for (int k = 1; k <= s->tiles; ++k)
            if (Clip* c = tile(board, k); c && !s->targets[k - 1].empty()) c->stopAt(s->targets[k - 1].front());
        if (Clip* cover = board.find("hide_mc1")) cover->visible = true;
    }
    for (auto& p : rewards) room->armPickUpChild(board, p);
}

void attachBoard(Clip& board, const json& j, RoomContext&) {
    auto state = std::make_shared<TileBoardState>();
    state->data = j;
    state->tiles = intField(j, "tiles");
    state->genarr = neighbourRows(j.value("neighbours", json()), state->tiles);
    state->targets = targetsOf(j);
    // Both tables get exactly one row per tile, since the code indexes them by tile number without
    // a check. An added empty neighbour row permits no swap, and an added empty target row can
    // never count as solved.
    state->genarr.resize(state->tiles);
    state->targets.resize(state->tiles);
    state->glow = GlowFilter{};  // white, alpha 1, blur 5 x 5, strength 4, quality 4, outer
    // The state goes on the clip before the frame script is set, because create looks it up there.
    board.setBehaviour(state);
    board.setFrameScript(1, [j](Clip& self) { create(self, j); });
}

}  // namespace

// No restore function is registered: create reads the flags itself when frame 1 runs.
void registerTileBoard(ClipKindRegistry& registry) {
    ClipKind kind;
    kind.validate = validateBoard;
    kind.attach = attachBoard;
    registry.add("TileBoard", std::move(kind));
}

}  // namespace mk
