/*
 * Parses a script of player actions and checks, then carries it out against a DriverHost. Text is
 * split into words and each line's shape is checked before the first line runs, so the executing
 * code can index words and convert numbers without checking again. Clips are found by path in the
 * display tree, and taps and drags become pointer events on the stage. Time moves by engine ticks,
 * with real waiting only for downloads. A failure travels back as an optional message, where
 * nullopt means success, and the first one ends the run with its line number.
 */
#include "app/ScriptDriver.h"

#include <chrono>
#include <cmath>
#include <functional>
#include <map>
#include <sstream>
#include <thread>

#include "platform/display/ChildPath.h"

namespace mk {

namespace {

// Word counts each command takes: {min, max}.
const std::map<std::string, std::pair<size_t, size_t>>& commandShapes() {
    // The counts leave out the command word. Two for drag means an icon and a target clip, three
    // an icon and X Y. The wide ranges of consent and expect are narrowed in checkShape.
    static const std::map<std::string, std::pair<size_t, size_t>> shapes = {
        {"tap", {1, 1}},    {"drag", {2, 3}},   {"frames", {1, 1}}, {"wait", {1, 1}},
        {"settle", {0, 0}}, {"key", {1, 1}},    {"app", {1, 1}},    {"clock", {1, 1}},
        {"ad", {1, 1}},     {"consent", {1, 3}}, {"expect", {1, 3}}, {"shot", {1, 1}},
    };
    return shapes;
}

bool parseNumber(const std::string& s, double& out) {
    // With empty text strtod would stop at the terminator and look like a full match, so it is
    // refused first. "12px" fails because text is left over, and "1e999" because it overflows to
    // infinity.
    if (s.empty()) return false;
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return end && *end == '\0' && std::isfinite(out);
}

std::string join(const std::vector<std::string>& v) {
    std::string s;
    for (auto& w : v) s += (s.empty() ? "" : ", ") + w;
    return s;
}

// Builds the path for messages from the clip upwards, leaving out the topmost ancestor. A clip
// "door" in an unnamed clip under "room" reads "room/?/door".
std::string pathOf(const Clip& c) {
    std::string p = c.name().empty() ? "?" : c.name();
    for (const Clip* a = c.parent(); a && a->parent(); a = a->parent())
        p = (a->name().empty() ? "?" : a->name()) + "/" + p;
    return p;
}

// One invisible ancestor hides the clip, so its own flag is not enough.
bool shownOnScreen(const Clip& c) {
    for (const Clip* a = &c; a; a = a->parent())
        if (!a->visible) return false;
    return c.onStage();
}

// An ancestor can shut off input for everything below it with mouseChildren, while mouseEnabled
// counts only on the clip itself.
bool takesInput(const Clip& c) {
    for (const Clip* a = c.parent(); a; a = a->parent())
        if (!a->mouseChildren) return false;
    return c.mouseEnabled;
}

// Needs at least one word, which parseScript ensures by skipping empty lines. The argument count
// is tested before any content, so the later tests may index the words they need. A new command
// needs an entry in commandShapes and a branch in execute.
std::optional<std::string> checkShape(const ScriptLine& l) {
    const auto& w = l.words;
    const std::string& cmd = w[0];
    auto it = commandShapes().find(cmd);
    if (it == commandShapes().end()) return "unknown command \"" + cmd + "\"";
    size_t args = w.size() - 1;
    if (args < it->second.first || args > it->second.second)
        return "\"" + cmd + "\" takes " + std::to_string(it->second.first) +
               (it->second.first == it->second.second ? "" : " to " + std::to_string(it->second.second)) +
               " argument(s), got " + std::to_string(args);
    double n;
    if ((cmd == "frames" || cmd == "wait") && (!parseNumber(w[1], n) || n < 0))
        return "\"" + cmd + "\" needs a number of at least 0, got \"" + w[1] + "\"";
    // The plus sign is required and cut off before the number is read: "+500" is parsed as 500.
    if (cmd == "clock" && (w[1].size() < 2 || w[1][0] != '+' || !parseNumber(w[1].substr(1), n)))
        return "\"clock\" takes +MS, got \"" + w[1] + "\"";
    if (cmd == "key" && w[1] != "back") return "only \"key back\" is known";
    if (cmd == "app" && w[1] != "activate" && w[1] != "deactivate")
        return "\"app\" takes activate or deactivate";
    if (cmd == "drag" && w.size() == 4) {
        double x, y;
        if (!parseNumber(w[2], x) || !parseNumber(w[3], y)) return "\"drag ICON X Y\" needs two numbers";
    }
    if (cmd == "ad") {
        static const std::vector<std::string> events = {"opened",  "impression", "closed",  "loadfailed",
                                                        "clicked", "loaded",     "rewarded"};
        if (std::find(events.begin(), events.end(), w[1]) == events.end())
            return "unknown advert event \"" + w[1] + "\"";
    }
    // The table lets one to three arguments through; this leaves only "error" alone or exactly
    // three.
    if (cmd == "consent" && !(w.size() == 2 && w[1] == "error") && w.size() != 4)
        return "\"consent\" takes STATUS TYPE FORM, or error";
    if (cmd == "expect") {
        static const std::map<std::string, size_t> kinds = {
            {"screen", 1}, {"view", 1},    {"flag", 2},    {"coins", 1},   {"visible", 1}, {"hidden", 1},
            {"frame", 2},  {"text", 2},    {"playing", 1}, {"silent", 0},  {"opened", 1},
            {"consentforms", 1}};
        auto k = kinds.find(w[1]);
        if (k == kinds.end()) return "unknown check \"expect " + w[1] + "\"";
        // Subtracts "expect" and the kind: "expect flag NAME 3" has four words and so two
        // arguments. The table demands at least one argument, so the subtraction cannot wrap.
        if (w.size() - 2 != k->second)
            return "\"expect " + w[1] + "\" takes " + std::to_string(k->second) + " argument(s)";
        if ((w[1] == "flag" && !parseNumber(w[3], n)) || (w[1] == "coins" && !parseNumber(w[2], n)) ||
            (w[1] == "consentforms" && !parseNumber(w[2], n)) ||
            (w[1] == "frame" && !parseNumber(w[3], n)))
            return "\"expect " + w[1] + "\" needs a number";
    }
    return std::nullopt;
}

}  // namespace

// Good lines are appended to `out` as they are read, so after a failure it still holds those
// before the bad one.
ScriptResult parseScript(const std::string& text, std::vector<ScriptLine>& out) {
    std::istringstream in(text);
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        ++number;
        ScriptLine line{number, {}};
        std::string word;
        // `inWord` is kept apart from the text so that a pair of quotes with nothing between them
        // counts as an empty word, as in a check for empty text.
        bool quoted = false, inWord = false;
        for (size_t i = 0; i < raw.size(); ++i) {
            char c = raw[i];
            if (quoted) {
                if (c == '"') {
                    quoted = false;
                } else {
                    word += c;
                }
                continue;
            }
            // Outside quotes a # ends the line even in the middle of a word; inside quotes it is
            // plain text.
            if (c == '#') break;
            if (c == '"') {
                // Quotes do not split words: a" b"c becomes the single word "a bc".
                quoted = inWord = true;
                continue;
            }
            // The cast is needed because isspace is undefined for negative char values, which
            // bytes of non-ASCII text can be. A carriage return counts as a space, so Windows line
            // ends do no harm.
            if (std::isspace(static_cast<unsigned char>(c))) {
                if (inWord) line.words.push_back(word);
                word.clear();
                inWord = false;
                continue;
            }
            word += c;
            inWord = true;
        }
        // A quote cannot run on into the next line.
        if (quoted) return {false, number, "unclosed quote"};
        if (inWord) line.words.push_back(word);
        if (line.words.empty()) continue;
        if (auto err = checkShape(line)) return {false, number, *err};
        out.push_back(std::move(line));
    }
    return {};
}

