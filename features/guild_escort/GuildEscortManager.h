#pragma once
// The cargo escort: what the server reports of the vans, the player's run, the goods, teams,
// records and red dots; the seventeen requests; the escort scene (entered on the map answer, its
// vans moved every frame from the time left the server gave, the view centred on the van of
// interest); the chained replays of escort battles, and the results, which wait while the scene
// is down.
#include "battle/core/BattleTypes.h"
#include "core/BaseManager.h"
#include "core/ScheduledJob.h"
#include "defs/SceneDefine.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "features/guild_escort/GuildEscortData.h"
#include "net/ManagerPacket.h"
#include "protocol/line_up.h"
#include "protocol/records.h"

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

namespace kt {

class BaseWnd;
class GuildEscortManager;
class GuildEscortResultWnd;
class GuildEscortUIWnd;
class GuildEscortAcceptSuccessWnd;
class GuildEscortGoodsWnd;
class GuildEscortTeamWnd;
class GuildEscortTeamInfoWnd;
class GuildEscortRecordWnd;

class GuildEscortPacket : public ManagerPacket<GuildEscortManager> {
public:
    explicit GuildEscortPacket(GuildEscortManager* mgr);
};

class GuildEscortManager : public BaseManager<GuildEscortManager>, public engine::Anchored {
public:
    static constexpr int32_t ESCORT_SCENE = SceneDefine::SCENE_ID_GUILDESCORT;

    GuildEscortManager();
    ~GuildEscortManager() override;

    // Requests.
    void applyGoCargoMap(bool needUpdate);
    void send_g_cargo_refresh_map_c2s();
    void send_g_cargo_battle_hint_c2s(int64_t recordId);
    // Sent only while the player's own van is not on the map.
    void send_g_cargo_query_goods_c2s();
    void send_g_cargo_recv_c2s(int32_t goodsId);
    void send_g_cargo_goto_team_c2s();
    void send_g_cargo_join_team_c2s(int32_t index, int32_t direction);
    void send_g_cargo_start_c2s();
    void send_g_cargo_leave_team_c2s();
    void send_g_cargo_client_over_c2s();
    void send_g_cargo_rob_c2s(int64_t carId);
    void send_g_cargo_rewards_c2s();
    void send_g_cargo_query_self_records_c2s();
    void send_g_cargo_leave_scene_c2s();
    void send_g_cargo_refresh_teams_info_c2s();
    void send_g_cargo_quest_rob_result_c2s();
    void send_g_cargo_query_guild_records_c2s();

    // Replies and pushes.
    void recv_g_cargo_init_s2c(const qz_net::g_cargo_init_s2c& msg);
    void recv_g_cargo_return_map_info_s2c(const qz_net::g_cargo_return_map_info_s2c& msg);
    void recv_g_cargo_refresh_map_s2c(const qz_net::g_cargo_refresh_map_s2c& msg);
    void recv_g_cargo_update_state_s2c(const qz_net::g_cargo_update_state_s2c& msg);
    void recv_g_cargo_delete_van_s2c(const qz_net::g_cargo_delete_van_s2c& msg);
    void recv_g_cargo_result_s2c(const qz_net::g_cargo_result_s2c& msg);
    void recv_g_cargo_recved_s2c(const qz_net::g_cargo_recved_s2c& msg);
    void recv_g_cargo_update_recved_s2c(const qz_net::g_cargo_update_recved_s2c& msg);
    void recv_g_cargo_add_recved_s2c(const qz_net::g_cargo_add_recved_s2c& msg);
    void recv_g_cargo_recv_success_s2c(const qz_net::g_cargo_recv_success_s2c& msg);
    void recv_g_cargo_teams_info_s2c(const qz_net::g_cargo_teams_info_s2c& msg);
    void recv_g_cargo_update_team_s2c(const qz_net::g_cargo_update_team_s2c& msg);
    void recv_g_cargo_add_team_s2c(const qz_net::g_cargo_add_team_s2c& msg);
    void recv_g_cargo_delete_team_s2c(const qz_net::g_cargo_delete_team_s2c& msg);
    void recv_g_cargo_rewards_s2c(const qz_net::g_cargo_rewards_s2c& msg);
    void recv_g_cargo_rob_result_s2c(const qz_net::g_cargo_rob_result_s2c& msg);
    void recv_g_cargo_update_rob_times_s2c(const qz_net::g_cargo_update_rob_times_s2c& msg);
    void recv_g_cargo_update_recved_times_s2c(const qz_net::g_cargo_update_recved_times_s2c& msg);
    void recv_g_cargo_sync_left_sec_s2c(const qz_net::g_cargo_sync_left_sec_s2c& msg);
    void recv_g_cargo_return_self_records_s2c(const qz_net::g_cargo_return_self_records_s2c& msg);
    void recv_g_cargo_return_guild_records_s2c(const qz_net::g_cargo_return_guild_records_s2c& msg);
    void recv_g_cargo_battle_hint_s2c(const qz_net::g_cargo_battle_hint_s2c& msg);
    void recv_g_cargo_rmder_statu_init_s2c(const qz_net::g_cargo_rmder_statu_init_s2c& msg);
    void recv_g_cargo_rmder_statu_update_s2c(const qz_net::g_cargo_rmder_statu_update_s2c& msg);
    void recv_g_cargo_res_statu_update_s2c(const qz_net::g_cargo_res_statu_update_s2c& msg);
    void recv_g_cargo_invade_statu_update_s2c(const qz_net::g_cargo_invade_statu_update_s2c& msg);

