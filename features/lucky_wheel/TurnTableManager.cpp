/*
 * Keeps track of which wheel levels the lord has already spun and works out from that what is
 * left. The server's init message fills the state and each turn message adds a level, then informs
 * the open window and the main screen's button. The answers are not stored: they are computed on
 * request from the received levels, the level table and, for some, the lord's current level.
 */
#include "features/lucky_wheel/TurnTableManager.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/AttrKeyDefine.h"
#include "defs/MainUIDefine.h"
#include "features/lucky_wheel/TurnTableWnds.h"
#include "features/mainui/UICenterManager.h"
#include "features/player/MainLordManager.h"
#include "net/NetMsgDispatch.h"
#include "net/SendRequest.h"
#include "tables/RowIds.h"
#include "tables/wheel_vip_chat.h"
#include "ui/fly/ErrorTips.h"

#include <algorithm>
#include <atomic>

namespace kt {

// ---------------------------------------------------------------- state

std::vector<int32_t> TurnTableData::levels() {
    std::vector<int32_t> out;
    Proto::turntable_proto::Instance().ListItem([&](const Proto::turntable_protoItem& row) {
        if (auto id = Proto::decimalRowId<Proto::turntable_proto>(row.id)) {
            out.push_back(*id);
        }
    });
    // The callers rely on ascending order: they stop at the first level too high, take the first
    // match, or use the last entry as the highest.
    std::sort(out.begin(), out.end());
    if (out.empty()) {
        static std::atomic<bool> logged{false};
        // These queries can run often, so an empty table is logged once per run.
        if (!logged.exchange(true)) {
            LoggerHelper::Error("turntable_proto has no wheel level; the lucky wheel has nothing to spin");
        }
    }
    return out;
}

int32_t TurnTableData::getMaxRecvedLevel() const {
    return m_recved_list.empty() ? 0 : *std::max_element(m_recved_list.begin(), m_recved_list.end());
}

// With levels 10, 20, 30 and 10 received, this gives 20. Once 30 is received it stays at 30.
int32_t TurnTableData::getCurrentLevel() const {
    const int32_t r = getMaxRecvedLevel();
    for (int32_t level : levels()) {
        if (level > r) {
            return level;
        }
    }
    return r;
}

// Counts open levels not yet received: with levels 10, 20, 30, lord level 25 and 10 received, only
// 20 counts, so 1.
int32_t TurnTableData::getLeftTimes(int32_t lordLevel) const {
    int32_t left = 0;
    for (int32_t level : levels()) {
        if (level > lordLevel) {
            break;
        }
        if (std::find(m_recved_list.begin(), m_recved_list.end(), level) == m_recved_list.end()) {
            ++left;
        }
    }
    return left;
}

int32_t TurnTableData::getNextOpenLevel(int32_t lordLevel) const {
    const int32_t r = getMaxRecvedLevel();
    const std::vector<int32_t> all = levels();
    for (int32_t level : all) {
        if (level > r && level > lordLevel) {
            return level;
        }
    }
    // No level lies beyond both limits, so the highest one is returned, or 0 for an empty table.
    return all.empty() ? 0 : all.back();
}

bool TurnTableData::getIsAllFinish() const {
    const std::vector<int32_t> all = levels();
    // An empty table counts as finished. Otherwise only the highest received level is compared.
    return all.empty() || getMaxRecvedLevel() == all.back();
}

// ---------------------------------------------------------------- messages

TurnTablePacket::TurnTablePacket(TurnTableManager* mgr) : ManagerPacket(mgr) {
    auto d = QZNetLib::NetMsgDispatch::Instance();
    onErrorTips<qz_net::turntable_error_s2c>(m_mgr, m_subs);
    m_subs += d->on(m_mgr, &M::recv_turntable_init_s2c);
    m_subs += d->on(m_mgr, &M::recv_turntable_turn_s2c);
}

void TurnTablePacket::send_turntable_turn_c2s(int32_t level) {
    sendRequest(qz_net::turntable_turn_c2s(level), true);
}

// ---------------------------------------------------------------- manager

TurnTableManager::TurnTableManager() : m_packet(this) {}

TurnTableManager::~TurnTableManager() = default;

int32_t TurnTableManager::lordLevel() {
    if (!Global::get<MainLordManager>()) {
        // Without a lord manager the level is 0, so no positive wheel level counts as open.
        return 0;
    }
    return Global::get<MainLordManager>()->getAttrValueInt32(AttrKeyDefine::ATTR_LEVEL);
}

int32_t TurnTableManager::getLeftTimes() const {
    return m_data.getLeftTimes(lordLevel());
}

int32_t TurnTableManager::getNextOpenLevel() const {
    return m_data.getNextOpenLevel(lordLevel());
}

void TurnTableManager::onCloseRewardWnd() {
    if (m_wnd) {
        m_wnd->onCloseRewardWnd();
    }
}

void TurnTableManager::recv_turntable_init_s2c(const qz_net::turntable_init_s2c& msg) {
    m_data.initData(msg);
}

void TurnTableManager::recv_turntable_turn_s2c(const qz_net::turntable_turn_s2c& msg) {
    // The level is recorded first, so the window and the button refresh find it already received.
    m_data.addData(msg.level);
    if (m_wnd) {
        m_wnd->onTurnSuccess(msg);
    }
    if (Global::get<UICenterManager>()) {
        Global::get<UICenterManager>()->UpdateBtnVisible(std::string(MainUIDefine::ZHUANPANTIP));
    }
}

} // namespace kt
