#include "tools/peer/UnlockedAccount.h"

#include "tools/peer/AchievementAnswers.h"
#include "tools/peer/ActivityAnswers.h"
#include "tools/peer/ActivityGiftAnswers.h"
#include "tools/peer/CityAnswers.h"
#include "tools/peer/CityQueueAnswers.h"
#include "tools/peer/CrossLimitAnswers.h"
#include "tools/peer/DungeonAnswers.h"
#include "tools/peer/FriendAnswers.h"
#include "tools/peer/GuildAnswers.h"
#include "tools/peer/GuildBountyAnswers.h"
#include "tools/peer/GuildQuestAnswers.h"
#include "tools/peer/HeroAnswers.h"
#include "tools/peer/InternalQuestAnswers.h"
#include "tools/peer/ItemAnswers.h"
#include "tools/peer/LeagueAnswers.h"
#include "tools/peer/LeagueWarAnswers.h"
#include "tools/peer/LevelGiftAnswers.h"
#include "tools/peer/LineupAnswers.h"
#include "tools/peer/LordAnswers.h"
#include "tools/peer/MailAnswers.h"
#include "tools/peer/MountAnswers.h"
#include "tools/peer/OfferAnswers.h"
#include "tools/peer/PeerFamily.h"
#include "tools/peer/PeerWorld.h"
#include "tools/peer/QuestAnswers.h"
#include "tools/peer/RacingAnswers.h"
#include "tools/peer/ScoreTableAnswers.h"
#include "tools/peer/ShopAnswers.h"
#include "tools/peer/TavernAnswers.h"
#include "tools/peer/TeamAnswers.h"
#include "tools/peer/VipAnswers.h"

#include <algorithm>
#include <ctime>
#include <iterator>

