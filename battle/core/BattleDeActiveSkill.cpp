/*
 * Loads a passive skill's data from the tables and puts the skill to work on units, either on its
 * owner alone or on the owner's whole team. The manager of a receiving unit keeps one record per
 * skill key, and those records later drive both the display and the withdrawal. Skill data has to
 * be loaded before applyDeActiveSkills runs, and showDeActiveEffects has to come after it, since
 * it only walks records that already exist. A skill object is shared between its owner's list and
 * the records of the units it reaches.
 */
#include "battle/core/BattleDeActiveSkill.h"

#include "battle/core/BattleBaseController.h"
#include "battle/core/BattleCore.h"
#include "battle/core/BattleTables.h"
#include "defs/SkillDefine.h"
#include "tables/skill_college.h"

#include <fmt/format.h>

namespace kt {

Status BeActiveSkillData::initDataByServer(const BattleTables& tables, int32_t skillId,
                                           std::vector<int32_t> skilladds) {
    m_skillId = skillId;
    m_skilladdtion = std::move(skilladds);
    return resetSkill(tables);
}

// The additions merge into the effect data that intProtoData has just loaded, so the order of the
// two steps matters. Both run even when the first fails, and the first failure is the one
// returned.
Status BeActiveSkillData::resetSkill(const BattleTables& tables) {
    const Status rows = intProtoData(tables, replaceSkill(tables, m_skillId));
    const Status adds = addtionAttrbute(tables);
    return rows ? adds : rows;
}

int32_t BeActiveSkillData::replaceSkill(const BattleTables& tables, int32_t skillid) const {
    return SkillAdditions::replaceSkill(tables, skillid, m_skilladdtion);
}

Status BeActiveSkillData::intProtoData(const BattleTables& tables, int32_t skillId) {
    const auto* own = tables.passiveSkills().Find(static_cast<int64_t>(m_skillId));
    p_deactiveType = own ? own->effecttype : 0;
    p_skilleffectData = own ? SkillEffectData::fromTables(tables, own->effectid) : SkillEffectData{};
    // Only the display follows a replacement: if 101 is replaced by 205, the kind and effect come
    // from row 101 and the display fields from row 205. A missing display row leaves those three
    // fields 0 and is not reported as a failure.
    const auto* shown = skillId == m_skillId ? own : tables.passiveSkills().Find(static_cast<int64_t>(skillId));
    p_displayType = shown ? shown->displaytype : 0;
    p_displayishowwithassistant = shown ? shown->is_showwithassistant : 0;
    p_displayEffectId = shown ? shown->displayeffectid : 0;
    if (!own) {
        return fail(ErrorKind::Format, fmt::format("passive_skill_proto: no row {}", m_skillId));
    }
    return {};
}

Status BeActiveSkillData::addtionAttrbute(const BattleTables& tables) {
    return SkillAdditions::forEachRowOf(tables, m_skillId, m_skilladdtion,
                                        [this](const Proto::skilladd_protoItem& row) {
                                            if (p_skilleffectData.m_effectId != 0) {
                                                SkillAdditions::mergeEffectValues(p_skilleffectData, row);
                                            }
                                        });
}

// The key reads p_skillProto, which is declared before p_key and so is already filled. Unit 7 with
// skill 101 gives "7s101"; the letter keeps unit 1 with skill 11 apart from unit 11 with skill 1.
BattleDeActiveSkillData::BattleDeActiveSkillData(BeActiveSkillData proto, int64_t creatureId)
    : EffectCarrier(CarrierType::TYPE_SKILL), p_skillProto(std::move(proto)), p_creatureId(creatureId),
      p_key(fmt::format("{}s{}", creatureId, p_skillProto.m_skillId)) {}

// An aura is recorded in the manager of the member that receives it, with this unit passed as the
// caster. A skill of any kind other than the three tested here is skipped.
void BattleDeActiveSkillManager::applyDeActiveSkills() {
    for (const BattleDeActiveSkillPtr& skill : m_deActiveSkillDatas) {
        const int32_t kind = skill->p_skillProto.p_deactiveType;
        if (kind == SkillDefine::DEACTIVE_SKILL_TYPE_BATTLE) {
            setEffectsWithoutAttrsCompute(p_creature, skill);
        } else if (kind == SkillDefine::DEACTIVE_SKILL_TYPE_BATTLE_AURA ||
                   kind == SkillDefine::DEACTIVE_SKILL_TYPE_BATTLE_AURA_DONNOT_REMOVE) {
            p_creature.core().teamMembersForeach(
                [&](BattleBaseController& member) {
                    member.deActiveSkillMgr().setEffectsWithoutAttrsCompute(p_creature, skill);
                },
                p_creature.p_teamIndex);
        }
    }
}

BattleDeActiveSkillManager::~BattleDeActiveSkillManager() {
    m_applyDeActiveEffects.forEach([](const std::string&, DeActiveEffect& record) {
        if (record.p_effects) {
            BattleEffectManager::givePlaces(std::move(*record.p_effects));
        }
    });
}

// While a key is recorded, another call with it returns before any effect is made, so a skill does
// not stack with itself. Attribute changes are handed over under the skill's key, which
// removeEffects later uses to take them back; unlike removeEffects, this does not call
// apply_changed.
void BattleDeActiveSkillManager::setEffectsWithoutAttrsCompute(BattleBaseController& caster,
                                                               const BattleDeActiveSkillPtr& skill) {
    if (m_applyDeActiveEffects.find(std::string(skill->getKey()))) {
        return;
    }
    DeActiveEffect record{
        skill, 0, BattleEffectManager::get_effects(*skill, skill->p_skillProto.p_skilleffectData, &caster, p_creature)};
    if (record.p_effects) {
        if (auto attrs = p_creature.effectList().add_effect_passtive_attrs(&*record.p_effects)) {
            p_creature.attrsMgr().add_deactive_skill_effects(skill->getKey(), std::move(*attrs));
        }
    }
    m_applyDeActiveEffects.put(std::string(skill->getKey()), std::move(record));
}

// Each call may take another reference on a display, while removeEffects gives back one per
// record, so this belongs once after the skills are applied.
void BattleDeActiveSkillManager::showDeActiveEffects() {
    m_applyDeActiveEffects.forEach([&](const std::string&, DeActiveEffect& record) {
        record.p_effect = applyDisplayEffect(*record.p_data, false);
    });
}

// Withdrawal goes through each living member's own manager, where the key finds the record.
// Members already dead are passed over, and auras of the lasting kind stay applied.
void BattleDeActiveSkillManager::cancelDeActiveSkillsOnDead() {
    for (const BattleDeActiveSkillPtr& skill : m_deActiveSkillDatas) {
        if (skill->p_skillProto.p_deactiveType != SkillDefine::DEACTIVE_SKILL_TYPE_BATTLE_AURA) {
            continue;
        }
        p_creature.core().teamMembersForeach(
            [&](BattleBaseController& member) {
                if (!member.isDead()) {
                    member.deActiveSkillMgr().removeEffects(*skill);
                }
            },
            p_creature.p_teamIndex);
    }
}

void BattleDeActiveSkillManager::removeEffects(const BattleDeActiveSkillData& skill) {
    DeActiveEffect* record = m_applyDeActiveEffects.find(std::string(skill.getKey()));
    if (!record) {
        return;
    }
    if (record->p_effect) {
        p_creature.displayMgr().disposeDisplayEffect(record->p_effect);
    }
    if (record->p_effects) {
        BattleEffectManager::givePlaces(std::move(*record->p_effects));
    }
    // `record` is invalid from here on. `skill` is still read below, so the caller must keep it
    // alive by a share other than the erased record's, as cancelDeActiveSkillsOnDead does through
    // its own list.
    m_applyDeActiveEffects.erase(std::string(skill.getKey()));
    p_creature.effectList().remove_effects_by_carrier(skill);
    p_creature.attrsMgr().remove_deactive_skill_effects(skill.getKey());
    p_creature.attrsMgr().apply_changed(false);
}

BattleDisPlayEffectPtr BattleDeActiveSkillManager::applyDisplayEffect(const BattleDeActiveSkillData& skill,
                                                                      bool isTrigger) {
    const BeActiveSkillData& proto = skill.p_skillProto;
    const BattleCreature& creature = *p_creature.p_creature;
    if (proto.p_displayEffectId == 0 || creature.isCreating() || creature.isDesTroyed()) {
        return nullptr;
    }
    const DeActiveEffect* record = m_applyDeActiveEffects.find(std::string(skill.getKey()));
    if (!record) {
        return nullptr;
    }
    if (record->p_effects) {
        // A single effect that does not show visuals suppresses the display of the whole skill;
        // empty places are ignored.
        for (const BattleEffectPtr& e : *record->p_effects) {
            if (e && !e->isShowFx()) {
                return nullptr;
            }
        }
    }
    if (proto.p_displayishowwithassistant == 0 && !p_creature.p_isLeader) {
        return nullptr;
    }
    // Type 0 shows on an ordinary call and type 1 on a trigger; other pairings show nothing. The
    // last argument, show order 0, exempts the display from the limit applied in resetDisplayShow.
    if ((proto.p_displayType == 0 && !isTrigger) || (isTrigger && proto.p_displayType == 1)) {
        return p_creature.displayMgr().addDisPlayEffect(proto.p_displayEffectId, 0, 0);
    }
    return nullptr;
}

} // namespace kt
