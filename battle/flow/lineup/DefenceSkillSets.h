#pragma once
// The windows of other features that show a defence skill set (the arena's, the escort's, the
// mine's and the guild boss's) hear of every skill slot the line-up window changes. Each set is
// keyed by the line-up mode it belongs to (EmBattleDefine::EMBATTLE_WND_TYPE), and the feature
// that owns it registers its answer at set-up; a set that no feature answers is reported as
// unanswered and the others are told all the same.
#include "defs/EmBattleDefine.h"
#include "protocol/records.h"

#include <cstdint>
#include <functional>
#include <source_location>
#include <vector>

namespace kt {

class DefenceSkillSets {
public:
    using Mode = EmBattleDefine::EMBATTLE_WND_TYPE;
    using OnChange = std::function<void(const qz_net::slot_skill& slot)>;

    // Replaces an earlier answer of the mode; a mode has one owner (the ServiceCatalog notes who
    // registers it, from the caller's line, and names a second owner).
    static void add(Mode mode, OnChange onChange, std::source_location where = std::source_location::current());
    static void remove(Mode mode);
    static bool has(Mode mode);
    // Tells every set of `modes()` in turn; an answer that throws is logged and the next is told.
    static void changed(const qz_net::slot_skill& slot);
    // The sets told of a change, in the order they are told.
    static const std::vector<Mode>& modes();
    // Every registration dropped (tests).
    static void clear();
};

// The answers as they stand now; the returned call puts exactly those back.
std::function<void()> saveDefenceSkillSets();

} // namespace kt
