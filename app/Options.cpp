/*
 * Turns the command line into Options in one pass from left to right, then checks the rules that
 * span several options. The first problem ends parsing with a message in `error`, and a repeated
 * option takes its last value.
 */
#include "app/Options.h"

#include <cmath>
#include <cstdlib>

namespace mk {

const char* usageText() {
    return "usage: murkhold [--fullscreen] [--data-dir DIR] [--level-server URL] [--clock MS] [--seed N] [--android]\n"
           "       murkhold --headless --script FILE [same options]\n";
}

std::optional<Options> parseOptions(int argc, char** argv, std::string& error) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Moves `i` on to the option's value, so the loop does not read it as an option itself.
        // Whatever follows is taken, even if it starts with dashes.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                error = a + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--android") {
            o.android = true;
        } else if (a == "--fullscreen") {
            o.fullscreen = true;
        } else if (a == "--script") {
            if (!value(o.script)) return std::nullopt;
        } else if (a == "--data-dir") {
            if (!value(v)) return std::nullopt;
            o.dataDir = v;
        } else if (a == "--level-server") {
            if (!value(v)) return std::nullopt;
            o.levelServer = v;
        } else if (a == "--clock") {
            if (!value(v)) return std::nullopt;
            char* end = nullptr;
            double ms = std::strtod(v.c_str(), &end);
            // The whole text must be a number: "12x" leaves `end` at the x and is refused, as are
            // infinity and NaN.
            if (!end || *end || !std::isfinite(ms) || ms < 0) {
                error = "--clock needs milliseconds since 1970, got " + v;
                return std::nullopt;
            }
            o.clockMs = ms;
        } else if (a == "--seed") {
            if (!value(v)) return std::nullopt;
            char* end = nullptr;
            unsigned long long n = std::strtoull(v.c_str(), &end, 10);
            // strtoull accepts a minus sign and wraps the value round, so "-1" would become a huge
            // seed without this test.
            if (!end || *end || v.empty() || v[0] == '-') {
                error = "--seed needs a whole number, got " + v;
                return std::nullopt;
            }
            o.seed = n;
        } else {
            error = "unknown option " + a;
            return std::nullopt;
        }
    }
    // Checked after the loop so that the two options may come in either order.
    if (o.headless && o.script.empty()) {
        error = "--headless needs --script FILE";
        return std::nullopt;
    }
    if (!o.headless && !o.script.empty()) {
        error = "--script runs only with --headless";
        return std::nullopt;
    }
    return o;
}

}  // namespace mk
