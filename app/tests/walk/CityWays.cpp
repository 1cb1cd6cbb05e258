// The ways to the city's, the technologies', the campaign's, the arena's, the dungeon's and the
// quests' windows: a building's window through the tap on the building, a window the server's
// answer opens through the client's own request, and the rest through the window manager's open
// with the arguments the player's way hands it, built as the client builds them from the tables
// and the messages it holds.
#include "app/tests/walk/WalkWays.h"
#include "core/assets/PathManager.h"
#include "core/log/LoggerHelper.h"
#include "defs/OutPostDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "defs/RewardGetDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/GameObject.h"
#include "features/arena/ArenaManager.h"
#include "features/campaign/mines/MineManager.h"
#include "features/campaign/tower/PataManager.h"
#include "features/city/BuildingManager.h"
#include "features/city/alchemy/AlchemyWnds.h"
#include "features/city/map/BaseBuildingObject.h"
#include "features/city/map/BuildingMapControl.h"
#include "features/city/map/CityMapRecords.h"
#include "features/city/queues/ConstructBatchUseTimeWnd.h"
#include "features/city/queues/ConstructQueueManager.h"
#include "features/city/queues/ConstructSpeedUpWnd.h"
#include "features/city/windows/CityBuildingBrief.h"
#include "features/dungeon/DunGeonManager.h"
#include "features/gold_egg/GoldEggManager.h"
#include "features/items/ItemVo.h"
#include "features/quests/QuestBoardManager.h"
#include "features/settings/SimpleWndManager.h"
#include "features/tech/TechManager.h"
#include "features/tech/TechVo.h"
#include "protocol/arena.h"
#include "protocol/dungeon.h"
#include "protocol/gold_egg.h"
#include "protocol/mine_seizing.h"
#include "protocol/records.h"
#include "tables/RowIds.h"
#include "tables/RowLookup.h"
#include "tables/building_cost.h"
#include "tables/city_building.h"
#include "tables/dungeon.h"
#include "tables/exchange_explain.h"
#include "tables/field_outpost.h"
#include "tables/frame_fashion.h"
#include "tables/item.h"
#include "tables/talent_tech.h"
#include "tables/wild_map.h"
#include "ui/windows/RewardWnd.h"
#include "ui/windows/UIServices.h"
#include "world/model/UIModelShow.h"

#include <memory>
#include <optional>
#include <vector>

