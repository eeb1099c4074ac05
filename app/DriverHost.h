#pragma once
// What the headless script driver needs of the running game. The app's game host implements
// it over the shell; tests implement it over small fixtures. A feature that has not arrived
// yet answers with nullopt / false, and the driver turns that into a clear failure.
#include <optional>
#include <string>
#include <vector>

#include "platform/display/Engine.h"

namespace mk {

class DriverHost {
public:
    virtual ~DriverHost() = default;
    virtual Engine& engine() = 0;

    // Label of the shell's screen ("Home_Page", ...), of the hosted room's view ("img1", ...).
    virtual std::optional<std::string> screenLabel() = 0;
    virtual std::optional<std::string> viewLabel() = 0;
    virtual std::optional<double> flag(const std::string& name) = 0;
    virtual std::optional<long long> coins() = 0;
    // Either input lock (the shell's or the room's) is on.
    virtual bool inputLocked() = 0;

    // Platform events. Each returns false when the game cannot take it.
    virtual bool backKey() = 0;
    virtual bool activate(bool active) = 0;
    virtual bool advanceClock(double ms) = 0;
    virtual bool advertEvent(const std::string& event) = 0;
    virtual bool consentEvent(const std::vector<std::string>& words) = 0;

    virtual std::vector<std::string> playingSounds() = 0;
    virtual std::optional<std::string> lastOpenedLink() = 0;
    // How often the consent form has been shown; nullopt without a consent service.
    virtual std::optional<int> consentFormsShown() { return std::nullopt; }
    // Renders the display to a PNG file; false with a reason in `error` on failure.
    virtual bool saveShot(const std::string& path, std::string& error) = 0;
};

}  // namespace mk
