#pragma once
// The treasures: the treasure outpost chain and each outpost's tries of the day, the fragments
// held and their composing into treasures, robbing fragments from other players with its records,
// revenges and replays, and wearing and enhancing treasures. The outposts are fought live (the
// shared battle start); robs, revenges and recorded robs are server fights the battle flow replays.
#include "core/BaseManager.h"
#include "defs/OutPostDefine.h"
#include "defs/RewardGetDefine.h"
#include "defs/SceneDefine.h"
#include "engine/Signal.h"
#include "features/campaign/tower/FloorScene.h"
#include "features/items/ItemVo.h"
#include "features/treasures/GemData.h"
#include "net/ManagerPacket.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace qz_net {
struct treasure_outpost_error_s2c;
struct treasure_outpost_init_s2c;
struct treasure_outpost_reinit_s2c;
struct treasure_outpost_update_next_s2c;
struct treasure_outpost_challenge_result_s2c;
struct treasure_outpost_sweep_success_s2c;
struct treasure_outpost_buy_times_success_s2c;
struct treasure_outpost_challenge_buy_record_update_s2c;
struct treasure_outpost_challenge_buy_all_records_update_s2c;
struct treasure_chip_error_s2c;
struct treasure_chip_init_s2c;
struct treasure_chip_reinit_s2c;
struct treasure_chip_record_tag_update_s2c;
struct treasure_chip_compose_success_s2c;
struct treasure_chip_refresh_owners_s2c;
struct treasure_chip_record_update_s2c;
struct treasure_chip_add_s2c;
struct treasure_chip_delete_s2c;
struct treasure_chip_update_s2c;
struct treasure_chip_owner_list_s2c;
struct treasure_chip_compose_success_s2c;
struct treasure_chip_return_other_info_s2c;
struct treasure_chip_rob_times_update_s2c;
struct treasure_chip_bought_times_update_s2c;
struct treasure_chip_buy_rob_times_success_s2c;
struct treasure_chip_return_records_s2c;
struct treasure_chip_rob_result_s2c;
struct treasure_chip_revenge_result_s2c;
struct treasure_chip_hint_s2c;
struct treasure_error_s2c;
struct treasure_equip_success_s2c;
struct treasure_one_key_wear_success_s2c;
struct treasure_enhance_success_s2c;
} // namespace qz_net

namespace kt {

namespace engine {
class GameObject;
}
namespace World {
class BaseModel;
}
class BaseEffect;
class GemChallengeUI;
class TreasureHeader;
class GemChooseCostWnd;
class GemFragmentWnd;
class GemRecordWnd;
class GemRobWnd;
class GemManager;

// The treasure windows' names, with each start's window manager (the feature's set-up entry).
void registerTreasureWindows();

class GemPacket : public ManagerPacket<GemManager> {
public:
    explicit GemPacket(GemManager* mgr);
};

// One floor shown in the treasure outpost scene.
using GemLevelModel = FloorLevelModel;

// How the shown floors are laid out, by where the chosen floor lies in its run.
enum class GemPosType : int32_t { Bottom = 0, Bottom_1 = 1, Bottom_2 = 2, Top = 3, MIDDLE = 4 };

// A camera anchor of the treasure outpost scene, named with its folder ("CameraPos/...").
using GemCameraPoint = FloorCameraPoint;

// What a choice shows: the layout, its camera anchors and the floors in chain order.
using GemShowPlan = FloorShowPlan<GemPosType, GemPosType::Bottom>;

class GemManager : public BaseManager<GemManager>, public engine::Anchored {
public:
    static constexpr int32_t TREASURE_SCENE = SceneDefine::SCENE_ID_TREASURE;
    static constexpr int32_t SHOWN_FLOORS = 7;
    static constexpr int32_t TREASURE_PLAYER_TYPE =
        static_cast<int32_t>(OutPostDefine::OutPostLevelPlayerType::TREASURE);
    static constexpr int32_t BOX_SUCCESS_TREASURE = static_cast<int32_t>(RewardGetDefine::RewardGetType::FROM_COMMON);

    GemManager();

