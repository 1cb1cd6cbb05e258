#pragma once
// The server's ranking lists. The overview asks for the player's own place in every ranking; a
// detail list is fetched once per stay in the overview and cached by ranking type until the
// overview closes. A cached list is shared with the detail window that shows it, so emptying the
// cache never takes a list from under an open window.
#include "core/BaseManager.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "net/ManagerPacket.h"
#include "protocol/ranking_racing.h"
#include "protocol/records.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace kt {

class RankManager;
class RankWnd;
class RankDetailWnd;

using RankListPtr = std::shared_ptr<const qz_net::rank_infos_s2c>;

class RankPacket : public ManagerPacket<RankManager> {
public:
    explicit RankPacket(RankManager* mgr);
    void send_rank_query_self_indexs_c2s();
    void send_rank_infos_c2s(uint8_t type);
};

class RankData {
public:
    // A newer list of a type replaces the older.
    void AddRankData(RankListPtr msg);
    RankListPtr GetRankData(int32_t type) const;
    void Clear() { m_rankdatas.clear(); }
    size_t size() const { return m_rankdatas.size(); }

private:
    std::map<int32_t, RankListPtr> m_rankdatas;
};

// One row of a detail list as the cells show it.
struct RankVo {
    RankVo(const qz_net::msg_rank_info& info, int32_t type);

    int32_t p_type = 0;
    int32_t p_index = 0;
    int64_t rank_id = 0;
    int32_t p_additional_id = 0;
    int32_t p_quality = 0;
    int32_t p_rank_value = 0;
    int64_t p_roleid = 0;
    std::string p_rolename;
    int32_t p_vip_level = 0;
    int32_t p_title = 0;
    int32_t p_level = 0;
    int64_t p_fightvalue = 0;
    qz_net::display_role p_roleInfo;
    std::string p_servername;
};

class RankManager : public BaseManager<RankManager> {
public:
    RankManager();
    ~RankManager() override;

    RankListPtr GetRankData(int32_t type) const { return m_data.GetRankData(type); }
    const RankData& data() const { return m_data; }
    void clearCache() { m_data.Clear(); }

    void send_rank_query_self_indexs_c2s() { m_packet.send_rank_query_self_indexs_c2s(); }
    // Only the low 8 bits of the type go on the wire.
    void send_rank_infos_c2s(int32_t type) { m_packet.send_rank_infos_c2s(static_cast<uint8_t>(type & 0xFF)); }

    void recv_rank_infos_s2c(const qz_net::rank_infos_s2c& msg);
    void recv_rank_self_indexs_s2c(const qz_net::rank_self_indexs_s2c& msg);

    engine::Ref<RankWnd> m_rankwnd;
    engine::Ref<RankDetailWnd> m_rankDetailwnd;

private:
    RankPacket m_packet;
    RankData m_data;
};

// The overview and detail windows, with each start's window manager.
void registerRankWindows();

} // namespace kt
