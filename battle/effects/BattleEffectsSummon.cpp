/*
 * Turns a cast into a creature record and hands it to the core as a unit joining the running
 * battle. The cast checks the position first, then finds the creature's row, turns row percentages
 * and caster attributes into key-value entries, and ends in createDynamicMonster. The static
 * helpers work on the same argument list without a battle: which model it names, what its
 * description shows, which argument can grow. They share rowOf with the cast, so argument 1 picks
 * the creature in the same way throughout. The effect class adds no fields, so nothing is carried
 * from one cast to the next.
 */
#include "battle/effects/BattleEffectsSummon.h"

#include "battle/core/BattleBaseController.h"
#include "battle/core/BattleCore.h"
#include "battle/core/BattleNumbers.h"
#include "battle/core/BattleTables.h"
#include "battle/effects/BattleEffectsActive.h"
#include "battle/effects/BattleEffectsDamage.h"
#include "battle/effects/BattleEffectsShield.h"
#include "core/log/LoggerHelper.h"
#include "defs/AttrKeyDefine.h"
#include "defs/BattleDefine.h"
#include "defs/CreatureDefine.h"

#include <algorithm>
#include <fmt/format.h>
#include <limits>

namespace kt {

using N = BattleNumbers;
using A = AttrKeyDefine;
using R = EffectRules;

namespace {

constexpr int32_t KEY_HPMAX = 5;

// Clamps instead of cutting off the high bits: 3,000,000,000 becomes 2,147,483,647, where a plain
// cast would give a negative number.
int32_t saturate32(int64_t v) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

const Proto::creature_protoItem* rowOf(const std::vector<int32_t>& values, const Proto::creature_proto& creatures) {
    return creatures.Find(static_cast<int64_t>(R::argOf(values, 1)));
}

} // namespace

// Puts location into bits 0 and up and again into bits 32 and up, and the low byte of location +
// 10 * index at bit 44. For index 2 and location 7 the parts are 7, 7 shifted by 32, and 27
// shifted by 44. The third parameter takes no part, so two creatures called to the same place of
// the same team get the same id. The parts stay apart while location is under 4096.
int64_t BattleEffectActiveCall::make_creature_id(int32_t index, int32_t location, int32_t) {
    const uint64_t low = static_cast<uint32_t>(location);
    const uint64_t high = static_cast<uint32_t>(N::wrapAdd(location, N::wrapMul(index, 10))) & 0xFFu;
    return static_cast<int64_t>((high << 44) + low * ((uint64_t{1} << 32) + 1));
}

void BattleEffectActiveCall::setAttrKv(qz_net::kvobject& o, int32_t AttrEffectkey, int64_t value, bool isPercent,
                                       int64_t baseValue) {
    // The value is in percent here: 30 of a base of 2000 gives 600. The share is used only when
    // isPercent is set, so flat entries can pass a base of 0.
    const double share = static_cast<double>(value) / 100.0 * static_cast<double>(baseValue);
    if (AttrEffectkey == KEY_HPMAX) {
        o.key = BattleAttrsManager::SERVER_O_BASE_NUM_INT64 + KEY_HPMAX;
        o.value = isPercent ? N::doubleToInt64(share) : value;
        return;
    }
    o.key = BattleAttrsManager::SERVER_O_BASE_NUM + static_cast<uint32_t>(AttrEffectkey);
    o.value = isPercent ? N::doubleToInt32(share) : saturate32(value);
}

void BattleEffectActiveCall::apply_bespelled_effect(SpellResult&) {
    if (!p_caster) {
        return;
    }
    BattleBaseController& caster = *p_caster;
    BattleCore& core = caster.core();
    const int32_t position =
        arg(0) == 1 ? BattleDefine::TEAM_POSITION_CALL_FRONT : BattleDefine::TEAM_POSITION_CALL_BACK;
    const int32_t team = caster.p_teamIndex;
    // A living unit in the position blocks the summon without a message; a dead one does not. This
    // is asked before the table lookup, so a blocked cast logs nothing even for a creature without
    // a row.
    if (const BattleUnitPtr& there = core.getCreatureRef(team, position); there && !there->isDead()) {
        return;
    }
    const Proto::creature_protoItem* row = rowOf(values(), core.context().tables().creatures());
    if (!row) {
        // Nothing to build the creature from: the battle goes on without it.
        LoggerHelper::ErrorF("battle: unit {} summons creature {}, which creature_proto has no row for; refused",
                             caster.id(), arg(1));
        return;
    }
    qz_net::hero_bdata hero;
    qz_net::battle_o& o = hero.hero_info;
    o.attrs = {{A::ATTR_PROTOID, arg(1)},
               {A::ATTR_HERO_TYPE, uint8_t{1}},
               {A::ATTR_LEVEL, static_cast<int16_t>(row->level)},
               {A::ATTR_STATE, uint8_t{1}},
               {A::ATTR_CLOTH_DISPLAYID, row->modelid},
               {A::ATTR_ARM_DISPLAYID, int32_t{0}},
               {A::ATTR_CLASSTYPE, static_cast<uint8_t>(row->classtype)},
               {A::ATTR_TYPE, static_cast<uint8_t>(CreatureDefine::TYPE_MONSTER)}};
    // One base for entries 1 and 2: from a power of 1000, a row with force_power 40 and
    // magic_power 60 gives 400 and 600.
    const int64_t power = caster.getPower();
    auto own = [&caster](int32_t key) -> int64_t { return attrOf(caster, key); };
    struct Entry {
        int32_t key;
        int64_t value;
        bool isPercent;
        int64_t base;
    };
    // Entries marked true are percentages of a caster figure; the others are taken as they stand,
    // from the row (the cooldowns), from the caster, or as zero. They are plain numbers read at
    // the moment of the cast, so a later change of the caster's attributes does not alter these
    // records. Maximum HP is read through attr64Of, matching the 64-bit value setAttrKv writes for
    // key 5.
    const Entry entries[] = {
        {1, row->force_power, true, power},
        {2, row->magic_power, true, power},
        {3, row->force_defence, true, own(A::ATTR_FORCE_DEFENSE)},
        {4, row->magic_defence, true, own(A::ATTR_MAGIC_DEFENSE)},
        {5, row->hpmax, true, attr64Of(caster, A::ATTR_HPMAX)},
        {6, row->force, true, own(A::ATTR_FORCE)},
        {7, row->magic, true, own(A::ATTR_MAGIC)},
        {8, row->endurance, true, own(A::ATTR_ENDURANCE)},
        {9, 0, false, 0},
        {10, row->skillcd, false, 0},
        {11, row->attackcd, false, 0},
        {12, own(A::ATTR_CRITICAL), false, 0},
        {23, own(A::ATTR_DECRITICAL), false, 0},
        {17, own(A::ATTR_CRITICAL_DAMAGE), false, 0},
        {27, own(A::ATTR_DECRITICAL_DAMAGE), false, 0},
        {13, own(A::ATTR_FORCE_HIT), false, 0},
        {14, own(A::ATTR_DODGE), false, 0},
        {15, own(A::ATTR_MAGIC_HIT), false, 0},
        {16, own(A::ATTR_RESIST), false, 0},
        {28, own(A::ATTR_ARMOR), false, 0},
        {29, own(A::ATTR_SPIKE), false, 0},
        {18, row->firstcd, false, 0},
        {101, 0, false, 0},
        {102, 0, false, 0},
        {103, 0, false, 0},
        {104, 0, false, 0},
        {105, 0, false, 0},
        {106, 0, false, 0},
    };
    // Sized from the table above, so a new entry there needs no second change here.
    o.effect_attrs = initKvObjectArray(std::size(entries));
    for (size_t i = 0; i < std::size(entries); ++i) {
        setAttrKv(o.effect_attrs[i], entries[i].key, entries[i].value, entries[i].isPercent, entries[i].base);
    }
    o.objectid = make_creature_id(team, position, arg(1));
    hero.main_skillid = row->normalskill;
    hero.skillids = row->skills.vec();
    hero.location = static_cast<uint8_t>(position);
    // A refusal by the core is logged and goes no further: the SpellResult is left untouched
    // whether the summon worked or not.
    if (auto s = core.createDynamicMonster(hero, team, arg(2)); !s) {
        LoggerHelper::ErrorF("battle: unit {} summons creature {}: {}", caster.id(), arg(1), s.error().message);
    }
}

int32_t BattleEffectActiveCall::getModelId(const std::vector<int32_t>& values) {
    return getModelId(values, Proto::creature_proto::Instance());
}

// Gives 0 when the list names no known row. The table comes from the caller, while the overload
// above uses the global instance.
int32_t BattleEffectActiveCall::getModelId(const std::vector<int32_t>& values, const Proto::creature_proto& creatures) {
    const Proto::creature_protoItem* row = rowOf(values, creatures);
    return row ? row->modelid : 0;
}

void BattleEffectActiveCall::values_add(std::vector<int32_t>& values, const std::vector<int32_t>& addValues) {
    // Only position 2, the life time, is handed over for adding; a sum of position choices or
    // creature ids would name a different place or creature.
    addArgPositions(values, addValues, {2});
}

std::string BattleEffectActiveCall::getEffectDesc(const std::vector<int32_t>& args, int32_t argIndex) {
    return getEffectDesc(args, argIndex, Proto::creature_proto::Instance());
}

std::string BattleEffectActiveCall::getEffectDesc(const std::vector<int32_t>& args, int32_t argIndex,
                                                  const Proto::creature_proto& creatures) {
    // A negative index asks for the life time in seconds and needs no creature row: 2500 gives
    // 2.5, and so does -2500. The value is widened to 64 bits first, so flipping the sign of even
    // the smallest 32-bit number cannot overflow.
    if (argIndex < 0) {
        const int64_t life = R::argOf(args, 2);
        return fmt::format("{}", static_cast<float>(life < 0 ? -life : life) / 1000.0f);
    }
    const Proto::creature_protoItem* row = rowOf(args, creatures);
    if (!row) {
        return {};
    }
    switch (argIndex) {
    case 0:
        // Row times are in milliseconds and shown in seconds (1500 becomes 1.5), while the shares
        // below are percentages already and just get their percent sign.
        return fmt::format("{}", static_cast<float>(row->attackcd) / 1000.0f);
    case 1:
        return fmt::format("{}%", row->force_power);
    case 2:
        return fmt::format("{}%", row->force_defence);
    case 3:
        return fmt::format("{}%", row->hpmax);
    default:
        return {};
    }
}

} // namespace kt
