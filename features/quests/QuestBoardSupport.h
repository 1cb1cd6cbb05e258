#pragma once
// What the quest board's windows and manager share: the tutorial's next step and stop (nothing
// while no tutorial manager runs).
#include "core/Global.h"
#include "engine/GameObject.h"
#include "engine/ui/UISprite.h"
#include "features/guide/GuideManager.h"

#include <string_view>

namespace kt::quest_board {

inline void nextGuideStep() {
    if (Global::get<GuideManager>()) {
        Global::get<GuideManager>()->execuitNextGuide();
    }
}

inline void stopGuide() {
    if (Global::get<GuideManager>()) {
        Global::get<GuideManager>()->stopGuide();
    }
}

} // namespace kt::quest_board
