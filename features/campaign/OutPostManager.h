#pragma once
// The campaign's manager: owns the campaign progress, sends the campaign requests, handles the
// campaign replies and pushes, registers the campaign windows and answers the campaign questions
// of the world map, the field scenes and other features. It is also the one entry of every live
// battle the server starts, whichever feature asked for it: it decides whether the battle may
// start and hands it to the battle flow.
#include "core/BaseManager.h"
#include "defs/FieldDefine.h"
#include "defs/OutPostDefine.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "features/campaign/OutPostData.h"
#include "net/ManagerPacket.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace qz_net {
struct battle_data_init_s2c;
struct outpost_error_s2c;
struct outpost_init_s2c;
struct outpost_update_scene_process_s2c;
struct outpost_beat_info_s2c;
struct outpost_box_info_s2c;
struct outpost_hint_list_s2c;
struct outpost_hint_s2c;
struct outpost_sweep_success_s2c;
struct outpost_result_s2c;
struct outpost_open_box_success_s2c;
struct outpost_today_record_s2c;
struct outpost_update_record_s2c;
struct outpost_today_nightmare_times_update_s2c;
} // namespace qz_net

namespace kt {

class BoxRewardWnd;
class BoxSuccessWnd;
class BoxSuccessWithTitleWnd;
class FieldProgressWnd;
class FieldResultWnd;
class FieldRewardWnd;
class FieldSwapResultWnd;
class FieldWorldWnd;
class FiledBuyLeftCountWnd;
class OutPostManager;
class RoleLevelUpWnd;
class StrategyWnd;

class OutPostPacket : public ManagerPacket<OutPostManager> {
public:
    explicit OutPostPacket(OutPostManager* mgr);
    void send_outpost_request_beat_info_c2s(int32_t scene_id);
    void send_outpost_request_box_info_c2s(int32_t scene_id);
};

class OutPostManager : public BaseManager<OutPostManager>, public engine::Anchored {
public:
    OutPostManager();

    // Requests.
    void send_outpost_challenge_c2s(int32_t levelId);
    void send_outpost_sweep_c2s(uint8_t times);
    void send_outpost_buy_times_c2s(int32_t times);
    void send_outpost_open_box_c2s(int32_t boxId);
    void send_outpost_hint_list_c2s(int32_t outpostid);
    void send_outpost_hint_c2s(int32_t outpostid, int64_t videoId);

    // Handlers.
    void recv_outpost_error_s2c(const qz_net::outpost_error_s2c& msg);
    void recv_outpost_init_s2c(const qz_net::outpost_init_s2c& msg);
    void recv_outpost_update_scene_process_s2c(const qz_net::outpost_update_scene_process_s2c& msg);
    void recv_outpost_beat_info_s2c(const qz_net::outpost_beat_info_s2c& msg);
    void recv_outpost_box_info_s2c(const qz_net::outpost_box_info_s2c& msg);
    void recv_outpost_hint_list_s2c(const qz_net::outpost_hint_list_s2c& msg);
    void recv_outpost_hint_s2c(const qz_net::outpost_hint_s2c& msg);
    void recv_outpost_sweep_success_s2c(const qz_net::outpost_sweep_success_s2c& msg);
    void recv_outpost_result_s2c(const qz_net::outpost_result_s2c& msg);
    void recv_outpost_open_box_success_s2c(const qz_net::outpost_open_box_success_s2c& msg);
    void recv_outpost_today_record_s2c(const qz_net::outpost_today_record_s2c& msg);
    void recv_outpost_update_record_s2c(const qz_net::outpost_update_record_s2c& msg);
    void recv_outpost_today_nightmare_times_update_s2c(const qz_net::outpost_today_nightmare_times_update_s2c& msg);
    void recv_battle_data_init_s2c(const qz_net::battle_data_init_s2c& msg);

