/*
 * Friend relations, applications, physical gifts and invite codes live in one world behind one
 * mutex, and each handler that uses it locks it for its whole run. Most handlers follow one path:
 * decode, record what was sent, check against the world, change it, then answer with the state
 * update ahead of the success. A packet that does not decode gets an empty reply and changes
 * nothing. Invite codes are checked over an HTTP route and submitted over a game request, both
 * against the same `codes`. At login `initMessages` sends the current state.
 */
#include "tools/peer/FriendAnswers.h"

#include "tools/peer/GameServerPeer.h"
#include "tools/peer/ItemAnswers.h"
#include "tools/peer/PeerDecode.h"
#include "tools/peer/PeerFamily.h"
#include "tools/peer/PeerHttp.h"
#include "tools/peer/PeerShared.h"
#include "tools/peer/PeerWorld.h"

#include <algorithm>
#include <httplib.h>

namespace kt::peer {

namespace {

constexpr uint8_t FRIEND = 1;
constexpr uint8_t AGREE = 1;
constexpr uint32_t KEY_PHY_REC_TAG = 3006;
constexpr uint32_t KEY_PHY_SEND_TAG = 3007;

template <class M> std::shared_ptr<M> reply() {
    return std::make_shared<M>();
}

// Builds an update of one attribute of one friend, the form both gift handlers use to tell the
// client about a changed tag.
std::shared_ptr<qz_net::base_message> friendUpdate(int64_t roleid, uint32_t key, int32_t value) {
    auto m = reply<qz_net::update_friend_s2c>();
    qz_net::o o;
    o.objectid = roleid;
    o.attrs.emplace_back(key, qz_net::KvValue(value));
    m->f_attrs.push_back(std::move(o));
    return m;
}

} // namespace

constinit const PeerFamily FriendAnswers::family{
    .name = "friends",
    .install = [](PeerFamilies& f) { f.make<FriendAnswers>(f.peer(), &f.world(), f.find<ItemAnswers>()); },
};

// `items` may be null; `onTier` then answers without bag messages. The handlers and the route
// capture `this`, so the object has to outlive their use by the peer.
FriendAnswers::FriendAnswers(GameServerPeer& peer, PeerWorld* world, ItemAnswers* items)
    : m_peerWorld(world), m_items(items) {
    using P = std::vector<uint8_t>;
    peer.onRequest(qz_net::add_friend_c2s::MSG_ID, [this](const PeerRequest&, const P& p) { return onAdd(p); });
    peer.onRequest(qz_net::delete_friend_c2s::MSG_ID, [this](const PeerRequest&, const P& p) { return onDelete(p); });
    peer.onRequest(qz_net::friend_opt_apply_c2s::MSG_ID, [this](const PeerRequest&, const P& p) { return onOpt(p); });
    peer.onRequest(qz_net::friend_send_physical_c2s::MSG_ID,
                   [this](const PeerRequest&, const P& p) { return onSendPhy(p); });
    peer.onRequest(qz_net::friend_receive_physical_c2s::MSG_ID,
                   [this](const PeerRequest&, const P& p) { return onTakePhy(p); });
    peer.onRequest(qz_net::friend_recommend_c2s::MSG_ID,
                   [this](const PeerRequest&, const P& p) { return onRecommend(p); });
    // A fixed success: the packet is not read and no relation, tag or remaining count changes, so
    // no lock is taken.
    peer.onRequest(qz_net::friend_send_all_and_rec_phy_c2s::MSG_ID, [](const PeerRequest&, const P&) {
        auto m = reply<qz_net::friend_send_all_and_rec_phy_success_s2c>();
        return Replies{m};
    });
    peer.onRequest(qz_net::friend_invite_submit_c2s::MSG_ID,
                   [this](const PeerRequest&, const P& p) { return onSubmit(p); });
    peer.onRequest(qz_net::friend_invite_reward_c2s::MSG_ID,
                   [this](const PeerRequest&, const P& p) { return onTier(p); });
    peer.addRoutes([this](httplib::Server& srv) {
        srv.Get(CHECK_PATH, [this](const httplib::Request& req, httplib::Response& res) {
            const auto q = paramsOf(req);
            std::lock_guard lock(m_mu);
            const std::string code = param(q, "code");
            // Kept before the mode is looked at, so codes sent while the route answers with an
            // empty or malformed body are recorded as well.
            m_world.checkedCodes.push_back(code);
            // The first two modes return at once without looking the code up: one sends a valid
            // but empty JSON array, the other a body that is not JSON at all.
            switch (m_world.checkMode) {
            case PeerFriendWorld::CheckMode::Empty:
                res.set_content("[]", "application/json");
                return;
            case PeerFriendWorld::CheckMode::Malformed:
                res.set_content("<html>busy</html>", "text/html");
                return;
            case PeerFriendWorld::CheckMode::Answer:
                break;
            }
            engine::JsonValue o = engine::JsonValue::object();
            auto it = m_world.codes.find(code);
            // An unknown code is still a normal JSON answer, holding just the `fail` result;
            // server id and role name are added for a known one.
            if (it == m_world.codes.end()) {
                o.set("result", engine::JsonValue(std::string("fail")));
            } else {
                o.set("result", engine::JsonValue(std::string("ok")));
                o.set("serverid", engine::JsonValue(it->second.serverid));
                o.set("rolename", engine::JsonValue(it->second.rolename));
            }
            res.set_content(engine::toJsonText(o), "application/json");
        });
    });
    if (world) {
        std::lock_guard lock(world->mu);
        world->setLoginPart(family.name, {.messages = [this](const PeerRole&) { return initMessages(); }});
    }
}

FriendAnswers::~FriendAnswers() {
    if (m_peerWorld) {
        // The peer world's mutex guards the login parts, so it is held while the callback that
        // captured `this` is replaced by an empty part.
        std::lock_guard lock(m_peerWorld->mu);
        m_peerWorld->setLoginPart(family.name, {});
    }
}

void FriendAnswers::with(const std::function<void(PeerFriendWorld&)>& fn) {
    std::lock_guard lock(m_mu);
    fn(m_world);
}

std::vector<qz_net::MessagePtr> FriendAnswers::initMessages() {
    // One lock covers all three messages, so relations, applications and invite state belong to
    // the same moment.
    std::lock_guard lock(m_mu);
    auto init = reply<qz_net::init_friend_s2c>();
    init->relation = m_world.relations;
    init->phy_left_times = m_world.phyLeftTimes;
    auto apply = reply<qz_net::friend_init_be_apply_s2c>();
    apply->friend_infos = m_world.applications;
    auto invite = reply<qz_net::friend_invite_init_s2c>();
    invite->code = m_world.code;
    invite->submit_tag = m_world.submitTag;
    invite->invite_count = m_world.inviteCount;
    invite->received_ids = m_world.receivedIds;
    invite->invite_rolename = m_world.inviteRolename;
    return {init, apply, invite};
}

// The caller must hold `m_mu`. The result points into `relations`, so it must not be used after an
// entry is added or erased. Role and type are matched together, since one role can be held under
// several types.
qz_net::f* FriendAnswers::relation(int64_t roleid, int32_t type) {
    for (auto& r : m_world.relations) {
        if (r.roleid == roleid && r.type == type) {
            return &r;
        }
    }
    return nullptr;
}

FriendAnswers::Replies FriendAnswers::onAdd(const std::vector<uint8_t>& packet) {
    qz_net::add_friend_c2s m;
    std::lock_guard lock(m_mu);
    if (!decodeInto(m, packet)) {
        return {};
    }
    m_world.adds.push_back(m);
    auto it = m_world.known.find(m.name);
    // The name has to be in `known` and the type within 1 to 4; either failure gets the same error
    // code.
    if (it == m_world.known.end() || m.type < 1 || m.type > 4) {
        return {errorOf<qz_net::friend_error_s2c>(m_world.unknownRoleCode)};
    }
    // With `applyFirst` set, a friend request ends as a sent application and no relation is
    // stored. The other types skip this step and take effect at once.
    if (m.type == FRIEND && m_world.applyFirst) {
        auto sent = reply<qz_net::friend_invite_be_sent_s2c>();
        sent->roleid = it->second.roleid;
        return {sent};
    }
    // Works on a copy, so the type and time set below do not alter the entry in `known`.
    qz_net::f rel = it->second;
    rel.type = m.type;
    rel.make_rel_timestamp = m_world.now;
    // Adding the same role with the same type twice leaves one entry. The whole record is
    // overwritten, so its gift tags go back to those of the `known` entry.
    if (qz_net::f* held = relation(rel.roleid, rel.type)) {
        *held = rel;
    } else {
        m_world.relations.push_back(rel);
    }
    auto added = reply<qz_net::add_friend_s2c>();
    added->relation = rel;
    Replies out{added};
    // A new friend is announced by the relation alone; types 2 to 4 get a success message after
    // it.
    if (m.type != FRIEND) {
        auto ok = reply<qz_net::friend_add_success_s2c>();
        ok->type = m.type;
        ok->roleid = rel.roleid;
        out.push_back(ok);
    }
    return out;
}

FriendAnswers::Replies FriendAnswers::onDelete(const std::vector<uint8_t>& packet) {
    qz_net::delete_friend_c2s m;
    std::lock_guard lock(m_mu);
    if (!decodeInto(m, packet)) {
        return {};
    }
    auto& rels = m_world.relations;
    // Searches here instead of through `relation` because `erase` needs an iterator. The same role
    // held under another type stays.
    auto it = std::find_if(rels.begin(), rels.end(),
                           [&](const qz_net::f& r) { return r.roleid == m.roleid && r.type == m.type; });
    if (it == rels.end()) {
        return {errorOf<qz_net::friend_error_s2c>(m_world.unknownRoleCode)};
    }
    rels.erase(it);
    auto gone = reply<qz_net::delete_friend_s2c>();
    gone->roleid = m.roleid;
    gone->type = m.type;
    auto ok = reply<qz_net::friend_delete_success_s2c>();
    ok->roleid = m.roleid;
    ok->type = m.type;
    return {gone, ok};
}

FriendAnswers::Replies FriendAnswers::onOpt(const std::vector<uint8_t>& packet) {
    qz_net::friend_opt_apply_c2s m;
    std::lock_guard lock(m_mu);
    if (!decodeInto(m, packet)) {
        return {};
    }
    auto& apps = m_world.applications;
    auto it = std::find_if(apps.begin(), apps.end(), [&](const qz_net::f& r) { return r.roleid == m.roleid; });
    if (it == apps.end()) {
        return {errorOf<qz_net::friend_error_s2c>(m_world.unknownRoleCode)};
    }
    // Copied out first, because erasing the application ends the life of the entry the iterator
    // refers to.
    qz_net::f rel = *it;
    apps.erase(it);
    Replies out;
    // Any other `opt` value counts as a refusal: the application is gone and no relation is made.
    // The removal message below is sent in both cases.
    if (m.opt == AGREE) {
        rel.type = FRIEND;
        rel.make_rel_timestamp = m_world.now;
        m_world.relations.push_back(rel);
        auto added = reply<qz_net::add_friend_s2c>();
        added->relation = rel;
        out.push_back(added);
    }
    auto gone = reply<qz_net::friend_delete_be_apply_s2c>();
    gone->roleid = m.roleid;
    out.push_back(gone);
    return out;
}

FriendAnswers::Replies FriendAnswers::onSendPhy(const std::vector<uint8_t>& packet) {
    qz_net::friend_send_physical_c2s m;
    std::lock_guard lock(m_mu);
    if (!decodeInto(m, packet)) {
        return {};
    }
    m_world.sentGifts.push_back(m.roleid);
    qz_net::f* rel = relation(m.roleid, FRIEND);
    // The tag goes from 0 to 1 once, so a second gift to the same friend is refused, with the same
    // code as a role that is not a friend.
    if (!rel || rel->phy_send_tag != 0) {
        return {errorOf<qz_net::friend_error_s2c>(m_world.unknownRoleCode)};
    }
    rel->phy_send_tag = 1;
    auto ok = reply<qz_net::friend_send_physical_success_s2c>();
    ok->roleid = m.roleid;
    return {friendUpdate(m.roleid, KEY_PHY_SEND_TAG, 1), ok};
}

FriendAnswers::Replies FriendAnswers::onTakePhy(const std::vector<uint8_t>& packet) {
    qz_net::friend_receive_physical_c2s m;
    std::lock_guard lock(m_mu);
    if (!decodeInto(m, packet)) {
        return {};
    }
    m_world.takenGifts.push_back(m.roleid);
    qz_net::f* rel = relation(m.roleid, FRIEND);
    // A gift can be taken while its tag is 1 and the player has takes left. Taking it moves the
    // tag to 2, so the same gift cannot be taken twice.
    if (!rel || rel->phy_rec_tag != 1 || m_world.phyLeftTimes <= 0) {
        return {errorOf<qz_net::friend_error_s2c>(m_world.unknownRoleCode)};
    }
    rel->phy_rec_tag = 2;
    // Lowered before the message is built, so the client receives the remaining number: with 3
    // left, this take reports 2.
    --m_world.phyLeftTimes;
    auto ok = reply<qz_net::friend_receive_phy_success_s2c>();
    ok->obtain_phy = m_world.phyPerGift;
    auto left = reply<qz_net::friend_update_phy_left_times_s2c>();
    left->phy_left_times = m_world.phyLeftTimes;
    return {friendUpdate(m.roleid, KEY_PHY_REC_TAG, 2), left, ok};
}

FriendAnswers::Replies FriendAnswers::onRecommend(const std::vector<uint8_t>& packet) {
    qz_net::friend_recommend_c2s m;
    std::lock_guard lock(m_mu);
    if (!decodeInto(m, packet)) {
        return {};
    }
    auto res = reply<qz_net::friend_recommend_s2c>();
    res->type = m.type;
    // A type with nothing arranged is answered with an empty list rather than an error, and the
    // lookup adds no entry to the map.
    if (auto it = m_world.recommend.find(m.type); it != m_world.recommend.end()) {
        res->recommend_list = it->second;
    }
    return {res};
}

FriendAnswers::Replies FriendAnswers::onSubmit(const std::vector<uint8_t>& packet) {
    qz_net::friend_invite_submit_c2s m;
    std::lock_guard lock(m_mu);
    if (!decodeInto(m, packet)) {
        return {};
    }
    // Every decoded submission is recorded, including those refused below.
    m_world.submitted.push_back(m.code);
    auto it = m_world.codes.find(m.code);
    // One code can be submitted per player: once `submitTag` is 1, even a valid code gets the same
    // error as an unknown one.
    if (it == m_world.codes.end() || m_world.submitTag == 1) {
        auto err = reply<qz_net::friend_invite_error_s2c>();
        err->err_no = m_world.badCodeCode;
        return {err};
    }
    m_world.submitTag = 1;
    m_world.inviteRolename = it->second.rolename;
    auto ok = reply<qz_net::friend_invite_submit_success_s2c>();
    ok->submit_tag = 1;
    ok->invite_rolename = it->second.rolename;
    return {ok};
}

FriendAnswers::Replies FriendAnswers::onTier(const std::vector<uint8_t>& packet) {
    qz_net::friend_invite_reward_c2s m;
    std::lock_guard lock(m_mu);
    if (!decodeInto(m, packet)) {
        return {};
    }
    const auto& got = m_world.receivedIds;
    // The reward id doubles as the number of invitations it needs: with an `inviteCount` of 3, id
    // 3 passes and id 5 is refused. An id already in `receivedIds` is refused with the same code.
    if (m.reward_id > m_world.inviteCount || std::find(got.begin(), got.end(), m.reward_id) != got.end()) {
        auto err = reply<qz_net::friend_invite_error_s2c>();
        err->err_no = m_world.tierNotReachedCode;
        return {err};
    }
    m_world.receivedIds.push_back(m.reward_id);
    Replies out;
    // One copy serves both uses below, so the rewards given to the bag and those shown to the
    // player agree.
    const std::vector<qz_net::rw> rewards = m_world.tierRewards[m.reward_id];
    // Without item answers the tier is still marked as received and its rewards are still shown.
    // With them, the messages from `give` go out first, ahead of the mark and the reward display.
    if (m_items) {
        for (const auto& r : rewards) {
            for (auto& push : m_items->give(r.protoid, r.count)) {
                out.push_back(push);
            }
        }
    }
    auto marked = reply<qz_net::friend_invite_add_received_s2c>();
    marked->reward_id = m.reward_id;
    auto shown = reply<qz_net::friend_invite_reward_s2c>();
    shown->rewards = rewards;
    out.push_back(marked);
    out.push_back(shown);
    return out;
}

} // namespace kt::peer
