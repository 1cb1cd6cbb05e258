/*
 * Keeps the event's last server state and turns it, together with the two event tables, into the
 * row objects the windows draw. Server messages enter through the packet's subscriptions, go to
 * the manager's recv handlers, are stored in the shared data object, and then refresh the button
 * and the event window if it is there. Requests go the other way, from a window or the main screen
 * through the manager to the packet. A handler has to store the new state before it refreshes or
 * opens anything, because windows and tip sources read the data back rather than receive it.
 */
#include "features/speedup_gift/SpeedUpGiftManager.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "core/util/TimeUtils.h"
#include "defs/MainUIDefine.h"
#include "defs/RewardGetDefine.h"
#include "defs/SpeedUpGiftDefine.h"
#include "defs/WndNameDefine.h"
#include "features/items/ItemVo.h"
#include "features/mainui/MainUITipKeys.h"
#include "features/mainui/UICenterManager.h"
#include "features/player/TipSources.h"
#include "features/speedup_gift/SpeedUpGiftWnds.h"
#include "net/NetMsgDispatch.h"
#include "net/SendRequest.h"
#include "tables/RowIds.h"
#include "tables/skill_action_speedup.h"
#include "ui/fly/ErrorTips.h"
#include "ui/utils/UIUtils.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/RewardWnd.h"
#include "ui/windows/WindowRegistration.h"

#include <algorithm>