namespace kt::peer {

namespace {

constexpr int32_t RUNS_A_WEEK = 7 * 86400;
constexpr int32_t GOLD_RES = 4; // the resource id of gold
constexpr int32_t UNLOCKED_GOLD = 50000;
constexpr int32_t HOLDING_LEAGUE = 8001;
constexpr int32_t FIRST_FLAG = 10001; // background 1 and emblem 1
constexpr int32_t OWN_CAMP = 1;
constexpr int32_t CAMP_MEMBER = 5; // a camp position without rights
constexpr int32_t BUILD_QUEUE = 1;
constexpr int32_t WAREHOUSE = 12; // its location
constexpr int32_t LUMBER_YARD = 14; // its location
constexpr int32_t LEVEL_UP_SECONDS = 86400;
// The content's items the player carries: its one equipment, a gem stone of the compose chain's
// first rank and its enchant stone.
constexpr int32_t WOODEN_SWORD = 31;
constexpr int32_t RUBY = 400101;
constexpr int32_t SHARPNESS_STONE = 700001;
constexpr int32_t LORD_MAIN_HAND = 1; // the lord's wearing slot of a main-hand piece
constexpr int32_t MAIN_HAND = 1;      // the sword's equipment slot
constexpr int32_t FIRST_PLACE = 1;    // the line-up's first place
constexpr int32_t FIRST_PLACE_MAIN_HAND = 11; // the wearing slot of its hero's main-hand piece
constexpr int32_t FIRST_BAG_SLOT = 200;
constexpr int32_t COPPER_BOX = 300027;
constexpr int32_t MARKET_VOUCHER = 300700;
// Goods of the content the bag holds stacks of.
constexpr int32_t BAG_GOODS[] = {300044, 300100, 300200, 300201, 300300, 300400, 320031, 400101, 400102};
// More rows of each list than its view shows at once.
constexpr int32_t RELATIONS = 12;
constexpr int32_t MAILS = 12;
constexpr int32_t TEAMS = 10;
constexpr int32_t HEROES = 12;
constexpr int32_t SERVERS = 40;
constexpr int32_t FIRST_GROUP_SERVERS = 16;
constexpr int32_t SERVERS_A_GROUP = 3;
constexpr int32_t BOARD_QUESTS = 12;
constexpr int32_t OWN_QUESTS = 2;
constexpr int32_t CONTENT_QUEST = 1; // the content's quest of the board
constexpr int32_t CONTENT_INTERNAL_QUEST = 1; // the content's internal quest of the city
constexpr uint8_t QUEST_CAN_ACCEPT = 3;
// A hero's record: its kind (2, a hero beside the lord), level and prototype; the content's hero
// and the ids the heroes are given.
constexpr uint32_t HERO_KIND = 1004;
constexpr uint32_t HERO_LEVEL = 2002;
constexpr uint32_t HERO_PROTO = 3014;
constexpr int32_t CONTENT_HERO = 1;
constexpr int64_t FIRST_HERO = 60000;
constexpr int32_t BOUNTIES = 12;
constexpr int32_t MOUNTS = 12;
constexpr int32_t CONTENT_MOUNT = 2; // the content's horse
constexpr int64_t FIRST_MOUNT = 61000;
constexpr int32_t SEQUENCES = 8;
constexpr int32_t SEQUENCE_BOXES = 5; // a sequence's bar of number boxes
constexpr int32_t CONTENT_BOUNTY = 1; // the content's bounty
constexpr int32_t GUILD_QUESTS = 12;
constexpr int32_t CONTENT_GUILD_QUEST = 1; // the content's guild quest
constexpr int32_t CONTENT_CAMP_QUEST = 1;  // the content's camp member quest
constexpr int32_t BUILDING_ACHIEVEMENT = 1002; // the content's achievement of the building tasks
constexpr int32_t LEARNED_SKILL = 2;           // the college's first skill, an active one
// The kinds of relation to another role.
constexpr uint8_t FRIEND = 1;
constexpr uint8_t BLACK_LISTED = 3;
constexpr uint8_t ENEMY = 4;
// The kinds of role the add page recommends.
constexpr int32_t RECOMMENDED_FRIEND = 1;
constexpr int32_t RECOMMENDED_ENEMY = 4;

// The activities the hub lists as running: every one of the content's whose row leads to a window.
// The social page has a row but no window behind it, and the restricted gift's row only checks its
// reminder; the rush buy and the gold egg are reached from the main screen.
constexpr int32_t OPEN_ACTIVITIES[] = {1,  2,  3,  4,  5,  6,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19,
                                       20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 32, 33, 34, 35, 36, 38, 39};

// The buildings beyond the two every city starts with, by the place they stand at.
struct PlacedBuilding {
    int32_t location;
    int32_t type;
};
// The shop and the tavern show their window in the building's interior; the adventure, the resource
// field, the dungeon, the abyss and the camp leave the city for a scene of their own. The city has
// no farm yet, which an empty place offers to build.
constexpr PlacedBuilding MORE_BUILDINGS[] = {
    {7, 104},  // the activity hall: the wonderful list
    {8, 113},  // the notice board: the daily list
    {9, 3},    // the hero altar
    {10, 4},   // the alchemy room
    {12, 6},   // the warehouse
    {14, 32},  // the lumber yard
    {15, 33},  // the quarry
    {16, 34},  // the silver mine
    {17, 35},  // the rune giant
    {18, 36},  // the crystal tower
    {20, 102}, // the guild hall
    {21, 105}, // the arena
    {22, 106}, // the trial of promotion
    {23, 108}, // the quest board
    {24, 110}, // the hero advancement
    {25, 112}, // the ranking board
    {11, 5},   // the shop
    {19, 101}, // the tavern
    {26, 103}, // the adventure
    {27, 107}, // the resource field
    {28, 109}, // the dungeon
    {29, 111}, // the abyss
    {30, 114}, // the camp
};

// A text's length in characters.
size_t characters(std::string_view s) {
    return static_cast<size_t>(std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}
// The first `length` characters of `s`.
std::string firstCharacters(std::string_view s, size_t length) {
    size_t n = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        if ((s[i] & 0xC0) != 0x80 && n++ == length) {
            return std::string(s.substr(0, i));
        }
    }
    return std::string(s);
}

// Another role as the server shows one in a list.
qz_net::display_role someone(int64_t id, const std::string& name) {
    qz_net::display_role r;
    r.roleid = id;
    r.rolename = name;
    r.rolelevel = 30;
    r.icon = 1;
    r.frame = 1;
    return r;
}

} // namespace

std::string longName(std::string_view seed, size_t length) {
    if (length == 0) {
        return std::string(seed);
    }
    std::string out = firstCharacters(seed, length);
    out.append(length - characters(out), 'W');
    return out;
}

std::string longText(std::string_view seed, size_t length) {
    if (length == 0 || seed.empty()) {
        return std::string(seed);
    }
    std::string out(seed);
    while (characters(out) < length) {
        out += ' ';
        out += seed;
    }
    out = firstCharacters(out, length);
    // A text a player writes does not end in a blank the input would keep.
    if (out.back() == ' ') {
        out.back() = '.';
    }
    return out;
}

void unlockEverything(PeerWorld& world, PeerFamilies& families, const std::string& uid, AccountRows rows,
                      PeerFamilies* unserved, const TextLimits& limits) {
    const bool filled = rows == AccountRows::Filled;
    const auto roleName = [&](std::string_view seed) { return longName(seed, limits.roleName); };
    {
        std::lock_guard lock(world.mu);
        // More servers in more groups than the server list shows at once, and more servers in the
        // account's group than its page shows.
        for (int32_t i = 2; i <= SERVERS; ++i) {
            PeerServer server;
            server.uniqueServerId = std::to_string(i);
            server.serverId = "s" + std::to_string(i);
            server.name = "Peer " + std::to_string(i);
            server.state = i % 3 == 0 ? 2 : 3;
            server.groupIndex = i <= FIRST_GROUP_SERVERS ? 1 : 2 + (i - FIRST_GROUP_SERVERS - 1) / SERVERS_A_GROUP;
            server.group = server.groupIndex == 1 ? "Loopback" : "Realm " + std::to_string(server.groupIndex);
            world.servers.push_back(server);
        }
        PeerRole& role = world.rolesOf(uid).front();
        role.name = roleName(role.name);
        role.level = 40;
        role.lordProto = 1;
        role.displayId = 3; // the model of lord 1
        role.title = 1;
        role.gold = UNLOCKED_GOLD;
        role.copper = 5000000;
        role.stamina = 200;
    }
    // The lord wears a sword with a ruby set in its first hole and the second punched empty; the
    // bag holds a spare sword to sell, rubies to set and a stone to enchant the sword with (a fresh
    // account's lord wears the sword, and its bag is empty). The world initialisation hands the
    // bag over.
    if (auto* items = families.find<ItemAnswers>()) {
        const int64_t worn = items->addItem(WOODEN_SWORD, 1, LORD_MAIN_HAND, 1, MAIN_HAND);
        items->with([worn](PeerItemWorld& w) {
            for (PeerItem& it : w.items) {
                if (it.rec.itemid == worn) {
                    it.rec.stones = {qz_net::gem_stone(1, RUBY), qz_net::gem_stone(2, 0)};
                }
            }
        });
        if (filled) {
            // The hero of the line-up's first place, who fights by force as the sword asks, wears
            // one too.
            items->addItem(WOODEN_SWORD, 1, FIRST_PLACE_MAIN_HAND, 1, MAIN_HAND);
            items->addItem(WOODEN_SWORD, 1, FIRST_BAG_SLOT, 1, MAIN_HAND);
            items->addItem(RUBY, 3, FIRST_BAG_SLOT + 1, 2);
            items->addItem(SHARPNESS_STONE, 1, FIRST_BAG_SLOT + 2, 3);
            // More stacks of the content's potions, scrolls and stones than the bag shows at once.
            int32_t slot = FIRST_BAG_SLOT + 3;
            for (int32_t stack = 0; stack < 4; ++stack) {
                for (const int32_t proto : BAG_GOODS) {
                    items->addItem(proto, 5 + stack, slot++, 2);
                }
            }
            // A box to open, whose contents its preview shows, and a market voucher, which the
            // market's purchases offer to use.
            items->addItem(COPPER_BOX, 3, slot++, 2);
            items->addItem(MARKET_VOUCHER, 2, slot++, 2);
        }
        std::lock_guard lock(world.mu);
        world.setLoginPart(ItemAnswers::family.name, {.messages = [items](const PeerRole&) {
                               return std::vector<qz_net::MessagePtr>{items->initMessage()};
                           }});
    }
    // The lord's part of the role's record carries the gold, which is the role's.
    if (auto* lord = families.find<LordAnswers>()) {
        lord->with([](PeerLordWorld& w) { w.gold = UNLOCKED_GOLD; });
    }
    if (auto* city = families.find<CityAnswers>()) {
        city->with([](PeerCityWorld& w) {
            for (const PlacedBuilding& p : MORE_BUILDINGS) {
                qz_net::building_data d;
                d.location = p.location;
                d.type = p.type;
                d.level = 1;
                d.status = 1;
                w.buildings.push_back(d);
            }
            // The warehouse's level-up under way for a day, which the construction bar lists.
            PeerCityQueue q;
            q.q.id = w.nextQueueId++;
            q.q.type = BUILD_QUEUE;
            q.q.duration = LEVEL_UP_SECONDS;
            q.q.target_left_sec = LEVEL_UP_SECONDS;
            q.q.exist_left_sec = LEVEL_UP_SECONDS;
            q.q.extra_data = {WAREHOUSE};
            q.end = static_cast<int64_t>(std::time(nullptr)) + LEVEL_UP_SECONDS;
            w.queues.push_back(q);
        });
    }
    // The lumber yard's record of what it produces, which its window shows; its wood was
    // collected a moment ago.
    if (auto* outputs = families.find<CityQueueAnswers>()) {
        outputs->with([](PeerCityQueueWorld& w) { w.outputs.emplace_back(LUMBER_YARD, 0, 60, 1000); });
    }
    // The dungeon building leads to the ladder with a fate drawn and the first level's rival waiting.
    if (auto* dungeon = families.find<DungeonAnswers>()) {
        dungeon->with([&](PeerDungeonWorld& w) {
            w.fate = 1;
            qz_net::dungeon_base_info rival;
            rival.role.roleid = 9101;
            rival.role.rolename = roleName("Warden");
            rival.role.rolelevel = 38;
            rival.role.icon = 1;
            rival.fightforce = 12000;
            rival.fightforce_max = 12000;
            w.rivals[w.lastBeaten + 1] = rival;
        });
    }
    // The camp building leads to the camp's war map: the player serves the first camp, whose small
    // and big cities of the content stand on it.
    if (auto* leagues = families.find<LeagueAnswers>()) {
        leagues->with([](PeerLeagueWorld& w) {
            w.force.force = OWN_CAMP;
            w.force.force_position = CAMP_MEMBER;
        });
    }
    if (auto* war = families.find<LeagueWarAnswers>()) {
        war->with([&](PeerLeagueWarWorld& w) {
            // The camp's member quest of the content, two of its three steps done (a fresh account
            // has none yet).
            w.quests.clear();
            if (filled) {
                qz_net::f_quest quest;
                quest.id = CONTENT_CAMP_QUEST;
                quest.cur_value = 2;
                w.quests.push_back(quest);
                w.questTargets[CONTENT_CAMP_QUEST] = 3;
            }
            w.cities.clear();
            for (int32_t type : {1, 2}) {
                PeerWarCity city;
                city.city = type; // the content's city rows 1 (small) and 2 (big)
                city.type = type;
                city.ownForce = OWN_CAMP;
                // Held by a league of the camp, under the content's one flag.
                city.ownLeagueId = HOLDING_LEAGUE;
                city.ownLeagueName = longName("Iron Banner", limits.leagueName);
                city.ownLeagueFlag = FIRST_FLAG;
                city.ownLeagueForce = OWN_CAMP;
                w.cities.push_back(city);
            }
        });
    }
    if (auto* activities = families.find<ActivityAnswers>()) {
        activities->with([](PeerActivityWorld& w) {
            w.openIds.assign(std::begin(OPEN_ACTIVITIES), std::end(OPEN_ACTIVITIES));
            // The hub's own activities run for a week.
            w.accQuestTag = 1;
            w.accQuestLeftSec = RUNS_A_WEEK;
            w.accChargeTag = 1;
            w.accChargeLeftSec = RUNS_A_WEEK;
            w.accChargeHorseTag = 1;
            w.accChargeHorseDays = 1;
            w.accChargeHorseLeftSec = RUNS_A_WEEK;
            w.accChargeHorseDayVipExp = 100;
            w.bossTag = 1;
            w.bossLeftSec = RUNS_A_WEEK;
            w.drawTag = 1;
            w.drawLeftSec = RUNS_A_WEEK;
        });
    }
    // The tavern's limited-time recruit, free ten-draw and discount activities run.
    if (auto* tavern = families.find<TavernAnswers>()) {
        tavern->with([](PeerTavernWorld& w) {
            w.limitStatus = 1;
            w.limitLeftSec = RUNS_A_WEEK;
            w.freeTenRunning = true;
            w.freeTenLeftSec = RUNS_A_WEEK;
            w.discountActTag = 1;
            w.discountActLeftSec = RUNS_A_WEEK;
        });
    }
    // The stamina, gold-to-money and college discounts run, as do the charge's double VIP
    // experience and charge bonus.
    if (auto* shop = families.find<ShopAnswers>()) {
        shop->with([](PeerShopWorld& w) {
            w.staminaActTag = 1;
            w.moneyActTag = 1;
            w.collegeDiscountTag = 1;
            w.collegeDiscountLeftSec = RUNS_A_WEEK;
            w.doubleVipExpTag = 1;
            w.doubleVipExpLeftSec = RUNS_A_WEEK;
            w.chargeGiftTag = 1;
            w.chargeGiftLeftSec = RUNS_A_WEEK;
        });
    }
    // The experience rush's discount and critical activities run.
    if (auto* heroes = families.find<HeroAnswers>()) {
        heroes->with([filled](PeerHeroWorld& w) {
            // The lord learned the college's first skill, which its line-up may take.
            if (filled) {
                w.lordSkills = {qz_net::magic_skill(LEARNED_SKILL, {})};
            }
            w.rushActTag = 1;
            w.rushActLeft = RUNS_A_WEEK;
            w.rushCritActTag = 1;
            w.rushCritActLeft = RUNS_A_WEEK;
            // More heroes beside the lord than the hero lists show at once, of the content's hero.
            for (int32_t i = 1; i <= (filled ? HEROES : 0); ++i) {
                qz_net::ho h;
                h.objectid = FIRST_HERO + i;
                h.attrs = {qz_net::kvobject(HERO_KIND, qz_net::KvValue(uint8_t{2})),
                           qz_net::kvobject(HERO_LEVEL, qz_net::KvValue(static_cast<int16_t>(10 + i))),
                           qz_net::kvobject(HERO_PROTO, qz_net::KvValue(int32_t{CONTENT_HERO}))};
                w.heroes.push_back(h);
            }
        });
    }
    // The first of the heroes stands in the line-up's first place.
    if (auto* lineup = families.find<LineupAnswers>(); lineup && filled) {
        lineup->with([](PeerLineupWorld& w) { w.fields[FIRST_PLACE] = FIRST_HERO + 1; });
    }
    // More mounts of the content's horse than the mount lists show at once: those a mount may
    // eat or awaken with (a fresh account has none).
    auto* mounts = families.find<MountAnswers>();
    if (!mounts && unserved) {
        mounts = unserved->find<MountAnswers>();
    }
    if (mounts && filled) {
        mounts->with([](PeerMountWorld& w) {
            for (int32_t i = 1; i <= MOUNTS; ++i) {
                w.horses.push_back(MountAnswers::horse(FIRST_MOUNT + i, CONTENT_MOUNT, 1 + i % 5));
            }
        });
    }
    // A guild the player founds starts with a notice as long as the notice's input takes.
    if (auto* guilds = families.find<GuildAnswers>()) {
        guilds->with([&](PeerGuildWorld& w) {
            if (limits.guildNotice > 0) {
                w.newGuildNotice = longText("We gather at dusk by the old mill: bring stone and timber for the hall.",
                                            limits.guildNotice);
            }
        });
    }
    if (auto* vip = families.find<VipAnswers>()) {
        vip->with([](PeerVipWorld& w) { w.level = 3; });
    }
    // The monthly hero offer runs, on the packaged restricted-gift charge, and is not bought yet.
    if (auto* offers = families.find<OfferAnswers>()) {
        offers->with([](PeerOfferWorld& w) {
            w.monthStatus = 1;
            w.monthLeftSec = RUNS_A_WEEK;
            w.monthHero = 1;
            w.monthRewards = {qz_net::rw(GOLD_RES, 300)};
            w.monthChargeId = 6;
            w.monthSku = "sample.gold.6";
        });
    }
    // The gold spending runs with the packaged grades; the first is reached. The login gift waits
    // to be taken with the packaged rewards, and the gift opening runs, no step opened yet.
    if (auto* gifts = families.find<ActivityGiftAnswers>()) {
        gifts->with([](PeerGiftWorld& w) {
            w.loginGiftTag = 1;
            w.loginGiftLeftSec = RUNS_A_WEEK;
            w.loginGiftRewards = {qz_net::rw(GOLD_RES, 50), qz_net::rw(300100, 2)};
            w.openGiftTag = 1;
            w.openGiftLeftSec = RUNS_A_WEEK;
            // The packaged steps' costs, each returning gold within its packaged range.
            w.openGiftSteps = {{50, {qz_net::rw(GOLD_RES, 90)}},
                               {100, {qz_net::rw(GOLD_RES, 180)}},
                               {200, {qz_net::rw(GOLD_RES, 360)}}};
            w.accCostTag = 1;
            w.accCostLeftSec = RUNS_A_WEEK;
            w.accCostGold = 200;
            w.accCostGrades[1] = {100, {qz_net::rw(31, 1)}};
            w.accCostGrades[2] = {500, {qz_net::rw(300044, 2), qz_net::rw(GOLD_RES, 50)}};
            // The download gift waits to be taken, which the field's main screen offers.
            w.downloadGiftTaken = false;
        });
    }
    // The content's level gifts: the first is claimed, the others wait for the lord, who has
    // reached them all.
    if (auto* levelGifts = families.find<LevelGiftAnswers>()) {
        levelGifts->with([](PeerLevelGiftWorld& w) {
            w.gifts = LevelGiftAnswers::packagedGifts();
            w.gifts.front().claimed = true;
        });
    }
    if (auto* rush = families.find<CrossLimitAnswers>()) {
        rush->with([filled](PeerCrossLimitWorld& w) {
            w.running = true;
            w.leftSec = RUNS_A_WEEK;
            w.refreshLeftSec = 3600;
            if (filled) {
                w.pool = {qz_net::x_svr_rush_buy_pool_data(1, 10), qz_net::x_svr_rush_buy_pool_data(2, 0)};
            }
        });
    }
    if (auto* racing = families.find<RacingAnswers>()) {
        racing->with([filled](PeerRacingWorld& w) {
            w.running = true;
            w.leftSec = RUNS_A_WEEK;
            if (filled) {
                w.outposts = {qz_net::racing_data(101, 0)};
            }
        });
    }
    // The packaged main achievement (lord level 5) is reached and waits to be claimed; the
    // building achievement, which the internal quests list, is under way.
    if (auto* achievements = families.find<AchievementAnswers>(); achievements && filled) {
        achievements->with([](PeerAchievementWorld& w) {
            w.achieves = {qz_net::ac(1001, 1, 40), qz_net::ac(BUILDING_ACHIEVEMENT, 0, 1)};
            w.rewards[1001] = {qz_net::rw(GOLD_RES, 50)};
        });
    }
    // The player's relations, more of each kind than the friends' list shows at once: friends,
    // enemies made by robbing a mine, escorting and the treasure chips, roles on the black list, and
    // roles asking to be friends.
    if (auto* friends = families.find<FriendAnswers>(); friends && filled) {
        friends->with([&](PeerFriendWorld& w) {
            const auto someone = [&](int64_t id, const std::string& name, uint8_t type, int32_t subType) {
                qz_net::f r;
                r.roleid = id;
                r.role.roleid = id;
                r.role.rolename = roleName(name);
                r.role.rolelevel = 20 + static_cast<int32_t>(id % 20);
                r.role.icon = 1;
                r.role.frame = 1;
                r.type = type;
                r.sub_type = subType;
                r.fightforce = 8000 + 350 * (id % 30);
                r.online = id % 3 == 0 ? 1 : 0;
                r.offline_time = r.online ? 0 : static_cast<int32_t>(3600 * (id % 7 + 1));
                r.make_rel_timestamp = w.now - static_cast<int32_t>(86400 * (id % 9));
                return r;
            };
            for (int32_t i = 1; i <= RELATIONS; ++i) {
                w.relations.push_back(someone(9400 + i, "Friend " + std::to_string(i), FRIEND, 0));
                w.relations.push_back(someone(9500 + i, "Foe " + std::to_string(i), ENEMY, 1 + i % 3));
                w.applications.push_back(someone(9700 + i, "Stranger " + std::to_string(i), 0, 0));
            }
            for (int32_t i = 1; i <= 3; ++i) {
                w.relations.push_back(someone(9600 + i, "Pest " + std::to_string(i), BLACK_LISTED, 0));
            }
            // The roles the add page recommends, more of each kind than its list shows at once.
            for (int32_t i = 1; i <= RELATIONS; ++i) {
                w.recommend[RECOMMENDED_FRIEND].push_back(someone(9800 + i, "Wanderer " + std::to_string(i), 0, 0));
                w.recommend[RECOMMENDED_ENEMY].push_back(someone(9900 + i, "Rival " + std::to_string(i), 0, 0));
            }
        });
    }
    // The content's team level has more open teams than its list shows at once, and more of the
    // player's friends may be invited to a team than the invitation's list shows.
    if (auto* teams = families.find<TeamAnswers>(); teams && filled) {
        teams->with([&](PeerTeamWorld& w) {
            std::vector<qz_net::group_o>& open = w.open[TeamAnswers::TEAM_LEVEL];
            for (int32_t i = 1; i <= TEAMS; ++i) {
                qz_net::group_o g;
                g.groupid = TeamAnswers::FIRST_GROUP + 100 + i;
                g.leadername = roleName("Captain " + std::to_string(i));
                g.member_count = 1 + i % 3;
                open.push_back(g);
            }
            for (int32_t i = 1; i <= RELATIONS; ++i) {
                qz_net::group_f f;
                f.roleid = 9400 + i;
                f.role.roleid = f.roleid;
                f.role.rolename = roleName("Friend " + std::to_string(i));
                f.role.rolelevel = 20 + i;
                f.role.icon = 1;
                f.role.frame = 1;
                f.fightforce = 8000 + 350 * i;
                w.friends.push_back(f);
            }
        });
    }
    // The quest board offers more of the content's quests than its list shows at once.
    if (auto* quests = families.find<QuestAnswers>(); quests && filled) {
        quests->with([](PeerQuestWorld& w) {
            for (int32_t i = 1; i <= BOARD_QUESTS; ++i) {
                w.board.emplace_back(5000 + i, CONTENT_QUEST, 0, "", 600 * i, 2, std::vector<int32_t>{});
            }
            // The player runs two of them, which the main screen's quest tip names in turn.
            for (int32_t i = 1; i <= OWN_QUESTS; ++i) {
                w.own.emplace_back(6000 + i, CONTENT_QUEST, w.roleId, "", 3600 * i, 2, std::vector<int32_t>{});
            }
        });
    }
    // The city offers its internal quest, whose rewards the quest window shows beside the list.
    if (auto* internal = families.find<InternalQuestAnswers>(); internal && filled) {
        internal->with([](PeerInternalQuestWorld& w) {
            w.quests = {qz_net::internal_quest(1, CONTENT_INTERNAL_QUEST, QUEST_CAN_ACCEPT)};
        });
    }
    // The score table's server goals, more than its sequence panel shows at once: each asks for
    // the content's hero and gives a potion, with its bar of number boxes along the way; the
    // server's turns reached some of them.
    if (auto* table = families.find<ScoreTableAnswers>()) {
        table->with([](PeerScoreTableWorld& w) {
            w.sequences.clear();
            w.seqNumbers.clear();
            for (int32_t i = 1; i <= SEQUENCES; ++i) {
                qz_net::score_table_seq_proto seq;
                seq.seq_id = i;
                seq.seq_word_key = "SCORE_TABLE_SEP_TITLE_STR";
                seq.hero_horse_ids = {CONTENT_HERO};
                seq.seq_rewards = {qz_net::rw(BAG_GOODS[0], i)};
                for (int32_t b = 1; b <= SEQUENCE_BOXES; ++b) {
                    seq.boxes.push_back(
                        qz_net::score_table_seq_no_box(100 * i + b, i, 10 * b, {qz_net::rw(GOLD_RES, 10 * b)}, 1));
                }
                seq.offer_no_number = 0;
                w.sequences.push_back(seq);
                w.seqNumbers.emplace_back(i, 5 * i);
            }
        });
    }
    // The guild's quests, more of each of the quest window's lists than its view shows at once, as
    // the login sends them: those the player took on (the odd ones done), those the player sent
    // out (some taken by members, the first ones handed in) and the guild's entries the player may
    // still send out, all of the content's one guild quest.
    if (auto* quests = families.find<GuildQuestAnswers>(); quests && filled) {
        quests->with([&](PeerGuildQuestWorld& w) {
            constexpr uint8_t DONE = 1;
            constexpr uint8_t UNDER_WAY = 2;
            constexpr uint8_t HANDED_IN = 4;
            for (int32_t i = 1; i <= GUILD_QUESTS; ++i) {
                qz_net::g_q taken;
                taken.questid = 91000 + i;
                taken.protoid = CONTENT_GUILD_QUEST;
                taken.dispatcher = someone(9200 + i, roleName("Member " + std::to_string(i)));
                taken.leftsec = 3600 * i;
                taken.state = i % 2 == 1 ? DONE : UNDER_WAY;
                taken.value = i % 2;
                w.accepted.push_back(taken);
                qz_net::g_q sent = taken;
                sent.questid = 92000 + i;
                sent.dispatcher = qz_net::display_role{};
                sent.owner =
                    i % 3 == 0 ? qz_net::display_role{} : someone(9300 + i, roleName("Member " + std::to_string(i)));
                sent.state = i <= 2 ? HANDED_IN : UNDER_WAY;
                w.dispatched.push_back(sent);
                w.entries.push_back(qz_net::g_dis_q(i, CONTENT_GUILD_QUEST, i % 3));
            }
        });
    }
    // The guild's bounties, more of each list than its view shows at once: the player's slots to
    // publish, the bounties waiting for an officer's check, those under way and those whose
    // rewards wait to be taken, all of the content's one bounty.
    if (auto* bounties = families.find<GuildBountyAnswers>(); bounties && filled) {
        bounties->with([&](PeerGuildBountyWorld& w) {
            for (int32_t i = 1; i <= BOUNTIES; ++i) {
                qz_net::bounty b;
                b.bountyid = 70100 + i;
                b.protoid = CONTENT_BOUNTY;
                b.publisher = someone(9200 + i, roleName("Member " + std::to_string(i)));
                w.publish.push_back(qz_net::bounty_publish(static_cast<uint8_t>(i), CONTENT_BOUNTY));
                w.pending.push_back(qz_net::bounty_pending(b, 600 * i));
                b.bountyid += 100;
                w.ongoing.push_back(qz_net::bounty_ongoing(b, i % 5));
                b.bountyid += 100;
                w.canReward.push_back(b);
            }
        });
    }
    // The mailbox holds more mails of each tab than the list shows at once, the older read.
    if (auto* mail = families.find<MailAnswers>(); mail && filled) {
        mail->with([](PeerMailWorld& w) {
            const int32_t now = static_cast<int32_t>(std::time(nullptr));
            for (int32_t i = 1; i <= MAILS; ++i) {
                for (const int32_t type : {1, 3}) {
                    qz_net::mi m;
                    m.mailid = type * 1000 + i;
                    m.type = type;
                    m.detail_type = type == 1 ? 1011 : 1012;
                    m.from = type == 1 ? "Steward" : "Herald";
                    m.title = "Supplies " + std::to_string(i);
                    m.content = "Stores for the campaign season.";
                    m.systemitems = {qz_net::rw(GOLD_RES, 10 * i)};
                    m.send_time = now - 3600 * i;
                    m.has_read = i > 3 ? 1 : 0;
                    w.mails.push_back(m);
                }
            }
        });
    }
    // A foe robbed the player's mine an hour ago.
    if (auto* mail = families.find<MailAnswers>(); mail && filled) {
        mail->with([&](PeerMailWorld& w) {
            qz_net::fl letter;
            letter.id = 1;
            letter.type = 1;
            letter.foe.roleid = 9001;
            letter.foe.rolename = roleName("Raider");
            letter.foe.rolelevel = 35;
            letter.foe.icon = 1;
            letter.timestamp = static_cast<int32_t>(std::time(nullptr)) - 3600;
            letter.lost_res = {qz_net::rw(3, 1000)};
            letter.lost_res_percent = 5;
            w.letters = {letter};
        });
    }
}

} // namespace kt::peer
