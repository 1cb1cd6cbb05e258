#pragma once
// What the quest board's windows and manager share: the sprite below a node, and the tutorial's
// next step and stop (nothing while no tutorial manager runs).
#include "core/Global.h"
#include "engine/GameObject.h"
#include "engine/ui/UISprite.h"
#include "features/guide/GuideManager.h"

#include <string_view>

namespace kt::quest_board {

inline engine::ui::UISprite* spriteAt(engine::GameObject* root, std::string_view path) {
    engine::GameObject* go = root ? root->findChild(path) : nullptr;
    return go ? go->GetComponent<engine::ui::UISprite>() : nullptr;
}

inline void nextGuideStep() {
    if (Global::guideMgr) {
        Global::guideMgr->execuitNextGuide();
    }
}

inline void stopGuide() {
    if (Global::guideMgr) {
        Global::guideMgr->stopGuide();
    }
}

} // namespace kt::quest_board
