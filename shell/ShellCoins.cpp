// The coin counters and the one credit path through which every reward reaches the balance.
#include "shell/CoinArithmetic.h"
#include "shell/ShellRoot.h"

namespace mk {

void ShellRoot::UpdateCointxtfun() {
    const std::string balance = std::to_string(kept.tcoin);
    // A counter whose text field is missing (its overlay not built yet) is skipped.
    if (Clip* txt = clip_->find("coin_intmc/txt")) txt->setText(balance);
    if (Clip* txt = clip_->find("store_mc/coin_intmc1/txt")) txt->setText(balance);
    // The walkthrough panel exists only while the in-level menu is open (its frame 2).
    if (Clip* menu = overlay("sett_menu"); menu && menu->currentFrame() == 2)
        if (Clip* txt = menu->find("walkmc_recoin/coin_intmc2/txt")) txt->setText(balance);
}

void ShellRoot::earncoin_Fun(int64_t amount) {
    kept.tcoin = coins::creditCoins(kept.tcoin, amount);
    if (shareobjmain) shareobjmain->keepAndSave({"tcoin"});
    UpdateCointxtfun();
}

void ShellRoot::creditPendingGift() {
    if (pendingGiftCoins <= 0) return;
    int64_t owed = pendingGiftCoins;
    pendingGiftCoins = 0;
    earncoin_Fun(owed);
}

}  // namespace mk
