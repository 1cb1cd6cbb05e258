/*
 * Turns the server's friend messages into changes of the shared relation data, then tells the
 * windows and the main button's tip about them. The packet part subscribes the manager's handlers
 * and builds the outgoing requests, which leave the data as it is: a button's effect appears when
 * the server's messages arrive. Handlers that both store and notify store first, so whatever reads
 * the data back on a notice finds the new state. Window pointers can be empty and are tested
 * before use. The last part registers the three windows and passes each its templates and
 * arguments.
 */
#include "features/friends/FriendManager.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/FriendDefine.h"
#include "defs/MainUIDefine.h"
#include "defs/WndNameDefine.h"
#include "features/chat/ChatManager.h"
#include "features/chat/CheckRoleWnd.h"
#include "features/friends/FriendChatWnd.h"
#include "features/friends/FriendWnd.h"
#include "features/mainui/UICenterManager.h"
#include "features/player/TipSources.h"
#include "net/NetMsgDispatch.h"
#include "net/SendRequest.h"
#include "tables/FixedRows.h"
#include "tables/RowIds.h"
#include "tables/RowLookup.h"
#include "tables/friend.h"
#include "tables/resource_model.h"
#include "ui/fly/ErrorTips.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/utils/UIUtils.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/RewardWnd.h"
#include "ui/windows/WindowRegistration.h"

#include <algorithm>
#include <charconv>