    // Questions of other features.
    bool getLevelIsOpen(int32_t levelId) const { return m_data.getLevelIsOpen(levelId); }
    int32_t getPassLevelNum() const { return m_data.getPassLevelNum(); }
    int32_t getFieldProgress(int32_t fieldId) const { return m_data.getFieldProgress(fieldId); }
    bool getBoxIsHadGet(int32_t boxId) const { return m_data.getBoxIsHadGet(boxId); }
    bool getBoxIsCanGet(int32_t boxId) const { return m_data.getBoxIsCanGet(boxId); }
    std::vector<int32_t> getAllLevelIdscanGetTaskId(int32_t id) const { return m_data.getAllLevelIdscanGetTaskId(id); }
    std::vector<int32_t> getAllLevelIdscanGetProtoId(int32_t id) const {
        return m_data.getAllLevelIdscanGetProtoId(id);
    }
    std::vector<int32_t> getAllLevelIdscanGetTreasureClip(int32_t id) const {
        return m_data.getAllLevelIdscanGetTreasureClip(id);
    }
    bool getLevelIsUnlock(int32_t levelId) const { return m_data.getLevelIsUnlock(levelId); }
    bool getLevelIsCanShow(int32_t levelId) const { return m_data.getLevelIsCanShow(levelId); }
    int32_t getCurrentSceneId() const { return m_data.getCurrentSceneId(); }
    int32_t getCurrentDifficultySceneId() const { return m_data.getCurrentDifficultySceneId(); }
    int32_t getCurrentNightmareSceneId() const { return m_data.getCurrentNightmareSceneId(); }
    int32_t getCurrentRealSceneId() const { return m_data.getCurrentRealSceneId(); }
    bool getSceneIsUnlock(int32_t sceneId) const { return m_data.getSceneIsUnlock(sceneId); }
    std::vector<int32_t> getBeatInfoBySceneId(int32_t sceneId) const { return m_data.getAllBeatInfoBySceneId(sceneId); }
    int32_t getLeftCountLevelId(int32_t levelId) const { return m_data.getLeftCountByLevelId(levelId); }
    bool getSceneIsAllPass(int32_t sceneId) const { return m_data.getSceneIsAllPath(sceneId); }
    int32_t getDataBuyTimesByLevelId(int32_t levelId) const { return m_data.getBuyTimesByLevelId(levelId); }
    int32_t getLastBeatenOutpostId() const { return m_data.getLastBeatenOutpostId(); }
    int32_t getNightmareHadWinTimes() const { return m_data.getNightmareHadWinTimes(); }
    int32_t getCurReplayOutPostId() const { return m_data.p_lookOutPostId; }
    bool getDiffcultyIsBeated() const { return m_data.p_last_beaten_difficult_outpostid != 0; }
    bool getNightmareIsBeated() const { return m_data.p_last_nightmare_outpostid != 0; }
    bool getRealIsBeated() const { return m_data.p_last_real_outpostid != 0; }
    int32_t getNextOutpostIdByDifficultyModel(int32_t playertype) const;
    static bool getIsSingleFieldType(int32_t player_type) { return isSingleChain(player_type); }
    bool getWorldMapIsOpen(int32_t sceneId) const;
    static int32_t getSceneIdByLevel(int32_t level);
    static int32_t getFieldTotalStar(int32_t sceneId);
    bool getIsHaveCanGetBoxInField(int32_t fieldId) const;
    const LordExpInfo& getBeforeExpData() const { return m_data.p_beforeInfo; }
    const std::map<int64_t, LordExpInfo>& getAllFollowerBeforeExpData() const { return m_data.p_allbeforeInfo; }

    // Commands.
    void openWorldscene();
    void onJoinField();
    void onCleanLookField() { m_data.p_lookOutPostId = -1; }
    void onGotoRealLevel();
    void openBuyChallengeWnd(OutPostDefine::OutPostBuyLeftType type);
    // The one way into the shared buy-times dialog, which this manager keeps (m_buyWnd): `bought`
    // units of price kind `kind` bought today so far, `mode` what asked for it (the buy button, or
    // an action that found no times left). The dialog may outlive its opener, so the count chosen
    // reaches `answer` only while `owner` is there.
    template <class Owner>
    static void openBuyTimesWnd(Owner& owner, int32_t bought, OutPostDefine::OutPostBuyLeftType mode,
                                OutPostDefine::BUY_TIMES_TYPE kind, void (Owner::*answer)(int32_t)) {
        openGuardedBuyTimesWnd(bought, mode, kind, [self = engine::Ref<Owner>(&owner), answer](int32_t count) {
            if (Owner* o = self.get()) {
                (o->*answer)(count);
            }
        });
    }
    void updateWndRecord();
    void showBuySuccess();
    void recordBeforeInfo();

    OutPostData& data() { return m_data; }
    const OutPostData& data() const { return m_data; }

    // A box of a scene was claimed (its id); the day's record of the chosen outpost changed. The
    // windows that show them follow.
    engine::Signal<int32_t> OnBoxClaimed{"outpost box claimed"};
    engine::Signal<> OnRecordChanged{"outpost record changed"};

    engine::Ref<FieldWorldWnd> m_worldWnd;
    engine::Ref<FieldRewardWnd> m_rewardWnd;
    engine::Ref<FieldResultWnd> m_resultWnd;
    engine::Ref<BoxRewardWnd> m_boxrewardWnd;
    engine::Ref<BoxSuccessWnd> m_boxsuccessWnd;
    engine::Ref<BoxSuccessWithTitleWnd> m_boxsuccesstitleWnd;
    engine::Ref<FiledBuyLeftCountWnd> m_buyWnd;
    engine::Ref<FieldSwapResultWnd> m_swapWnd;
    engine::Ref<RoleLevelUpWnd> m_roleLevelUpWnd;
    engine::Ref<StrategyWnd> m_strategyWnd;
    engine::Ref<FieldProgressWnd> m_progressWnd;

private:
    void announceOpenedScenes(int32_t levelId);
    static void openGuardedBuyTimesWnd(int32_t bought, OutPostDefine::OutPostBuyLeftType mode,
                                       OutPostDefine::BUY_TIMES_TYPE kind, std::function<void(int32_t)> answer);

    OutPostPacket m_packet;
    OutPostData m_data;
};

} // namespace kt
