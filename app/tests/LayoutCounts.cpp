// The rows windows place by code outside a list, one entry per place (see LayoutCounts.h). Each is
// laid the way the client lays it: through the window's opener or the server message it draws
// from, with rows of the shipped tables.
#include "app/tests/LayoutCounts.h"

#include "core/Args.h"
#include "defs/AlchemyDefine.h"
#include "defs/HeroAdvanceDefine.h"
#include "defs/HeroExchangeDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "defs/WndNameDefine.h"
#include "features/city/BuildingManager.h"
#include "features/city/queues/ConstructQueueManager.h"
#include "features/items/ItemUtil.h"
#include "features/player/CommonResAndTimeCostWnd.h"
#include "protocol/construct_queue.h"
#include "protocol/guild_boss.h"
#include "tables/RowIds.h"
#include "tables/guild_core.h"
#include "tables/skill_college.h"
#include "tables/item.h"
#include "tables/talent_tech.h"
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

// The first `count` items of the shipped item table, one of each, cycled where the table holds
// fewer.
std::vector<qz_net::rw> shippedItems(int count) {
    std::vector<int32_t> ids;
    Proto::item_proto::Instance().ListItem([&](const auto& row) {
        if (const auto id = Proto::decimalRowId<Proto::item_proto>(row.id)) {
            ids.push_back(*id);
        }
    });
    std::vector<qz_net::rw> out;
    for (int i = 0; i < count && !ids.empty(); ++i) {
        out.emplace_back(ids[static_cast<size_t>(i) % ids.size()], 1 + i);
    }
    return out;
}

// Closes the window and waits until it has gone, so that the next count opens it afresh.
bool closed(PlacedContext& c, std::string_view name) {
    c.walk.pw.hide(name, {});
    return c.walk.runUntil([&] { return !c.walk.pw.isOpen(name) && !c.walk.pw.getWndByname(name); });
}

// Waits for the window to show and to have laid all it lays (a reward window lays its cells one
// after another and then lets the player close it).
bool laidOut(PlacedContext& c, std::string_view name, std::string& why) {
    if (!c.walk.runUntil([&] {
            const BaseWnd* w = c.walk.pw.getWndByname(name);
            return c.walk.pw.isOpen(name) && w && w->canClose;
        })) {
        why = "the window did not show all it lays";
        return false;
    }
    return true;
}

// The resources a cost names, in the order the game lists them.
constexpr int32_t COST_RESOURCES[] = {ResourceTypeDefine::GOLD, ResourceTypeDefine::WOOD, ResourceTypeDefine::GRAIN,
                                      ResourceTypeDefine::IRON, ResourceTypeDefine::SILVER};
constexpr int32_t GUILD_BOSS = 1;
// The reward window's rows of five, four of them.
constexpr int MOST_REWARDS = 20;
// A sweep is of one or five tries.
constexpr int MOST_SWEEPS = 5;

// The main screen's construction bar lays a row for each running queue: a player runs at most
// two building queues, the research queue and the internal task at once.
constexpr int MOST_QUEUES = 4;

// The queues the store holds, as the server would send them again.
std::vector<qz_net::construct_q> heldQueues() {
    std::vector<qz_net::construct_q> out;
    for (const ConstructQueueVoPtr& q : Global::use<ConstructQueueManager>().getAllQueue()) {
        if (q) {
            out.emplace_back(q->p_id, q->p_type, q->p_target_value, q->p_duration, q->getLeftTime(),
                             q->m_exist_left_sec, static_cast<uint8_t>(q->p_kind), q->p_extra_data);
        }
    }
    return out;
}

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

bool queuesArrive(PlacedContext& c, std::vector<qz_net::construct_q> list) {
    // Sent as the server sends a city's queues again on a reconnection, which the bar redraws on.
    qz_net::construct_queue_reinit_s2c init;
    init.list = std::move(list);
    const size_t want = init.list.size();
    arrives(init);
    return c.walk.runUntil([&] { return Global::use<ConstructQueueManager>().getAllQueue().size() == want; });
}

} // namespace