namespace kt::testing {
namespace {

using N = WndNameDefine;

// The building the city has at a place, as its map holds it.
BaseBuildingVoPtr buildingAt(int32_t location) {
    BaseBuildingVoPtr record = Global::use<BuildingManager>().getBuildDataAtPos(location);
    if (!record) {
        LoggerHelper::ErrorF("the walk: the city has no building at {}", location);
    }
    return record;
}

// A player's tap on the building at a place of the city map.
void tapBuilding(int32_t location) {
    BuildingMapControl* map = BuildingMapControl::current();
    BaseBuildingObject* building = map ? map->buildingAt(location) : nullptr;
    if (!building) {
        LoggerHelper::ErrorF("the walk: the city map shows no building at {}", location);
        return;
    }
    building->onChooseBuilding();
}
WalkWay buildingTap(int32_t location) {
    return {[location](WalkContext&) { tapBuilding(location); }, {}};
}

// The places of the unlocked city the ways lead to.
constexpr int32_t MAIN_TOWER = 1;
constexpr int32_t ALCHEMY_ROOM = 10;
constexpr int32_t WAREHOUSE = 12;
constexpr int32_t LUMBER_YARD = 14;
constexpr int32_t TECH_TOWER = 2;
constexpr int32_t TRIAL_OF_PROMOTION = 22;

// The first city area the player has not opened yet: its guard's challenge and its window.
int32_t firstLockedArea() {
    return firstRow<Proto::build_area_proto>([](const Proto::build_area_protoItem& row) {
               const auto id = Proto::decimalRowId<Proto::build_area_proto>(row.id);
               return id && !citymap::getIsUnLockAtArea(*id);
           })
        .value_or(0);
}

// A building place of an opened area with nothing built on it yet.
int32_t firstEmptyPlace() {
    return firstRow<Proto::build_pos_proto>([](const Proto::build_pos_protoItem& row) {
               const auto id = Proto::decimalRowId<Proto::build_pos_proto>(row.id);
               return id && citymap::getIsUnLockAtArea(row.own_area) &&
                      !Global::use<BuildingManager>().getBuildDataAtPos(*id);
           })
        .value_or(0);
}

// The first technology of the table, as the technology list's cell hands it on: the player's
// record of it, else a fresh one.
TechVoPtr firstTech() {
    const int32_t id = firstRowId<Proto::tech_proto>();
    TechVoPtr vo = Global::use<TechManager>().getTechDataByTechId(id);
    return vo ? vo : std::make_shared<TechVo>(id);
}

// A stack of a held item, as the bag's record brings it.
ItemVoPtr heldItem(int32_t protoId, int32_t count) {
    qz_net::i record;
    record.itemid = 900000 + protoId;
    record.protoid = protoId;
    record.count = count;
    record.slot = 1;
    auto vo = std::make_shared<ItemVo>();
    if (Status s = vo->initDataByServer(record); !s) {
        LoggerHelper::ErrorF("the walk: item {} cannot be held: {}", protoId, s.error().message);
    }
    return vo;
}

std::vector<qz_net::rw> someRewards() {
    return {qz_net::rw(ResourceTypeDefine::GOLD, 100), qz_net::rw(ResourceTypeDefine::WOOD, 2000),
            qz_net::rw(ResourceTypeDefine::GRAIN, 3000)};
}
// Resources and the first item of the table, as a box or a sweep gives them.
std::vector<qz_net::rw> rewardsWithAnItem() {
    std::vector<qz_net::rw> out = someRewards();
    out.emplace_back(firstRowId<Proto::item_proto>(), 2);
    return out;
}

qz_net::display_role otherPlayer(int64_t id, const char* name) {
    qz_net::display_role role;
    role.roleid = id;
    role.rolename = name;
    role.rolelevel = 30;
    role.icon = 1;
    role.frame = firstRowId<Proto::frame_proto>();
    return role;
}

const WalkWays cityWays{
    // The city's buildings.
    {N::BUILDING_LEVELUP_WND_NAME, WalkWays::args(N::BUILDING_LEVELUP_WND_NAME,
                                                  [](WalkContext&) {
                                                      // The level-up button of the main tower's bar.
                                                      return Args{buildingAt(MAIN_TOWER)};
                                                  })},
    {N::BUILDING_DETAIL_WND,
     {[](WalkContext&) {
          // The detail button of the level-up window's building picture.
          Global::use<SimpleWndManager>().onShowBuildingDetail(buildingBriefOf(buildingAt(MAIN_TOWER)));
      },
      {}}},
    {N::BUILDING_CREATECHOOSE_WND_NAME,
     WalkWays::args(N::BUILDING_CREATECHOOSE_WND_NAME, [](WalkContext&) { return Args{firstEmptyPlace()}; })},
    {N::BUILDING_AREA_WND_NAME,
     WalkWays::args(N::BUILDING_AREA_WND_NAME, [](WalkContext&) { return Args{firstLockedArea()}; })},
    {N::AREAUNLOCK_NEWAREA_OPEN_WND_NAME,
     WalkWays::args(N::AREAUNLOCK_NEWAREA_OPEN_WND_NAME,
                    [](WalkContext&) {
                        // The area whose guard has just fallen and which offers buildings.
                        return Args{firstRow<Proto::build_area_proto>([](const Proto::build_area_protoItem& row) {
                                        return !row.building_type.empty();
                                    }).value_or(0)};
                    })},
    {N::BUILDINGRESWND_WND_NAME, buildingTap(LUMBER_YARD)},
    {N::BUILDING_WAREHOUSE_WND_NAME, buildingTap(WAREHOUSE)},
    {N::ALCHEMYWND_WND_NAME, buildingTap(ALCHEMY_ROOM)},
    {N::ALCHEMY_DRUG_WND_NAME, WalkWays::args(N::ALCHEMY_DRUG_WND_NAME,
                                              [](WalkContext&) {
                                                  // The alchemy window's drug button.
                                                  return Args{buildingAt(ALCHEMY_ROOM)};
                                              })},
    {N::ALCHEMY_SPEED_UP_BATCH_USE_WND,
     WalkWays::args(N::ALCHEMY_SPEED_UP_BATCH_USE_WND,
                    [](WalkContext&) {
                        // The batch button of a held speed-up item in the shortfall window's alchemy mode.
                        auto data = std::make_shared<AlchemyBatchUseData>();
                        const int32_t row = firstRowId<Proto::building_alchemy_speedup_proto>();
                        data->p_alchemySpeedUpData =
                            Proto::findRow<Proto::building_alchemy_speedup_proto>(row, Proto::mayLack);
                        if (data->p_alchemySpeedUpData) {
                            data->p_itemdata = heldItem(data->p_alchemySpeedUpData->prop, 5);
                        }
                        return Args{data};
                    })},
    {N::CONSTRUCT_SPEEDUP_WND_NAME,
     {[](WalkContext&) {
          // The speed-up of the warehouse's level-up under way, from the construction bar's row.
          if (BaseBuildingVoPtr warehouse = buildingAt(WAREHOUSE)) {
              Global::use<ConstructQueueManager>().onSpeedUpBuilding(*warehouse);
          }
      },
      {}}},
    {N::CONSTRUCT_MULTIUSE_WND_NAME,
     WalkWays::args(N::CONSTRUCT_MULTIUSE_WND_NAME,
                    [](WalkContext&) {
                        // The batch button of a held time item in the speed-up window of the warehouse's queue.
                        auto batch = std::make_shared<ConstructBatchUseTimeData>();
                        const std::vector<int32_t> items =
                            TimeItems::fitting(static_cast<int32_t>(ConstructQueueDefine::ConstructType::BUILD));
                        if (!items.empty()) {
                            batch->p_itemdata = heldItem(items.front(), 5);
                        }
                        if (BaseBuildingVoPtr warehouse = buildingAt(WAREHOUSE)) {
                            for (const ConstructQueueVoPtr& q : Global::use<ConstructQueueManager>().getAllQueue()) {
                                batch->p_constructdata = batch->p_constructdata ? batch->p_constructdata : q;
                            }
                        }
                        return Args{batch};
                    })},
    {N::RES_UNENOUGTH_WND_NAME, WalkWays::args(N::RES_UNENOUGTH_WND_NAME,
                                               [](WalkContext&) {
                                                   // The add button of a level-up's resource condition: the resource
                                                   // and the whole need.
                                                   return Args{ResourceTypeDefine::WOOD, int64_t{9000000}};
                                               })},
    {N::RES_USEADD_WND_NAME, WalkWays::args(N::RES_USEADD_WND_NAME,
                                            [](WalkContext&) {
                                                // The resource bar's grain counter.
                                                return Args{ResourceTypeDefine::GRAIN};
                                            })},

    // The technologies.
    {N::TECHBUILDINGWND_WND_NAME, buildingTap(TECH_TOWER)},
    {N::TECH_INFO_WND_NAME, WalkWays::args(N::TECH_INFO_WND_NAME, [](WalkContext&) { return Args{firstTech()}; })},
    {N::TECH_LEVELUP_WND_NAME,
     WalkWays::args(N::TECH_LEVELUP_WND_NAME, [](WalkContext&) { return Args{firstTech()}; })},
    {N::TECH_DETAIL_WND, WalkWays::args(N::TECH_DETAIL_WND, [](WalkContext&) { return Args{firstTech()}; })},

    // The campaign.
    {N::FIELD_REWARD, WalkWays::args(N::FIELD_REWARD,
                                     [](WalkContext&) {
                                         // The guard of a locked city area, whose challenge the area's tap offers.
                                         return Args{citytables::areaOutpost(firstLockedArea())};
                                     })},
    {N::BOX_REWARD_WND,
     WalkWays::args(N::BOX_REWARD_WND,
                    [](WalkContext&) {
                        // A field's treasure box, tapped on the field.
                        return Args{firstRow<Proto::wild_box_proto>([](const Proto::wild_box_protoItem& row) {
                                        return row.type == 1;
                                    }).value_or(0)};
                    })},
    // A field's daily box, tapped on the field: the first box of that kind, else (the content's
    // field boxes may all be treasure boxes) the content's first box, whose rewards the window
    // shows as it shows a daily box's.
    {N::EVERYDAY_BOX_REWARD_WND, WalkWays::args(N::EVERYDAY_BOX_REWARD_WND,
                                                [](WalkContext&) {
                                                    std::optional<int32_t> daily;
                                                    Proto::wild_box_proto::Instance().ListItem(
                                                        [&](const Proto::wild_box_protoItem& row) {
                                                            if (!daily && row.type != 1) {
                                                                daily = Proto::decimalRowId<Proto::wild_box_proto>(row.id);
                                                            }
                                                        });
                                                    return Args{daily.value_or(firstRowId<Proto::wild_box_proto>())};
                                                })},
    {N::BOX_REWARD_SUCCESS_WND, {[](WalkContext&) { openRewardWnd(rewardsWithAnItem()); }, {}}},
    {N::BOX_REWARD_SUCCESS_WITH_TITLE_WND,
     {[](WalkContext&) {
          // The answer to a smash of the gold egg: its normal and its super rewards, under their titles.
          qz_net::egg_smash_rewards_s2c smash;
          smash.grade = 1;
          smash.normal_rewards = rewardsWithAnItem();
          smash.super_rewards = someRewards();
          Global::use<GoldEggManager>().showEggSmashReward(smash);
      },
      {}}},
    {N::SERVERGIFT_ROB_SUCCESS_WND,
     {[](WalkContext&) {
          // The answer to the taking of another player's gold egg gift: its rewards and its giver.
          qz_net::egg_recv_gift_success_s2c taken;
          taken.rewards = rewardsWithAnItem();
          taken.role = otherPlayer(8200, "Garnet");
          taken.gift_type = 1;
          Global::use<GoldEggManager>().recv_egg_recv_gift_success_s2c(taken);
      },
      {},
      "node/surebtn"}},
    {N::FIELD_RESULT_WND, WalkWays::notOpenedAlone("the result of a battle, shown over the battle's scene: the tour "
                                                   "fights a battle of the campaign and looks at it")},
    {N::FIELD_STRATEGY_WND,
     WalkWays::args(N::FIELD_STRATEGY_WND,
                    [](WalkContext&) {
                        // The recorded fights of an outpost, as the answer to its strategy button lists them.
                        std::vector<qz_net::outpost_replay> replays;
                        for (int32_t i = 0; i < 6; ++i) {
                            replays.emplace_back(7000 + i, 1700000000 + i * 3600, otherPlayer(8100 + i, "Rook"),
                                                 uint8_t{1});
                        }
                        return Args{static_cast<int32_t>(OutPostDefine::OutPostVideoType::FIELD_SINGLE_VIDEO),
                                    citytables::areaOutpost(firstLockedArea()), replays};
                    })},
    {N::FIELD_SWAP_WND,
     {[](WalkContext& c) {
          // The answer to a sweep of five: each sweep's rewards, shown one after the other. The
          // player watches them come in (the list is held still meanwhile).
          const int32_t outpost = citytables::areaOutpost(firstLockedArea());
          Args sweeps;
          for (int32_t i = 0; i < 5; ++i) {
              sweeps.emplace_back(qz_net::oreward(outpost, rewardsWithAnItem()));
          }
          c.pw.open(N::FIELD_SWAP_WND, sweeps);
          c.runUntil([&c] {
              BaseWnd* wnd = c.pw.getWndByname(N::FIELD_SWAP_WND);
              engine::GameObject* block = wnd ? wnd->gameObject()->findChildExact("blockArea") : nullptr;
              return block && !block->activeSelf();
          });
      },
      {}}},
    {N::FIELD_PROGRESS_WND,
     WalkWays::args(N::FIELD_PROGRESS_WND, [](WalkContext&) { return Args{firstRowId<Proto::out_scene_proto>()}; })},
    {N::MUTILPLAYER_INSTANCE_WND_NAME,
     WalkWays::notWalkedByName(N::MUTILPLAYER_INSTANCE_WND_NAME,
                               "the team window of a field's team outpost: it is the field's, and its close leaves the "
                               "player in the field; the scene windows' test opens it over the field")},
    // A box of the dungeon's progress, tapped: the rewards it may give, the content's one box
    // that gives any.
    {N::COMMON_BOX_REWARD_WND_WITH_RANDOM_NAME,
     WalkWays::args(
         N::COMMON_BOX_REWARD_WND_WITH_RANDOM_NAME,
         [](WalkContext&) {
             const int32_t box = firstRow<Proto::dungeon_box_proto>([](const Proto::dungeon_box_protoItem& row) {
                                     return !row.random_rewards.empty();
                                 }).value_or(0);
             return Args{static_cast<int32_t>(RewardGetDefine::BoxRewardGetType::FROM_DUNGEON_BOX), Args{box}};
         })},
    {N::MUTILPLAYER_INSTANCE_SHOW_WND_NAME,
     WalkWays::args(N::MUTILPLAYER_INSTANCE_SHOW_WND_NAME,
                    [](WalkContext&) { return Args{firstRowId<Proto::out_scene_proto>()}; })},
    {N::EXCHANGE_BUILDING_NAME, buildingTap(TRIAL_OF_PROMOTION)},
    {N::EXCHANGE_REWARD_WND,
     WalkWays::args(N::EXCHANGE_REWARD_WND, [](WalkContext&) { return Args{firstRowId<Proto::exchange_proto>()}; })},
    {N::EXCHANGE_SHOW_WND_NAME,
     {[](WalkContext&) {
          // The show of the lord's promotion, filmed through the model camera's template.
          const std::string camera = PathManager::getUIPrefabPath(RotateModel::MODEL_CAMERA_NAME);
          Services<UIAssets>::call("interface assets", &UIAssets::getResource, camera, [](const AssetObject& obj) {
              auto* tmpl = dynamic_cast<engine::GameObject*>(obj.get());
              if (!tmpl) {
                  LoggerHelper::Error("the walk: the model camera did not load");
                  return;
              }
              Global::use<PopWindowManager>().open(N::EXCHANGE_SHOW_WND_NAME, {int32_t{1}, tmpl});
          });
      },
      {},
      "sureBtn"}},
    {N::ROBMINE_WND_NAME, WalkWays::args(N::ROBMINE_WND_NAME,
                                         [](WalkContext&) {
                                             // A mine tapped on the resource field.
                                             return Args{firstRowId<Proto::wild_treasure_entity>()};
                                         })},
    {N::ROBMINE_RECORD_WND_NAME,
     {[](WalkContext&) {
          // The answer to the overlay's record button, for a player whose mines were fought over.
          qz_net::seize_record_list_s2c list;
          for (int32_t i = 0; i < 8; ++i) {
              qz_net::s_m_record r;
              r.recordid = 7100 + i;
              r.time = 1700000000 + i * 600;
              r.type = static_cast<uint8_t>(1 + i % 2);
              r.other = otherPlayer(8400 + i, "Ferrous");
              r.result = static_cast<uint8_t>(i % 2);
              r.res_count = 40 + i;
              list.records.push_back(r);
          }
          Global::use<RobMineManager>().recv_seize_record_list_s2c(list);
      },
      {}}},
    {N::ROBMINE_UI_WND_NAME, WalkWays::notOpenedAlone("the resource field's own window, shown once the field's scene "
                                                      "has loaded: the tour enters the field from its building")},
    {N::PATA_REWARD_WND_NAME,
     WalkWays::args(N::PATA_REWARD_WND_NAME,
                    [](WalkContext&) {
                        // The tower's reward button: the tower's kind of level and its first floor's scene.
                        constexpr auto TOWER = static_cast<int32_t>(OutPostDefine::OutPostLevelPlayerType::PATA);
                        const int32_t floor =
                            firstRow<Proto::wild_outpost_proto>([](const Proto::wild_outpost_protoItem& row) {
                                return row.player_type == TOWER;
                            }).value_or(0);
                        const auto* row = Proto::findRow<Proto::wild_outpost_proto>(floor, Proto::mayLack);
                        return Args{TOWER, row ? row->sceneId : 0};
                    })},
    {N::PATA_REWARD_BOX_WND_NAME, WalkWays::args(N::PATA_REWARD_BOX_WND_NAME,
                                                 [](WalkContext&) {
                                                     // A floor's box on the tower.
                                                     return Args{Global::use<PataManager>().getOutpostIdByLevel(1)};
                                                 })},

    // The sources of an item the content gives sources, as the bag's source button opens them.
    {N::TASK_OBATIN_WND_NAME, WalkWays::args(N::TASK_OBATIN_WND_NAME,
                                             [](WalkContext&) {
                                                 return Args{
                                                     firstRow<Proto::item_proto>([](const Proto::item_protoItem& row) {
                                                         return !row.otherfrom.empty();
                                                     }).value_or(0),
                                                     true, false};
                                             })},

    // The arena.
    // The quest board's tap asks for the board's quests, whose answer opens the board.
    {N::TASK_WND_NAME, {[](WalkContext&) { Global::use<TaskManager>().send_quest_query_list_c2s(); }, {}}},
    // The arena's buy of more challenges.
    {N::FIELD_BUY_LEFT_COUNT_WND,
     {[](WalkContext&) {
          Global::use<ArenaManager>().buyChallengeTimes(static_cast<int32_t>(OutPostDefine::OutPostBuyLeftType::AUTO));
      },
      {}}},
    {N::ARENA_RECORD_WND_NAME,
     {[](WalkContext&) {
          // The answer to the record button, for a player who has fought on the ladder.
          qz_net::arena_records_list_s2c list;
          for (int32_t i = 0; i < 8; ++i) {
              qz_net::arena_record r;
              r.videoid = 7200 + i;
              r.role = otherPlayer(8500 + i, "Vesper");
              r.rank_before_change = 120 + i;
              r.rank_after_change = 110 + i;
              r.time = 600 * (i + 1);
              r.battle_result = i % 2;
              list.records.push_back(r);
          }
          Global::use<ArenaManager>().recv_arena_records_list_s2c(list);
      },
      {}}},
    {N::ARENA_TOP_RECORD_WND_NAME,
     {[](WalkContext&) {
          // The answer to the top-rank button: the fights at the top of the ladder.
          qz_net::arena_return_top_records_s2c top;
          for (int32_t i = 0; i < 8; ++i) {
              qz_net::arena_top_record r;
              r.timestamp = 1700000000 + i * 900;
              r.attack = otherPlayer(8600 + i, "Halcyon");
              r.attack_before_rank = 2 + i;
              r.defense = otherPlayer(8700 + i, "Marrow");
              r.defense_before_rank = 1 + i;
              r.attack_result = static_cast<uint8_t>(i % 2);
              r.attack_after_rank = 1 + i;
              r.videoid = 7300 + i;
              top.records.push_back(r);
          }
          Global::use<ArenaManager>().recv_arena_return_top_records_s2c(top);
      },
      {}}},
    {N::ARENA_BREAK_WND_NAME,
     WalkWays::args(
         N::ARENA_BREAK_WND_NAME,
         [](WalkContext&) {
             // The notice of a new best rank, from the server's message.
             qz_net::arena_break_best_rank_s2c best;
             best.ori_best_rank = 120;
             best.best_rank = 80;
             best.rank_changed = 40;
             best.rewards = {qz_net::rw(ResourceTypeDefine::GOLD, 50), qz_net::rw(ResourceTypeDefine::HONOR, 300)};
             return Args{best};
         },
         "sureBtn")},

    // The dungeon.
    {N::DUNGEON_CHALLENGE_WND_NAME, WalkWays::args(N::DUNGEON_CHALLENGE_WND_NAME,
                                                   [](WalkContext&) {
                                                       // The next level's rival, tapped on the ladder.
                                                       qz_net::dungeon_rival_info_s2c level;
                                                       level.index = 1;
                                                       level.rival_info.role = otherPlayer(9101, "Warden");
                                                       level.rival_info.fightforce = 12000;
                                                       level.rival_info.fightforce_max = 12000;
                                                       return Args{level};
                                                   })},
    {N::DUNGEON_UI_WND_NAME, WalkWays::notOpenedAlone("the dungeon's own window, shown once the dungeon's scene has "
                                                      "loaded: the tour enters the dungeon from its building")},
    {N::DUNGEON_STATISTICS_WND_NAME, WalkWays::args(N::DUNGEON_STATISTICS_WND_NAME,
                                                    [](WalkContext&) {
                                                        // The dungeon's statistics button: the answer the dungeon shows
                                                        // (outside the dungeon's scene the client holds it back for the
                                                        // next entry), with the players who stopped others.
                                                        qz_net::dungeon_statistics_s2c stats;
                                                        stats.declaration = "Hold the line";
                                                        for (int32_t i = 0; i < 12; ++i) {
                                                            qz_net::dungeon_result_data row;
                                                            row.index = i + 1;
                                                            row.servername = "S1";
                                                            row.role = otherPlayer(8300 + i, "Sable");
                                                            row.challenge_times = 3 + i;
                                                            stats.list.push_back(row);
                                                        }
                                                        return Args{stats};
                                                    })},
    {N::DUNGEON_TOP_RECORD_WND_NAME,
     {[](WalkContext&) {
          // The answer to the dungeon's top-rank button: the fights at its deepest levels.
          qz_net::dungeon_top_records_s2c top;
          for (int32_t i = 0; i < 8; ++i) {
              qz_net::dungeon_top_record r;
              r.timestamp = 1700000000 + i * 900;
              r.attack_role = otherPlayer(8800 + i, "Gloam");
              r.defense_role = otherPlayer(8900 + i, "Thorne");
              r.videoid = 7400 + i;
              top.records.push_back(r);
          }
          Global::use<DunGeonManager>().recv_dungeon_top_records_s2c(top);
      },
      {}}},
};

} // namespace
} // namespace kt::testing
