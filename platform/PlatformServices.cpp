#include "platform/PlatformServices.h"

#include "core/Global.h"
#include "core/lang/GameLanguageManager.h"
#include "core/lang/LanguageManager.h"
#include "defs/AttrKeyDefine.h"
#include "engine/Application.h"
#include "ui/fly/FlyWordManager.h"

namespace kt {

PlatformServices PlatformServices::standIns() {
    PlatformServices s;
    s.exitGame = [](bool) { engine::Application::Quit(); };
    s.showTopDialog = [](const DialogArgs& args) { return Global::use<DialogManager>().ShowTopDialog(args); };
    s.showCommonDialog = [](const DialogArgs& args) { Global::use<DialogManager>().ShowCommonDialog(args); };
    s.showSystemTips = [](const std::string& text) { Global::use<FlyWordManager>().showSystemTips(text); };
    s.showTipsOfKey = [](const std::string& key) { Global::use<FlyWordManager>().showSystemTipsWithLanguageKey(key); };
    s.languageText = [](const std::string& key) { return Global::use<LanguageManager>().getLanStr(key); };
    s.isArabic = [] { return GameLanguageManager::Instance().isArabic(); };
    return s;
}

PlatformSettings& PlatformSettings::get() {
    static PlatformSettings settings;
    return settings;
}

int64_t playerRoleId() {
    return PlatformHooks::callOr("player attributes", &PlatformServices::playerAttrInt, std::nullopt,
                                 AttrKeyDefine::ATTR_ID)
        .value_or(0);
}

std::string playerRoleName() {
    return PlatformHooks::callOr("player attributes", &PlatformServices::playerAttrText, std::nullopt,
                                 AttrKeyDefine::ATTR_NAME)
        .value_or(std::string());
}

int32_t playerLevel() {
    return static_cast<int32_t>(PlatformHooks::callOr("player attributes", &PlatformServices::playerAttrInt,
                                                      std::nullopt, AttrKeyDefine::ATTR_LEVEL)
                                    .value_or(0));
}

} // namespace kt

namespace kt {

std::string channelText(const std::string& key) {
    return PlatformHooks::callOr("language texts", &PlatformServices::languageText, std::string(), key);
}

} // namespace kt