    // Queries.
    GuildEscortData& data() { return m_data; }
    const GuildEscortData& data() const { return m_data; }
    bool getGoodsIdIsSend(int32_t goodsId) const;
    GuildEscortTeamVo* getTeamDataByIndex(int32_t index);
    GuildEscortCarVo* getCarDataByModel(const engine::GameObject* object);
    GuildEscortCarVo* getRecommondCar();
    void setRecordRead() { setInvadeTip(0); }
    bool getIsResultTip() const;
    bool getIsInvadeTip() const;
    bool getIsHaveCanEscortGoods() const;
    void updateTipVisible(int32_t type);
    // A lord skill slot changed in the line-up: the escort screen's slot follows.
    void onChangeEquipSkill(const qz_net::slot_skill& slot);
    int32_t escortsLeft() const;
    int32_t robberiesLeft() const;

    // The replays.
    bool isStillHasReply() const;
    void showNextReply();

    // The scene.
    void startGuildEscort(const qz_net::g_cargo_return_map_info_s2c& msg);
    void onOpenEscortWndFin();
    void startTimer();
    void stopTimer();
    void onUpdate();
    void onAllSceneReady();
    void viewPortTo(GuildEscortCarVo* car);
    void onSelfCarCreate(GuildEscortCarVo& car);
    void onSceneLeave(int32_t newMapType);
    // The escort window's close button: back to the city and its guild window.
    void closeEscort();
    int64_t selfRoleId() const;
    int64_t myGuildId() const;

    engine::Vector3 p_startPos;
    engine::Vector3 p_endPos;
    bool p_isInEscort = false;
    bool p_isLoading = false;
    // The per-frame update while the scene is shown.
    ScheduledJob m_timer;
    int64_t m_recommondCarId = 0;
    std::vector<qz_net::battle_data> p_battleReply;
    ReplayType p_replaytype = ReplayType::SERVER_REPLAY;
    int32_t m_curReplyIndex = 0;
    std::optional<std::variant<qz_net::g_cargo_result_s2c, qz_net::g_cargo_rob_result_s2c>> m_notifyResult;
    // Whether the escort screen window is up; set by the window.
    bool m_wndOpen = false;
    engine::Ref<GuildEscortUIWnd> m_wnd;
    engine::Ref<GuildEscortResultWnd> m_resultwnd;
    engine::Ref<GuildEscortAcceptSuccessWnd> m_acceptsuccesswnd;
    engine::Ref<BaseWnd> m_battleReplyWait;
    engine::Ref<GuildEscortGoodsWnd> m_goodswnd;
    engine::Ref<GuildEscortTeamWnd> m_teamwnd;
    engine::Ref<GuildEscortTeamInfoWnd> m_teaminfownd;
    engine::Ref<GuildEscortRecordWnd> m_recordwnd;

private:
    void setResultTip(int32_t value);
    void setInvadeTip(int32_t value);
    void showResult(const qz_net::g_cargo_result_s2c& msg);
    void showRobResult(const qz_net::g_cargo_rob_result_s2c& msg);
    template <class M> void upsertTeam(const M& msg);

    GuildEscortPacket m_packet;
    GuildEscortData m_data;
};

} // namespace kt
