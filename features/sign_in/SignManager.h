#pragma once
// The monthly sign-in as the server reports it: the days of the current server month that are
// signed and the accumulated-reward boxes taken this month. The server decides every sign, make-up
// and box; the client shows the state, offers the request that fits a tapped day or box, and shows
// the rewards. Today is always the day of the server clock, read in UTC.
#include "core/BaseManager.h"
#include "defs/SignDefine.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "net/ManagerPacket.h"
#include "protocol/sign_in_speedup.h"

#include <cstdint>
#include <vector>

namespace kt {

class SignManager;
class SignWnd;
class SignRepairWnd;
class SignAccRewardWnd;

class SignData {
public:
    void initSignData(const qz_net::sign_in_init_s2c& msg) { initData(msg.signed_days, msg.received_acc); }
    void refreshData(const qz_net::sign_in_update_s2c& msg) { initData(msg.signed_days, msg.received_acc); }
    void initData(const std::vector<int32_t>& signed_days, const std::vector<int32_t>& received_acc);
    void addSignData(int32_t day) { m_signedDays.push_back(day); }
    void addReceiveAccData(int32_t accId) { m_getrewardIds.push_back(accId); }

    // The entries of the signed list, as the server sent them (a day sent twice counts twice).
    int32_t getAccSignNum() const { return static_cast<int32_t>(m_signedDays.size()); }
    bool getIsSignByDay(int32_t day) const;
    SignDefine::SignAccRewardType getAccReceiveRewardType(int32_t accId) const;
    bool getIsReceiveAccGet(int32_t accId) const;
    bool getIsCanGet(int32_t accId) const;

    const std::vector<int32_t>& signedDays() const { return m_signedDays; }
    const std::vector<int32_t>& receivedBoxes() const { return m_getrewardIds; }

private:
    std::vector<int32_t> m_signedDays;
    std::vector<int32_t> m_getrewardIds;
};

class SignPacket : public ManagerPacket<SignManager> {
public:
    explicit SignPacket(SignManager* mgr);
    void send_sign_in_sign_c2s(int32_t sign_day);
    void send_sign_in_remedy_c2s(int32_t sign_day);
    void send_sign_in_receive_acc_c2s(int32_t day_acc);
};

class SignManager : public BaseManager<SignManager> {
public:
    SignManager();
    ~SignManager() override;

    bool getIsSignByDay(int32_t day) const { return m_data.getIsSignByDay(day); }
    int32_t getAccSignNum() const { return m_data.getAccSignNum(); }
    SignDefine::SignAccRewardType getAccReceiveRewardType(int32_t accId) const {
        return m_data.getAccReceiveRewardType(accId);
    }
    // The signed days a box needs: its id, or the days of the current server month for box 0.
    static int32_t getAccNeedSignDay(int32_t accId);
    bool getIsHaveCangetAccReward() const;
    bool getTipVisible() const;

    void send_sign_in_sign_c2s(int32_t day) { m_packet.send_sign_in_sign_c2s(day); }
    void send_sign_in_remedy_c2s(int32_t day) { m_packet.send_sign_in_remedy_c2s(day); }
    void send_sign_in_receive_acc_c2s(int32_t day_acc) { m_packet.send_sign_in_receive_acc_c2s(day_acc); }

    void recv_sign_in_init_s2c(const qz_net::sign_in_init_s2c& msg);
    void recv_sign_in_update_s2c(const qz_net::sign_in_update_s2c& msg);
    void recv_sign_in_signed_update_s2c(const qz_net::sign_in_signed_update_s2c& msg);
    void recv_sign_in_acc_update_s2c(const qz_net::sign_in_acc_update_s2c& msg);
    void recv_sign_in_rewards_s2c(const qz_net::sign_in_rewards_s2c& msg);

    // The server clock's day changed (after it took the new time).
    void onDayChange();
    // Asks the activity hub to redraw the sign-in's red dots.
    void updateTipVisible();

    const SignData& data() const { return m_data; }

    engine::Ref<SignWnd> m_signwnd;
    engine::Ref<SignRepairWnd> m_signrepairwnd;
    engine::Ref<SignAccRewardWnd> m_accrewardwnd;

private:
    SignPacket m_packet;
    SignData m_data;
};

// Today's day of the month, the month and the days of the month, by the server clock in UTC.
int32_t signToday();
int32_t signCurrentMonth();
int32_t signCurrentMaxDay();

} // namespace kt
