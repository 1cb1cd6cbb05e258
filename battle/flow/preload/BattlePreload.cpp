#include "battle/flow/preload/BattlePreload.h"

#include "battle/core/BattleBag.h"
#include "battle/core/BattleBaseController.h"
#include "battle/core/BattleCore.h"
#include "battle/core/BattleSkillData.h"
#include "battle/core/BattleTables.h"
#include "battle/flow/preload/BattlePreloadWiring.h"
#include "core/preload/PreloadManager.h"
#include "defs/AttrKeyDefine.h"
#include "defs/GameValueDefine.h"
#include "defs/SpellEffectDefine.h"
#include "world/data/BaseData.h"

#include <set>

namespace kt {

namespace {

using A = AttrKeyDefine;

// Queues skills, and with each skill that summons the creature it brings: its model, the effects of
// its birth and of its end, and its own skills, which it fights with only once it has joined. Each creature is
// walked once, so a creature that summons its own kind ends the walk.
class SkillPreload {
public:
    SkillPreload(const BattleTables& tables, PreloadManager& preload) : m_tables(tables), m_preload(preload) {}

    void skill(const BattleActiveSkillData& skill) {
        m_preload.preLoadSkill(preloadSkillOf(skill));
        const SkillEffectData& effects = skill.m_skillbuffData.m_skilleffectData;
        for (size_t i = 0; i < effects.m_types.size(); ++i) {
            const std::vector<int32_t>& args = effects.m_argsList[i];
            if (effects.m_types[i] == SpellEffectDefine::SPELL_EFFECT_ACTIVE_CALL && args.size() >= 2) {
                // The skill's own preload brings the model of a summon of its first effect.
                summon(args[1], i != 0);
            }
        }
    }

    // The active skills of a unit the battle has not built, set up as the battle sets them up.
    void skillsOf(int32_t mainSkillid, const std::vector<int32_t>& skillids, const std::vector<int32_t>& skilladds) {
        auto setUp = [&](int32_t id) {
            BattleActiveSkillData s;
            // A skill that cannot be set up is reported when the battle builds the unit; here it
            // only has nothing to load.
            (void)s.initDataByServer(m_tables, id, skilladds);
            return s;
        };
        skill(setUp(mainSkillid));
        for (int32_t id : skillids) {
            if (isActiveSkill(m_tables, id)) {
                skill(setUp(id));
            }
        }
    }

private:
    void summon(int32_t creatureId, bool withModel) {
        if (!m_creatures.insert(creatureId).second) {
            return;
        }
        if (m_creatures.size() == 1) {
            // What every summon shows: its birth, and its end when its time runs out.
            m_preload.preloadEffectFx(GameValueDefine::EFFECT_ID_SKILL_CALL_MONSTER);
            m_preload.preloadEffectFx(GameValueDefine::EFFECT_ID_DYNAMIC_DISPARE);
        }
        // A summon without its row does not happen.
        const Proto::creature_protoItem* row = m_tables.creatures().Find(static_cast<int64_t>(creatureId));
        if (!row) {
            return;
        }
        if (withModel && row->modelid != 0) {
            m_preload.preloadModel(row->modelid, 0, 0);
        }
        // A summon fights without skill additions.
        skillsOf(row->normalskill, row->skills, {});
    }

    const BattleTables& m_tables;
    PreloadManager& m_preload;
    std::set<int32_t> m_creatures;
};

// A unit of the first wave fights with the skills the battle built for it, which are the ones to
// show; its own model is the battle's to load.
void preloadBuiltTeam(const BattleCore& core, const qz_net::team_bdata& team, SkillPreload& skills) {
    for (const qz_net::hero_bdata& member : team.members) {
        const BattleUnitPtr unit = core.getCreatureById(member.hero_info.objectid);
        if (!unit) {
            continue;
        }
        if (const auto& normal = unit->normalSkill()) {
            skills.skill(*normal);
        }
        for (const auto& skill : unit->skills()) {
            skills.skill(*skill);
        }
    }
}

void preloadLaterTeam(const qz_net::team_bdata& team, SkillPreload& skills, PreloadManager& preload) {
    for (const qz_net::hero_bdata& member : team.members) {
        skills.skillsOf(member.main_skillid, member.skillids, member.skill_adds);
        const World::BaseData bag(member.hero_info.attrs, member.hero_info.objectid, {});
        const int32_t model = BattleBag::int32Of(bag, A::ATTR_CLOTH_DISPLAYID);
        // A unit without a model has nothing to build ahead.
        if (model != 0) {
            preload.preloadModel(model, BattleBag::int32Of(bag, A::ATTR_RIDE_PROTOID),
                                 BattleBag::int32Of(bag, A::ATTR_RIDE_UPGRADE_LEVEL));
        }
    }
}

} // namespace

void queueBattlePreload(const BattleCore& core, PreloadManager& preload) {
    const BattleContext& ctx = core.context();
    // One walk for the whole battle: a creature that several skills summon is loaded once.
    SkillPreload skills(ctx.tables(), preload);
    for (const auto* side : {&ctx.data().p_attack, &ctx.data().p_defense}) {
        for (const qz_net::team_bdata& team : *side) {
            if (team.sn == 1) {
                preloadBuiltTeam(core, team, skills);
            } else {
                preloadLaterTeam(team, skills, preload);
            }
        }
    }
}

void queueUnitPreload(const BattleBaseController& unit, PreloadManager& preload) {
    preload.preloadEffectFx(GameValueDefine::EFFECT_ID_SKILL_CALL_MONSTER);
    preload.preloadEffectFx(GameValueDefine::EFFECT_ID_DYNAMIC_DISPARE);
    SkillPreload skills(unit.core().context().tables(), preload);
    if (const auto& normal = unit.normalSkill()) {
        skills.skill(*normal);
    }
    for (const auto& skill : unit.skills()) {
        skills.skill(*skill);
    }
}

void preLoadUnInFirstWaveTeamRes(const qz_net::team_bdata& team, const BattleTables& tables, PreloadManager& preload) {
    SkillPreload skills(tables, preload);
    preloadLaterTeam(team, skills, preload);
}

void preLoadSkillRes(int32_t mainSkillid, const std::vector<int32_t>& skillids, const std::vector<int32_t>& skilladds,
                     const BattleTables& tables, PreloadManager& preload) {
    SkillPreload(tables, preload).skillsOf(mainSkillid, skillids, skilladds);
}

} // namespace kt
