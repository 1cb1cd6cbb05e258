// The ways to the league's, the league war's and the camps' windows. The player serves the first
// camp without a league at the walk's start (the unlocked account); a way to a window of a league's
// inside founds the player's league first, as a player does from the join window, and a way to a
// window of a camp chief's or the throne's makes the player the camp's king or the throne's, as
// the server would tell the client. The peer's families hold what the windows list: leagues, their
// members and logs, the camp's seats and free places, gatherings, reports, invitations, letters and
// the throne's seasons; each way asks for its window with the client's own request where the peer
// answers it, and hands the server's answer to the client where the peer does not.
#include "app/tests/walk/WalkWays.h"
#include "defs/ResourceTypeDefine.h"
#include "defs/WndNameDefine.h"
#include "features/camp/CampManager.h"
#include "features/items/inspection/CheckOtherManager.h"
#include "features/league/LeagueData.h"
#include "features/league/LeagueMallManager.h"
#include "features/league/LeagueManager.h"
#include "features/league/LeagueManagerPanels.h"
#include "features/league_war/LeagueWarData.h"
#include "features/league_war/LeagueWarManager.h"
#include "features/league_war/king/MainLandManager.h"
#include "features/league_war/map/LeagueWarCheckTeamWnd.h"
#include "features/league_war/messages/LeagueWarMsgManager.h"
#include "protocol/camp.h"
#include "protocol/league_membership.h"
#include "protocol/league_shop.h"
#include "protocol/league_war_report.h"
#include "protocol/mainland.h"
#include "tools/peer/ChatAnswers.h"
#include "tools/peer/LeagueAnswers.h"
#include "tools/peer/LeagueWarAnswers.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace kt::testing {
namespace {

constexpr int32_t OWN_CAMP = 1;
constexpr int32_t OTHER_CAMP = 2;
constexpr int32_t FULL_CAMP = 3;
constexpr int32_t FLAG = 10001; // the content's one background and emblem
constexpr int32_t ENGLISH = 1;  // a language of mutil_language_setting
constexpr int32_t CAMP_KING = 1;
constexpr int32_t CAMP_MEMBER = 5;
constexpr int32_t THRONE_KING = 1;
constexpr int32_t THRONE_MEMBER = 13;
constexpr int32_t LEAGUE_CHIEF = 1;
constexpr int32_t LEAGUE_MEMBER = 3;
constexpr int32_t SMALL_CITY = 1; // the content's league cities: 1 small, 2 big
constexpr int32_t BIG_CITY = 2;
constexpr int32_t DEFENDED = 9101; // a gathering that defends the big city, and its attackers
constexpr int32_t ATTACKERS[] = {9102, 9103, 9104, 9106, 9107, 9108, 9109, 9110, 9111};
constexpr int32_t BATTLE_TIME = 1714500000;
// Items of the content, for goods.
constexpr int32_t ITEMS[] = {300044, 300100, 300200, 300201, 300300, 300400, 320031, 400101, 400102};
constexpr int32_t GOLD = 4;

// Other players of the camp and of the leagues, by role id.
struct Someone {
    int64_t id;
    const char* name;
};
constexpr Someone MEMBERS[] = {{810001, "Aldric"}, {810002, "Brenna"}, {810003, "Corwin"}, {810004, "Dagny"},
                               {810005, "Edda"},   {810006, "Falk"},   {810007, "Gisla"},  {810008, "Hakon"}};
// Leagues of the camps, from outside.
struct OtherLeague {
    int32_t id;
    const char* name;
    int32_t camp;
};
constexpr OtherLeague LEAGUES[] = {{7101, "Iron Banner", OWN_CAMP},   {7102, "Grey Wolves", OWN_CAMP},
                                   {7103, "Salt Road", OTHER_CAMP},   {7104, "High Moor", OWN_CAMP},
                                   {7105, "Ember Guard", OTHER_CAMP}, {7106, "Stone Ford", OWN_CAMP},
                                   {7107, "Pale Hand", OWN_CAMP},     {7108, "North Watch", OWN_CAMP}};
constexpr const char* OWN_LEAGUE_NAME = "Walkers";

qz_net::display_role role(const Someone& s, int32_t level = 40) {
    return displayRole(s.id, s.name, level);
}

// The player's role as the peer knows it.
qz_net::display_role self(WalkContext& c) {
    qz_net::display_role r;
    std::lock_guard lock(c.world.mu);
    if (!c.world.joinedRoles.empty()) {
        r.roleid = c.world.joinedRoles.back();
        for (const auto& [uid, roles] : c.world.roles) {
            for (const auto& p : roles) {
                if (p.roleid == r.roleid) {
                    r.rolename = p.name;
                    r.rolelevel = p.level;
                    r.icon = p.icon;
                    r.frame = p.frame;
                }
            }
        }
    }
    return r;
}

void withLeagues(WalkContext& c, const std::function<void(peer::PeerLeagueWorld&)>& fn) {
    if (auto* leagues = c.families.find<peer::LeagueAnswers>()) {
        leagues->with(fn);
    }
}
void withWar(WalkContext& c, const std::function<void(peer::PeerLeagueWarWorld&)>& fn) {
    if (auto* war = c.families.find<peer::LeagueWarAnswers>()) {
        war->with(fn);
    }
}

// The leagues of the camps, as the join window and the rankings list them.
void arrangeLeagues(WalkContext& c) {
    withLeagues(c, [](peer::PeerLeagueWorld& w) {
        if (!w.leagues.empty()) {
            return;
        }
        int64_t force = 980000;
        for (const OtherLeague& l : LEAGUES) {
            peer::PeerLeague league;
            league.info.leagueid = l.id;
            league.info.leaguename = leagueName(l.name);
            league.info.flag = FLAG;
            league.info.force = static_cast<uint8_t>(l.camp);
            league.info.language = ENGLISH;
            league.info.leaderid = MEMBERS[0].id;
            league.info.leadername = roleName(MEMBERS[0].name);
            league.info.member_count = 12;
            league.info.total_fightforce = force;
            league.info.notice = leagueNotice("We hold the river crossing until the thaw; send word before you march.");
            force -= 40000;
            w.leagues.push_back(league);
            std::vector<qz_net::league_member_info> members;
            for (const Someone& s : MEMBERS) {
                qz_net::league_member_info m;
                m.roleid = s.id;
                m.role = role(s);
                m.fightforce = 12000;
                m.position = &s == &MEMBERS[0] ? LEAGUE_CHIEF : LEAGUE_MEMBER;
                members.push_back(m);
            }
            w.otherMembers[l.id] = members;
        }
    });
}

// The player leads a league of the camp with members of the camp: founded as a player founds one,
// the peer's answer telling the client.
void ensureLeague(WalkContext& c) {
    arrangeLeagues(c);
    if (Global::use<LeagueManager>().GetIsHaveLeague()) {
        return;
    }
    const qz_net::display_role me = self(c);
    withLeagues(c, [&](peer::PeerLeagueWorld& w) {
        qz_net::league_member_info own;
        own.roleid = me.roleid;
        own.role = me;
        own.fightforce = 20000;
        own.position = LEAGUE_CHIEF;
        w.members = {own};
        int32_t offline = 0;
        for (const Someone& s : MEMBERS) {
            qz_net::league_member_info m;
            m.roleid = s.id;
            m.role = role(s, 30 + static_cast<int32_t>(s.id % 10));
            m.fightforce = 9000 + 500 * static_cast<int64_t>(s.id % 10);
            m.position = LEAGUE_MEMBER;
            m.offline_time = offline;
            offline += 3600;
            w.members.push_back(m);
        }
        w.placesLeft.clear();
        for (int32_t position : {2, 3}) {
            qz_net::league_pos_left p;
            p.position = position;
            p.left_count = position == 2 ? 2 : 0;
            w.placesLeft.push_back(p);
        }
        // More roles of the camp ask to join than the applications' list shows at once.
        w.applicants.clear();
        for (int32_t i = 1; i <= 12; ++i) {
            qz_net::league_apply_data a;
            a.roleid = 820000 + i;
            a.role = displayRole(a.roleid, "Applicant " + std::to_string(i), 20 + i);
            a.fightforce = 6000 + 250 * i;
            a.apply_time = w.now - 1800 * i;
            w.applicants.push_back(a);
        }
        // The members joined over more days than the log's list shows at once, two a day.
        w.logs.clear();
        for (int32_t k = 0; k < 2 * 12; ++k) {
            const Someone& s = MEMBERS[static_cast<size_t>(k) % std::size(MEMBERS)];
            qz_net::league_log log;
            log.type = 1;
            log.subtype = 3; // joined
            log.timestamp = w.now - (12 - k / 2) * 86400 - (k % 2) * 3600;
            log.args = {std::to_string(s.id), roleName(s.name), "0"}; // who joined: id, name and title
            w.logs.push_back(log);
        }
    });
    // The founding leads into the league's window, which the player closes again.
    Global::use<LeagueManager>().send_league_create_c2s(leagueName(OWN_LEAGUE_NAME), FLAG, ENGLISH);
    c.runUntil([&] {
        return Global::use<LeagueManager>().GetIsHaveLeague() && c.pw.getWndByname(WndNameDefine::LEAGUE_MANAGER_WND);
    });
    if (c.closeOthers) {
        c.closeOthers();
    }
}

// The camp's seats: the king's seat empty, the player and others holding some, the members.
void arrangeCampSeats(WalkContext& c) {
    const qz_net::display_role me = self(c);
    withLeagues(c, [&](peer::PeerLeagueWorld& w) {
        w.forceSeats.clear();
        const int32_t positions[] = {2, 3, 3, 4, 4, 4, 5, 5};
        for (size_t i = 0; i < std::size(MEMBERS); ++i) {
            qz_net::force_pos p;
            p.position = static_cast<uint8_t>(positions[i]);
            p.role = role(MEMBERS[i]);
            w.forceSeats.push_back(p);
        }
        qz_net::force_pos own;
        own.position = static_cast<uint8_t>(w.force.force_position);
        own.role = me;
        w.forceSeats.push_back(own);
        w.forcePlacesLeft.clear();
        for (auto [position, left] : {std::pair{2, 1}, std::pair{3, 2}, std::pair{4, 5}, std::pair{5, 0}}) {
            qz_net::force_pos_left l;
            l.position = static_cast<uint8_t>(position);
            l.left_count = static_cast<uint8_t>(left);
            w.forcePlacesLeft.push_back(l);
        }
        w.mainlandSeats.clear();
        for (size_t i = 0; i < std::size(MEMBERS); ++i) {
            qz_net::mainland_position p;
            p.position = THRONE_MEMBER;
            p.role = role(MEMBERS[i]);
            w.mainlandSeats.push_back(p);
        }
        w.mainlandPlacesLeft.clear();
        qz_net::league_pos_left free;
        free.position = THRONE_MEMBER;
        free.left_count = 9999;
        w.mainlandPlacesLeft.push_back(free);
    });
}

// The player becomes the camp's king, as the server tells the client.
void becomeCampKing(WalkContext& c) {
    withLeagues(c, [](peer::PeerLeagueWorld& w) { w.force.force_position = CAMP_KING; });
    if (Global::use<CampManager>().getMySelfPosition() != CAMP_KING) {
        qz_net::force_position_update_s2c up;
        up.position = CAMP_KING;
        arrives(up);
    }
}

// The player sits on the throne, as the server tells the client.
void becomeThroneKing(WalkContext& c) {
    withLeagues(c, [](peer::PeerLeagueWorld& w) { w.mainlandPosition = THRONE_KING; });
    withWar(c, [](peer::PeerLeagueWarWorld& w) { w.mainlandPosition = THRONE_KING; });
    if (!Global::use<MainLandManager>().getIsKing()) {
        qz_net::mainland_position_update_s2c up;
        up.position = THRONE_KING;
        arrives(up);
    }
}

// Gatherings at the big city: one of a league of the camp defending it and more attacking it than
// their lists show at once, and one of the player's camp at the small city.
void arrangeGatherings(WalkContext& c) {
    withWar(c, [&c](peer::PeerLeagueWarWorld& w) {
        if (!w.gatherings.empty()) {
            return;
        }
        auto gathering = [](int32_t id, int32_t city, const OtherLeague& l, int32_t faction) {
            peer::PeerGathering g;
            g.gatherId = id;
            g.city = city;
            g.leagueId = l.id;
            g.leagueName = leagueName(l.name);
            g.leagueFlag = FLAG;
            g.force = l.camp;
            g.faction = faction;
            g.gatherLeftSec = 600;
            g.initRoleId = MEMBERS[0].id;
            g.fightForce = 64000;
            for (uint16_t i = 0; i < 4; ++i) {
                qz_net::l_war_t_member m;
                m.index = static_cast<uint16_t>(i + 1);
                m.role = role(MEMBERS[i]);
                m.force_position = CAMP_MEMBER;
                g.members.push_back(m);
            }
            return g;
        };
        w.gatherings.push_back(gathering(DEFENDED, BIG_CITY, LEAGUES[0], 2));
        for (size_t i = 0; i < std::size(ATTACKERS); ++i) {
            w.gatherings.push_back(gathering(ATTACKERS[i], BIG_CITY, LEAGUES[2 + (i % 2)], 1));
        }
        w.gatherings.push_back(gathering(9105, SMALL_CITY, LEAGUES[1], 1));
        // The duels of a battle at the big city.
        w.details.clear();
        for (int32_t round = 1; round <= 8; ++round) {
            qz_net::l_war_details d;
            d.round = round;
            d.attack = role(MEMBERS[static_cast<size_t>(round) % 4]);
            d.defense = role(MEMBERS[4 + static_cast<size_t>(round) % 4]);
            d.attack_result = static_cast<uint8_t>(round % 2);
            d.videoid = 5000 + round;
            w.details.push_back(d);
        }
        // Leagues the king may call to help, two of them called.
        w.invitable.clear();
        for (const OtherLeague& l : LEAGUES) {
            qz_net::league_base_data b;
            b.id = l.id;
            b.name = leagueName(l.name);
            b.flag = FLAG;
            b.force = static_cast<uint8_t>(l.camp);
            w.invitable.push_back(b);
        }
        w.invited = {LEAGUES[0].id, LEAGUES[1].id};
        // The camp's letter board.
        w.boards.clear();
        for (int32_t i = 0; i < 12; ++i) {
            qz_net::force_board b;
            b.id = w.nextBoardId++;
            b.role = role(MEMBERS[static_cast<size_t>(i) % std::size(MEMBERS)]);
            b.content = "Gather at the big city before the night falls.";
            b.force_position = i == 0 ? CAMP_KING : CAMP_MEMBER;
            b.mainland_position = THRONE_MEMBER;
            b.timestamp = BATTLE_TIME - i * 3600;
            w.boards.push_back(b);
        }
        // The camp's war events, more than the letter box's event list shows at once (as with the
        // cities' reports, a fresh account's server has none, and the list shows its empty form).
        w.events.clear();
        for (int32_t i = 0; i < (c.freshAccount ? 0 : 12); ++i) {
            qz_net::l_war_event e;
            e.id = 1 + i;
            e.city = i % 2 == 0 ? BIG_CITY : SMALL_CITY;
            e.faction = static_cast<uint8_t>(1 + i % 2);
            e.cur_member_count = 4 + i;
            e.timestamp = BATTLE_TIME - i * 3600;
            w.events.push_back(e);
        }
        // The throne's seasons.
        w.epics.clear();
        for (int32_t season = 1; season <= 12; ++season) {
            qz_net::epic e;
            e.season = season;
            e.server_name = "Peer One";
            e.god = role(MEMBERS[static_cast<size_t>(season) % std::size(MEMBERS)]);
            e.force_medal = 1000 * season;
            e.unity_timestamp = BATTLE_TIME - season * 86400 * 7;
            w.epics.push_back(e);
        }
        // The camps' ranking, every camp of the content in it.
        w.campRanking.clear();
        for (int32_t camp : {OWN_CAMP, OTHER_CAMP, FULL_CAMP}) {
            qz_net::force_rank r;
            r.force = static_cast<uint8_t>(camp);
            r.medal = 9000 - 1000 * camp;
            r.king = role(MEMBERS[static_cast<size_t>(camp)]);
            r.own_city_count = static_cast<uint8_t>(3 - camp);
            w.campRanking.push_back(r);
        }
        // The camps as the player without one would choose among them.
        w.campInfos.clear();
        for (int32_t camp : {OWN_CAMP, OTHER_CAMP, FULL_CAMP}) {
            qz_net::force_info i;
            i.force = static_cast<uint8_t>(camp);
            i.is_full = camp == FULL_CAMP ? 1 : 0;
            w.campInfos.push_back(i);
        }
    });
}

// A battle's line in a report.
qz_net::l_war_report battleLine(int32_t timestamp, uint8_t index, uint8_t result) {
    qz_net::l_war_report r;
    r.timestamp = timestamp;
    r.index = index;
    r.attack_leaguename = leagueName(LEAGUES[2].name);
    r.attack_league_flag = FLAG;
    r.attack_force = OTHER_CAMP;
    r.defense_leaguename = leagueName(LEAGUES[0].name);
    r.defense_league_flag = FLAG;
    r.defense_force = OWN_CAMP;
    r.attack_result = result;
    return r;
}

// The player's and the league's battle reports, as the server answers the report request.
qz_net::league_war_return_self_report_s2c selfReports() {
    qz_net::league_war_return_self_report_s2c msg;
    for (int32_t day = 0; day < 10; ++day) {
        qz_net::l_war_self_report r;
        r.city = day % 2 == 0 ? BIG_CITY : SMALL_CITY;
        r.faction = static_cast<uint8_t>(1 + day % 2);
        r.self_result = static_cast<uint8_t>(day % 2);
        r.timestamp = BATTLE_TIME - day * 86400;
        r.is_new = day == 0 ? 1 : 0;
        for (uint8_t i = 1; i <= 3; ++i) {
            r.reports.push_back(battleLine(r.timestamp, i, static_cast<uint8_t>(i % 2)));
        }
        msg.self_reports.push_back(r);
        msg.self_league_reports.push_back(r);
    }
    return msg;
}

qz_net::rw goodsOf(int32_t id, int32_t count) {
    qz_net::rw r;
    r.protoid = id;
    r.count = count;
    return r;
}

// Goods of a league shop: each of the content's items once, priced in gold.
template <class Record, class Fill> std::vector<Record> goods(Fill fill) {
    std::vector<Record> out;
    int32_t id = 1;
    for (int32_t item : ITEMS) {
        Record g;
        g.id = id;
        g.goods = {goodsOf(item, 1 + id % 3)};
        g.cost_res = {goodsOf(GOLD, 20 * id)};
        fill(g, id);
        out.push_back(g);
        ++id;
    }
    return out;
}

void arrangePersonalShop(WalkContext& c) {
    withLeagues(c, [](peer::PeerLeagueWorld& w) {
        w.personalGoods = goods<qz_net::l_person_mall>([](qz_net::l_person_mall& g, int32_t id) {
            g.role_medal_limit = id <= 5 ? 0 : 200;
            g.count_limit = 3;
            g.bought = id == 2 ? 3 : 0;
        });
        w.personalEndLeft = 86400;
    });
}

// The inspected member of the camp whose positions the player may change.
qz_net::inspect_role_base_s2c inspected(const Someone& s) {
    qz_net::inspect_role_base_s2c p;
    p.d_role = role(s);
    p.fightforce = 12000;
    p.force = OWN_CAMP;
    p.force_position = CAMP_MEMBER;
    p.mainland_position = THRONE_MEMBER;
    p.leaguename = leagueName(OWN_LEAGUE_NAME);
    p.server_name = "Peer One";
    p.is_same_server = 1;
    return p;
}

LeagueMemberPtr memberOf(const Someone& s) {
    qz_net::league_member_info m;
    m.roleid = s.id;
    m.role = role(s);
    m.fightforce = 12000;
    m.position = LEAGUE_MEMBER;
    return std::make_shared<LeagueMemberInfoVo>(m);
}

const WalkWays leagueWays{
    // Camps.
    {WndNameDefine::CAMP_INFO_WND,
     {[](WalkContext& c) {
          arrangeGatherings(c);
          Global::use<CampManager>().send_force_query_info_c2s(OTHER_CAMP);
      },
      {}}},
    // The camp map's button, whose ranking tab asks for the camps' ranking.
    {WndNameDefine::CAMP_JOIN_WND,
     {[](WalkContext& c) {
          arrangeGatherings(c);
          c.pw.open(WndNameDefine::CAMP_JOIN_WND, {});
      },
      {}}},
    {WndNameDefine::CAMP_POSITION_LIST_WND,
     {[](WalkContext& c) {
          arrangeCampSeats(c);
          Global::use<CampManager>().send_force_query_position_list_c2s();
      },
      {}}},
    {WndNameDefine::CAMP_APPOINT_WND,
     {[](WalkContext& c) {
          becomeCampKing(c);
          arrangeCampSeats(c);
          // As the position change window asks for an inspected member of the camp.
          Global::use<CampManager>().send_force_query_position_left_c2s(MEMBERS[6].id);
      },
      {}}},
    {WndNameDefine::CAMP_SUPPLEMENTENOUGTH_WND,
     // As the supplement window's action button opens it.
     WalkWays::args(WndNameDefine::CAMP_SUPPLEMENTENOUGTH_WND,
                    [](WalkContext&) { return Args{int32_t{ResourceTypeDefine::ACTION}}; })},
    // Leagues.
    {WndNameDefine::LEAGUE_JOIN_WND,
     {[](WalkContext& c) {
          arrangeLeagues(c);
          // Every league of the player's camp invited the player, as the server pushes each
          // invitation when it comes.
          for (const OtherLeague& l : LEAGUES) {
              if (l.camp == OWN_CAMP && !c.freshAccount) {
                  arrives(qz_net::league_add_be_invited_s2c(l.id));
              }
          }
          Global::use<LeagueManager>().send_league_enter_c2s();
      },
      {}}},
    {WndNameDefine::LEAGUE_MANAGER_WND,
     {[](WalkContext& c) {
          ensureLeague(c);
          Global::use<LeagueManager>().send_league_enter_c2s();
      },
      {}}},
    {WndNameDefine::LEAGUE_CHANGEFLAG_WND,
     {[](WalkContext& c) {
          ensureLeague(c);
          // The flag button of the management window opens it, over that window.
          if (!c.pw.isOpen(WndNameDefine::LEAGUE_MANAGER_WND)) {
              Global::use<LeagueManager>().send_league_enter_c2s();
              c.runUntil([&c] { return c.pw.isOpen(WndNameDefine::LEAGUE_MANAGER_WND); });
          }
          c.pw.open(WndNameDefine::LEAGUE_CHANGEFLAG_WND, {});
      },
      {}}},
    {WndNameDefine::LEAGUE_ACTION_WND,
     {[](WalkContext& c) {
          ensureLeague(c);
          c.pw.open(WndNameDefine::LEAGUE_ACTION_WND, Args{memberOf(MEMBERS[2])});
      },
      {}}},
    {WndNameDefine::LEAGUE_APPOINT_WND,
     {[](WalkContext& c) {
          ensureLeague(c);
          Global::use<LeagueManager>().send_league_query_position_left_c2s(MEMBERS[2].id);
      },
      {}}},
    {WndNameDefine::LEAGUE_RANK_WND,
     {[](WalkContext& c) {
          arrangeLeagues(c);
          Global::use<LeagueManager>().send_league_query_rank_c2s();
      },
      {}}},
    {WndNameDefine::LEAGUE_MEMBER_WND,
     {[](WalkContext& c) {
          arrangeLeagues(c);
          Global::use<LeagueManager>().send_league_query_members_c2s(LEAGUES[1].id);
      },
      {}}},
    {WndNameDefine::LEAGUE_CHECK_OTHER_WND,
     {[](WalkContext& c) {
          arrangeLeagues(c);
          Global::use<LeagueManager>().send_league_query_league_info_c2s(LEAGUES[1].id);
      },
      {}}},
    {WndNameDefine::LEAGUE_POSITIONACTION_WND,
     {[](WalkContext& c) {
          ensureLeague(c);
          becomeCampKing(c);
          // As the inspection window hands over the inspected player.
          c.pw.open(WndNameDefine::LEAGUE_POSITIONACTION_WND,
                    Args{std::make_shared<const qz_net::inspect_role_base_s2c>(inspected(MEMBERS[6]))});
      },
      {}}},
    {WndNameDefine::LEAGUE_TRANSFERTIP_WND,
     {[](WalkContext& c) {
          ensureLeague(c);
          c.pw.open(WndNameDefine::LEAGUE_TRANSFERTIP_WND, Args{MEMBERS[2].id});
      },
      {}}},
    // League shops.
    {WndNameDefine::LEAGUEMALL_PERSONALSHOP_WND,
     {[](WalkContext& c) {
          ensureLeague(c);
          arrangePersonalShop(c);
          Global::use<LeagueMallManager>().send_league_mall_person_c2s();
      },
      {}}},
    {WndNameDefine::LEAGUEMALL_NORMALSHOP_WND,
     {[](WalkContext& c) {
          ensureLeague(c);
          qz_net::league_mall_normal_s2c list;
          list.list = goods<qz_net::l_normal_mall>([](qz_net::l_normal_mall& g, int32_t id) {
              g.day_limit = id % 2 == 0 ? 5 : 0;
              g.today_bought = id == 2 ? 5 : 0;
          });
          arrives(list);
      },
      {}}},
    {WndNameDefine::LEAGUEMALL_FORCESHOP_WND,
     {[](WalkContext& c) {
          ensureLeague(c);
          qz_net::league_mall_force_s2c list;
          list.list = goods<qz_net::l_force_mall>([](qz_net::l_force_mall& g, int32_t id) {
              g.force_pos = 1 + id % 5;
              g.count_limit = 5;
              g.left_count = id == 3 ? 0 : 5;
          });
          list.end_left_sec = 86400;
          arrives(list);
      },
      {}}},
    {WndNameDefine::LEAGUEMALL_MAINLANDSHOP_WND,
     {[](WalkContext& c) {
          ensureLeague(c);
          qz_net::league_mall_mainland_s2c list;
          list.list = goods<qz_net::l_mainland_mall>([](qz_net::l_mainland_mall& g, int32_t id) {
              g.mainland_pos = id % 3 == 0 ? THRONE_KING : 0;
              g.count_limit = 5;
              g.left_count = 5;
          });
          list.end_left_sec = 86400;
          arrives(list);
      },
      {}}},
    // The league war.
    {WndNameDefine::LEAGUEWAR_CITY_WND,
     {[](WalkContext& c) {
          ensureLeague(c);
          arrangeGatherings(c);
          // The city's last war went on for more battles than its report tab shows at once (a
          // fresh account's server reports none).
          withWar(c, [&](peer::PeerLeagueWarWorld& w) {
              std::vector<qz_net::l_war_report>& lines = w.cityReports[BIG_CITY];
              lines.clear();
              for (uint8_t i = 1; i <= (c.freshAccount ? 0 : 12); ++i) {
                  lines.push_back(battleLine(BATTLE_TIME - 600 * i, i, static_cast<uint8_t>(i % 2)));
              }
          });
          Global::use<LeagueWarManager>().send_league_war_city_details_c2s(BIG_CITY);
      },
      {}}},
    {WndNameDefine::LEAGUEWAR_CHECKSINGLETEAM_WND,
     {[](WalkContext& c) {
          ensureLeague(c);
          arrangeGatherings(c);
          Global::use<LeagueWarManager>().send_league_war_query_gather_c2s(ATTACKERS[0], BIG_CITY);
      },
      {}}},
    {WndNameDefine::LEAGUEWAR_BUYTIMES_WND,
     // As the buy node of a gathering hands over a win streak's purchase.
     WalkWays::args(WndNameDefine::LEAGUEWAR_BUYTIMES_WND,
                    [](WalkContext& c) {
                        ensureLeague(c);
                        return Args{std::make_shared<LeagueWarBuyTimesWndData>(ATTACKERS[0], "14", 3, 0, true)};
                    })},
    {WndNameDefine::LEAGUEWAR_SELFREPORT_WND,
     {[](WalkContext& c) {
          ensureLeague(c);
          arrives(selfReports());
      },
      {}}},
    {WndNameDefine::LEAGUEWAR_DETAILRESULT_WND,
     {[](WalkContext& c) {
          arrangeGatherings(c);
          Global::use<LeagueWarManager>().send_league_war_battle_details_c2s(BIG_CITY, BATTLE_TIME, 1);
      },
      {}}},
    {WndNameDefine::LEAGUEWAR_ATTACKGATHERLIST_WND,
     {[](WalkContext& c) {
          ensureLeague(c);
          arrangeGatherings(c);
          Global::use<LeagueWarManager>().send_league_war_query_gather_attack_list_c2s(DEFENDED);
      },
      {}}},
    {WndNameDefine::LEAGUEWAR_INVITE_WND,
     {[](WalkContext& c) {
          ensureLeague(c);
          becomeCampKing(c);
          arrangeGatherings(c);
          Global::use<LeagueWarManager>().send_league_war_query_king_invited_leagues_c2s();
      },
      {}}},
    {WndNameDefine::LEAGUEWAR_INVITELIST_WND,
     {[](WalkContext& c) {
          ensureLeague(c);
          becomeCampKing(c);
          arrangeGatherings(c);
          Global::use<LeagueWarManager>().send_league_war_query_can_invite_leagues_c2s();
      },
      {}}},
    {WndNameDefine::LEAGUEWAR_KINGUI_WND,
     WalkWays::notOpenedAlone("the throne's window belongs to the king's scene: the throne's answer enters "
                              "that scene before it opens, and its close leaves for the war map; the scene "
                              "windows' test asks for the throne and looks at it")},
    {LeagueWarMsgManager::MSG_WND,
     {[](WalkContext& c) {
          arrangeGatherings(c);
          Global::use<LeagueWarMsgManager>().send_force_letter_check_c2s();
      },
      {}}},
    {WndNameDefine::MAINLAND_APPOINT_WND,
     {[](WalkContext& c) {
          ensureLeague(c);
          becomeThroneKing(c);
          arrangeCampSeats(c);
          Global::use<MainLandManager>().send_mainland_query_position_left_c2s(MEMBERS[3].id);
      },
      {}}},
    // The camp's gathering button: the gatherings the player's league joined, as the server lists
    // them.
    {WndNameDefine::LEAGUEWAR_GATHER_WND,
     {[](WalkContext& c) {
          ensureLeague(c);
          arrangeGatherings(c);
          Global::use<LeagueWarManager>().send_league_war_query_self_gather_list_c2s();
      },
      {}}},
    {WndNameDefine::MAINLAND_HISTORY_WND,
     {[](WalkContext& c) {
          arrangeGatherings(c);
          Global::use<MainLandManager>().send_mainland_epic_c2s();
      },
      {}}},
};

} // namespace
} // namespace kt::testing
