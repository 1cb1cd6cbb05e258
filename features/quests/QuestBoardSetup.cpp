#include "features/quests/QuestBoardSetup.h"

#include "core/Global.h"
#include "engine/GameObject.h"
#include "engine/Signal.h"
#include "features/player/TipSources.h"
#include "features/quests/QuestBoardManager.h"
#include "features/quests/QuestTip.h"

namespace kt {

void installQuestBoardServices() {
    static engine::Connection tip;
    tip = TipSources::add(QuestBoardNames::TIP_KEY, [] { return taskManager().getTipVisible(); });
}

TaskMainUITip* attachQuestTip(engine::GameObject* node) {
    return node ? node->GetOrAddComponent<TaskMainUITip>() : nullptr;
}

} // namespace kt
