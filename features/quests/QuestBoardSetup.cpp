/*
 * Ties the quest board to the main screen and the internal quests by storing callbacks with their
 * owners. The callbacks look the manager up through Global at the moment they run, not at set-up.
 */
#include "features/quests/QuestBoardSetup.h"

#include "core/Global.h"
#include "defs/MainUIDefine.h"
#include "engine/GameObject.h"
#include "engine/Signal.h"
#include "features/mainui/QuestTipServices.h"
#include "features/player/TipSources.h"
#include "features/quests/InternalQuestServices.h"
#include "features/quests/QuestBoardManager.h"
#include "features/quests/QuestTip.h"

namespace kt {

void installQuestBoardServices() {
    static engine::Connection tip;
    tip = TipSources::add(MainUIDefine::TASKTIP, [] { return Global::use<TaskManager>().getTipVisible(); });
    QuestTipHooks::get().attachQuestTip = [](engine::GameObject& node) -> engine::Behaviour* {
        return attachQuestTip(&node);
    };
    // The internal quests' go-to leads to the board.
    InternalQuestHooks::get().questBoardOpenWnd = [] { Global::use<TaskManager>().OpenWnd(); };
}

TaskMainUITip* attachQuestTip(engine::GameObject* node) {
    if (!node) {
        return nullptr;
    }
    auto* tip = node->GetOrAddComponent<TaskMainUITip>();
    // The manager holds a single tip, so attaching to another node points its updates at the
    // component attached last.
    Global::use<TaskManager>().m_tip = engine::Ref<TaskMainUITip>(tip);
    return tip;
}

} // namespace kt
