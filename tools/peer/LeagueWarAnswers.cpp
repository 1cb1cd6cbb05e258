/*
 * Plays the server's side of the league war, the camp letters, the throne and the camps against
 * one in-memory world, m_world, guarded by m_mu. The constructor binds each request to a handler,
 * which checks the rules, changes the world and returns its pushes and result as a list of
 * messages. League, camp, gold and mainland seats belong to LeagueAnswers, so handlers that need
 * them copy a Player first or lock the two worlds in separate steps. initMessages() also stores
 * the player's role, which gatherings, posts and battle starts use later, so it has to run before
 * them.
 */
#include "tools/peer/LeagueWarAnswers.h"

#include "tools/peer/GameServerPeer.h"
#include "tools/peer/ItemAnswers.h"
#include "tools/peer/LeagueAnswers.h"
#include "tools/peer/PeerFamily.h"
#include "tools/peer/PeerHandlers.h"
#include "tools/peer/PeerShared.h"
#include "tools/peer/PeerWorld.h"

#include "protocol/bag_equipment.h"
#include "protocol/item_use_training.h"
#include "protocol/player_state.h"

#include <algorithm>
#include <chrono>
#include <memory>

namespace kt::peer {

namespace {

// States of a city: onGather accepts UNGATHER and BELONG_OTHERLEAGUE and then sets HADGATHER;
// onStart sets UNGATHER again.
constexpr int32_t UNGATHER = 2;
constexpr int32_t HADGATHER = 3;
constexpr int32_t BELONG_OTHERLEAGUE = 4;
// Kinds of city, compared with `type` and not with `state`, though the numbers overlap: 2 is
// UNGATHER as a state but BIG as a kind. A BIG city limits who may gather, SMALL and KING open a
// gathering to the whole camp, and only SMALL lets its starter begin the battle.
constexpr int32_t BIG = 2;
constexpr int32_t SMALL = 1;
constexpr int32_t KING = 3;

// Wall-clock time, so the stamps of posts and camp joins differ from run to run.
int32_t nowSeconds() {
    using namespace std::chrono;
    return static_cast<int32_t>(duration_cast<seconds>(system_clock::now().time_since_epoch()).count());
}

// A gathering as the lists of gatherings show it: where, of what kind, the attacking league and
// its numbers, and the time left.
template <class T> T listedGathering(const PeerGathering& g) {
    // Fills only the fields its two reply types share; onSelfGatherList adds the defending side
    // itself afterwards.
    T t;
    t.gatherid = g.gatherId;
    t.city = g.city;
    t.type = static_cast<uint8_t>(g.type);
    t.attack.id = g.leagueId;
    t.attack.name = g.leagueName;
    t.attack.flag = g.leagueFlag;
    t.attack.force = static_cast<uint8_t>(g.force);
    t.attack_member_count = static_cast<int32_t>(g.members.size());
    t.gather_left_sec = g.gatherLeftSec;
    return t;
}

// A gathering as its window shows it: where, the league gathering there with its camp, and the
// members in their slots.
template <class M> std::shared_ptr<M> shownGathering(const PeerGathering& g) {
    auto m = std::make_shared<M>();
    m->city = g.city;
    m->gatherid = g.gatherId;
    m->leagueid = g.leagueId;
    m->leaguename = g.leagueName;
    m->force = static_cast<uint8_t>(g.force);
    m->members = g.members;
    return m;
}

} // namespace

// constinit makes the compiler reject an initialiser that needs run-time code, so `family` is
// ready before the dynamic initialisation of any source file.
constinit const PeerFamily LeagueWarAnswers::family{
    .name = "league_war",
    .install =
        [](PeerFamilies& f) {
            f.make<LeagueWarAnswers>(f.peer(), &f.world(), f.find<LeagueAnswers>(), f.find<ItemAnswers>());
        },
};

// Both other families may be null. Without the league answers the player counts as having no
// league or camp, and a purchase ends in NO_GOLD; without the item answers a gathering that costs
// an item is refused.
LeagueWarAnswers::LeagueWarAnswers(GameServerPeer& peer, PeerWorld* world, LeagueAnswers* leagues, ItemAnswers* items)
    : m_peerWorld(world), m_leagues(leagues), m_items(items) {
    // Handlers registered through `on` use m_world without locking, so they rely on m_mu being
    // held for them and must not call with(), which would lock it again.
    LockedHandlers<LeagueWarAnswers> on(peer, this, m_mu);
    // The player's league and camp are the league answers', read before this world is locked so
    // that the two families' locks are never held together.
    auto asPlayer = [&]<class M>(Replies (LeagueWarAnswers::*fn)(const M&, const Player&)) {
        onDecoded<M>(peer, [this, fn](const M& m) {
            // A copy taken before the lock: a change of league or camp that lands between the two
            // steps is not seen by this request.
            const Player me = player();
            std::lock_guard lock(m_mu);
            return (this->*fn)(m, me);
        });
    };
    on(&LeagueWarAnswers::onDetails, &LeagueWarAnswers::onQueryGather, &LeagueWarAnswers::onGatherList,
       &LeagueWarAnswers::onCall, &LeagueWarAnswers::onStart, &LeagueWarAnswers::onBattleDetails,
       &LeagueWarAnswers::onHint, &LeagueWarAnswers::onAttackList, &LeagueWarAnswers::onQuestClaim,
       &LeagueWarAnswers::onCampInfo);
    asPlayer(&LeagueWarAnswers::onGather);
    asPlayer(&LeagueWarAnswers::onJoin);
    asPlayer(&LeagueWarAnswers::onInvite);
    asPlayer(&LeagueWarAnswers::onUninvite);
    asPlayer(&LeagueWarAnswers::onPost);
    // One handler serves each pair of requests; the flag picks the type of the reply, and for the
    // leagues also which of them are listed.
    on(qz_net::league_war_query_map_c2s::MSG_ID, [this] { return onMap(false); });
    on(qz_net::league_war_refresh_map_c2s::MSG_ID, [this] { return onMap(true); });
    on(qz_net::league_war_query_king_invited_leagues_c2s::MSG_ID, [this] { return onInvited(false); });
    on(qz_net::league_war_query_can_invite_leagues_c2s::MSG_ID, [this] { return onInvited(true); });
    on({
        {qz_net::force_letter_check_board_c2s::MSG_ID, &LeagueWarAnswers::onBoard},
        {qz_net::force_letter_check_c2s::MSG_ID, &LeagueWarAnswers::onLetters},
        {qz_net::mainland_query_god_c2s::MSG_ID, &LeagueWarAnswers::onGod},
        {qz_net::mainland_epic_c2s::MSG_ID, &LeagueWarAnswers::onEpic},
        {qz_net::force_query_rank_c2s::MSG_ID, &LeagueWarAnswers::onCampRanking},
    });
    // These read nothing of the world, or lock it only around their own steps.
    onDecoded<qz_net::league_war_query_report_c2s>(peer, [this](const auto& m) { return onReport(m); });
    peer.onRequest(qz_net::league_war_query_self_gather_list_c2s::MSG_ID,
                   [this](const PeerRequest&, const P&) { return onSelfGatherList(); });
    onDecoded<qz_net::mainland_position_appoint_c2s>(peer, [this](const auto& m) { return onMainlandAppoint(m); });
    onDecoded<qz_net::force_join_c2s>(peer, [this](const auto& m) { return onCampJoin(m); });
    // A purchase charges the league answers' gold.
    onDecoded<qz_net::league_war_buy_straight_c2s>(peer, [this](const auto& m) {
        // Recorded in a short lock of its own that ends before onBuy locks again; a purchase that
        // is refused is therefore recorded too.
        with([&](PeerLeagueWarWorld& w) { w.straightBuys.push_back(m); });
        return onBuy(m.gatherid, m.straights, m.straight_times, false);
    });
    onDecoded<qz_net::league_war_buy_skill_recover_c2s>(peer, [this](const auto& m) {
        with([&](PeerLeagueWarWorld& w) { w.magicBuys.push_back(m); });
        return onBuy(m.gatherid, m.skill_recovers, m.skill_recover_times, true);
    });
    if (world) {
        std::lock_guard lock(world->mu);
        // The login part captures `this`, which is why the destructor has to replace it with an
        // empty one.
        world->setLoginPart(family.name, {.messages = [this](const PeerRole& role) { return initMessages(role); }});
    }
}

// Takes the login part back so that a later login cannot call into a destroyed object. The world
// has to outlive this object, since it is locked here.
LeagueWarAnswers::~LeagueWarAnswers() {
    if (m_peerWorld) {
        std::lock_guard lock(m_peerWorld->mu);
        m_peerWorld->setLoginPart(family.name, {});
    }
}

// `fn` runs with m_mu held: it must not call with() again, and pointers into the world should not
// be kept after it returns.
void LeagueWarAnswers::with(const std::function<void(PeerLeagueWarWorld&)>& fn) {
    std::lock_guard lock(m_mu);
    fn(m_world);
}

// Besides building the three login messages, this copies the role into m_role. self() puts it into
// gatherings, onPost signs letters with it, and onStart compares its id with the gathering's
// starter.
std::vector<qz_net::MessagePtr> LeagueWarAnswers::initMessages(const PeerRole& role) {
    std::lock_guard lock(m_mu);
    m_role.roleid = role.roleid;
    m_role.rolename = role.name;
    m_role.role_title = role.title;
    m_role.rolelevel = role.level;
    m_role.icon = role.icon;
    m_role.frame = role.frame;
    auto init = std::make_shared<qz_net::league_war_init_s2c>();
    init->gathered_citys = m_world.gatheredCitys;
    init->gatherid = m_world.gatherId;
    init->gathercity = m_world.gatherCity;
    init->season_day = m_world.seasonDay;
    init->is_season_be_going_to_end = static_cast<uint8_t>(m_world.seasonGoingToEnd);
    auto letters = std::make_shared<qz_net::force_letter_init_s2c>();
    letters->board_tag = static_cast<uint8_t>(m_world.boardTag);
    letters->event_tag = static_cast<uint8_t>(m_world.eventTag);
    auto quests = std::make_shared<qz_net::force_member_quest_init_s2c>();
    quests->quests = m_world.quests;
    quests->left_sec = m_world.questLeftSec;
    return {init, letters, quests};
}

// Snapshot of what the league answers know of the player. It locks their world, so it is called
// before m_mu is taken, never under it.
LeagueWarAnswers::Player LeagueWarAnswers::player() {
    Player p;
    if (!m_leagues) {
        return p;
    }
    m_leagues->with([&](PeerLeagueWorld& w) {
        p.leagueId = w.leagueId;
        p.force = w.force.force;
        p.forcePosition = w.force.force_position;
        for (const auto& l : w.leagues) {
            // If the list holds no record with the player's league id, name and flag keep their
            // defaults while leagueId is still reported.
            if (l.info.leagueid == w.leagueId) {
                p.leagueName = l.info.leaguename;
                p.leagueFlag = l.info.flag;
            }
        }
    });
    return p;
}

LeagueWarAnswers::Replies LeagueWarAnswers::error(int32_t code) {
    return {std::make_shared<qz_net::league_war_error_s2c>(code)};
}

// Null for an unknown id. The result points into the world, so it is good only while m_mu is held.
PeerWarCity* LeagueWarAnswers::city(int32_t id) {
    auto it =
        std::find_if(m_world.cities.begin(), m_world.cities.end(), [&](const PeerWarCity& c) { return c.city == id; });
    return it == m_world.cities.end() ? nullptr : &*it;
}

// Null when no gathering has the id. The pointer may dangle once a gathering is added by onGather
// or erased by onStart, so values needed after that are copied first.
PeerGathering* LeagueWarAnswers::gathering(int32_t id) {
    auto it = std::find_if(m_world.gatherings.begin(), m_world.gatherings.end(),
                           [&](const PeerGathering& g) { return g.gatherId == id; });
    return it == m_world.gatherings.end() ? nullptr : &*it;
}

// The player as a gathering member in slot `index`. The camp position is passed in because it
// comes from the league answers, while the role is stored here. The index is narrowed to 16 bits,
// so callers check its range first.
qz_net::l_war_t_member LeagueWarAnswers::self(int32_t index, int32_t forcePosition) const {
    qz_net::l_war_t_member m;
    m.index = static_cast<uint16_t>(index);
    m.role = m_role;
    m.force_position = forcePosition;
    return m;
}

template <class M> std::shared_ptr<M> LeagueWarAnswers::details(const PeerWarCity& c) const {
    // Shared by the reply to a details request and the update pushed after a gathering starts, so
    // both carry the same fields.
    auto d = std::make_shared<M>();
    d->city = c.city;
    d->state = static_cast<uint8_t>(c.state);
    d->own_leagueid = c.ownLeagueId;
    d->own_leaguename = c.ownLeagueName;
    d->own_league_fightforce = c.ownFightForce;
    d->protect_cd = c.protectCd;
    d->own_league_flag = c.ownLeagueFlag;
    d->own_force = c.ownLeagueForce;
    d->gatherid = c.gatherId;
    d->gather_start_sec = c.gatherStartSec;
    for (const auto& g : m_world.gatherings) {
        // Time left and starter belong to the gathering and not to the city; when none matches the
        // city's gatherId they keep their defaults.
        if (g.gatherId == c.gatherId) {
            d->gather_left_sec = g.gatherLeftSec;
            d->init_roleid = g.initRoleId;
        }
    }
    return d;
}

// The window of the player's own gathering: the common part plus the purchased counters. Those are
// kept once for the player in m_world and not per gathering, so this is meant only for the
// gathering the player is in.
qz_net::MessagePtr LeagueWarAnswers::selfGather(const PeerGathering& g) const {
    auto s = shownGathering<qz_net::league_war_self_gather_s2c>(g);
    s->gather_left_sec = g.gatherLeftSec;
    s->straights = m_world.straights;
    s->straight_times = m_world.straightTimes;
    s->skill_recovers = m_world.skillRecovers;
    s->skill_recover_times = m_world.skillRecoverTimes;
    s->init_roleid = g.initRoleId;
    s->faction = static_cast<uint8_t>(g.faction);
    return s;
}

// Takes one gathering item and appends the matching bag push to `out`. Returns true without
// touching the bag when gatherItem is 0, meaning gathering is free, and false with `out` unchanged
// when the item is missing.
bool LeagueWarAnswers::spendGatherItem(Replies& out) {
    if (m_world.gatherItem == 0) {
        return true;
    }
    if (!m_items) {
        return false;
    }
    bool spent = false;
    m_items->with([&](PeerItemWorld& w) {
        auto it = std::find_if(w.items.begin(), w.items.end(), [&](const PeerItem& p) {
            return p.rec.protoid == m_world.gatherItem && p.rec.count > 0;
        });
        if (it == w.items.end()) {
            // Leaves only the lambda; `spent` stays false and the caller refuses the gathering.
            return;
        }
        spent = true;
        // With a count of 3 the record stays and an update with 2 is pushed; with a count of 1 it
        // reaches 0, so the record is removed and a deletion is pushed instead.
        if (--it->rec.count > 0) {
            auto up = std::make_shared<qz_net::update_item_s2c>();
            up->itemid = it->rec.itemid;
            up->attrs.emplace_back(static_cast<uint32_t>(COUNT_KEY), qz_net::KvValue(it->rec.count));
            out.push_back(up);
        } else {
            auto gone = std::make_shared<qz_net::delete_item_s2c>();
            // The id is read before the erase, which invalidates `it`.
            gone->itemid = it->rec.itemid;
            w.items.erase(it);
            out.push_back(gone);
        }
    });
    return spent;
}

LeagueWarAnswers::Replies LeagueWarAnswers::onMap(bool refresh) {
    // The list is the same for the first map and for a refresh; only the message type differs, and
    // just one of the branches moves the list out.
    std::vector<qz_net::l_war_city> citys;
    for (const auto& c : m_world.cities) {
        qz_net::l_war_city r;
        r.city = c.city;
        r.own_leagueid = c.ownLeagueId;
        r.own_leaguename = c.ownLeagueName;
        r.own_league_flag = c.ownLeagueFlag;
        r.force = static_cast<uint8_t>(c.ownLeagueForce);
        citys.push_back(r);
    }
    if (refresh) {
        auto m = std::make_shared<qz_net::league_war_refresh_map_s2c>();
        m->citys = std::move(citys);
        return {m};
    }
    auto m = std::make_shared<qz_net::league_war_map_s2c>();
    m->citys = std::move(citys);
    return {m};
}

LeagueWarAnswers::Replies LeagueWarAnswers::onDetails(const qz_net::league_war_city_details_c2s& m) {
    // Counted before the lookup, so requests for unknown cities count as well.
    ++m_world.detailsAsked;
    const PeerWarCity* c = city(m.city);
    if (!c) {
        return error(NO_SUCH_CITY);
    }
    return {details<qz_net::league_war_city_details_s2c>(*c)};
}

// Starts a gathering for a city with the player as its first member. The checks go from the player
// to the city to the gathering already joined, and the item is spent last, so a refused request
// costs nothing and changes nothing but the record of requests.
LeagueWarAnswers::Replies LeagueWarAnswers::onGather(const qz_net::league_war_gather_c2s& m, const Player& me) {
    m_world.gathers.push_back(m.city);
    if (me.leagueId == 0 || me.force == 0) {
        return error(NOT_IN_LEAGUE);
    }
    PeerWarCity* c = city(m.city);
    if (!c) {
        return error(NO_SUCH_CITY);
    }
    const bool free = c->state == UNGATHER || c->state == BELONG_OTHERLEAGUE;
    // A BIG city is open only to the camp that owns it: with ownForce 2, a player of camp 1 is
    // refused and one of camp 2 may gather. Other kinds do not look at the owner.
    if (!free || (c->type == BIG && c->ownForce != me.force)) {
        return error(CANNOT_GATHER);
    }
    if (m_world.gatherId != 0) {
        return error(ALREADY_GATHERING);
    }
    Replies out;
    if (!spendGatherItem(out)) {
        return error(NO_GATHER_ITEM);
    }
    PeerGathering g;
    g.gatherId = m_world.nextGatherId++;
    g.city = c->city;
    g.leagueId = me.leagueId;
    g.leagueName = me.leagueName;
    g.leagueFlag = me.leagueFlag;
    g.force = me.force;
    g.gatherLeftSec = m_world.gatherSeconds;
    g.initRoleId = m_role.roleid;
    // The starter takes slot 1, so a later join asking for index 1 is refused as taken.
    g.members = {self(1, me.forcePosition)};
    // Stores a copy; the local `g` stays usable for the messages below, whatever happens to the
    // stored one.
    m_world.gatherings.push_back(g);
    c->state = HADGATHER;
    c->gatherId = g.gatherId;
    m_world.gatherId = g.gatherId;
    m_world.gatherCity = c->city;
    // Keeps each city once, however often the player gathers for it. The list goes out at the next
    // login.
    if (std::find(m_world.gatheredCitys.begin(), m_world.gatheredCitys.end(), c->city) == m_world.gatheredCitys.end()) {
        m_world.gatheredCitys.push_back(c->city);
    }
    out.push_back(std::make_shared<qz_net::league_war_add_applied_city_s2c>(c->city));
    out.push_back(std::make_shared<qz_net::league_war_update_gatherid_s2c>(g.gatherId));
    out.push_back(std::make_shared<qz_net::league_war_gathercity_update_s2c>(c->city));
    // details() finds the gathering through the city's gatherId, so it has to come after the
    // gathering is stored and the city changed; built earlier, it would lack the time left and the
    // starter.
    out.push_back(details<qz_net::league_war_city_details_update_s2c>(*c));
    out.push_back(std::make_shared<qz_net::league_war_gather_success_s2c>(c->city));
    out.push_back(selfGather(g));
    return out;
}

// Puts the player into a chosen slot of an existing gathering. The right to join is checked before
// the slot, so a player from another camp gets CANNOT_GATHER even for a free slot.
LeagueWarAnswers::Replies LeagueWarAnswers::onJoin(const qz_net::league_war_join_gather_c2s& m, const Player& me) {
    m_world.joins.push_back(m);
    PeerGathering* g = gathering(m.gatherid);
    if (!g) {
        return error(NO_SUCH_GATHER);
    }
    const PeerWarCity* c = city(g->city);
    // Type 0 for an unknown city matches no kind, which leaves joining to the gathering league's
    // own members.
    const int32_t type = c ? c->type : 0;
    // For a gathering of league 7 in camp 1, a member of league 7 may join whatever the city's
    // kind; a player of camp 1 from league 8 may join only if the city is SMALL or KING.
    const bool mayJoin = me.leagueId == g->leagueId || (me.force == g->force && (type == SMALL || type == KING));
    if (!mayJoin) {
        return error(CANNOT_GATHER);
    }
    if (m_world.gatherId != 0) {
        return error(ALREADY_GATHERING);
    }
    const bool taken = std::any_of(g->members.begin(), g->members.end(),
                                   [&](const qz_net::l_war_t_member& x) { return x.index == m.index; });
    // Slots run from 1 to maxSlots inclusive: with maxSlots 5, indexes 0 and 6 are refused with
    // the same error as a slot in use.
    if (m.index < 1 || m.index > m_world.maxSlots || taken) {
        return error(SLOT_TAKEN);
    }
    g->members.push_back(self(m.index, me.forcePosition));
    m_world.gatherId = g->gatherId;
    m_world.gatherCity = g->city;
    auto update = std::make_shared<qz_net::league_war_self_gather_update_s2c>();
    update->city = g->city;
    update->gatherid = g->gatherId;
    // The whole member list is sent and not just the newcomer, so it has to be copied after the
    // push above.
    update->members = g->members;
    return {std::make_shared<qz_net::league_war_update_gatherid_s2c>(g->gatherId),
            std::make_shared<qz_net::league_war_gathercity_update_s2c>(g->city), update,
            std::make_shared<qz_net::league_war_join_gather_success_s2c>(g->gatherId)};
}

LeagueWarAnswers::Replies LeagueWarAnswers::onQueryGather(const qz_net::league_war_query_gather_c2s& m) {
    const PeerGathering* g = gathering(m.gatherid);
    if (!g) {
        return error(NO_SUCH_GATHER);
    }
    // The player's own gathering is answered with the fuller message that carries the purchased
    // counters; any other gets the plain window.
    if (g->gatherId == m_world.gatherId) {
        return {selfGather(*g)};
    }
    return {shownGathering<qz_net::league_war_gather_s2c>(*g)};
}

LeagueWarAnswers::Replies LeagueWarAnswers::onGatherList(const qz_net::league_war_query_gather_list_c2s& m) {
    // A city without gatherings, or an unknown one, gives an empty list and no error.
    auto out = std::make_shared<qz_net::league_war_gather_list_s2c>();
    out->city = m.city;
    for (const auto& g : m_world.gatherings) {
        if (g.city != m.city) {
            continue;
        }
        qz_net::l_war_team t;
        t.gatherid = g.gatherId;
        t.faction = static_cast<uint8_t>(g.faction);
        t.leagueid = g.leagueId;
        t.leaguename = g.leagueName;
        t.league_flag = g.leagueFlag;
        t.total_fightforce = g.fightForce;
        t.member_count = static_cast<int32_t>(g.members.size());
        t.force = static_cast<uint8_t>(g.force);
        out->teams.push_back(t);
    }
    return {out};
}

// Registered without the shared lock, so it takes m_mu itself. A city with no stored reports is
// answered with an empty list.
LeagueWarAnswers::Replies LeagueWarAnswers::onReport(const qz_net::league_war_query_report_c2s& m) {
    auto out = std::make_shared<qz_net::league_war_report_s2c>();
    out->city = m.city;
    std::lock_guard lock(m_mu);
    if (auto it = m_world.cityReports.find(m.city); it != m_world.cityReports.end()) {
        out->reports = it->second;
    }
    return {out};
}

LeagueWarAnswers::Replies LeagueWarAnswers::onSelfGatherList() {
    // Has to come before the lock below: player() enters the league answers' world, and the two
    // locks are never held together.
    const Player me = player();
    std::lock_guard lock(m_mu);
    auto out = std::make_shared<qz_net::league_war_self_gather_list_s2c>();
    for (const auto& g : m_world.gatherings) {
        // Despite the message's name the filter is the camp: gatherings of other leagues in the
        // player's camp are listed too.
        if (g.force != me.force) {
            continue;
        }
        const PeerWarCity* c = city(g.city);
        auto d = listedGathering<qz_net::l_gather_data>(g);
        // The defending side is the city's owner; for an unknown city it stays at its defaults.
        if (c) {
            d.defense.id = c->ownLeagueId;
            d.defense.name = c->ownLeagueName;
            d.defense.flag = c->ownLeagueFlag;
            d.defense.force = static_cast<uint8_t>(c->ownLeagueForce);
        }
        d.self_faction = static_cast<uint8_t>(g.faction);
        out->gather_data_list.push_back(d);
    }
    return {out};
}

LeagueWarAnswers::Replies LeagueWarAnswers::onCall(const qz_net::league_war_call_league_c2s& m) {
    m_world.calls.push_back(m);
    if (!gathering(m.gatherid)) {
        return error(NO_SUCH_GATHER);
    }
    return {std::make_shared<qz_net::league_war_call_league_success_s2c>()};
}

// Reading the board clears its tag: the 0 is stored, so the next login reports it too, and the tag
// update is placed ahead of the letters.
LeagueWarAnswers::Replies LeagueWarAnswers::onBoard() {
    ++m_world.boardsAsked;
    auto out = std::make_shared<qz_net::force_letter_board_message_s2c>();
    out->boards = m_world.boards;
    m_world.boardTag = 0;
    return {std::make_shared<qz_net::force_letter_board_tag_update_s2c>(uint8_t{0}), out};
}

LeagueWarAnswers::Replies LeagueWarAnswers::onLetters() {
    // Unlike onBoard, this leaves the board tag as it is.
    auto out = std::make_shared<qz_net::force_letter_content_s2c>();
    out->boards = m_world.boards;
    out->events = m_world.events;
    return {out};
}

LeagueWarAnswers::Replies LeagueWarAnswers::onPost(const qz_net::force_letter_add_board_message_c2s& m,
                                                   const Player& me) {
    // Recorded before the checks. The right comes before the content, so an empty letter from a
    // player who may not post is answered with LETTER_NO_RIGHT and not LETTER_EMPTY.
    m_world.posts.push_back(m.content);
    if (me.force == 0 || !m_world.postPositions.count(me.forcePosition)) {
        return {std::make_shared<qz_net::force_letter_error_s2c>(LETTER_NO_RIGHT)};
    }
    if (m.content.empty()) {
        return {std::make_shared<qz_net::force_letter_error_s2c>(LETTER_EMPTY)};
    }
    qz_net::force_board b;
    b.id = m_world.nextBoardId++;
    b.role = m_role;
    b.content = m.content;
    // This position is m_world's own; the one in PeerLeagueWorld, which onMainlandAppoint checks,
    // is a separate value and is not read here.
    b.mainland_position = m_world.mainlandPosition;
    b.force_position = me.forcePosition;
    b.timestamp = nowSeconds();
    m_world.boards.push_back(b);
    auto added = std::make_shared<qz_net::force_letter_add_board_message_s2c>();
    added->board = b;
    return {added, std::make_shared<qz_net::force_letter_add_board_message_success_s2c>()};
}

// Buys `first` units of a counter and `second` units of its reserve. Counter, reserve, action and
// energy are booked under m_mu, the lock is released, and only then is the gold charged in the
// league answers; if that fails, the booking is undone. This keeps the two locks apart while no
// other purchase can use the same action twice.
LeagueWarAnswers::Replies LeagueWarAnswers::onBuy(int32_t gatherid, int64_t first, int64_t second, bool magic) {
    std::unique_lock lock(m_mu);
    if (gatherid == 0 || gatherid != m_world.gatherId) {
        return error(NOT_IN_GATHER);
    }
    // Either amount may be 0 but not both, and a negative one would turn the charge into a gain.
    if (first < 0 || second < 0 || (first == 0 && second == 0)) {
        return error(OVER_CAP);
    }
    // References to fields of m_world, which outlive the lock; the undo step writes through them
    // after locking again.
    int32_t& counter = magic ? m_world.skillRecovers : m_world.straights;
    int32_t& reserve = magic ? m_world.skillRecoverTimes : m_world.straightTimes;
    const int32_t cap = magic ? m_world.maxSkillRecovers : m_world.maxStraights;
    // Computed in 64 bits so that a large amount from the client is compared at its true size
    // before anything is narrowed. With actionCost 10, a `second` of 3 needs 30 action.
    const int64_t actionNeed = second * m_world.actionCost;
    const int64_t energyNeed = magic ? second * m_world.energyCost : 0;
    // The cap limits only the counter; the reserve is limited by the action it costs and, for
    // magic, by the energy as well.
    if (counter + first > cap || actionNeed > m_world.action || energyNeed > m_world.energy) {
        return error(OVER_CAP);
    }
    // prices holds two pairs: 0 and 1 for straights and their times, 2 and 3 for skill recoveries
    // and theirs. For magic with prices[2] of 5 and prices[3] of 20, first 2 and second 1 cost 2 *
    // 5 + 1 * 20 = 30.
    const int64_t price = first * m_world.prices[magic ? 2 : 0] + second * m_world.prices[magic ? 3 : 1];
    counter += static_cast<int32_t>(first);
    reserve += static_cast<int32_t>(second);
    m_world.action -= static_cast<int32_t>(actionNeed);
    m_world.energy -= static_cast<int32_t>(energyNeed);
    // Copied while still locked, because the messages are built after the lock is gone and another
    // request may have changed the fields by then.
    const int32_t newCounter = counter;
    const int32_t newReserve = reserve;
    const int32_t action = m_world.action;
    const int32_t energy = m_world.energy;
    lock.unlock();
    // The gold is the league answers' (the shops and donations charge the same purse).
    bool paid = false;
    int32_t gold = 0;
    if (m_leagues) {
        m_leagues->with([&](PeerLeagueWorld& w) {
            if (w.gold >= price) {
                w.gold -= static_cast<int32_t>(price);
                paid = true;
            }
            gold = w.gold;
        });
    }
    // Also reached when there are no league answers, as nobody could be charged.
    if (!paid) {
        lock.lock();
        // Gives back the amounts instead of restoring old values, so changes made by others
        // between the two locks are kept.
        counter -= static_cast<int32_t>(first);
        reserve -= static_cast<int32_t>(second);
        m_world.action += static_cast<int32_t>(actionNeed);
        m_world.energy += static_cast<int32_t>(energyNeed);
        return error(NO_GOLD);
    }
    auto attrs = std::make_shared<qz_net::object_update_s2c>();
    // The new totals and not the differences: 3005 carries the gold left, 3031 the action and 3033
    // the energy.
    attrs->attrs = {qz_net::kvobject(3005, qz_net::KvValue(int32_t{gold})),
                    qz_net::kvobject(3031, qz_net::KvValue(int32_t{action})),
                    qz_net::kvobject(3033, qz_net::KvValue(int32_t{energy}))};
    if (magic) {
        return {attrs, std::make_shared<qz_net::league_war_update_skill_recover_s2c>(newCounter, newReserve),
                std::make_shared<qz_net::league_war_buy_skill_recover_success_s2c>()};
    }
    return {attrs, std::make_shared<qz_net::league_war_update_straight_s2c>(newCounter, newReserve),
            std::make_shared<qz_net::league_war_buy_straight_success_s2c>()};
}

// Starts the battle of a gathering and ends that gathering. It has to exist, be for a SMALL city,
// have been started by this player and have faction 1; every failed condition gives the same
// CANNOT_START.
LeagueWarAnswers::Replies LeagueWarAnswers::onStart(const qz_net::league_war_start_battle_c2s& m) {
    m_world.starts.push_back(m.gatherid);
    PeerGathering* g = gathering(m.gatherid);
    const PeerWarCity* c = g ? city(g->city) : nullptr;
    if (!g || !c || c->type != SMALL || g->initRoleId != m_role.roleid || g->faction != 1) {
        return error(CANNOT_START);
    }
    // The city id is copied because the erase below destroys the gathering `g` points to.
    const int32_t at = g->city;
    m_world.gatherings.erase(std::find_if(m_world.gatherings.begin(), m_world.gatherings.end(),
                                          [&](const PeerGathering& x) { return x.gatherId == m.gatherid; }));
    if (PeerWarCity* wc = city(at)) {
        wc->gatherId = 0;
        wc->state = UNGATHER;
    }
    Replies out;
    // The player may be in another gathering than the one started, which then stays untouched.
    // gatheredCitys is not changed here, so the city remains in the list sent at login.
    if (m_world.gatherId == m.gatherid) {
        m_world.gatherId = 0;
        m_world.gatherCity = 0;
        out.push_back(std::make_shared<qz_net::league_war_update_gatherid_s2c>(0));
    }
    out.push_back(std::make_shared<qz_net::league_war_battle_start_s2c>(at));
    return out;
}

LeagueWarAnswers::Replies LeagueWarAnswers::onBattleDetails(const qz_net::league_war_battle_details_c2s& m) {
    // City, time and index are echoed so the client can match the reply; the details themselves
    // are the same for every battle.
    auto d = std::make_shared<qz_net::league_war_battle_details_s2c>();
    d->city = m.city;
    d->timestamp = m.timestamp;
    d->index = m.index;
    d->details = m_world.details;
    return {d};
}

LeagueWarAnswers::Replies LeagueWarAnswers::onHint(const qz_net::league_war_hint_c2s& m) {
    m_world.hints.push_back(m.videoid);
    // Only videos named in the details that onBattleDetails sends are known, and all of them share
    // one replay.
    const bool known = std::any_of(m_world.details.begin(), m_world.details.end(),
                                   [&](const qz_net::l_war_details& d) { return d.videoid == m.videoid; });
    if (!known) {
        return error(NO_SUCH_GATHER);
    }
    auto h = std::make_shared<qz_net::league_war_hint_s2c>();
    h->replay_data = m_world.replay;
    return {h};
}

// Lists the leagues already invited or, with `candidates`, all that can be. Candidates include the
// invited ones, whose ids go along separately.
LeagueWarAnswers::Replies LeagueWarAnswers::onInvited(bool candidates) {
    auto isInvited = [&](int32_t id) {
        return std::find(m_world.invited.begin(), m_world.invited.end(), id) != m_world.invited.end();
    };
    if (!candidates) {
        auto m = std::make_shared<qz_net::league_war_king_invited_leagues_s2c>();
        for (const auto& l : m_world.invitable) {
            // Goes through `invitable` because `invited` holds bare ids; an invited id without a
            // record there is left out.
            if (isInvited(l.id)) {
                m->leagues.push_back(l);
            }
        }
        return {m};
    }
    auto m = std::make_shared<qz_net::league_war_can_invite_leagues_s2c>();
    for (const auto& l : m_world.invitable) {
        qz_net::league_binfo b;
        b.leagueid = l.id;
        b.leaguename = l.name;
        b.flag = l.flag;
        b.force = l.force;
        // A league's record names its language; the peer's leagues speak the content's first one.
        b.language = 1;
        m->leagues.push_back(b);
    }
    m->invited_leagueids = m_world.invited;
    return {m};
}

LeagueWarAnswers::Replies LeagueWarAnswers::onInvite(const qz_net::league_war_invite_league_to_help_c2s& m,
                                                     const Player& me) {
    return invite(m.leagueid, true, me);
}

LeagueWarAnswers::Replies LeagueWarAnswers::onUninvite(const qz_net::league_war_delete_invited_league_c2s& m,
                                                       const Player& me) {
    return invite(m.leagueid, false, me);
}

// Adds or removes an invitation. The right is checked first, then that the league is a known one,
// which makes it valid to dereference `l` below.
LeagueWarAnswers::Replies LeagueWarAnswers::invite(int32_t league, bool add, const Player& me) {
    if (!m_world.invitePositions.count(me.forcePosition)) {
        return error(CANNOT_GATHER);
    }
    auto l = std::find_if(m_world.invitable.begin(), m_world.invitable.end(),
                          [&](const qz_net::league_base_data& x) { return x.id == league; });
    auto inv = std::find(m_world.invited.begin(), m_world.invited.end(), league);
    if (l == m_world.invitable.end()) {
        return error(NOT_IN_LEAGUE);
    }
    if (add) {
        // A repeated invitation and a full list give the same error: with maxInvites 2 and two
        // leagues invited, a third is refused until one is removed.
        if (inv != m_world.invited.end() || static_cast<int32_t>(m_world.invited.size()) >= m_world.maxInvites) {
            return error(OVER_CAP);
        }
        m_world.invited.push_back(league);
        return {std::make_shared<qz_net::league_war_add_invited_league_s2c>(*l),
                std::make_shared<qz_net::league_war_invite_league_to_help_success_s2c>()};
    }
    if (inv == m_world.invited.end()) {
        return error(NOT_IN_LEAGUE);
    }
    m_world.invited.erase(inv);
    return {std::make_shared<qz_net::league_war_delete_invited_league_s2c>(league),
            std::make_shared<qz_net::league_war_delete_invited_league_success_s2c>()};
}

LeagueWarAnswers::Replies LeagueWarAnswers::onAttackList(const qz_net::league_war_query_gather_attack_list_c2s& m) {
    const PeerGathering* g = gathering(m.gatherid);
    if (!g) {
        return error(NO_SUCH_GATHER);
    }
    auto list = std::make_shared<qz_net::league_war_gather_attack_list_s2c>();
    for (const auto& other : m_world.gatherings) {
        // Keeps gatherings of faction 1 for the same city, whatever their league, and leaves out
        // the one asked about.
        if (other.city != g->city || other.faction != 1 || other.gatherId == g->gatherId) {
            continue;
        }
        list->list.push_back(listedGathering<qz_net::l_war_gather>(other));
    }
    return {list};
}

LeagueWarAnswers::Replies LeagueWarAnswers::onQuestClaim(const qz_net::force_member_quest_rewards_c2s& m) {
    m_world.questClaims.push_back(m.id);
    auto q = std::find_if(m_world.quests.begin(), m_world.quests.end(),
                          [&](const qz_net::f_quest& x) { return x.id == m.id; });
    auto target = m_world.questTargets.find(m.id);
    // The two end checks come first, since the later conditions dereference the iterators. With a
    // target of 5, a value of 4 is refused and 5 is accepted; a quest without a target cannot be
    // claimed.
    if (q == m_world.quests.end() || target == m_world.questTargets.end() || q->cur_value < target->second ||
        q->recved == 1) {
        return {std::make_shared<qz_net::force_member_quest_error_s2c>(QUEST_NOT_CLAIMABLE)};
    }
    // Set before the update is built from *q, so the client sees the quest as received and a
    // second claim is refused.
    q->recved = 1;
    auto done = std::make_shared<qz_net::force_member_quest_rewards_success_s2c>();
    done->rewards = m_world.questRewards;
    return {std::make_shared<qz_net::force_member_quest_update_data_s2c>(*q), done};
}

// The throne.

LeagueWarAnswers::Replies LeagueWarAnswers::onGod() {
    auto m = std::make_shared<qz_net::mainland_god_s2c>();
    m->god = m_world.god;
    m->god_protoid = m_world.godProtoid;
    m->league = m_world.godLeague;
    m->force = static_cast<uint8_t>(m_world.godForce);
    return {m};
}

LeagueWarAnswers::Replies LeagueWarAnswers::onEpic() {
    auto m = std::make_shared<qz_net::mainland_epic_s2c>();
    m->list = m_world.epics;
    return {m};
}

// The king appoints a member of his league to a mainland position. The request and the player's id
// are handled under m_mu first; places and seats are then changed under the league answers' lock
// alone.
LeagueWarAnswers::Replies LeagueWarAnswers::onMainlandAppoint(const qz_net::mainland_position_appoint_c2s& m) {
    int64_t self = 0;
    {
        std::lock_guard lock(m_mu);
        m_world.mainlandAppoints.push_back(m);
        self = m_role.roleid;
    }
    if (!m_leagues) {
        return {std::make_shared<qz_net::mainland_error_s2c>(LeagueAnswers::MAINLAND_NO_RIGHT)};
    }
    // Position 13 stands for holding no seat: it uses up no place and is not stored, so appointing
    // to it only frees the member's old seat.
    constexpr int32_t MEMBER = 13;
    Replies out;
    m_leagues->with([&](PeerLeagueWorld& w) {
        auto refuse = [&](int32_t code) { out = {std::make_shared<qz_net::mainland_error_s2c>(code)}; };
        if (w.mainlandPosition != 1) {
            return refuse(LeagueAnswers::MAINLAND_NO_RIGHT);
        }
        // Only a member of the king's own league, and never the king himself.
        const auto member = std::find_if(w.members.begin(), w.members.end(),
                                         [&](const qz_net::league_member_info& i) { return i.roleid == m.roleid; });
        if (member == w.members.end() || m.roleid == self) {
            return refuse(MAINLAND_NO_SUCH_ROLE);
        }
        auto placeOf = [&](int32_t position) {
            return std::find_if(w.mainlandPlacesLeft.begin(), w.mainlandPlacesLeft.end(),
                                [&](const qz_net::league_pos_left& p) { return p.position == position; });
        };
        auto seat = std::find_if(w.mainlandSeats.begin(), w.mainlandSeats.end(),
                                 [&](const qz_net::mainland_position& p) { return p.role.roleid == m.roleid; });
        if (m.position != MEMBER) {
            auto place = placeOf(m.position);
            // Position 1, the king's own, cannot be given away, even if a place for it is listed.
            if (m.position == 1 || place == w.mainlandPlacesLeft.end() || place->left_count <= 0) {
                return refuse(MAINLAND_NO_PLACE_LEFT);
            }
            // Taken before the old seat is freed. Moving a member from position 3 to 4 lowers the
            // places of 4 by one and raises those of 3 by one; a member named again to the
            // position already held needs a free place there, and the count ends unchanged.
            --place->left_count;
        }
        // The seat the member leaves opens again.
        if (seat != w.mainlandSeats.end()) {
            if (auto old = placeOf(seat->position); old != w.mainlandPlacesLeft.end()) {
                ++old->left_count;
            }
            // Erased before the new seat is added, which keeps one seat per member and uses `seat`
            // before the push_back could invalidate it.
            w.mainlandSeats.erase(seat);
        }
        if (m.position != MEMBER) {
            qz_net::mainland_position held;
            held.position = m.position;
            held.role = member->role;
            // The requested id is written over the record's own, so the search by role id above
            // finds this seat at the next appointment.
            held.role.roleid = m.roleid;
            w.mainlandSeats.push_back(held);
        }
        out = {std::make_shared<qz_net::mainland_position_appoint_success_s2c>()};
    });
    return out;
}

// The camps.

LeagueWarAnswers::Replies LeagueWarAnswers::onCampRanking() {
    ++m_world.campRankingsAsked;
    auto reply = std::make_shared<qz_net::force_rank_s2c>();
    reply->rank = m_world.campRanking;
    return {reply};
}

LeagueWarAnswers::Replies LeagueWarAnswers::onCampInfo(const qz_net::force_query_info_c2s& m) {
    m_world.campInfoQueries.push_back(m.force);
    auto reply = std::make_shared<qz_net::force_info_s2c>();
    reply->force = m.force;
    // The whole list is sent whichever camp was asked for; only `force` echoes the request.
    reply->list = m_world.campInfos;
    return {reply};
}

// Checks the camp in this world, then moves the player in the league answers' world. The inner
// block ends the first lock before the second is taken, and its early returns leave the player's
// camp as it was.
LeagueWarAnswers::Replies LeagueWarAnswers::onCampJoin(const qz_net::force_join_c2s& m) {
    {
        std::lock_guard lock(m_mu);
        m_world.campJoins.push_back(m.force);
        auto it = std::find_if(m_world.campInfos.begin(), m_world.campInfos.end(),
                               [&](const qz_net::force_info& i) { return i.force == m.force; });
        if (it == m_world.campInfos.end()) {
            return {std::make_shared<qz_net::force_error_s2c>(NO_SUCH_CAMP)};
        }
        if (it->is_full != 0) {
            return {std::make_shared<qz_net::force_error_s2c>(CAMP_FULL)};
        }
    }
    auto state = std::make_shared<qz_net::force_update_s2c>();
    if (m_leagues) {
        m_leagues->with([&](PeerLeagueWorld& w) {
            // player() reads this same record, so the next gathering or post already counts the
            // player in the new camp.
            w.force.force = m.force;
            w.force.last_join_timestamp = nowSeconds();
            state->force = w.force.force;
            state->last_join_timestamp = w.force.last_join_timestamp;
            state->force_position = w.force.force_position;
        });
    }
    return {state, std::make_shared<qz_net::force_join_success_s2c>()};
}

} // namespace kt::peer
