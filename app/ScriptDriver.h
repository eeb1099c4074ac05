#pragma once
// The headless script driver: runs a script of player actions and checks against the game
// under virtual time. Every line is parsed before anything runs, so a typo fails at once.
#include <optional>
#include <string>
#include <vector>

#include "app/DriverHost.h"

namespace mk {

struct ScriptLine {
    int number = 0;
    std::vector<std::string> words;  // quoted words keep their spaces, without the quotes
};

struct ScriptResult {
    bool ok = true;
    int line = 0;         // the failing line's number
    std::string message;  // what was expected and what was seen
};

// Splits a script into lines of words; a bad line (unknown command, wrong arguments,
// unclosed quote) is reported as a failure of that line.
ScriptResult parseScript(const std::string& text, std::vector<ScriptLine>& out);

class ScriptDriver {
public:
    explicit ScriptDriver(DriverHost& host) : host_(host) {}
    ScriptResult run(const std::vector<ScriptLine>& lines);
    ScriptResult runText(const std::string& text);

    // Finds the clips a PATH names (last name, with the earlier names as ancestors in order).
    static std::vector<Clip*> resolve(Clip& root, const std::string& path);

    static constexpr double kSettleLimitMs = 60000;

private:
    std::optional<std::string> execute(const ScriptLine& line);
    void advance(double ms);
    void waitForDownloads();
    std::optional<std::string> settle();
    std::optional<std::string> tap(const std::string& path);
    std::optional<std::string> drag(const std::string& icon, Point to);
    std::optional<std::string> pathPoint(const std::string& path, bool needInput, Point& at, Clip** found);

    DriverHost& host_;
};

}  // namespace mk
