// Adverts and consent on Android: the consent decisions, the busy overlays and the reward.
#include <gtest/gtest.h>

#include "shell/AdvertsOverlays.h"
#include "support/AssembledShell.h"

using namespace mk;

namespace {

struct Adverts : test::AssembledShell {
    void SetUp() override {
        android = true;
        start();
        toLevelPage();
    }
    // What the advert service was asked to do, in order.
    std::vector<std::string> calls() {
        std::vector<std::string> out;
        for (auto& c : ads.calls)
            out.push_back(c.what + (c.what == "initialise" ? (c.personalised ? "+p" : "-p") : ""));
        return out;
    }
};

}  // namespace

TEST_F(Adverts, ConsentDecidesWhetherAndHowAdvertsStart) {
    using S = ConsentStatus;
    using T = ConsentType;
    struct Case {
        const char* what;
        S status;
        T type;
        bool form;
        std::vector<std::string> expected;
    } cases[] = {
        {"not yet determined", S::NotDetermined, T::Personalised, true, {}},
        {"obtained, personalised", S::Obtained, T::Personalised, false, {"initialise+p", "banner"}},
        {"obtained, not personalised", S::Obtained, T::NonPersonalised, false, {"initialise-p", "banner"}},
        {"not required", S::NotRequired, T::NonPersonalised, false, {"initialise+p", "banner"}},
        {"required, no form", S::Required, T::NotDetermined, false, {}},
    };
    for (const Case& c : cases) {
        ads.calls.clear();
        ASSERT_TRUE(consent.hasPending()) << c.what;
        consent.script(c.status, c.type, c.form);
        consent.answerPending();
        EXPECT_EQ(calls(), c.expected) << c.what;
        // The next entry of the level list asks again.
        shell().clip().stopAt("Home_Page");
        tap("play_btn");
    }
}

TEST_F(Adverts, RequiredConsentShowsTheFormAndDecidesAgainAfterIt) {
    consent.script(ConsentStatus::Required, ConsentType::NotDetermined, true);
    consent.answerPending();
    EXPECT_EQ(consent.formsShown, 1);
    EXPECT_TRUE(calls().empty());
    consent.script(ConsentStatus::Obtained, ConsentType::NonPersonalised, false);
    consent.answerPending();
    EXPECT_EQ(calls(), (std::vector<std::string>{"initialise-p", "banner"}));
}

TEST_F(Adverts, TheFormIsShownOncePerStartUpWhileConsentStaysRequired) {
    consent.script(ConsentStatus::Required, ConsentType::NotDetermined, true);
    consent.answerPending();
    ASSERT_EQ(consent.formsShown, 1);
    // The form closes without an answer: still required. Nothing more on this start-up.
    consent.answerPending();
    EXPECT_EQ(consent.formsShown, 1);
    EXPECT_FALSE(consent.hasPending());
    EXPECT_TRUE(calls().empty());
    // The next entry of the level list starts again, and the form is offered once more.
    shell().clip().stopAt("Home_Page");
    tap("play_btn");
    EXPECT_EQ(consent.requests, 2);
    consent.answerPending();
    EXPECT_EQ(consent.formsShown, 2);
    consent.answerPending();
    EXPECT_EQ(consent.formsShown, 2);
    // A form that was not available is not counted as shown: a later answer may still offer it.
    shell().clip().stopAt("Home_Page");
    tap("play_btn");
    consent.script(ConsentStatus::Required, ConsentType::NotDetermined, false);
    consent.answerPending();
    EXPECT_EQ(consent.formsShown, 2);
}

TEST_F(Adverts, AFailedRequestStartsThemNonPersonalised) {
    consent.scriptError();
    consent.answerPending();
    EXPECT_EQ(calls(), (std::vector<std::string>{"initialise-p", "banner"}));
}

TEST_F(Adverts, TheRewardedAdvertLocksUntilAnEventAndEachRewardPays25) {
    shell().rewardvidFun();
    EXPECT_TRUE(shell().inputLocked());
    EXPECT_TRUE(named("LoaderAnim").visible);
    ads.deliver(AdEvent::Loaded);  // says nothing of the overlay
    EXPECT_TRUE(named("LoaderAnim").visible);
    ads.deliver(AdEvent::Opened);
    EXPECT_FALSE(named("LoaderAnim").visible);
    EXPECT_FALSE(shell().inputLocked());
    ads.deliver(AdEvent::Rewarded);
    ads.deliver(AdEvent::Rewarded);
    EXPECT_EQ(shell().kept.tcoin, 150);
    start();  // saved
    EXPECT_EQ(shell().kept.tcoin, 150);
}

TEST_F(Adverts, TheBusyOverlaysTurnTheirRingOnlyWhileShown) {
    for (const char* name : {"mcadload", "LoaderAnim"}) {
        Clip& ring = named(std::string(name) + "/spinner");
        EXPECT_FALSE(ring.isPlaying()) << name;
        if (std::string(name) == "mcadload")
            shell().Interstitial_Adfun();
        else
            shell().rewardvidFun();
        int first = ring.currentFrame();
        frames(5);
        EXPECT_TRUE(ring.isPlaying()) << name;
        EXPECT_NE(ring.currentFrame(), first) << name;
        frames(advertsoverlays::kSpinnerFrames);  // round and round
        EXPECT_TRUE(ring.isPlaying()) << name;
        ads.deliver(AdEvent::Closed);
        EXPECT_FALSE(named(name).visible) << name;
        EXPECT_FALSE(ring.isPlaying()) << name;
    }
}

TEST_F(Adverts, AnEventOnTheHomeScreenHidesAndUnlocksNothing) {
    shell().Interstitial_Adfun();
    shell().clip().stopAt("Home_Page");
    shell().enablefalse();
    ads.deliver(AdEvent::Closed);
    EXPECT_TRUE(shell().inputLocked());
}

TEST_F(Adverts, EventsAndConsentAnswersForAShellThatIsGoneReachNothing) {
    // The services outlive the shell: after a restart, and before the new shell's level list
    // binds them again, what the old shell asked for may still arrive.
    ASSERT_TRUE(consent.hasPending());
    start();
    ads.deliver(AdEvent::Rewarded);
    ads.deliver(AdEvent::Closed);
    consent.script(ConsentStatus::NotRequired, ConsentType::Personalised, false);
    consent.answerPending();
    EXPECT_EQ(shell().kept.tcoin, 100);
    EXPECT_TRUE(calls().empty());
    // The new shell's own binding works as before.
    toLevelPage();
    ads.deliver(AdEvent::Rewarded);
    EXPECT_EQ(shell().kept.tcoin, 125);
}

TEST(AdvertsOffAndroid, InterstitialAndRewardedCallsDoNothing) {
    struct Desktop : test::AssembledShell {
        void TestBody() override {}
    } t;
    t.start();
    t.toLevelPage();
    t.shell().Interstitial_Adfun();
    t.shell().rewardvidFun();
    EXPECT_FALSE(t.shell().inputLocked());
    EXPECT_FALSE(t.named("LoaderAnim").visible);
    EXPECT_FALSE(t.named("mcadload").visible);
    t.TearDown();
}
