// The ways to the hero, lord and hero growth windows: the hero window's smaller windows open on the
// lord, as its own panels open them; the college, library and advance windows with what their
// places and cells hand them; the level-up and the experience rush's result come as the client's
// own handling of the server's answer opens them.
#include "app/tests/walk/WalkWays.h"
#include "defs/AttrKeyDefine.h"
#include "defs/RoleDefine.h"
#include "defs/WndNameDefine.h"
#include "features/city/BuildingManager.h"
#include "features/hero_window/RoleManager.h"
#include "features/heroes/HeroInfoManager.h"
#include "features/heroes/ReturnPointWnd.h"
#include "features/items/ItemVo.h"
#include "features/lord/CollegeManager.h"
#include "protocol/college_item_sale.h"
#include "protocol/hero_exchange.h"
#include "protocol/hero_roster.h"
#include "tables/RowIds.h"
#include "tables/hero_growth.h"
#include "tables/servant_hero.h"
#include "tools/peer/HeroExchangeAnswers.h"

#include <memory>

namespace kt::testing {
namespace {

using W = WndNameDefine;

// The shipped hero prototype that advances: its steps and its changed look are the previews'.
constexpr int32_t ADVANCING_HERO = 1;
// The hero altar, whose building window leads to the exchanges.
constexpr int32_t HERO_ALTAR = 3;
// The lord's first equipment slot (field 1, place 1), the one its first slot cell opens.
constexpr int32_t FIRST_SLOT = 11;
// A potion the reset of a point block hands back.
constexpr int32_t POTION = 300200;
// The shipped transfer card, whose use in the bag opens its window.
constexpr int32_t TRANSFER_CARD = 300600;
// A force point more, as a level-up raises the lord's force.
constexpr uint32_t ATTR_FORCE = 3902;

World::BaseDataPtr lord() {
    return Global::use<HeroInfoManager>().getLordData();
}
int64_t lordId() {
    const World::BaseDataPtr l = lord();
    return l ? l->getValueInt64(AttrKeyDefine::ATTR_ID) : 0;
}

// The first school of the college, which its first place opens.
Args firstSchool(WalkContext&) {
    auto& schools = Global::use<CollegeManager>().getData().getSchoolData();
    return schools.empty() ? Args{} : Args{schools.front()};
}

const WalkWays heroWays{
    // The server's level-up push, handled by the client as it comes.
    {W::HERO_UPLEVEL_WND_NAME,
     {[](WalkContext&) {
          qz_net::hero_levelup_s2c up;
          const World::BaseDataPtr l = lord();
          up.level = static_cast<int16_t>(l ? l->getValueInt32(AttrKeyDefine::ATTR_LEVEL) : 1);
          up.change_attrs = {qz_net::kvobject(ATTR_FORCE, qz_net::KvValue(int32_t{5}))};
          Global::use<HeroInfoManager>().recv_hero_levelup_s2c(up);
      },
      {}}},
    {W::SKILL_WND, WalkWays::args(W::SKILL_WND, firstSchool)},
    // The answer to a study of the first school's first skill, handled by the client as it comes.
    {W::SKILL_SHOW_WND,
     {[](WalkContext&) {
          auto& data = Global::use<CollegeManager>().getData();
          auto& schools = data.getSchoolData();
          if (schools.empty()) {
              return;
          }
          const auto& skills = data.getLordCollegeSkillData(schools.front()->SchoolID, CollegeDefine::SkillType::AUTO);
          if (!skills.empty()) {
              qz_net::school_study_success_s2c done;
              done.skillid = skills.front()->SkillID;
              Global::use<CollegeManager>().recv_school_study_success_s2c(done);
          }
      },
      {},
      "surebtn"}},
    // The room's first book.
    {W::LIBRARY_ONE_WND_NAME, WalkWays::args(W::LIBRARY_ONE_WND_NAME, [](WalkContext&) { return Args{int32_t{1}}; })},
    {W::SELECT_EQUIP_WND_NAME,
     WalkWays::args(
         W::SELECT_EQUIP_WND_NAME,
         [](WalkContext&) {
             return Args{FIRST_SLOT % 10, RoleManager::getFieldNumByslot(FIRST_SLOT), RoleDefine::RoleEquipType::EQUIP};
         })},
    // The point panel's reset button, and its experience block's two buttons, on the lord.
    {W::ROLE_POINT_RESET_WND_NAME,
     WalkWays::args(W::ROLE_POINT_RESET_WND_NAME, [](WalkContext&) { return Args{lordId()}; })},
    {W::HERO_EXP_SWAP_WND_NAME, WalkWays::args(W::HERO_EXP_SWAP_WND_NAME, [](WalkContext&) { return Args{lord()}; })},
    {W::HERO_EXP_ITEM_WND_NAME, WalkWays::args(W::HERO_EXP_ITEM_WND_NAME, [](WalkContext&) { return Args{lord()}; })},
    // One experience rush of the lord: the answer's result opens its tip.
    {W::HERO_EXP_SWAP_TIP_WND_NAME,
     {[](WalkContext&) { Global::use<HeroInfoManager>().send_exp_rush_use_c2s(lordId(), 1); }, {}, "sureBtn"}},
    // What a reset of the lord's points hands back.
    {W::RETURN_POINT_WND_NAME, WalkWays::args(W::RETURN_POINT_WND_NAME,
                                              [](WalkContext&) {
                                                  auto data = std::make_shared<const ReturnPointWndData>(
                                                      std::vector<qz_net::rw>{qz_net::rw(POTION, 2)});
                                                  return Args{ReturnPointWndDataPtr(data)};
                                              })},
    // The information window's rename, with the change card shown.
    {W::CHANGEROLEGENDER_WND_NAME,
     WalkWays::args(W::CHANGEROLEGENDER_WND_NAME, [](WalkContext&) { return Args{int32_t{0}}; })},
    // The tavern's information on the advancing hero, and the step of its list that changes the look.
    {W::HEROADVANCE_PRE_WND_NAME, WalkWays::args(W::HEROADVANCE_PRE_WND_NAME,
                                                 [](WalkContext&) {
                                                     return Args{ADVANCING_HERO, int32_t{0}};
                                                 })},
    {W::HERO_ADVANCE_MODELPRE_WND_NAME,
     WalkWays::args(W::HERO_ADVANCE_MODELPRE_WND_NAME, [](WalkContext&) { return Args{ADVANCING_HERO}; })},
    // A tap on the hero altar of the city.
    {W::HEROEXCHANGE_MAIN_WND_NAME,
     WalkWays::args(W::HEROEXCHANGE_MAIN_WND_NAME,
                    [](WalkContext&) {
                        const auto altars = Global::use<BuildingManager>().getbuildingVoByType(HERO_ALTAR);
                        return altars.empty() ? Args{} : Args{altars.front()};
                    })},
    // The exchange window's attribute button: the server's list holds an entry of every exchange
    // the content has, each asking for two of its heroes, as the list's refresh brings them.
    {W::HEROATTREXCHANGE_WND_NAME,
     {[](WalkContext& c) {
          std::vector<int32_t> heroes;
          Proto::servant_hero_proto::Instance().ListItem([&](const Proto::servant_hero_protoItem& row) {
              if (const auto id = Proto::decimalRowId<Proto::servant_hero_proto>(row.id); id && heroes.size() < 2) {
                  heroes.push_back(static_cast<int32_t>(*id));
              }
          });
          qz_net::hero_attr_exchange_update_s2c list;
          list.attr_left_sec = 3600;
          Proto::hero_attr_exchange_proto::Instance().ListItem([&](const Proto::hero_attr_exchange_protoItem& row) {
              if (const auto id = Proto::decimalRowId<Proto::hero_attr_exchange_proto>(row.id)) {
                  qz_net::attr_exchange e;
                  e.id = static_cast<uint8_t>(*id);
                  e.hero_list = heroes;
                  list.attr_exchange_list.push_back(e);
              }
          });
          if (auto* exchange = c.families.find<peer::HeroExchangeAnswers>()) {
              exchange->with([&](peer::PeerHeroExchangeWorld& w) { w.attrList = list.attr_exchange_list; });
          }
          arrives(list);
          c.pw.open(W::HEROATTREXCHANGE_WND_NAME, {});
      },
      {}}},
    // The bag's use of a transfer card.
    {W::ITEM_TRANSFER_CARD_WND, WalkWays::args(W::ITEM_TRANSFER_CARD_WND,
                                               [](WalkContext&) {
                                                   auto card = std::make_shared<ItemVo>();
                                                   if (!card->initDataByProtoId(TRANSFER_CARD, 1, 0)) {
                                                       return Args{};
                                                   }
                                                   return Args{ItemVoPtr(card)};
                                               })},
    {W::CREATE_ROLE, WalkWays::notOpenedAlone("the role creation is the entry of an account without a role, in its own "
                                              "scene before the city: the scene windows' test logs in "
                                              "without a role and looks at it")},
};

} // namespace
} // namespace kt::testing
