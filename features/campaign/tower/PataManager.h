#pragma once
// The tower: the progress of each tower as the server keeps it, the floors of a tower counted along
// its outpost chain, the tower's own 3D scene with a range of floor models and a camera that steps
// between fixed points, the challenge of a floor and the result of its battle.
#include "core/BaseManager.h"
#include "defs/SceneDefine.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "features/campaign/common/FieldResReward.h"
#include "features/campaign/tower/FloorScene.h"
#include "features/campaign/tower/TowerWindows.h"
#include "net/ManagerPacket.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qz_net {
struct tower_data;
struct tower_error_s2c;
struct tower_init_s2c;
struct tower_cur_id_update_s2c;
struct tower_result_s2c;
} // namespace qz_net

namespace kt {

namespace engine {
class GameObject;
}

struct PataVo {
    int32_t p_sceneId = 0;
    int32_t p_cur_outpostid = 0;
};

class PataData {
public:
    void initData(const qz_net::tower_init_s2c& msg);
    void updateData(const qz_net::tower_data& tower);
    int32_t getCurOutpostIdBySceneId(int32_t sceneId) const;
    bool getPataIsAllPassBySceneId(int32_t sceneId) const;

    std::vector<PataVo> p_towerdata;
};

// One shown floor.
using LevelModel = FloorLevelModel;

// Which camera plan a shown tower uses, by how far its current floor is below the top.
enum class PosType : int32_t { Top = 0, Top_1 = 1, Top_2 = 2, Buttom = 3 };

// A camera point of the tower scene (named without its "CameraPos/" folder).
using PataCameraPoint = FloorCameraPoint;

// What a tower shows for its top floor and current floor: the camera points lowest first, and
// the floors in list order with the slot each hangs in.
using PataShowPlan = FloorShowPlan<PosType, PosType::Top>;

class PataManager;

class PataPacket : public ManagerPacket<PataManager> {
public:
    explicit PataPacket(PataManager* mgr);
    void send_tower_challenge_c2s(int32_t outpostid);
};

class PataManager : public BaseManager<PataManager>, public engine::Anchored {
public:
    static constexpr int32_t TOWER_SCENE = SceneDefine::SCENE_ID_TOWER;

    PataManager();
    ~PataManager() override;

    void recv_tower_init_s2c(const qz_net::tower_init_s2c& msg);
    void recv_tower_cur_id_update_s2c(const qz_net::tower_cur_id_update_s2c& msg);
    void recv_tower_result_s2c(const qz_net::tower_result_s2c& msg);
    void send_tower_challenge_c2s(int32_t outpostid) { m_packet.send_tower_challenge_c2s(outpostid); }

    // The scene.
    void JoinTowerScene(int32_t sceneId);
    void JoinLastTowerScene();
    void leaveTowerScene(bool isActive);
    void onClickModel(const LevelModel& levelModel);

    // Floors and progress.
    int32_t getCurrentTowerSceneId() const { return m_currentsceneId; }
    void setCurrentTowerSceneId(int32_t sceneId) { m_currentsceneId = sceneId; }
    int32_t getCurrentLevel() const;
    int32_t getStartoutpostId() const;
    int32_t getEndoutpostId() const;
    int32_t getLevelByOutpostId(int32_t outpostId) const;
    int32_t getOutpostIdByLevel(int32_t level) const;
    bool getoutpostIdIsPass(int32_t outpostId) const;
    bool getPataIsAllPassBySceneId(int32_t sceneId) const { return m_data.getPataIsAllPassBySceneId(sceneId); }
    std::vector<FieldResReward> getResRewardById(int32_t outpostId) const;
    // The plan for a top floor and a current floor of the tower being shown.
    PataShowPlan getShowPlan(int32_t levelMax, int32_t curLevel) const;

    // The shown scene.
    const LevelModel* getLevelByGameObj(const engine::GameObject* go) const;
    engine::GameObject* getTowerByLevelId(int32_t outpostId) const;
    const PataCameraPoint& getInitCameraPos() const { return m_startCameraPos; }
    const std::vector<PataCameraPoint>& getAllMoveCameraPos() const { return m_moveCameraPoses; }
    const std::vector<LevelModel>& showLevels() const { return m_showLevels; }
    PosType posType() const { return m_posType; }
    int32_t lastSceneId() const { return m_lastsceneId; }
    int32_t curLevelAtJoin() const { return m_curLevel; }
    int32_t levelMax() const { return m_levelMax; }
    int32_t loadFinCount() const { return m_loadFinCount; }

    PataData& data() { return m_data; }
    const PataData& data() const { return m_data; }

    engine::Ref<PataUIWnd> m_uiwnd;
    engine::Ref<PataRewardPreWnd> m_rewardprewnd;
    engine::Ref<PataBoxWnd> m_boxreward;

private:
    void initData();
    void initAllSceneItems();
    void onInitCreatureFin(size_t index, bool built);
    void initPosByTag(const LevelModel& level, const std::string& tag);
    void releaseShownFloors();
    engine::GameObject* sceneRoot() const;

    PataPacket m_packet;
    PataData m_data;
    int32_t m_currentsceneId = 0;
    int32_t m_lastsceneId = 0;
    int32_t m_maxLevelOutpostId = 0;
    int32_t m_levelMax = 0;
    int32_t m_curLevel = 0;
    PosType m_posType = PosType::Top;
    PataCameraPoint m_startCameraPos;
    std::vector<PataCameraPoint> m_moveCameraPoses;
    std::vector<LevelModel> m_showLevels;
    std::vector<std::string> m_showTags;
    int32_t m_loadFinCount = 0;
    // Bumped whenever the shown floors are dropped, so a late model build finds itself stale.
    uint32_t m_generation = 0;
};

} // namespace kt