    // Requests.
    void send_treasure_outpost_challenge_c2s(int32_t outpostid);
    void send_treasure_outpost_sweep_c2s(int32_t outpostid, int32_t times);
    void send_treasure_outpost_buy_times_c2s(int32_t times);
    void send_treasure_chip_compose_c2s(int32_t treasureProtoId);
    void send_treasure_chip_query_owner_c2s(int32_t chipProtoId, int32_t isBack);
    void send_treasure_chip_buy_rob_times_c2s(int32_t addTimes);
    void send_treasure_chip_query_other_info_c2s(int64_t roleid);
    void send_treasure_chip_query_records_c2s();
    void send_treasure_chip_rob_c2s(int64_t roleid, int32_t chipProtoId);
    void send_treasure_chip_revenge_c2s(int32_t recordid, int64_t robRoleId, int32_t chipProtoId);
    void send_treasure_chip_hint_c2s(int64_t recordid);
    void send_treasure_chip_refresh_owners_c2s(int32_t chipProtoId);
    void send_treasure_equip_c2s(int32_t srcSlot, int32_t desSlot);
    void send_treasure_one_key_wear_c2s(int64_t heroid);
    void send_treasure_enhance_c2s(int32_t slot, int32_t cardSlot);

    // The chain. Every walk along the table's links stops after as many steps as the table has
    // rows, so a loop in the content ends (logged) instead of hanging the client.
    bool getOutPostIsOpen(int32_t outpostId) const;
    bool getOutPostIsChallenged(int32_t outpostId) const;
    int32_t getNextOutPostId() const { return m_data.p_next_outpostid; }
    int32_t getMaxOutPostId() const;
    int32_t getEndoutpostId() const;
    int32_t getEndoutpostIdBySceneId(int32_t sceneId) const;
    int32_t getEndoutpostIdByCurrentChooseId(int32_t chooseId) const;
    int32_t getMaxOutPostIdBySceneId(int32_t sceneId) const;
    int32_t getStartoutpostIdByCurrentChooseId(int32_t chooseId) const;
    int32_t getLevelByOutpostId(int32_t outpostId) const;
    int32_t getOutpostIdByLevel(int32_t level) const;
    int32_t getCurrentLevel() const;
    bool getIsGemNormaloutPostId(int32_t outpostId) const;

    // Tries.
    int32_t getChallengeTimes(int32_t outpostId) const;
    int32_t getBoughtTimesByOutPostId(int32_t outpostId) const;
    int32_t getLeftChallengeTimes(int32_t outpostId) const;
    int32_t getClipRobLeftTimes() const;
    int32_t getClipRoeBoughtTimes() const { return m_data.p_rob_bought_times; }

    // Fragments.
    const std::vector<TreasureChipVo>& getAllTreasureClipDatas() const { return m_data.m_clipdatas; }
    const TreasureChipVo* getTreasureClipDatabyProtoId(int32_t protoid) const { return m_data.chipOf(protoid); }
    bool getTreasureIsHaveCostbyProtoId(int32_t treasureId) const;
    bool getIsCanComposeByProtoId(int32_t treasureId) const;
    bool getIsHaveCanCompose() const;
    bool getIsHaveCanComposeByStar(int32_t star) const;
    bool GetIsHaveNewRecord() const { return m_data.p_record_tag == 1; }
    bool getTipVisible() const { return getIsHaveCanCompose() || GetIsHaveNewRecord(); }
    void updateTipVisible(int32_t type);

    std::vector<int32_t> getAllLevelIdsCanGetTreasureId(int32_t treasureId) const;
    std::vector<ItemVoPtr> GetAllCanLevelUpTreasureDatas(const ItemVo& target) const;

    // Purchases through the shared buy-count dialog.
    void openBuyChallengeWnd(int32_t type, int32_t outpostId);
    void openBuyRobTimesWnd(int32_t type);

    // The fragment window's choices and the returns from a rob-related fight.
    void setChooseEnemy(int64_t roleId) { m_robbattledata.p_enemyRoleId = roleId; }
    void onGotoOutPostRecord(int32_t chipprotoid, int64_t enemyId);
    void onNormalCloseFragmentWnd() { m_robbattledata.p_battletype = 0; }
    void onWatchRobRecord(const GemCilpRobRecordVo& record);
    void onBackFromRobBattle();
    // What opens once the main city shows after the last rob-related fight (run by onBackFromRobBattle).
    void openAfterRobBattle();

