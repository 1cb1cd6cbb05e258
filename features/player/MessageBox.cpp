/*
 * Shows one dialog, described by a DialogVo, with either a middle button or a left and right pair.
 * The layout's widgets are bound in _Awake and the dialog comes through setData; whichever happens
 * last fills the box through initUI. A button runs its callback through press, which then hides
 * the box. Hiding goes by window name, and that name is derived from the dialog's type, so it
 * depends on m_data.
 */
#include "features/player/MessageBox.h"

#include "core/log/LoggerHelper.h"
#include "defs/WndNameDefine.h"
#include "engine/GameObject.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "ui/text/SymbolLabel.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/UIServices.h"

namespace kt {
namespace {

using engine::GameObject;
using engine::ui::UIEventListener;
using engine::ui::UILabel;

// The language text of the key; none (the label keeps the layout's text) for an unknown key.
std::optional<std::string> knownText(const std::string& key) {
    return Services<UIServices>::call("language texts", &UIServices::getLanStr, key, {});
}

// The dialog's own text wins, then the language text of the default key. If neither exists, the
// label is left as it is.
void setLabel(UILabel* label, const std::string& text, const std::string& defaultKey) {
    if (!label) {
        return;
    }
    if (!text.empty()) {
        label->setText(text);
    } else if (std::optional<std::string> t = knownText(defaultKey)) {
        label->setText(*t);
    }
}

} // namespace

void MessageBox::_Awake() {
    // Cleared before the base _Awake, so the base class already sees the value when it runs.
    needBg = false;
    BaseWnd::_Awake();
    GameObject* go = gameObject();
    m_transform = go->transform();
    m_closeBtn = go->findChild("bgsp/closeBtn");
    m_titleLb = UIUtils::componentAt<UILabel>(go, "bgsp/titleLb");
    m_desLb = UIUtils::componentAt<UILabel>(go, "bgsp/desLb");
    m_resSp = go->findChild("bgsp/ressp");
    m_leftBtn = go->findChild("bgsp/Bottom/BtnOk");
    m_leftLb = UIUtils::componentAt<UILabel>(go, "bgsp/Bottom/BtnOk/SureLabel");
    m_rightBtn = go->findChild("bgsp/Bottom/BtnCancel");
    m_rightLb = UIUtils::componentAt<UILabel>(go, "bgsp/Bottom/BtnCancel/CancelLabel");
    m_midBtn = go->findChild("bgsp/Bottom/BtnMid");
    m_midLb = UIUtils::componentAt<UILabel>(go, "bgsp/Bottom/BtnMid/Label");

    if (m_titleLb) {
        m_titleLb->setText(knownText("GUILD_LANGUAGE_TRANSFORM_TITLE_STR").value_or(""));
    }
    if (GameObject* tips = go->findChild("bgsp/tips")) {
        // The symbol label is added at run time and works on the description label and the sprite.
        // A layout without the tips node has none, and initUI writes the text straight to the
        // description label.
        m_symbolLb = tips->AddComponent<SymbolLabel>();
        m_symbolLb->setLabelAndSprite(m_desLb.get(), m_resSp.get());
    }
    if (GameObject* bgsp = go->findChild("bgsp")) {
        if (auto* tween = bgsp->GetComponent<engine::ui::TweenScale>()) {
            tween->method = engine::ui::UITweener::Method::EaseOut;
        }
    }
    // The box goes by the name of its kind of dialog, known only once its dialog has come.
    closeOnRelease(m_closeBtn.get(), {}, CloseSound::Back, [self = engine::Ref<MessageBox>(this)] {
        if (self) {
            self->hidden();
        }
    });
    // Set once the widgets are bound; until then initUI returns early. The call after it serves a
    // dialog that arrived before _Awake.
    isInit = true;
    initUI();
}

void MessageBox::setData(std::shared_ptr<DialogVo> vo) {
    if (!vo) {
        LoggerHelper::Error("MessageBox: opened without a dialog");
        return;
    }
    // Replaces an earlier dialog; initUI then lays the box out again, so one box can serve several
    // dialogs in turn.
    m_data = std::move(vo);
    initUI();
}

void MessageBox::initUI() {
    if (!isInit || !m_data) {
        return;
    }
    // Any button type other than ONE gets the two-button layout.
    if (m_data->showBtnType == DialogShowBtnType::ONE) {
        initOneBtnUI();
    } else {
        initTwoBtnUI();
    }
    if (m_closeBtn) {
        m_closeBtn->SetActive(m_data->IsshowcloseBtn);
    }
    // The colour is set before the text below. Its channels are written as parts of 255, so 46
    // becomes about 0.18.
    if (m_data->IsBanding && m_symbolLb) {
        m_symbolLb->setLabelbunding(engine::Color{46.0f / 255.0f, 13.0f / 255.0f, 5.0f / 255.0f, 1.0f});
    }
    if (m_symbolLb) {
        m_symbolLb->setText(m_data->info);
    } else if (m_desLb) {
        m_desLb->setText(m_data->info);
    }
}

void MessageBox::initOneBtnUI() {
    // Both layouts set the visibility of all three buttons, so nothing stays behind when the box
    // last showed the other one.
    for (GameObject* b : {m_leftBtn.get(), m_rightBtn.get()}) {
        if (b) {
            b->SetActive(false);
        }
    }
    if (m_midBtn) {
        m_midBtn->SetActive(true);
    }
    setLabel(m_midLb.get(), m_data->btnMidstr, "Common_notice_text_0001");
    // Each layout replaces the handlers, so a button never calls twice.
    widget::onClick(m_midBtn.get(), this, [](MessageBox& s) { s.onMid(); });
}

void MessageBox::initTwoBtnUI() {
    for (GameObject* b : {m_leftBtn.get(), m_rightBtn.get()}) {
        if (b) {
            b->SetActive(true);
        }
    }
    if (m_midBtn) {
        m_midBtn->SetActive(false);
    }
    setLabel(m_leftLb.get(), m_data->btnLeftstr, "Common_notice_text_0001");
    // The two sides have different default keys; the left one shares its default with the middle
    // button.
    setLabel(m_rightLb.get(), m_data->btnRightstr, "Common_notice_text_0002");
    widget::onClick(m_leftBtn.get(), this, [](MessageBox& s) { s.onLeft(); });
    widget::onClick(m_rightBtn.get(), this, [](MessageBox& s) { s.onRight(); });
}

// Callers check m_data first. An empty action is allowed: the button then just closes the box.
void MessageBox::press(const DialogCallback& action) {
    // The dialog stays alive through its action, which may open the next dialog. The action may
    // also close every window (the way back to the login does), this box among them: then there
    // is nothing left to hide.
    std::shared_ptr<DialogVo> keep = m_data;
    // Turns null when the box is destroyed during the action, which the check before hidden()
    // relies on.
    const engine::Ref<MessageBox> self(this);
    if (action) {
        action(MessageResult{});
    }
    if (self) {
        self->hidden();
    }
}

void MessageBox::onLeft() {
    if (m_data) {
        press(m_data->btnLeftFunc);
    }
}

void MessageBox::onRight() {
    if (m_data) {
        press(m_data->btnRightFunc);
    }
}

void MessageBox::onMid() {
    if (m_data) {
        press(m_data->btnMidFunc);
    }
}

// A tap outside counts just for dialogs marked isAutoClose. It runs closeFunc, unlike the close
// button, which hides the box without calling an action.
void MessageBox::onClickOutOfSelf() {
    if (!m_data || !m_data->isAutoClose) {
        return;
    }
    press(m_data->closeFunc);
}

// Empty without a dialog or for a type other than the two below. A new dialog type needs a case
// here, or hidden() finds no name and leaves the box open.
std::string_view MessageBox::wndName() const {
    if (!m_data) {
        return {};
    }
    if (m_data->dialogType == DialogVo::DIALOG_TYPE_COMMON) {
        return WndNameDefine::COMMON_DIALOG;
    }
    if (m_data->dialogType == DialogVo::DIALOG_TYPE_TOP) {
        return WndNameDefine::TOP_DIALOG;
    }
    return {};
}

void MessageBox::hidden() {
    const std::string_view name = wndName();
    // An empty name means there is no window to address, so the call does nothing.
    if (!name.empty()) {
        Global::use<PopWindowManager>().hide(name, {});
    }
}

} // namespace kt
