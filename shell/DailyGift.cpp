/*
 * Takes the gift from the tap to the credit. Creating the overlay arms the closed box; a tap draws
 * a frame, records the opening time with the owed amount, moves the box to that frame and plays
 * the reward clip there. That clip's credit frame asks the shell to pay what is owed. The amount
 * is therefore settled before the animation starts, and the clip decides only when it is paid.
 */
#include "shell/DailyGift.h"

#include <algorithm>
#include <cmath>

#include "platform/display/Engine.h"
#include "shell/PanelParts.h"

namespace mk::gift {

using namespace panel;

bool giftAvailable(double lastMs, double nowMs) { return lastMs == 0 || nowMs - lastMs >= kGiftIntervalMs; }

int drawFrame(double r, int frames) {
    if (!(r >= 0)) r = 0;  // also NaN
    double f = std::floor(r * frames - 1);
    // The outer limits matter for a box with a single frame, which gets 1 instead of 2.
    if (f <= 1) return std::min(2, std::max(1, frames));
    // The limit is applied while the value is still a double, so a huge or infinite r never
    // reaches the integer cast.
    return static_cast<int>(std::min<double>(f, frames));
}

void restatuscheckMcfun(ShellRoot& shell, Clip& menu_buymc) {
    Clock* clock = services().clock;
    const double now = clock ? clock->nowMs() : 0;
    const double diff = now - shell.kept.lastdatetimestamp;
    menu_buymc.fields["difftimeearn"] = diff;
    if (Clip* button = menu_buymc.child("day_earn"))
        button->stopAt(giftAvailable(shell.kept.lastdatetimestamp, now) ? 1 : 2);
}

void mc_giftbox_animfun(ShellRoot& shell) {
    Clip* box = shell.overlay("gift_boxmc");
    Clip* anim = box ? box->child("mc_giftbox_anim") : nullptr;
    if (!anim) return;
    // The draw comes first so that the one write that spends the gift also records its coins
    // as owed; they are credited at the reward clip's frame 24 (or at the next start-up).
    Random* random = services().random;
    const int frame = drawFrame(random ? random->next01() : 0, anim->totalFrames());
    Clock* clock = services().clock;
    shell.kept.lastdatetimestamp = clock ? clock->nowMs() : 0;
    // The new time must already be set here, since its field is named to be saved along with the
    // debt. The clamp keeps the index inside the amount table.
    shell.oweCoins(MainData::kGiftCoinsOwed, kAmountOnFrame[static_cast<size_t>(std::clamp(frame, 0, kBoxFrames))],
                   {"lastdatetimestamp"});
    // The box has to move first: the closed frame holds no `mc`, and each opened frame holds its
    // own.
    anim->stopAt(frame);
    if (Clip* reward = anim->child("mc")) reward->playFrom(1);

    Clip* store = shell.overlay("store_mc");
    if (store && store->visible)
        if (Clip* page = store->child("menu_buymc")) restatuscheckMcfun(shell, *page);
    // This click does not consult `giftAvailable`, so disarming is what keeps a second tap on the
    // same box from drawing again.
    disarm(anim);
}

SymbolPtr giftRewardClip(int32_t amount) {
    auto s = makeSymbol("GiftRewardClip" + std::to_string(amount), kRewardRestFrame);
    const std::string text = "+" + std::to_string(amount);
    auto amountLabel = label("amount_txt", text, 40, 200, 52, kGold);
    auto coinsLabel = label("coins_txt", "coins", 20, 200, 28);
    for (int f = 1; f <= kRewardRestFrame; ++f) {
        FrameDef& def = s->frames[static_cast<size_t>(f - 1)];
        // The coins rise out of the box and grow until the credit, then settle.
        double t = std::clamp((f - 1) / double(kRewardCreditFrame - 1), 0.0, 1.0);
        // Fast at first, then slowing: halfway through, the ease is already 0.75. Scale goes from
        // 0.35 to 1 and the rise from 0 to 60 by frame 24; later frames hold those values because
        // t is clamped.
        double ease = 1 - (1 - t) * (1 - t);
        double scale = 0.35 + 0.65 * ease;
        double rise = 60 * ease;
        const double rays = 0.8 * scale;
        // The offsets shrink and grow with the scale, so rays and coins both expand about the
        // point (100, 100 - rise) and not from a corner.
        def.art.push_back(art("gift_rays", 100 - 100 * rays, 100 - rise - 100 * rays, rays, 0.4 + 0.6 * ease));
        def.art.push_back(art("gift_coins", 100 - 60 * scale, 100 - rise - 40 * scale, scale));
        if (f >= kRewardCreditFrame) {
            def.children.push_back(place("amount_txt", amountLabel, 0, 110));
            def.children.push_back(place("coins_txt", coinsLabel, 0, 158));
        }
    }
    s->init = [](Clip& c) {
        c.setFrameScript(1, [](Clip& self) { self.stop(); });
        // No amount is passed: the shell pays the debt recorded at the tap, and the number on this
        // clip is only for show.
        c.setFrameScript(kRewardCreditFrame, [](Clip& self) {
            if (ShellRoot* shell = ShellRoot::of(self)) shell->creditPendingGift();
        });
        c.setFrameScript(kRewardRestFrame, [](Clip& self) { self.stop(); });
    };
    return s;
}

namespace {

SymbolPtr giftBoxAnim() {
    auto s = makeSymbol("mc_giftbox_anim", kBoxFrames);
    s->hitArea = Rect{0, 0, 200, 200};
    s->frames[0].art.push_back(art("gift_closed"));
    s->frames[0].children.push_back(place("hint_txt", label("hint_txt", "Tap to open", 20, 200, 30), 0, 204));
    // Amounts are indexed by frame number but frames by f - 1, so frame 2 shows 30 and frame 8
    // shows 100. The child is called `mc` on each opened frame, which lets the click find it
    // whichever frame was drawn.
    for (int f = 2; f <= kBoxFrames; ++f) {
        FrameDef& def = s->frames[static_cast<size_t>(f - 1)];
        def.art.push_back(art("gift_open"));
        def.children.push_back(place("mc", giftRewardClip(kAmountOnFrame[static_cast<size_t>(f)]), 0, 0));
    }
    return s;
}

}  // namespace

SymbolPtr giftBoxSymbol() {
    auto s = makeSymbol("gift_boxmc");
    FrameDef& f = s->frames[0];
    f.art.push_back(art("dim"));
    f.art.push_back(art("gift_panel", 220, 40));
    f.children.push_back(place("gift_title", label("gift_title", "Daily Gift", 32, 360, 48, kGold), 220, 56));
    f.children.push_back(place("mc_giftbox_anim", giftBoxAnim(), 300, 150));
    f.children.push_back(place("close_btnmc", button("close_btnmc", "btn_x", 48, 48), 522, 48));
    s->init = [](Clip& box) {
        box.setFrameScript(1, [](Clip& b) {
            b.stop();
            if (Clip* anim = b.child("mc_giftbox_anim")) {
                // The box is put back to its closed frame before it is armed, so a tap always
                // starts from there.
                anim->stopAt(1);
                arm(anim, [](Clip& a) {
                    if (ShellRoot* shell = ShellRoot::of(a)) mc_giftbox_animfun(*shell);
                });
            }
            // Closing only hides the overlay. A box that has been opened stays disarmed until this
            // frame script runs for a new one.
            arm(b.child("close_btnmc"), [](Clip& c) {
                if (ShellRoot* shell = ShellRoot::of(c))
                    if (Clip* giftBox = shell->overlay("gift_boxmc")) giftBox->visible = false;
            });
        });
    };
    return s;
}

}  // namespace mk::gift
