#pragma once
// The event reminders: the server's list of activities open to the player, which decides every
// activity list, and a few reminder states, of which the client reads the restricted gift's (9).
#include "core/BaseManager.h"
#include "engine/Signal.h"
#include "net/ManagerPacket.h"
#include "protocol/social_page.h"

#include <cstdint>
#include <map>
#include <vector>

namespace kt {

class ActivityTipManager;

class ActivityTipPacket : public ManagerPacket<ActivityTipManager> {
public:
    explicit ActivityTipPacket(ActivityTipManager* mgr);
    void send_event_reminder_check_c2s(int32_t type);
};

struct ActivityTipData {
    std::map<int32_t, int32_t> m_tipsData;
    std::vector<int32_t> m_open_activity;
};

class ActivityTipManager : public BaseManager<ActivityTipManager> {
public:
    ActivityTipManager();

    bool getIsHaveTip(int32_t type) const;
    bool getActivityIsOpen(int32_t activityId) const;
    void send_event_reminder_check_c2s(int32_t type) { m_packet.send_event_reminder_check_c2s(type); }

    void recv_event_reminder_init_s2c(const qz_net::event_reminder_init_s2c& msg);
    void recv_event_reminder_update_list_s2c(const qz_net::event_reminder_update_list_s2c& msg);
    void recv_event_reminder_update_s2c(const qz_net::event_reminder_update_s2c& msg);

    const ActivityTipData& data() const { return m_data; }

private:
    void replace(const std::vector<qz_net::event_rmder>& rmders, const std::vector<int32_t>& open);
    ActivityTipPacket m_packet;
    ActivityTipData m_data;
};

} // namespace kt
