#include "ui/widgets/QVTab.h"

#include "core/log/LoggerHelper.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventListener.h"

#include <algorithm>

namespace kt {

using engine::GameObject;
using engine::ui::UIButton;

QVTab::QVTab() : m_token(std::make_shared<Token>(Token{this})) {}

QVTab::~QVTab() {
    m_token->self = nullptr;
}

void QVTab::addBtn(UIButton* btn) {
    tabs.emplace_back(btn);
    if (!btn) {
        LoggerHelper::Error("QVTab: a missing button was added");
        return;
    }
    auto* listener = engine::ui::UIEventListener::get(btn->gameObject());
    std::weak_ptr<Token> weak = m_token;
    listener->onClick = [weak](GameObject* go) {
        if (auto t = weak.lock(); t && t->self) {
            t->self->OnTabClick(go);
        }
    };
    listener->onPress = [weak](GameObject* go, bool pressed) {
        if (auto t = weak.lock(); t && t->self) {
            t->self->OnTabPressed(go, pressed);
        }
    };
}

UIButton* QVTab::getBtn(int32_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= tabs.size()) {
        return nullptr;
    }
    return tabs[static_cast<size_t>(index)].get();
}

int32_t QVTab::indexOf(GameObject* go) const {
    UIButton* b = go ? go->findComponent<UIButton>() : nullptr;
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
    return std::find(disableTabs.begin(), disableTabs.end(), index) != disableTabs.end();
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
        OnDisableTabClick.raise("QVTab.OnDisableTabClick", index);
        return;
    }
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
    OnTabChange.raise("QVTab.OnTabChange", index);
}

void QVTab::OnTabPressed(GameObject* go, bool pressed) {
    int32_t index = indexOf(go);
    if (isDisabled(index)) {
        OnDisableTabClick.raise("QVTab.OnDisableTabClick", index);
        return;
    }
    crtIndex = index;
    if (index < 0) {
        return;
    }
    OnTabPress.raise("QVTab.OnTabPress", index, pressed);
}

void QVTab::OnSetSelected(int32_t index, const std::string& spname, const std::string& normalname) {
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
    if (index < 0 || index >= static_cast<int32_t>(tabs.size()) || isDisabled(index)) {
        return;
    }
    disableTabs.push_back(index);
    if (index == crtIndex) {
        crtIndex = -1;
        setButtonEnabled(index, false);
    }
}

void QVTab::ResetDisableIndex(int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(tabs.size())) {
        return;
    }
    auto it = std::find(disableTabs.begin(), disableTabs.end(), index);
    if (it != disableTabs.end()) {
        disableTabs.erase(it);
    }
}

} // namespace kt
