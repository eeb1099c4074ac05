#pragma once
// Advert and consent services driven by a script: they record what the game asked for and
// deliver the events and answers the script gives.
#include <vector>

#include "platform/services/AdService.h"

namespace mk {

class ScriptedAdService : public AdService {
public:
    struct Call {
        std::string what;  // "initialise", "banner", "interstitial", "rewarded", "dispose"
        std::string unitId;
        bool personalised = false;
    };
    bool initialise(double volume, bool muted, double scale, bool personalised) override;
    void loadBanner(const std::string& unitId, const AdTargeting& targeting) override;
    void loadInterstitial(const std::string& unitId, const AdTargeting& targeting, bool showWhenLoaded) override;
    void loadRewarded(const std::string& unitId, const AdTargeting& targeting, bool showWhenLoaded) override;
    void dispose() override;
    // Delivers an event as the service would.
    void deliver(AdEvent e) {
        if (onEvent) onEvent(e);
    }
    std::vector<Call> calls;
    bool initialiseSucceeds = true;
};

class ScriptedConsentService : public ConsentService {
public:
    void requestUpdate(bool underAge, const std::string& appId, Completion done) override;
    ConsentStatus status() const override { return status_; }
    ConsentType type() const override { return type_; }
    bool formAvailable() const override { return formAvailable_; }
    void showForm(Completion done) override;

    // What the next request (and form) will answer. An error answers both with an error.
    void script(ConsentStatus s, ConsentType t, bool form) {
        status_ = s;
        type_ = t;
        formAvailable_ = form;
        error_ = false;
    }
    void scriptError() { error_ = true; }
    // A pending completion is answered when the script says so (the service is asynchronous).
    void answerPending();
    bool hasPending() const { return static_cast<bool>(pending_); }
    int requests = 0, formsShown = 0;

private:
    ConsentStatus status_ = ConsentStatus::NotDetermined;
    ConsentType type_ = ConsentType::NotDetermined;
    bool formAvailable_ = false;
    bool error_ = false;
    Completion pending_;
};

}  // namespace mk
