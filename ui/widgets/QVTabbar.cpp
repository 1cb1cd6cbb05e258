#include "ui/widgets/QVTabbar.h"

#include "engine/ui/UIButton.h"

#include <algorithm>

namespace kt {

using engine::ui::UIButton;

void QVTabbar::_Awake() {
    KetravoBehaviour::_Awake();
    disableTabs.clear();
    tabs.clear();
    m_clickIds.clear();
    std::vector<UIButton*> found;
    gameObject()->GetComponentsInChildren(found, true);
    engine::Ref<QVTabbar> self(this);
    for (UIButton* b : found) {
        // Active ones: switched on, as is every object between them and the bar. Read from the
        // objects' own switches, as the bar may wake before its children count as active.
        bool active = true;
        for (engine::GameObject* g = b->gameObject(); g && g != gameObject(); g = g->parent()) {
            active = active && g->activeSelf();
        }
        if (!active) {
            continue;
        }
        tabs.emplace_back(b);
        engine::Ref<UIButton> btn(b);
        m_clickIds.push_back(b->onClick.add([self, btn] {
            if (QVTabbar* bar = self.get()) {
                bar->onButtonClick(btn.get());
            }
        }));
    }
    SetCrtTabIndex(0);
}

void QVTabbar::_OnDestroy() {
    for (size_t i = 0; i < tabs.size() && i < m_clickIds.size(); ++i) {
        if (UIButton* b = tabs[i].get()) {
            b->onClick.remove(m_clickIds[i]);
        }
    }
    m_clickIds.clear();
    KetravoBehaviour::_OnDestroy();
}

void QVTabbar::onButtonClick(UIButton* btn) {
    int32_t index = -1;
    for (size_t i = 0; i < tabs.size(); ++i) {
        if (btn && tabs[i].get() == btn) {
            index = static_cast<int32_t>(i);
            break;
        }
    }
    SetCrtTabIndex(index);
}

bool QVTabbar::isDisabled(int32_t index) const {
    return std::find(disableTabs.begin(), disableTabs.end(), index) != disableTabs.end();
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
        OnDisableTabClick.raise("QVTabbar.OnDisableTabClick", index);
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
    OnTabChange.raise("QVTabbar.OnTabChange");
}

void QVTabbar::SetDisableIndex(int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(tabs.size()) || isDisabled(index)) {
        return;
    }
    disableTabs.push_back(index);
    if (index == crtIndex) {
        crtIndex = -1;
        setButtonEnabled(index, true);
    }
}

void QVTabbar::ResetDisableIndex(int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(tabs.size())) {
        return;
    }
    auto it = std::find(disableTabs.begin(), disableTabs.end(), index);
    if (it != disableTabs.end()) {
        disableTabs.erase(it);
    }
}

} // namespace kt
