#pragma once
// The store `store_mc`: the balance, one tab `n1` and its page clip `menu_buymc`, whose page 1
// (the earn page) offers the daily gift `day_earn` and the rewarded advert `reward_vidmc`.
//
// The earn page decides whether the gift is available when it is built and right after each
// opening; merely closing and reopening the store does not ask again.
#include "platform/display/Symbol.h"
#include "shell/ShellRoot.h"

namespace mk::store {

constexpr int kEarnPage = 1;

// `store_mc`, armed by its frame-1 script when it is created.
SymbolPtr storeSymbol();

// Opens the store on its earn page; input is unlocked at the end whether or not it already
// showed.
void Storemc_fun1(ShellRoot& shell);

// A tab's click: the tab whose name after its first letter is k is selected and page k shown.
void onstore_optfun(ShellRoot& shell, Clip& tab);

// Fills the shell's `openStore` hook.
void install(ShellRoot& shell);

}  // namespace mk::store
