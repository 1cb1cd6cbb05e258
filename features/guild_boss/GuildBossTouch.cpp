/*
 * Turns touches on the scene's colliders into calls on the boss whose model was hit: a touch sets
 * its chosen state, a move or click clears it, and a click then goes on to the boss itself.
 */
#include "features/guild_boss/GuildBossTouch.h"

#include "engine/GameObject.h"
#include "engine/ui/BoxCollider.h"
#include "features/guild_boss/GuildBossManager.h"

namespace kt {

void GuildBossTouch::onTouchCollider(engine::ui::BoxCollider* co) {
    // A null collider never reaches the lookup.
    if (GuildBossEntity* boss = co ? Global::use<GuildBossManager>().getBossDataByModel(co->gameObject()) : nullptr) {
        boss->setChoose(true);
    }
}

void GuildBossTouch::onMoveUpCollider(engine::GameObject* go) {
    if (GuildBossEntity* boss = Global::use<GuildBossManager>().getBossDataByModel(go)) {
        boss->setChoose(false);
    }
}

void GuildBossTouch::onClickCollider(engine::GameObject* go) {
    if (GuildBossEntity* boss = Global::use<GuildBossManager>().getBossDataByModel(go)) {
        boss->setChoose(false);
        boss->onClickBoss();
    }
}

} // namespace kt
