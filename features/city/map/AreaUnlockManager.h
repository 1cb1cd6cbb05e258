#pragma once
// Opening parts of the main city by beating outposts. An area opens when the outpost of its
// condition is beaten, a single building position (a grid) when its own outpost is; each kind is
// one chain of outposts linked by their next level, and the server reports the last beaten and
// the next outpost of each chain. The manager keeps that progress, answers whether an outpost,
// an area or a position is open, sends the challenge and click requests, hands battle results to
// the battle flow, and registers the window that announces a newly opened area.
#include "core/BaseManager.h"
#include "defs/WndNameDefine.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "net/ManagerPacket.h"

#include <cstdint>

namespace qz_net {
struct area_unlock_error_s2c;
struct area_unlock_init_s2c;
struct area_unlock_update_s2c;
struct area_unlock_update_last_click_s2c;
struct area_unlock_result_s2c;
struct grid_unlock_error_s2c;
struct grid_unlock_init_s2c;
struct grid_unlock_update_s2c;
struct grid_unlock_result_s2c;
} // namespace qz_net

namespace kt {

class AreaUnlockManager;
class AreaUnlockNewAreaOpenWnd;

// Outpost ids of both chains; 0 is none.
struct AreaUnlockData {
    int32_t p_last_click_outpostid = 0;
    int32_t p_last_beaten_outpostid = 0;
    int32_t p_next_outpostid = 0;
    int32_t p_last_building_beaten_outpostid = 0;
    int32_t p_next_building_outpostid = 0;

    void initData(const qz_net::area_unlock_init_s2c& msg);
    void updateProgress(const qz_net::area_unlock_update_s2c& msg);
    void updateLastClickOutpostId(int32_t id) { p_last_click_outpostid = id; }
    void initBuildingUnLockData(const qz_net::grid_unlock_init_s2c& msg);
    void updateBuildingUnLockData(const qz_net::grid_unlock_update_s2c& msg);
};

class AreaUnlockPacket : public ManagerPacket<AreaUnlockManager> {
public:
    explicit AreaUnlockPacket(AreaUnlockManager* mgr);

    void send_area_unlock_challenge_c2s(int32_t outpost);
    void send_area_unlock_click_c2s(int32_t outpost);
    void send_grid_unlock_challenge_c2s(int32_t outpost);
};

class AreaUnlockManager : public BaseManager<AreaUnlockManager> {
public:
    static constexpr std::string_view NEW_AREA_OPEN_WND = WndNameDefine::AREAUNLOCK_NEWAREA_OPEN_WND_NAME;

    AreaUnlockManager();

    // Whether `outpost` is `last` or lies before it on its chain. A chain that breaks (a missing
    // row, its end) or loops before meeting `last` answers false.
    static bool chainReaches(int32_t outpost, int32_t last);

    bool getoutpostIdIsBeaten(int32_t outpost) const { return chainReaches(outpost, m_data.p_last_beaten_outpostid); }
    int32_t getLastBeatenoutpostid() const { return m_data.p_last_beaten_outpostid; }
    int32_t getNextoutpostid() const { return m_data.p_next_outpostid; }
    int32_t getLastClickoutpostid() const { return m_data.p_last_click_outpostid; }
    bool getoutpostIdIsCanBeat(int32_t outpost) const {
        return outpost == m_data.p_next_outpostid || getoutpostIdIsBeaten(outpost);
    }
    bool getoutpostIsClicked(int32_t outpost) const {
        return getoutpostIdIsBeaten(outpost) || chainReaches(outpost, m_data.p_last_click_outpostid);
    }
    // The area whose condition outpost is the next one (the last such row); 0 when none.
    int32_t getCurrentArea() const;
    // The first area whose condition outpost is `outpost`; 0 when none.
    static int32_t getAreaIdByOutpostId(int32_t outpost);
    bool getBuildingoutpostIdIsBeaten(int32_t outpost) const {
        return chainReaches(outpost, m_data.p_last_building_beaten_outpostid);
    }
    bool getBuildingIsBeatenByLocation(int32_t location) const;
    bool getBuildingOutPostIsAllBeaten() const { return m_data.p_next_building_outpostid == 0; }

    void send_area_unlock_challenge_c2s(int32_t outpost) { m_packet.send_area_unlock_challenge_c2s(outpost); }
    void send_area_unlock_click_c2s(int32_t outpost) { m_packet.send_area_unlock_click_c2s(outpost); }
    void send_grid_unlock_challenge_c2s(int32_t outpost) { m_packet.send_grid_unlock_challenge_c2s(outpost); }

    void recv_area_unlock_init_s2c(const qz_net::area_unlock_init_s2c& msg);
    void recv_area_unlock_update_s2c(const qz_net::area_unlock_update_s2c& msg);
    void recv_area_unlock_update_last_click_s2c(const qz_net::area_unlock_update_last_click_s2c& msg);
    void recv_area_unlock_result_s2c(const qz_net::area_unlock_result_s2c& msg);
    void recv_grid_unlock_init_s2c(const qz_net::grid_unlock_init_s2c& msg);
    void recv_grid_unlock_update_s2c(const qz_net::grid_unlock_update_s2c& msg);
    void recv_grid_unlock_result_s2c(const qz_net::grid_unlock_result_s2c& msg);

    AreaUnlockData& data() { return m_data; }
    const AreaUnlockData& data() const { return m_data; }

    engine::Ref<AreaUnlockNewAreaOpenWnd> m_areaopenwnd;

private:
    AreaUnlockPacket m_packet;
    AreaUnlockData m_data;
};

// The building manager's area queries, on the unlock progress and the area table.
namespace cityarea {
// The last area (table order) opened by the next area outpost; 0 when none.
int32_t getCurrentCanBeatArea();
bool getIsCanBeatAtArea(int32_t area);
// The area may be fought but the player has not acknowledged its cloud yet.
bool getIsUnCheckArea(int32_t area);
// Some area is still locked.
bool getIsHaveLockArea();
bool getIsUnLockAtArea(int32_t area);
} // namespace cityarea

} // namespace kt
