// `MemoryBoard`: a pairs puzzle of 2P cards `N1`..`N2P` inside the holder `mc`. Card k shows face
// k (k <= P) or k - P, so cards k and k + P are pair k; frame P + 1 is the back. A click flips a
// card (horizontal scale to 0, face, back to 1, one second with the room locked); the second card
// of a flip pair either matches or, 100 ms later, turns every card face down again. The P-th match
// of a run without a miss solves it: cards inert, reward shown once per visit of the room.
// The board keeps its state in its own fields (`count`, `st`, `st1`, `cont`) and nothing between
// entries of its View; the room holds only the solved flag and the reward's TakenFlag.
#include <string>

#include "platform/display/Engine.h"
#include "runtime/kinds/KindSupport.h"

namespace mk {

namespace {

using namespace kinds;

constexpr double kHalfFlipSeconds = 0.5;
constexpr double kResetDelayMs = 100;
// The selection glow the room's puzzles share: white, alpha 1, blur 5 x 5, strength 4,
// quality 4, outer, no knockout.
const GlowFilter kSelectionGlow{};

// What outlives a click: the settings, and the room the board locked (to give the input back
// should the board be discarded in the middle of a flip).
struct MemoryBoardState : ClipBehaviour {
    int pairs = 0;
    std::string solved;
    bool faceGuard = false;
    std::vector<PickUpSpec> rewards;
    ClipWeak lockedRoom;
    ~MemoryBoardState() override {
        if (ClipPtr room = lockedRoom.lock())
            if (auto* ctx = room->behaviour<RoomContext>()) ctx->unlockInput();
    }
};

std::string cardName(int k) { return "mc/N" + std::to_string(k); }
Clip* card(Clip& board, int k) { return board.find(cardName(k)); }
int faceOf(int k, int pairs) { return k <= pairs ? k : k - pairs; }

// "N7" -> 7; 0 when the name does not follow the pattern.
int cardNumber(const std::string& name) {
    if (name.size() < 2 || name[0] != 'N') return 0;
    int k = 0;
    for (size_t i = 1; i < name.size(); ++i) {
        if (name[i] < '0' || name[i] > '9' || k > 1000) return 0;
        k = k * 10 + (name[i] - '0');
    }
    return k;
}

Messages validateBoard(const json& j, const KindCheck& check) {
    Messages out;
    allowOnly(j, {"pairs", "solved", "reward", "faceGuard"}, out);
    auto p = j.find("pairs");
    if (p == j.end() || !p->is_number_integer() || p->get<int>() < 1 || p->get<int>() > 50) {
        out.push_back("\"pairs\" must be the number of pairs (1 to 50)");
    } else {
        int pairs = p->get<int>();
        for (int k = 1; k <= 2 * pairs; ++k) {
            int frames = check.framesOf(cardName(k));
            if (frames == 0)
                out.push_back("the board has no card " + inQuotes(cardName(k)));
            else if (frames != pairs + 1)
                out.push_back("card " + inQuotes(cardName(k)) + " has " + std::to_string(frames) + " frames; " +
                              std::to_string(pairs) + " faces and a back make " + std::to_string(pairs + 1));
        }
    }
    checkProgressFlag(j, "solved", check, out);
    checkPickUps(j, "reward", check, out, true, 1);
    checkBool(j, "faceGuard", out);
    return out;
}

// --- behaviour ----------------------------------------------------------------------------

MemoryBoardState* stateOf(const ClipPtr& board) {
    return board && board->onStage() ? board->behaviour<MemoryBoardState>() : nullptr;
}

void reset(Clip& board, MemoryBoardState& s) {
    board.fields["count"] = 0;
    board.fields["cont"] = 0;
    for (int k = 1; k <= 2 * s.pairs; ++k)
        if (Clip* c = card(board, k)) c->stopAt(s.pairs + 1);
}

void solvedStep(Clip& board, MemoryBoardState& s, RoomContext& room) {
    for (int k = 1; k <= 2 * s.pairs; ++k)
        if (Clip* c = card(board, k)) c->onClick = nullptr;
    if (room.flag(s.solved) != 0) return;  // no second reward
    for (auto& r : s.rewards)
        if (Clip* reward = board.find(r.name)) reward->visible = true;
    room.setFlag(s.solved, 1);
}

void pairStep(const ClipPtr& board, MemoryBoardState& s, RoomContext& room) {
    auto& f = board->fields;
    int st1 = static_cast<int>(f["st1"]);
    if (f["count"] == 0) {
        f["st"] = st1;
        f["count"] = 1;
        if (Clip* c = card(*board, st1)) c->glow = kSelectionGlow;
        return;
    }
    f["count"] = 0;
    for (int k = 1; k <= 2 * s.pairs; ++k)
        if (Clip* c = card(*board, k)) c->glow.reset();
    int st = static_cast<int>(f["st"]);
    Clip* first = card(*board, st);
    Clip* second = card(*board, st1);
    if (first && second && st != st1 && first->currentFrame() == second->currentFrame()) {
        f["cont"] += 1;
        if (f["cont"] == s.pairs) solvedStep(*board, s, room);
        return;
    }
    ClipWeak weak = board;
    Engine::current().scheduler().after(
        kResetDelayMs,
        [weak] {
            ClipPtr b = weak.lock();
            if (MemoryBoardState* state = stateOf(b)) reset(*b, *state);
        },
        board);
}

// tweenrot1: the end of the second half.
void flipEnded(const ClipWeak& boardWeak) {
    ClipPtr board = boardWeak.lock();
    MemoryBoardState* s = stateOf(board);
    RoomContext* room = board ? RoomContext::of(*board) : nullptr;
    if (!s || !room) return;
    s->lockedRoom.reset();
    room->unlockInput();
    pairStep(board, *s, *room);
}

// The middle of a flip: the card is edge-on, so its picture changes unseen.
void flipMiddle(const ClipWeak& boardWeak, const ClipWeak& cardWeak, int k) {
    ClipPtr board = boardWeak.lock(), c = cardWeak.lock();
    MemoryBoardState* s = stateOf(board);
    RoomContext* room = board ? RoomContext::of(*board) : nullptr;
    if (!s || !room || !c) return;
    // With the face guard a board solved before shows no faces any more.
    if (!s->faceGuard || room->flag(s->solved) == 0) c->stopAt(faceOf(k, s->pairs));
    Engine::current().scheduler().tween(c, kHalfFlipSeconds, TweenTargets{{}, {}, 1.0, 1.0},
                                        [boardWeak] { flipEnded(boardWeak); });
}

// clickFun7 and tweenrot: the card's number is read from its name, then the first half starts.
void clickCard(Clip& clicked) {
    Clip* mc = clicked.parent();
    Clip* board = mc ? mc->parent() : nullptr;
    auto* s = board ? board->behaviour<MemoryBoardState>() : nullptr;
    RoomContext* room = board ? RoomContext::of(*board) : nullptr;
    int k = cardNumber(clicked.name());
    if (!s || !room || k < 1 || k > 2 * s->pairs || !Engine::exists()) return;
    board->fields["st1"] = k;
    room->lockInput();
    s->lockedRoom = room->room().weak_from_this();
    ClipWeak boardWeak = board->weak_from_this(), cardWeak = clicked.weak_from_this();
    Engine::current().scheduler().tween(clicked.shared_from_this(), kHalfFlipSeconds,
                                        TweenTargets{{}, {}, 0.0, 1.0},
                                        [boardWeak, cardWeak, k] { flipMiddle(boardWeak, cardWeak, k); });
}

void create(Clip& board) {
    board.stop();
    auto* s = board.behaviour<MemoryBoardState>();
    RoomContext* room = RoomContext::of(board);
    if (!s || !room) return;
    for (auto& r : s->rewards)
        if (Clip* reward = board.find(r.name)) reward->visible = false;
    board.fields["count"] = 0;
    board.fields["st"] = 0;
    board.fields["st1"] = 0;
    board.fields["cont"] = 0;
    for (int k = 1; k <= 2 * s->pairs; ++k)
        if (Clip* c = card(board, k)) {
            c->handCursor = true;
            c->stopAt(s->pairs + 1);
            c->onClick = [](Clip& self, PointerEvent&) { clickCard(self); };
        }
    bool solved = room->flag(s->solved) == 1;
    for (auto& r : s->rewards) {
        if (Clip* reward = board.find(r.name); reward && solved && room->flag(r.taken) == 0) reward->visible = true;
        room->armPickUpChild(board, r);
    }
}

void attachBoard(Clip& board, const json& j, RoomContext&) {
    auto state = std::make_shared<MemoryBoardState>();
    state->pairs = intField(j, "pairs");
    state->solved = stringField(j, "solved");
    state->faceGuard = mk::boolField(j, "faceGuard");
    state->rewards = pickUpsOf(j, "reward");
    board.setBehaviour(state);
    board.setFrameScript(1, [](Clip& self) { create(self); });
}

}  // namespace

void registerMemoryBoard(ClipKindRegistry& registry) {
    ClipKind kind;
    kind.validate = validateBoard;
    kind.attach = attachBoard;
    registry.add("MemoryBoard", std::move(kind));
}

}  // namespace mk
