/*
 * Helpers that tolerate missing input: a null sprite, control or object, or a skill with no table
 * row, ends the call with nothing changed. The manager comes from Global and the tip goes out
 * through an installed hook, so callers need neither feature at hand.
 */
#include "battle/flow/lineup/LineupUi.h"

#include "battle/flow/lineup/LineupServices.h"
#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "tables/RowLookup.h"
#include "tables/skill_college.h"
#include "ui/utils/UIUtils.h"

#include <vector>

namespace kt::lineup_ui {

EmBattleManager* manager() {
    return Global::get<EmBattleManager>().get();
}

void setSkillIcon(engine::ui::UISprite* sprite, int32_t skillId) {
    if (!sprite) {
        return;
    }
    const auto* row = Proto::findRow<Proto::skill_proto>(static_cast<int64_t>(skillId));
    if (!row) {
        return;
    }
    sprite->setSpriteName(std::string(row->icon));
}

// Skill id 0 is passed on like any other, which is how a caller clears a control's tip.
void setSkillTip(engine::Component* control, int32_t skillId, int32_t posY) {
    if (control) {
        LineupHooks::call("skill tips", &LineupServices::setSkillTip, control->gameObject(), skillId, posY);
    }
}

void disableColliders(engine::GameObject* go) {
    if (!go) {
        return;
    }
    std::vector<engine::ui::BoxCollider*> all;
    go->GetComponentsInChildren(all, true);
    for (auto* c : all) {
        c->setEnabled(false);
    }
}

} // namespace kt::lineup_ui
