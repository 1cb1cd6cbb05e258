/*
 * Plays the server side of the guild system for a single player, over one in-memory m_world that
 * holds the guilds, the player's own membership and a log of many of the requests. The constructor
 * binds request ids to handlers; these decode what they need, take m_mu, check the rules in a
 * fixed order and return the replies, with an error as the sole reply on refusal and an empty list
 * for an undecodable packet. initMessages must run before the handlers that need the player's
 * identity, because it copies the role into the m_role fields used to fill and search rosters.
 * Membership is kept both in m_world and in the guild's member list, and join() and movePlayer()
 * change the two together. The private helpers do not lock, so they rely on the calling handler
 * holding m_mu.
 */
#include "tools/peer/GuildAnswers.h"

#include "protocol/player_state.h"
#include "tools/peer/GameServerPeer.h"
#include "tools/peer/PeerDecode.h"
#include "tools/peer/PeerFamily.h"
#include "tools/peer/PeerShared.h"
#include "tools/peer/PeerWorld.h"

#include <algorithm>
#include <climits>
#include <memory>

namespace kt::peer {

namespace {

// Keys of the attribute updates. The first travels in the player's own object update, the
// GUILD_ATTR ones in guild_update_info_s2c.
constexpr uint32_t ATTR_SELF_CONTRIBUTE = 3019;
constexpr uint32_t GUILD_ATTR_ID = 3001;
constexpr uint32_t GUILD_ATTR_EXP = 3005;
constexpr uint32_t GUILD_ATTR_POSITION = 3002;
constexpr uint32_t GUILD_ATTR_BADGE = 3006;
constexpr uint32_t GUILD_ATTR_NAME = 5001;

// Saturates instead of wrapping: 3000000000 becomes 2147483647, where a plain cast would give a
// negative number.
int32_t clamp32(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

} // namespace

// Constant-initialised, so it can be read during start-up in any order. The name doubles as the
// key of the login part.
constinit const PeerFamily GuildAnswers::family{
    .name = "guild",
    .install = [](PeerFamilies& f) { f.make<GuildAnswers>(f.peer(), &f.world()); },
};

// The handlers capture this. The world is optional: without it requests are still answered, but no
// login messages or attributes are registered.
GuildAnswers::GuildAnswers(GameServerPeer& peer, PeerWorld* world) : m_peerWorld(world) {
    using P = std::vector<uint8_t>;
    peer.onRequest(qz_net::guild_enter_building_c2s::MSG_ID, [this](const PeerRequest&, const P&) { return onEnter(); });
    peer.onRequest(qz_net::guild_create_c2s::MSG_ID, [this](const PeerRequest&, const P& p) { return onCreate(p); });
    peer.onRequest(qz_net::guild_apply_c2s::MSG_ID, [this](const PeerRequest&, const P& p) { return onApply(p); });
    peer.onRequest(qz_net::guild_cancel_apply_c2s::MSG_ID,
                   [this](const PeerRequest&, const P& p) { return onCancelApply(p); });
    peer.onRequest(qz_net::guild_serach_guild_c2s::MSG_ID, [this](const PeerRequest&, const P& p) { return onSearch(p); });
    peer.onRequest(qz_net::guild_accept_invite_c2s::MSG_ID,
                   [this](const PeerRequest&, const P& p) { return onAcceptInvite(p); });
    peer.onRequest(qz_net::guild_be_invited_guildids_delete_c2s::MSG_ID,
                   [this](const PeerRequest&, const P& p) { return onDeleteInvite(p); });
    peer.onRequest(qz_net::guild_query_info_c2s::MSG_ID, [this](const PeerRequest&, const P&) { return onQueryInfo(); });
    peer.onRequest(qz_net::guild_donate_c2s::MSG_ID, [this](const PeerRequest&, const P& p) { return onDonate(p); });
    peer.onRequest(qz_net::guild_query_donate_info_c2s::MSG_ID,
                   [this](const PeerRequest&, const P&) { return onQueryDonateInfo(); });
    peer.onRequest(qz_net::guild_store_buy_c2s::MSG_ID, [this](const PeerRequest&, const P& p) { return onStoreBuy(p); });
    peer.onRequest(qz_net::guild_query_own_pay_badge_c2s::MSG_ID,
                   [this](const PeerRequest&, const P&) { return onQueryOwnPayBadge(); });
    peer.onRequest(qz_net::guild_change_badge_c2s::MSG_ID,
                   [this](const PeerRequest&, const P& p) { return onChangeBadge(p); });
    peer.onRequest(qz_net::guild_query_promote_info_c2s::MSG_ID,
                   [this](const PeerRequest&, const P&) { return onQueryPromote(); });
    peer.onRequest(qz_net::guild_promote_up_c2s::MSG_ID, [this](const PeerRequest&, const P&) { return onPromoteUp(); });
    peer.onRequest(qz_net::guild_abdicate_c2s::MSG_ID, [this](const PeerRequest&, const P& p) { return onAbdicate(p); });
    peer.onRequest(qz_net::guild_disband_c2s::MSG_ID, [this](const PeerRequest&, const P&) { return onDisband(); });
    if (world) {
        std::lock_guard lock(world->mu);
        world->setLoginPart(family.name, {.messages = [this](const PeerRole& role) { return initMessages(role); },
                                          .attrs = [this] {
                                              // This locks the object's own m_mu, not the world's
                                              // mutex held while registering, and it does so when
                                              // the lambda is called. The lock is needed here
                                              // because contributionAttr() takes none.
                                              std::lock_guard lock(m_mu);
                                              return std::vector<qz_net::kvobject>{contributionAttr()};
                                          }});
    }
}

GuildAnswers::~GuildAnswers() {
    // Both lambdas of the login part point at this object, so the part is emptied before the
    // members are destroyed.
    if (m_peerWorld) {
        std::lock_guard lock(m_peerWorld->mu);
        m_peerWorld->setLoginPart(family.name, {});
    }
}

// fn runs under m_mu, which is not recursive: calling initMessages or with() from inside it would
// lock the mutex twice. Pointers to guilds should not be kept beyond the call, since handlers add
// and remove elements of the vector.
void GuildAnswers::with(const std::function<void(PeerGuildWorld&)>& fn) {
    std::lock_guard lock(m_mu);
    fn(m_world);
}

// Builds the membership snapshot used both at login and after joining. The position and donate tag
// come from m_world, not from the guild, so they must be up to date before the call.
qz_net::MessagePtr GuildAnswers::initOf(const PeerGuild* guild) const {
    auto init = std::make_shared<qz_net::guild_init_s2c>();
    // No guild is reported as a message with its fields left at their defaults, not as an error.
    if (!guild) {
        return init;
    }
    const auto& b = guild->info;
    init->guildid = b.guildid;
    init->guildname = b.guildname;
    init->leaderid = b.leaderid;
    init->leadername = b.leadername;
    init->leader_title = b.leader_title;
    init->position = m_world.position;
    init->guild_level = b.guild_level;
    init->badge = b.badge;
    init->member_count = b.member_count;
    init->notice = b.notice;
    init->guild_exp = guild->exp;
    init->donate_tag = m_world.donateTag;
    return init;
}

// Takes the player's identity from the role and reports membership, invitations, applications
// count and store in one list. A repeated login refreshes the identity but leaves m_world as the
// earlier requests left it.
std::vector<qz_net::MessagePtr> GuildAnswers::initMessages(const PeerRole& role) {
    std::lock_guard lock(m_mu);
    m_roleId = role.roleid;
    m_roleName = role.name;
    m_roleTitle = role.title;
    m_roleLevel = role.level;
    m_fight = role.fightForce;
    auto invited = std::make_shared<qz_net::guild_be_invited_guildids_init_s2c>();
    invited->guildids = m_world.invitedBy;
    auto store = std::make_shared<qz_net::guild_store_init_s2c>();
    // Every article on sale is listed, including those never bought, which get a count of 0. The
    // lookup uses find() so that reading does not add entries to bought.
    for (const auto& [id, goods] : m_world.store) {
        qz_net::gstore s;
        s.id = id;
        auto it = m_world.bought.find(id);
        s.bought_times = it == m_world.bought.end() ? 0 : it->second;
        store->bought_list.push_back(s);
    }
    return {initOf(find(m_world.guildId)), invited, std::make_shared<qz_net::guild_be_applied_count_init_s2c>(),
            store};
}

GuildAnswers::Replies GuildAnswers::error(int32_t code) {
    auto e = std::make_shared<qz_net::guild_error_s2c>();
    e->err_no = code;
    return {e};
}

// Returns the first guild with this id, or null. The pointer refers to an element of the guilds
// vector, so adding or erasing guilds can invalidate it; handlers look it up again on each
// request.
PeerGuild* GuildAnswers::find(int64_t guildId) {
    auto it = std::find_if(m_world.guilds.begin(), m_world.guilds.end(),
                           [&](const PeerGuild& g) { return g.info.guildid == guildId; });
    return it == m_world.guilds.end() ? nullptr : &*it;
}

// The shared last step of creating a guild and accepting an invitation. It has no guard against
// being in a guild already, so callers check guildId first, and the guild passed in must be the
// stored element, not a copy.
qz_net::MessagePtr GuildAnswers::join(PeerGuild& guild, int32_t position) {
    qz_net::guild_member_info me;
    me.roleid = m_roleId;
    me.role.roleid = m_roleId;
    me.role.rolename = m_roleName;
    me.role.role_title = m_roleTitle;
    me.role.rolelevel = m_roleLevel;
    me.fightforce = m_fight;
    me.position = position;
    guild.members.push_back(me);
    // Recounted from the list after adding the player, so a new guild ends up with 1.
    guild.info.member_count = static_cast<int32_t>(guild.members.size());
    m_world.guildId = guild.info.guildid;
    m_world.position = position;
    // A member has no applications or invitations left elsewhere.
    m_world.applied.clear();
    m_world.invitedBy.clear();
    // Comes last because initOf reads the position and the member count set above.
    return initOf(&guild);
}

// A guildId of 0 means the player has no guild. A member gets a bare confirmation, anyone else the
// list of guilds to choose from with the applications already made.
GuildAnswers::Replies GuildAnswers::onEnter() {
    std::lock_guard lock(m_mu);
    ++m_world.entries;
    if (m_world.guildId != 0) {
        return {std::make_shared<qz_net::guild_enter_building_ok_s2c>()};
    }
    auto list = std::make_shared<qz_net::guild_list_s2c>();
    for (const auto& g : m_world.guilds) {
        list->guilds.push_back(g.info);
    }
    list->applied_guildids = m_world.applied;
    return {list};
}

GuildAnswers::Replies GuildAnswers::onCreate(const std::vector<uint8_t>& packet) {
    qz_net::guild_create_c2s m;
    if (!decodeInto(m, packet)) {
        return {};
    }
    std::lock_guard lock(m_mu);
    m_world.creates.push_back(m);
    if (m_world.guildId != 0) {
        return error(ALREADY_IN_GUILD);
    }
    // The comparison is exact, so names differing only in case count as different.
    const bool taken = std::any_of(m_world.guilds.begin(), m_world.guilds.end(),
                                   [&](const PeerGuild& g) { return g.info.guildname == m.guildname; });
    if (m.guildname.empty() || taken || m.badge <= 0) {
        return error(NAME_REFUSED);
    }
    PeerGuild guild;
    // The id is used up only here, after the checks, so a refused request does not consume one.
    guild.info.guildid = m_world.nextGuildId++;
    guild.info.guildname = m.guildname;
    guild.info.badge = m.badge;
    guild.info.leaderid = m_roleId;
    guild.info.leadername = m_roleName;
    guild.info.leader_title = m_roleTitle;
    guild.info.guild_level = m_world.newGuildLevel;
    guild.info.notice = m_world.newGuildNotice;
    m_world.guilds.push_back(guild);
    // push_back stored a copy, so join must get back(); joining the local guild would leave the
    // stored one without its leader.
    qz_net::MessagePtr state = join(m_world.guilds.back(), LEADER);
    auto done = std::make_shared<qz_net::guild_create_success_s2c>();
    done->guildname = m.guildname;
    return {state, done};
}

// Applying only records the guild's id and does not make the player a member; membership comes
// through join(), from onCreate or onAcceptInvite.
GuildAnswers::Replies GuildAnswers::onApply(const std::vector<uint8_t>& packet) {
    qz_net::guild_apply_c2s m;
    if (!decodeInto(m, packet)) {
        return {};
    }
    std::lock_guard lock(m_mu);
    m_world.applies.push_back(m.guildid);
    if (m_world.guildId != 0) {
        return error(ALREADY_IN_GUILD);
    }
    if (!find(m.guildid)) {
        return error(NO_SUCH_GUILD);
    }
    // Keeps applied free of duplicates, which lets onCancelApply erase a single entry.
    if (std::find(m_world.applied.begin(), m_world.applied.end(), m.guildid) != m_world.applied.end()) {
        return error(APPLIED_BEFORE);
    }
    m_world.applied.push_back(m.guildid);
    auto done = std::make_shared<qz_net::guild_send_apply_success_s2c>();
    done->guildid = m.guildid;
    return {done};
}

GuildAnswers::Replies GuildAnswers::onCancelApply(const std::vector<uint8_t>& packet) {
    qz_net::guild_cancel_apply_c2s m;
    if (!decodeInto(m, packet)) {
        return {};
    }
    std::lock_guard lock(m_mu);
    // Only the list of applications is consulted, so one can be withdrawn even if its guild has
    // since gone.
    auto it = std::find(m_world.applied.begin(), m_world.applied.end(), m.guildid);
    if (it == m_world.applied.end()) {
        return error(NO_SUCH_GUILD);
    }
    m_world.applied.erase(it);
    auto done = std::make_shared<qz_net::guild_delete_apply_s2c>();
    done->guildid = m.guildid;
    return {done};
}

GuildAnswers::Replies GuildAnswers::onSearch(const std::vector<uint8_t>& packet) {
    qz_net::guild_serach_guild_c2s m;
    if (!decodeInto(m, packet)) {
        return {};
    }
    std::lock_guard lock(m_mu);
    m_world.searches.push_back(m.name);
    auto found = std::make_shared<qz_net::guild_serach_result_s2c>();
    for (const auto& g : m_world.guilds) {
        // A case-sensitive substring match: "ire" finds "Fire" but "fire" does not. An empty name
        // matches every guild, and no match gives an empty result instead of an error.
        if (g.info.guildname.find(m.name) != std::string::npos) {
            found->guilds.push_back(g.info);
        }
    }
    return {found};
}

GuildAnswers::Replies GuildAnswers::onAcceptInvite(const std::vector<uint8_t>& packet) {
    qz_net::guild_accept_invite_c2s m;
    if (!decodeInto(m, packet)) {
        return {};
    }
    std::lock_guard lock(m_mu);
    m_world.accepts.push_back(m.guildid);
    if (m_world.guildId != 0) {
        return error(ALREADY_IN_GUILD);
    }
    PeerGuild* guild = find(m.guildid);
    if (!guild) {
        return error(NO_SUCH_GUILD);
    }
    // The guild's existence was checked first, so an invitation from a guild that is gone gives
    // NO_SUCH_GUILD and not NOT_INVITED.
    if (std::find(m_world.invitedBy.begin(), m_world.invitedBy.end(), m.guildid) == m_world.invitedBy.end()) {
        return error(NOT_INVITED);
    }
    // join() empties invitedBy, so the accepted invitation disappears along with the others and
    // needs no erase here.
    qz_net::MessagePtr state = join(*guild, MEMBER);
    return {state, std::make_shared<qz_net::guild_accept_invite_success_s2c>()};
}

GuildAnswers::Replies GuildAnswers::onDeleteInvite(const std::vector<uint8_t>& packet) {
    qz_net::guild_be_invited_guildids_delete_c2s m;
    if (!decodeInto(m, packet)) {
        return {};
    }
    std::lock_guard lock(m_mu);
    m_world.inviteDeletes.push_back(m.guildid);
    auto it = std::find(m_world.invitedBy.begin(), m_world.invitedBy.end(), m.guildid);
    if (it != m_world.invitedBy.end()) {
        m_world.invitedBy.erase(it);
    }
    // Taken away whether or not it was still there: a member's invitations went when it joined.
    auto done = std::make_shared<qz_net::guild_be_invited_guildids_delete_s2c>();
    done->guildids = {m.guildid};
    return {done};
}

GuildAnswers::Replies GuildAnswers::onQueryInfo() {
    std::lock_guard lock(m_mu);
    // With no guild the lookup finds nothing, so the null check covers both a player without a
    // guild and an id whose guild is gone.
    const PeerGuild* guild = find(m_world.guildId);
    if (!guild) {
        return error(NOT_IN_GUILD);
    }
    auto info = std::make_shared<qz_net::guild_info_s2c>();
    info->members = guild->members;
    return {info};
}

} // namespace kt::peer

namespace kt::peer {

// Clamped because the attribute is sent as 32 bits; the value in m_world stays untouched. Used
// both at login and in updates, so both report the same figure.
qz_net::kvobject GuildAnswers::contributionAttr() const {
    return qz_net::kvobject(ATTR_SELF_CONTRIBUTE, qz_net::KvValue(clamp32(m_world.contribution)));
}

qz_net::MessagePtr GuildAnswers::contributionUpdate() const {
    auto attrs = std::make_shared<qz_net::object_update_s2c>();
    attrs->attrs.push_back(contributionAttr());
    return attrs;
}

// One donation raises two totals: the player's contribution and the guild's experience. A tier
// with contribution 10 and addexp 5 takes a player from 100 to 110 and a guild from 40 to 45.
GuildAnswers::Replies GuildAnswers::onDonate(const std::vector<uint8_t>& packet) {
    qz_net::guild_donate_c2s m;
    if (!decodeInto(m, packet)) {
        return {};
    }
    std::lock_guard lock(m_mu);
    m_world.donations.push_back(m.donate_tag);
    PeerGuild* guild = find(m_world.guildId);
    if (!guild) {
        return error(NOT_IN_GUILD);
    }
    auto tier = m_world.tiers.find(m.donate_tag);
    if (tier == m_world.tiers.end()) {
        return error(NO_SUCH_TIER);
    }
    // A nonzero tag marks the donation as used. The tier is looked up before this, so an unknown
    // tag gets NO_SUCH_TIER even after donating.
    if (m_world.donateTag != 0) {
        return error(DONATED_TODAY);
    }
    m_world.donateTag = m.donate_tag;
    m_world.contribution += tier->second.contribution;
    guild->exp += tier->second.addexp;
    qz_net::gdonate_log log;
    log.roleid = m_roleId;
    log.rolename = m_roleName;
    log.title = m_roleTitle;
    log.add_gexp = tier->second.addexp;
    m_world.donateLogs.push_back(log);

    auto exp = std::make_shared<qz_net::guild_update_info_s2c>();
    // Sends the new total, not the amount added, so it has to follow the addition above. The added
    // amount travels in the log entry.
    exp->key_value.emplace_back(GUILD_ATTR_EXP, qz_net::KvValue(guild->exp));
    auto tag = std::make_shared<qz_net::guild_donate_update_s2c>();
    tag->donate_tag = m.donate_tag;
    auto logs = std::make_shared<qz_net::guild_donate_log_update_s2c>();
    // Only the new entry is sent here; onQueryDonateInfo returns the full list.
    logs->logs = {log};
    auto done = std::make_shared<qz_net::guild_donate_success_s2c>();
    done->donate_tag = m.donate_tag;
    return {contributionUpdate(), exp, tag, logs, done};
}

GuildAnswers::Replies GuildAnswers::onQueryDonateInfo() {
    std::lock_guard lock(m_mu);
    if (!find(m_world.guildId)) {
        return error(NOT_IN_GUILD);
    }
    auto info = std::make_shared<qz_net::guild_donate_info_s2c>();
    info->logs = m_world.donateLogs;
    return {info};
}

// Each purchase of an article has its own price and amount, indexed by how often it was bought
// before. With prices {20, 30} and amounts {5, 10}, the first purchase pays 20 for 5, the second
// 30 for 10, and a third is SOLD_OUT.
GuildAnswers::Replies GuildAnswers::onStoreBuy(const std::vector<uint8_t>& packet) {
    qz_net::guild_store_buy_c2s m;
    if (!decodeInto(m, packet)) {
        return {};
    }
    std::lock_guard lock(m_mu);
    m_world.purchases.push_back(m.id);
    if (!find(m_world.guildId)) {
        return error(NOT_IN_GUILD);
    }
    auto goods = m_world.store.find(m.id);
    if (goods == m_world.store.end()) {
        return error(NO_SUCH_GOODS);
    }
    // Creates a count of 0 on the first attempt, which stays even if the purchase is refused;
    // initMessages reports 0 either way. It is a reference, so the increment below changes the
    // stored count.
    int32_t& times = m_world.bought[m.id];
    const PeerStoreGoods& g = goods->second;
    const size_t n = static_cast<size_t>(times);
    // Both lists are checked because both are indexed with n, so the shorter one sets the limit. A
    // negative count would convert to a huge n and also end here.
    if (n >= g.amounts.size() || n >= g.prices.size()) {
        return error(SOLD_OUT);
    }
    if (m_world.contribution < g.prices[n]) {
        return error(TOO_LITTLE_CONTRIBUTION);
    }
    m_world.contribution -= g.prices[n];
    // n still holds the old count, so the reward below uses the step just paid for, while the
    // update message reports the new count.
    ++times;
    auto data = std::make_shared<qz_net::guild_store_update_data_s2c>();
    data->info.id = m.id;
    data->info.bought_times = times;
    auto done = std::make_shared<qz_net::guild_store_buy_success_s2c>();
    done->id = m.id;
    qz_net::rw reward;
    reward.protoid = g.rewardType;
    reward.count = g.amounts[n];
    done->rewards = {reward};
    return {contributionUpdate(), data, done};
}

GuildAnswers::Replies GuildAnswers::onQueryOwnPayBadge() {
    std::lock_guard lock(m_mu);
    if (!find(m_world.guildId)) {
        return error(NOT_IN_GUILD);
    }
    auto reply = std::make_shared<qz_net::guild_own_pay_badge_s2c>();
    // Lists only badges paid for through onChangeBadge or placed in m_world; badges without a
    // price are not added on use.
    reply->badges = m_world.boughtBadges;
    return {reply};
}

// Changes badge and name in one request and charges them together, so either both are applied or,
// if the gold does not suffice, neither is.
GuildAnswers::Replies GuildAnswers::onChangeBadge(const std::vector<uint8_t>& packet) {
    qz_net::guild_change_badge_c2s m;
    if (!decodeInto(m, packet)) {
        return {};
    }
    std::lock_guard lock(m_mu);
    m_world.badgeChanges.push_back(m);
    PeerGuild* guild = find(m_world.guildId);
    if (!guild) {
        return error(NOT_IN_GUILD);
    }
    if (m_world.position != LEADER) {
        return error(NO_RIGHT);
    }
    // The guild's own entry is left out; otherwise keeping the current name while changing the
    // badge would be refused as taken.
    const bool taken = std::any_of(m_world.guilds.begin(), m_world.guilds.end(), [&](const PeerGuild& g) {
        return g.info.guildid != guild->info.guildid && g.info.guildname == m.guildname;
    });
    if (m.guildname.empty() || taken || m.badge <= 0) {
        return error(NAME_REFUSED);
    }
    const auto& bought = m_world.boughtBadges;
    const bool owned = std::find(bought.begin(), bought.end(), m.badge) != bought.end();
    auto price = m_world.badgePrices.find(m.badge);
    // A badge costs gold only if it has a price and was not bought before. This also guards
    // price->second below, which must not be read when the lookup found nothing.
    const bool paysBadge = price != m_world.badgePrices.end() && !owned;
    const bool rename = m.guildname != guild->info.guildname;
    // Summed in 64 bits so that two large prices cannot overflow. An unowned badge at 100 with a
    // rename at 50 costs 150; the same badge later, under the same name, costs 0.
    const int64_t cost = int64_t{paysBadge ? price->second : 0} + (rename ? m_world.renameCost : 0);
    if (cost > m_world.gold) {
        return error(NO_GOLD);
    }
    Replies out;
    if (cost > 0) {
        // The cast loses nothing, as cost is positive here and was just found to be no more than
        // the gold.
        m_world.gold -= static_cast<int32_t>(cost);
        auto gold = std::make_shared<qz_net::object_update_s2c>();
        gold->attrs = {qz_net::kvobject(ATTR_GOLD, qz_net::KvValue(int32_t{m_world.gold}))};
        out.push_back(gold);
    }
    // Remembered so that switching back to this badge later is free.
    if (paysBadge) {
        m_world.boughtBadges.push_back(m.badge);
    }
    guild->info.badge = m.badge;
    guild->info.guildname = m.guildname;
    auto state = std::make_shared<qz_net::guild_update_info_s2c>();
    // Both attributes are sent even if only one of them changed.
    state->key_value.emplace_back(GUILD_ATTR_BADGE, qz_net::KvValue(int32_t{m.badge}));
    state->key_value.emplace_back(GUILD_ATTR_NAME, qz_net::KvValue(std::string(m.guildname)));
    out.push_back(state);
    auto done = std::make_shared<qz_net::guild_change_badge_success_s2c>();
    done->badge = m.badge;
    done->guildname = m.guildname;
    out.push_back(done);
    return out;
}

namespace {

qz_net::g_promote promoteOf(const qz_net::guild_member_info& m) {
    qz_net::g_promote p;
    p.role = m.role;
    p.con = m.contribute_total;
    return p;
}

} // namespace

// The reply depends on the position: a leader gets the possible heirs, anyone else the next
// position and who holds it.
GuildAnswers::Replies GuildAnswers::onQueryPromote() {
    std::lock_guard lock(m_mu);
    ++m_world.promoteQueries;
    const PeerGuild* guild = find(m_world.guildId);
    if (!guild) {
        return error(NOT_IN_GUILD);
    }
    const int32_t con = clamp32(m_world.contribution);
    if (m_world.position == LEADER) {
        auto info = std::make_shared<qz_net::guild_abdicate_info_s2c>();
        info->cur_pos = LEADER;
        info->con_total = con;
        // Sorting is done on a copy, so the guild's own member order, which onQueryInfo sends,
        // stays as it is. Members with equal contribution keep that order because the sort is
        // stable.
        std::vector<qz_net::guild_member_info> others;
        for (const auto& m : guild->members) {
            if (m.roleid != m_roleId) {
                others.push_back(m);
            }
        }
        // The one with the most contribution first.
        std::stable_sort(others.begin(), others.end(),
                         [](const auto& a, const auto& b) { return a.contribute_total > b.contribute_total; });
        for (const auto& m : others) {
            info->list.push_back(promoteOf(m));
        }
        return {info};
    }
    auto info = std::make_shared<qz_net::guild_promote_info_s2c>();
    info->cur_pos = m_world.position;
    auto next = m_world.promotesTo.find(m_world.position);
    // A position without an entry in promotesTo has nowhere to go and reports 0. With an entry 4
    // -> 3, a player at 4 gets next_pos 3 and the list of other members at 3.
    info->next_pos = next == m_world.promotesTo.end() ? 0 : next->second;
    info->con_total = con;
    for (const auto& m : guild->members) {
        if (m.roleid != m_roleId && m.position == info->next_pos) {
            info->list.push_back(promoteOf(m));
        }
    }
    return {info};
}

// Sets the position in m_world and in the roster entry, which the handlers read separately, and
// appends the attribute update to out. It does not check rights or free places; the callers do
// that first.
void GuildAnswers::movePlayer(PeerGuild& guild, int32_t position, Replies& out) {
    m_world.position = position;
    for (auto& m : guild.members) {
        if (m.roleid == m_roleId) {
            m.position = position;
        }
    }
    auto attr = std::make_shared<qz_net::guild_update_info_s2c>();
    attr->key_value.emplace_back(GUILD_ATTR_POSITION, qz_net::KvValue(int32_t{position}));
    out.push_back(attr);
}

GuildAnswers::Replies GuildAnswers::onPromoteUp() {
    std::lock_guard lock(m_mu);
    ++m_world.promotions;
    PeerGuild* guild = find(m_world.guildId);
    if (!guild) {
        return error(NOT_IN_GUILD);
    }
    auto next = m_world.promotesTo.find(m_world.position);
    if (next == m_world.promotesTo.end()) {
        return error(NO_PLACE);
    }
    const int32_t target = next->second;
    // Counts the others at the target position. The player is left out, so only places taken by
    // somebody else matter.
    const auto held = std::count_if(guild->members.begin(), guild->members.end(), [&](const auto& m) {
        return m.roleid != m_roleId && m.position == target;
    });
    auto places = m_world.places.find(target);
    // A position without an entry in places counts as having none. With 2 places, 1 holder lets
    // the player in and 2 holders do not.
    if (places == m_world.places.end() || held >= places->second) {
        return error(NO_PLACE);
    }
    Replies out;
    movePlayer(*guild, target, out);
    auto roster = std::make_shared<qz_net::guild_update_member_position_s2c>();
    qz_net::guild_mpos mine;
    mine.roleid = m_roleId;
    mine.position = target;
    roster->pos_list = {mine};
    out.push_back(roster);
    auto done = std::make_shared<qz_net::guild_promote_up_success_s2c>();
    done->new_pos = target;
    out.push_back(done);
    return out;
}

// The leader and the chosen member swap positions: if the heir was at 3, the heir becomes LEADER
// and the player drops to 3.
GuildAnswers::Replies GuildAnswers::onAbdicate(const std::vector<uint8_t>& packet) {
    qz_net::guild_abdicate_c2s m;
    if (!decodeInto(m, packet)) {
        return {};
    }
    std::lock_guard lock(m_mu);
    m_world.abdications.push_back(m.roleid);
    PeerGuild* guild = find(m_world.guildId);
    if (!guild) {
        return error(NOT_IN_GUILD);
    }
    if (m_world.position != LEADER) {
        return error(NO_RIGHT);
    }
    // Naming oneself is treated like naming a stranger, so the swap below always involves two
    // different members.
    auto heir = std::find_if(guild->members.begin(), guild->members.end(),
                             [&](const auto& x) { return x.roleid == m.roleid && x.roleid != m_roleId; });
    if (heir == guild->members.end()) {
        return error(NO_SUCH_MEMBER);
    }
    // Read before the next line overwrites it; this is the position the player takes over.
    const int32_t theirs = heir->position;
    heir->position = LEADER;
    guild->info.leaderid = heir->roleid;
    guild->info.leadername = heir->role.rolename;
    Replies out;
    // Finds the player by role id and so leaves the heir's new position alone. It adds or removes
    // no members, so the heir iterator stays valid.
    movePlayer(*guild, theirs, out);
    auto roster = std::make_shared<qz_net::guild_update_member_position_s2c>();
    qz_net::guild_mpos mine;
    mine.roleid = m_roleId;
    mine.position = theirs;
    qz_net::guild_mpos leader;
    leader.roleid = m.roleid;
    leader.position = LEADER;
    // Both sides of the swap are listed, whereas a promotion reports only the player.
    roster->pos_list = {mine, leader};
    out.push_back(roster);
    auto done = std::make_shared<qz_net::guild_abdicate_success_s2c>();
    done->new_pos = theirs;
    out.push_back(done);
    return out;
}

GuildAnswers::Replies GuildAnswers::onDisband() {
    std::lock_guard lock(m_mu);
    ++m_world.disbands;
    // A copy, so the erase below compares against a fixed id that does not depend on when guildId
    // is reset.
    const int64_t id = m_world.guildId;
    if (!find(id)) {
        return error(NOT_IN_GUILD);
    }
    if (m_world.position != LEADER) {
        return error(NO_RIGHT);
    }
    // Erasing shifts the vector and invalidates pointers into it, which is why the result of
    // find() above is only tested and not kept.
    std::erase_if(m_world.guilds, [&](const PeerGuild& g) { return g.info.guildid == id; });
    m_world.guildId = 0;
    m_world.position = 0;
    m_world.donateTag = 0;
    auto gone = std::make_shared<qz_net::guild_update_info_s2c>();
    // An id of 0 tells the client that it has no guild, matching the guildId of 0 that onEnter
    // tests for.
    gone->key_value.emplace_back(GUILD_ATTR_ID, qz_net::KvValue(int32_t{0}));
    return {gone, std::make_shared<qz_net::guild_disband_success_s2c>()};
}

} // namespace kt::peer