std::vector<Clip*> ScriptDriver::resolve(Clip& root, const std::string& path) {
    // A script's path may have stray slashes; only the names count.
    std::vector<std::string> names = childPathSteps(path);
    std::erase(names, std::string());
    std::vector<Clip*> found;
    // Without this an empty path would index past the end of `names` in the walk.
    if (names.empty()) return found;
    // Depth-first; `matched` counts how many leading names the ancestors have matched.
    std::function<void(Clip&, size_t)> walk = [&](Clip& c, size_t matched) {
        for (auto& ch : c.children()) {
            // Each child starts from its parent's count, so a match in one branch does not leak
            // into its siblings. For "a/b" in a tree a > c > b, a raises the count to 1, c leaves
            // it there, and b completes the path.
            size_t m = matched;
            if (ch->name() == names[m]) {
                if (m + 1 == names.size()) {
                    found.push_back(ch.get());
                    continue;  // a match's own children are not searched for the same path
                }
                ++m;
            }
            walk(*ch, m);
        }
    };
    walk(root, 0);
    return found;
}

// Demands exactly one usable clip, since choosing among several could act on the wrong one. On
// success `at` is the centre of its stage bounds: x 100, y 40, width 60, height 20 give (130, 50).
// On failure neither output is touched.
std::optional<std::string> ScriptDriver::pathPoint(const std::string& path, bool needInput, Point& at, Clip** out) {
    auto all = resolve(host_.engine().stage().root(), path);
    std::vector<Clip*> usable;
    for (Clip* c : all)
        if (shownOnScreen(*c) && (!needInput || takesInput(*c))) usable.push_back(c);
    if (usable.size() != 1) {
        // The message lists every match, with the reason each unusable one was passed over.
        std::vector<std::string> seen;
        for (Clip* c : all)
            seen.push_back(pathOf(*c) + (shownOnScreen(*c) ? "" : " (hidden)") +
                           (takesInput(*c) ? "" : " (input off)"));
        return std::string(usable.empty() ? "no " : "more than one ") + (needInput ? "visible, input-enabled " : "visible ") +
               "instance named \"" + path + "\"; found: " + (seen.empty() ? "none" : join(seen));
    }
    Rect b = usable[0]->stageBounds();
    at = {b.x + b.w / 2, b.y + b.h / 2};
    if (out) *out = usable[0];
    return std::nullopt;
}

