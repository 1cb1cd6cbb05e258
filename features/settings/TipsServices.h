#pragma once
// What the tip windows ask of features built after them: the item display rules (the quality
// colour of a name, whether an item is a timed attribute boost), the timed boosts (the seconds
// left of a running boost), the skills (the lord's and the inspected player's skill texts) and the
// mounts (a mount skill's effect at a level and the highest level).
// Installed by each owner at set-up; until then a question answers no (no record, level 0) and
// the tip keeps what its layout shows, logged once.
#include "core/Services.h"
#include "engine/Math.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace kt {

namespace engine {
class GameObject;
}
namespace engine::ui {
class UILabel;
}
class BaseWnd;

// What a skill tip shows of a skill.
struct SkillTipText {
    std::string name;
    std::string effectDesc;
};

struct TipsServices {
    // Filled by items.
    // The item display rules.
    Hook<void(engine::ui::UILabel* label, int32_t quality)> setEquipQualityCorol;
    Hook<bool(int32_t protoId)> getIsAttrAddItem;
    // Filled by city.
    // The timed boosts: the seconds left of the boost the item gives, none without a running one.
    Hook<std::optional<int64_t>(int32_t protoId)> getAttrAddLeftTime;
    // Filled by heroes.
    // The skills: the lord's skill (a record from the tables when the lord lacks it) and the
    // inspected player's.
    Hook<std::optional<SkillTipText>(int32_t skillId)> getLordSkillData;
    Hook<std::optional<SkillTipText>(int32_t skillId)> getOtherSkillData;
    Hook<bool(int64_t lordId, int32_t skillId)> IsLearnSkill;
    // Filled by mounts.
    // The mounts: a skill's effect text at a level (none without a record) and the highest level.
    Hook<std::optional<std::string>(int32_t skillId, int32_t level)> getRideSkillEffect;
    Hook<int32_t()> getRideMaxSkillLevel;
};

using TipsHooks = Services<TipsServices>;

} // namespace kt
