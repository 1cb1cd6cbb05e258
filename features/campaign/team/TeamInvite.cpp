// The team manager's invitations (to world or guild chat, to friends, and the dialog an invited
// player sees) and the daily team boxes.
#include "features/campaign/team/TeamInstanceManager.h"

#include "battle/flow/BattleManager.h"
#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/ActivityDefine.h"
#include "defs/ChatDefine.h"
#include "defs/ColorDefine.h"
#include "features/campaign/CampaignWindows.h"
#include "features/campaign/team/TeamInstanceServices.h"
#include "features/chat/ChatServices.h"
#include "features/chat/ChatUtils.h"
#include "features/login/loading/LoadingManager.h"
#include "protocol/team_instance.h"
#include "protocol/team_lobby.h"
#include "tables/RowLookup.h"
#include "tables/wild_map.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/text/PlayerText.h"
#include "ui/utils/UIUtils.h"
#include "ui/windows/DialogManager.h"
#include "ui/windows/RewardWnd.h"

#include <algorithm>
#include <cmath>

namespace kt {

namespace {

// Channel bytes for send_group_invite_broadcast, which puts them into the packet unchanged, so
// they have to match what the server expects.
constexpr uint8_t WORLD_CHAT = 1;
constexpr uint8_t GUILD_CHAT = 2;
// The reward windows' sources: a daily box, and the boxes claimed all at once.
constexpr RewardKind SINGLE_BOX_REWARD = RewardKind::FROME_EVERYDAY_BOX;
constexpr RewardKind ALL_BOXES_REWARD = RewardKind::FROM_COMMON;

} // namespace

// Returns true only when an invitation went out. World and guild chat each keep their own time
// stamp, so inviting in one does not hold up the other.
bool MutilPlayerInstanceManager::sendInvitToChat(bool isWorld) {
    const float now = realSecondsSinceStart();
    const float last = isWorld ? m_timeInvitWorld : m_timeInvitGroup;
    const float remaining = last + ChatDefine::INVIT_TO_CHAT_TIME_INTERVAL - now;
    // The wait is rounded up for the tip: with an interval of 30, a last invitation at 100 and now
    // at 110.4, 19.6 remain and the player reads 20. At exactly zero the call is still refused.
    if (remaining >= 0) {
        systemTip("MULTI_INVIT_TOO_QUICK", {std::to_string(static_cast<int32_t>(std::ceil(remaining)))});
        return false;
    }
    if (isWorld) {
        // Stamped only once the invitation is accepted, so refused attempts do not lengthen the
        // wait.
        m_timeInvitWorld = now;
        send_group_invite_broadcast(WORLD_CHAT);
        systemTip("MULTI_INVIT_CHAT_WORLD");
        return true;
    }
    // Checked before the guild stamp is set: a player turned away here starts no wait and can
    // invite as soon as the check passes. The false is the fallback answer, which counts as having
    // no guild.
    if (!ChatHooks::callOr("guild membership", &ChatServices::isHaveGuild, false)) {
        systemTip("CHAT_LANGUAGE_GUILD_IS_UNOPEN");
        return false;
    }
    m_timeInvitGroup = now;
    send_group_invite_broadcast(GUILD_CHAT);
    systemTip("MULTI_INVIT_CHAT_GUILD");
    return true;
}

void MutilPlayerInstanceManager::send_group_invite_broadcast(uint8_t type) {
    m_Packet.send(qz_net::group_invite_broadcast_c2s(type), false);
}

void MutilPlayerInstanceManager::send_inv_friend(int64_t roleid) {
    m_Packet.send(qz_net::group_invite_friend_c2s(roleid), false);
}

void MutilPlayerInstanceManager::recv_can_invite_friends_s2c(const qz_net::group_can_invite_friends_s2c& msg) {
    // The list is not kept anywhere else, so a reply that finds no invite window is dropped.
    if (!m_invWnd) {
        return;
    }
    std::vector<InvFriendVo> list;
    list.reserve(msg.friends.size());
    for (const auto& f : msg.friends) {
        list.push_back(InvFriendVo::fromRecord(f));
    }
    // Ordered by InvFriendVo's own comparison; friends that compare equal stay in the order the
    // server sent.
    std::stable_sort(list.begin(), list.end());
    m_invWnd->setData(std::move(list));
}

void MutilPlayerInstanceManager::recv_invite_friend_s2c(const qz_net::group_invite_friend_s2c& msg) {
    // A manager that is not there counts as not in battle, and likewise as not loading below.
    const bool battleScene = Global::get<BattleManager>() && Global::get<BattleManager>()->IsInbattleScene();
    const bool loading = Global::get<LoadingManager>() && Global::get<LoadingManager>()->isInSceneLoading();
    // The invitation is neither queued nor answered, so it does not reappear once the battle, the
    // loading or the team is over.
    if (m_data.hasTeam() || battleScene || loading) {
        return;
    }
    show_beInvWnd(msg.outpostid, msg.groupid, msg.rolename);
}

void MutilPlayerInstanceManager::show_beInvWnd(int32_t levelId, int64_t groupId, const std::string& rolename) {
    const auto* row = Proto::findRow<Proto::wild_outpost_proto>(levelId, "the invitation to it is dropped");
    if (!row) {
        // An invitation to a level the tables do not know cannot be followed.
        return;
    }
    // Nothing separates number and name: show_level 12 and the name Ruins give "Lv.12Ruins".
    const std::string levelText = "Lv." + std::to_string(row->show_level) + row->name;
    const std::string color(ColorDefine::getFieldNameColor(row->type));
    // Another player's name goes into markup: escaped, so it cannot colour or link the dialog.
    DialogArgs d;
    // The arguments go in by position: name, colour, level text. Their order must fit the
    // placeholders of GROUP_INV_TIPS.
    d.info = UIUtils::lanStr("GROUP_INV_TIPS", {PlayerText::literal(rolename), color, levelText});
    d.btnRightstr = UIUtils::lanStr("GROUP_INV_BTN_GO");
    // The button runs after this function has returned, so both ids are captured by value and the
    // manager is looked up at the click.
    d.btnRightFunc = [levelId, groupId](MessageResult) {
        Global::use<MutilPlayerInstanceManager>().GoinTeam(levelId, groupId);
    };
    d.btnLeftstr = UIUtils::lanStr("Common_notice_text_0004");
    // Declining sends nothing to the server.
    d.btnLeftFunc = [](MessageResult) {};
    d.isAutoClose = false;
    Global::use<DialogManager>().ShowCommonDialog(d);
}

void MutilPlayerInstanceManager::send_group_outpost_query_box_c2s(int32_t boxId) {
    m_Packet.send(qz_net::group_outpost_query_box_c2s(boxId), true);
}

void MutilPlayerInstanceManager::send_group_outpost_open_box_c2s(int32_t boxId) {
    m_Packet.send(qz_net::group_outpost_open_box_c2s(boxId), true);
}

void MutilPlayerInstanceManager::send_group_outpost_one_key_open_box_c2s() {
    m_Packet.send(qz_net::group_outpost_one_key_open_box_c2s{}, true);
}

// Tells whether the box's team level is passed, not whether its reward was already taken.
bool MutilPlayerInstanceManager::getBoxIsOpen(int32_t boxId) const {
    const auto level = MutilPlayerInstanceData::boxLevelId(boxId);
    // A box the tables do not know is never open.
    return level && getLevelIsPass(*level);
}

void MutilPlayerInstanceManager::recv_group_outpost_box_init_s2c(const qz_net::group_outpost_box_init_s2c& msg) {
    m_data.initBox(msg.boxs);
}

void MutilPlayerInstanceManager::recv_group_outpost_box_update_s2c(const qz_net::group_outpost_box_update_s2c& msg) {
    // The data is updated before the two hooks run, so listeners that read it back see the box's
    // new state.
    m_data.updateBox(msg.box);
    TeamInstanceHooks::call("box update", &TeamInstanceServices::onGroupoutpostBoxUpdate, msg.box.box_id);
    TeamInstanceHooks::call("activity red dot", &TeamInstanceServices::updateTipVisible,
                            static_cast<int32_t>(ActivityDefine::ActivityTipUpdateType::TEAM));
}

void MutilPlayerInstanceManager::recv_group_outpost_box_status_s2c(const qz_net::group_outpost_box_status_s2c& msg) {
    // The wait and cost are handed straight to the window and not stored here; without an open
    // window they are dropped.
    if (m_boxWnd) {
        m_boxWnd->setSerervData(msg.left_sec, msg.need_res);
    }
}

void MutilPlayerInstanceManager::recv_group_outpost_open_box_success_s2c(
    const qz_net::group_outpost_open_box_success_s2c& msg) {
    // The rewards are shown even if the box window has been closed meanwhile; the box id travels
    // along as a type parameter.
    openRewardWnd(SINGLE_BOX_REWARD, msg.rewards, {.typeparams = Args{msg.box_id}});
    if (m_boxWnd) {
        m_boxWnd->openSueccess();
    }
}

void MutilPlayerInstanceManager::recv_group_outpost_one_open_boxs_success_s2c(
    const qz_net::group_outpost_one_open_boxs_success_s2c& msg) {
    // Carries no box id, since the rewards belong to several boxes, and leaves m_data alone; box
    // states arrive through the init and update messages.
    openRewardWnd(ALL_BOXES_REWARD, msg.rewards);
}

} // namespace kt
