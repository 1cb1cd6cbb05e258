#pragma once
// The dungeon ladder: its state from the server, the requests of its screens and of the hero
// window's soul panels, the windows it opened, and its scene. The scene is entered from the city
// once the server has checked the status; without a confirmed fate the fate window comes first,
// with one the dungeon screen and the enter request. The current level's rival arrives after the
// enter and shows as a model with its head once the camera's entry move has ended. A challenge is
// fought by the server and played back; leaving the fight loads the scene again.
#include "core/BaseManager.h"
#include "defs/BuildingDefine.h"
#include "defs/SceneDefine.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "features/dungeon/DunGeonData.h"
#include "net/ManagerPacket.h"
#include "protocol/dungeon.h"
#include "protocol/soul.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kt {

namespace engine {
class GameObject;
}

class DunGeonManager;
class DunGeonUIWnd;
class DunGeonFateWnd;
class DunGeonChallengeWnd;
class DunGeonStatisticsWnd;
class DunGeonShopWnd;
class DunGeonTopRecordWnd;
class DunGeonLevelEntity;

class DunGeonPacket : public ManagerPacket<DunGeonManager> {
public:
    explicit DunGeonPacket(DunGeonManager* mgr);
};

class DunGeonManager : public BaseManager<DunGeonManager>, public engine::Anchored {
public:
    static constexpr int32_t SCENE_ID = SceneDefine::SCENE_ID_DUNGEON;
    static constexpr int32_t BUILDING_TYPE = static_cast<int32_t>(BuildingDefine::BuildingType::DILAO);
    static constexpr int32_t CHANGE_RIVAL_TOTAL = 3;
    static constexpr float CAMERA_MOVE_SECONDS = 1.0f;

    DunGeonManager();
    ~DunGeonManager() override;

    // Requests.
    void send_dungeon_check_status_c2s();
    void send_dungeon_divine_c2s();
    void send_dungeon_change_fate_c2s(int32_t cardSlot);
    void send_dungeon_enter_c2s();
    void send_dungeon_change_rival_c2s();
    void send_dungeon_refresh_rival_info_c2s(int64_t rivalRoleid);
    void send_dungeon_start_battle_c2s(int64_t rivalRoleid);
    void send_dungeon_recv_box_c2s(int32_t boxId);
    void send_dungeon_query_self_info_c2s();
    // A declaration over the protocol's string limit is refused here (logged), not sent cut.
    void send_dungeon_modify_declaration_c2s(const std::string& declaration);
    void send_dungeon_query_statistaics_c2s();
    void send_dungeon_reset_dungeon_c2s();
    void send_dungeon_query_top_records_c2s();
    void send_dungeon_top_record_video_c2s(int64_t videoId);
    void send_soul_wear_c2s(int32_t srcSlot, int32_t field);
    void send_soul_one_key_wear_c2s(int64_t heroid);
    void send_soul_enhance_c2s(int32_t slot, const std::vector<int32_t>& consumeSlots);
    void send_soul_mall_buy_c2s(int32_t id, int32_t count);

    // Answers.
    DunGeonData& data() { return m_data; }
    const DunGeonData& data() const { return m_data; }
    bool getIsHadSureFate() const { return m_data.getIsHadSureFate(); }
    int32_t getSureFateId() const { return m_data.getSureFateId(); }
    int32_t getLastBeatIndex() const { return m_data.getLastBeatIndex(); }
    bool getBoxIsHadGet(int32_t boxId) const { return m_data.getBoxIsHadGet(boxId); }
    bool getBoxIsCanGet(int32_t boxId) const { return m_data.getBoxIsCanGet(boxId); }
    bool getIsCanChangeRival() const { return m_data.getIsCanChangeRival(); }
    int32_t getChangeRivalLeftTimes() const { return m_data.getChangeRivalLeftTimes(); }
    int32_t getChangeRivalTotalTimes() const { return CHANGE_RIVAL_TOTAL; }
    bool getdungeonIsCanReset() const { return m_data.getdungeonIsCanReset(); }
    bool getIsclickdungeon() const { return m_data.getIsclickdungeon(); }
    // Every level of the reward table beaten (not the total the screen shows).
    bool getIsPassedAll() const { return m_data.getLastBeatIndex() == dungeon::levelCount(); }
    bool getDungeonIsHadCheck() const { return m_data.p_ishadcheck; }
    bool getTipsVisible() const;
    void updateTipVisible(int32_t tiptype);

    // The scene.
    void onGoToDunGeon();
    void JoinDunGeonScene();
    void ReJoinDunGeonScene() { JoinDunGeonScene(); }
    void onEnterScene();
    void playCameraEnterAction();
    void leaveDunGeonScene(bool isActive);
    void onBackFromBattle(bool iswin);
    void CreateLevelModel(const qz_net::dungeon_rival_info_s2c& data);
    void ClearModel();
    DunGeonLevelEntity* getLevelDataByModel(const engine::GameObject* go) const;
    engine::Vector3 getModelPos() const;
    engine::Vector3 getModelRotation() const;
    // The scene's template root and one of its anchors (none, logged, when missing).
    engine::GameObject* sceneRoot() const;
    engine::GameObject* sceneAnchor(std::string_view name) const;
    bool isCameraMoving() const { return m_cameraMoving; }

