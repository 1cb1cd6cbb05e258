#pragma once
// The guild boss: what the server reports of the bosses and the player's damage, the six requests,
// the boss scene (entered on the server's map answer, the bosses still standing placed along their
// walk, the camera turned to the current one) and the boss battle, whose rewards are held while a
// battle scene is up and shown once the boss scene is back.
#include "core/BaseManager.h"
#include "core/ScheduledJob.h"
#include "defs/SceneDefine.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "features/guild_boss/GuildBossData.h"
#include "net/ManagerPacket.h"
#include "protocol/line_up.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace kt {

namespace engine {
class GameObject;
}
namespace World {
class BaseModel;
}

class GuildBossHead;
class GuildBossManager;
class GuildBossUIWnd;
class GuildBossRankWnd;
class GuildBossDamageRankWnd;
class GuildBossInfoWnd;
class GuildBossSwapWnd;

// One standing boss of the scene: its model taken from the model cache and its floating head.
// Anchored: its model finishes loading after the boss may be gone.
class GuildBossEntity : public engine::Anchored {
public:
    GuildBossEntity();
    ~GuildBossEntity();
    GuildBossEntity(const GuildBossEntity&) = delete;
    GuildBossEntity& operator=(const GuildBossEntity&) = delete;
    void initData(int32_t id) { m_protoId = id; }
    int32_t getProtoId() const { return m_protoId; }
    // The model of the boss's creature; 0 (logged) when a row is missing.
    int32_t getModelResId() const;
    void Create();
    void setShouldPos();
    void onUpdateMove() { setShouldPos(); }
    void onUpdateState();
    void setChoose(bool flag);
    bool isMyModel(const engine::GameObject* object) const;
    void onClickBoss() const;
    void Destroy();
    // Loaded, or given up on: what the scene's loading waits for.
    bool isSettled() const { return p_isCreate || p_isDestroy || m_noModel; }

    bool p_isDestroy = false;
    bool p_isCreate = false;
    std::shared_ptr<World::BaseModel> p_bossModel;
    std::shared_ptr<GuildBossHead> m_header;

private:
    void onCreateModelFin();

    int32_t m_protoId = 0;
    // No model could be made (a missing row, no model cache): the boss is not shown, and the
    // scene's loading does not wait for it.
    bool m_noModel = false;
};

class GuildBossPacket : public ManagerPacket<GuildBossManager> {
public:
    explicit GuildBossPacket(GuildBossManager* mgr);
    void send_guild_boss_enter_map_c2s();
    void send_guild_boss_refresh_map_c2s();
    void send_guild_boss_query_kill_rank_c2s();
    void send_guild_boss_inspire_c2s();
    void send_guild_boss_sweep_c2s(int32_t id, int32_t times);
    void send_guild_boss_challenge_c2s(int32_t id);
};

class GuildBossManager : public BaseManager<GuildBossManager>, public engine::Anchored {
public:
    static constexpr int32_t BOSS_SCENE = SceneDefine::SCENE_ID_GUILDBOSS;

    GuildBossManager();
    ~GuildBossManager() override;

    void send_guild_boss_enter_map_c2s() { m_packet.send_guild_boss_enter_map_c2s(); }
    void send_guild_boss_refresh_map_c2s() { m_packet.send_guild_boss_refresh_map_c2s(); }
    void send_guild_boss_query_kill_rank_c2s() { m_packet.send_guild_boss_query_kill_rank_c2s(); }
    void send_guild_boss_inspire_c2s() { m_packet.send_guild_boss_inspire_c2s(); }
    void send_guild_boss_sweep_c2s(int32_t id, int32_t times) { m_packet.send_guild_boss_sweep_c2s(id, times); }
    void send_guild_boss_challenge_c2s(int32_t id) { m_packet.send_guild_boss_challenge_c2s(id); }

    void recv_guild_boss_init_s2c(const qz_net::guild_boss_init_s2c& msg);
    void recv_guild_boss_update_s2c(const qz_net::guild_boss_update_s2c& msg);
    void recv_guild_boss_count_update_s2c(const qz_net::guild_boss_count_update_s2c& msg);
    void recv_guild_boss_enter_map_s2c(const qz_net::guild_boss_enter_map_s2c& msg);
    void recv_guild_boss_refresh_map_s2c(const qz_net::guild_boss_refresh_map_s2c& msg);
    void recv_guild_boss_kill_rank_list_s2c(const qz_net::guild_boss_kill_rank_list_s2c& msg);
    void recv_guild_boss_inspire_update_s2c(const qz_net::guild_boss_inspire_update_s2c& msg);
    void recv_guild_boss_sweep_success_s2c(const qz_net::guild_boss_sweep_success_s2c& msg);
    void recv_guild_boss_battle_data_s2c(const qz_net::guild_boss_battle_data_s2c& msg);
    void recv_guild_boss_inspire_success_s2c(const qz_net::guild_boss_inspire_success_s2c& msg);
    void recv_guild_boss_battle_rewards_s2c(const qz_net::guild_boss_battle_rewards_s2c& msg);

    GuildBossData& getBossData() { return m_data; }
    const GuildBossData& getBossData() const { return m_data; }
    int32_t getCurrentBossId() const { return m_data.p_cur_protoid; }
    int32_t getBossLeftCount() const { return m_data.p_leftcount; }
    bool getIshaveCanBeatBoss() const { return m_data.p_leftcount > 0; }
    void updateTipVisible(int32_t /*type*/) {}
    int32_t getTotalBossNum() const;
    bool getIsUnLockByBossId(int32_t bossId) const;

    // The boss info window's challenge: with less stamina than the boss costs the stamina
    // purchase opens and nothing is sent.
    void challenge(int32_t bossId);

    void JoinGuildBossScene(const qz_net::guild_boss_enter_map_s2c& msg, std::function<void()> callback = {});
    void leaveGuildBossScene(bool isActive);
    void onShowBossReward(const qz_net::guild_boss_battle_rewards_s2c& msg) const;
    // A lord skill slot changed in the line-up: the main window's slot follows.
    void onChangeEquipSkill(const qz_net::slot_skill& slot);

    // The scene: set up once the main window has opened (or at once when it cannot open).
    void onOpenBossWndFin();
    void createAllBoss();
    void clearAllBoss();
    void RefreshGuildBossScene();
    void startTimer();
    void stopTimer();
    void onUpdate();
    void onAllSceneReady();
    GuildBossEntity* getCurrentBoss();
    void viewPortTo(GuildBossEntity* entity);
    engine::Vector3 getBossCurrentPosByBossId(int32_t bossId) const;
    GuildBossEntity* getBossDataByModel(const engine::GameObject* object);

    std::vector<std::unique_ptr<GuildBossEntity>> m_bosses;
    std::vector<engine::Vector3> p_bossstartpos;
    engine::Vector3 p_endPos;
    bool p_isLoading = false;
    // The per-frame update while the scene is shown.
    ScheduledJob m_timer;
    std::optional<qz_net::guild_boss_battle_rewards_s2c> m_bossrewards;
    engine::Ref<GuildBossUIWnd> m_uiwnd;
    engine::Ref<GuildBossRankWnd> m_rankwnd;
    engine::Ref<GuildBossDamageRankWnd> m_damagerankwnd;
    engine::Ref<GuildBossInfoWnd> m_infownd;
    engine::Ref<GuildBossSwapWnd> m_swapwnd;

private:
    GuildBossPacket m_packet;
    GuildBossData m_data;
};

// The guild boss's windows, with the window manager of the start that runs it.
void registerGuildBossWindows();

} // namespace kt
