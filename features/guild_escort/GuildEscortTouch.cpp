#include "features/guild_escort/GuildEscortTouch.h"

#include "defs/WndNameDefine.h"
#include "engine/GameObject.h"
#include "features/guild_escort/GuildEscortManager.h"
#include "ui/windows/PopWindowManager.h"

namespace kt {

void GuildEscortTouch::onClickCollider(engine::GameObject* go) {
    if (GuildEscortCarVo* car = Global::use<GuildEscortManager>().getCarDataByModel(go)) {
        // The window finds the van by its id when it opens: a van gone by then shows nothing.
        Global::use<PopWindowManager>().open(WndNameDefine::GUILDESCORT_TEAM_INFO_NAME, Args{car->p_carId});
    }
}

} // namespace kt
