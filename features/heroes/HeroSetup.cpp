/*
 * Fills the hooks of the item, pop-up, panel, tutorial and hero features with lambdas that forward
 * to the hero manager or the line-up manager. The lambdas capture nothing and look their manager
 * up when they are called, so installing them reads no hero data. Hero records are turned into
 * plain values here: ids and levels go through roleAttr, and an absent hero becomes an empty
 * optional or 0. The two install functions are separate and neither calls the other.
 */
#include "features/heroes/HeroSetup.h"

#include "battle/flow/lineup/EmBattleManager.h"
#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/AttrKeyDefine.h"
#include "features/guide/GuideServices.h"
#include "features/heroes/HeroAdvanceManager.h"
#include "features/heroes/HeroInfoManager.h"
#include "features/heroes/HeroOrder.h"
#include "features/heroes/HeroServices.h"
#include "features/items/ItemDetailPanels.h"
#include "features/items/ItemPopupServices.h"
#include "features/items/ItemServices.h"
#include "protocol/records.h"

#include <limits>

namespace kt {

void installHeroServices() {
    auto& items = ItemHooks::get();
    items.getRoleAttackType = [](int64_t roleId) { return Global::use<HeroInfoManager>().getRoleAttackType(roleId); };
    // An empty optional means no such hero; a hero without a name still gets a brief, with an
    // empty name.
    items.getHeroDataById = [](int64_t heroId) -> std::optional<ItemHeroBrief> {
        const World::BaseDataPtr hero = Global::use<HeroInfoManager>().getHeroDataById(heroId);
        if (!hero) {
            return std::nullopt;
        }
        ItemHeroBrief b;
        b.name = hero->getValueString(AttrKeyDefine::ATTR_NAME).value_or(std::string());
        b.protoId = static_cast<int32_t>(roleAttr(*hero, AttrKeyDefine::ATTR_PROTOID));
        return b;
    };

    // The props panel's use button counts the heroes besides the lord (experience items need one).
    ItemPanelHooks::get().getAllFollowerNum = [] { return Global::use<HeroInfoManager>().getAllFollowerNum(); };

    // The hero store as the pop-ups ask it: prototypes of owned heroes, the lord, and the points a
    // card adds or buys.
    auto& popups = ItemPopupHooks::get();
    popups.getHeroProtoId = [](int64_t heroId) -> std::optional<int32_t> {
        const World::BaseDataPtr hero = Global::use<HeroInfoManager>().getHeroDataById(heroId);
        if (!hero) {
            return std::nullopt;
        }
        return static_cast<int32_t>(roleAttr(*hero, AttrKeyDefine::ATTR_PROTOID));
    };
    popups.isHeroLord = [](int64_t heroId) { return Global::use<HeroInfoManager>().isLoader(heroId); };
    popups.getHeroCanBuyPointBySpecialType = [](int64_t heroId, int32_t pointType, int32_t attrKey) {
        // The manager reports the cap through a reference parameter, so the limit and the flag are
        // packed into one pair, limit first. The flag starts at 0 in case the call leaves it
        // unset.
        int32_t capFlag = 0;
        const int32_t limit = Global::use<HeroInfoManager>().getHeroCanBuyPointBySpecialType(
            heroId, static_cast<RoleDefine::RolePointAddType>(pointType), attrKey, capFlag);
        return std::pair<int32_t, int32_t>{limit, capFlag};
    };
    popups.send_point_dispatch_c2s = [](int64_t heroId, int32_t distype, const std::vector<qz_net::point_data>& points,
                                        int32_t cardSlot) {
        Global::use<HeroInfoManager>().send_point_dispatch_c2s(heroId, distype, points, cardSlot);
    };
    popups.send_point_buy_c2s = [](int64_t heroId, int32_t types, int32_t count, int32_t cardSlot) {
        // The request carries the kind in one byte.
        if (types < 0 || types > std::numeric_limits<uint8_t>::max()) {
            // Refusing here keeps the cast below exact: 256 would otherwise wrap to 0 and buy
            // another kind.
            LoggerHelper::ErrorF("hero points: a purchase of kind {} is refused", types);
            return;
        }
        Global::use<HeroInfoManager>().send_point_buy_c2s(heroId, static_cast<uint8_t>(types), count, cardSlot);
    };

    // The tutorial's step conditions on the roster.
    auto& guide = GuideHooks::get();
    guide.followerNum = [] { return Global::use<HeroInfoManager>().getAllFollowerNum(); };
    guide.heroCountByProto = [](int32_t protoId) { return Global::use<HeroInfoManager>().getCountByProtoId(protoId); };
    // The manager picks the hero by its place in the show order; only the id is passed on, and a
    // place without a hero gives an empty optional.
    guide.getHeroIdByShowOrder = [](int32_t n) -> std::optional<int64_t> {
        const World::BaseDataPtr hero = Global::use<HeroInfoManager>().getHeroDataByShowOrder(n);
        if (!hero) {
            return std::nullopt;
        }
        return roleAttr(*hero, AttrKeyDefine::ATTR_ID);
    };
    // An unknown hero reads as level 0, the same answer as for a hero whose level attribute is
    // absent.
    guide.heroLevel = [](int64_t heroId) {
        const World::BaseDataPtr hero = Global::use<HeroInfoManager>().getHeroDataById(heroId);
        return hero ? static_cast<int32_t>(roleAttr(*hero, AttrKeyDefine::ATTR_LEVEL)) : 0;
    };
    installHeroAdvanceServices();
}

void installHeroLineupServices() {
    // The hero button's red dot looks at the placed heroes.
    HeroHooks::get().getAllFieldRoleIds = [] {
        // The line-up manager may not exist when the red dot is asked; then the list is empty, as
        // if no hero were placed.
        return Global::get<EmBattleManager>() ? Global::get<EmBattleManager>()->getAllFieldRoleIds()
                                              : std::vector<int64_t>{};
    };
}

} // namespace kt
