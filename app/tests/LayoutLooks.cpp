// The looks a state gives a row or a form, one entry per look (see LayoutLooks.h). Each is laid the
// way the client comes to it: the server's messages or the peer's answers the window draws from,
// the player's own request where that is how the state comes, and, where the shipped tables hold
// no row of the kind, a row of theirs as another row would have it, for as long as the look lasts.
#include "app/tests/LayoutLooks.h"

#include "defs/AttrKeyDefine.h"
#include "defs/BuildingDefine.h"
#include "defs/ConstructQueueDefine.h"
#include "defs/ItemDefine.h"
#include "defs/WndNameDefine.h"
#include "features/city/BuildingManager.h"
#include "features/city/BuildingUtil.h"
#include "features/city/queues/ConstructQueueManager.h"
#include "features/equipment/EquipCommon.h"
#include "features/guild/GuildManager.h"
#include "features/guild_help/GuildHelpManager.h"
#include "features/hero_growth/exchange/HeroExchangeManager.h"
#include "features/items/ItemManager.h"
#include "features/items/ItemPopupSupport.h"
#include "features/mounts/RideManager.h"
#include "features/mounts/RideUtil.h"
#include "features/mounts/RideVo.h"
#include "features/player/MainCharManager.h"
#include "features/player/MainLordManager.h"
#include "features/quests/QuestBoardManager.h"
#include "protocol/achievement.h"
#include "protocol/guild_escort_goods.h"
#include "protocol/guild_help.h"
#include "protocol/mount.h"
#include "protocol/quest.h"
#include "protocol/technology.h"
#include "tables/RowIds.h"
#include "tables/achievement.h"
#include "tables/first_charge.h"
#include "tables/item.h"
#include "tables/pack_price_title.h"
#include "tables/servant_hero.h"
#include "tables/talent_tech.h"
#include "tools/peer/AchievementAnswers.h"
#include "tools/peer/GuildEscortAnswers.h"
#include "tools/peer/QuestAnswers.h"
#include "ui/windows/RewardWnd.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kt::testing {
namespace {

using W = WndNameDefine;
using CT = ConstructQueueDefine::ConstructType;

// What a look found in the world before it, to be put back after it.
struct Before {
    bool inGuild = false;
    int64_t freeTime = 0;
    std::vector<qz_net::construct_q> queues;
    peer::PeerQuestWorld quests;
    std::vector<qz_net::g_c_team> teams;
    std::vector<qz_net::ac> achievements;
};
Before& before() {
    static Before b;
    return b;
}

// ---- the construction rows' actions ----

// The look's own queues, clear of the world's ids.
constexpr int32_t FREE_QUEUE = 9301;
constexpr int32_t HELP_QUEUE = 9302;
constexpr int32_t SPEED_UP_QUEUE = 9303;

ConstructQueueVoPtr heldQueue(int32_t id) {
    for (const ConstructQueueVoPtr& q : Global::use<ConstructQueueManager>().getAllQueue()) {
        if (q && q->p_id == id) {
            return q;
        }
    }
    return nullptr;
}

// The free speed-up time a city effect gives (a VIP level's, a technology's), as the server sends
// the effect's value.
void freeSpeedUpTime(int64_t seconds) {
    qz_net::slg_effects_update_s2c effects;
    qz_net::kav time;
    time.key = static_cast<int32_t>(BuildingDefine::BUILDING_EFFECT_ID::SPEED_UP_TIME);
    time.arg = 0;
    time.value = seconds;
    effects.effects.push_back(time);
    arrives(effects);
}
constexpr int32_t FREE_SECONDS = 300;

// A row of each action a running queue offers, at once: a building queue within the city's free
// speed-up time finishes free; a building queue past it, with the player in a guild, asks the
// guild for help; a research queue whose help the player asked (the help action's own request)
// speeds up.
bool constructionActions(PlacedContext& c, std::string& why) {
    std::vector<int32_t> places;
    for (const BaseBuildingVoPtr& b : Global::use<BuildingManager>().getAllBuildingVos()) {
        if (b && !b->getIsEmptyBuilding() && places.size() < 2) {
            places.push_back(b->p_locationId);
        }
    }
    if (places.size() < 2) {
        why = "the city has fewer than two buildings";
        return false;
    }
    before().freeTime = BuildingUtil::getConstructFreeTime();
    freeSpeedUpTime(FREE_SECONDS);
    const int32_t free = BuildingUtil::getConstructFreeTime();
    before().queues = heldQueues();
    before().inGuild = Global::use<GuildManager>().GetIsHaveGuild();
    foundGuild(c.walk);
    const int32_t later = free + 1800;
    std::vector<qz_net::construct_q> queues;
    queues.emplace_back(FREE_QUEUE, static_cast<int32_t>(CT::BUILD), 0, 2 * free, free, free, 0,
                        std::vector<int32_t>{places[0]});
    queues.emplace_back(HELP_QUEUE, static_cast<int32_t>(CT::BUILD), 0, 2 * later, later, later, 0,
                        std::vector<int32_t>{places[1]});
    queues.emplace_back(SPEED_UP_QUEUE, static_cast<int32_t>(CT::SCENE), 0, 2 * later, later, later, 0,
                        std::vector<int32_t>{firstRowId<Proto::tech_proto>()});
    if (!queuesArrive(c, queues)) {
        why = "the queue store did not take the queues";
        return false;
    }
    Global::use<GuildHelpManager>().send_guild_queue_help_apply_c2s(SPEED_UP_QUEUE);
    if (!c.walk.runUntil([] { return Global::use<GuildHelpManager>().getQueueIsHadApplyHelp(SPEED_UP_QUEUE); })) {
        why = "the guild took no help request for the research queue";
        return false;
    }
    const ConstructQueueVoPtr freeRow = heldQueue(FREE_QUEUE);
    const ConstructQueueVoPtr helpRow = heldQueue(HELP_QUEUE);
    const ConstructQueueVoPtr speedRow = heldQueue(SPEED_UP_QUEUE);
    if (!freeRow || !freeRow->getIsCanFree() || !helpRow || helpRow->getIsCanFree() || !helpRow->getIsCanApplyHelp() ||
        !speedRow || speedRow->getIsCanFree() || speedRow->getIsCanApplyHelp()) {
        why = "the queues do not offer the free finish, the help and the speed-up";
        return false;
    }
    return true;
}

void afterConstruction(PlacedContext& c) {
    freeSpeedUpTime(before().freeTime);
    static_cast<void>(queuesArrive(c, before().queues));
    if (!before().inGuild) {
        leaveGuild(c.walk);
    }
}

// ---- the reward window's rare badge ----

// Rewards a turntable marks rare, a hero first: the badge shows on every cell once it has come.
bool rareRewards(PlacedContext& c, std::string& why) {
    constexpr int ITEMS = 4;
    const int32_t hero = firstRow<Proto::servant_hero_proto>([](const auto& row) {
                             const auto id = Proto::decimalRowId<Proto::servant_hero_proto>(row.id);
                             return id && !RideUtil::getIsRideByProtoId(*id);
                         }).value_or(0);
    return reopenedLaidOut(
        c, W::BOX_REWARD_SUCCESS_WND,
        [&] {
            openRewardWnd(
                RewardKind::FROM_COMMON, shippedItems(ITEMS),
                {.heroes = {HeroExchangeRules::tableOnlyHero(hero)}, .rare = std::vector<bool>(ITEMS + 1, true)});
        },
        why);
}

// ---- the equipment tip's sides ----

// The tip of the first item of the kind, the bag's own where it holds one, as its cell opens it.
std::function<bool(PlacedContext&, std::string&)> tipOf(ItemDefine::ItemType kind) {
    return [kind](PlacedContext& c, std::string& why) {
        const std::optional<int32_t> proto = firstRow<Proto::item_proto>(
            [kind](const Proto::item_protoItem& row) { return row.type == static_cast<int32_t>(kind); });
        if (!proto) {
            why = "the item table holds no item of the kind";
            return false;
        }
        ItemVoPtr item = Global::use<ItemManager>().getItemDataByProto(*proto);
        if (!item) {
            item = item_popup::tableItem(*proto, 1, 0);
        }
        auto data = std::make_shared<EquipInfoWndData>();
        data->initData(item, static_cast<int32_t>(ItemDefine::EquipInfoFromType::HERO),
                       static_cast<int32_t>(ItemDefine::EquipInfoTag::ENHANCE), false, nullptr);
        return reopened(c, W::EQUIP_INFO_WND, {data}, why);
    };
}

// ---- the quest board's idle board ----

// The board between its refreshes, with no quest on it and none of the player's own: every tab
// shows its empty note.
bool idleBoard(PlacedContext& c, std::string& why) {
    auto* quests = c.walk.families.find<peer::QuestAnswers>();
    if (!quests) {
        why = "the peer answers no quests";
        return false;
    }
    constexpr uint8_t IDLE = 1;
    quests->with([](peer::PeerQuestWorld& w) {
        before().quests = w;
        w.board.clear();
        w.own.clear();
        w.idle = IDLE;
    });
    arrives(qz_net::quest_list_init_s2c({}, 0));
    return reopened(c, W::TASK_WND_NAME, why);
}

void afterIdleBoard(PlacedContext& c) {
    if (auto* quests = c.walk.families.find<peer::QuestAnswers>()) {
        quests->with([](peer::PeerQuestWorld& w) { w = before().quests; });
    }
    arrives(qz_net::quest_list_init_s2c(before().quests.own, before().quests.submitted));
    static_cast<void>(windowGone(c, W::TASK_WND_NAME));
}

// ---- the offer pages' sides ----

// The pages with their content on the left (direction 1), as a row of the tables may have it.
template <class Table> void directionOf(int32_t direction) {
    Table::Instance().ListItem(
        [&](const auto& row) { const_cast<std::decay_t<decltype(row)>&>(row).direction = direction; });
}
void offerDirection(int32_t direction) {
    directionOf<Proto::time_limit_pack_type_proto>(direction);
    directionOf<Proto::first_charge_proto>(direction);
    directionOf<Proto::fresh_restrict_proto>(direction);
}
// The shipped rows all put it on the right.
constexpr int32_t CONTENT_LEFT = 1;
constexpr int32_t CONTENT_RIGHT = 2;

std::function<bool(PlacedContext&, std::string&)> contentLeft(std::string_view window) {
    return [window](PlacedContext& c, std::string& why) {
        offerDirection(CONTENT_LEFT);
        return reopened(c, window, why);
    };
}
void afterContentLeft(PlacedContext&) {
    offerDirection(CONTENT_RIGHT);
}

// ---- the escort team's empty seat ----

// The player's own team waiting for a partner: its empty seat offers the start with its price.
bool ownTeamWaiting(PlacedContext& c, std::string& why) {
    auto* escort = c.walk.families.find<peer::GuildEscortAnswers>();
    if (!escort) {
        why = "the peer answers no escort";
        return false;
    }
    foundGuild(c.walk);
    const MainCharManager& me = Global::use<MainCharManager>();
    qz_net::g_c_team team;
    team.index = 1;
    team.guildid = Global::use<GuildManager>().GetMyGuildId();
    team.left_role.roleid = me.getAttrValueInt64(AttrKeyDefine::ATTR_ID);
    team.left_role.rolename = me.getAttrValue(AttrKeyDefine::ATTR_NAME).toString();
    team.left_role.rolelevel =
        Global::use<MainLordManager>().getMainLordData()->getValueInt32(AttrKeyDefine::ATTR_LEVEL);
    team.left_role.icon = 1;
    team.left_role.frame = 1;
    escort->with([&](peer::PeerGuildEscortWorld& w) {
        before().teams = w.teams;
        w.teams.erase(std::remove_if(w.teams.begin(), w.teams.end(),
                                     [&](const qz_net::g_c_team& t) { return t.index == team.index; }),
                      w.teams.end());
        w.teams.insert(w.teams.begin(), team);
    });
    return reopened(c, W::GUILDESCORT_TEAM_NAME, why);
}

void afterOwnTeam(PlacedContext& c) {
    if (auto* escort = c.walk.families.find<peer::GuildEscortAnswers>()) {
        escort->with([](peer::PeerGuildEscortWorld& w) { w.teams = before().teams; });
    }
}

// ---- the guild help's own empty list ----

// The others ask for help and the player has asked for none.
bool noOwnRequest(PlacedContext& c, std::string& why) {
    foundGuild(c.walk);
    return reopenedBy(
        c, W::GUILDHELPWND_WND_NAME,
        [] {
            qz_net::guild_queue_help_panel_s2c panel;
            for (int i = 1; i <= 3; ++i) {
                qz_net::guild_q_help h;
                h.id = 600 + i;
                h.role = displayRole(9400 + i, "Member " + std::to_string(i), 30);
                h.queue_type = 1;
                h.queue_content = 6;
                h.queue_value = 2;
                h.cur_count = i;
                h.max_count = 5;
                panel.other_list.push_back(h);
            }
            arrives(panel);
        },
        why);
}

// ---- the achievement window's fixed entries ----

// The achievements the check adds to the table as fixed ones, made once.
std::vector<int32_t>& fixedRows() {
    static std::vector<int32_t> ids;
    return ids;
}

// `count` fixed achievements of the main screen's group, copies of a shipped achievement of it
// given the fixed place, above the group's own ones.
std::function<bool(PlacedContext&, std::string&)> fixedAchievements(int count) {
    return [count](PlacedContext& c, std::string& why) {
        auto& table = Proto::achieve_proto::Instance();
        constexpr int32_t MAIN_GROUP = 1;
        const Proto::achieve_protoItem* shipped = nullptr;
        table.ListItem([&](const Proto::achieve_protoItem& row) {
            if (!shipped && row.show_type == MAIN_GROUP && row.show_index != 0) {
                shipped = &row;
            }
        });
        auto* achievements = c.walk.families.find<peer::AchievementAnswers>();
        if (!shipped || !achievements) {
            why = "the tables hold no achievement of the main screen's group";
            return false;
        }
        const Proto::achieve_protoItem pattern = *shipped;
        while (static_cast<int>(fixedRows().size()) < count) {
            Proto::achieve_protoItem* row = table.AddNew();
            const Proto::TableText id = row->id;
            *row = pattern;
            row->id = id;
            row->show_index = 0;
            fixedRows().push_back(Proto::decimalRowId<Proto::achieve_proto>(id).value_or(0));
        }
        if (count == 1) {
            achievements->with([](peer::PeerAchievementWorld& w) { before().achievements = w.achieves; });
        }
        qz_net::achieve_reinit_s2c all;
        all.achieves = before().achievements;
        for (int i = 0; i < count; ++i) {
            all.achieves.emplace_back(fixedRows()[static_cast<size_t>(i)], 1, 10 * (i + 1));
        }
        return reopenedBy(
            c, W::ACHIEVEMENT_WND_NAME,
            [&] {
                arrives(all);
                openAsAPlayer(c.walk, W::ACHIEVEMENT_WND_NAME);
            },
            why);
    };
}

void afterFixedAchievements(PlacedContext& c) {
    qz_net::achieve_reinit_s2c all;
    all.achieves = before().achievements;
    arrives(all);
    static_cast<void>(windowGone(c, W::ACHIEVEMENT_WND_NAME));
    for (int32_t id : fixedRows()) {
        Proto::achieve_proto::Instance().Del(std::to_string(id));
    }
    fixedRows().clear();
}
// The fixed place shortens the list by a row's height for each: three leave it a row and a half.
constexpr int MOST_FIXED = 3;

// ---- the mount awakening's empty form ----

// The player's mounts that could be given for the first one, by id.
std::vector<int64_t>& spareMounts() {
    static std::vector<int64_t> ids;
    return ids;
}

// The advance step the server gives a mount, as it does once the mount is advanced.
void advanceStep(int64_t mount, int32_t step) {
    qz_net::horse_update_s2c up;
    up.horseid = mount;
    up.changed_attrs = {qz_net::kvobject(AttrKeyDefine::ATTR_UPGRADE_LEVEL, qz_net::KvValue(step))};
    arrives(up);
}

// The player's other mounts of the first one's star grade all advanced, so that none may be given
// for its awakening: the window's way to the tavern shows instead.
bool nothingToAwakenWith(PlacedContext& c, std::string& why) {
    const RideBags mounts = Global::use<RideManager>().getAllRideBaseData();
    const RideVoPtr own =
        mounts.empty() || !mounts.front()
            ? nullptr
            : Global::use<RideManager>().getOneRideData(mounts.front()->getValueInt64(AttrKeyDefine::ATTR_ID));
    if (!own || !own->p_horseData) {
        why = "the player has no mount";
        return false;
    }
    spareMounts().clear();
    for (const World::BaseDataPtr& spare : Global::use<RideManager>().getCanAwakeRideDatas(*own->p_horseData)) {
        spareMounts().push_back(spare->getValueInt64(AttrKeyDefine::ATTR_ID));
        advanceStep(spareMounts().back(), 1);
    }
    if (!Global::use<RideManager>().getCanAwakeRideDatas(*own->p_horseData).empty()) {
        why = "the mounts kept a spare one after their advance";
        return false;
    }
    return reopened(c, W::RIDE_AWAKE_WND_NAME, {own, int32_t{1}}, why);
}

void afterAwakening(PlacedContext& c) {
    // They were spare: none had been advanced.
    for (int64_t id : spareMounts()) {
        advanceStep(id, 0);
    }
    static_cast<void>(windowGone(c, W::RIDE_AWAKE_WND_NAME));
}

std::vector<WindowLook> makeLooks() {
    std::vector<WindowLook> looks = {
        {std::string(W::MAIN_UI), "the construction rows' free, help and speed-up actions", constructionActions,
         afterConstruction},
        {std::string(W::BOX_REWARD_SUCCESS_WND), "rare rewards", rareRewards},
        {std::string(W::EQUIP_INFO_WND), "a treasure's tip", tipOf(ItemDefine::ItemType::TREASURE)},
        {std::string(W::EQUIP_INFO_WND), "a soul's tip", tipOf(ItemDefine::ItemType::SOUL)},
        {std::string(W::TASK_WND_NAME), "the idle board, empty", idleBoard, afterIdleBoard, true},
        {std::string(W::LIMITPACKET_WND_NAME), "the content on the left", contentLeft(W::LIMITPACKET_WND_NAME),
         afterContentLeft},
        {std::string(W::NEW_LIMIT_CHARGE_WND_NAME), "the content on the left",
         contentLeft(W::NEW_LIMIT_CHARGE_WND_NAME), afterContentLeft},
        {std::string(W::GUILDESCORT_TEAM_NAME), "the own team waiting for a partner", ownTeamWaiting, afterOwnTeam},
        {std::string(W::GUILDHELPWND_WND_NAME), "none of the player's own requests", noOwnRequest},
        {std::string(W::RIDE_AWAKE_WND_NAME), "nothing to awaken with", nothingToAwakenWith, afterAwakening},
    };
    for (int n = 1; n <= MOST_FIXED; ++n) {
        looks.push_back({std::string(W::ACHIEVEMENT_WND_NAME), std::to_string(n) + " fixed achievements",
                         fixedAchievements(n), n == MOST_FIXED ? afterFixedAchievements : nullptr});
    }
    return looks;
}

} // namespace

const std::vector<WindowLook>& windowLooks() {
    static const std::vector<WindowLook> looks = makeLooks();
    return looks;
}

} // namespace kt::testing