    // Handlers.
    void recv_dungeon_init_s2c(const qz_net::dungeon_init_s2c& msg);
    void recv_dungeon_reinit_s2c(const qz_net::dungeon_reinit_s2c& msg);
    void recv_dungeon_update_s2c(const qz_net::dungeon_update_s2c& msg);
    void recv_dungeon_suspend_fate_s2c(const qz_net::dungeon_suspend_fate_s2c& msg);
    void recv_dungeon_suspend_fate_reset_s2c(const qz_net::dungeon_suspend_fate_reset_s2c& msg);
    void recv_dungeon_fate_update_s2c(const qz_net::dungeon_fate_update_s2c& msg);
    void recv_dungeon_rival_info_s2c(const qz_net::dungeon_rival_info_s2c& msg);
    void recv_dungeon_refresh_rival_info_s2c(const qz_net::dungeon_refresh_rival_info_s2c& msg);
    void recv_dungeon_recv_box_success_s2c(const qz_net::dungeon_recv_box_success_s2c& msg);
    void recv_dungeon_add_recved_box_s2c(const qz_net::dungeon_add_recved_box_s2c& msg);
    void recv_dungeon_statistics_s2c(const qz_net::dungeon_statistics_s2c& msg);
    void recv_dungeon_declaration_update_s2c(const qz_net::dungeon_declaration_update_s2c& msg);
    void recv_dungeon_battle_data_s2c(const qz_net::dungeon_battle_data_s2c& msg);
    void recv_dungeon_update_can_change_rival_s2c(const qz_net::dungeon_update_can_change_rival_s2c& msg);
    void recv_dungeon_change_rival_success_s2c(const qz_net::dungeon_change_rival_success_s2c& msg);
    void recv_dungeon_update_last_beaten_index_s2c(const qz_net::dungeon_update_last_beaten_index_s2c& msg);
    void recv_dungeon_enter_s2c(const qz_net::dungeon_enter_s2c& msg);
    void recv_dungeon_suspend_fate_update_s2c(const qz_net::dungeon_suspend_fate_update_s2c& msg);
    void recv_dungeon_refresh_rival_info_success_s2c(const qz_net::dungeon_refresh_rival_info_success_s2c& msg);
    void recv_dungeon_battle_result_s2c(const qz_net::dungeon_battle_result_s2c& msg);
    void recv_dungeon_day_change_s2c(const qz_net::dungeon_day_change_s2c& msg);
    void recv_dungeon_check_status_ok_s2c(const qz_net::dungeon_check_status_ok_s2c& msg);
    void recv_dungeon_update_is_click_dungeon_s2c(const qz_net::dungeon_update_is_click_dungeon_s2c& msg);
    void recv_dungeon_update_reset_times_today_s2c(const qz_net::dungeon_update_reset_times_today_s2c& msg);
    void recv_dungeon_reset_dungeon_success_s2c(const qz_net::dungeon_reset_dungeon_success_s2c& msg);
    void recv_dungeon_reset_recved_box_s2c(const qz_net::dungeon_reset_recved_box_s2c& msg);
    void recv_dungeon_top_records_s2c(const qz_net::dungeon_top_records_s2c& msg);
    void recv_dungeon_top_record_video_s2c(const qz_net::dungeon_top_record_video_s2c& msg);
    void recv_soul_mall_buy_success_s2c(const qz_net::soul_mall_buy_success_s2c& msg);
    void recv_soul_wear_success_s2c(const qz_net::soul_wear_success_s2c& msg);
    void recv_soul_enhance_success_s2c(const qz_net::soul_enhance_success_s2c& msg);

    engine::Ref<DunGeonUIWnd> m_uiwnd;
    engine::Ref<DunGeonFateWnd> m_fatewnd;
    engine::Ref<DunGeonChallengeWnd> m_challengewnd;
    engine::Ref<DunGeonStatisticsWnd> m_statisticswnd;
    engine::Ref<DunGeonShopWnd> m_shopwnd;
    engine::Ref<DunGeonTopRecordWnd> m_toprecordwnd;
    std::shared_ptr<DunGeonLevelEntity> m_levelEntity;
    bool p_isInDunGeon = false;
    std::optional<qz_net::dungeon_statistics_s2c> m_notifyResult;
    bool p_ischangeday = false;

private:
    void onSceneLoaded();
    void showDayChangeTip(std::function<void()> then);

    DunGeonPacket m_packet;
    DunGeonData m_data;
    engine::Connections m_tips;
    bool m_cameraMoving = false;
    // Changes with every camera move, so the end of a move replaced by another does nothing.
    uint64_t m_cameraSerial = 0;
};

// The dungeon's windows, with the window manager of the start that runs it.
void registerDunGeonWindows();

} // namespace kt
