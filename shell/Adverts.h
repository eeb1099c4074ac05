#pragma once
// Adverts and consent (Android only): the consent step that decides whether adverts start and
// whether they are personalised, the bottom banner, the interstitial after each level attach
// and completion, the rewarded advert of the store, and the advert events that close the busy
// overlays and pay rewards. Off Android nothing here is ever called.
#include <memory>

#include "platform/services/AdService.h"
#include "shell/ShellRoot.h"

namespace mk {

class Adverts {
public:
    Adverts() = default;
    // The services outlive the shell (a restart makes a new one on the same services): the
    // handlers bound to them are taken back, and a consent answer still on its way is ignored.
    ~Adverts();
    Adverts(const Adverts&) = delete;
    Adverts& operator=(const Adverts&) = delete;

    // Fills the root's `adinit`, `interstitial` and `rewardedAdvert` hooks.
    void install(ShellRoot& shell);

    void adinit();
    void handleConsentUpdate();
    void showConsentForm();
    void initAds(bool personalised);
    void showAdBottomCenter();
    void Interstitial_Adfun();
    void rewardvidFun();
    // opened, impression, closed and load failed share one behaviour.
    void onAdClosingEvent();
    void onDeliverReward();
    void onExiting();
    void onAdEvent(AdEvent e);

private:
    ShellRoot* shell_ = nullptr;
    AdService* adService = nullptr;
    ConsentService* consentInformation = nullptr;
    bool exitingBound_ = false;
    // The consent form is offered once per start-up: a status still "required" after it means
    // the player left it unanswered, and asking again at once would trap them in the form.
    bool consentFormShown_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

    // The completion of a consent request or form: an error starts adverts non-personalised,
    // success decides again; once this object is gone it does nothing.
    ConsentService::Completion consentCompletion();
};

}  // namespace mk
