/*
 * Registers a handler on the peer for each team request; a handler decodes the packet if it needs
 * its fields, takes `m_mu`, notes the request's name, reads or changes `m_world` and returns the
 * messages to send. The team lives in `m_world.groupId` and `m_world.members`: create and join
 * fill them, invite, kick, ready and move edit the members, quit and disband empty them. Start
 * copies the arranged battle and, if the world asks for it, has `leadByMembers` put the current
 * members in it; the result request is answered from the same member list.
 */
#include "tools/peer/TeamAnswers.h"

#include "tools/peer/BattleAnswers.h"
#include "tools/peer/GameServerPeer.h"
#include "tools/peer/PeerDecode.h"
#include "tools/peer/PeerFamily.h"
#include "tools/peer/PeerWorld.h"

#include <algorithm>
#include <memory>

namespace kt::peer {

namespace {
constexpr uint16_t LEADER = 1;
constexpr uint16_t READY = 1;
// The lord's place inside a team: `teamBattle` puts the lords and the king here, and
// `leadByMembers` finds the unit to renumber by it, so both must use the same value.
constexpr uint8_t LORD_LOCATION = 5;

// The program's team battle, fought by the members' lords.
void teamStartingWorld(PeerFamilies& f) {
    // Has to run after `install`, which makes the TeamAnswers fetched here.
    f.get<TeamAnswers>().with([](PeerTeamWorld& w) {
        w.live = TeamAnswers::teamBattle();
        w.attackersAreTheMembers = true;
    });
}
} // namespace

constinit const PeerFamily TeamAnswers::family{
    .name = "team",
    .install = [](PeerFamilies& f) { f.make<TeamAnswers>(f.peer(), &f.world()); },
    .startingWorld = &teamStartingWorld,
};

TeamAnswers::TeamAnswers(GameServerPeer& peer, PeerWorld* world) : m_peerWorld(world) {
    using V = std::vector<qz_net::MessagePtr>;
    // Writes `m_world.requests`, so handlers call it with `m_mu` held. It comes after any
    // decoding, so a malformed request leaves no entry and gets no reply.
    auto record = [this](const char* name) { m_world.requests.emplace_back(name); };
    peer.onRequest(qz_net::group_query_list_c2s::MSG_ID,
                   [this, record](const PeerRequest&, const std::vector<uint8_t>& p) {
                       qz_net::group_query_list_c2s m;
                       if (!decodeInto(m, p)) {
                           return V{};
                       }
                       std::lock_guard lock(m_mu);
                       record(m.messageName());
                       auto list = std::make_shared<qz_net::group_list_s2c>();
                       list->outpostid = m.outpostid;
                       // Indexing adds an empty entry for a level with no arranged teams, so the
                       // reply then carries an empty list.
                       list->groups = m_world.open[m.outpostid];
                       return V{list};
                   });
    peer.onRequest(qz_net::group_create_c2s::MSG_ID, [this, record](const PeerRequest&, const std::vector<uint8_t>& p) {
        qz_net::group_create_c2s m;
        if (!decodeInto(m, p)) {
            return V{};
        }
        // Read before `m_mu` is taken: `selfRole` locks that same non-recursive mutex, so calling
        // it below the guard would deadlock.
        const int64_t self = selfRole();
        std::lock_guard lock(m_mu);
        record(m.messageName());
        // Creating while already in a team replaces it: the id is 900 each time and the member
        // list is overwritten below.
        m_world.groupId = FIRST_GROUP;
        m_world.outpostId = m.outpostid;
        // A team's leader counts as ready from the start: only the others declare it.
        m_world.members = {qz_net::group_member_o(self, m_world.selfName, 1000, 0, LEADER, READY, 1)};
        return innerInfo();
    });
    peer.onRequest(qz_net::group_join_c2s::MSG_ID, [this, record](const PeerRequest&, const std::vector<uint8_t>& p) {
        qz_net::group_join_c2s m;
        if (!decodeInto(m, p)) {
            return V{};
        }
        const int64_t self = selfRole();
        std::lock_guard lock(m_mu);
        record(m.messageName());
        m_world.groupId = m.groupid;
        m_world.outpostId = m.outpostid;
        // The client enters as an ordinary member, not ready, at position 2, so a start is refused
        // until group_ready_c2s sets its tag.
        m_world.members = {m_world.openLeader, qz_net::group_member_o(self, m_world.selfName, 1000, 0, 0, 0, 2)};
        return innerInfo();
    });
    peer.onRequest(qz_net::group_invite_friend_c2s::MSG_ID,
                   [this, record](const PeerRequest&, const std::vector<uint8_t>& p) {
                       qz_net::group_invite_friend_c2s m;
                       if (!decodeInto(m, p)) {
                           return V{};
                       }
                       std::lock_guard lock(m_mu);
                       record(m.messageName());
                       auto f = std::find_if(m_world.friends.begin(), m_world.friends.end(),
                                             [&](const qz_net::group_f& x) { return x.roleid == m.friendid; });
                       // A zero `groupId` means no team. An unknown friend or a missing team
                       // yields no messages, though the request is already recorded.
                       if (f == m_world.friends.end() || m_world.groupId == 0) {
                           return V{};
                       }
                       // The invited friend accepts at once and is ready.
                       const auto position = static_cast<uint16_t>(m_world.members.size() + 1);
                       // Positions count from 1, so a friend joining a team of one gets position
                       // 2.
                       qz_net::group_member_o joined(f->roleid, f->role.rolename, f->fightforce, 0, 0, READY, position);
                       m_world.members.push_back(joined);
                       return V{std::make_shared<qz_net::group_add_inner_info_s2c>(joined)};
                   });
    peer.onRequest(qz_net::group_can_invite_friends_c2s::MSG_ID, [this, record](const PeerRequest&, const auto&) {
        std::lock_guard lock(m_mu);
        record("group_can_invite_friends_c2s");
        auto reply = std::make_shared<qz_net::group_can_invite_friends_s2c>();
        reply->friends = m_world.friends;
        return V{reply};
    });
    peer.onRequest(qz_net::group_ready_c2s::MSG_ID, [this, record](const PeerRequest&, const auto&) {
        const int64_t self = selfRole();
        std::lock_guard lock(m_mu);
        record("group_ready_c2s");
        for (auto& mem : m_world.members) {
            if (mem.roleid == self) {
                mem.ready_tag = READY;
            }
        }
        return membersUpdate();
    });
    peer.onRequest(qz_net::group_cancel_ready_c2s::MSG_ID, [this, record](const PeerRequest&, const auto&) {
        const int64_t self = selfRole();
        std::lock_guard lock(m_mu);
        record("group_cancel_ready_c2s");
        for (auto& mem : m_world.members) {
            if (mem.roleid == self) {
                mem.ready_tag = 0;
            }
        }
        return membersUpdate();
    });
    peer.onRequest(qz_net::group_adjust_battle_location_c2s::MSG_ID,
                   [this, record](const PeerRequest&, const std::vector<uint8_t>& p) {
                       qz_net::group_adjust_battle_location_c2s m;
                       if (!decodeInto(m, p)) {
                           return V{};
                       }
                       std::lock_guard lock(m_mu);
                       record(m.messageName());
                       // The member takes the position; whoever held it takes the member's old one.
                       auto moved = std::find_if(m_world.members.begin(), m_world.members.end(),
                                                 [&](const auto& mem) { return mem.roleid == m.memberid; });
                       if (moved == m_world.members.end()) {
                           return V{};
                       }
                       // Runs before the member's own position changes, because it hands out the
                       // old one. With A at 1 asking for 3 and B at 3, B gets 1 here and A gets 3
                       // afterwards; in the other order both would end at 3. A free position
                       // matches nobody, and asking for one's own changes nothing.
                       for (auto& mem : m_world.members) {
                           if (mem.battle_location == m.battle_location) {
                               mem.battle_location = moved->battle_location;
                           }
                       }
                       moved->battle_location = m.battle_location;
                       return membersUpdate();
                   });
    peer.onRequest(qz_net::group_kick_c2s::MSG_ID, [this, record](const PeerRequest&, const std::vector<uint8_t>& p) {
        qz_net::group_kick_c2s m;
        if (!decodeInto(m, p)) {
            return V{};
        }
        std::lock_guard lock(m_mu);
        record(m.messageName());
        // The others keep their positions, so a kick can leave a gap, whose team `leadByMembers`
        // then drops. The reply names the requested id even if no member had it.
        std::erase_if(m_world.members, [&](const auto& mem) { return mem.roleid == m.memberid; });
        return V{std::make_shared<qz_net::group_delete_inner_info_s2c>(m.memberid)};
    });
    peer.onRequest(qz_net::group_quit_c2s::MSG_ID, [this, record](const PeerRequest&, const auto&) {
        std::lock_guard lock(m_mu);
        record("group_quit_c2s");
        // Zero is what the invite, start and result handlers test for; `outpostId` keeps its old
        // value.
        m_world.groupId = 0;
        m_world.members.clear();
        return V{std::make_shared<qz_net::group_quit_success_s2c>()};
    });
    peer.onRequest(qz_net::group_disband_c2s::MSG_ID, [this, record](const PeerRequest&, const auto&) {
        std::lock_guard lock(m_mu);
        record("group_disband_c2s");
        m_world.groupId = 0;
        m_world.members.clear();
        return V{std::make_shared<qz_net::group_disband_s2c>()};
    });
    peer.onRequest(qz_net::group_start_battle_c2s::MSG_ID, [this, record](const PeerRequest&, const auto&) {
        std::lock_guard lock(m_mu);
        record("group_start_battle_c2s");
        // The leader passes whatever its tag says, so `openLeader` may be arranged without one. An
        // empty list passes too, which is why `groupId` is tested as well.
        const bool ready = std::all_of(m_world.members.begin(), m_world.members.end(), [&](const auto& mem) {
            return mem.identity == LEADER || mem.ready_tag == READY;
        });
        if (m_world.groupId == 0 || !ready) {
            return V{std::make_shared<qz_net::group_outpost_error_s2c>(NOT_ALL_READY)};
        }
        // A copy, because `leadByMembers` removes and rewrites attacking teams; working on
        // `m_world.live` itself would lose them for the next start.
        auto battle = std::make_shared<qz_net::battle_data_init_s2c>(m_world.live);
        battle->battle_type = TEAM_BATTLE;
        if (m_world.attackersAreTheMembers) {
            leadByMembers(*battle);
        }
        return V{battle};
    });
    peer.onRequest(qz_net::group_outpost_result_c2s::MSG_ID, [this, record](const PeerRequest&, const auto&) {
        std::lock_guard lock(m_mu);
        record("group_outpost_result_c2s");
        if (m_world.groupId == 0) {
            return V{std::make_shared<qz_net::group_outpost_error_s2c>(NOT_ALL_READY)};
        }
        return V{teamResult()};
    });
    peer.onRequest(qz_net::group_close_wnd_c2s::MSG_ID,
                   [this, record](const PeerRequest&, const std::vector<uint8_t>& p) {
                       qz_net::group_close_wnd_c2s m;
                       if (!decodeInto(m, p)) {
                           return V{};
                       }
                       std::lock_guard lock(m_mu);
                       record(m.messageName());
                       m_world.closedWithBattle.push_back(m.is_battle);
                       return V{};
                   });
    peer.onRequest(qz_net::group_click_exit_wnd_c2s::MSG_ID, [this, record](const PeerRequest&, const auto&) {
        std::lock_guard lock(m_mu);
        record("group_click_exit_wnd_c2s");
        return V{std::make_shared<qz_net::group_click_exit_wnd_s2c>()};
    });
}

// The caller holds `m_mu`. The loop walks the battle's places rather than the members, so the list
// keeps its order and a member positioned beyond the last place gets no team. With three places
// and members at 1 and 3, the first and third teams remain, each with its own `index`.
void TeamAnswers::leadByMembers(qz_net::battle_data_init_s2c& battle) const {
    std::vector<qz_net::team_bdata> led;
    for (size_t k = 0; k < battle.attack.size(); ++k) {
        const auto member = std::find_if(m_world.members.begin(), m_world.members.end(),
                                         [&](const auto& mem) { return mem.battle_location == k + 1; });
        if (member == m_world.members.end()) {
            continue;
        }
        qz_net::team_bdata team = battle.attack[k];
        team.roleid = member->roleid;
        for (auto& unit : team.members) {
            if (unit.location == LORD_LOCATION) {
                // Role 7's lord becomes object 71. Units at other locations keep the ids they were
                // arranged with.
                unit.hero_info.objectid = member->roleid * 10 + 1;
            }
        }
        led.push_back(std::move(team));
    }
    battle.attack = std::move(led);
}

qz_net::battle_data_init_s2c TeamAnswers::teamBattle() {
    // The content's creature, skills and their flying objects.
    constexpr int32_t GOBLIN_KING = 1002;
    constexpr int32_t ARROW_RAIN = 2;
    constexpr int32_t FIRE_ARROW = 3;
    constexpr int32_t STUNNING_VOLLEY = 4;
    constexpr int32_t FIRE_BOLT = 301;
    constexpr uint8_t FIRST_ARCHER = 1;
    constexpr uint8_t SECOND_ARCHER = 2;
    constexpr uint8_t KING_TEAM = 4;
    qz_net::battle_data_init_s2c b;
    b.battle_type = TEAM_BATTLE;
    b.instance_protoid = TEAM_INSTANCE;
    b.random_key = {17, 29, 43};
    for (uint8_t k = 1; k <= 3; ++k) {
        qz_net::team_bdata team;
        team.index = k;
        team.sn = 1;
        // Fighter ids are the team number times ten, plus 1 for the lord and 2 and 3 for the
        // archers: team 2 has 21, 22 and 23. That keeps them distinct across the teams and apart
        // from the king's 9301.
        qz_net::hero_bdata lord = battleFighter(k * 10 + 1, LORD_LOCATION, 0, 9000, 300);
        lord.skillids = {ARROW_RAIN};
        qz_net::hero_bdata first = battleFighter(k * 10 + 2, FIRST_ARCHER, 0, 5000, 250);
        first.main_skillid = FIRE_ARROW;
        first.skillids = {FIRE_BOLT};
        qz_net::hero_bdata second = battleFighter(k * 10 + 3, SECOND_ARCHER, 0, 5000, 250);
        second.main_skillid = FIRE_ARROW;
        second.skillids = {STUNNING_VOLLEY};
        team.members = {lord, first, second};
        b.attack.push_back(std::move(team));
    }
    qz_net::team_bdata king;
    king.index = KING_TEAM;
    king.sn = 1;
    king.members = {battleFighter(9301, LORD_LOCATION, GOBLIN_KING, 60000, 400)};
    b.defense = {king};
    return b;
}

// The caller holds `m_mu`. Both lists get one entry per member, in member order; with no members
// they stay empty.
std::shared_ptr<qz_net::group_outpost_result_s2c> TeamAnswers::teamResult() const {
    auto r = std::make_shared<qz_net::group_outpost_result_s2c>();
    r->result = 1;
    r->outpostid = m_world.outpostId;
    const auto n = static_cast<int32_t>(m_world.members.size());
    for (size_t i = 0; i < m_world.members.size(); ++i) {
        const qz_net::group_member_o& mem = m_world.members[i];
        qz_net::g_outpost_damage d;
        d.role.roleid = mem.roleid;
        d.role.rolename = mem.rolename;
        d.role.role_title = mem.title;
        // Whole division loses the remainder, so the first member takes it: three members get 334,
        // 333 and 333, and the sum stays 1000.
        d.permillage = n > 0 ? 1000 / n + (i == 0 ? 1000 % n : 0) : 0;
        // Each member's random drop, and the resources the win gives every member (the content's
        // gold, wood and silver).
        constexpr int32_t GOLD = 4;
        constexpr int32_t WOOD = 14;
        constexpr int32_t SILVER = 26;
        d.random_rewards = {qz_net::rw(SILVER, 200)};
        qz_net::g_outpost_reward reward;
        // Copied before `d` is moved from below.
        reward.role = d.role;
        reward.rewards = {qz_net::rw(GOLD, 20), qz_net::rw(WOOD, 600)};
        r->damage_list.push_back(std::move(d));
        r->rewards.push_back(std::move(reward));
    }
    return r;
}

// Prefers the arranged `selfId`, then the role that joined last, else 0. The inner block releases
// the login world's lock before `m_mu` is taken, so the two are not held together here. Callers
// must not hold `m_mu`.
int64_t TeamAnswers::selfRole() {
    int64_t joined = 0;
    if (m_peerWorld) {
        std::lock_guard lock(m_peerWorld->mu);
        joined = m_peerWorld->joinedRoles.empty() ? 0 : m_peerWorld->joinedRoles.back();
    }
    std::lock_guard lock(m_mu);
    return m_world.selfId != 0 ? m_world.selfId : joined;
}

// `fn` runs under `m_mu`, so it must not call `with` again, and a reference it keeps is unguarded
// once it returns.
void TeamAnswers::with(const std::function<void(PeerTeamWorld&)>& fn) {
    std::lock_guard lock(m_mu);
    fn(m_world);
}

// Takes no lock itself, like `innerInfo`: callers hold `m_mu`. The members are copied, so later
// changes to the team don't reach a reply already built.
std::vector<qz_net::MessagePtr> TeamAnswers::membersUpdate() {
    auto reply = std::make_shared<qz_net::group_update_inner_info_s2c>();
    reply->members = m_world.members;
    return {reply};
}

std::vector<qz_net::MessagePtr> TeamAnswers::innerInfo() {
    auto info = std::make_shared<qz_net::group_inner_info_s2c>();
    info->groupid = m_world.groupId;
    info->outpostid = m_world.outpostId;
    info->members = m_world.members;
    return {info};
}

} // namespace kt::peer
