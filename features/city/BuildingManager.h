#pragma once
// The main city's buildings: owns the building store and the building requests, handles the
// building messages (store first, then the announcements and tips), holds the city building map
// while the city's building view exists and forwards camera moves, clicks and tip refreshes to it,
// remembers the map's state across scene changes and unlock battles, decides each building's
// function tip, and runs finishing a construction or level-up at once for gold.
#include "core/BaseManager.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "features/city/BuildingData.h"
#include "net/ManagerPacket.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace qz_net {
struct building_error_s2c;
struct building_init_s2c;
struct building_reinit_s2c;
struct building_update_data_s2c;
struct building_add_data_s2c;
struct building_delete_data_s2c;
struct building_construct_success_s2c;
struct building_upgrade_success_s2c;
struct building_start_construct_s2c;
struct building_start_upgrade_s2c;
struct building_start_remove_s2c;
struct building_remove_success_s2c;
} // namespace qz_net

namespace kt {

namespace engine {
class GameObject;
}
class BaseWnd;
class BuildingManager;
class BuildingMapView;

// Registers the building manager's level-up, construction and area windows into its slots. The
// manager calls it when it is made; the city's set-up, which sees the windows' folder, defines it.
void registerBuildingManagerWindows();

class BuildingPacket : public ManagerPacket<BuildingManager> {
public:
    explicit BuildingPacket(BuildingManager* mgr);

    void send_building_construct_c2s(int32_t type, int32_t location, uint8_t is_immediately);
    void send_building_upgrade_c2s(int32_t location, uint8_t is_immediately);
    void send_building_remove_c2s(int32_t location, uint8_t is_immediately);
};

class BuildingManager : public BaseManager<BuildingManager> {
public:
    using MapState = BuildingDefine::BuildingMapState;

    BuildingManager();

    // Requests (locking, with a fresh key).
    void send_building_construct_c2s(int32_t type, int32_t location, uint8_t is_immediately) {
        m_packet.send_building_construct_c2s(type, location, is_immediately);
    }
    void send_building_upgrade_c2s(int32_t location, uint8_t is_immediately) {
        m_packet.send_building_upgrade_c2s(location, is_immediately);
    }
    void send_building_remove_c2s(int32_t location, uint8_t is_immediately) {
        m_packet.send_building_remove_c2s(location, is_immediately);
    }

    // Record queries: a function building counts as one building at level 1.
    int32_t getHadBuildingNumsByBuildingType(int32_t type) const;
    int32_t getMaxLevelByType(int32_t type) const;
    std::vector<BaseBuildingVoPtr> getbuildingVoByType(int32_t type) const { return m_data.getbuildingVoByType(type); }
    std::vector<BaseBuildingVoPtr> getAllBuildingVos() const { return m_data.getAllBuildingVos(); }
    bool getIsUnLockAtArea(int32_t area) const;
    // A stored record, else the location's default building when its area is open.
    bool getIsHaveBuildAtPos(int32_t location) const;
    BaseBuildingVoPtr getBuildDataAtPos(int32_t location) const;

    // The city map.
    bool getIsInMapBuildingScene() const { return static_cast<bool>(p_buildingmapcontrol); }
    bool getIsInOutPostBuildingMap() const;
    void preLoadModels(bool isfirstJoin, std::function<void()> endcall, std::function<void(float)> progress);
    void CreateMainCityBuildings(bool isfirstJoin, bool ishavefunc);
    void LeaveMainCityBuildings();
    void setChooseBuildingLocation(int32_t location) { p_lastbuildinglocationId = location; }
    void onClickBuildingCollider(engine::GameObject* object);
    void onQuitFromArea(int32_t area);
    void hideGuideRow();
    void OnNewFuncOpenIds(const std::vector<int32_t>& ids);
    void updateBuildingTipVisibleByBuildingType(int32_t type, int32_t location);
    void MoveToMapLocation(int32_t location, std::function<void(bool)> endcall = {});
    void MoveToCurrentArea(std::function<void(bool)> endcall = {});
    void MoveToMapBeforeArea(int32_t area, std::function<void(bool)> endcall = {});
    void MoveToMaxLevelBuild(int32_t type);
    void MoveToMinLevelBuild(int32_t type);
    int32_t getCanBuildingLocationByBuildingType(int32_t type) const;

    // Function tips.
    bool getBuildingTipVisibleByBuildingType(int32_t type, int32_t location) const;
    static bool getBuildingShareOneFuncTipByBuildingType(int32_t type);

    // Unlock battles.
    void onChallengeBuildingUnLock(int32_t outpostid);
    void onBackFromAreaUnLockBattle(bool iswin);
    void onBackFromBuildingUnLockBattle(bool iswin);

    // Finish at once.
    void onImmiteFinishBuilding(const BaseBuildingVo& record);
    void sendImmidility(const BaseBuildingVo& record);

    void recv_building_error_s2c(const qz_net::building_error_s2c& msg);
    void recv_building_init_s2c(const qz_net::building_init_s2c& msg);
    void recv_building_reinit_s2c(const qz_net::building_reinit_s2c& msg);
    void recv_building_update_data_s2c(const qz_net::building_update_data_s2c& msg);
    void recv_building_add_data_s2c(const qz_net::building_add_data_s2c& msg);
    void recv_building_delete_data_s2c(const qz_net::building_delete_data_s2c& msg);
    void recv_building_construct_success_s2c(const qz_net::building_construct_success_s2c& msg);
    void recv_building_upgrade_success_s2c(const qz_net::building_upgrade_success_s2c& msg);
    void recv_building_start_construct_s2c(const qz_net::building_start_construct_s2c& msg);
    void recv_building_start_upgrade_s2c(const qz_net::building_start_upgrade_s2c& msg);
    void recv_building_start_remove_s2c(const qz_net::building_start_remove_s2c& msg);
    void recv_building_remove_success_s2c(const qz_net::building_remove_success_s2c& msg);

    BuildingData& data() { return m_data; }
    const BuildingData& data() const { return m_data; }

    engine::Ref<BuildingMapView> p_buildingmapcontrol;
    // 0 until the first map is built: neither WORLD nor OUTPOST.
    int32_t p_lastmapstate = 0;
    int32_t p_lastareaId = 0;
    int32_t p_lastbuildinglocationId = 0;
    int32_t p_lastbeatlocationId = 0;
    // The open building windows; their windows keep them.
    engine::Ref<BaseWnd> m_areawnd;
    engine::Ref<BaseWnd> m_createchoosewnd;
    engine::Ref<BaseWnd> m_levelupwnd;

private:
    void successTip(const char* key, int32_t location);

    BuildingPacket m_packet;
    BuildingData m_data;
};

} // namespace kt