namespace kt {

namespace {

using GiftStatus = SpeedUpGiftDefine::Status;

// The rewards of a table row as table-only items; a pair without item and count is left out.
std::vector<std::shared_ptr<ItemVo>> rewardItems(const Proto::IntegerListList& pairs, std::string_view table,
                                                 std::string_view row) {
    std::vector<std::shared_ptr<ItemVo>> out;
    for (const auto& pair : pairs) {
        // A pair needs both item and count: {1001} is logged and dropped, while {1001, 5} becomes
        // an item with a count of 5.
        if (!pair || pair->size() < 2) {
            LoggerHelper::ErrorF("{} row {}: a reward without item and count is left out", table, row);
            continue;
        }
        auto vo = std::make_shared<ItemVo>();
        if (::kt::Status s = vo->initDataByProtoId(pair->at(0), pair->at(1), 0); !s) {
            LoggerHelper::ErrorF("{} row {}: reward {} cannot be shown: {}", table, row, pair->at(0),
                                 s.error().message);
        }
        // An item whose set-up failed is still added, so the rewards after it keep their places in
        // the row.
        out.push_back(std::move(vo));
    }
    return out;
}

} // namespace

// Data.

void SpeedUpGiftData::initdata(uint8_t act_tag, const std::vector<int32_t>& already_list, int32_t left_sec,
                               int32_t total_seconds) {
    // All fields are written before the tip is refreshed, since the tip source registered under
    // the same key answers from m_already_list and m_total_sec.
    m_act_tag = act_tag;
    m_already_list = already_list;
    m_left_sec = left_sec;
    m_total_sec = total_seconds;
    // The arrival time goes with m_left_sec: the time left is derived from the two, so one must
    // not be changed without the other.
    m_syncTime = TimeUtils::GetTime();
    if (Global::get<UICenterManager>()) {
        Global::use<UICenterManager>().UpdataTips(std::string(MainUIDefine::SPEED_UP_GIFT_TIP), false);
    }
}

int32_t SpeedUpGiftData::getActivityLeftTime() const {
    // With 600 seconds left on arrival, a call 45 seconds later gives 555. Nothing is stored, so
    // it can be called every frame.
    return TimeUtils::getLeftTime(m_syncTime, m_left_sec);
}

bool SpeedUpGiftData::hasRewarded(int32_t id) const {
    return std::find(m_already_list.begin(), m_already_list.end(), id) != m_already_list.end();
}

bool SpeedUpGiftData::checkReward() const {
    bool reached = false;
    Proto::speedup_gift_proto::Instance().ListItem([&](const Proto::speedup_gift_protoItem& row) {
        // ListItem goes on through the remaining rows after a hit, so the flag makes them return
        // early and keeps a later row from overwriting true with false. A total equal to the
        // step's time counts as reached: at 3600 seconds a step of 3600 passes and one of 3601
        // does not.
        if (reached || row.time > m_total_sec) {
            return;
        }
        const auto id = Proto::decimalRowId<Proto::speedup_gift_proto>(row.id);
        // A row whose id does not convert leaves the flag false and the search goes on, which
        // matches getSpeedUpCellData, where such a row gets no cell.
        reached = id && !hasRewarded(*id);
    });
    return reached;
}

std::vector<std::shared_ptr<SpeedUpContentCellVo>> SpeedUpGiftData::getSpeedUpCellData() const {
    std::vector<std::shared_ptr<SpeedUpContentCellVo>> out;
    Proto::speedup_gift_proto::Instance().ListItem([&](const Proto::speedup_gift_protoItem& row) {
        const auto id = Proto::decimalRowId<Proto::speedup_gift_proto>(row.id);
        if (!id) {
            return;
        }
        auto vo = std::make_shared<SpeedUpContentCellVo>();
        vo->p_id = *id;
        vo->p_time = row.time;
        vo->p_itemlist = rewardItems(row.reward, "speedup_gift_proto", row.id);
        // The claimed list is asked first, so a claimed step stays REWARDED whatever the total is.
        // With a total of 3600, an unclaimed step of 3600 is ACHIEVED and one of 7200 is
        // NOT_ACHIEVE.
        vo->p_status = static_cast<int32_t>(hasRewarded(*id)          ? GiftStatus::REWARDED
                                            : m_total_sec >= row.time ? GiftStatus::ACHIEVED
                                                                      : GiftStatus::NOT_ACHIEVE);
        out.push_back(std::move(vo));
    });
    return out;
}

std::vector<std::shared_ptr<SpeedUpRankCellVo>> SpeedUpGiftData::getSpeedUpRankData() const {
    std::vector<std::shared_ptr<SpeedUpRankCellVo>> out;
    // The pointer can be followed without a check: it starts as an empty list and is only ever
    // replaced by a newly made one. Rows keep the order in which the server sent them, and the
    // rank shown is the server's index, not the position in the list.
    for (const auto& info : *m_rank_info) {
        auto vo = std::make_shared<SpeedUpRankCellVo>();
        vo->p_name = info.role.rolename;
        vo->p_rank = info.index;
        vo->p_time = info.rank_value;
        out.push_back(std::move(vo));
    }
    return out;
}

std::vector<std::shared_ptr<SpeedUpPreviewCellVo>> SpeedUpGiftData::getSpeedUpPreviewData() const {
    std::vector<std::shared_ptr<SpeedUpPreviewCellVo>> out;
    Proto::speedup_gift_rank_proto::Instance().ListItem([&](const Proto::speedup_gift_rank_protoItem& row) {
        auto vo = std::make_shared<SpeedUpPreviewCellVo>();
        // The title uses only the first number of the rank area. A band without one is still
        // listed, with its rewards and an empty title.
        if (row.rankarea.size() > 0) {
            vo->p_ranktitle = UIUtils::lanStr("SPEEDUP_GIFT_PREVIEW_NO", {std::to_string(row.rankarea[0])});
        } else {
            LoggerHelper::ErrorF("speedup_gift_rank_proto row {}: no rank area; the band has no title", row.id);
        }
        vo->p_itemlist = rewardItems(row.rewards, "speedup_gift_rank_proto", row.id);
        out.push_back(std::move(vo));
    });
    return out;
}

void SpeedUpGiftData::initRankData(int32_t selfindex, std::vector<qz_net::msg_rank_info> rank) {
    // Own rank as sent by the server; the event window shows 0 as unranked.
    m_self_rank = selfindex;
    // A new list: a window still drawing the old one keeps it.
    m_rank_info = std::make_shared<const std::vector<qz_net::msg_rank_info>>(std::move(rank));
}

// Packet.

SpeedUpGiftPacket::SpeedUpGiftPacket(SpeedUpGiftManager* mgr) : ManagerPacket(mgr) {
    // This runs while the manager is still being constructed, before its m_data member exists, so
    // it only registers handlers and must not call into the manager.
    auto d = QZNetLib::NetMsgDispatch::Instance();
    onErrorTips<qz_net::speedup_gift_error_s2c>(m_mgr, m_subs);
    m_subs += d->on(m_mgr, &M::recv_speedup_gift_init_s2c);
    m_subs += d->on(m_mgr, &M::recv_speedup_gift_reinit_s2c);
    m_subs += d->on(m_mgr, &M::recv_speedup_gift_update_s2c);
    m_subs += d->on(m_mgr, &M::recv_speedup_gift_reward_success_s2c);
    m_subs += d->on(m_mgr, &M::recv_speedup_gift_rank_s2c);
}

void SpeedUpGiftPacket::send_speedup_gift_reward_c2s(int32_t id) {
    // Nothing is marked as claimed here. The step changes only when a server message brings a new
    // claimed list.
    sendRequest(qz_net::speedup_gift_reward_c2s(id), true);
}

void SpeedUpGiftPacket::send_speedup_gift_rank_c2s() {
    sendRequest(qz_net::speedup_gift_rank_c2s{}, true);
}

// Manager.

SpeedUpGiftManager::SpeedUpGiftManager() : m_packet(this) {
    const std::string key(MainUIDefine::SPEED_UP_GIFT_TIP);
    // Two sources hang on one key: the plain key answers whether a reward is waiting, the button
    // key whether the event is open. Both look the manager up when asked, so they report the
    // current state, and m_tips holds their connections as a member of the manager.
    m_tips += TipSources::add(key, [] { return Global::use<SpeedUpGiftManager>().getTipsVisiable(); });
    m_tips += TipSources::add(MainUITipKeys::button(key),
                              [] { return Global::use<SpeedUpGiftManager>().checkSpeedUpGiftOpen(); });
}

void registerSpeedUpGiftWindows() {
    // Both windows get the event's data and the item cell template; the caller's arguments are
    // not used.
    LayoutWindowCalls<SpeedUpGiftWnd> main;
    // The argument order is fixed by the windows' setData, which reads the data at 0 and the item
    // template at 1. If fewer than two objects arrive, the template is null and the rows show
    // their texts without rewards.
    main.opened = [](SpeedUpGiftWnd& w, const std::vector<engine::GameObject*>& objs, const Args&) {
        w.setMyWndname(std::string(WndNameDefine::SPEEDUPGIFT_WND_NAME));
        w.setData({Global::use<SpeedUpGiftManager>().sharedData(), objs.size() > 1 ? objs[1] : nullptr});
    };
    // The handlers reach the window through m_wnd, and the ranking answer uses it to choose
    // between refreshing and opening.
    registerWindow<SpeedUpGiftWnd>(WndNameDefine::SPEEDUPGIFT_WND_NAME, WindowLayer::Wnd, &SpeedUpGiftManager::m_wnd,
                                   std::move(main));
    LayoutWindowCalls<SpeedUpGiftPreviewWnd> preview;
    preview.opened = [](SpeedUpGiftPreviewWnd& w, const std::vector<engine::GameObject*>& objs, const Args&) {
        w.setMyWndname(std::string(WndNameDefine::SPEEDUPPREVIEW_WND_NAME));
        w.setData({Global::use<SpeedUpGiftManager>().sharedData(), objs.size() > 1 ? objs[1] : nullptr});
    };
    registerWindow<SpeedUpGiftPreviewWnd>(WndNameDefine::SPEEDUPPREVIEW_WND_NAME, WindowLayer::Wnd,
                                          &SpeedUpGiftManager::m_previewWnd, std::move(preview));
}

void SpeedUpGiftManager::refreshButton() {
    if (Global::get<UICenterManager>()) {
        Global::use<UICenterManager>().UpdateBtnVisible(std::string(MainUIDefine::SPEED_UP_GIFT_TIP));
    }
}

void SpeedUpGiftManager::recv_speedup_gift_init_s2c(const qz_net::speedup_gift_init_s2c& msg) {
    m_data->initdata(msg.act_tag, msg.already_list, msg.left_sec, msg.total_seconds);
    refreshButton();
}

void SpeedUpGiftManager::recv_speedup_gift_reinit_s2c(const qz_net::speedup_gift_reinit_s2c& msg) {
    m_data->initdata(msg.act_tag, msg.already_list, msg.left_sec, msg.total_seconds);
    refreshButton();
}

void SpeedUpGiftManager::recv_speedup_gift_update_s2c(const qz_net::speedup_gift_update_s2c& msg) {
    m_data->initdata(msg.act_tag, msg.already_list, msg.left_sec, msg.total_seconds);
    if (m_wnd) {
        // Rebuilds the step rows from the state just stored, so a step that the new total reaches
        // becomes claimable on screen.
        m_wnd->UpdateContent(false);
    }
    refreshButton();
}

void SpeedUpGiftManager::recv_speedup_gift_reward_success_s2c(const qz_net::speedup_gift_reward_success_s2c& msg) {
    if (!msg.items.empty() && Global::get<PopWindowManager>()) {
        openRewardWnd(msg.items);
    }
    // Only the claimed list is replaced; the total and the countdown stay as they were. It has to
    // come before UpdateContent, which would otherwise draw the claimed step with its button
    // again.
    m_data->UpdateStatus(msg.already_list);
    refreshButton();
    if (m_wnd) {
        m_wnd->UpdateContent(false);
    }
}

void SpeedUpGiftManager::recv_speedup_gift_rank_s2c(const qz_net::speedup_gift_rank_s2c& msg) {
    // Stored before the window is opened, because its initWnd fills the ranking from this data.
    m_data->initRankData(msg.self_index, msg.rank);
    if (m_wnd) {
        m_wnd->updateRank();
    } else if (Global::get<PopWindowManager>()) {
        // With no window there, the answer itself opens it, so asking for the ranking is how the
        // event is entered. The argument list is empty because the registration supplies the data
        // and the template.
        Global::use<PopWindowManager>().open(WndNameDefine::SPEEDUPGIFT_WND_NAME, {});
    }
}

} // namespace kt
