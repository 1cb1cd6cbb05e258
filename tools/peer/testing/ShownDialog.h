#pragma once
// The dialog the client shows, through the message box the composition installs: what it asks
// (its dialog record) and its buttons pressed as the player presses them.
#include "core/Global.h"
#include "defs/WndNameDefine.h"
#include "engine/GameObject.h"
#include "engine/ui/UIEventListener.h"
#include "features/player/MessageBox.h"
#include "ui/windows/PopWindowManager.h"

#include <string_view>

namespace kt::testing {

// The top dialog while one shows, else the common one; none while neither shows.
inline MessageBox* shownDialog() {
    const auto windows = Global::get<PopWindowManager>();
    if (!windows) {
        return nullptr;
    }
    for (std::string_view name : {WndNameDefine::TOP_DIALOG, WndNameDefine::COMMON_DIALOG}) {
        auto* box = dynamic_cast<MessageBox*>(windows->getWndByname(name));
        if (box && box->data() && box->gameObject()->activeInHierarchy()) {
            return box;
        }
    }
    return nullptr;
}

// A tap on a button of the box, when it shows; false when it does not (or has no handler).
inline bool pressDialogButton(engine::GameObject* button) {
    if (!button || !button->activeInHierarchy()) {
        return false;
    }
    auto& click = engine::ui::UIEventListener::get(button)->onClick;
    if (!click) {
        return false;
    }
    click(button);
    return true;
}

} // namespace kt::testing
