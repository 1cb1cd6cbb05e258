// The rows windows place by code outside a list, one entry per place (see LayoutCounts.h). Each is
// laid the way the client lays it: through the window's opener or the server message it draws
// from, with rows of the shipped tables.
#include "app/tests/LayoutCounts.h"

#include "battle/core/BattleTypes.h"
#include "battle/flow/BattleFlowServices.h"
#include "battle/flow/ui/BattleSideWnds.h"
#include "core/Args.h"
#include "defs/AlchemyDefine.h"
#include "defs/CreatureDefine.h"
#include "defs/HeroAdvanceDefine.h"
#include "defs/HeroExchangeDefine.h"
#include "defs/LeagueDefine.h"
#include "defs/OutPostDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "defs/RewardGetDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/Json.h"
#include "features/activity_gifts/AccCostWnd.h"
#include "features/campaign/team/TeamInstanceWnd.h"
#include "features/campaign/tower/TowerWindows.h"
#include "features/charging/ChargeManager.h"
#include "features/charging/NewChargeWnd.h"
#include "features/city/BuildingManager.h"
#include "features/campaign/outposts/FieldRewardWnd.h"
#include "features/city/queues/ConstructQueueManager.h"
#include "features/gold_egg/GoldEggManager.h"
#include "features/guild_boss/GuildBossData.h"
#include "features/gold_egg/RewardWithGiftWnds.h"
#include "features/items/ItemUtil.h"
#include "features/league/LeagueUtil.h"
#include "features/mounts/RideManager.h"
#include "features/player/CommonResAndTimeCostWnd.h"
#include "features/recruiting/HeroCollectionParts.h"
#include "features/treasures/GemFragmentWnd.h"
#include "features/vip/NewVIPWnd.h"
#include "protocol/construct_queue.h"
#include "protocol/gold_egg.h"
#include "protocol/guild_boss.h"
#include "protocol/hero_recruit.h"
#include "protocol/league_war_gathering.h"
#include "protocol/mount.h"
#include "tables/FixedRows.h"
#include "tables/RowIds.h"
#include "tables/accumulated_reward.h"
#include "tables/city_building.h"
#include "tables/dungeon.h"
#include "tables/field_outpost.h"
#include "tables/gold_egg.h"
#include "tables/item.h"
#include "tables/league.h"
#include "tables/score_sign_in.h"
#include "tables/servant_hero.h"
#include "tables/talent_tech.h"
#include "tables/treasure.h"
#include "tables/wheel_vip_chat.h"
#include "tables/wild_map.h"
#include "tools/peer/TavernAnswers.h"
#include "ui/utils/UIUtils.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/RewardWnd.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace kt::testing {
namespace {

using W = WndNameDefine;

// The resources a cost names, in the order the game lists them.
constexpr int32_t COST_RESOURCES[] = {ResourceTypeDefine::GOLD, ResourceTypeDefine::WOOD, ResourceTypeDefine::GRAIN,
                                      ResourceTypeDefine::IRON, ResourceTypeDefine::SILVER};
constexpr int32_t GUILD_BOSS = 1;
// The reward window's rows of five, four of them.
constexpr int MOST_REWARDS = 20;
// A reward row its code lays without bound, laid to two cells past the most any of these rows
// shows side by side.
constexpr int MOST_IN_A_LINE = 8;
// A sweep is of one or five tries.
constexpr int MOST_SWEEPS = 5;

// The main screen's construction bar lays a row for each running queue: a player runs at most
// two building queues, the research queue and the internal task at once.
constexpr int MOST_QUEUES = 4;

// `count` queues under way: building queues on the city's own buildings, the longest names first
// as the city holds them, then research of the first technology.
std::vector<qz_net::construct_q> queuesUnderWay(int count) {
    std::vector<qz_net::construct_q> out;
    int32_t id = 9000;
    for (const BaseBuildingVoPtr& b : Global::use<BuildingManager>().getAllBuildingVos()) {
        if (static_cast<int>(out.size()) + 1 >= count) {
            break;
        }
        if (b && !b->getIsEmptyBuilding()) {
            out.emplace_back(id++, static_cast<int32_t>(ConstructQueueDefine::ConstructType::BUILD), 0, 3600, 1800, 1800,
                             0, std::vector<int32_t>{b->p_locationId});
        }
    }
    const int32_t tech = firstRowId<Proto::tech_proto>();
    while (static_cast<int>(out.size()) < count) {
        out.emplace_back(id++, static_cast<int32_t>(ConstructQueueDefine::ConstructType::SCENE), 0, 7200, 5400, 5400, 0,
                         std::vector<int32_t>{tech});
    }
    return out;
}

// The world's queues from before the bar was laid with queues of its own.
std::vector<qz_net::construct_q>& queuesBefore() {
    static std::vector<qz_net::construct_q> before;
    return before;
}

// The star box's reward row holds a line of three, and its window centres one to three rewards: the
// content's first star box is laid with that many rewards of the shipped items, its own rows put
// back once the counts are laid.
constexpr int MOST_BOX_REWARDS = 3;

int32_t firstStarBox() {
    return firstRow<Proto::wild_box_proto>([](const Proto::wild_box_protoItem& row) { return row.type == 1; })
        .value_or(0);
}

// The first area that offers buildings, the one the walk announces.
int32_t announcedArea() {
    return firstRow<Proto::build_area_proto>(
               [](const Proto::build_area_protoItem& row) { return !row.building_type.empty(); })
        .value_or(0);
}

// The king city of the league war.
int32_t kingCity() {
    return firstRow<Proto::league_city_proto>([](const Proto::league_city_protoItem& row) {
               return row.type == static_cast<int32_t>(LeagueDefine::LeagueWarCityType::KING);
           })
        .value_or(0);
}

// The leagues of a gathering at the king city: the owning league and the leagues its king invited.
int mostKingLeagues() {
    return 1 + LeagueUtil::getLeagueWarConstValue(Proto::fixed_rows::LEAGUEWAR_CONST_VALUE_MAX_INVITE);
}

std::vector<qz_net::l_king_gather_head> kingHeads(int count) {
    std::vector<qz_net::l_king_gather_head> out;
    for (int i = 0; i < count; ++i) {
        qz_net::l_king_gather_head h;
        h.leaguename = "League " + std::to_string(i + 1);
        h.cur_member_count = 3 + i;
        h.max_member_count = 30;
        out.push_back(h);
    }
    return out;
}

// A gathering at the king city with `count` leagues in it, as the server sends the player's own or
// the one a check button asks for.
bool kingGathering(PlacedContext& c, bool own, int count, std::string& why) {
    const auto fill = [&](auto& gather) {
        gather.city = kingCity();
        gather.gatherid = own ? 9101 : 9100;
        gather.leagueid = 9200;
        gather.leaguename = "League 1";
        gather.force = 1;
        gather.king_heads = kingHeads(count);
    };
    return reopenedLaidOut(
        c, W::LEAGUEWAR_CHECKSINGLETEAM_WND,
        [&] {
            if (own) {
                qz_net::league_war_self_gather_s2c gather;
                fill(gather);
                gather.gather_left_sec = 600;
                gather.faction = static_cast<uint8_t>(LeagueDefine::LeagueWarFactionState::ATTACK);
                arrives(gather);
            } else {
                qz_net::league_war_gather_s2c gather;
                fill(gather);
                arrives(gather);
            }
        },
        why);
}

// The gold egg's first target, as its bar's box hands it to the reward window.
Args goldEggTarget() {
    auto data = std::make_shared<CommonRewardWithGIftWndData>();
    data->p_rewardId = 1;
    data->p_fromtype = static_cast<int32_t>(RewardGetDefine::BoxWithGiftRewardType::FROM_GOLD_EGG);
    return Args{CommonRewardWithGIftWndDataPtr(data)};
}

// The gold egg's target rewards with `own` rewards of their own and `gifts` gift rewards, each
// cycled from the shipped rewards of both kinds.
bool goldEggTargetsWith(int own, int gifts, std::string& why) {
    return loadShipped<Proto::goldegg_target_reward_proto>(
        [&](TableRows& rows) {
            std::vector<engine::JsonValue> rewards = entriesOf(rows, "self_rewards");
            const std::vector<engine::JsonValue> others = entriesOf(rows, "other_rewards");
            rewards.insert(rewards.end(), others.begin(), others.end());
            for (auto& [id, row] : rows.mutableMembers()) {
                setColumn(rows, id, "self_rewards", cycled(rewards, own));
                setColumn(rows, id, "other_rewards", cycled(rewards, gifts));
            }
        },
        why);
}

// The result of a battle of three against one, won or lost, with `members` players in the team,
// each with the rewards of the shipped items, as the team's battle hands it to its result.
Args teamResult(bool won, int members) {
    FieldResultData data;
    data.battleType = static_cast<int32_t>(BattleType::ONLINE3V1);
    data.result = won ? 1 : 2;
    data.stars = won ? 3 : 0;
    const std::vector<qz_net::rw> items = shippedItems(2 * members);
    for (int i = 0; i < members; ++i) {
        qz_net::g_outpost_damage damage;
        damage.role = displayRole(8600 + i, "Member " + std::to_string(i + 1), 30 + i);
        damage.permillage = 1000 / members;
        damage.random_rewards = {items[static_cast<size_t>(2 * i)]};
        data.damageList.push_back(damage);
        qz_net::g_outpost_reward reward;
        reward.role = damage.role;
        reward.rewards = {items[static_cast<size_t>(2 * i + 1)]};
        data.rewardList.push_back(reward);
    }
    return Args{data};
}

// Lays the team's result with `count` members once the result has shown all it shows.
bool teamResultShown(PlacedContext& c, bool won, int count, std::string& why) {
    return reopenedUntil(
        c, W::FIELD_RESULT_WND, [&] { c.walk.pw.open(W::FIELD_RESULT_WND, teamResult(won, count)); },
        [&] {
            const BaseWnd* w = c.walk.pw.getWndByname(W::FIELD_RESULT_WND);
            const engine::GameObject* sure = w ? w->gameObject()->findChildExact("bottom/sureBtn") : nullptr;
            return c.walk.pw.isOpen(W::FIELD_RESULT_WND) && sure && sure->activeInHierarchy();
        },
        "the result did not come to its way back", why);
}

// The outposts of the tower's floors.
bool towerFloor(const Proto::wild_outpost_protoItem& row) {
    return row.player_type == static_cast<int32_t>(OutPostDefine::OutPostLevelPlayerType::PATA);
}

// Reward rows the outposts' lists name that give an item, of the given kind of reward (any kind
// for 0).
std::vector<engine::JsonValue> listedRewardRows(int32_t kind) {
    std::vector<engine::JsonValue> out;
    Proto::wild_outpost_rewards_proto::Instance().ListItem([&](const Proto::wild_outpost_rewards_protoItem& row) {
        const auto id = Proto::decimalRowId<Proto::wild_outpost_rewards_proto>(row.id);
        if (id && row.rewardId != 0 && (kind == 0 || row.outposttype == kind)) {
            out.emplace_back(static_cast<int64_t>(*id));
        }
    });
    return out;
}

// The team field the walk shows the entrance of.
int32_t enteredTeamField() {
    return firstRowId<Proto::out_scene_proto>();
}

// The world the campaign's world window shows.
constexpr int32_t SHOWN_WORLD = 1;

// The scenes of a world of the campaign.
int scenesOfWorld(int32_t world) {
    int n = 0;
    Proto::out_scene_proto::Instance().ListItem(
        [&](const Proto::out_scene_protoItem& row) { n += row.worldid == world ? 1 : 0; });
    return n;
}

// An album's bonus block shows the collection's bonus of each attribute, four to a line: the
// most one attribute reaches is what the table's prototypes give together, which any attribute of
// either album may reach.
int mostBonusDigits() {
    int64_t sum = 0;
    Proto::servant_hero_proto::Instance().ListItem(
        [&](const Proto::servant_hero_protoItem& row) { sum += std::max(0, row.attr_value); });
    return std::max<int>(1, static_cast<int>(std::to_string(sum).size()));
}

// Prototypes beside the table's, none shown in the album's list, each giving one attribute a bonus
// of `digits` nines: the collection that holds them shows every attribute at that width.
std::vector<int32_t> bonusProtos(int32_t herotype, int digits, std::string& why) {
    std::vector<int32_t> ids;
    int64_t value = 0;
    for (int i = 0; i < digits; ++i) {
        value = value * 10 + 9;
    }
    const bool read = loadShipped<Proto::servant_hero_proto>(
        [&](TableRows& rows) {
            std::optional<engine::JsonValue> pattern;
            for (const auto& [id, row] : rows.members()) {
                const engine::JsonValue* type = row.get("herotype");
                if (!pattern && type && type->asInt() == herotype) {
                    pattern = row;
                }
            }
            for (int32_t attr = 1; pattern && attr <= hero_collection::ATTR_ROWS; ++attr) {
                engine::JsonValue row = *pattern;
                row.set("attr_type", attr);
                row.set("attr_value", value);
                row.set("isshow", 0);
                const int32_t id = 990000 + 100 * herotype + attr;
                rows.set(std::to_string(id), std::move(row));
                ids.push_back(id);
            }
        },
        why);
    if (read && ids.empty()) {
        why = "the hero table has no prototype of the album";
    }
    return read ? ids : std::vector<int32_t>{};
}

// The tavern's collection as the server sends it at the login, with `extra` prototypes besides.
bool heroCollection(PlacedContext& c, const std::vector<int32_t>& extra) {
    auto* tavern = c.walk.families.find<peer::TavernAnswers>();
    if (!tavern) {
        return false;
    }
    for (const qz_net::MessagePtr& m : tavern->initMessages()) {
        if (auto* init = dynamic_cast<qz_net::recruit_init_s2c*>(m.get())) {
            init->collect_protoids.insert(init->collect_protoids.end(), extra.begin(), extra.end());
            arrives(*init);
            return true;
        }
    }
    return false;
}

// The mounts' collection held before the album's bonuses were laid.
std::vector<int32_t>& mountsCollectedBefore() {
    static std::vector<int32_t> before;
    return before;
}

void mountCollection(const std::vector<int32_t>& collected) {
    qz_net::horse_collect_init_s2c init;
    init.collect_protoids = collected;
    init.prompt_protoids = Global::use<RideManager>().data().promptProtoids();
    arrives(init);
}

} // namespace

