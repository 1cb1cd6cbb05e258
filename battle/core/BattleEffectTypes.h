#pragma once
// The effect type table: one row per type id the effect tables may name, with every fact the
// battle keeps of the type. The core declares the rows and reads them (the factory makes an effect
// by its row, a skill addition merges by it, a skill tip describes by it); the effect families fill
// them, so that the core names no effect class.
#include "battle/core/BattleEffect.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace kt {

class BattleBaseController;

struct EffectTypeRow {
    using Create = BattleEffectPtr (*)(int32_t type, const std::vector<int32_t>& args, BattleBaseController* caster,
                                       BattleBaseController& holder);
    using Merge = void (*)(std::vector<int32_t>& values, const std::vector<int32_t>& addValues);
    using Describe = std::string (*)(const std::vector<int32_t>& args, int32_t argIndex);

    // How a skill addition naming the type takes its values.
    struct Addition {
        // False where no addition may name the type: one that does is a data error.
        bool allowed;
        // Null where the arguments take no addition and stay as they are.
        Merge merge;
    };

    int32_t id;
    // The type's enumeration name.
    const char* name;
    // The type's class, null where the type has none (the factory refuses it).
    const char* className;
    // Makes an effect of the type; null exactly where the type has no class.
    Create create;
    Addition addition;
    // The skill-tip text of one argument (-1: the whole effect); null where the type has none.
    Describe describe;
};

// Every row, in id order, each id once. The effect families define it.
std::span<const EffectTypeRow> effectTypeRows();
// The row of an id, null for an id outside the table.
const EffectTypeRow* effectTypeRow(int32_t id);

// The state keys shared by immunity and resistance (1 is every state), and the state effect type
// of each.
struct BattleStateKeys {
    static int32_t effectType2Key(int32_t type);
    static int32_t key2effectType(int32_t key);
    static bool isAnormalEffect(int32_t type) { return effectType2Key(type) != 0; }
};

} // namespace kt
