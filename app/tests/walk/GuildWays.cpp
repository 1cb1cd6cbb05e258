// The ways to the guild's windows. A player meets most of them inside a guild: the way founds one
// first through the client's own request (the peer makes the player its leader), as a player
// without a guild does in the join window; the join window and the creation's success are the
// guildless player's, whose way disbands the guild the walk founded. Where the peer answers the
// request that opens a window, the way sends it; where it keeps no such records (the log, the
// ranking, another guild's roster, ...), the client takes the answer a server gives, with rows
// enough to pass the list's view, through its own message dispatch, and opens the window itself.
#include "app/tests/walk/WalkWays.h"
#include "defs/GuildDefine.h"
#include "defs/WndNameDefine.h"
#include "features/guild/GuildData.h"
#include "features/guild/GuildManager.h"
#include "features/guild_bounty/GuildDissuasionManager.h"
#include "features/guild_escort/GuildEscortData.h"
#include "features/guild_escort/GuildEscortManager.h"
#include "features/guild_quests/GuildTaskData.h"
#include "protocol/guild_boss.h"
#include "protocol/guild_bounty.h"
#include "protocol/guild_donation.h"
#include "protocol/guild_escort.h"
#include "protocol/guild_escort_goods.h"
#include "protocol/guild_help.h"
#include "protocol/guild_info.h"
#include "protocol/guild_membership.h"
#include "protocol/guild_promotion.h"
#include "protocol/guild_quest.h"
#include "protocol/guild_war_battle.h"
#include "protocol/guild_war_map.h"
#include "protocol/guild_war_team.h"
#include "tools/peer/GuildEscortAnswers.h"
#include "ui/windows/BaseWnd.h"

#include <memory>
#include <string>