    // The treasure outpost scene. Showing an outpost enters the scene at it, or chooses it when
    // the scene shows already; a choice moves the camera and the choose effect when the floor is
    // shown, else rebuilds the floors around it, reusing the models already loaded.
    void onGoToOutpost(int32_t outpostid);
    void JoinTowerScene(int32_t outpostId);
    void JoinLastTowerScene();
    void initModelsAfterChooseOutPost(int32_t outpostId);
    void leaveTowerScene(bool isActive, bool isfromui);
    void onClickModel(const GemLevelModel& model);
    const GemLevelModel* getLevelByGameObj(const engine::GameObject* go) const;
    const std::vector<GemCameraPoint>& getAllMoveCameraPos() const { return m_moveCameraPoses; }
    const GemCameraPoint& getInitCameraPos() const { return m_startCameraPos; }
    void destroyChooseEffect();
    void setLastoutpostId(int32_t outpostid) { m_lastoutpostId = outpostid; }
    // The layout, anchors and floors for a chosen floor of a run whose last floor is `levelMax`.
    GemShowPlan getShowPlan(int32_t chooseLevel, int32_t levelMax) const;
    // The floor of an outpost counted along its own run (the tower's reward box asks for it).
    int32_t getLevelInOwnRun(int32_t outpostId) const;

    const std::vector<GemLevelModel>& showLevels() const { return m_showLevels; }
    GemPosType posType() const { return m_posType; }
    int32_t loadFinCount() const { return m_loadFinCount; }
    int32_t levelMax() const { return m_levelMax; }
    int32_t chooseLevel() const { return m_chooseLevel; }
    const std::string& currentCameraPoint() const { return m_cameraAt; }
    bool hasChooseEffect() const { return m_chooseeffect != nullptr; }
    size_t shownHeadCount() const { return m_ShowHead.size(); }

    // Handlers.
    void recv_treasure_outpost_error_s2c(const qz_net::treasure_outpost_error_s2c& msg);
    void recv_treasure_outpost_init_s2c(const qz_net::treasure_outpost_init_s2c& msg);
    void recv_treasure_outpost_reinit_s2c(const qz_net::treasure_outpost_reinit_s2c& msg);
    void recv_treasure_outpost_update_next_s2c(const qz_net::treasure_outpost_update_next_s2c& msg);
    void recv_treasure_outpost_challenge_result_s2c(const qz_net::treasure_outpost_challenge_result_s2c& msg);
    void recv_treasure_outpost_sweep_success_s2c(const qz_net::treasure_outpost_sweep_success_s2c& msg);
    void recv_treasure_outpost_buy_times_success_s2c(const qz_net::treasure_outpost_buy_times_success_s2c& msg);
    void recv_treasure_outpost_challenge_buy_record_update_s2c(
        const qz_net::treasure_outpost_challenge_buy_record_update_s2c& msg);
    void recv_treasure_outpost_challenge_buy_all_records_update_s2c(
        const qz_net::treasure_outpost_challenge_buy_all_records_update_s2c& msg);
    void recv_treasure_chip_error_s2c(const qz_net::treasure_chip_error_s2c& msg);
    void recv_treasure_chip_init_s2c(const qz_net::treasure_chip_init_s2c& msg);
    void recv_treasure_chip_reinit_s2c(const qz_net::treasure_chip_reinit_s2c& msg);
    void recv_treasure_chip_record_tag_update_s2c(const qz_net::treasure_chip_record_tag_update_s2c& msg);
    void recv_treasure_chip_add_s2c(const qz_net::treasure_chip_add_s2c& msg);
    void recv_treasure_chip_delete_s2c(const qz_net::treasure_chip_delete_s2c& msg);
    void recv_treasure_chip_update_s2c(const qz_net::treasure_chip_update_s2c& msg);
    void recv_treasure_chip_compose_success_s2c(const qz_net::treasure_chip_compose_success_s2c& msg);
    void recv_treasure_chip_return_other_info_s2c(const qz_net::treasure_chip_return_other_info_s2c& msg);
    void recv_treasure_chip_record_update_s2c(const qz_net::treasure_chip_record_update_s2c& msg);
    void recv_treasure_chip_refresh_owners_s2c(const qz_net::treasure_chip_refresh_owners_s2c& msg);
    void recv_treasure_chip_owner_list_s2c(const qz_net::treasure_chip_owner_list_s2c& msg);
    void recv_treasure_chip_rob_times_update_s2c(const qz_net::treasure_chip_rob_times_update_s2c& msg);
    void recv_treasure_chip_bought_times_update_s2c(const qz_net::treasure_chip_bought_times_update_s2c& msg);
    void recv_treasure_chip_buy_rob_times_success_s2c(const qz_net::treasure_chip_buy_rob_times_success_s2c& msg);
    void recv_treasure_chip_return_records_s2c(const qz_net::treasure_chip_return_records_s2c& msg);
    void recv_treasure_chip_rob_result_s2c(const qz_net::treasure_chip_rob_result_s2c& msg);
    void recv_treasure_chip_revenge_result_s2c(const qz_net::treasure_chip_revenge_result_s2c& msg);
    void recv_treasure_chip_hint_s2c(const qz_net::treasure_chip_hint_s2c& msg);
    void recv_treasure_equip_success_s2c(const qz_net::treasure_equip_success_s2c& msg);
    void recv_treasure_enhance_success_s2c(const qz_net::treasure_enhance_success_s2c& msg);