namespace kt {

namespace {

using FT = FriendDefine::FriendType;
using Tip = FriendDefine::FriendTipUpdateType;

int32_t kind(Tip t) {
    return static_cast<int32_t>(t);
}

} // namespace

// Joins the resource type in angle brackets, the resource's name and the amount, without spaces.
// For type 3, name Gold and amount 50, the bracketed 3 is followed by Gold50; if the type has no
// row, it is followed by 50 alone. Without the settings row the whole text is empty.
std::string friendInviteRewardText() {
    const auto* common = Proto::fixed_rows::FRIEND_SETTINGS.find("the code reward is not named");
    if (!common) {
        return {};
    }
    const auto* res =
        Proto::findRow<Proto::res_type_proto>(int64_t{common->reward_type}, "the code reward is not named");
    return "<" + std::to_string(common->reward_type) + ">" + (res ? std::string(res->des) : std::string()) +
           std::to_string(common->reward_num);
}

// Packet.

FriendPacket::FriendPacket(FriendManager* mgr) : ManagerPacket(mgr) {
    // The subscriptions are collected in m_subs together with those of the error tips. A further
    // server message needs its own line here as well as a handler in the manager.
    auto d = QZNetLib::NetMsgDispatch::Instance();
    onErrorTips<qz_net::friend_error_s2c, qz_net::friend_invite_error_s2c>(mgr, m_subs);
    m_subs += d->on(mgr, &M::recv_init_friend_s2c);
    m_subs += d->on(mgr, &M::recv_update_friend_s2c);
    m_subs += d->on(mgr, &M::recv_add_friend_s2c);
    m_subs += d->on(mgr, &M::recv_delete_friend_s2c);
    m_subs += d->on(mgr, &M::recv_lookup_role_s2c);
    m_subs += d->on(mgr, &M::recv_friend_invite_be_sent_s2c);
    m_subs += d->on(mgr, &M::recv_friend_be_apply_s2c);
    m_subs += d->on(mgr, &M::recv_friend_init_be_apply_s2c);
    m_subs += d->on(mgr, &M::recv_friend_recommend_s2c);
    m_subs += d->on(mgr, &M::recv_friend_delete_be_apply_s2c);
    m_subs += d->on(mgr, &M::recv_friend_update_phy_left_times_s2c);
    m_subs += d->on(mgr, &M::recv_friend_receive_phy_success_s2c);
    m_subs += d->on(mgr, &M::recv_friend_send_all_and_rec_phy_success_s2c);
    m_subs += d->on(mgr, &M::recv_friend_add_success_s2c);
    m_subs += d->on(mgr, &M::recv_friend_delete_success_s2c);
    m_subs += d->on(mgr, &M::recv_friend_send_physical_success_s2c);
    m_subs += d->on(mgr, &M::recv_friend_invite_init_s2c);
    m_subs += d->on(mgr, &M::recv_friend_invite_submit_success_s2c);
    m_subs += d->on(mgr, &M::recv_friend_invite_update_s2c);
    m_subs += d->on(mgr, &M::recv_friend_invite_add_received_s2c);
    m_subs += d->on(mgr, &M::recv_friend_invite_reward_s2c);
}

void FriendPacket::send_add_friend_c2s(int32_t type, const std::string& name) {
    // The kind goes out as one byte and must lie in 0..255. A larger value would lose its upper
    // bits: 260 would be sent as 4, another valid kind.
    sendRequest(qz_net::add_friend_c2s(static_cast<uint8_t>(type), name));
}

void FriendPacket::send_delete_friend_c2s(int64_t roleId, int32_t type) {
    sendRequest(qz_net::delete_friend_c2s(roleId, static_cast<uint8_t>(type)));
}

void FriendPacket::send_friend_opt_apply_c2s(int64_t roleId, int32_t opt) {
    // The choice is narrowed to one byte too, while the role id keeps its full 64 bits.
    sendRequest(qz_net::friend_opt_apply_c2s(roleId, static_cast<uint8_t>(opt)));
}

void FriendPacket::send_friend_receive_physical_c2s(int64_t roleId) {
    sendRequest(qz_net::friend_receive_physical_c2s(roleId));
}

void FriendPacket::send_friend_send_physical_c2s(int64_t roleId) {
    sendRequest(qz_net::friend_send_physical_c2s(roleId));
}

void FriendPacket::send_friend_recommend_c2s(int32_t type) {
    sendRequest(qz_net::friend_recommend_c2s(static_cast<uint8_t>(type)));
}

void FriendPacket::send_friend_send_all_and_rec_phy_c2s() {
    sendRequest(qz_net::friend_send_all_and_rec_phy_c2s());
}

void FriendPacket::send_friend_invite_submit_c2s(const std::string& code) {
    sendRequest(qz_net::friend_invite_submit_c2s(code));
}

void FriendPacket::send_friend_invite_reward_c2s(int32_t rewardId) {
    sendRequest(qz_net::friend_invite_reward_c2s(rewardId));
}

// Manager.

FriendManager::FriendManager() : m_packet(this) {
    // The callback looks the manager up each time it is asked and captures no pointer; m_tips
    // holds the registration.
    m_tips += TipSources::add(MainUIDefine::FRIENDBTN, [] { return Global::use<FriendManager>().getTipVisible(); });
}

void FriendManager::onGiftButton(const FriendVo& vo) {
    // Taking comes before sending. If a friend's gift can be taken and none has been sent back,
    // this click takes it; a later click sends one, once the server's update has changed the
    // receive tag. The tags are not changed here.
    if (vo.p_phy_rec_tag == static_cast<int32_t>(FriendDefine::FriendReceiveGiftTag::CANRECEIVE)) {
        send_friend_receive_physical_c2s(vo.p_roleid);
    } else if (vo.p_phy_send_tag == static_cast<int32_t>(FriendDefine::FriendSendGiftTag::HADNOTSEND)) {
        send_friend_send_physical_c2s(vo.p_roleid);
    } else {
        systemTip("FRIEND_LANGUAGE_GIFT_HAD_SEND_STR");
    }
}

bool FriendManager::getIsHaveRealtion(int64_t roleId, int32_t type) const {
    const auto* store = m_data.storeOf(type);
    // A kind without a store gives false, the same as a role that is not held.
    return store && store->contains(roleId);
}

FriendList FriendManager::getApplyFriednData() const {
    FriendList out;
    // The list is new but its records are the stored ones, so a change made through it reaches the
    // manager's data.
    m_data.m_ApplyFriendList.forEach([&](int64_t, const FriendVoPtr& vo) { out.push_back(vo); });
    return out;
}

const FriendList* FriendManager::getSearchFriendData(int32_t type) const {
    auto it = m_data.m_tempScarchList.find(type);
    // Null means that no list has arrived for this kind, while an empty list means that one
    // arrived without entries. The pointer leads into the map, and the next recommendation of the
    // same kind replaces the contents behind it.
    return it == m_data.m_tempScarchList.end() ? nullptr : &it->second;
}

std::vector<int32_t> FriendManager::getFriendTotalAndMaxNum() const {
    // The order is the current number, then the limit; callers have to read the two by position.
    return {static_cast<int32_t>(m_data.m_FriendList.size()), FriendDefine::FRIEND_MAX_NUM};
}

std::vector<int32_t> FriendManager::getEnemyTotalAndMaxNum() const {
    return {static_cast<int32_t>(m_data.m_EnemyList.size()), FriendDefine::FRIEND_MAX_NUM};
}

std::vector<int32_t> FriendManager::getFriendOnlineAndTotalNum() const {
    int32_t online = 0;
    // Only the value 1 counts as online. Three friends with 1, 0 and 1 give {2, 3}.
    m_data.m_FriendList.forEach([&](int64_t, const FriendVoPtr& vo) { online += vo->p_online == 1 ? 1 : 0; });
    return {online, static_cast<int32_t>(m_data.m_FriendList.size())};
}

bool FriendManager::getIsHaveGift() const {
    bool any = false;
    m_data.m_FriendList.forEach([&](int64_t, const FriendVoPtr& vo) {
        // One friend with a gift to take is enough. The walk does not stop early, but once the
        // flag is set the tag is no longer compared.
        any = any || vo->p_phy_rec_tag == static_cast<int32_t>(FriendDefine::FriendReceiveGiftTag::CANRECEIVE);
    });
    return any;
}

bool FriendManager::getFriendHadNewChatByType(int32_t type) const {
    const auto* store = m_data.storeOf(type);
    // The chat manager may not exist yet or any more, so it is looked up with get and tested;
    // without it there is no new chat to report.
    if (!store || !Global::get<ChatManager>()) {
        return false;
    }
    bool any = false;
    store->forEach(
        [&](int64_t id, const FriendVoPtr&) { any = any || Global::get<ChatManager>()->getFriendDataHadNewChat(id); });
    return any;
}

bool FriendManager::getGiftIsHadGet(int32_t giftId) const {
    const auto& ids = m_data.p_received_ids;
    return std::find(ids.begin(), ids.end(), giftId) != ids.end();
}

bool FriendManager::getHaveCangetGift() const {
    bool any = false;
    Proto::friend_invite_gift_proto::Instance().ListItem([&](const Proto::friend_invite_gift_protoItem& row) {
        const auto number = Proto::decimalRowId<Proto::friend_invite_gift_proto>(row.id);
        if (!number) {
            return;
        }
        const int32_t id = *number;
        // The tier id doubles as the number of invitations it needs. With a count of 5 and tier 3
        // taken, tier 5 qualifies; once 5 is taken too, tier 10 does not, because 10 is above 5.
        any = any || (!getGiftIsHadGet(id) && id <= m_data.p_invite_count);
    });
    return any;
}

bool FriendManager::CompareFunc(const FriendVoPtr& a, const FriendVoPtr& b) {
    // A sort needs a comparison that is false for an element against itself. A null record is
    // ordered neither before nor after another, so lists to be sorted should hold none.
    if (!a || !b || a == b) {
        return false;
    }
    const auto enemy = static_cast<int32_t>(FT::ENEMY);
    // Two enemies are ordered by the time of the relation alone, newest first; chat, online state
    // and level play no part.
    if (a->p_type == enemy && b->p_type == enemy) {
        return a->p_make_rel_timestamp > b->p_make_rel_timestamp;
    }
    const bool chatA = Global::get<ChatManager>() && Global::get<ChatManager>()->getFriendDataHadNewChat(a->p_roleid);
    const bool chatB = Global::get<ChatManager>() && Global::get<ChatManager>()->getFriendDataHadNewChat(b->p_roleid);
    // The first difference decides. A role at level 30 with unread chat comes before an online
    // role at level 80 without any, because chat is compared before the online state and the
    // level.
    if (chatA != chatB) {
        return chatA;
    }
    if (a->p_online != b->p_online) {
        return a->p_online > b->p_online;
    }
    if (a->p_level != b->p_level) {
        return a->p_level > b->p_level;
    }
    // The role id settles the remaining ties, so two different roles outside the enemy case never
    // count as equal and their order stays the same between sorts.
    return a->p_roleid > b->p_roleid;
}

void FriendManager::updateTipVisible(int32_t kind) {
    // The window is told which kind of tip changed, while the main button below is refreshed for
    // any kind, as it stands for the whole feature.
    if (m_wnd) {
        m_wnd->updateTipVisible(kind);
    }
    if (Global::get<UICenterManager>()) {
        Global::get<UICenterManager>()->UpdataTips(std::string(MainUIDefine::FRIENDBTN), false);
    }
}

void FriendManager::addChatCell(const ChatVoPtr& chat) {
    if (!chat) {
        return;
    }
    // The friend window and the chat window can both be present, so each gets the message on its
    // own.
    if (m_wnd) {
        m_wnd->addChatCell(chat);
    }
    if (m_friendchatwnd) {
        m_friendchatwnd->addChatCell(chat);
    }
    // Comes last, after the windows have received the message.
    updateTipVisible(kind(Tip::CHAT));
}

void FriendManager::undateOnAttrChange(int64_t roleId, int32_t key) {
    if (m_wnd) {
        m_wnd->undateOnAttrChange(roleId, key);
    }
}

// Handlers.

void FriendManager::recv_init_friend_s2c(const qz_net::init_friend_s2c& msg) {
    // Replaces the four relation stores as a whole; records handed out earlier stay alive with
    // their holders but are no longer the stored ones.
    m_data.initRelations(msg.relation);
    m_data.p_leftTime = msg.phy_left_times;
}

void FriendManager::recv_update_friend_s2c(const qz_net::update_friend_s2c& msg) {
    for (const auto& o : msg.f_attrs) {
        FriendList records;
        // A role is looked up as a friend first and as a stranger only if it is not a friend. The
        // enemy and black stores are searched in any case, because they hold separate records of
        // the same role that need the same change.
        if (auto vo = m_data.find(o.objectid, static_cast<int32_t>(FT::FRIEND))) {
            records.push_back(vo);
        } else if (auto s = m_data.find(o.objectid, static_cast<int32_t>(FT::STRANGE))) {
            records.push_back(s);
        }
        if (auto e = m_data.find(o.objectid, static_cast<int32_t>(FT::ENEMY))) {
            records.push_back(e);
        }
        if (auto b = m_data.find(o.objectid, static_cast<int32_t>(FT::BLACK))) {
            records.push_back(b);
        }
        for (const auto& vo : records) {
            // Each record gets each attribute. A role held as friend and enemy with two attributes
            // leads to four updates and four window notices.
            for (const auto& attr : o.attrs) {
                vo->updateAttr(attr);
                // The gift tip depends on the receive tag, so it is refreshed right after the tag
                // has been written.
                if (static_cast<int32_t>(attr.key) == FriendDefine::FRIEND_UPDATE_KEY_PHY_REC_TAG) {
                    updateTipVisible(kind(Tip::GIFT));
                }
                undateOnAttrChange(o.objectid, static_cast<int32_t>(attr.key));
            }
        }
    }
}

void FriendManager::recv_add_friend_s2c(const qz_net::add_friend_s2c& msg) {
    const auto& f = msg.relation;
    // A stranger already held keeps the existing record, and neither the window nor the tips are
    // told. For the other kinds a repeated message replaces the record and runs the full path.
    if (f.type == static_cast<int32_t>(FT::STRANGE) && m_data.m_StrangeList.contains(f.roleid)) {
        return;
    }
    // Filed before the window is told, so the window and the store share one record.
    FriendVoPtr vo = m_data.addFriendData(f);
    if (m_wnd) {
        m_wnd->addNewFirend(vo);
    }
    updateTipVisible(kind(Tip::CHAT));
    if (f.type == static_cast<int32_t>(FT::BLACK)) {
        systemTip("FRIEND_LANGUAGE_ADD_BLACK_SUCCESS_TIP_STR");
    }
    // Runs after the enemy record is stored; it passes on only the role id.
    if (f.type == static_cast<int32_t>(FT::ENEMY)) {
        checkRoleOnAddEnemySuccess(f.roleid);
    }
}

void FriendManager::recv_delete_friend_s2c(const qz_net::delete_friend_s2c& msg) {
    // The store gives the record up but hands it back, so the window still receives the full
    // record of the role that is gone.
    if (FriendVoPtr vo = m_data.removeFriendData(msg.roleid, msg.type)) {
        if (m_wnd) {
            m_wnd->onDeleteFriendData(vo);
        }
        updateTipVisible(kind(Tip::CHAT));
    }
    // Outside the condition, so this runs even when the role was not held under that kind.
    checkRoleOnDeleteSuccess(msg.roleid);
}

void FriendManager::recv_friend_invite_be_sent_s2c(const qz_net::friend_invite_be_sent_s2c& msg) {
    if (m_wnd) {
        // The window learns which role the application went to; the tip is shown with or without a
        // window.
        m_wnd->onSendInviteBack(msg.roleid);
    }
    systemTip("FRIEND_LANGUAGE_APPLY_SEND_SUCCESS");
}

void FriendManager::recv_friend_be_apply_s2c(const qz_net::friend_be_apply_s2c& msg) {
    auto vo = std::make_shared<FriendVo>();
    vo->initData(msg.friend_info);
    // Applications are keyed by role id, so a second one from the same role replaces the first.
    // They have their own store, apart from the four relation kinds.
    m_data.m_ApplyFriendList.put(vo->p_roleid, vo);
    updateTipVisible(kind(Tip::APPLYFRIEND));
    if (m_wnd) {
        m_wnd->addApplyFriend(vo);
    }
}

void FriendManager::recv_friend_init_be_apply_s2c(const qz_net::friend_init_be_apply_s2c& msg) {
    // The message carries the full list, so applications missing from it are dropped.
    m_data.m_ApplyFriendList.clear();
    for (const auto& f : msg.friend_infos) {
        auto vo = std::make_shared<FriendVo>();
        vo->initData(f);
        m_data.m_ApplyFriendList.put(vo->p_roleid, vo);
        updateTipVisible(kind(Tip::APPLYFRIEND));
    }
}

void FriendManager::recv_friend_recommend_s2c(const qz_net::friend_recommend_s2c& msg) {
    FriendList list;
    for (const auto& f : msg.recommend_list) {
        auto vo = std::make_shared<FriendVo>();
        vo->initData(f);
        list.push_back(vo);
    }
    // Stored before the window is told, because the window gets only the kind and has to fetch the
    // list by it. An earlier list of the same kind is replaced, and lists of other kinds stay.
    m_data.m_tempScarchList[msg.type] = std::move(list);
    if (m_wnd) {
        m_wnd->onReceiveSearch(msg.type);
    }
}

void FriendManager::recv_friend_delete_be_apply_s2c(const qz_net::friend_delete_be_apply_s2c& msg) {
    // Erased before the tip is refreshed, so the tip no longer counts this application.
    m_data.m_ApplyFriendList.erase(msg.roleid);
    updateTipVisible(kind(Tip::APPLYFRIEND));
    if (m_wnd) {
        m_wnd->onDeleteApplyData(msg.roleid);
    }
}

void FriendManager::recv_friend_update_phy_left_times_s2c(const qz_net::friend_update_phy_left_times_s2c& msg) {
    m_data.p_leftTime = msg.phy_left_times;
    updateTipVisible(kind(Tip::GIFT));
}

void FriendManager::recv_friend_receive_phy_success_s2c(const qz_net::friend_receive_phy_success_s2c& msg) {
    // Only shows the amount; the friend's receive tag and the remaining takes change through their
    // own messages.
    systemTip("FRIEND_LANGUAGE_GET_PHY_STR", {std::to_string(msg.obtain_phy)});
}

void FriendManager::recv_friend_send_all_and_rec_phy_success_s2c(
    const qz_net::friend_send_all_and_rec_phy_success_s2c& msg) {
    // An amount of 0 means that gifts were sent but none was received, so the text without a
    // number is used.
    if (msg.add_physical == 0) {
        systemTip("FRIEND_LANGUAGE_ONLY_SEND_ALL_STR");
    } else {
        systemTip("FRIEND_LANGUAGE_SEND_ALL_STR", {std::to_string(msg.add_physical)});
    }
}

void FriendManager::recv_friend_add_success_s2c(const qz_net::friend_add_success_s2c& msg) {
    if (m_wnd) {
        // This message is treated as an added enemy in both the window call and the tip. The
        // record itself is filed by recv_add_friend_s2c.
        m_wnd->onAddEnemyBack(msg.roleid);
    }
    systemTip("FRIEND_ADD_ENEMY_SUCCESS_TIP_STR");
}

void FriendManager::recv_friend_delete_success_s2c(const qz_net::friend_delete_success_s2c& msg) {
    // Chooses the tip only; the record is removed by recv_delete_friend_s2c. Strangers and unknown
    // kinds get no tip.
    switch (static_cast<FT>(msg.type)) {
    case FT::FRIEND:
        systemTip("FRIEND_DELETE_FRIEND_SUCCESS");
        break;
    case FT::BLACK:
        systemTip("FRIEND_LANGUAGE_REMOVEFROM_BLACK_SUCCESS_TIP_STR");
        break;
    case FT::ENEMY:
        systemTip("FRIEND_DELETE_ENEMY_SUCCESS");
        break;
    default:
        break;
    }
}

void FriendManager::recv_friend_send_physical_success_s2c(const qz_net::friend_send_physical_success_s2c&) {
    systemTip("FRIEND_SEND_PHY_SUCCESS_STR");
}

void FriendManager::recv_friend_invite_init_s2c(const qz_net::friend_invite_init_s2c& msg) {
    // The five values arrive together and replace the old ones, including the whole list of taken
    // tiers. The later invitation messages change single parts of this state.
    m_data.p_code = msg.code;
    m_data.p_submit_tag = msg.submit_tag;
    m_data.p_invite_count = msg.invite_count;
    m_data.p_invite_rolename = msg.invite_rolename;
    m_data.p_received_ids = msg.received_ids;
}

void FriendManager::recv_friend_invite_submit_success_s2c(const qz_net::friend_invite_submit_success_s2c& msg) {
    // The tag and the owner's name are stored together, since the invitation panel shows the name
    // as soon as the code counts as submitted.
    m_data.p_submit_tag = msg.submit_tag;
    m_data.p_invite_rolename = msg.invite_rolename;
    systemTip("FRIEND_LANGUAGE_INVENT_SUCCESS_STR", {friendInviteRewardText()});
}

void FriendManager::recv_friend_invite_update_s2c(const qz_net::friend_invite_update_s2c& msg) {
    // The message carries the new total, not an increase, so it is assigned and not added.
    m_data.p_invite_count = msg.invite_count;
}

void FriendManager::recv_friend_invite_add_received_s2c(const qz_net::friend_invite_add_received_s2c& msg) {
    // From here on getGiftIsHadGet reports this tier as taken. A repeated id would not change that
    // answer, as the list is only searched for a match.
    m_data.p_received_ids.push_back(msg.reward_id);
}

void FriendManager::recv_friend_invite_reward_s2c(const qz_net::friend_invite_reward_s2c& msg) {
    // The rewards are shown first; then the gift window, if there is one, is hidden, since its
    // reward has now been given.
    openRewardWnd(msg.rewards);
    if (m_giftwnd) {
        Global::use<PopWindowManager>().hide(GIFT_WND, {});
    }
}

} // namespace kt