const std::vector<PlacedRows>& placedRows() {
    static const std::vector<PlacedRows> rows = {
        // The common reward window lays a cell for each reward the message gives.
        {std::string(W::BOX_REWARD_SUCCESS_WND), "rewards", countsUpTo(1, MOST_REWARDS),
         [](PlacedContext& c, int count, std::string& why) {
             return reopenedLaidOut(c, W::BOX_REWARD_SUCCESS_WND, [&] { openRewardWnd(shippedItems(count)); }, why);
         }},
        // The star box lays a cell for each reward row of its box.
        {std::string(W::BOX_REWARD_WND), "rewards", countsUpTo(1, MOST_BOX_REWARDS),
         [](PlacedContext& c, int count, std::string& why) {
             if (!windowGone(c, W::BOX_REWARD_WND, why)) {
                 return false;
             }
             // The box's rows made `count`, cycled from the shipped reward rows of every box.
             const int32_t box = firstStarBox();
             const bool read = loadShipped<Proto::wild_box_rewards_proto>(
                 [&](TableRows& rows) {
                     std::vector<engine::JsonValue> shipped;
                     for (const auto& [id, row] : rows.members()) {
                         shipped.push_back(row);
                     }
                     TableRows laid = TableRows::object();
                     for (int i = 0; i < count && !shipped.empty(); ++i) {
                         engine::JsonValue row = shipped[static_cast<size_t>(i) % shipped.size()];
                         row.set("boxId", box);
                         laid.set(std::to_string(i + 1), std::move(row));
                     }
                     rows = std::move(laid);
                 },
                 why);
             if (!read) {
                 return false;
             }
             c.walk.pw.open(W::BOX_REWARD_WND, Args{box});
             if (!c.walk.runUntil([&] { return c.walk.pw.isOpen(W::BOX_REWARD_WND); })) {
                 why = "the window did not open";
                 return false;
             }
             return true;
         },
         [](PlacedContext&) { shippedAgain<Proto::wild_box_rewards_proto>(); }},
        // The guild boss's sweep lays a row for each try's damage and rewards.
        {std::string(W::GUILDBOSS_SWAP_WND_NAME), "sweep results", countsUpTo(1, MOST_SWEEPS),
         [](PlacedContext& c, int count, std::string& why) {
             qz_net::guild_boss_sweep_success_s2c sweep;
             sweep.id = GUILD_BOSS;
             const std::vector<qz_net::rw> items = shippedItems(count);
             for (int i = 0; i < count; ++i) {
                 qz_net::g_b_sweep_result r;
                 r.damage = 1000 * (i + 1);
                 r.rewards = {items[static_cast<size_t>(i)]};
                 sweep.results.push_back(r);
             }
             // The window plays the results one by one under a block that takes every tap, and
             // lifts it once the last has come: the player looks at the list then.
             return reopenedUntil(
                 c, W::GUILDBOSS_SWAP_WND_NAME, [&] { arrives(sweep); },
                 [&] {
                     const BaseWnd* w = c.walk.pw.getWndByname(W::GUILDBOSS_SWAP_WND_NAME);
                     const engine::GameObject* block = w ? w->gameObject()->findChild("blockArea") : nullptr;
                     return c.walk.pw.isOpen(W::GUILDBOSS_SWAP_WND_NAME) && w && (!block || !block->activeSelf());
                 },
                 "the sweep's answer opened no window, or its results never all came", why);
         }},
        // The cost confirmation lays a line for each resource the cost names.
        {std::string(W::COMMON_RESANDTIME_COST), "cost resources",
         countsUpTo(1, static_cast<int>(std::size(COST_RESOURCES))),
         [](PlacedContext& c, int count, std::string& why) {
             auto data = std::make_shared<CommonResAndTimeCostData>();
             data->p_costtime = 600;
             for (int i = 0; i < count; ++i) {
                 data->p_costres.put(COST_RESOURCES[i], 1000000);
             }
             data->p_middlefunc = [](MessageResult) {};
             return reopenedUntil(
                 c, W::COMMON_RESANDTIME_COST, [&] { c.walk.pw.open(W::COMMON_RESANDTIME_COST, {data}); },
                 [&] { return c.walk.pw.isOpen(W::COMMON_RESANDTIME_COST); }, "the window did not open", why);
         }},
        // The announcement of a newly opened area lays a cell for each building type the area
        // allows, four to a row: an area may allow any of the game's building types.
        {std::string(W::AREAUNLOCK_NEWAREA_OPEN_WND_NAME), "building types",
         countsUpTo(1, Proto::build_proto::Instance().Count()),
         [](PlacedContext& c, int count, std::string& why) {
             const int32_t area = announcedArea();
             return loadShipped<Proto::build_area_proto>(
                        [&](TableRows& rows) {
                            setColumn(rows, std::to_string(area), "building_type",
                                      cycled(rowIds<Proto::build_proto>(), count));
                        },
                        why) &&
                    reopened(c, W::AREAUNLOCK_NEWAREA_OPEN_WND_NAME, {area}, why);
         },
         [](PlacedContext&) { shippedAgain<Proto::build_area_proto>(); }},
        // A grade of the gold spending shows its rewards in the cell's slots.
        {std::string(W::ACTIVITY_ACC_COST_GOLD_NAME), "rewards of a grade",
         countsUpTo(1, static_cast<int>(ActivityAccCostCell::REWARD_SLOTS)),
         [](PlacedContext& c, int count, std::string& why) {
             return loadShipped<Proto::acccost_proto>(everyRowWith("rewards", count), why) &&
                    reopened(c, W::ACTIVITY_ACC_COST_GOLD_NAME, {}, why);
         },
         [](PlacedContext&) { shippedAgain<Proto::acccost_proto>(); }},
        // The treasure window stands a treasure's fragments round it, as many as it needs.
        {std::string(W::GEM_FRAGMENT_NAME), "fragments of a treasure",
         countsUpTo(1, GemFragmentWnd::MAX_COMPOSE_NEEDNUM),
         [](PlacedContext& c, int count, std::string& why) {
             return loadShipped<Proto::treasure_compose_proto>(everyRowWith("fragmentlist", count), why) &&
                    reopened(c, W::GEM_FRAGMENT_NAME, {}, why);
         },
         [](PlacedContext&) { shippedAgain<Proto::treasure_compose_proto>(); }},
        // A gathering at the king city lists a line for each league in it, above its slots: the
        // gathering of another league, as its check button asks for it, and the player's own, with
        // its purchases above the lines.
        {std::string(W::LEAGUEWAR_CHECKSINGLETEAM_WND), "leagues of a king city's gathering",
         countsUpTo(1, mostKingLeagues()),
         [](PlacedContext& c, int count, std::string& why) { return kingGathering(c, false, count, why); }},
        {std::string(W::LEAGUEWAR_CHECKSINGLETEAM_WND), "leagues of the own gathering at the king city",
         countsUpTo(1, mostKingLeagues()),
         [](PlacedContext& c, int count, std::string& why) { return kingGathering(c, true, count, why); }},
        // The target reward window lays the target's own rewards in a row beside its gift block ...
        {std::string(W::COMMON_REWARD_WITH_GIFT_WND_NAME), "own rewards of a target with gifts",
         countsUpTo(1, MOST_IN_A_LINE),
         [](PlacedContext& c, int count, std::string& why) {
             return goldEggTargetsWith(count, 1, why) &&
                    reopened(c, W::COMMON_REWARD_WITH_GIFT_WND_NAME, goldEggTarget(), why);
         },
         [](PlacedContext&) { shippedAgain<Proto::goldegg_target_reward_proto>(); }},
        // ... and across the window where the target gives no gifts.
        {std::string(W::COMMON_REWARD_WITH_GIFT_WND_NAME), "own rewards of a target without gifts",
         countsUpTo(1, MOST_IN_A_LINE),
         [](PlacedContext& c, int count, std::string& why) {
             return goldEggTargetsWith(count, 0, why) &&
                    reopened(c, W::COMMON_REWARD_WITH_GIFT_WND_NAME, goldEggTarget(), why);
         },
         [](PlacedContext&) { shippedAgain<Proto::goldegg_target_reward_proto>(); }},
        // The gift window lays the target's gift rewards in a row.
        {std::string(W::COMMON_GIFT_WND_NAME_WND_NAME), "gift rewards of a target", countsUpTo(1, MOST_IN_A_LINE),
         [](PlacedContext& c, int count, std::string& why) {
             return goldEggTargetsWith(1, count, why) &&
                    reopened(c, W::COMMON_GIFT_WND_NAME_WND_NAME, goldEggTarget(), why);
         },
         [](PlacedContext&) { shippedAgain<Proto::goldegg_target_reward_proto>(); }},
        // A box of the dungeon's progress shows its fixed rewards in a row beside the button of
        // its random ones.
        {std::string(W::COMMON_BOX_REWARD_WND_WITH_RANDOM_NAME), "fixed rewards of a box",
         countsUpTo(1, MOST_IN_A_LINE),
         [](PlacedContext& c, int count, std::string& why) {
             const int32_t box = firstRow<Proto::dungeon_box_proto>([](const Proto::dungeon_box_protoItem& row) {
                                     return !row.random_rewards.empty();
                                 }).value_or(0);
             return loadShipped<Proto::dungeon_box_proto>(
                        [&](TableRows& rows) {
                            setColumn(rows, std::to_string(box), "fix_rewards",
                                      cycled(entriesOf(rows, "fix_rewards"), count));
                        },
                        why) &&
                    reopened(c, W::COMMON_BOX_REWARD_WND_WITH_RANDOM_NAME,
                             {static_cast<int32_t>(RewardGetDefine::BoxRewardGetType::FROM_DUNGEON_BOX), Args{box}},
                             why);
         },
         [](PlacedContext&) { shippedAgain<Proto::dungeon_box_proto>(); }},
        // The gold egg's smash shows its normal and its super rewards under their titles, rows of
        // cells under each.
        {std::string(W::BOX_REWARD_SUCCESS_WITH_TITLE_WND), "rewards under each title", countsUpTo(1, MOST_REWARDS),
         [](PlacedContext& c, int count, std::string& why) {
             qz_net::egg_smash_rewards_s2c smash;
             smash.grade = 1;
             smash.normal_rewards = shippedItems(count);
             smash.super_rewards = shippedItems(count);
             return reopenedLaidOut(
                 c, W::BOX_REWARD_SUCCESS_WITH_TITLE_WND,
                 [&] { Global::use<GoldEggManager>().showEggSmashReward(smash); }, why);
         }},
        // The sign-in's dialog of a day and its box dialog lay the rewards of their rows in a line.
        {std::string(W::SIGN_REPAIR_WND_NAME), "rewards of a day", countsUpTo(1, MOST_IN_A_LINE),
         [](PlacedContext& c, int count, std::string& why) {
             return loadShipped<Proto::sign_in_proto>(everyRowWith("rewards", count), why) &&
                    reopened(c, W::SIGN_REPAIR_WND_NAME, {int32_t{1}}, why);
         },
         [](PlacedContext&) { shippedAgain<Proto::sign_in_proto>(); }},
        {std::string(W::SIGN_ACC_REWARD_WND_NAME), "rewards of a box", countsUpTo(1, MOST_IN_A_LINE),
         [](PlacedContext& c, int count, std::string& why) {
             return loadShipped<Proto::sign_in_acc_proto>(everyRowWith("rewards", count), why) &&
                    reopened(c, W::SIGN_ACC_REWARD_WND_NAME, {firstRowId<Proto::sign_in_acc_proto>()}, why);
         },
         [](PlacedContext&) { shippedAgain<Proto::sign_in_acc_proto>(); }},
        // The result of a team's battle moves its stars or its model and its way back aside for the
        // team's panel, which lists each member's damage and rewards.
        {std::string(W::FIELD_RESULT_WND), "members of a team that won", countsUpTo(1, MultiBattleWnd::TEAM_NUM),
         [](PlacedContext& c, int count, std::string& why) { return teamResultShown(c, true, count, why); }},
        {std::string(W::FIELD_RESULT_WND), "members of a team that lost", countsUpTo(1, MultiBattleWnd::TEAM_NUM),
         [](PlacedContext& c, int count, std::string& why) { return teamResultShown(c, false, count, why); }},
        // The tower's reward preview lists each floor with the rewards it names, up to the slots a
        // floor's line has.
        {std::string(W::PATA_REWARD_WND_NAME), "rewards of a floor", countsUpTo(1, PataRewardCell::m_maxreward),
         [](PlacedContext& c, int count, std::string& why) {
             const std::vector<engine::JsonValue> rewards = listedRewardRows(0);
             int32_t scene = 0;
             Proto::wild_outpost_proto::Instance().ListItem([&](const Proto::wild_outpost_protoItem& row) {
                 if (!scene && towerFloor(row)) {
                     scene = row.sceneId;
                 }
             });
             return loadShipped<Proto::wild_outpost_proto>(
                        [&](TableRows& rows) {
                            for (auto& [id, row] : rows.mutableMembers()) {
                                const engine::JsonValue* type = row.get("player_type");
                                if (type && type->asInt() ==
                                                static_cast<int64_t>(OutPostDefine::OutPostLevelPlayerType::PATA)) {
                                    setColumn(rows, id, "showitems", cycled(rewards, count));
                                }
                            }
                        },
                        why) &&
                    reopened(c, W::PATA_REWARD_WND_NAME,
                             {static_cast<int32_t>(OutPostDefine::OutPostLevelPlayerType::PATA), scene}, why);
         },
         [](PlacedContext&) { shippedAgain<Proto::wild_outpost_proto>(); }},
        // A team field's entrance shows the random drops its outposts name, four to a line, in a
        // list that scrolls.
        {std::string(W::MUTILPLAYER_INSTANCE_SHOW_WND_NAME), "random drops of a field",
         countsUpTo(1, MutilPlayerJoinWnd::PER_ROW * 4),
         [](PlacedContext& c, int count, std::string& why) {
             const int32_t field = enteredTeamField();
             const int32_t random = static_cast<int32_t>(OutPostDefine::OutPostRewardType::RANDOM);
             const std::vector<engine::JsonValue> items = rowIds<Proto::item_proto>();
             // The field lists a drop once however many outposts name it: each drop a row of its own.
             engine::JsonValue drops = engine::JsonValue::array();
             const bool rewardsRead = loadShipped<Proto::wild_outpost_rewards_proto>(
                 [&](TableRows& rows) {
                     for (int i = 0; i < count && !items.empty(); ++i) {
                         const int64_t id = 990000 + i;
                         engine::JsonValue row = engine::JsonValue::object();
                         row.set("outpostId", 0);
                         row.set("outposttype", random);
                         row.set("rewardId", items[static_cast<size_t>(i) % items.size()]);
                         row.set("rewardcount", 1);
                         rows.set(std::to_string(id), std::move(row));
                         drops.push(id);
                     }
                 },
                 why);
             bool first = true;
             return rewardsRead &&
                    loadShipped<Proto::wild_outpost_proto>(
                        [&](TableRows& rows) {
                            for (auto& [id, row] : rows.mutableMembers()) {
                                const engine::JsonValue* scene = row.get("sceneId");
                                if (scene && scene->asInt() == field) {
                                    setColumn(rows, id, "showitems", first ? drops : engine::JsonValue::array());
                                    first = false;
                                }
                            }
                        },
                        why) &&
                    reopened(c, W::MUTILPLAYER_INSTANCE_SHOW_WND_NAME, {field}, why);
         },
         [](PlacedContext&) {
             shippedAgain<Proto::wild_outpost_proto>();
             shippedAgain<Proto::wild_outpost_rewards_proto>();
         }},
        // The campaign's world lists its scenes up a diagonal.
        {std::string(W::OUTPOST_WND_NAME), "scenes of a world", countsUpTo(1, scenesOfWorld(SHOWN_WORLD)),
         [](PlacedContext& c, int count, std::string& why) {
             return loadShipped<Proto::out_scene_proto>(
                        [&](TableRows& rows) {
                            // The world's first `count` scenes; the rest move to another world.
                            int kept = 0;
                            for (auto& [id, row] : rows.mutableMembers()) {
                                const engine::JsonValue* world = row.get("worldid");
                                if (world && world->asInt() == SHOWN_WORLD && ++kept > count) {
                                    row.set("worldid", SHOWN_WORLD + 1000);
                                }
                            }
                        },
                        why) &&
                    reopened(c, W::OUTPOST_WND_NAME, {}, why);
         },
         [](PlacedContext&) { shippedAgain<Proto::out_scene_proto>(); }},
        // The albums' bonus blocks, each attribute's bonus at every width the collection reaches.
        {std::string(W::NEWBAR_SHOW_WND_NAME), "digits of the heroes' bonuses", countsUpTo(1, mostBonusDigits()),
         [](PlacedContext& c, int count, std::string& why) {
             const std::vector<int32_t> extra = bonusProtos(CreatureDefine::HEROTYPE_HERO, count, why);
             if (extra.empty()) {
                 return false;
             }
             if (!heroCollection(c, extra)) {
                 why = "the tavern's answers are not served";
                 return false;
             }
             return reopened(c, W::NEWBAR_SHOW_WND_NAME, {}, why);
         },
         [](PlacedContext& c) {
             static_cast<void>(heroCollection(c, {}));
             shippedAgain<Proto::servant_hero_proto>();
         }},
        {std::string(W::RIDE_COLLECT_WND_NAME), "digits of the mounts' bonuses", countsUpTo(1, mostBonusDigits()),
         [](PlacedContext& c, int count, std::string& why) {
             if (count == 1) {
                 mountsCollectedBefore() = Global::use<RideManager>().data().collectProtoids();
             }
             std::vector<int32_t> collected = mountsCollectedBefore();
             const std::vector<int32_t> extra = bonusProtos(CreatureDefine::HEROTYPE_RIDE, count, why);
             if (extra.empty()) {
                 return false;
             }
             collected.insert(collected.end(), extra.begin(), extra.end());
             mountCollection(collected);
             return reopened(c, W::RIDE_COLLECT_WND_NAME, {}, why);
         },
         [](PlacedContext&) {
             mountCollection(mountsCollectedBefore());
             shippedAgain<Proto::servant_hero_proto>();
         }},
        // The charge window's privilege page lays each level's gift with its items in the gift's
        // slots, as the privilege button opens it.
        {std::string(W::CHARGE_WND_NAME), "items of a privilege gift", countsUpTo(1, NewVIPCell::m_maxnum),
         [](PlacedContext& c, int count, std::string& why) {
             if (!windowGone(c, W::CHARGE_WND_NAME, why)) {
                 return false;
             }
             const std::vector<engine::JsonValue> items = rowIds<Proto::item_proto>();
             if (!loadShipped<Proto::vip_gift_proto>(
                     [&](TableRows& rows) {
                         int n = 0;
                         for (auto& [id, row] : rows.mutableMembers()) {
                             for (int k = 1; k <= NewVIPCell::m_maxnum; ++k) {
                                 const bool held = k <= count && !items.empty();
                                 row.set("item_protoId_" + std::to_string(k),
                                         held ? items[static_cast<size_t>(n++) % items.size()] : engine::JsonValue(0));
                                 row.set("item_count_" + std::to_string(k), held ? k : 0);
                             }
                         }
                     },
                     why)) {
                 return false;
             }
             Global::use<ChargeManager>().onOpenChargeWnd(-1, NewChargeWnd::VIP_TAB_INDEX, -1);
             return windowStarted(c, W::CHARGE_WND_NAME, why);
         },
         [](PlacedContext&) { shippedAgain<Proto::vip_gift_proto>(); }},
        // The main screen's construction bar lays a row for each queue under way, below the row
        // that says a queue stands idle.
        {std::string(W::MAIN_UI), "construction queues", countsUpTo(1, MOST_QUEUES),
         [](PlacedContext& c, int count, std::string& why) {
             if (count == 1) {
                 queuesBefore() = heldQueues();
             }
             if (!queuesArrive(c, queuesUnderWay(count))) {
                 why = "the queue store did not take the queues";
                 return false;
             }
             return true;
         },
         [](PlacedContext& c) {
             // The world's own queues again, for the pages looked at after the main screen.
             static_cast<void>(queuesArrive(c, queuesBefore()));
         }},
    };
    return rows;
}

