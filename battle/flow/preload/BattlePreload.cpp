#include "battle/flow/preload/BattlePreload.h"

#include "battle/core/BattleBag.h"
#include "battle/core/BattleBaseController.h"
#include "battle/core/BattleCore.h"
#include "battle/core/BattleSkillData.h"
#include "battle/core/BattleTables.h"
#include "battle/flow/preload/BattlePreloadWiring.h"
#include "core/preload/PreloadManager.h"
#include "defs/AttrKeyDefine.h"
#include "world/data/BaseData.h"

namespace kt {

namespace {

using A = AttrKeyDefine;

void preloadSkill(const BattleActiveSkillData& skill, PreloadManager& preload) {
    preload.preLoadSkill(preloadSkillOf(skill));
}

// A unit of the first wave fights with the skills the battle built for it, which are the ones to
// show; its own model is the battle's to load.
void preloadBuiltTeam(const BattleCore& core, const qz_net::team_bdata& team, PreloadManager& preload) {
    for (const qz_net::hero_bdata& member : team.members) {
        const BattleUnitPtr unit = core.getCreatureById(member.hero_info.objectid);
        if (!unit) {
            continue;
        }
        if (const auto& normal = unit->normalSkill()) {
            preloadSkill(*normal, preload);
        }
        for (const auto& skill : unit->skills()) {
            preloadSkill(*skill, preload);
        }
    }
}

} // namespace

void queueBattlePreload(const BattleCore& core, PreloadManager& preload) {
    const BattleContext& ctx = core.context();
    for (const auto* side : {&ctx.data().p_attack, &ctx.data().p_defense}) {
        for (const qz_net::team_bdata& team : *side) {
            if (team.sn == 1) {
                preloadBuiltTeam(core, team, preload);
            } else {
                preLoadUnInFirstWaveTeamRes(team, ctx.tables(), preload);
            }
        }
    }
}

void preLoadUnInFirstWaveTeamRes(const qz_net::team_bdata& team, const BattleTables& tables, PreloadManager& preload) {
    for (const qz_net::hero_bdata& member : team.members) {
        preLoadSkillRes(member.main_skillid, member.skillids, member.skill_adds, tables, preload);
        const World::BaseData bag(member.hero_info.attrs, member.hero_info.objectid, {});
        const int32_t model = BattleBag::int32Of(bag, A::ATTR_CLOTH_DISPLAYID);
        // A unit without a model has nothing to build ahead.
        if (model != 0) {
            preload.preloadModel(model, BattleBag::int32Of(bag, A::ATTR_RIDE_PROTOID),
                                 BattleBag::int32Of(bag, A::ATTR_RIDE_UPGRADE_LEVEL));
        }
    }
}

// Set up as the battle sets up the skills of the units it builds, so that what is loaded ahead
// is what the wave will fight with.
void preLoadSkillRes(int32_t mainSkillid, const std::vector<int32_t>& skillids, const std::vector<int32_t>& skilladds,
                     const BattleTables& tables, PreloadManager& preload) {
    auto setUp = [&](int32_t id) {
        BattleActiveSkillData skill;
        // A skill that cannot be set up is reported when the battle builds the unit; here it only
        // has nothing to load.
        (void)skill.initDataByServer(tables, id, skilladds);
        return skill;
    };
    preloadSkill(setUp(mainSkillid), preload);
    for (int32_t id : skillids) {
        if (isActiveSkill(tables, id)) {
            preloadSkill(setUp(id), preload);
        }
    }
}

} // namespace kt
