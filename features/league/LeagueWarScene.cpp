/*
 * True while the current scene is the camp scene; false before the scene manager exists.
 */
#include "features/league/LeagueWarScene.h"

#include "core/Global.h"
#include "defs/SceneDefine.h"
#include "world/scene/SceneManager.h"

namespace kt {

bool LeagueWarScene::getIsInLeagueWarScene() {
    return Global::get<SceneManager>() && Global::get<SceneManager>()->SceneId() == SceneDefine::SCENE_ID_CAMP;
}

} // namespace kt
