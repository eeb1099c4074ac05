/*
 * Plays the ad and consent services for a script: ad calls go into a log, while a consent request
 * or form parks its completion in one shared slot until the script calls answerPending.
 */
#include "platform/services/ScriptedAds.h"

namespace mk {

std::optional<AdEvent> adEventFromName(const std::string& n) {
    if (n == "opened") return AdEvent::Opened;
    if (n == "impression") return AdEvent::Impression;
    if (n == "closed") return AdEvent::Closed;
    if (n == "loadfailed") return AdEvent::LoadFailed;
    if (n == "clicked") return AdEvent::Clicked;
    if (n == "loaded") return AdEvent::Loaded;
    if (n == "rewarded") return AdEvent::Rewarded;
    return std::nullopt;
}

bool ScriptedAdService::initialise(double, bool, double, bool personalised) {
    calls.push_back({"initialise", "", personalised});
    return initialiseSucceeds;
}
void ScriptedAdService::loadBanner(const std::string& unitId, const AdTargeting&) {
    calls.push_back({"banner", unitId});
}
void ScriptedAdService::loadInterstitial(const std::string& unitId, const AdTargeting&, bool) {
    calls.push_back({"interstitial", unitId});
}
void ScriptedAdService::loadRewarded(const std::string& unitId, const AdTargeting&, bool) {
    calls.push_back({"rewarded", unitId});
}
void ScriptedAdService::dispose() { calls.push_back({"dispose"}); }

void ScriptedConsentService::requestUpdate(bool, const std::string&, Completion done) {
    ++requests;
    // The form uses this slot too, so a second call before an answer replaces the first
    // completion.
    pending_ = std::move(done);
}

void ScriptedConsentService::showForm(Completion done) {
    ++formsShown;
    pending_ = std::move(done);
}

void ScriptedConsentService::answerPending() {
    if (!pending_) return;
    Completion done = std::move(pending_);
    // Emptied before the call, since the completion may ask for the form at once and park a new
    // one; clearing afterwards would lose it.
    pending_ = nullptr;
    done(error_ ? std::optional<std::string>("consent error") : std::nullopt);
}

}  // namespace mk
