/*
 * Invites the player to the store page and closes on either answer. _Awake fills the labels with
 * localized texts and binds the two buttons; onGo asks for the page and hides the window at once,
 * while the favour report waits for the result of the opening.
 */
#include "features/player/NewGoogleFuncOpenWnd.h"

#include "core/log/LoggerHelper.h"
#include "core/util/UtilsGame.h"
#include "defs/WndNameDefine.h"
#include "engine/GameObject.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "features/player/PlayerServices.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/PopWindowManager.h"

namespace kt {
namespace {

using engine::GameObject;

// Returns null when the path holds no label, and the member that takes the result is then empty.
engine::ui::UILabel* textLabelAt(GameObject* root, std::string_view path, const std::string& key) {
    auto* lb = UIUtils::componentAt<engine::ui::UILabel>(root, path);
    if (lb) {
        lb->setText(UIUtils::lanStr(key));
    }
    return lb;
}

} // namespace

void NewGoogleFuncOpenWnd::_Awake() {
    BaseWnd::_Awake();
    GameObject* go = gameObject();
    m_titleLb = textLabelAt(go, "titleLb", "GOOGLE_OPEN_LANGUAGE_TITLE_STR");
    m_contentLb = textLabelAt(go, "contentLb", "GOOGLE_OPEN_LANGUAGE_CONTENT_STR");
    m_goBtn = go->findChild("gobtn");
    m_goBtnLb = textLabelAt(go, "gobtn/btnLb", "GOOGLE_OPEN_LANGUAGE_GO_BTN_STR");
    m_ungoBtn = go->findChild("nogobtn");
    m_ungoBtnLb = textLabelAt(go, "nogobtn/btnLb", "GOOGLE_OPEN_LANGUAGE_NO_GO_BTN_STR");
    if (m_goBtn) {
        widget::onClick(m_goBtn.get(), this, [](NewGoogleFuncOpenWnd& s) { s.onGo(); });
    }
    if (m_ungoBtn) {
        widget::onClick(m_ungoBtn.get(), this, [](NewGoogleFuncOpenWnd& s) { s.onNotNow(); });
    }
    m_isInit = true;
}

void NewGoogleFuncOpenWnd::onGo() {
    // The favour rewards a visit to the store page: it is reported once a page did open, which a
    // market-link service may say only after the window has gone.
    UtilsGame::openMarket([](bool opened) {
        if (!opened) {
            LoggerHelper::Warning("GoogleOpenWnd: no store page opened; the favour is not reported");
            return;
        }
        PlayerHooks::call("store-page favour", &PlayerServices::send_socially_google_favor_c2s);
    });
    // Does not wait for the result: the window goes even if no page opens, and in that case only a
    // warning is logged.
    Global::use<PopWindowManager>().hide(WndNameDefine::NEW_GOOGLE_OPEN_NAME, {});
}

void NewGoogleFuncOpenWnd::onNotNow() {
    Global::use<PopWindowManager>().hide(WndNameDefine::NEW_GOOGLE_OPEN_NAME, {});
}

} // namespace kt
