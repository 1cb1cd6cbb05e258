#pragma once
// Passive skills in battle: a unit's passive skill is an effect carrier whose effects enter the
// effect lists of the units it applies to when the unit joins the battle (itself, or its whole team
// for an aura) and stay for the battle, except auras of the kind that end with their owner.
#include "battle/core/BattleDisplayEffect.h"
#include "battle/core/BattleEffect.h"
#include "battle/core/BattleSkillData.h"
#include "core/OrderedMap.h"
#include "engine/Expected.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kt {

class BattleBaseController;
class BattleTables;

// A passive skill's record: its kind, its display and its effect record, with the hero's skill
// additions applied. An addition may replace the skill: the replacement brings its display, while
// the kind and the effect stay those of the skill's own id.
struct BeActiveSkillData {
    // The skill as the hero has it: the skill id, the hero's additions, and `resetSkill`.
    Status initDataByServer(const BattleTables& tables, int32_t skillId, std::vector<int32_t> skilladds);
    // The rows of the skill in force, then the additions' values merged into the effect arguments,
    // from fresh table values. Fails on a missing passive row of the own id (kind 0, no effect) or a
    // missing addition row, having done what it could.
    Status resetSkill(const BattleTables& tables);
    int32_t replaceSkill(const BattleTables& tables, int32_t skillid) const;
    // The kind and the effect of the own id's passive row, the display of skillId's row.
    Status intProtoData(const BattleTables& tables, int32_t skillId);
    // The effect values of the additions naming the own id.
    Status addtionAttrbute(const BattleTables& tables);

    int32_t m_skillId = 0;
    int32_t p_deactiveType = 0;
    int32_t p_displayType = 0;
    int32_t p_displayishowwithassistant = 0;
    int32_t p_displayEffectId = 0;
    SkillEffectData p_skilleffectData;
    std::vector<int32_t> m_skilladdtion;
};

// One passive skill of one unit; its key is the unit id, "s", the skill id.
class BattleDeActiveSkillData final : public EffectCarrier {
public:
    BattleDeActiveSkillData(BeActiveSkillData proto, int64_t creatureId);
    // Its effects point back at it as their carrier, so it stays where it was made.
    BattleDeActiveSkillData(const BattleDeActiveSkillData&) = delete;
    BattleDeActiveSkillData& operator=(const BattleDeActiveSkillData&) = delete;
    std::string_view getKey() const override { return p_key; }
    int32_t skillId() const { return p_skillProto.m_skillId; }

    BeActiveSkillData p_skillProto;
    int64_t p_creatureId;
    std::string p_key;
};

using BattleDeActiveSkillPtr = std::shared_ptr<BattleDeActiveSkillData>;

// The passive skills of one unit: it applies the unit's own, keeps those applied to the unit (its
// own and other units' auras) in the order they came, shows their displays and withdraws them.
class BattleDeActiveSkillManager {
public:
    struct DeActiveEffect {
        BattleDeActiveSkillPtr p_data;
        // The display effect shown for the skill, 0 for none.
        BattleDisPlayEffectPtr p_effect;
        std::optional<BattleEffectPlaces> p_effects;
    };

    BattleDeActiveSkillManager(std::vector<BattleDeActiveSkillPtr> skills, BattleBaseController& creature)
        : m_deActiveSkillDatas(std::move(skills)), p_creature(creature) {}
    // The effect lists go back to the spare lists the buffs of the next battle take theirs from.
    ~BattleDeActiveSkillManager();
    BattleDeActiveSkillManager(const BattleDeActiveSkillManager&) = delete;
    BattleDeActiveSkillManager& operator=(const BattleDeActiveSkillManager&) = delete;

    void applyDeActiveSkills();
    void setEffectsWithoutAttrsCompute(BattleBaseController& caster, const BattleDeActiveSkillPtr& skill);
    void showDeActiveEffects();
    void cancelDeActiveSkillsOnDead();
    void removeEffects(const BattleDeActiveSkillData& skill);
    // Shows the skill's display (or, with isTrigger, its trigger display); the display id shown, 0
    // for none.
    BattleDisPlayEffectPtr applyDisplayEffect(const BattleDeActiveSkillData& skill, bool isTrigger);

    const std::vector<BattleDeActiveSkillPtr>& skills() const { return m_deActiveSkillDatas; }
    void setSkills(std::vector<BattleDeActiveSkillPtr> skills) { m_deActiveSkillDatas = std::move(skills); }
    bool isApplied(std::string_view key) const { return m_applyDeActiveEffects.find(std::string(key)) != nullptr; }
    size_t appliedCount() const { return m_applyDeActiveEffects.size(); }

private:
    std::vector<BattleDeActiveSkillPtr> m_deActiveSkillDatas;
    OrderedMap<std::string, DeActiveEffect> m_applyDeActiveEffects;
    BattleBaseController& p_creature;
};

} // namespace kt
