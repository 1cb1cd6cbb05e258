/*
 * Plays the server's side of leagues, camp and mainland positions, the personal shop, donations
 * and the league-war refills, all over one PeerLeagueWorld guarded by m_mu. The log-in part stores
 * the player's id, name and title, which creating a league and appointing use later, so the log-in
 * has to come first. A handler that can refuse makes all its checks before it changes balances,
 * members or positions, and any update messages go ahead of the success reply. Applying to a
 * league only records the application; a later poll turns it into membership.
 */
#include "tools/peer/LeagueAnswers.h"

#include "protocol/league_war_map.h"
#include "protocol/player_state.h"
#include "tools/peer/GameServerPeer.h"
#include "tools/peer/ItemAnswers.h"
#include "tools/peer/PeerFamily.h"
#include "tools/peer/PeerHandlers.h"
#include "tools/peer/PeerShared.h"
#include "tools/peer/PeerWorld.h"

#include <algorithm>
#include <memory>

namespace kt::peer {

namespace {

// Positions this code hands out itself: a founder gets 1, and a player or applicant taken into a
// league gets 3.
constexpr int32_t CHIEF = 1;
constexpr int32_t MEMBER = 3;

// The helper chosen fixes the type the value is stored as. In the messages below, keys in the
// 3000s use the 32-bit form, those in the 4000s the 64-bit form and those in the 5000s text.
qz_net::kvobject kv32(uint32_t key, int32_t v) {
    return qz_net::kvobject(key, qz_net::KvValue(int32_t{v}));
}
qz_net::kvobject kv64(uint32_t key, int64_t v) {
    return qz_net::kvobject(key, qz_net::KvValue(int64_t{v}));
}
qz_net::kvobject kvStr(uint32_t key, const std::string& v) {
    return qz_net::kvobject(key, qz_net::KvValue(std::string(v)));
}

} // namespace

// The item answers are passed as a pointer that may be null. The league answers work without them,
// but shop purchases then put nothing in the bag.
constinit const PeerFamily LeagueAnswers::family{
    .name = "league",
    .install = [](PeerFamilies& f) { f.make<LeagueAnswers>(f.peer(), &f.world(), f.find<ItemAnswers>()); },
};

LeagueAnswers::LeagueAnswers(GameServerPeer& peer, PeerWorld* world, ItemAnswers* items)
    : m_peer(peer), m_peerWorld(world), m_items(items) {
    // Handlers registered through `on` take no lock themselves and rely on the mutex handed over
    // here. They must not call with, initMessages or onPoll, which lock the same non-recursive
    // mutex.
    LockedHandlers<LeagueAnswers> on(peer, this, m_mu);
    on(&LeagueAnswers::onCreate, &LeagueAnswers::onApply, &LeagueAnswers::onCancelApply, &LeagueAnswers::onChangeFlag,
       &LeagueAnswers::onAcceptApply, &LeagueAnswers::onRefuseApply, &LeagueAnswers::onQueryPlacesLeft,
       &LeagueAnswers::onAppoint, &LeagueAnswers::onPersonalBuy, &LeagueAnswers::onDonate,
       &LeagueAnswers::onQueryOtherMembers, &LeagueAnswers::onQueryLeagueInfo, &LeagueAnswers::onCampPlacesLeft,
       &LeagueAnswers::onCampAppoint, &LeagueAnswers::onMainlandPlacesLeft);
    // These handlers take no message, so the request id has to be given beside each of them.
    on({
        {qz_net::league_enter_c2s::MSG_ID, &LeagueAnswers::onEnter},
        {qz_net::league_query_info_c2s::MSG_ID, &LeagueAnswers::onQueryMembers},
        {qz_net::league_query_apply_list_c2s::MSG_ID, &LeagueAnswers::onQueryApplications},
        {qz_net::league_query_log_c2s::MSG_ID, &LeagueAnswers::onQueryLogs},
        {qz_net::league_mall_person_c2s::MSG_ID, &LeagueAnswers::onPersonalShop},
        {qz_net::league_query_rank_c2s::MSG_ID, &LeagueAnswers::onQueryRank},
        {qz_net::force_query_position_list_c2s::MSG_ID, &LeagueAnswers::onCampSeats},
        {qz_net::mainland_position_list_c2s::MSG_ID, &LeagueAnswers::onMainlandSeats},
    });
    // Both refills share one handler; the flag selects action (true) or energy (false).
    on(qz_net::league_war_one_key_add_action_c2s::MSG_ID, [this] { return onOneKeyRefill(true); });
    on(qz_net::league_war_one_key_add_energy_c2s::MSG_ID, [this] { return onOneKeyRefill(false); });
    // This goes to the peer directly and not through `on`, which is why onPoll locks m_mu itself.
    peer.onPoll(this, [this](const PeerRequest&) { return onPoll(); });
    if (world) {
        std::lock_guard lock(world->mu);
        world->setLoginPart(family.name, {.messages = [this](const PeerRole& role) { return initMessages(role); }});
    }
}

// The poll handler and the log-in part both capture this object, so they must be gone before it
// is. Each is cleared under the key it was set with: the object's address for the poll, the family
// name for the log-in part.
LeagueAnswers::~LeagueAnswers() {
    m_peer.onPoll(this, nullptr);
    if (m_peerWorld) {
        std::lock_guard lock(m_peerWorld->mu);
        m_peerWorld->setLoginPart(family.name, {});
    }
}

void LeagueAnswers::with(const std::function<void(PeerLeagueWorld&)>& fn) {
    std::lock_guard lock(m_mu);
    fn(m_world);
}

std::vector<qz_net::MessagePtr> LeagueAnswers::initMessages(const PeerRole& role) {
    std::lock_guard lock(m_mu);
    // The only place where the player's identity is set. onCreate writes it into the new league as
    // its leader, and the appointing handlers compare against it to stop a player from appointing
    // himself.
    m_roleId = role.roleid;
    m_roleName = role.name;
    m_roleTitle = role.title;
    auto init = std::make_shared<qz_net::league_init_s2c>();
    init->leagueid = m_world.leagueId;
    init->position = m_world.position;
    init->be_invited_leagueids = m_world.invitedBy;
    // Without a league, or with an id that is not in the list, the message carries just the id,
    // the position and the invitations, and the other fields keep their defaults.
    if (const PeerLeague* l = find(m_world.leagueId)) {
        init->leaguename = l->info.leaguename;
        init->leaderid = l->info.leaderid;
        init->leadername = l->info.leadername;
        init->flag = l->info.flag;
        init->member_count = l->info.member_count;
        init->language = l->info.language;
    }
    auto mainland = std::make_shared<qz_net::mainland_init_s2c>();
    mainland->position = static_cast<uint8_t>(m_world.mainlandPosition);
    return {init, std::make_shared<qz_net::force_init_s2c>(m_world.force), mainland};
}

LeagueAnswers::Replies LeagueAnswers::error(int32_t code) {
    return {std::make_shared<qz_net::league_error_s2c>(code)};
}

// Returns a pointer into the vector of leagues, or null if no league has the id. Adding a league
// may move the elements, so the pointer must not be kept past onCreate's push_back or beyond the
// lock.
PeerLeague* LeagueAnswers::find(int32_t leagueId) {
    auto it = std::find_if(m_world.leagues.begin(), m_world.leagues.end(),
                           [&](const PeerLeague& l) { return l.info.leagueid == leagueId; });
    return it == m_world.leagues.end() ? nullptr : &*it;
}

// Builds the full set of league keys for a player who has just become a member. Later changes send
// only the key concerned, such as 3004 for the flag or 3005 for the member count. The position is
// the player's own, so the caller passes it in.
qz_net::MessagePtr LeagueAnswers::joined(const PeerLeague& league, int32_t position) {
    auto up = std::make_shared<qz_net::league_update_info_s2c>();
    const auto& b = league.info;
    up->keyvalues = {kv32(3001, b.leagueid),    kv32(3002, b.leader_title),     kv32(3003, position),
                     kv32(3004, b.flag),        kv32(3005, b.member_count),     kv32(3006, b.language),
                     kv64(4001, b.leaderid),    kv64(4002, b.total_fightforce), kvStr(5001, b.leaguename),
                     kvStr(5002, b.leadername), kvStr(5003, b.notice)};
    return up;
}

// A player with a league gets a plain confirmation; one without gets every league together with
// the ids already applied to. The entry is counted in both cases.
LeagueAnswers::Replies LeagueAnswers::onEnter() {
    ++m_world.entries;
    if (m_world.leagueId != 0) {
        return {std::make_shared<qz_net::league_enter_ok_s2c>()};
    }
    auto list = std::make_shared<qz_net::league_list_s2c>();
    for (const auto& l : m_world.leagues) {
        list->leagues.push_back(l.info);
    }
    list->applied_leagueids = m_world.applied;
    return {list};
}

LeagueAnswers::Replies LeagueAnswers::onCreate(const qz_net::league_create_c2s& m) {
    // Noted before the checks, so a test also sees requests that were refused. onApply,
    // onChangeFlag, onAppoint, onPersonalBuy, onDonate, onQueryLeagueInfo and onCampAppoint do the
    // same.
    m_world.creates.push_back(m);
    if (m_world.leagueId != 0) {
        return error(ALREADY_IN_LEAGUE);
    }
    // Names are compared exactly, so a difference in letter case alone makes a new name.
    const bool taken = std::any_of(m_world.leagues.begin(), m_world.leagues.end(),
                                   [&](const PeerLeague& l) { return l.info.leaguename == m.leaguename; });
    if (m.leaguename.empty() || taken) {
        return error(NAME_REFUSED);
    }
    PeerLeague league;
    // The id is taken only after the checks, so a refused request uses none up.
    league.info.leagueid = m_world.nextLeagueId++;
    league.info.leaguename = m.leaguename;
    league.info.flag = m.flag;
    league.info.language = m.language;
    league.info.leaderid = m_roleId;
    league.info.leadername = m_roleName;
    league.info.leader_title = m_roleTitle;
    league.info.member_count = 1;
    league.info.force = m_world.force.force;
    m_world.leagues.push_back(league);
    m_world.leagueId = league.info.leagueid;
    m_world.position = CHIEF;
    // A founder has no applications left elsewhere.
    m_world.applied.clear();
    auto done = std::make_shared<qz_net::league_create_success_s2c>();
    done->leaguename = m.leaguename;
    return {joined(league, CHIEF), done};
}

// Success here means only that the application is stored. The player joins in onPoll, once the
// league accepts applications.
LeagueAnswers::Replies LeagueAnswers::onApply(const qz_net::league_apply_c2s& m) {
    m_world.applies.push_back(m.leagueid);
    if (m_world.leagueId != 0) {
        return error(ALREADY_IN_LEAGUE);
    }
    if (!find(m.leagueid)) {
        return error(NO_SUCH_LEAGUE);
    }
    if (std::find(m_world.applied.begin(), m_world.applied.end(), m.leagueid) != m_world.applied.end()) {
        return error(APPLIED_BEFORE);
    }
    m_world.applied.push_back(m.leagueid);
    auto added = std::make_shared<qz_net::league_add_applied_s2c>();
    added->leagueid = m.leagueid;
    auto done = std::make_shared<qz_net::league_apply_success_s2c>();
    done->leagueid = m.leagueid;
    return {added, done};
}

// An id the player has not applied to gets NO_SUCH_LEAGUE, even if such a league exists.
LeagueAnswers::Replies LeagueAnswers::onCancelApply(const qz_net::league_cancel_apply_c2s& m) {
    auto it = std::find(m_world.applied.begin(), m_world.applied.end(), m.leagueid);
    if (it == m_world.applied.end()) {
        return error(NO_SUCH_LEAGUE);
    }
    m_world.applied.erase(it);
    auto removed = std::make_shared<qz_net::league_delete_applied_s2c>();
    removed->leagueid = m.leagueid;
    return {removed, std::make_shared<qz_net::league_cancel_apply_success_s2c>()};
}

LeagueAnswers::Replies LeagueAnswers::onChangeFlag(const qz_net::league_change_flag_c2s& m) {
    m_world.flagChanges.push_back(m.flag);
    PeerLeague* league = find(m_world.leagueId);
    if (!league) {
        return error(NOT_IN_LEAGUE);
    }
    // The right to change the flag depends on the player's position being in a set the test can
    // arrange, not on a fixed rank.
    if (!m_world.flagPositions.count(m_world.position)) {
        return error(NO_RIGHT);
    }
    league->info.flag = m.flag;
    auto up = std::make_shared<qz_net::league_update_info_s2c>();
    up->keyvalues = {kv32(3004, m.flag)};
    auto done = std::make_shared<qz_net::league_change_flag_success_s2c>();
    done->flag = m.flag;
    return {up, done};
}

// A league that accepts applications takes the player in when the client next asks for news: the
// application goes, the player becomes a member.
LeagueAnswers::Replies LeagueAnswers::onPoll() {
    std::lock_guard lock(m_mu);
    if (m_world.leagueId != 0) {
        return {};
    }
    // Applications are tried in the order they were made and the first accepting league wins. With
    // applications to 7, 9 and 12, where 9 and 12 accept, the player joins 9, and the answer holds
    // removals for 7, 9 and 12 followed by the league's keys.
    for (int32_t id : m_world.applied) {
        PeerLeague* league = find(id);
        if (!league || !league->acceptsApplications) {
            continue;
        }
        ++league->info.member_count;
        m_world.leagueId = id;
        m_world.position = MEMBER;
        Replies out;
        for (int32_t other : m_world.applied) {
            auto removed = std::make_shared<qz_net::league_delete_applied_s2c>();
            removed->leagueid = other;
            out.push_back(removed);
        }
        // The outer loop walks this same list, so clearing it is sound only because the function
        // returns without another step of that loop.
        m_world.applied.clear();
        out.push_back(joined(*league, MEMBER));
        return out;
    }
    return {};
}

// Inside the player's league.

qz_net::league_member_info* LeagueAnswers::member(int64_t roleId) {
    // Looks only in the player's own league. The pointer goes into the member vector and may
    // dangle once onAcceptApply adds a member, so it is for use within one handler.
    auto it = std::find_if(m_world.members.begin(), m_world.members.end(),
                           [&](const qz_net::league_member_info& m) { return m.roleid == roleId; });
    return it == m_world.members.end() ? nullptr : &*it;
}

// Appends a log stamped with the world's own time, not the system clock, so a test decides the
// timestamp. The vector stays oldest first, and onQueryLogs reverses it. What the arguments mean
// depends on the subtype: 2 is an appointment, 3 a new member.
void LeagueAnswers::addLog(uint16_t subtype, std::vector<std::string> args) {
    qz_net::league_log log;
    log.type = 1;
    log.subtype = subtype;
    log.timestamp = m_world.now;
    log.args = std::move(args);
    m_world.logs.push_back(std::move(log));
}

// Runs a query that only members may make. The league must really be in the list, so a non-zero id
// without a matching league is refused as well. `fill` is called only after that check and writes
// straight into the reply.
template <class M, class F> LeagueAnswers::Replies LeagueAnswers::insideLeague(F fill) {
    if (!find(m_world.leagueId)) {
        return error(NOT_IN_LEAGUE);
    }
    auto reply = std::make_shared<M>();
    fill(*reply);
    return {reply};
}

LeagueAnswers::Replies LeagueAnswers::onQueryMembers() {
    return insideLeague<qz_net::league_info_s2c>([&](auto& r) { r.members = m_world.members; });
}

LeagueAnswers::Replies LeagueAnswers::onQueryApplications() {
    return insideLeague<qz_net::league_apply_list_s2c>([&](auto& r) { r.be_apply_list = m_world.applicants; });
}

// The newest logs first, as the league's board lists them.
LeagueAnswers::Replies LeagueAnswers::onQueryLogs() {
    return insideLeague<qz_net::league_log_list_s2c>(
        [&](auto& r) { r.logs.assign(m_world.logs.rbegin(), m_world.logs.rend()); });
}

// The part that accepting and refusing share: check the league, the right and the applicant, take
// the applicant off the list and build the two messages that report it. `answer` then makes its
// own changes and sets the order of the messages. It runs only when every check has passed.
template <class F> LeagueAnswers::Replies LeagueAnswers::answerApplication(int64_t roleId, F answer) {
    PeerLeague* league = find(m_world.leagueId);
    if (!league) {
        return error(NOT_IN_LEAGUE);
    }
    if (!m_world.acceptPositions.count(m_world.position)) {
        return error(NO_RIGHT);
    }
    auto it = std::find_if(m_world.applicants.begin(), m_world.applicants.end(),
                           [&](const qz_net::league_apply_data& a) { return a.roleid == roleId; });
    if (it == m_world.applicants.end()) {
        return error(NO_SUCH_ROLE);
    }
    // A copy, because the erase on the next line destroys the entry while `answer` still reads it.
    const qz_net::league_apply_data application = *it;
    m_world.applicants.erase(it);
    auto removed = std::make_shared<qz_net::league_delete_apply_data_s2c>();
    removed->roleid = roleId;
    auto pending = std::make_shared<qz_net::league_be_applied_count_update_s2c>();
    // Counted after the erase: with 3 applicants, answering one reports 2.
    pending->be_applied_count = static_cast<int32_t>(m_world.applicants.size());
    return answer(*league, application, removed, pending);
}

LeagueAnswers::Replies LeagueAnswers::onAcceptApply(const qz_net::league_accept_apply_c2s& m) {
    return answerApplication(m.roleid, [&](PeerLeague& league, const qz_net::league_apply_data& application,
                                           const qz_net::MessagePtr& removed, const qz_net::MessagePtr& pending) {
        // The applicant's id, role data and fight force carry over, and the position starts at
        // MEMBER. The other fields keep their defaults.
        qz_net::league_member_info joinedMember;
        joinedMember.roleid = application.roleid;
        joinedMember.role = application.role;
        joinedMember.fightforce = application.fightforce;
        joinedMember.position = MEMBER;
        m_world.members.push_back(joinedMember);
        m_world.accepted.push_back(m.roleid);
        // The member count is a number of its own and is not derived from the member list, so both
        // have to change together here.
        ++league.info.member_count;
        // The arguments of subtype 3 are the new member's id, name and title, in that order.
        addLog(3, {std::to_string(joinedMember.roleid), joinedMember.role.rolename,
                   std::to_string(joinedMember.role.role_title)});
        auto added = std::make_shared<qz_net::league_add_memeber_s2c>();
        added->member = joinedMember;
        auto count = std::make_shared<qz_net::league_update_info_s2c>();
        count->keyvalues = {kv32(3005, league.info.member_count)};
        auto done = std::make_shared<qz_net::league_accept_apply_success_s2c>();
        done->roleid = m.roleid;
        return Replies{removed, added, count, pending, done};
    });
}

LeagueAnswers::Replies LeagueAnswers::onRefuseApply(const qz_net::league_refuse_apply_c2s& m) {
    return answerApplication(m.roleid, [&](PeerLeague&, const qz_net::league_apply_data&,
                                           const qz_net::MessagePtr& removed, const qz_net::MessagePtr& pending) {
        m_world.refused.push_back(m.roleid);
        // Unlike acceptance, a refusal sends the new count before the removal and has no success
        // message of its own.
        return Replies{pending, removed};
    });
}

// The places left are the same whichever member is asked about. The role id is only checked for
// membership and sent back.
LeagueAnswers::Replies LeagueAnswers::onQueryPlacesLeft(const qz_net::league_query_position_left_c2s& m) {
    if (!find(m_world.leagueId)) {
        return error(NOT_IN_LEAGUE);
    }
    if (!member(m.roleid)) {
        return error(NO_SUCH_ROLE);
    }
    auto reply = std::make_shared<qz_net::league_position_left_s2c>();
    reply->roleid = m.roleid;
    reply->left_list = m_world.placesLeft;
    return {reply};
}

LeagueAnswers::Replies LeagueAnswers::onAppoint(const qz_net::league_appoint_c2s& m) {
    m_world.appointments.push_back(m);
    if (!find(m_world.leagueId)) {
        return error(NOT_IN_LEAGUE);
    }
    if (!m_world.appointPositions.count(m_world.position)) {
        return error(NO_RIGHT);
    }
    qz_net::league_member_info* target = member(m.roleid);
    // Appointing oneself is refused with the same code as an unknown role.
    if (!target || m.roleid == m_roleId) {
        return error(NO_SUCH_ROLE);
    }
    auto place = std::find_if(m_world.placesLeft.begin(), m_world.placesLeft.end(),
                              [&](const qz_net::league_pos_left& p) { return p.position == m.target_position; });
    // A position without an entry in the list counts as full, so it can't be given to anyone.
    if (place == m_world.placesLeft.end() || place->left_count <= 0) {
        return error(NO_PLACE_LEFT);
    }
    // The place the member leaves opens again.
    auto old = std::find_if(m_world.placesLeft.begin(), m_world.placesLeft.end(),
                            [&](const qz_net::league_pos_left& p) { return p.position == target->position; });
    // A position that has no entry has no limited places, so leaving it changes no count.
    if (old != m_world.placesLeft.end()) {
        ++old->left_count;
    }
    // If the member already holds the target position, this takes back the place opened above and
    // the count ends where it began.
    --place->left_count;
    // A smaller position number is a higher rank here.
    const bool up = m.target_position < target->position;
    target->position = m.target_position;
    // The arguments of subtype 2 are the appointer's id, name and title, then the member's id,
    // name and title, then the direction and the new position.
    addLog(2, {std::to_string(m_roleId), m_roleName, std::to_string(m_roleTitle), std::to_string(target->roleid),
               target->role.rolename, std::to_string(target->role.role_title), up ? "1" : "2",
               std::to_string(m.target_position)});
    auto moved = std::make_shared<qz_net::league_update_member_position_s2c>();
    qz_net::league_mpos pos;
    pos.roleid = target->roleid;
    pos.position = target->position;
    moved->pos_list = {pos};
    return {moved, std::make_shared<qz_net::league_appoint_success_s2c>()};
}

// The personal shop.

LeagueAnswers::Replies LeagueAnswers::onPersonalShop() {
    auto reply = std::make_shared<qz_net::league_mall_person_s2c>();
    reply->list = m_world.personalGoods;
    reply->end_left_sec = m_world.personalEndLeft;
    return {reply};
}

LeagueAnswers::Replies LeagueAnswers::onPersonalBuy(const qz_net::league_mall_person_buy_c2s& m) {
    m_world.personalBuys.push_back(m.id);
    auto goods = std::find_if(m_world.personalGoods.begin(), m_world.personalGoods.end(),
                              [&](const qz_net::l_person_mall& g) { return g.id == m.id; });
    auto refuse = [](int32_t code) -> Replies { return {std::make_shared<qz_net::league_mall_error_s2c>(code)}; };
    // Each request buys one unit. With a limit of 3, the third purchase succeeds and the fourth is
    // refused; an unknown id gets the same refusal as a sold-out one.
    if (goods == m_world.personalGoods.end() || goods->bought >= goods->count_limit) {
        return refuse(MALL_SOLD_OUT);
    }
    // The shop charges the first price, in gold (resource 4), the only price it takes here.
    const int32_t price = goods->cost_res.empty() ? 0 : goods->cost_res.front().count;
    // Gold equal to the price is enough: 100 gold pays a price of 100 and leaves 0. Goods with no
    // price listed cost nothing.
    if (price > m_world.gold) {
        return refuse(MALL_NO_GOLD);
    }
    m_world.gold -= price;
    ++goods->bought;
    auto gold = std::make_shared<qz_net::object_update_s2c>();
    // In this message key 3005 is the player's gold, while in league_update_info_s2c the same
    // number is the league's member count. The two messages number their keys separately.
    gold->attrs = {kv32(3005, m_world.gold)};
    Replies out{gold};
    // The goods reach the bag before the shop says the purchase is done.
    for (const auto& g : goods->goods) {
        // Goods up to LAST_RESOURCE are not put in the bag and add no bag message; the purchase
        // still goes through.
        if (g.protoid > LAST_RESOURCE && m_items) {
            for (auto& push : m_items->give(g.protoid, g.count)) {
                out.push_back(std::move(push));
            }
        }
    }
    auto update = std::make_shared<qz_net::league_mall_person_update_data_s2c>();
    // Copied after `bought` was raised, so the client receives the new count.
    update->data = *goods;
    auto done = std::make_shared<qz_net::league_mall_person_buy_success_s2c>();
    done->id = m.id;
    out.push_back(update);
    out.push_back(done);
    return out;
}

// The camp's donations.

LeagueAnswers::Replies LeagueAnswers::onDonate(const qz_net::force_donate_c2s& m) {
    m_world.donated.push_back(m.id);
    auto it = m_world.donations.find(m.id);
    // Having no camp, naming an unknown donation and having too little gold all get the same
    // refusal. The end() test must come before the gold test, which reads the entry.
    if (m_world.force.force == 0 || it == m_world.donations.end() || it->second.gold > m_world.gold) {
        return {std::make_shared<qz_net::force_error_s2c>(DONATE_REFUSED)};
    }
    m_world.gold -= it->second.gold;
    m_world.medals += it->second.medal;
    auto attrs = std::make_shared<qz_net::object_update_s2c>();
    // Both values are the new totals and not the change: donating 50 of 200 gold for 5 medals, on
    // top of 10, sends 150 and 15.
    attrs->attrs = {kv32(3005, m_world.gold), kv32(3027, m_world.medals)};
    auto done = std::make_shared<qz_net::force_donate_success_s2c>();
    done->id = m.id;
    return {attrs, done};
}

// Leagues from outside.

LeagueAnswers::Replies LeagueAnswers::onQueryRank() {
    // Nothing is sorted here: a league's rank is its place in the vector, so the test sets the
    // ranking by the order it adds leagues. onQueryLeagueInfo counts by the same order.
    auto reply = std::make_shared<qz_net::league_query_rank_s2c>();
    for (const PeerLeague& l : m_world.leagues) {
        reply->rank.push_back(l.info);
    }
    return {reply};
}

// The player's own league is read from the live member list, which accepting and appointing
// change; other leagues come from the lists the test supplied. A league without a list gives an
// empty result, not an error.
std::vector<qz_net::league_member_info> LeagueAnswers::membersOf(int32_t leagueId) const {
    if (leagueId == m_world.leagueId) {
        return m_world.members;
    }
    auto it = m_world.otherMembers.find(leagueId);
    return it == m_world.otherMembers.end() ? std::vector<qz_net::league_member_info>{} : it->second;
}

LeagueAnswers::Replies LeagueAnswers::onQueryOtherMembers(const qz_net::league_query_members_c2s& m) {
    if (!find(m.leagueid)) {
        return error(NO_SUCH_LEAGUE);
    }
    auto reply = std::make_shared<qz_net::league_members_s2c>();
    reply->leagueid = m.leagueid;
    reply->members = membersOf(m.leagueid);
    return {reply};
}

LeagueAnswers::Replies LeagueAnswers::onQueryLeagueInfo(const qz_net::league_query_league_info_c2s& m) {
    m_world.infoQueries.push_back(m.leagueid);
    const PeerLeague* l = find(m.leagueid);
    if (!l) {
        return error(NO_SUCH_LEAGUE);
    }
    auto reply = std::make_shared<qz_net::league_league_info_s2c>();
    const auto& b = l->info;
    reply->league.id = b.leagueid;
    reply->league.name = b.leaguename;
    reply->league.flag = b.flag;
    reply->league.force = b.force;
    reply->leader.roleid = b.leaderid;
    reply->leader.rolename = b.leadername;
    reply->leader.role_title = b.leader_title;
    reply->member_count = b.member_count;
    reply->total_fightforce = b.total_fightforce;
    reply->language = b.language;
    reply->notice = b.notice;
    // The rank counts from 1 in the order of the vector, so the third league gets 3.
    for (size_t i = 0; i < m_world.leagues.size(); ++i) {
        if (m_world.leagues[i].info.leagueid == b.leagueid) {
            reply->rank_index = static_cast<int32_t>(i + 1);
        }
    }
    reply->members = membersOf(m.leagueid);
    return {reply};
}

// The camp's and the mainland's positions.

LeagueAnswers::Replies LeagueAnswers::onCampSeats() {
    // Force 0 stands for a player without a camp, here and in the donation and appointment checks.
    if (m_world.force.force == 0) {
        return {std::make_shared<qz_net::force_error_s2c>(NOT_IN_CAMP)};
    }
    auto reply = std::make_shared<qz_net::force_position_list_s2c>();
    reply->list = m_world.forceSeats;
    return {reply};
}

// Checks camp, right and role in that order and returns the role's seat. On null, `refusal` holds
// the code to send; on success it is left as it was. Asking for the places left and appointing
// both go through it, so they refuse for the same reasons.
qz_net::force_pos* LeagueAnswers::appointableSeat(int64_t roleId, int32_t& refusal) {
    if (m_world.force.force == 0) {
        refusal = NOT_IN_CAMP;
        return nullptr;
    }
    if (!m_world.forceAppointPositions.count(m_world.force.force_position)) {
        refusal = CAMP_NO_RIGHT;
        return nullptr;
    }
    auto seat = std::find_if(m_world.forceSeats.begin(), m_world.forceSeats.end(),
                             [&](const qz_net::force_pos& p) { return p.role.roleid == roleId; });
    if (seat == m_world.forceSeats.end()) {
        refusal = CAMP_NO_SUCH_ROLE;
        return nullptr;
    }
    return &*seat;
}

LeagueAnswers::Replies LeagueAnswers::onCampPlacesLeft(const qz_net::force_query_position_left_c2s& m) {
    int32_t refusal = 0;
    if (!appointableSeat(m.roleid, refusal)) {
        return {std::make_shared<qz_net::force_error_s2c>(refusal)};
    }
    auto reply = std::make_shared<qz_net::force_position_left_s2c>();
    reply->list = m_world.forcePlacesLeft;
    reply->roleid = m.roleid;
    return {reply};
}

LeagueAnswers::Replies LeagueAnswers::onCampAppoint(const qz_net::force_position_appoint_c2s& m) {
    m_world.forceAppointments.push_back(m);
    auto refuse = [](int32_t code) -> Replies { return {std::make_shared<qz_net::force_error_s2c>(code)}; };
    int32_t refusal = 0;
    qz_net::force_pos* seat = appointableSeat(m.roleid, refusal);
    if (!seat) {
        return refuse(refusal);
    }
    // Tested after the seat lookup, so a player without the right to appoint is told that first,
    // even when he names himself.
    if (m.roleid == m_roleId) {
        return refuse(CAMP_NO_SUCH_ROLE);
    }
    auto place = std::find_if(m_world.forcePlacesLeft.begin(), m_world.forcePlacesLeft.end(),
                              [&](const qz_net::force_pos_left& p) { return p.position == m.target_position; });
    if (place == m_world.forcePlacesLeft.end() || place->left_count == 0) {
        return refuse(CAMP_NO_PLACE_LEFT);
    }
    // The seat the member leaves opens again.
    auto old = std::find_if(m_world.forcePlacesLeft.begin(), m_world.forcePlacesLeft.end(),
                            [&](const qz_net::force_pos_left& p) { return p.position == seat->position; });
    // The count stops at 255, the most a single byte holds, so opening a place can't push it past
    // that.
    if (old != m_world.forcePlacesLeft.end() && old->left_count < 255) {
        ++old->left_count;
    }
    --place->left_count;
    seat->position = m.target_position;
    // No update message goes with the success; the new position shows the next time the client
    // asks for the list that onCampSeats sends.
    return {std::make_shared<qz_net::force_position_appoint_success_s2c>()};
}

LeagueAnswers::Replies LeagueAnswers::onMainlandSeats() {
    auto reply = std::make_shared<qz_net::mainland_position_list_s2c>();
    reply->list = m_world.mainlandSeats;
    return {reply};
}

// Only the holder of mainland position 1 may ask. The role id is sent back without being looked
// up.
LeagueAnswers::Replies LeagueAnswers::onMainlandPlacesLeft(const qz_net::mainland_query_position_left_c2s& m) {
    if (m_world.mainlandPosition != 1) {
        return {std::make_shared<qz_net::mainland_error_s2c>(MAINLAND_NO_RIGHT)};
    }
    auto reply = std::make_shared<qz_net::mainland_position_left_s2c>();
    reply->roleid = m.roleid;
    reply->list = m_world.mainlandPlacesLeft;
    return {reply};
}

// The league war's action and energy.

LeagueAnswers::Replies LeagueAnswers::onOneKeyRefill(bool action) {
    // A reference, so the assignment below fills the world's own value. With a cap of 20, a value
    // of 5 becomes 20 and is sent under key 3031 for action or 3033 for energy; a value already at
    // 20 or above is refused and left alone.
    int32_t& value = action ? m_world.action : m_world.energy;
    const int32_t cap = action ? m_world.actionCap : m_world.energyCap;
    if (value >= cap) {
        return {std::make_shared<qz_net::league_war_error_s2c>(SUPPLY_FULL)};
    }
    value = cap;
    auto attrs = std::make_shared<qz_net::object_update_s2c>();
    attrs->attrs = {kv32(action ? 3031 : 3033, value)};
    if (action) {
        return {attrs, std::make_shared<qz_net::league_war_one_key_add_action_success_s2c>()};
    }
    return {attrs, std::make_shared<qz_net::league_war_one_key_add_energy_success_s2c>()};
}

} // namespace kt::peer
