#pragma once
// The advertising and consent services the shell talks to on Android. Desktop has none; the
// headless driver's --android run and the tests use the scriptable ones in ScriptedAds.h.
#include <functional>
#include <optional>
#include <string>

namespace mk {

struct AdTargeting {
    bool notChildDirected = true;
    std::string maxContentRating = "G";
};

enum class AdEvent { Opened, Impression, Closed, LoadFailed, Clicked, Loaded, Rewarded };
std::optional<AdEvent> adEventFromName(const std::string& name);

class AdService {
public:
    virtual ~AdService() = default;
    // Binding a handler again replaces it: the shell's handlers run once per event.
    std::function<void(AdEvent)> onEvent;
    // Initialise; false when the service cannot start.
    virtual bool initialise(double volume, bool muted, double scale, bool personalised) = 0;
    virtual void loadBanner(const std::string& unitId, const AdTargeting& targeting) = 0;
    virtual void loadInterstitial(const std::string& unitId, const AdTargeting& targeting, bool showWhenLoaded) = 0;
    virtual void loadRewarded(const std::string& unitId, const AdTargeting& targeting, bool showWhenLoaded) = 0;
    virtual void dispose() = 0;
};

enum class ConsentStatus { NotDetermined, Required, NotRequired, Obtained };
enum class ConsentType { Personalised, NonPersonalised, NotDetermined };

class ConsentService {
public:
    virtual ~ConsentService() = default;
    // The completion carries an error text, or nothing on success.
    using Completion = std::function<void(std::optional<std::string> error)>;
    virtual void requestUpdate(bool underAge, const std::string& appId, Completion done) = 0;
    virtual ConsentStatus status() const = 0;
    virtual ConsentType type() const = 0;
    virtual bool formAvailable() const = 0;
    virtual void showForm(Completion done) = 0;
};

}  // namespace mk
