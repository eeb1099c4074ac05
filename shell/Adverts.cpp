/*
 * Carries adverts from consent to payout. Start-up takes the services from the engine, binds the
 * event handlers and asks for consent; the answer arrives in a completion that starts adverts, or
 * shows the form and waits for a second answer. A successful start loads the banner at once.
 * Interstitial and rewarded requests disable the shell and show a busy overlay, which later advert
 * events undo. `install` must come first, since the other steps work through `shell_`.
 */
#include "shell/Adverts.h"

#include "platform/display/Engine.h"
#include "shell/AdvertsOverlays.h"
#include "shell/CoinArithmetic.h"

namespace mk {

namespace {
// Banner, interstitial and rewarded requests all use this one targeting, so a change here reaches
// all three.
AdTargeting notChildDirected() { return AdTargeting{true, "G"}; }
}  // namespace

void Adverts::install(ShellRoot& shell) {
    shell_ = &shell;
    ShellHooks& h = shell.hooks();
    // The hooks capture a plain `this`, so they may be called only while this object lives.
    h.adinit = [this] { adinit(); };
    h.interstitial = [this] { Interstitial_Adfun(); };
    h.rewardedAdvert = [this] { rewardvidFun(); };
}

Adverts::~Adverts() {
    if (!Engine::exists()) return;
    // Only handlers this object bound are taken back, on the services the engine still has.
    if (adService && services().ads == adService) adService->onEvent = nullptr;
    if (exitingBound_) Engine::current().lifecycle().onExiting = nullptr;
}

ConsentService::Completion Adverts::consentCompletion() {
    // The weak pointer is tested before any member is touched, because `this` may already be
    // destroyed when the answer arrives.
    return [this, alive = std::weak_ptr<bool>(alive_)](std::optional<std::string> error) {
        if (alive.expired()) return;
        if (error)
            initAds(false);
        else
            handleConsentUpdate();
    };
}

void Adverts::adinit() {
    // Reset before the request, because the completion reads this flag to decide whether the form
    // may be shown.
    consentFormShown_ = false;
    adService = services().ads;
    if (adService) adService->onEvent = [this](AdEvent e) { onAdEvent(e); };
    consentInformation = services().consent;
    if (consentInformation)
        consentInformation->requestUpdate(false, shell_->Android_APP_ID, consentCompletion());
    Engine::current().lifecycle().onExiting = [this] { onExiting(); };
    exitingBound_ = true;
}

// Runs after the first consent answer and again after the form. A status that is still Required
// the second time finds the flag set and ends there, which keeps form and completion from calling
// each other in a loop.
void Adverts::handleConsentUpdate() {
    if (!consentInformation) return;
    switch (consentInformation->status()) {
        case ConsentStatus::NotDetermined:
            break;  // nothing starts on this entry of the level list
        case ConsentStatus::Obtained:
            initAds(consentInformation->type() == ConsentType::Personalised);
            break;
        case ConsentStatus::Required:
            if (!consentFormShown_) showConsentForm();
            break;  // still required after the form: no adverts until the next start-up
        case ConsentStatus::NotRequired:
            initAds(true);
            break;
    }
}

void Adverts::showConsentForm() {
    // With no form available the flag stays false and no completion is started, so adverts stay
    // off.
    if (!consentInformation || !consentInformation->formAvailable()) return;
    consentFormShown_ = true;
    consentInformation->showForm(consentCompletion());
}

void Adverts::initAds(bool personalised) {
    if (!adService) return;
    // The banner is requested only after initialisation reports success.
    if (!adService->initialise(1.0, false, 1.0, personalised)) return;
    showAdBottomCenter();
}

void Adverts::showAdBottomCenter() {
    if (adService) adService->loadBanner(shell_->Android_Banner_AD_ID, notChildDirected());
}

void Adverts::Interstitial_Adfun() {
    shell_->enablefalse();
    if (Clip* busy = shell_->overlay("mcadload")) advertsoverlays::showBusy(*busy, true);
    if (adService) adService->loadInterstitial(shell_->Android_Interstitial_AD_ID, notChildDirected(), true);
}

void Adverts::rewardvidFun() {
    shell_->enablefalse();
    if (Clip* busy = shell_->overlay("LoaderAnim")) advertsoverlays::showBusy(*busy, true);
    if (adService) adService->loadRewarded(shell_->Android_Reward_AD_ID, notChildDirected(), true);
}

void Adverts::onAdClosingEvent() {
    // The busy overlays live on the level list; elsewhere an event leaves everything as it is.
    if (shell_->screen() != ShellRoot::kLevelPage) return;
    // The visibility test makes repeated events harmless. For Opened, Impression, Closed, the
    // first hides the overlay and enables the shell; the other two find nothing visible and change
    // nothing.
    for (const char* name : {"mcadload", "LoaderAnim"}) {
        Clip* busy = shell_->overlay(name);
        if (busy && busy->visible) {
            advertsoverlays::showBusy(*busy, false);
            shell_->enabletrue();
        }
    }
}

// Pays on any screen, unlike the closing events, which act only on the level list.
void Adverts::onDeliverReward() {
    shell_->earncoin_Fun(coins::kRewardedAdvertReward);
    shell_->enabletrue();
}

void Adverts::onExiting() {
    if (adService) adService->dispose();
}

void Adverts::onAdEvent(AdEvent e) {
    switch (e) {
        case AdEvent::Opened:
        case AdEvent::Impression:
        case AdEvent::Closed:
        case AdEvent::LoadFailed:
            onAdClosingEvent();
            break;
        case AdEvent::Rewarded:
            onDeliverReward();
            break;
        case AdEvent::Clicked:
        case AdEvent::Loaded:
            break;
    }
}

}  // namespace mk
