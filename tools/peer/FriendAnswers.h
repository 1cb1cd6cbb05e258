#pragma once
// The peer's relations: the player's relation stores, applications received and stamina gifts,
// sent with the world initialisation; an add by name answered with the new relation (or, for a
// friend when `applyFirst` is set, with the application's notice), a delete with its removal and
// success; applications agreed (the role becomes a friend) or refused; stamina sent and taken,
// with the friend's updated tags and the receive count; recommendations by kind; the invitation
// code, its submission (refused for an unknown code or a second one) and its reward tiers, whose
// rewards reach the bag. Roles the peer does not know are refused with the family's error.
//
// The invitation check service: "GET /friend/invite/check?...&code=<code>" (the packaged setting) answers, by
// `checkMode`, the owner of a known code as {"result":"ok","serverid":..,"rolename":..}, {"result":"fail"} for an
// unknown one, "[]", or a body that is not JSON.
//
// The world is read and changed on the peer's HTTP thread; tests arrange and inspect it through
// `with`.
#include "protocol/base_message.h"
#include "protocol/evaluation.h"
#include "protocol/friend.h"
#include "protocol/heartbeat_world_init.h"
#include "protocol/item_use_training.h"

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace kt::peer {

struct PeerFamily;
class GameServerPeer;
class ItemAnswers;
struct PeerWorld;

struct PeerInviteOwner {
    std::string serverid;
    std::string rolename;
};

struct PeerFriendWorld {
    // Roles the player can meet, by name (the record a new relation is made from).
    std::map<std::string, qz_net::f> known;
    // The player's relations, in the order made.
    std::vector<qz_net::f> relations;
    std::vector<qz_net::f> applications;
    int32_t phyLeftTimes = 5;
    int32_t phyPerGift = 5;
    // Recommendations by kind (1 friends, 4 enemies).
    std::map<int32_t, std::vector<qz_net::f>> recommend;
    // An add of a friend sends an application instead of making the relation.
    bool applyFirst = false;
    int32_t now = 1700000000;
    int32_t unknownRoleCode = 10401;

    std::string code = "KT7Q2";
    int32_t submitTag = 0;
    int32_t inviteCount = 0;
    std::vector<int32_t> receivedIds;
    std::string inviteRolename;
    std::map<std::string, PeerInviteOwner> codes;
    // Tier rewards by tier id.
    std::map<int32_t, std::vector<qz_net::rw>> tierRewards;
    int32_t badCodeCode = 10501;
    int32_t tierNotReachedCode = 10502;
    enum class CheckMode { Answer, Empty, Malformed };
    CheckMode checkMode = CheckMode::Answer;
    // The codes the check service was asked about, as it received them.
    std::vector<std::string> checkedCodes;

    // What the client sent.
    std::vector<qz_net::add_friend_c2s> adds;
    std::vector<int64_t> sentGifts;
    std::vector<int64_t> takenGifts;
    std::vector<std::string> submitted;
};

class FriendAnswers {
public:
    // The family's entry in the peer's list (PeerFamilyList.cpp).
    static const PeerFamily family;
    static constexpr const char* CHECK_PATH = "/friend/invite/check";

    explicit FriendAnswers(GameServerPeer& peer, PeerWorld* world = nullptr, ItemAnswers* items = nullptr);
    ~FriendAnswers();
    FriendAnswers(const FriendAnswers&) = delete;
    FriendAnswers& operator=(const FriendAnswers&) = delete;

    void with(const std::function<void(PeerFriendWorld&)>& fn);
    std::vector<qz_net::MessagePtr> initMessages();

private:
    using Replies = std::vector<qz_net::MessagePtr>;
    Replies onAdd(const std::vector<uint8_t>& packet);
    Replies onDelete(const std::vector<uint8_t>& packet);
    Replies onOpt(const std::vector<uint8_t>& packet);
    Replies onSendPhy(const std::vector<uint8_t>& packet);
    Replies onTakePhy(const std::vector<uint8_t>& packet);
    Replies onRecommend(const std::vector<uint8_t>& packet);
    Replies onSubmit(const std::vector<uint8_t>& packet);
    Replies onTier(const std::vector<uint8_t>& packet);
    qz_net::f* relation(int64_t roleid, int32_t type);

    std::mutex m_mu;
    PeerFriendWorld m_world;
    PeerWorld* m_peerWorld;
    ItemAnswers* m_items;
};

} // namespace kt::peer
