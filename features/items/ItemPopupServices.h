#pragma once
// What the item pop-up windows (choose, batch, sell, card use, soul and enchant choosers) ask of
// features built after them: the hero store, the tavern, the mounts' hero cell, the camp supplies,
// the gem-stone shop, the dungeon, the college, the library, the black market, hero advancing and
// hero points. Installed by each owner at set-up; until then a question answers no (0, none) and
// a request does nothing, logged once.
#include "core/Services.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace qz_net {
struct point_data;
} // namespace qz_net

namespace kt {

namespace engine {
class GameObject;
}
class ItemVo;

struct ItemPopupServices {
    // Filled by heroes.
    // The hero store: the prototype of a hero the player owns (none when the store does not know it)
    // and whether the hero is the lord.
    Hook<std::optional<int32_t>(int64_t heroId)> getHeroProtoId;
    Hook<bool(int64_t heroId)> isHeroLord;
    // Filled by recruiting.
    // The tavern's hero cell: shows a hero or mount prototype on the cell object; a tap on the
    // cell's frame runs `onTap`.
    Hook<void(engine::GameObject* heroCell, int32_t protoId, const std::string& name, int32_t heroType,
              std::function<void()> onTap)>
        showHeroCell;
    // Turning a card into the chosen hero or mount.
    Hook<void(int32_t protoId, int32_t slot)> send_recruit_get_hero_by_card_c2s;
    Hook<void(int32_t protoId, int32_t slot)> send_recruit_get_horse_by_card_c2s;

    // Filled by league_war.
    // The camp supplies: how many of an action or energy item can be used before the cap.
    Hook<int32_t(const ItemVo& item)> getMaxActionOrEnergyCanUsedNums;
    // Filled by treasures.
    // The gem-stone shop: buy drills.
    Hook<void(int32_t count)> send_gem_stone_buy_drill_c2s;
    // Filled by dungeon.
    // The dungeon: its status check (the way to more souls).
    Hook<void()> send_dungeon_check_status_c2s;

    // Filled by recruiting.
    // What the card use window shows: the tavern's ten-draw cost, the black market's college price
    // and how often a resource-shop good was bought, the stones and duplicate heroes an advance
    // costs, and the points a hero can still take (with the flag of the cap that stopped it).
    Hook<int64_t(int32_t drawType)> getTenDrawCost;
    // Filled by shops.
    Hook<int64_t(int32_t goodsId)> getCollegeShopGoodPrice;
    Hook<int32_t(int32_t goodsId)> getResBoughtTimes;
    // Filled by heroes.
    Hook<int64_t(int64_t heroId)> getCostStoneByHeroId;
    Hook<int32_t(int64_t heroId)> getCostHeroNum;
    Hook<std::pair<int32_t, int32_t>(int64_t heroId, int32_t pointType, int32_t attrKey)>
        getHeroCanBuyPointBySpecialType;

    // Filled by lord.
    // The requests a card pays for or discounts (card slot 0: no card).
    Hook<void(int32_t skillId, int32_t cardSlot)> send_school_study_c2s;
    Hook<void(int32_t bookId, int32_t cardSlot)> send_library_read_c2s;
    // Filled by recruiting.
    Hook<void(int32_t drawType, int32_t times, int32_t cardSlot)> send_recruit_draw_c2s;
    // Filled by shops.
    Hook<void(int32_t goodsId, int32_t count, int32_t cardSlot)> send_bm_college_buy_c2s;
    Hook<void(int32_t goodsId, int32_t cardSlot)> send_bm_sundry_buy_c2s;
    // Filled by heroes.
    Hook<void(int64_t heroId, int32_t cardSlot)> send_hero_upgrade_exe_c2s;
    // Filled by treasures.
    Hook<void(int32_t treasureSlot, int32_t cardSlot)> send_treasure_enhance_c2s;
    // Filled by dungeon.
    Hook<void(int32_t cardSlot)> send_dungeon_change_fate_c2s;
    // Filled by shops.
    Hook<void(int32_t goodsId, int32_t cardSlot)> send_bm_res_buy_c2s;
    // Filled by heroes.
    Hook<void(int64_t heroId, int32_t distype, const std::vector<qz_net::point_data>& points, int32_t cardSlot)>
        send_point_dispatch_c2s;
    Hook<void(int64_t heroId, int32_t types, int32_t count, int32_t cardSlot)> send_point_buy_c2s;
};

using ItemPopupHooks = Services<ItemPopupServices>;

} // namespace kt
