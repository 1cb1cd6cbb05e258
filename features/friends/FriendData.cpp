/*
 * Builds relation records from server messages, files them by kind into one of four stores keyed
 * by role id, and answers lookups on them. Adding, removing, listing and finding go through
 * storeOf, so that one switch decides which kinds are held. Records sit behind shared pointers: a
 * caller that got one from a lookup sees later attribute updates to the same object. One role may
 * be in several stores at once, with a separate record in each.
 */
#include "features/friends/FriendData.h"

#include "core/log/LoggerHelper.h"
#include "defs/FriendDefine.h"
#include "world/data/AttrValue.h"

#include <algorithm>

namespace kt {

// p_hadapply has no counterpart in the message and keeps the value it had before the call.
void FriendVo::initData(const qz_net::f& f) {
    p_roleid = f.roleid;
    p_rolename = f.role.rolename;
    p_level = f.role.rolelevel;
    p_type = f.type;
    p_sub_type = f.sub_type;
    p_iconId = f.role.icon;
    p_frameId = f.role.frame;
    p_fightforce = f.fightforce;
    p_online = f.online;
    p_phy_send_tag = f.phy_send_tag;
    p_phy_rec_tag = f.phy_rec_tag;
    p_vip = f.vip;
    p_title = f.role.role_title;
    p_offline_time = f.offline_time;
    p_make_rel_timestamp = f.make_rel_timestamp;
}

bool FriendVo::updateAttr(const qz_net::kvobject& attr) {
    using D = FriendDefine;
    try {
        // Conversion finishes before the assignment, so a value that throws leaves its field as it
        // was and ends in the same false as an unknown key.
        const World::AttrValue v = World::AttrValue::fromKv(attr.value);
        switch (static_cast<int32_t>(attr.key)) {
        case D::FRIEND_UPDATE_KEY_ONLINE:
            p_online = v.toInt32();
            return true;
        case D::FRIEND_UPDATE_KEY_TITLE:
            p_title = v.toInt32();
            return true;
        case D::FRIEND_UPDATE_KEY_LEVEL:
            p_level = v.toInt32();
            return true;
        case D::FRIEND_UPDATE_KEY_FIGHTFORCE:
            p_fightforce = v.toInt64();
            return true;
        case D::FRIEND_UPDATE_KEY_ICON_ID:
            p_iconId = v.toInt32();
            return true;
        case D::FRIEND_UPDATE_KEY_PHY_REC_TAG:
            p_phy_rec_tag = v.toInt32();
            return true;
        case D::FRIEND_UPDATE_KEY_PHY_SEND_TAG:
            p_phy_send_tag = v.toInt32();
            return true;
        case D::FRIEND_UPDATE_KEY_LAST_ONLINE_TAG:
            p_offline_time = v.toInt32();
            return true;
        case D::FRIEND_UPDATE_KEY_FRAME:
            p_frameId = v.toInt32();
            return true;
        case D::FRIEND_UPDATE_KEY_NAME:
            p_rolename = v.toString();
            return true;
        default:
            return false;
        }
    } catch (const std::exception& e) {
        LoggerHelper::WarningF("friends: attribute {} of role {} not applied ({})", attr.key, p_roleid, e.what());
        return false;
    }
}

OrderedMap<int64_t, FriendVoPtr>* FriendData::storeOf(int32_t type) {
    switch (static_cast<FriendDefine::FriendType>(type)) {
    case FriendDefine::FriendType::FRIEND:
        return &m_FriendList;
    case FriendDefine::FriendType::STRANGE:
        return &m_StrangeList;
    case FriendDefine::FriendType::BLACK:
        return &m_BlackList;
    case FriendDefine::FriendType::ENEMY:
        return &m_EnemyList;
    default:
        return nullptr;
    }
}

const OrderedMap<int64_t, FriendVoPtr>* FriendData::storeOf(int32_t type) const {
    // The cast lets both overloads share one switch; the other overload only picks an address and
    // changes nothing.
    return const_cast<FriendData*>(this)->storeOf(type);
}

FriendVoPtr FriendData::addFriendData(const qz_net::f& f) {
    auto vo = std::make_shared<FriendVo>();
    vo->initData(f);
    if (auto* store = storeOf(vo->p_type)) {
        store->put(vo->p_roleid, vo);
    } else {
        LoggerHelper::WarningF("friends: relation of role {} has kind {}; not kept", vo->p_roleid, vo->p_type);
    }
    return vo;
}

FriendVoPtr FriendData::removeFriendData(int64_t roleId, int32_t type) {
    auto* store = storeOf(type);
    if (!store) {
        return nullptr;
    }
    const FriendVoPtr* held = store->find(roleId);
    if (!held) {
        return nullptr;
    }
    // The pointer from find leads into the store, so the record is copied out before erase drops
    // the entry.
    FriendVoPtr vo = *held;
    store->erase(roleId);
    return vo;
}

void FriendData::initRelations(const std::vector<qz_net::f>& relations) {
    // All four stores are emptied first, so a relation missing from the new list is gone
    // afterwards. Applications and recommendations stay as they are.
    m_FriendList.clear();
    m_StrangeList.clear();
    m_BlackList.clear();
    m_EnemyList.clear();
    for (const auto& f : relations) {
        addFriendData(f);
    }
}

FriendList FriendData::getRealtionDataByType(int32_t type) const {
    FriendList out;
    if (const auto* store = storeOf(type)) {
        store->forEach([&](int64_t, const FriendVoPtr& vo) { out.push_back(vo); });
    }
    // With timestamps 50, 90, 50 in store order, the result is 90, then the first 50, then the
    // second.
    std::stable_sort(out.begin(), out.end(), [](const FriendVoPtr& a, const FriendVoPtr& b) {
        return a->p_make_rel_timestamp > b->p_make_rel_timestamp;
    });
    return out;
}

FriendVoPtr FriendData::find(int64_t roleId, int32_t type) const {
    const auto* store = storeOf(type);
    if (!store) {
        return nullptr;
    }
    const FriendVoPtr* held = store->find(roleId);
    return held ? *held : nullptr;
}

} // namespace kt
