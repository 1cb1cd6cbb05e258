/*
 * Keeps the portrait frames owned and the name-and-gender change tag as the server reports them,
 * and connects three windows to the requests and replies about them. Requests go out through the
 * packet object, and the replies update the stored data, the open windows, or both. The frame
 * worn, the name and the gender are not stored here; they are read from the player's attributes,
 * so a success handler relies on those having been updated first. The frame window works directly
 * on the manager's data through a pointer.
 */
#include "features/lord/ChangeRoleFrameManager.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/AttrKeyDefine.h"
#include "defs/ItemDefine.h"
#include "defs/WndNameDefine.h"
#include "features/lord/ChangeRoleWnds.h"
#include "features/lord/LordUtil.h"
#include "features/player/MainCharManager.h"
#include "features/player/MainLordManager.h"
#include "features/player/PlayerServices.h"
#include "net/NetMsgDispatch.h"
#include "net/SendRequest.h"
#include "platform/AnalyticsEvents.h"
#include "protocol/frame_function_ctrl.h"
#include "protocol/lord_profile.h"
#include "protocol/role_entry.h"
#include "ui/fly/ErrorTips.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/WindowRegistration.h"

#include <algorithm>

namespace kt {

ChangeRoleFramePacket::ChangeRoleFramePacket(ChangeRoleFrameManager* mgr) : ManagerPacket(mgr) {
    auto d = QZNetLib::NetMsgDispatch::Instance();
    m_subs += d->on(m_mgr, &M::recv_frame_init_s2c);
    m_subs += d->on(m_mgr, &M::recv_frame_add_s2c);
    m_subs += d->on(m_mgr, &M::recv_frame_update_s2c);
    onErrorTips<qz_net::frame_error_s2c, qz_net::role_attr_error_s2c>(m_mgr, m_subs);
    m_subs += d->on(m_mgr, &M::recv_modify_name_gender_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_role_attr_init_s2c);
    m_subs += d->on(m_mgr, &M::recv_name_gender_modify_tag_update_s2c);
}

void ChangeRoleFramePacket::send_frame_update_c2s(int32_t frameId) {
    sendRequest(qz_net::frame_update_c2s(frameId));
}

void ChangeRoleFramePacket::send_modify_name_gender_c2s(const std::string& name, uint8_t gender) {
    sendRequest(qz_net::modify_name_gender_c2s(name, gender));
}

ChangeRoleFrameManager::ChangeRoleFrameManager() : m_packet(this) {
    WindowCalls<ChangeRoleFrameWnd> frames;
    frames.opened = [](ChangeRoleFrameWnd& wnd, const Args&) {
        wnd.setData(&Global::use<ChangeRoleFrameManager>().m_data);
    };
    registerWindow<ChangeRoleFrameWnd>(WndNameDefine::CHANGEROLEFRAME_WND_NAME, WindowLayer::Wnd,
                                       &ChangeRoleFrameManager::m_wnd, std::move(frames));
    registerWindow<ChangeRoleIconAndFrameWnd>(WndNameDefine::CHANGEROLEICONANDFRAME_WND_NAME, WindowLayer::Wnd,
                                              &ChangeRoleFrameManager::m_changewnd);
    WindowCalls<ChangeRoleGenderWnd> gender;
    gender.opened = [](ChangeRoleGenderWnd& wnd, const Args& list) {
        // When the opener passes no card mode, the window falls back to the one that hides the
        // card count.
        wnd.setData(argAt<int32_t>(list, 0, CHANGE_ROLE_GENDER_UNSHOWCARD));
    };
    registerWindow<ChangeRoleGenderWnd>(WndNameDefine::CHANGEROLEGENDER_WND_NAME, WindowLayer::Wnd,
                                        &ChangeRoleFrameManager::m_genderwnd, std::move(gender));
}

bool ChangeRoleFrameManager::getFrameIsHave(int32_t frameId) const {
    const auto& ids = m_data.p_frameIds;
    return std::find(ids.begin(), ids.end(), frameId) != ids.end();
}

// The gender window uses this number both for its card label and for the check in onConfirm, so
// the two agree.
int32_t ChangeRoleFrameManager::changeCardNum() {
    return static_cast<int32_t>(
        lord::costItems(static_cast<int32_t>(ItemDefine::Item_Cost_DetailType::CHANGE_NAME_CARD)).size());
}

void ChangeRoleFrameManager::onChangeCardNum() {
    // The card count is not cached, so a change matters only while the gender window is there to
    // show it.
    if (m_genderwnd) {
        m_genderwnd->onChangeCardNum();
    }
}

void ChangeRoleFrameManager::send_modify_name_gender_c2s(const std::string& name, int32_t gender) {
    // Only 1 is sent as 1; any other value, such as 2 or -1, goes out as 0. Comparing before the
    // cast keeps a larger number from being cut down to a misleading byte.
    m_packet.send_modify_name_gender_c2s(name, static_cast<uint8_t>(gender == 1 ? 1 : 0));
}

void ChangeRoleFrameManager::recv_frame_init_s2c(const qz_net::frame_init_s2c& msg) {
    // The init message replaces the whole list, while recv_frame_add_s2c appends to it. Ids listed
    // twice make no difference to getFrameIsHave, which looks for the first match.
    m_data.p_frameIds = msg.frameids;
}

void ChangeRoleFrameManager::recv_frame_add_s2c(const qz_net::frame_add_s2c& msg) {
    m_data.p_frameIds.insert(m_data.p_frameIds.end(), msg.frameids.begin(), msg.frameids.end());
}

void ChangeRoleFrameManager::recv_frame_update_s2c(const qz_net::frame_update_s2c& msg) {
    // The frame can be shown in either window, so each one that exists is told. The owned list
    // stays as it is, because wearing a frame doesn't change what is owned.
    if (m_changewnd) {
        m_changewnd->onChangeSuccess(msg.cur_frameid);
    }
    if (m_wnd) {
        m_wnd->onChangeSuccess(msg.cur_frameid);
    }
    lord::flyTipKey("ROLEINFO_LANGUAGE_FRAME_CHANGE_SUCCESS_TIP_STR");
}

void ChangeRoleFrameManager::recv_modify_name_gender_success_s2c(const qz_net::modify_name_gender_success_s2c&) {
    // The server's attribute push came first: the player's attributes hold the new name and gender.
    auto& mc = Global::use<MainCharManager>();
    // The lord's data holds its own name, which has to be brought into line with the attribute.
    // There may be no lord data yet, and then this step is skipped.
    if (const auto& lordData = Global::use<MainLordManager>().getMainLordData()) {
        lordData->update(AttrKeyDefine::ATTR_NAME, mc.getAttrValue(AttrKeyDefine::ATTR_NAME));
    }
    // The reply's content is not used, so the gender reported to analytics is the one now in the
    // player's attributes.
    FireBaseUtils::select_sex(mc.getAttrValueInt32(AttrKeyDefine::ATTR_GENDER));
    Global::use<PopWindowManager>().hide(WndNameDefine::CHANGEROLEGENDER_WND_NAME, {});
    lord::flyTipKey("CHANGE_NAME_AND_GENDER_SUCCESS_TIP_STR");
    PlayerHooks::call("tutorial trigger", &PlayerServices::TriggerEvent, GuideTriggerType::ChangeName,
                      std::string("1"));
}

void ChangeRoleFrameManager::recv_role_attr_init_s2c(const qz_net::role_attr_init_s2c& msg) {
    // Both this message and the later tag update overwrite the same value. While it is 0,
    // getIsFirstchangename answers true.
    m_data.p_name_gender_modify_tag = msg.name_gender_modify_tag;
}

void ChangeRoleFrameManager::recv_name_gender_modify_tag_update_s2c(
    const qz_net::name_gender_modify_tag_update_s2c& msg) {
    m_data.p_name_gender_modify_tag = msg.name_gender_modify_tag;
}

} // namespace kt