namespace kt {

// Registered with each start's window manager.
void registerFriendWindows() {
    LayoutWindowCalls<FriendWnd> main;
    // The window's further template is the shared head of its rows.
    main.opened = [](FriendWnd& wnd, const std::vector<engine::GameObject*>& objs, const Args& list) {
        // The first object is not passed on; the second is the further template. If it was not
        // loaded, the window gets null in its place.
        wnd.setData(objs.size() > 1 ? objs[1] : nullptr, list);
    };
    // The member named here is the pointer that the manager's handlers test before they call the
    // window.
    registerWindow<FriendWnd>(FriendManager::WND, WindowLayer::Wnd, &FriendManager::m_wnd, std::move(main));
    LayoutWindowCalls<FriendChatWnd> chat;
    // Its further templates: the message cell and the like thumb.
    chat.opened = [](FriendChatWnd& wnd, const std::vector<engine::GameObject*>& objs, const Args& list) {
        // The first argument is the record of the chat partner, null if the opener gave none. Each
        // template is tested by its own position, so a missing thumb does not cost the window its
        // message cell.
        wnd.setData(argAt<FriendVoPtr>(list, 0, nullptr), objs.size() > 1 ? objs[1] : nullptr,
                    objs.size() > 2 ? objs[2] : nullptr);
    };
    registerWindow<FriendChatWnd>(FriendManager::CHAT_WND, WindowLayer::Wnd, &FriendManager::m_friendchatwnd,
                                  std::move(chat));
    LayoutWindowCalls<FriendGiftWnd> gift;
    gift.opened = [](FriendGiftWnd& wnd, const std::vector<engine::GameObject*>& objs, const Args& list) {
        // The first argument is the tier id, as passed by a reward cell's icon; without an
        // argument it is 0.
        wnd.setData(argAt<int32_t>(list, 0, 0), objs.size() > 1 ? objs[1] : nullptr);
    };
    registerWindow<FriendGiftWnd>(FriendManager::GIFT_WND, WindowLayer::Wnd, &FriendManager::m_giftwnd,
                                  std::move(gift));
}

} // namespace kt
