#pragma once
// The client's mirror of the player's relations: friends, strangers, the black list and enemies
// (four independent stores keyed by role id), the applications received, the last recommendation
// list per kind, the stamina gifts the player can still take and the invitation-code state.
// The server owns all of it; only its messages change these stores.
#include "core/OrderedMap.h"
#include "protocol/evaluation.h"
#include "protocol/friend.h"
#include "protocol/heartbeat_world_init.h"
#include "protocol/item_use_training.h"
#include "protocol/kvobject.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace kt {

struct FriendVo {
    int64_t p_roleid = 0;
    std::string p_rolename;
    int32_t p_level = 0;
    int32_t p_type = 0;
    int32_t p_sub_type = 0;
    int32_t p_iconId = 0;
    int32_t p_frameId = 0;
    int64_t p_fightforce = 0;
    int32_t p_online = 0;
    int32_t p_phy_send_tag = 0;
    int32_t p_phy_rec_tag = 0;
    int32_t p_vip = 0;
    int32_t p_title = 0;
    int32_t p_offline_time = 0;
    int32_t p_make_rel_timestamp = 0;
    bool p_hadapply = false;

    void initData(const qz_net::f& f);
    // One attribute of a relation update; false for a key that changes no field (or a value the
    // key cannot take, which is logged).
    bool updateAttr(const qz_net::kvobject& attr);
};

using FriendVoPtr = std::shared_ptr<FriendVo>;
using FriendList = std::vector<FriendVoPtr>;

class FriendData {
public:
    // The store of a relation kind (1..4); none for any other kind.
    OrderedMap<int64_t, FriendVoPtr>* storeOf(int32_t type);
    const OrderedMap<int64_t, FriendVoPtr>* storeOf(int32_t type) const;

    // A new record from `f`, filed by its kind (replacing the role's earlier record there); kinds
    // outside 1..4 are not filed. The record is returned in every case.
    FriendVoPtr addFriendData(const qz_net::f& f);
    // The removed record, or none when the kind or the role is not held.
    FriendVoPtr removeFriendData(int64_t roleId, int32_t type);
    void initRelations(const std::vector<qz_net::f>& relations);

    // Newest relation first; ties keep their store order.
    FriendList getRealtionDataByType(int32_t type) const;
    FriendVoPtr find(int64_t roleId, int32_t type) const;

    OrderedMap<int64_t, FriendVoPtr> m_FriendList;
    OrderedMap<int64_t, FriendVoPtr> m_StrangeList;
    OrderedMap<int64_t, FriendVoPtr> m_BlackList;
    OrderedMap<int64_t, FriendVoPtr> m_EnemyList;
    OrderedMap<int64_t, FriendVoPtr> m_ApplyFriendList;
    std::map<int32_t, FriendList> m_tempScarchList;
    int32_t p_leftTime = 0;

    std::string p_code;
    int32_t p_submit_tag = 0;
    int32_t p_invite_count = 0;
    std::string p_invite_rolename;
    std::vector<int32_t> p_received_ids;
};

} // namespace kt
