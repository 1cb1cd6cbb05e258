#include "features/league/LeagueWarScene.h"

#include "core/Global.h"
#include "world/scene/SceneManager.h"

namespace kt {

bool LeagueWarScene::getIsInLeagueWarScene() {
    return Global::get<SceneManager>() && Global::get<SceneManager>()->SceneId() == LEAGUE_WAR_SCENE_ID;
}

} // namespace kt