// All three events happen at one point with no tick between them, so anything that takes time
// needs a later frames, wait or settle.
std::optional<std::string> ScriptDriver::tap(const std::string& path) {
    Point p;
    if (auto err = pathPoint(path, true, p, nullptr)) return err;
    Stage& stage = host_.engine().stage();
    stage.pointerMove(p);
    stage.pointerDown(p);
    stage.pointerUp(p);
    return std::nullopt;
}

// The pointer moves in quarters and reaches the target before the release. From (0, 0) to (100,
// 40) it passes (25, 10), (50, 20) and (75, 30).
std::optional<std::string> ScriptDriver::drag(const std::string& icon, Point to) {
    Point from;
    if (auto err = pathPoint(icon, true, from, nullptr)) return err;
    Stage& stage = host_.engine().stage();
    stage.pointerMove(from);
    stage.pointerDown(from);
    // A few steps on the way, as a finger moves.
    for (int i = 1; i <= 4; ++i)
        stage.pointerMove({from.x + (to.x - from.x) * i / 4, from.y + (to.y - from.y) * i / 4});
    stage.pointerUp(to);
    return std::nullopt;
}

void ScriptDriver::waitForDownloads() {
    // A download runs in real time; the loader's own timeouts bound this wait.
    Engine& e = host_.engine();
    while (e.hasPollers()) {
        // A tick of 0 gives the pollers a turn without moving virtual time, so a slow network does
        // not change what a script sees.
        e.tick(0);
        // The second test avoids a needless sleep once the last poller has finished; the sleep
        // keeps the loop from spinning.
        if (e.hasPollers()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

void ScriptDriver::advance(double ms) {
    Engine& e = host_.engine();
    // Step whole frames so frame scripts see every frame, then the remainder.
    while (ms > 0) {
        // Waits before each step, so a download begun in one frame is finished before virtual time
        // moves on.
        waitForDownloads();
        // Two and a half frames become two full ticks and one half tick.
        double step = std::min(ms, Engine::kFrameMs);
        e.tick(step);
        ms -= step;
    }
    // Catches downloads begun by the last step, and is all that happens when `ms` is 0.
    waitForDownloads();
}

// Settled means three things at once: the scheduler is idle, input is unlocked and no clip plays.
// The test comes before the tick, so a calm game uses no virtual time. A clip that loops for ever
// makes this fail at the limit.
std::optional<std::string> ScriptDriver::settle() {
    Engine& e = host_.engine();
    double waited = 0;
    for (;;) {
        waitForDownloads();
        bool busy = !e.scheduler().idle() || host_.inputLocked() || e.stage().anyClipPlaying();
        if (!busy) return std::nullopt;
        // Counts virtual time only, so waiting for downloads does not use up the limit.
        if (waited >= kSettleLimitMs) {
            std::string why;
            if (!e.scheduler().idle()) why += " tweens or delayed calls pending;";
            if (host_.inputLocked()) why += " input still locked;";
            if (e.stage().anyClipPlaying()) why += " a clip still plays;";
            return "did not settle within 60 s of virtual time:" + why;
        }
        e.tick(Engine::kFrameMs);
        waited += Engine::kFrameMs;
    }
}

// Relies on checkShape for word counts and valid numbers, which is why the results of parseNumber
// are ignored here.
std::optional<std::string> ScriptDriver::execute(const ScriptLine& line) {
    const auto& w = line.words;
    const std::string& cmd = w[0];
    auto missing = [](const std::string& what) { return what + " is not available in this build of the game"; };
    double n = 0;
    if (cmd == "tap") return tap(w[1]);
    if (cmd == "drag") {
        Point to;
        if (w.size() == 4) {
            parseNumber(w[2], to.x);
            // The target only has to be visible, since the drop point need not take input. It is
            // worked out before the press, so a target that moves during the drag is not followed.
            parseNumber(w[3], to.y);
        } else if (auto err = pathPoint(w[2], false, to, nullptr)) {
            return err;
        }
        return drag(w[1], to);
    }
    if (cmd == "frames") {
        parseNumber(w[1], n);
        // The count is cut to a whole number: "frames 2.7" runs two.
        for (int i = 0; i < static_cast<int>(n); ++i) advance(Engine::kFrameMs);
        return std::nullopt;
    }
    if (cmd == "wait") {
        parseNumber(w[1], n);
        advance(n);
        return std::nullopt;
    }
    if (cmd == "settle") return settle();
    if (cmd == "key") return host_.backKey() ? std::nullopt : std::optional<std::string>(missing("the Back key"));
    if (cmd == "app")
        return host_.activate(w[1] == "activate") ? std::nullopt
                                                   : std::optional<std::string>(missing("app activation"));
    if (cmd == "clock") {
        parseNumber(w[1].substr(1), n);
        return host_.advanceClock(n) ? std::nullopt : std::optional<std::string>(missing("a settable clock"));
    }
    if (cmd == "ad")
        return host_.advertEvent(w[1]) ? std::nullopt
                                       : std::optional<std::string>(missing("the advert service (run with --android)"));
    if (cmd == "consent")
        return host_.consentEvent({w.begin() + 1, w.end()})
                   ? std::nullopt
                   : std::optional<std::string>(missing("the consent service (run with --android)"));
    if (cmd == "shot") {
        std::string err;
        return host_.saveShot(w[1], err) ? std::nullopt : std::optional<std::string>("shot failed: " + err);
    }
    // expect ...
    const std::string& what = w[1];
    auto fmt = [](double v) {
        std::ostringstream o;
        // Prints whole values without trailing zeros, 5 rather than 5.000000, but keeps only six
        // significant digits, so 1234567 reads 1.23457e+06 in a message. The comparisons use the
        // full value.
        o << v;
        return o.str();
    };
    if (what == "screen" || what == "view") {
        auto seen = what == "screen" ? host_.screenLabel() : host_.viewLabel();
        if (!seen) return what == "screen" ? missing("the shell") : std::string("no room is shown");
        if (*seen != w[2]) return "expected " + what + " \"" + w[2] + "\", saw \"" + *seen + "\"";
        return std::nullopt;
    }
    if (what == "flag") {
        parseNumber(w[3], n);
        auto v = host_.flag(w[2]);
        if (!v) return "no room is shown, or it has no flag \"" + w[2] + "\"";
        if (*v != n) return "expected flag " + w[2] + " = " + fmt(n) + ", saw " + fmt(*v);
        return std::nullopt;
    }
    if (what == "coins") {
        parseNumber(w[2], n);
        auto v = host_.coins();
        if (!v) return missing("the coin balance");
        if (static_cast<double>(*v) != n) return "expected " + fmt(n) + " coins, saw " + std::to_string(*v);
        return std::nullopt;
    }
    if (what == "consentforms") {
        parseNumber(w[2], n);
        auto v = host_.consentFormsShown();
        if (!v) return missing("the consent service (run with --android)");
        if (static_cast<double>(*v) != n)
            return "expected the consent form shown " + fmt(n) + " time(s), saw " + std::to_string(*v);
        return std::nullopt;
    }
    // "visible" wants exactly one shown clip, so duplicates fail. "hidden" also holds when no clip
    // matches the path at all, so a misspelt name passes it.
    if (what == "visible" || what == "hidden") {
        auto all = resolve(host_.engine().stage().root(), w[2]);
        int shown = 0;
        for (Clip* c : all) shown += shownOnScreen(*c);
        if (what == "visible" && shown != 1)
            return "expected one visible \"" + w[2] + "\", saw " + std::to_string(shown) + " visible of " +
                   std::to_string(all.size());
        if (what == "hidden" && shown != 0)
            return "expected \"" + w[2] + "\" hidden, but " + std::to_string(shown) + " is shown";
        return std::nullopt;
    }
    // Hidden clips count here too, so the path must be unique in the whole tree and not just on
    // screen.
    if (what == "frame" || what == "text") {
        auto all = resolve(host_.engine().stage().root(), w[2]);
        if (all.size() != 1)
            return "expected one instance \"" + w[2] + "\", found " + std::to_string(all.size());
        if (what == "frame") {
            parseNumber(w[3], n);
            if (all[0]->currentFrame() != static_cast<int>(n))
                return "expected " + w[2] + " on frame " + fmt(n) + ", saw frame " +
                       std::to_string(all[0]->currentFrame());
        } else if (all[0]->text() != w[3]) {
            return "expected text \"" + w[3] + "\" in " + w[2] + ", saw \"" + all[0]->text() + "\"";
        }
        return std::nullopt;
    }
    if (what == "playing" || what == "silent") {
        auto playing = host_.playingSounds();
        if (what == "silent")
            return playing.empty() ? std::nullopt : std::optional<std::string>("expected silence, playing: " + join(playing));
        if (std::find(playing.begin(), playing.end(), w[2]) == playing.end())
            return "expected " + w[2] + " playing, playing: " + (playing.empty() ? "nothing" : join(playing));
        return std::nullopt;
    }
    if (what == "opened") {
        auto link = host_.lastOpenedLink();
        if (!link) return std::string("no link was opened");
        if (*link != w[2]) return "expected link " + w[2] + " opened, last opened " + *link;
        return std::nullopt;
    }
    // Reached only if checkShape accepts a command or check that has no branch above.
    return "unhandled command";
}

// Stops at the first failure; the effects of earlier lines on the game remain.
ScriptResult ScriptDriver::run(const std::vector<ScriptLine>& lines) {
    for (const auto& l : lines)
        if (auto err = execute(l)) return {false, l.number, *err};
    return {};
}

// If any line is malformed the game is not touched at all.
ScriptResult ScriptDriver::runText(const std::string& text) {
    std::vector<ScriptLine> lines;
    ScriptResult parsed = parseScript(text, lines);
    if (!parsed.ok) return parsed;
    return run(lines);
}

}  // namespace mk
