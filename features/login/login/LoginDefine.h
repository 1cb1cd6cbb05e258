#pragma once
// The outcomes of the account centre and the request kinds that choose the fallback error text.
#include <cstdint>

namespace kt {

enum class LoginError : int32_t {
    Ok = 0,
    ServerError = 1,
    RepeatedAccount = 2,
    InputFormatError = 3,
    AccountError = 4,
    PasswordError = 5,
    BindError = 6,
    TimeOut = 7,
};

enum class LoginType : int32_t { ACCOUNT_LOGIN = 0, ACCOUNT_REGIST = 1, ACCOUNT_BIND = 2, QUICK_PLAY = 3 };

} // namespace kt
