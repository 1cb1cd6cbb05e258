/*
 * Builds its list of tabs on waking from the buttons below it, listens to their clicks and selects
 * index 0. A click carries its button, which onButtonClick looks up in tabs before SetCrtTabIndex
 * moves the selection. OnTabChange carries no index, so listeners read it from Crtindex, which is
 * already updated by then.
 */
#include "ui/widgets/QVTabbar.h"

#include "engine/ui/UIButton.h"
#include "ui/widgets/TabSupport.h"

namespace kt {

using engine::ui::UIButton;

void QVTabbar::_Awake() {
    KetravoBehaviour::_Awake();
    disableTabs.clear();
    tabs.clear();
    m_clicks.clear();
    std::vector<UIButton*> found;
    gameObject()->GetComponentsInChildren(found, true);
    for (UIButton* b : found) {
        // Active ones: switched on, as is every object between them and the bar. Read from the
        // objects' own switches, as the bar may wake before its children count as active.
        bool active = true;
        // Walks from the button up to the bar, leaving the bar itself out. A button that is on
        // inside a group that is off is skipped and takes no index, so later buttons move up.
        for (engine::GameObject* g = b->gameObject(); g && g != gameObject(); g = g->parent()) {
            active = active && g->activeSelf();
        }
        if (!active) {
            continue;
        }
        tabs.emplace_back(b);
        b->gameObject()->GetOrAddComponent<TabButton>();
        engine::Ref<UIButton> btn(b);
        m_clicks += b->onClick.connect(*this, [this, btn] { onButtonClick(btn.get()); });
    }
    // Has to follow the loop, since the first button can be disabled only once it is in tabs.
    SetCrtTabIndex(0);
}

void QVTabbar::_OnDestroy() {
    m_clicks.clear();
    KetravoBehaviour::_OnDestroy();
}

void QVTabbar::onButtonClick(UIButton* btn) {
    int32_t index = -1;
    for (size_t i = 0; i < tabs.size(); ++i) {
        // The null test keeps a click without a live button from matching an emptied entry; such a
        // click ends as index -1.
        if (btn && tabs[i].get() == btn) {
            index = static_cast<int32_t>(i);
            break;
        }
    }
    SetCrtTabIndex(index);
}

bool QVTabbar::isDisabled(int32_t index) const {
    return isTabOff(disableTabs, index);
}

void QVTabbar::setButtonEnabled(int32_t index, bool on) const {
    if (index < 0 || static_cast<size_t>(index) >= tabs.size()) {
        return;
    }
    if (UIButton* b = tabs[static_cast<size_t>(index)].get()) {
        b->setIsEnabled(on);
    }
}

void QVTabbar::SetCrtTabIndex(int32_t index) {
    if (isDisabled(index)) {
        OnDisableTabClick.emitAs("QVTabbar.OnDisableTabClick", index);
        return;
    }
    if (crtIndex >= 0) {
        setButtonEnabled(crtIndex, true);
    }
    crtIndex = index;
    if (index < 0) {
        return;
    }
    setButtonEnabled(index, false);
    OnTabChange.emitAs("QVTabbar.OnTabChange");
}

void QVTabbar::SetDisableIndex(int32_t index) {
    if (switchTabOff(disableTabs, index, tabs.size()) && index == crtIndex) {
        crtIndex = -1;
        // The current tab's button was disabled, so it is enabled again to let taps through.
        // Switching off current tab 2 leaves crtIndex at -1, and the next tap on it raises
        // OnDisableTabClick with 2.
        setButtonEnabled(index, true);
    }
}

void QVTabbar::ResetDisableIndex(int32_t index) {
    switchTabOn(disableTabs, index, tabs.size());
}

} // namespace kt
