/*
 * Resolves the tip's nodes on awake and takes the record, the widget and the press position in
 * setData. Each of the two steps reports to the ready-to-draw base, which calls setUp to place the
 * buttons, wire the clicks and write the labels. Both button handlers ask isAvaliable before
 * acting and close the tip whatever the answer; toDestory asks it again before it clears the
 * widget's selection.
 */
#include "features/settings/TranslatTips.h"

#include "core/log/LoggerHelper.h"
#include "defs/WndNameDefine.h"
#include "engine/GameObject.h"
#include "engine/ui/UILabel.h"
#include "ui/utils/ScreenCover.h"
#include "features/settings/TranslatManager.h"
#include "platform/AndroidBridge.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/PopWindowManager.h"

namespace kt {

void TranslatTips::_Awake() {
    BaseWnd::_Awake();
    engine::GameObject* go = gameObject();
    m_opText = go->findChild("OpText");
    m_transBtn = go->findChild("OpText/TransBtn");
    m_transLb = UIUtils::componentAt<engine::ui::UILabel>(go, "OpText/TransBtn/Label");
    m_copyBtn = go->findChild("OpText/CopyBtn");
    m_copyLb = UIUtils::componentAt<engine::ui::UILabel>(go, "OpText/CopyBtn/Label");
    templateCame();
}

// The record is read from the widget, not passed in. A null widget or one that is no
// TranslatDisplay leaves m_data empty, yet dataCame still runs: the tip opens, and its buttons
// then only close it.
void TranslatTips::setData(TranslatTipsType type, KetravoBehaviour* widget, engine::Vector3 position) {
    m_type = type;
    m_displayWidget = widget;
    m_position = position;
    if (auto* display = dynamic_cast<TranslatDisplay*>(widget)) {
        m_data = display->translatRecord();
    } else {
        LoggerHelper::Error("TranslateTip: the widget shows no translatable record");
        m_data.reset();
    }
    dataCame();
}

void TranslatTips::setUp() {
    // Position, handlers and labels are set by the first call alone.
    if (m_setUp) {
        return;
    }
    m_setUp = true;
    if (m_opText) {
        engine::Transform* t = m_opText->transform();
        engine::Transform* parent = t->parent();
        // m_position is a world point, while the node is placed relative to its parent. With an
        // unscaled, unrotated parent at (100, 0, 0), the world point (140, -60, 0) becomes (40,
        // -60, 0).
        t->setLocalPosition(parent ? parent->InverseTransformPoint(m_position) : m_position);
    }
    if (m_transBtn) {
        widget::onClick(m_transBtn.get(), this, [](TranslatTips& s) { s.onClickTextTrans(); });
    }
    if (m_copyBtn) {
        widget::onClick(m_copyBtn.get(), this, [](TranslatTips& s) { s.onClickTextCopy(); });
    }
    // A press anywhere beside the buttons closes the tip, on every screen.
    coverScreen(gameObject());
    widget::onPress(gameObject(), this, [](TranslatTips& s, bool pressed) { s.onPressCollider(pressed); });
    if (m_transLb) {
        m_transLb->setText(UIUtils::lanStr(m_data && m_data->p_isShowTranslated ? "COMMON_LANGUAGE_ACTION_RETRANS"
                                                                                : "COMMON_LANGUAGE_ACTION_TRANSLATE"));
    }
    if (m_copyLb) {
        m_copyLb->setText(UIUtils::lanStr("COMMON_LANGUAGE_ACTION_COPY"));
    }
}

bool TranslatTips::isAvaliable() const {
    TranslatDisplay* display = liveTranslatDisplay(m_displayWidget.get());
    // Compares the record pointers, not their texts, so a widget that has since been given another
    // record no longer counts.
    return display && m_data && display->translatRecord() == m_data;
}

void TranslatTips::hideTip() {
    Global::use<PopWindowManager>().hide(WndNameDefine::TRANSLATE_TIPS, {});
}

void TranslatTips::onClickTextTrans() {
    if (isAvaliable()) {
        if (m_data->p_isShowTranslated) {
            Global::use<TranslatManager>().redoTranslat(m_data, m_displayWidget.get());
        } else {
            Global::use<TranslatManager>().translat(m_data, m_displayWidget.get());
        }
    }
    hideTip();
}

void TranslatTips::onClickTextCopy() {
    if (isAvaliable()) {
        AndroidBridge::tryCall("copyTextToClipboard", m_data->content);
    }
    hideTip();
}

void TranslatTips::onPressCollider(bool pressed) {
    if (pressed) {
        hideTip();
    }
}

void TranslatTips::toDestory() {
    if (isAvaliable()) {
        // Runs only while the widget still shows this record; otherwise the selection of another
        // record would be cancelled.
        if (auto* display = dynamic_cast<TranslatDisplay*>(m_displayWidget.get())) {
            display->cancelSelect(true);
        }
    }
    BaseWnd::toDestory();
}

} // namespace kt
