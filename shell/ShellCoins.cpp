// The coin counters and the one credit path through which every reward reaches the balance.
#include "shell/CoinArithmetic.h"
#include "shell/ShellRoot.h"

namespace mk {

void ShellRoot::UpdateCointxtfun() {
    // A debt paid during the start-up comes before the root clip is in place; the screens show
    // the balance when they are entered.
    if (!clip_) return;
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

void ShellRoot::oweCoins(std::string_view debtKey, int64_t amount, std::initializer_list<std::string_view> alsoKeep) {
    if (!shareobjmain) return;
    shareobjmain->setOwed(debtKey, int64_t{shareobjmain->owed(debtKey)} + amount);
    // The balance goes with the debt, so that the record that says what is owed is complete.
    for (std::string_view key : alsoKeep) shareobjmain->keep(key);
    shareobjmain->keepAndSave({"tcoin"});
}

void ShellRoot::payOwedCoins(std::string_view debtKey) {
    if (!shareobjmain) return;
    const int32_t owed = shareobjmain->owed(debtKey);
    // A debt key that holds nothing to pay (0, or an edited value) is dropped with the next write.
    shareobjmain->setOwed(debtKey, 0);
    if (owed > 0) earncoin_Fun(owed);
}

}  // namespace mk
