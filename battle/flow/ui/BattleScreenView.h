#pragma once
// What the battle screen reads of the battle it shows, and what it asks of the features above the
// battle layer.
//
// BattleScreenView answers from the battle manager and its core by default; a test installs its
// own view to drive the screen without a running battle. Every answer is the harmless one while
// there is no battle or no core (no lord, no skills, not fighting).
//
// BattleScreenServices are installed at set-up by their owners (feature unlocks, the remembered
// auto-battle setting, the floating tips, the boost table, the item cell, the duel names, the mini
// chat).
#include "battle/core/BattleTypes.h"
#include "battle/flow/BattleFlowData.h"
#include "core/Services.h"
#include "world/data/BaseData.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace kt {

namespace engine {
class GameObject;
}

class BattleScreenView {
public:
    using BattleStatu = BattleCoreEnums::BattleStatu;
    // One unit of a team: its position (6 and 7 are the summoned ones) and its attributes.
    struct TeamUnit {
        int32_t position = 0;
        World::BaseDataPtr data;
    };

    virtual ~BattleScreenView() = default;

    // The battle manager.
    virtual BattleType battleType() const;
    virtual ReplayType replayType() const;
    virtual bool isLookOnly() const;
    virtual bool isCanQuit() const;
    // The manager is FIGHTING.
    virtual bool isFighting() const;
    virtual std::vector<BattleFlowData::LoaderInfo> attackLeaders() const;
    virtual std::vector<int32_t> attackAddEffectIds() const;
    virtual std::vector<int32_t> defenceAddEffectIds() const;

    // The core.
    virtual bool hasCore() const;
    virtual int32_t battleTime() const;
    virtual BattleStatu coreStatu() const;
    virtual bool isBossBattle() const;
    // The boss unit's attributes; none without a boss.
    virtual World::BaseDataPtr bossData() const;
    // The player's lord: its manual skills, its team (0 without a lord), and the core's answers
    // about its casts.
    virtual std::vector<int32_t> lordSkillIds() const;
    virtual int32_t lordTeamIndex() const;
    virtual bool isCanSetSkill() const;
    virtual int32_t castSkill(int32_t skillId, bool isPre);
    virtual bool isDisableSkill(int32_t skillId) const;
    virtual int32_t skillUseTimes(int32_t skillId) const;
    virtual void setAIAutoSkill(bool isAuto);
    virtual std::vector<TeamUnit> teamUnits(int32_t teamIndex) const;

    bool isReplay() const { return replayType() != ReplayType::NULL_TYPE; }
};

// The installed view, else the battle manager's.
BattleScreenView& battleScreen();
// Installs a view (none: the battle manager's again). The caller keeps it alive.
void setBattleScreen(BattleScreenView* view);

struct BattleScreenServices {
    // Filled by player.
    // Feature unlocks: open or not; open or not, with the feature's unlock tip flown when not.
    Hook<bool(int32_t funcId)> getFuncIsopen;
    Hook<bool(int32_t funcId)> checkandFlyTip;
    // Filled by settings.
    // The remembered auto-battle setting, stored as OPEN 1 or CLOSE 2 (it is read through the
    // battle flow's getAutoBattleOpen).
    Hook<void(int32_t tag)> setAutoBattleTag;
    // Filled by the core wiring.
    // A floating tip of a language key.
    Hook<void(const std::string& languageKey)> flyTip;
    // Filled by city.
    // The item a battle boost shows (0 when the boost table has no row).
    Hook<int32_t(int32_t attrId)> boostItemId;
    // Filled by items.
    // Makes the object an item cell showing neither count nor name, without a click action, and
    // gives it the item of that proto id (count 0, level 0).
    Hook<void(engine::GameObject& cell, int32_t itemProtoId)> makeItemCell;
    // Filled by guild_war.
    // The attacker's and the defender's names of a guild or league duel.
    Hook<std::pair<std::string, std::string>(BattleType type)> duelNames;
    // Filled by chat.
    // Adds the mini chat to its node, set up for a chat channel with its background shown.
    Hook<void(engine::GameObject& node, int32_t channel)> attachMiniChat;
};

using BattleScreenHooks = Services<BattleScreenServices>;

} // namespace kt
