#pragma once
// The technology feature's manager: keeps the player's technology records as the server sends
// them, sends the research request, registers the technology windows and keeps the open ones, and
// tells the client through the event bus when a research starts and when a level is reached.
// What may be researched is the rules' business (TechUtils) and, in the end, the server's.
#include "core/BaseManager.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "features/tech/TechData.h"
#include "features/tech/TechWindows.h"
#include "net/ManagerPacket.h"

#include <cstdint>
#include <vector>

namespace qz_net {
struct tech_error_s2c;
struct tech_init_s2c;
struct tech_reinit_s2c;
struct tech_update_s2c;
struct tech_add_s2c;
struct tech_upgrade_success_s2c;
struct tech_delete_s2c;
struct tech_start_upgrade_s2c;
} // namespace qz_net

namespace kt {

class TechManager;
class TechBuildingWnd;
class TechHeroListWnd;
class TechLevelUpWnd;
class TechInfoWnd;
class TechDetailWnd;

class TechPacket : public ManagerPacket<TechManager> {
public:
    explicit TechPacket(TechManager* mgr);
    void send_tech_upgrade_c2s(int32_t id, uint8_t is_immediately);
};

class TechManager : public BaseManager<TechManager> {
public:
    TechManager();

    TechVoPtr getTechDataByTechId(int32_t id) const { return m_data.getTechDataByTechId(id); }
    std::vector<TechVoPtr> getTechDataByType(int32_t type) const { return m_data.getTechDataByType(type); }
    // Whether a research queue is free.
    bool getIsCanUpGrade() const;
    // 0 starts a research in a queue, 1 finishes the level at once for gold.
    void send_tech_upgrade_c2s(int32_t id, uint8_t is_immediately) {
        m_packet.send_tech_upgrade_c2s(id, is_immediately);
    }

    void recv_tech_init_s2c(const qz_net::tech_init_s2c& msg);
    void recv_tech_reinit_s2c(const qz_net::tech_reinit_s2c& msg);
    void recv_tech_update_s2c(const qz_net::tech_update_s2c& msg);
    void recv_tech_add_s2c(const qz_net::tech_add_s2c& msg);
    void recv_tech_upgrade_success_s2c(const qz_net::tech_upgrade_success_s2c& msg);
    void recv_tech_delete_s2c(const qz_net::tech_delete_s2c& msg);
    void recv_tech_start_upgrade_s2c(const qz_net::tech_start_upgrade_s2c& msg);

    TechData& data() { return m_data; }

    engine::Ref<TechBuildingWnd> m_techbuildingwnd;
    engine::Ref<TechHeroListWnd> m_herolistwnd;
    engine::Ref<TechLevelUpWnd> m_levelupwnd;
    engine::Ref<TechInfoWnd> m_techinfownd;
    engine::Ref<TechDetailWnd> m_techdetailwnd;

private:
    TechData m_data;
    TechPacket m_packet;
};

} // namespace kt