const std::vector<PlacedRows>& placedRows() {
    static const std::vector<PlacedRows> rows = {
        // The common reward window lays a cell for each reward the message gives.
        {std::string(W::BOX_REWARD_SUCCESS_WND), "rewards", countsUpTo(1, MOST_REWARDS),
         [](PlacedContext& c, int count, std::string& why) {
             if (!closed(c, W::BOX_REWARD_SUCCESS_WND)) {
                 why = "the window did not close";
                 return false;
             }
             openRewardWnd(shippedItems(count));
             return laidOut(c, W::BOX_REWARD_SUCCESS_WND, why);
         }},
        // The guild boss's sweep lays a row for each try's damage and rewards.
        {std::string(W::GUILDBOSS_SWAP_WND_NAME), "sweep results", countsUpTo(1, MOST_SWEEPS),
         [](PlacedContext& c, int count, std::string& why) {
             if (!closed(c, W::GUILDBOSS_SWAP_WND_NAME)) {
                 why = "the window did not close";
                 return false;
             }
             qz_net::guild_boss_sweep_success_s2c sweep;
             sweep.id = GUILD_BOSS;
             const std::vector<qz_net::rw> items = shippedItems(count);
             for (int i = 0; i < count; ++i) {
                 qz_net::g_b_sweep_result r;
                 r.damage = 1000 * (i + 1);
                 r.rewards = {items[static_cast<size_t>(i)]};
                 sweep.results.push_back(r);
             }
             arrives(sweep);
             // The window plays the results one by one under a block that takes every tap, and
             // lifts it once the last has come: the player looks at the list then.
             if (!c.walk.runUntil([&] {
                     const BaseWnd* w = c.walk.pw.getWndByname(W::GUILDBOSS_SWAP_WND_NAME);
                     const engine::GameObject* block = w ? w->gameObject()->findChild("blockArea") : nullptr;
                     return c.walk.pw.isOpen(W::GUILDBOSS_SWAP_WND_NAME) && w && (!block || !block->activeSelf());
                 })) {
                 why = "the sweep's answer opened no window, or its results never all came";
                 return false;
             }
             return true;
         }},
        // The cost confirmation lays a line for each resource the cost names.
        {std::string(W::COMMON_RESANDTIME_COST), "cost resources",
         countsUpTo(1, static_cast<int>(std::size(COST_RESOURCES))),
         [](PlacedContext& c, int count, std::string& why) {
             if (!closed(c, W::COMMON_RESANDTIME_COST)) {
                 why = "the window did not close";
                 return false;
             }
             auto data = std::make_shared<CommonResAndTimeCostData>();
             data->p_costtime = 600;
             for (int i = 0; i < count; ++i) {
                 data->p_costres.put(COST_RESOURCES[i], 1000000);
             }
             data->p_middlefunc = [](MessageResult) {};
             c.walk.pw.open(W::COMMON_RESANDTIME_COST, {data});
             if (!c.walk.runUntil([&] { return c.walk.pw.isOpen(W::COMMON_RESANDTIME_COST); })) {
                 why = "the window did not open";
                 return false;
             }
             return true;
         }},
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
        // A line for each kind of technology.
        {std::string(W::TECHBUILDINGWND_WND_NAME), "contentview/content",
         [] { return static_cast<int>(Proto::tech_type_proto::Instance().Count()); }},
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
        // One place for each skill slot of the table.
        {std::string(W::EMBATTLE_WND_NAME), "content/skill/equipskillview/equipgrid",
         [] { return static_cast<int>(Proto::skill_slot_proto::Instance().Count()); }},
        // One card for each goods of the guild store's table.
        {std::string(W::GUILD_SHOP_NAME), "contentview/content",
         [] { return static_cast<int>(Proto::guild_store_proto::Instance().table().size()); }},
        // A line for each step of advance.
        {std::string(W::HEROADVANCE_PRE_WND_NAME), "contentview/content",
         exactly(HeroAdvanceDefine::HEROMAXADCANCE_LEVEL)},
        // One cell for each currency the stone shop sells for: money, credit and gold.
        {std::string(W::BLACKMARKET_STONESHOP_WND), "grid/content", exactly(3)},
        // A line for each hole an equipment may have punched.
        {std::string(W::EQUIP_INFO_WND), "node/infonode/EquipInfoTip(Clone)/Left/hunnode/huninfo/contentview/content", holes},
        {std::string(W::EQUIP_GEMSTONE_INFO_WND),
         "node/infonode/EquipInfoTip(Clone)/Left/hunnode/huninfo/contentview/content", holes},
        {std::string(W::UN_EQUIP_WND_NAME), "infonode/EquipInfoTip(Clone)/Left/hunnode/huninfo/contentview/content", holes},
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
