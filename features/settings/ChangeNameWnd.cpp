/*
 * Runs two linked windows: one sends a rename request, the other buys the card that a rename
 * needs. Both build their widgets once in build and refresh the changing number, card count or
 * price, on each initData. The sure button of the rename window checks the card count first and
 * the typed name second, and only then hands the name to SettingManager. With no card it opens the
 * purchase window instead, whose own sure button sends the buy request.
 */
#include "features/settings/ChangeNameWnd.h"

#include "core/log/LoggerHelper.h"
#include "defs/AttrKeyDefine.h"
#include "defs/CommonValueDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "features/player/MainCharManager.h"
#include "features/settings/SettingManager.h"
#include "features/settings/SettingServices.h"
#include "features/settings/SettingWndSupport.h"
#include "tables/ConstantTables.h"
#include "tables/FixedRows.h"
#include "tables/RowLookup.h"
#include "tables/shared_constant.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/text/TypedText.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"

namespace kt {

using setting_ui::setKeyText;

int32_t changeNameCardPrice() {
    return Proto::CommonData::value(Proto::fixed_rows::COMMON_BUY_CHANGE_NAME_CARD_VALUE,
                                    "the rename card shows no price");
}

// ---------------------------------------------------------------- renaming

void ChangeNameWnd::build() {
    // Keeps a second initData from looking up the widgets and setting the click handlers again.
    if (m_isinit) {
        return;
    }
    m_isinit = true;
    engine::GameObject* go = gameObject();
    setKeyText(widget::labelAt(go, "titleLb"), "CHANGE_NAMT_TITPE_STR");
    setKeyText(widget::labelAt(go, "sureBtn/btnLb"), "Common_notice_text_0001");
    setKeyText(widget::labelAt(go, "newnamestrLb"), "CHANGE_NAMT_NEWNAME_STR");
    setKeyText(widget::labelAt(go, "curnamestrLb"), "CHANGE_NAMT_CURNAME_STR");
    setKeyText(widget::labelAt(go, "cardStrLb"), "CHANGE_NAMT_CARD_NUM_INPUT_STR");
    m_curnameLb = widget::labelAt(go, "curnameLb");
    m_numLb = widget::labelAt(go, "numLb");
    // The input node is optional: without it m_input stays null, and the rest of the window is
    // still built.
    if (engine::GameObject* n = go->findChild("Input")) {
        m_input = n->GetOrAddComponent<engine::ui::UIInput>();
        m_input->setDefaultText(UIUtils::lanStr("CHANGE_NAMT_DEFAULT_INPUT_STR"));
    }
    if (m_curnameLb) {
        const auto& data = Global::use<MainCharManager>().getMainCharData();
        // The label is left empty both when there is no main character data and when the data
        // holds no name.
        m_curnameLb->setPlayerText(data ? data->getValueString(AttrKeyDefine::ATTR_NAME).value_or("") : std::string());
    }
    widget::onClick(go->findChild("sureBtn"), this, [](ChangeNameWnd& w) { w.onClickSure(); });
    widget::onRelease(go->findChild("closebtn"), this, [](ChangeNameWnd& w) { w.onCloseWnd(); });
}

void ChangeNameWnd::initData() {
    // build must come first, because onChangeCardNum writes to the label that build finds.
    build();
    onChangeCardNum();
}

void ChangeNameWnd::onChangeCardNum() {
    if (m_numLb) {
        // Three cards are shown as "x3" and none as "x0". The label is tested because this method
        // is public and can be called before build has found it.
        m_numLb->setText("x" + std::to_string(getChangeNameCardNum()));
    }
}

int32_t ChangeNameWnd::getChangeNameCardNum() const {
    // The count comes through the settings hooks, with 0 as the fallback. A fallback 0 acts like
    // having no card: the label shows "x0" and the sure button leads to the purchase window.
    return SettingHooks::callOr("rename cards", &SettingServices::changeNameCardNum, 0);
}

void ChangeNameWnd::onClickSure() {
    // The count is asked for again at the click instead of being read from the label, so cards
    // gained or spent since the last refresh are taken into account. This comes before the name
    // check, so a player without a card gets the purchase offer even with an empty input.
    if (getChangeNameCardNum() < 1) {
        Global::use<PopWindowManager>().open(WndNameDefine::CHANGE_NAME_TIP_WND_NAME, {});
        return;
    }
    const std::string name = TypedText::of(m_input.get());
    // An empty name stops here with a message, and no request is sent.
    if (name.empty()) {
        Global::use<FlyWordManager>().showSystemTips(UIUtils::lanStr("CHANGE_ROLE_INPUT_NAME_EMPTY_TIP_STR"));
        return;
    }
    // The window is not closed here; sending the request leaves it on screen.
    Global::use<SettingManager>().send_pay_to_rename_c2s(name);
}

void ChangeNameWnd::onCloseWnd() {
    closeWindow(WndNameDefine::CHANGE_NAME_WND_NAME);
}

// ---------------------------------------------------------------- card purchase

void ChangeNameTipsWnd::build() {
    if (m_isinit) {
        return;
    }
    m_isinit = true;
    engine::GameObject* go = gameObject();
    setKeyText(widget::labelAt(go, "titleLb"), "COMMON_TIP_WND_TITLE_STR");
    setKeyText(widget::labelAt(go, "tipLb"), "CHANGE_NAMT_BUY_TIPS_STR");
    setKeyText(widget::labelAt(go, "sureBtn/btnLb"), "Common_Buy_Str");
    setKeyText(widget::labelAt(go, "cancleBtn/CancelLabel"), "Common_notice_text_0002");
    m_costLb = widget::labelAt(go, "cost/costLb");
    widget::onClick(go->findChild("sureBtn"), this, [](ChangeNameTipsWnd& w) { w.onClickSure(); });
    widget::onClick(go->findChild("cancleBtn"), this, [](ChangeNameTipsWnd& w) { w.onClickCancle(); });
    widget::onRelease(go->findChild("closebtn"), this, [](ChangeNameTipsWnd& w) { w.onCloseWnd(); });
}

void ChangeNameTipsWnd::initData() {
    build();
    // The price is read on each initData, not in build, so reopening the window writes it afresh.
    if (m_costLb) {
        m_costLb->setText(std::to_string(changeNameCardPrice()));
    }
}

void ChangeNameTipsWnd::onClickSure() {
    // The request carries neither price nor amount; the price on the label is for display only.
    Global::use<SettingManager>().send_buy_rename_card_c2s();
}

void ChangeNameTipsWnd::onClickCancle() {
    // Cancel hides the window through PopWindowManager, while the close button goes through
    // closeWindow. Both name the same window.
    Global::use<PopWindowManager>().hide(WndNameDefine::CHANGE_NAME_TIP_WND_NAME, {});
}

void ChangeNameTipsWnd::onCloseWnd() {
    closeWindow(WndNameDefine::CHANGE_NAME_TIP_WND_NAME);
}

} // namespace kt
