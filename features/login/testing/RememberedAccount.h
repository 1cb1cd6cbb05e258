#pragma once
#include "features/login/login/LoginData.h"

namespace kt {

// A returning player's device: one remembered account, the current one. The road opens the login
// window first, and the account panel offers its close.
inline void rememberCurrentAccount() {
    AccountData d;
    d.account = "player01";
    d.password = "secret77";
    d.uid = "31001";
    LoginData::Instance().addAccountToHistoryData(d);
    LoginData::Instance().setCurAccount("player01");
}

} // namespace kt
