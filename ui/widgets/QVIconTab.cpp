/*
 * Keeps a row of tabs in step with one current index. A touch is mapped to an index by its button;
 * a click is announced through OnTabChange without moving crtIndex, and the subscriber's call to
 * OnSetSelected then restyles the tabs and moves it. Presses change only the touched tab's look
 * for the moment. Indices follow the order in which tabs were added.
 */
#include "ui/widgets/QVIconTab.h"

#include "core/log/LoggerHelper.h"
#include "defs/ColorDefine.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "ui/widgets/TabSupport.h"

namespace kt {

using engine::Color;
using engine::GameObject;
using engine::ui::UIButton;

QVIconButton::QVIconButton(UIButton* tabBtn, engine::ui::UILabel* tabBtnLb, engine::ui::UISprite* tabiconSp,
                           std::string selectname, std::string normalname, int32_t indexcolor)
    : p_tabBtn(tabBtn), p_tabIconSp(tabiconSp), p_tabBtnLb(tabBtnLb), p_selectpath(std::move(selectname)),
      p_normalpath(std::move(normalname)), p_indexcolor(indexcolor) {}

// An empty sprite name switches that state from swapping the button's sprite to tinting it. Colour
// index 1 picks the first set of caption colours, any other value the second.
void QVIconButton::setIsSelected(bool selected) {
    const bool first = p_indexcolor == 1;
    const Color grey(NORMAL_GREY, NORMAL_GREY, NORMAL_GREY, 1.0f);
    UIButton* btn = p_tabBtn.get();
    if (selected) {
        if (btn) {
            if (!p_selectpath.empty()) {
                btn->setNormalSprite(p_selectpath);
            } else {
                btn->setDefaultColor(Color::white());
            }
        }
        if (auto* lb = p_tabBtnLb.get()) {
            lb->setColor(first ? ColorDefine::LeftTabSelectColor : ColorDefine::LeftTab2SelectColor);
            lb->setEffectColor(first ? ColorDefine::LeftTabSelect_OutLineColor
                                     : ColorDefine::LeftTab2Select_OutLineColor);
        }
        if (auto* icon = p_tabIconSp.get()) {
            icon->setColor(Color::white());
        }
        return;
    }
    if (btn) {
        if (!p_normalpath.empty()) {
            btn->setNormalSprite(p_normalpath);
        } else {
            btn->setDefaultColor(grey);
        }
        // Undoes the disabling that isSetEnabled gives the current tab, so a tab left behind can
        // be clicked again.
        btn->setIsEnabled(true);
    }
    if (auto* lb = p_tabBtnLb.get()) {
        lb->setColor(first ? ColorDefine::LeftTabNormalColor : ColorDefine::LeftTab2NormalColor);
        lb->setEffectColor(first ? ColorDefine::LeftTabNormal_OutLineColor : ColorDefine::LeftTab2Normal_OutLineColor);
    }
    if (auto* icon = p_tabIconSp.get()) {
        icon->setColor(grey);
    }
}

void QVIconTab::addBtn(const QVIconButton& btn) {
    // Added before the button is checked, so a tab without a button still takes up an index and
    // the later ones keep their places.
    tabs.push_back(btn);
    UIButton* b = btn.p_tabBtn.get();
    if (!b) {
        LoggerHelper::Error("QVIconTab: a tab without a button was added");
        return;
    }
    routeTabTouches(b, this);
}

QVIconButton* QVIconTab::getBtn(int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= tabs.size()) {
        return nullptr;
    }
    // Points into the vector, so the pointer must not be kept across addBtn, which may move the
    // tabs.
    return &tabs[static_cast<size_t>(index)];
}

int32_t QVIconTab::indexOf(GameObject* go) const {
    UIButton* b = go ? go->findComponent<UIButton>() : nullptr;
    for (size_t i = 0; i < tabs.size(); ++i) {
        // Without the check on b, a touch that has no button would match a tab whose button is
        // missing, as both are null.
        if (b && tabs[i].p_tabBtn.get() == b) {
            return static_cast<int32_t>(i);
        }
    }
    return 0;
}

void QVIconTab::setButtonEnabled(int32_t index, bool on) {
    if (QVIconButton* tab = getBtn(index)) {
        if (UIButton* b = tab->p_tabBtn.get()) {
            b->setIsEnabled(on);
        }
    }
}

void QVIconTab::OnTabClick(GameObject* go) {
    SetCrtTabIndex(indexOf(go));
}

// Enabling the current tab comes before disabling the new one, so that choosing the current tab
// again with isSetEnabled still leaves it disabled. A negative index only enables the current
// tab's button and raises no event.
void QVIconTab::SetCrtTabIndex(int32_t index) {
    if (crtIndex >= 0) {
        setButtonEnabled(crtIndex, true);
    }
    if (index < 0) {
        return;
    }
    if (isSetEnabled) {
        setButtonEnabled(index, false);
    }
    OnTabChange.emitAs("QVIconTab.OnTabChange", index);
}

void QVIconTab::OnTabPressed(GameObject* go, bool pressed) {
    int32_t index = indexOf(go);
    if (QVIconButton* tab = getBtn(index)) {
        if (pressed) {
            // With tab 2 current, pressing tab 0 lights it and releasing it greys it again; tab 2
            // itself stays lit after its release.
            tab->setIsSelected(true);
        } else if (index != crtIndex) {
            tab->setIsSelected(false);
        }
    }
    OnTabPress.emitAs("QVIconTab.OnTabPress", index, pressed);
}

// Raises no OnTabChange, so a handler of that event can call it without looping.
void QVIconTab::OnSetSelected(int32_t index) {
    // The size is cast to a signed type so that a negative index passes: it deselects every tab
    // and becomes the current index. An index past the end changes nothing.
    if (index >= static_cast<int32_t>(tabs.size())) {
        return;
    }
    for (size_t i = 0; i < tabs.size(); ++i) {
        if (static_cast<int32_t>(i) == index) {
            tabs[i].setIsSelected(true);
            if (isSetEnabled) {
                setButtonEnabled(index, false);
            }
        } else {
            tabs[i].setIsSelected(false);
            setButtonEnabled(static_cast<int32_t>(i), true);
        }
    }
    crtIndex = index;
}

} // namespace kt
