#pragma once
// Adverts and consent (Android only): the consent step that decides whether adverts start and
// whether they are personalised, the bottom banner, the interstitial after each level attach
// and completion, the rewarded advert of the store, and the advert events that close the busy
// overlays and pay rewards. Off Android nothing here is ever called.
#include "platform/AdService.h"
#include "shell/ShellRoot.h"

namespace mk {

class Adverts {
public:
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
};

}  // namespace mk
