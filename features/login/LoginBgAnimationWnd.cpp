#include "features/login/LoginBgAnimationWnd.h"

#include "core/config/ConfigFileParser.h"
#include "core/log/LoggerHelper.h"
#include "defs/WndNameDefine.h"
#include "engine/GameObject.h"
#include "features/login/LoadingManager.h"
#include "features/login/LoginManager.h"
#include "ui/effects/UIParticleEffectManager.h"

namespace kt {

void LoginBgAnimationWnd::_Awake() {
    BaseWnd::_Awake();
    m_bgtexture = findChild(gameObject(), "bgsp");
    m_logotexture = findChild(gameObject(), "logotexture");
    if (m_bgtexture) {
        m_bgtexture->SetActive(false);
    }
    loadingManager().ShowLoading(LoadingType::WIAIACTION);
}

void LoginBgAnimationWnd::_Start() {
    // No configured picture: the layout's own background is handed back at once. A configured one
    // is a packed resource the headless build does not draw; the layout's picture stands in.
    const std::string bg = ConfigFileParser::Instance().getValue("SETTING", "CONFIG_OF_LOGIN_BG_NAME");
    if (!bg.empty()) {
        LoggerHelper::InfoF("login background: ArtResource/UI/texture/{}.png", bg);
    }
    onBackgroundReady();
}

void LoginBgAnimationWnd::onBackgroundReady() {
    if (is_destroy || m_handedOver) {
        return;
    }
    m_handedOver = true;
    if (m_bgtexture) {
        m_bgtexture->SetActive(true);
    }
    if (m_logotexture) {
        m_logotexture->SetActive(true);
    }
    loadingManager().HideLoading(LoadingType::WIAIACTION);
    loginManager().openLoginMainWnd();
}

void LoginBgAnimationWnd::_OnDestroy() {
    is_destroy = true;
    if (!m_handedOver && Global::loadingMgr) {
        Global::loadingMgr->HideLoading(LoadingType::WIAIACTION);
    }
    BaseWnd::_OnDestroy();
}

} // namespace kt
