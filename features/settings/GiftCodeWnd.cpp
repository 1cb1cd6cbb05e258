/*
 * Sets up the gift code window when it has loaded and sends the typed code to SettingManager when
 * the sure button is clicked. An empty input is answered on the client with a message; any other
 * text goes to the server unchecked.
 */
#include "features/settings/GiftCodeWnd.h"

#include "defs/WndNameDefine.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "features/settings/SettingManager.h"
#include "features/settings/SettingWndSupport.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/windows/CloseButton.h"

namespace kt {
namespace {

// Serves twice: as the hint inside the empty input and as the message when the button is clicked
// with nothing typed.
constexpr const char* PLACEHOLDER_KEY = "SEETING_LANGUAGE_GIFT_CODE_DEFAULT_STR";

} // namespace

void GiftCodeWnd::onLoadFin() {
    engine::GameObject* go = gameObject();
    if (engine::GameObject* n = go->findChild("content/Input")) {
        m_input = n->GetOrAddComponent<engine::ui::UIInput>();
        if (engine::ui::UILabel* lb = m_input->label()) {
            // Keeps the code on a single line in the input's label.
            lb->setMaxLineCount(1);
        }
        m_input->setDefaultText(UIUtils::lanStr(PLACEHOLDER_KEY));
    }
    widget::onClick(go->findChild("content/surebtn"), this, [](GiftCodeWnd& w) { w.onGetReward(); });
    widget::onRelease(go->findChild("closebtn"), this, [](GiftCodeWnd& w) { w.onCloseWnd(); });
    is_init = true;
    setting_ui::setKeyText(widget::labelAt(go, "titlesp/titleLb"), "SEETING_LANGUAGE_GIFT_CODE_TITLE_STR");
    setting_ui::setKeyText(widget::labelAt(go, "content/surebtn/btnLb"), "Common_notice_text_0001");
}

void GiftCodeWnd::onGetReward() {
    // A missing input node gives an empty string and so ends in the same message as an empty
    // input.
    const std::string code = m_input ? m_input->value() : std::string();
    if (code.empty()) {
        Global::use<FlyWordManager>().showSystemTips(UIUtils::lanStr(PLACEHOLDER_KEY));
        return;
    }
    Global::use<SettingManager>().send_giftcard_get_c2s(code);
}

void GiftCodeWnd::onCloseWnd() {
    closeWindow(WndNameDefine::GIFT_CODE_WND_NAME);
}

} // namespace kt