namespace kt::testing {
namespace {

using W = WndNameDefine;

// The guild the walk founds, with the first badge of the package.
constexpr const char* WALK_GUILD = "Wayfarers";
constexpr int32_t FIRST_BADGE = 1;
// The package's positions: the leader, the vice leader and a plain member.
constexpr int32_t LEADER = 1;
constexpr int32_t VICE_LEADER = 2;
constexpr int32_t MEMBER = 6;
// A time in the game's days, for the records' dates.
constexpr int32_t SOME_DAY = 1706600000;
// More rows than any of the guild's lists shows at once.
constexpr int ROWS = 12;

GuildManager& guild() {
    return Global::use<GuildManager>();
}

} // namespace

void foundGuild(WalkContext& c) {
    if (guild().GetIsHaveGuild()) {
        return;
    }
    guild().send_guild_create_c2s(guildName(WALK_GUILD), FIRST_BADGE);
    c.runUntil([&] { return guild().GetIsHaveGuild() && c.pw.getWndByname(W::GUILD_CREATE_SUCCESS_WND_NAME); });
    if (c.closeOthers) {
        c.closeOthers();
        return;
    }
    c.pw.hide(W::GUILD_CREATE_SUCCESS_WND_NAME, {});
    c.runUntil([&] { return !c.pw.getWndByname(W::GUILD_CREATE_SUCCESS_WND_NAME); });
}

void leaveGuild(WalkContext& c) {
    if (!guild().GetIsHaveGuild()) {
        return;
    }
    guild().send_guild_disband_c2s("walk");
    c.runUntil([&] { return !guild().GetIsHaveGuild(); });
}

namespace {

qz_net::display_role person(int64_t id, const std::string& name) {
    return displayRole(id, name, 30);
}

qz_net::guild_member_info member(int i, int32_t position) {
    qz_net::guild_member_info m;
    m.roleid = 9200 + i;
    m.role = person(m.roleid, "Member " + std::to_string(i));
    m.fightforce = 20000 - 100 * i;
    m.position = position;
    m.contribute_today = 10 * i;
    m.contribute_total = 200 * i;
    m.offline_time = i % 2 == 0 ? 0 : 3600 * i;
    return m;
}

qz_net::gbase_info otherGuild(int i) {
    qz_net::gbase_info g;
    g.guildid = 8500 + i;
    g.guildname = guildName("Guild " + std::to_string(i));
    g.badge = FIRST_BADGE;
    g.leaderid = 9300 + i;
    g.leadername = roleName("Leader " + std::to_string(i));
    g.member_count = 5 + i;
    g.total_fightforce = 90000 - 1000 * i;
    g.notice = guildNotice("We meet at dusk by the ford; the first to come lights the beacon.");
    g.guild_level = 1;
    g.king_guild_tag = i == 1 ? 1 : 0;
    return g;
}

std::vector<qz_net::gbase_info> otherGuilds() {
    std::vector<qz_net::gbase_info> out;
    for (int i = 1; i <= ROWS; ++i) {
        out.push_back(otherGuild(i));
    }
    return out;
}

// A member of the guild, as the manage window's row hands it to the windows it opens.
GuildMemberInfoVoPtr memberVo() {
    return std::make_shared<GuildMemberInfoVo>(member(1, MEMBER));
}

// The members the guild's information answers with: the player, who founded it, and others.
qz_net::guild_info_s2c guildInfo() {
    const GuildData& data = guild().data();
    qz_net::guild_info_s2c info;
    qz_net::guild_member_info self;
    self.roleid = data.p_leaderId;
    self.role = person(data.p_leaderId, data.p_leadername);
    self.position = LEADER;
    info.members.push_back(self);
    for (int i = 1; i <= ROWS; ++i) {
        info.members.push_back(member(i, i == 1 ? VICE_LEADER : MEMBER));
    }
    return info;
}

std::vector<qz_net::g_promote> candidates() {
    std::vector<qz_net::g_promote> out;
    for (int i = 1; i <= 3; ++i) {
        qz_net::g_promote p;
        p.role = person(9200 + i, "Member " + std::to_string(i));
        p.con = 100 * i;
        out.push_back(p);
    }
    return out;
}

const WalkWays guildWays{
    // The guild hall's tap for a member: the client asks to enter and opens the window.
    {W::GUILD_WND_NAME,
     {[](WalkContext& c) {
          foundGuild(c);
          guild().send_guild_enter_building_c2s();
      },
      {}}},
    // The guild hall's tap without a guild answers with the guilds to join.
    {W::GUILD_APPLY_WND_NAME,
     {[](WalkContext& c) {
          leaveGuild(c);
          // Every guild listed but the one applied to invited the player, as the server pushes
          // invitations that came while the player had a guild.
          std::vector<int64_t> invited;
          for (const qz_net::gbase_info& g : otherGuilds()) {
              if (g.guildid != 8502 && !c.freshAccount) {
                  invited.push_back(g.guildid);
              }
          }
          arrives(qz_net::guild_be_invited_guildids_update_s2c(invited));
          arrives(qz_net::guild_list_s2c(otherGuilds(), {8502}));
      },
      {}}},
    // The creation tab's request: the client congratulates on the success.
    {W::GUILD_CREATE_SUCCESS_WND_NAME,
     {[](WalkContext& c) {
          leaveGuild(c);
          guild().send_guild_create_c2s(guildName(WALK_GUILD), FIRST_BADGE);
      },
      {}}},
    // The function window's donation entry.
    {W::GUILD_CONSTRUCTION_NAME,
     {[](WalkContext& c) {
          foundGuild(c);
          c.pw.open(W::GUILD_CONSTRUCTION_NAME, {});
      },
      {}}},
    // The donation window's record button asks for the record.
    {W::GUILD_CONSTRUCTION_RECORD_NAME,
     {[](WalkContext& c) {
          foundGuild(c);
          qz_net::guild_donate_info_s2c info;
          for (int i = 1; i <= ROWS; ++i) {
              qz_net::gdonate_log log;
              log.roleid = 9200 + i;
              log.rolename = roleName("Member " + std::to_string(i));
              log.add_gexp = 20 * i;
              info.logs.push_back(log);
          }
          arrives(info);
      },
      {}}},
    // The store keeper over the guild hall.
    {W::GUILD_SHOP_NAME,
     {[](WalkContext& c) {
          foundGuild(c);
          c.pw.open(W::GUILD_SHOP_NAME, {});
      },
      {}}},
    // The function keeper over the guild hall.
    {W::GUILD_FUNC_NAME,
     {[](WalkContext& c) {
          foundGuild(c);
          c.pw.open(W::GUILD_FUNC_NAME, {});
      },
      {}}},
    // The manage window's password button, the leader's.
    {W::GUILD_CHANGEPASSWORD_NAME,
     {[](WalkContext& c) {
          foundGuild(c);
          c.pw.open(W::GUILD_CHANGEPASSWORD_NAME, {});
      },
      {}}},
    // The guild window's notice button, with the guild's notice.
    {W::GUILD_CHANGE_NOTICE_NAME,
     {[](WalkContext& c) {
          foundGuild(c);
          c.pw.open(W::GUILD_CHANGE_NOTICE_NAME,
                    Args{guild().data().p_notice, static_cast<int32_t>(GuildDefine::GuildNoticeFromType::SELFGUILD)});
      },
      {}}},
    // The manage window's quit button, as a member's.
    {W::GUILD_QUIT_NAME,
     {[](WalkContext& c) {
          foundGuild(c);
          c.pw.open(W::GUILD_QUIT_NAME, {});
      },
      {}}},
    // The same button, as the leader's.
    {W::GUILD_DISBAND_NAME,
     {[](WalkContext& c) {
          foundGuild(c);
          c.pw.open(W::GUILD_DISBAND_NAME, {});
      },
      {}}},
    // The appointment window's hand-over, with the member it goes to.
    {W::GUILD_TRANSFORM_NAME,
     {[](WalkContext& c) {
          foundGuild(c);
          c.pw.open(W::GUILD_TRANSFORM_NAME, Args{memberVo()});
      },
      {}}},
    // The manage window's log button asks for the log.
    {W::GUILD_LOG_NAME,
     {[](WalkContext& c) {
          foundGuild(c);
          qz_net::guild_log_list_s2c log;
          for (int i = 0; i < ROWS; ++i) {
              qz_net::guild_log line;
              line.timestamp = SOME_DAY - 86400 * (i / 3);
              if (i % 2 == 0) {
                  line.type = static_cast<uint8_t>(GuildDefine::GuildLogType::JOIN_GUILD);
                  line.args = {std::to_string(9200 + i), roleName("Member " + std::to_string(i)), "0"};
              } else {
                  line.type = static_cast<uint8_t>(GuildDefine::GuildLogType::GUILD_LEVELUP);
                  line.args = {"2"};
              }
              log.logs.push_back(line);
          }
          arrives(log);
      },
      {}}},
    // The guild window's member button asks for the members.
    {W::GUILD_MANAGER_WND_NAME,
     {[](WalkContext& c) {
          foundGuild(c);
          arrives(guildInfo());
      },
      {}}},
    // The manage window's ranking button.
    {W::GUILD_RANK_WND_NAME,
     {[](WalkContext& c) {
          foundGuild(c);
          arrives(qz_net::guild_rank_s2c(otherGuilds(), 3));
      },
      {}}},
    // A guild's row in the join window or the ranking asks for its members.
    {W::GUILD_MEMBER_LIST_WND_NAME,
     {[](WalkContext&) {
          std::vector<qz_net::guild_member_info> members;
          for (int i = 1; i <= ROWS; ++i) {
              members.push_back(member(i, i == 1 ? LEADER : MEMBER));
          }
          arrives(qz_net::guild_members_s2c(8501, 1, members));
      },
      {}}},
    // The function window's welfare entry asks for the welfare.
    {W::GUILD_WELFARE_NAME,
     {[](WalkContext& c) {
          foundGuild(c);
          qz_net::guild_welfare_info_s2c welfare;
          qz_net::rw money;
          money.protoid = 3;
          money.count = 500;
          welfare.base_welfare = {money};
          welfare.w_occupy_welfare = {money};
          welfare.small_count = 1;
          arrives(welfare);
      },
      {}}},
    // A member's appoint action asks for the places left.
    {W::GUILD_APPOINT_WND_NAME,
     {[](WalkContext& c) {
          foundGuild(c);
          qz_net::guild_position_left_s2c left;
          left.roleid = 9201;
          for (int32_t pos = VICE_LEADER; pos <= MEMBER; ++pos) {
              qz_net::guild_pos_left p;
              p.position = pos;
              p.left_count = pos;
              p.is_valid = 1;
              left.left_list.push_back(p);
          }
          arrives(left);
      },
      {}}},
    // A member's promotion button answers with the next position's holders.
    {W::GUILD_CHANGEPOS_WND_NAME,
     {[](WalkContext& c) {
          foundGuild(c);
          qz_net::guild_promote_info_s2c info;
          info.cur_pos = MEMBER;
          info.next_pos = 5;
          info.list = candidates();
          info.con_total = 150;
          arrives(info);
      },
      {}}},
    // The leader's promotion button answers with the members the leadership can pass to.
    {W::GUILD_ABDICATE_WND_NAME,
     {[](WalkContext& c) {
          foundGuild(c);
          qz_net::guild_abdicate_info_s2c info;
          info.cur_pos = LEADER;
          info.list = candidates();
          info.con_total = 150;
          arrives(info);
      },
      {}}},
    // The manage window's badge button asks for the guild's bought badges.
    {W::GUILD_CHANGE_FLAG_NAME,
     {[](WalkContext& c) {
          foundGuild(c);
          guild().send_guild_query_own_pay_badge_c2s();
      },
      {}}},
    // The activity keeper over the guild hall.
    {W::GUILD_ACTIVITY_WND_NAME,
     {[](WalkContext& c) {
          foundGuild(c);
          c.pw.open(W::GUILD_ACTIVITY_WND_NAME, {});
      },
      {}}},
    // A member's row in the manage window.
    {W::GUILD_ACTION_WND_NAME,
     {[](WalkContext& c) {
          foundGuild(c);
          c.pw.open(W::GUILD_ACTION_WND_NAME, Args{memberVo()});
      },
      {}}},
};

// The package's one boss, goods, bounty and quest, and its first war point.
constexpr int32_t BOSS = 1;
constexpr int32_t GOODS = 1;
constexpr int32_t BOUNTY = 1;
constexpr int32_t QUEST = 1;
constexpr int32_t POINT = 1;
constexpr int32_t MONEY = 3;

qz_net::rw money(int32_t count) {
    qz_net::rw r;
    r.protoid = MONEY;
    r.count = count;
    return r;
}

qz_net::g_c_role vanRole(int i) {
    qz_net::g_c_role r;
    r.roleid = 9200 + i;
    r.rolename = roleName("Member " + std::to_string(i));
    r.rolelevel = 30;
    r.icon = 1;
    r.frame = 1;
    r.goods_id = GOODS;
    return r;
}

qz_net::g_war_t_member warMember(int i) {
    qz_net::g_war_t_member m;
    m.role = person(9200 + i, "Member " + std::to_string(i));
    m.fightforce = 20000 - 100 * i;
    m.position = MEMBER;
    m.team_index = i;
    return m;
}

qz_net::g_war_report warReport(int i) {
    qz_net::g_war_report r;
    r.index = static_cast<uint8_t>(i);
    r.attack_guildname = guildName("Guild " + std::to_string(i));
    r.defense_guildname = guildName(WALK_GUILD);
    r.attack_result = static_cast<uint8_t>(i % 2);
    return r;
}

const WalkWays guildActivityWays{
    // The boss scene's ranking button asks for the guilds' kill ranking.
    {W::GUILDBOSS_RANK_WND_NAME,
     {[](WalkContext& c) {
          foundGuild(c);
          qz_net::guild_boss_kill_rank_list_s2c rank;
          for (int i = 1; i <= ROWS; ++i) {
              qz_net::g_boss_k_rank g;
              g.guildid = 8500 + i;
              g.guildname = guildName("Guild " + std::to_string(i));
              g.guild_badge = FIRST_BADGE;
              g.guild_level = 1;
              g.kill_count = 20 - i;
              g.last_skill_timestamp = SOME_DAY;
              rank.rank.push_back(g);
          }
          rank.self_guild_index = 0;
          rank.self_guild_rank_info.guildname = guildName(WALK_GUILD);
          arrives(rank);
      },
      {}}},
    // The boss scene's damage button, over the map's damage ranking.
    {W::GUILDBOSS_DAMAGE_RANK_WND_NAME,
     {[](WalkContext& c) {
          foundGuild(c);
          qz_net::guild_boss_refresh_map_s2c map;
          map.cur_protoid = BOSS;
          map.boss_level = 1;
          map.left_hp_percent = 60;
          map.left_sec = 3600;
          for (int i = 1; i <= ROWS; ++i) {
              qz_net::g_boss_d_rank r;
              r.role = person(9200 + i, "Member " + std::to_string(i));
              r.damage = 10000 - 500 * i;
              map.rank.push_back(r);
          }
          map.index = 3;
          arrives(map);
          c.pw.open(W::GUILDBOSS_DAMAGE_RANK_WND_NAME, {});
      },
      {}}},
    // A tap on the boss in its scene.
    {W::GUILDBOSS_INFO_WND_NAME,
     {[](WalkContext& c) {
          foundGuild(c);
          c.pw.open(W::GUILDBOSS_INFO_WND_NAME, Args{BOSS});
      },
      {}}},
    // The boss window's sweep answers with each time's damage and rewards. The player watches
    // them come in (the list is held still meanwhile).
    {W::GUILDBOSS_SWAP_WND_NAME,
     {[](WalkContext& c) {
          foundGuild(c);
          qz_net::guild_boss_sweep_success_s2c sweep;
          sweep.id = BOSS;
          for (int i = 1; i <= 5; ++i) {
              qz_net::g_b_sweep_result r;
              r.damage = 1000 * i;
              r.rewards = {money(100 * i)};
              sweep.results.push_back(r);
          }
          arrives(sweep);
          c.runUntil([&c] {
              BaseWnd* wnd = c.pw.getWndByname(W::GUILDBOSS_SWAP_WND_NAME);
              engine::GameObject* block = wnd ? wnd->gameObject()->findChildExact("blockArea") : nullptr;
              return block && !block->activeSelf();
          });
      },
      {}}},
    // The escort scene's goods button.
    {W::GUILDESCORT_GOODS_WND_NAME,
     {[](WalkContext& c) {
          foundGuild(c);
          Global::use<GuildEscortManager>().send_g_cargo_query_goods_c2s();
      },
      {}}},
    // The goods window's take button.
    {W::GUILDESCORT_ACCEPT_SUCCESS_NAME,
     {[](WalkContext& c) {
          foundGuild(c);
          Global::use<GuildEscortManager>().send_g_cargo_recv_c2s(GOODS);
      },
      {},
      "goBtn"}},
    // The escort scene's team button.
    {W::GUILDESCORT_TEAM_NAME,
     {[](WalkContext& c) {
          foundGuild(c);
          Global::use<GuildEscortManager>().send_g_cargo_goto_team_c2s();
      },
      {}}},
    // A tap on another guild's van on the escort map.
    {W::GUILDESCORT_TEAM_INFO_NAME,
     {[](WalkContext& c) {
          foundGuild(c);
          qz_net::g_cargo_refresh_map_s2c map;
          qz_net::g_cargo van;
          van.id = 90500;
          van.guildid = 8501;
          van.guildname = guildName("Guild 1");
          van.roles = {vanRole(1), vanRole(2)};
          van.left_sec = 300;
          map.cargos = {van};
          map.state = 1;
          arrives(map);
          c.pw.open(W::GUILDESCORT_TEAM_INFO_NAME, Args{van.id});
      },
      {}}},
    // The run's end: the van came through and the result shows.
    {W::GUILDESCORT_RESULT_NAME,
     {[](WalkContext& c) {
          foundGuild(c);
          GuildEscortResultVo vo;
          vo.p_result_type = 1;
          vo.p_goods_id = GOODS;
          vo.p_result = 1;
          vo.p_reward = {money(500)};
          vo.p_otherrole = {person(9301, "Robber")};
          vo.p_other_guildname = guildName("Guild 1");
          vo.p_partner = person(9201, "Member 1");
          c.pw.open(W::GUILDESCORT_RESULT_NAME, Args{vo});
      },
      {}}},
    // The escort scene's record button asks for the player's and the guild's records, more of
    // each than its list shows at once (a fresh account's are none).
    {W::GUILDESCORT_RECORD_NAME,
     {[](WalkContext& c) {
          foundGuild(c);
          if (auto* escort = c.families.find<peer::GuildEscortAnswers>()) {
              escort->with([&c](peer::PeerGuildEscortWorld& w) {
                  w.records.clear();
                  w.guildRecords.clear();
                  for (int i = 1; i <= (c.freshAccount ? 0 : ROWS); ++i) {
                      qz_net::g_c_role_record mine;
                      mine.record_id = 90000 + i;
                      mine.time = SOME_DAY - 600 * i;
                      mine.type = static_cast<uint8_t>(1 + i % 2);
                      mine.guildname = guildName("Guild " + std::to_string(i));
                      mine.others = {person(9300 + i, "Robber " + std::to_string(i))};
                      mine.result = static_cast<uint8_t>(i % 2);
                      w.records.push_back(mine);
                      qz_net::g_c_guild_record r;
                      r.record_id = 91000 + i;
                      r.time = SOME_DAY - 600 * i;
                      r.type = static_cast<uint8_t>(1 + i % 2);
                      r.guildname = guildName("Guild " + std::to_string(i));
                      r.others = {person(9300 + i, "Robber " + std::to_string(i))};
                      r.selfs = {person(9200 + i, "Member " + std::to_string(i))};
                      r.result = static_cast<uint8_t>(i % 2);
                      w.guildRecords.push_back(r);
                  }
              });
          }
          Global::use<GuildEscortManager>().send_g_cargo_query_self_records_c2s();
      },
      {}}},
    // The main screen's help button asks for the help requests.
    {W::GUILDHELPWND_WND_NAME,
     {[](WalkContext& c) {
          foundGuild(c);
          // More of the player's own requests and of the others' than either list shows at once.
          qz_net::guild_queue_help_panel_s2c panel;
          for (int i = 1; i <= 2 * ROWS; ++i) {
              qz_net::guild_q_help h;
              h.id = 500 + i;
              h.role = person(9200 + i, "Member " + std::to_string(i));
              h.queue_type = 1;
              h.queue_content = 6;
              h.queue_value = 2;
              h.cur_count = i % 5;
              h.max_count = 5;
              (i <= ROWS ? panel.self_list : panel.other_list).push_back(h);
          }
          panel.obt_contribute_today = 30;
          arrives(panel);
      },
      {}}},
    // The function window's bounty entry asks for the bounties under way.
    {W::GUILDDISSUASION_WND_NAME,
     {[](WalkContext& c) {
          foundGuild(c);
          Global::use<GuildDissuasionManager>().onOpenWnd();
      },
      {}}},
    // The function window's quest entry asks for the quests to accept.
    {W::GUILD_TASK_WND_NAME,
     {[](WalkContext& c) {
          foundGuild(c);
          qz_net::guild_q_can_accept_list_s2c list;
          for (int i = 1; i <= ROWS; ++i) {
              qz_net::g_q q;
              q.questid = 90000 + i;
              q.protoid = QUEST;
              q.dispatcher = person(9200 + i, "Member " + std::to_string(i));
              q.leftsec = 3600;
              list.list.push_back(q);
          }
          arrives(list);
      },
      {}}},
    // The quest window's dispatch button, on an entry of the dispatch tab.
    {W::GUILD_TASK_DIS_WND_NAME,
     {[](WalkContext& c) {
          foundGuild(c);
          qz_net::g_dis_q entry;
          entry.id = 1;
          entry.protoid = QUEST;
          c.pw.open(W::GUILD_TASK_DIS_WND_NAME, Args{std::make_shared<GuildIssueVo>(entry)});
      },
      {}}},
    // A tap on a war point asks for its details.
    {W::GUILDBATTLE_POINT_WND_NAME,
     {[](WalkContext& c) {
          foundGuild(c);
          qz_net::guild_war_point_details_s2c point;
          point.protoid = POINT;
          point.state = 1;
          point.own_guildid = 8501;
          point.own_guildname = guildName("Guild 1");
          point.own_guildlevel = 2;
          point.own_guild_fightforce = 80000;
          point.apply_left_sec = 3600;
          point.war_left_sec = 7200;
          arrives(point);
      },
      {}}},
    // The point window's schedule button.
    {W::GUILDBATTLE_SCHEDULER_LIST_WND_NAME,
     {[](WalkContext& c) {
          foundGuild(c);
          qz_net::guild_war_schedule_s2c schedule;
          schedule.protoid = POINT;
          for (int i = 1; i <= ROWS; ++i) {
              qz_net::g_war_schedule_struct s;
              s.index = static_cast<uint8_t>(i);
              s.attack_guildid = 8500 + i;
              s.attack_guildname = guildName("Guild " + std::to_string(i));
              s.defense_guildid = 8600 + i;
              s.defense_guildname = guildName("Guild " + std::to_string(i + 20));
              schedule.schedule.push_back(s);
          }
          arrives(schedule);
      },
      {}}},
    // The point window's team of the guild holding it.
    {W::GUILDBATTLE_CHECK_TEAM_WND_NAME,
     {[](WalkContext& c) {
          foundGuild(c);
          qz_net::guild_war_check_team_s2c team;
          team.protoid = POINT;
          team.guildid = 8501;
          for (int i = 1; i <= 2 * ROWS; ++i) {
              team.members.push_back(warMember(i));
          }
          team.apply_left_sec = 3600;
          arrives(team);
      },
      {}}},
    // The war HUD's report button lists the player's reports.
    {W::GUILDBATTLE_CHECK_RESULT_NAME,
     {[](WalkContext& c) {
          foundGuild(c);
          qz_net::guild_war_return_self_report_s2c reports;
          for (int i = 1; i <= 2 * ROWS; ++i) {
              qz_net::g_war_self_report r;
              r.protoid = POINT;
              r.faction = static_cast<uint8_t>(1 + i % 2);
              r.self_result = static_cast<uint8_t>(i % 2);
              r.timestamp = SOME_DAY - 3600 * i;
              r.reports = {warReport(1), warReport(2)};
              (i % 2 == 0 ? reports.self_guild_reports : reports.self_reports).push_back(r);
          }
          arrives(reports);
      },
      {}}},
    // The point window's last war asks for its rounds.
    {W::GUILDBATTLE_LAST_RESULT_WND_NAME,
     {[](WalkContext& c) {
          foundGuild(c);
          qz_net::guild_war_query_last_report_s2c last;
          last.protoid = POINT;
          for (int i = 1; i <= ROWS; ++i) {
              last.reports.push_back(warReport(i));
          }
          arrives(last);
      },
      {}}},
    // A round of the reports asks for its fights.
    {W::GUILDBATTLE_DETAIL_RESULT_WND_NAME,
     {[](WalkContext& c) {
          foundGuild(c);
          qz_net::guild_war_battle_details_s2c details;
          for (int i = 1; i <= ROWS; ++i) {
              qz_net::g_war_details d;
              d.round = i;
              d.attack = person(9300 + i, "Attacker " + std::to_string(i));
              d.defense = person(9200 + i, "Member " + std::to_string(i));
              d.attack_result = static_cast<uint8_t>(i % 2);
              d.videoid = 95000 + i;
              details.details.push_back(d);
          }
          arrives(details);
      },
      {}}},
    // The point window's applied guilds.
    {W::GUILDBATTLE_APPLY_LIST_WND_NAME,
     {[](WalkContext& c) {
          foundGuild(c);
          qz_net::guild_war_applied_guilds_s2c applied;
          applied.protoid = POINT;
          for (int i = 1; i <= ROWS; ++i) {
              qz_net::g_war_g_base g;
              g.guildid = 8500 + i;
              g.guildname = guildName("Guild " + std::to_string(i));
              g.level = 1;
              g.fightforce = 90000 - 1000 * i;
              g.badge = FIRST_BADGE;
              applied.guilds.push_back(g);
          }
          arrives(applied);
      },
      {}}},
    // The war HUD's applications button lists the guild's applications.
    {W::GUILDBATTLE_SELF_APPLY_LIST_WND_NAME,
     {[](WalkContext& c) {
          foundGuild(c);
          qz_net::guild_war_guild_applied_list_s2c list;
          list.small_count = 1;
          for (int32_t p = 1; p <= 3; ++p) {
              qz_net::g_war_applied a;
              a.protoid = p;
              a.teamid = 1010000 + p;
              a.atk_def_type = 1;
              a.war_left_sec = 3600;
              a.members = {warMember(1), warMember(2)};
              list.list.push_back(a);
          }
          arrives(list);
      },
      {}}},
    {W::GUILDESCORT_REPLY_WAIT_NAME,
     WalkWays::notWalkedByName(W::GUILDESCORT_REPLY_WAIT_NAME,
                               "the wait between an escort's battle replays: it shows over the battle's scene at the "
                               "end of one replay and goes as the next starts, with no control of its own")},
    // The interfaces of the activities' own scenes.
    {W::GUILDBOSS_UIWND_NAME,
     WalkWays::notOpenedAlone("the boss scene's interface: it comes with the boss scene, which leaves the city; the "
                              "scene windows' test enters the scene and looks at it")},
    {W::GUILDESCORT_WND_NAME,
     WalkWays::notOpenedAlone("the escort map's interface: it comes with the escort map, which leaves the city; the "
                              "scene windows' test enters the map and looks at it")},
    {W::GUILDBATTLE_UI_WND_NAME,
     WalkWays::notOpenedAlone("the war map's interface: it comes with the war map, which leaves the city; the scene "
                              "windows' test enters the map and looks at it")},
    {W::GUILDBATTLE_BEGIN_WND_NAME,
     WalkWays::notOpenedAlone("the war's round as it begins: it comes with the war's show scene, which leaves the "
                              "city; the scene windows' test shows a round from the war map and looks at it")},
    {W::GUILDBATTLE_RESULT_NAME,
     WalkWays::notOpenedAlone("the war's round as it ends: it comes over the war's show scene, which leaves the city; "
                              "the scene windows' test plays a round to it and looks at it")},
    {W::GUILDBATTLE_END_WND_NAME,
     WalkWays::notOpenedAlone("the war's end: the client enters the war's show scene to show it, leaving the city; "
                              "the scene windows' test reaches it from a round's result and looks at it")},
};

} // namespace
} // namespace kt::testing