const std::vector<ListBound>& listBounds() {
    const auto exactly = [](int n) { return [n] { return n; }; };
    const auto holes = [] { return static_cast<int>(ItemUtil::getEquipGemStoneMaxPunchs()); };
    static const std::vector<ListBound> bounds = {
        // A month's page of the sign-in calendar is six weeks of seven days, whatever the month.
        {std::string(W::SIGN_WND_NAME), "contentnode/contentview/content", exactly(6 * 7)},
        {std::string(W::ACTIVITY_SIGN_UP_WND_NAME), "contentview/content", exactly(6 * 7)},
        // A line for each effect a drug gives.
        {std::string(W::ALCHEMY_DRUG_WND_NAME), "contentview/content",
         exactly(static_cast<int>(AlchemyDefine::DRUG_EFFECT_IDS.size()))},
        // The resource building's lines: its output an hour, what it holds now, its storage and
        // what it earned in the last hour.
        {std::string(W::BUILDINGRESWND_WND_NAME), "contentview/content", exactly(4)},
        // A line for each resource the warehouse keeps.
        {std::string(W::BUILDING_WAREHOUSE_WND_NAME), "contentview/content",
         [] { return static_cast<int>(UIUtils::getSlGRes().size()); }},
        // The score table's short record shows the last three lines.
        {std::string(W::SCORETABLEWND_WND_NAME), "right/record/simpleform/contentview/content", exactly(3)},
        // One slot for each hero a player may give up for the exchange.
        {std::string(W::HEROEXCHANGE_WND_NAME), "slotList/content",
         exactly(HeroExchangeDefine::HERO_EXCHANGE_MAX_CHOOSE_NUM)},
        // A line for each step of advance.
        {std::string(W::HEROADVANCE_PRE_WND_NAME), "contentview/content",
         exactly(HeroAdvanceDefine::HEROMAXADCANCE_LEVEL)},
        // One cell for each currency the stone shop sells for: money, credit and gold.
        {std::string(W::BLACKMARKET_STONESHOP_WND), "grid/content", exactly(3)},
        // The few drops of an outpost stand in a row, more in the scrolling grid.
        {std::string(W::FIELD_REWARD), "dropRow/rewardRow/content",
         exactly(static_cast<int>(FieldRewardWnd::GRID_FROM) - 1)},
        // A line for each hole an equipment may have punched.
        {std::string(W::EQUIP_INFO_WND), "node/infonode/EquipInfoTip(Clone)/Left/hunnode/huninfo/contentview/content",
         holes},
        {std::string(W::EQUIP_GEMSTONE_INFO_WND),
         "node/infonode/EquipInfoTip(Clone)/Left/hunnode/huninfo/contentview/content", holes},
        {std::string(W::UN_EQUIP_WND_NAME), "infonode/EquipInfoTip(Clone)/Left/hunnode/huninfo/contentview/content",
         holes},
        // The guild boss screen's damage list shows the first few of the ranking only.
        {std::string(W::GUILDBOSS_UIWND_NAME), "damage/bg/list/content",
         exactly(static_cast<int>(GuildBossData::UIONLYSHOWROLENUM))},
    };
    return bounds;
}

std::optional<int> listBound(std::string_view window, std::string_view list) {
    for (const ListBound& b : listBounds()) {
        if (b.window == window && b.list == list) {
            return b.most();
        }
    }
    return std::nullopt;
}

} // namespace kt::testing
