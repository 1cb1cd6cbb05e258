#pragma once
// What the item manager and the item rules ask of features built after them: the hero window's
// coordinator (red dots, equipment notices), the timed boosts, the tutorial, the main interface's
// red dots, the line-up, the hero roster, the city buildings, the league-war scenes, the arena and
// the battle flow. Installed by each owner at set-up; until then a question answers no (no
// line-up, no hero, level 0) and a notice does nothing, logged once.
#include "core/Services.h"
#include "defs/RoleDefine.h"

#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qz_net {
class kvobject;
struct duel_battle_result_s2c;
} // namespace qz_net

namespace kt {

namespace engine {
class GameObject;
}
class ItemVo;

// A hero of the player's roster as the item rules read it.
struct ItemHeroBrief {
    std::string name;
    int32_t protoId = 0;
};

struct ItemServices {
    // The hero window's coordinator.
    std::function<void(RoleDefine::RoleTipUpdateType type)> roleUpdateTipVisible;
    std::function<void(int32_t protoId)> onExpItemUpdateChange;
    std::function<void(const ItemVo& item)> onExpItemdelete;
    std::function<void(const std::vector<int32_t>& slots, const std::vector<qz_net::kvobject>& changeAttrs)>
        updateEquipWnd;
    std::function<void()> onEquipEnhanceSuccess;
    std::function<void()> onEquipEnchantUpdate;
    std::function<void()> onTreasuerEnhanceSuccess;
    std::function<void(int32_t advance)> onSoulEnhanceSuccess;
    // The timed boosts: an item was used.
    std::function<void(int32_t protoId)> attrAddOnItemUseSuccess;
    // The tutorial's next step.
    std::function<void()> execuitNextGuide;
    // The main interface re-reads a red dot (all of them with isall).
    std::function<void(const std::string& name, bool isall)> updataTips;

    // The line-up: a hero's position (5 the lord, 0 outside), whether a role stands in it, and the
    // hero at a position (0 for none).
    std::function<int32_t(int64_t heroId)> getHeroIndex;
    std::function<bool(int64_t roleId)> isInBattleRole;
    std::function<int64_t(int32_t index)> getFieldHeroIdByIndex;
    // The hero roster: a role's attack type (2 the lord, 0 unknown) and a hero's name and prototype.
    std::function<int32_t(int64_t roleId)> getRoleAttackType;
    std::function<std::optional<ItemHeroBrief>(int64_t heroId)> getHeroDataById;
    // The city buildings: the level of the first building of a type (none when there is none).
    std::function<std::optional<int32_t>(int32_t buildingType)> getFirstBuildingLevelByType;

    // The floating item and skill tips (one of each at most), anchored at a widget.
    std::function<void(int32_t protoId, engine::GameObject* anchor, int32_t offset)> openItemTip;
    std::function<void(int32_t skillId, engine::GameObject* anchor, int32_t offset, bool self)> openSkillTip;
    std::function<void()> closeItemTip;
    std::function<void()> closeSkillTip;
    // The mounts: whether a hero-card prototype is a mount, and a table-only mount of it (empty
    // when none can be made).
    std::function<bool(int32_t protoId)> isRideProto;
    std::function<std::any(int32_t protoId, int32_t advance)> protoRide;

    // The league war's scenes, the arena window, the campaign field and the battle flow.
    std::function<bool()> getIsInLeagueWarScene;
    std::function<bool()> getIsInLeagueWarKingScene;
    std::function<void(bool direct)> openArenaWnd;
    std::function<int32_t()> currentFieldId;
    std::function<void(const qz_net::duel_battle_result_s2c& msg, bool showNow)> onBattleResultRecv;
};

using ItemHooks = Services<ItemServices>;

} // namespace kt
