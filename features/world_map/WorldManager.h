#pragma once
// Brings the player's role into the game and moves the player between the main city and the
// other scenes: takes the messages that end the world initialisation, shows the main city (scene
// 10002) with its preloading steps and the loading overlay's progress, opens campaign fields,
// holds the one pending scene-change call that a feature wants run after the next scene load,
// answers whether a pop-up tip may show now, and keeps the city's sub-building views.
#include "core/Args.h"
#include "core/BaseManager.h"
#include "core/ScheduledJob.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "features/player/PlayerServices.h"
#include "features/world_map/WorldCityBuilding.h"
#include "net/ManagerPacket.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace qz_net {
struct init_role_finish_s2c;
struct role_join_map_s2c;
struct join_map_failed_s2c;
struct user_exit_s2c;
struct request_proc_error_s2c;
struct client_log_fetch_s2c;
} // namespace qz_net

namespace kt {

class WorldManager;

class WorldPacket : public ManagerPacket<WorldManager> {
public:
    explicit WorldPacket(WorldManager* mgr);
    void sendInitModule();
    void sendMapComplete();
    void send_fetch_http_msg_c2s();
    void send_instance_leave_c2s();
};

// The tutorial as entering and scene changes see it; the manager reads the registry's tutorial
// through it (tests give their own).
struct WorldGuide {
    std::function<bool()> isGuiding;
    std::function<void()> stopGuide;
    std::function<void()> execuitNextGuide;
    std::function<void(int32_t sceneId)> triggerJoinScene;
    std::function<int32_t()> guideIdPreLoad;
    static WorldGuide fromRegistry();
};

class WorldManager : public BaseManager<WorldManager>, public engine::Anchored {
public:
    using SceneFinFunc = std::function<void(const Args&)>;
    using SceneReplaceFunc = std::function<void()>;

    struct SceneCall {
        SceneFinFunc p_func;
        SceneReplaceFunc p_replacefunc;
        Args p_args;
        SceneCallPriority p_priority = SceneCallPriority::BACK_WND;
        bool p_needLoading = false;
    };

    // The steps of a city show whose progress the loading overlay shows, each in its own band.
    enum class CityShowStage { Scene, HeroModels, BuildingModels, SubBuilding };
    // The overlay's percentage for a step's own progress p (0-100), truncated toward zero.
    static int32_t showProgress(CityShowStage stage, int32_t p);

    WorldManager();
    ~WorldManager() override;

    void showMainCity(bool isfirstJoin);
    void backToMainCity(bool isChangeMainUI);
    void goToWorldScene(int32_t senceId);
    void addSceneChangedFunc(SceneFinFunc backfunc, Args args, SceneCallPriority priority,
                             SceneReplaceFunc replacefunc = {}, bool needLoading = false);
    // Runs or drops the pending call; true when a call that keeps the overlay up has run.
    bool callSceneChangedFunc();
    bool getIsHaveSceneChangedFunc() const { return m_sceneFunc.has_value(); }
    void callBackAndFinishShowCity(bool isfirstJoin);
    void onFirstJoinGame();
    bool getIsCanShowTip() const;
    bool getIsCanShowTipWithOutLoading() const;
    void showExitOrReLogin(const std::string& infoStr);

    WorldCityBuilding* getBuilding(MainCityCameraType type) const;
    void setShowBuilding(MainCityCameraType type, std::function<void()> Fin, bool isInit);
    void initWorldBuilding();
    void onSceneLoadPreload() {}

    void sendInitModule() { m_packet.sendInitModule(); }
    void sendMapComplete() { m_packet.sendMapComplete(); }
    void send_fetch_http_msg_c2s() { m_packet.send_fetch_http_msg_c2s(); }
    void MainUIInitFinish();
    void StopGame();

    void recv_init_role_finish_s2c(const qz_net::init_role_finish_s2c& msg);
    void recv_role_join_map_s2c(const qz_net::role_join_map_s2c& msg);
    void recv_user_exit_s2c(const qz_net::user_exit_s2c& msg);
    // What the exit dialog says for the server's reason code: the code's own text, or the general
    // one naming the code.
    static std::string exitReasonText(int32_t code);
    void recv_request_proc_error_s2c(const qz_net::request_proc_error_s2c& msg);
    void recv_client_log_fetch_s2c(const qz_net::client_log_fetch_s2c& msg);
    // Uploads the log file the server named (relative to the persistent data folder).
    void pushLogToServer(const std::string& logTag);

    int32_t m_mapId = 0;
    bool p_isshowbuilding = true;
    WorldGuide m_guide;
    // Whether a city show is under way (from the overlay's show to its end).
    bool isShowingCity() const { return m_showing; }
    // An exit dialog waiting for the open top dialog to close.
    bool hasPendingExitDialog() const { return m_pendingExit.has_value(); }

private:
    void setPercent(int32_t percent) const;
    void cityStep(uint64_t serial, const std::function<void()>& step);
    void tryShowExitDialog();

    WorldPacket m_packet;
    std::map<MainCityCameraType, std::unique_ptr<WorldCityBuilding>> m_buildings;
    std::optional<SceneCall> m_sceneFunc;
    uint64_t m_showSerial = 0;
    bool m_showing = false;
    // The first entry is reached by the city show and by the opening scenario's end alike; it is
    // reported once per world initialisation.
    bool m_entered = false;
    std::optional<std::string> m_pendingExit;
    ScheduledJob m_exitRetry;
};

} // namespace kt
