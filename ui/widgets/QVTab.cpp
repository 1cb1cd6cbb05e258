/*
 * Keeps buttons in the order they were added and works with their positions as tab indexes.
 * Touches arrive as game objects, which indexOf turns into indexes. A click then goes through
 * SetCrtTabIndex, which moves the selection and raises OnTabChange, while a press only records the
 * index and raises OnTabPress. Both paths check the switched-off list first and leave the
 * selection alone when the tab is on it.
 */
#include "ui/widgets/QVTab.h"

#include "core/log/LoggerHelper.h"
#include "engine/ui/UIButton.h"
#include "ui/widgets/TabSupport.h"

namespace kt {

using engine::GameObject;
using engine::ui::UIButton;

void QVTab::addBtn(UIButton* btn) {
    // Stored before the null check, so a missing button still takes a place: with the second of
    // three missing, the third keeps index 2.
    tabs.emplace_back(btn);
    if (!btn) {
        LoggerHelper::Error("QVTab: a missing button was added");
        return;
    }
    routeTabTouches(btn, this);
}

UIButton* QVTab::getBtn(int32_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= tabs.size()) {
        return nullptr;
    }
    return tabs[static_cast<size_t>(index)].get();
}

int32_t QVTab::indexOf(GameObject* go) const {
    UIButton* b = go ? go->findComponent<UIButton>() : nullptr;
    // Returning here also keeps a null button from matching an empty entry in tabs.
    if (!b) {
        return -1;
    }
    for (size_t i = 0; i < tabs.size(); ++i) {
        if (tabs[i].get() == b) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

bool QVTab::isDisabled(int32_t index) const {
    return isTabOff(disableTabs, index);
}

void QVTab::setButtonEnabled(int32_t index, bool on) const {
    if (UIButton* b = getBtn(index)) {
        b->setIsEnabled(on);
    }
}

void QVTab::OnTabClick(GameObject* go) {
    SetCrtTabIndex(indexOf(go));
}

void QVTab::SetCrtTabIndex(int32_t index) {
    if (isDisabled(index)) {
        OnDisableTabClick.emitAs("QVTab.OnDisableTabClick", index);
        return;
    }
    // The old button is enabled before the new one is disabled, so choosing the current tab again
    // leaves it disabled. Going from 0 to 2 enables button 0, sets crtIndex to 2, disables button
    // 2 if isSetEnabled is on, and raises OnTabChange with 2. A negative index clears the
    // selection and raises nothing.
    if (crtIndex >= 0) {
        setButtonEnabled(crtIndex, true);
    }
    crtIndex = index;
    if (index < 0) {
        return;
    }
    if (isSetEnabled) {
        setButtonEnabled(index, false);
    }
    OnTabChange.emitAs("QVTab.OnTabChange", index);
}

void QVTab::OnTabPressed(GameObject* go, bool pressed) {
    int32_t index = indexOf(go);
    if (isDisabled(index)) {
        OnDisableTabClick.emitAs("QVTab.OnDisableTabClick", index);
        return;
    }
    crtIndex = index;
    if (index < 0) {
        return;
    }
    OnTabPress.emitAs("QVTab.OnTabPress", index, pressed);
}

void QVTab::OnSetSelected(int32_t index, const std::string& spname, const std::string& normalname) {
    // Only an index past the end is refused. A negative one matches no tab, so all buttons get the
    // normal sprite and are enabled.
    if (index >= static_cast<int32_t>(tabs.size())) {
        return;
    }
    for (size_t i = 0; i < tabs.size(); ++i) {
        UIButton* b = tabs[i].get();
        if (!b) {
            continue;
        }
        if (static_cast<int32_t>(i) == index) {
            b->setNormalSprite(spname);
            if (isSetEnabled) {
                b->setIsEnabled(false);
            }
        } else {
            b->setNormalSprite(normalname);
            b->setIsEnabled(true);
        }
    }
}

void QVTab::SetDisableIndex(int32_t index) {
    if (switchTabOff(disableTabs, index, tabs.size()) && index == crtIndex) {
        crtIndex = -1;
        setButtonEnabled(index, false);
    }
}

void QVTab::ResetDisableIndex(int32_t index) {
    switchTabOn(disableTabs, index, tabs.size());
}

} // namespace kt
