/*
 * Brings the player back to the main city and opens the guild window there. The work is left to a
 * scene-change callback, registered before the change is started, which preloads the guild hall
 * and hands it the opening step.
 */
#include "features/guild/GuildHallReturn.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/LoadingDefine.h"
#include "defs/WndNameDefine.h"
#include "features/login/loading/LoadingManager.h"
#include "features/world_map/WorldCityBuilding.h"
#include "features/world_map/WorldManager.h"
#include "ui/windows/PopWindowManager.h"

#include <string>
#include <utility>

namespace kt {

void backToGuildHall(std::string_view who, Args guildWndArgs) {
    Global::use<WorldManager>().addSceneChangedFunc(
        [who = std::string(who), guildWndArgs = std::move(guildWndArgs)](const Args&) {
            // Holds its own copy of the arguments, as preLoad may run it after the scene callback
            // has ended. The loading screen is hidden only in here, so both branches below must
            // lead to it.
            auto open = [guildWndArgs] {
                Global::use<PopWindowManager>().open(WndNameDefine::GUILD_WND_NAME, guildWndArgs);
                if (Global::get<LoadingManager>()) {
                    Global::use<LoadingManager>().HideLoading(Module::LoadingDefine::LoadingType::CHANGE_SCENE);
                }
            };
            WorldCityBuilding* hall = Global::use<WorldManager>().getBuilding(MainCityCameraType::Guild);
            if (!hall) {
                LoggerHelper::WarningF("{}: the city has no guild hall; the guild window opens without it", who);
                open();
                return;
            }
            hall->preLoad(open, {}, true);
        },
        {}, SceneCallPriority::CLICK_WND, {}, true);
    Global::use<WorldManager>().backToMainCity(true);
}

} // namespace kt
