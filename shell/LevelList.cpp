// The paged level list: rendering a page, the page arrows, a tap on a level, the promotions.
#include "platform/display/Engine.h"
#include "shell/CoinArithmetic.h"
#include "shell/ShellRoot.h"
#include "shell/ShellSettings.h"

namespace mk {

void ShellRoot::addstartlevelfun() {
    Clip* list = levelsel();
    if (!list) return;
    int page = list->currentFrame();
    if (Clip* pre = overlay("pre_btn")) pre->visible = page != 1;
    if (Clip* next = overlay("next_btn")) next->visible = page != list->totalFrames();

    for (int n = 1; n <= kLevelCount; ++n) {
        Clip* button = list->child(LevelCatalogue::buttonName(n));
        if (!button) continue;  // not on this page
        bool open = kept.unlock(n) || catalogue.price(n) == 0;
        if (Clip* txt = button->find("coin_mc/txt")) {
            txt->setText(open ? "Play" : std::to_string(catalogue.price(n)));
            txt->mouseEnabled = false;
        }
        if (Clip* lock = button->child("lock_mc")) lock->stopAt(open ? 2 : 1);
        button->handCursor = true;
        button->onClick = [this](Clip& b, PointerEvent&) { onLevel_loadfun(b); };
    }
}

void ShellRoot::Levelselmovfun(Clip& arrow) {
    Clip* list = levelsel();
    if (!list) return;
    enablefalse();
    if (arrow.name() == "next_btn")
        list->stepForward();
    else if (list->currentFrame() > 1)
        list->stopAt(list->currentFrame() - 1);
    addstartlevelfun();
    enabletrue();
}

void ShellRoot::onLevel_loadfun(Clip& button) {
    // The number comes from the name alone and must be a level; the cost comes from the price
    // table and the level's flag, never from what a label happens to show.
    std::optional<int> level = LevelCatalogue::levelFromButtonName(button.name());
    if (!level) return;
    int n = *level;
    LevelStrnumtmp = std::to_string(n);
    bool open = kept.unlock(n) || catalogue.price(n) == 0;
    std::optional<int32_t> left = coins::debitCoins(kept.tcoin, catalogue.costToStart(n, open));
    if (!left) {
        // The balance is short: nothing is charged and the level stays locked.
        coin_avint = static_cast<int32_t>(coins::balanceAfterPrice(kept.tcoin, catalogue.price(n)));
        Storemc_fun1();
        return;
    }
    coin_avint = *left;
    enablefalse();
    addSwfHomebtn(n);
}

void ShellRoot::openPromotion(const std::string& link) {
    LinkOpener* links = services().links;
    if (links && LinkOpener::isWebLink(link)) links->open(link);
}

void ShellRoot::android_btn_promofun() { openPromotion(settings::kPromotionLink1); }
void ShellRoot::android_btn_promofun1() { openPromotion(settings::kPromotionLink2); }

}  // namespace mk
