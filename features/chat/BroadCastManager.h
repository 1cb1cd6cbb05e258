#pragma once
// System broadcasts: the server names a row of broadcast_proto and sends typed parameters; the
// row's template is filled with them (players, teams, outposts, war points, cities and gatherings
// become coloured text or links) and the text goes into a chat channel as a broadcast message or
// onto the scrolling announcement line.
#include "core/BaseManager.h"
#include "engine/Signal.h"
#include "net/ManagerPacket.h"
#include "protocol/broadcast.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kt {

class BroadCastManager;

class BroadCastPacket : public ManagerPacket<BroadCastManager> {
public:
    explicit BroadCastPacket(BroadCastManager* mgr);
};

class BroadCastManager : public BaseManager<BroadCastManager> {
public:
    BroadCastManager();

    void recv_system_broadcast_s2c(const qz_net::system_broadcast_s2c& msg);
    void showServerBroadcast();
    // The template with every placeholder replaced, taking the parameters in order.
    std::string analysisTempStr(std::string_view tmpl);
    // One placeholder ("kind|colour|text") as text; empty when it shows nothing.
    std::string organizeData(const std::vector<std::string>& parts);
    // The value of the first attribute with the key; none when absent.
    static const qz_net::KvValue* getValue(const std::vector<qz_net::kvobject>& detail, int32_t key);
    // The value as a number or a text; 0 or empty for a missing or unconvertible value.
    static int64_t valueNumber(const std::vector<qz_net::kvobject>& detail, int32_t key);
    static std::string valueText(const std::vector<qz_net::kvobject>& detail, int32_t key);

    const qz_net::system_broadcast_s2c& serverData() const { return m_serverdata; }
    const std::deque<qz_net::rkv>& params() const { return m_params; }
    int64_t roleId() const { return m_roleId; }

private:
    BroadCastPacket m_packet;
    qz_net::system_broadcast_s2c m_serverdata;
    std::deque<qz_net::rkv> m_params;
    int64_t m_roleId = 0;
};

} // namespace kt