    GemData& data() { return m_data; }
    const GemData& data() const { return m_data; }
    GemRobBattleData& robBattleData() { return m_robbattledata; }

    // The treasure outpost last challenged or entered, and the outpost of the last challenge,
    // sweep or challenge purchase (0 until one).
    int32_t m_lastoutpostId = 0;
    int32_t m_lastchallengeoutpostId = 0;
    // The outpost chosen in the treasure outpost scene; the floor numbering follows its run.
    int32_t m_chooseoutpostId = 0;

    // The open windows, or none.
    engine::Ref<GemFragmentWnd> m_gemfragmentwnd;
    engine::Ref<GemChooseCostWnd> m_choosewnd;
    engine::Ref<GemRobWnd> m_gemrobwnd;
    engine::Ref<GemRecordWnd> m_gemrecordwnd;
    engine::Ref<GemChallengeUI> m_gemchallengeui;

private:
    struct CachedHead {
        int32_t outpostId = 0;
        std::weak_ptr<World::BaseModel> model;
        std::shared_ptr<TreasureHeader> head;
    };
    void buildFloors(bool firstBuild);
    void onFloorReady(size_t index, bool built, uint32_t generation);
    void onLayoutFinished();
    void placeFloor(const GemLevelModel& level, const std::string& tag);
    void moveChooseEffect();
    void moveCameraTo(const std::string& anchor);
    void cacheShownFloors();
    void releaseAllFloors();
    engine::GameObject* sceneRoot() const;

    void setRobBattle(int32_t kind, int32_t chip, int32_t result, int64_t toRole);

    GemPacket m_packet;
    GemData m_data;

    // The scene: the shown floors with their anchors, the floors of the previous layout kept for
    // reuse, the plates shown and hidden, and the chosen floor's effect.
    GemCameraPoint m_startCameraPos;
    std::vector<GemCameraPoint> m_moveCameraPoses;
    std::vector<GemLevelModel> m_showLevels;
    std::vector<std::string> m_showTags;
    std::map<int32_t, GemLevelModel> m_cacheLevels;
    std::vector<CachedHead> m_HeaderCache;
    std::vector<CachedHead> m_ShowHead;
    int32_t m_levelMax = 0;
    int32_t m_maxLevelOutpostId = 0;
    int32_t m_chooseLevel = 0;
    int32_t m_loadFinCount = 0;
    GemPosType m_posType = GemPosType::Bottom;
    std::shared_ptr<BaseEffect> m_chooseeffect;
    bool m_isfirstjoinscene = true;
    bool m_buildIsFirst = false;
    std::string m_cameraAt;
    // Bumped whenever the shown floors change hands, so a late model build finds itself stale.
    uint32_t m_generation = 0;
    GemRobBattleData m_robbattledata;
    engine::Connections m_tips;
};

} // namespace kt
