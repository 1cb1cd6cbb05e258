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
    // Filled by hero_window.
    // The hero window's coordinator.
    Hook<void(RoleDefine::RoleTipUpdateType type)> roleUpdateTipVisible;
    Hook<void(int32_t protoId)> onExpItemUpdateChange;
    Hook<void(const ItemVo& item)> onExpItemdelete;
    Hook<void(const std::vector<int32_t>& slots, const std::vector<qz_net::kvobject>& changeAttrs)> updateEquipWnd;
    Hook<void()> onEquipEnhanceSuccess;
    Hook<void()> onEquipEnchantUpdate;
    Hook<void()> onTreasuerEnhanceSuccess;
    Hook<void(int32_t advance)> onSoulEnhanceSuccess;
    // Filled by city.
    // The timed boosts: an item was used.
    Hook<void(int32_t protoId)> attrAddOnItemUseSuccess;
    // Filled by items.
    // The tutorial's next step.
    Hook<void()> execuitNextGuide;
    // The main interface re-reads a red dot (all of them with isall).
    Hook<void(const std::string& name, bool isall)> updataTips;

    // The line-up: a hero's position (5 the lord, 0 outside), whether a role stands in it, and the
    // hero at a position (0 for none).
    Hook<int32_t(int64_t heroId)> getHeroIndex;
    Hook<bool(int64_t roleId)> isInBattleRole;
    Hook<int64_t(int32_t index)> getFieldHeroIdByIndex;
    // Filled by heroes.
    // The hero roster: a role's attack type (2 the lord, 0 unknown) and a hero's name and prototype.
    Hook<int32_t(int64_t roleId)> getRoleAttackType;
    Hook<std::optional<ItemHeroBrief>(int64_t heroId)> getHeroDataById;
    // Filled by city.
    // The city buildings: the level of the first building of a type (none when there is none).
    Hook<std::optional<int32_t>(int32_t buildingType)> getFirstBuildingLevelByType;

    // Filled by items.
    // The floating item and skill tips (one of each at most), anchored at a widget.
    Hook<void(int32_t protoId, engine::GameObject* anchor, int32_t offset)> openItemTip;
    Hook<void(int32_t skillId, engine::GameObject* anchor, int32_t offset, bool self)> openSkillTip;
    Hook<void()> closeItemTip;
    Hook<void()> closeSkillTip;
    // Filled by mounts.
    // The mounts: whether a hero-card prototype is a mount, and a table-only mount of it (empty
    // when none can be made).
    Hook<bool(int32_t protoId)> isRideProto;
    Hook<std::any(int32_t protoId, int32_t advance)> protoRide;

    // Filled by league.
    // The league war's scenes, the arena window, the campaign field and the battle flow.
    Hook<bool()> getIsInLeagueWarScene;
    // Filled by league_war.
    Hook<bool()> getIsInLeagueWarKingScene;
    // Filled by arena.
    Hook<void(bool direct)> openArenaWnd;
    // Filled by campaign.
    Hook<int32_t()> currentFieldId;
    // Filled by items.
    Hook<void(const qz_net::duel_battle_result_s2c& msg, bool showNow)> onBattleResultRecv;
};

using ItemHooks = Services<ItemServices>;

} // namespace kt
