#include "features/league/LeagueWarScene.h"

#include "core/Global.h"
#include "world/scene/SceneManager.h"

namespace kt {

bool LeagueWarScene::getIsInLeagueWarScene() {
    return Global::sceneMgr && Global::sceneMgr->SceneId() == LEAGUE_WAR_SCENE_ID;
}

} // namespace kt
