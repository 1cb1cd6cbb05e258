#pragma once
// The summon: a skill that calls a creature of the creature table into one of its caster's two
// summon positions for a while. The creature's strength is a share of the caster's own; the unit is
// built from the same records the server sends for heroes and joins through the core's path for
// units added during the fight.
#include "battle/effects/BattleEffectsActive.h"
#include "protocol/kvobject.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Proto {
class creature_proto;
}

namespace kt {

// Type 102: [0] 1 the call-front position, anything else the call-back one, [1] the creature's
// row, [2] its life time in battle ms (-1 for no limit).
class BattleEffectActiveCall final : public BattleActiveEffect {
public:
    using BattleActiveEffect::BattleActiveEffect;
    void apply_bespelled_effect(SpellResult& r) override;

    static int64_t make_creature_id(int32_t index, int32_t location, int32_t protoId);
    static std::vector<qz_net::kvobject> initKvObjectArray(size_t num) { return std::vector<qz_net::kvobject>(num); }
    // Effect key 5 is maximum HP (64-bit); every other key k a 32-bit attribute 3000 + k. A
    // percentage is of `baseValue`, truncated toward zero.
    static void setAttrKv(qz_net::kvobject& o, int32_t AttrEffectkey, int64_t value, bool isPercent, int64_t baseValue);

    static int32_t getModelId(const std::vector<int32_t>& values);
    static int32_t getModelId(const std::vector<int32_t>& values, const Proto::creature_proto& creatures);
    static void values_add(std::vector<int32_t>& values, const std::vector<int32_t>& addValues);
    static std::string getEffectDesc(const std::vector<int32_t>& args, int32_t argIndex);
    static std::string getEffectDesc(const std::vector<int32_t>& args, int32_t argIndex,
                                     const Proto::creature_proto& creatures);
};

} // namespace kt
