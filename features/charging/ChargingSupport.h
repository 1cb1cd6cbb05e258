#pragma once
// What the charging store and its flows share.
#include "core/Global.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/utils/UIUtils.h"

#include <string>

namespace kt {

// The translated system tip of `key`, or nothing while no floating-text service is installed (a
// plain system tip would make one).
inline void guardedSystemTip(const std::string& key) {
    if (Global::get<FlyWordManager>()) {
        Global::use<FlyWordManager>().showSystemTips(UIUtils::lanStr(key));
    }
}

} // namespace kt
