#pragma once
// Battle flow tests: battles from the core's fixtures, the flow's hooks recorded (the screen's time
// left, the windows opened, the transfer overlay, every return call by name), and a manager over
// a scheduler.
#include "battle/core/tests/BattleTestSupport.h"
#include "battle/flow/BattleManager.h"
#include "core/SchedulerManager.h"
#include "core/testing/CoreFixture.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "net/NetMsgDispatch.h"

#include <any>
#include <string>
#include <vector>

namespace kt::testing {

inline std::string coreFixture(const std::string& name) {
    return readText(std::string(KT_SOURCE_DIR) + "/battle/core/tests/fixtures/" + name);
}

inline BattleInput battleInput(const std::string& coreFixtureName) {
    auto in = readBattleInput(coreFixture(coreFixtureName), *contentTables());
    EXPECT_TRUE(in) << in.error().describe();
    return in ? std::move(*in) : BattleInput{};
}

inline qz_net::battle_data_init_s2c initMessage(const BattleInput& in) {
    qz_net::battle_data_init_s2c m;
    m.battle_type = static_cast<uint8_t>(in.type);
    m.attack = in.data.p_attack;
    m.defense = in.data.p_defense;
    m.random_key = in.data.p_random_key;
    m.instance_protoid = in.data.p_protoId;
    return m;
}

inline qz_net::battle_data replayData(const BattleInput& in) {
    qz_net::battle_data d;
    d.attack = in.data.p_attack;
    d.defense = in.data.p_defense;
    d.random_key = in.data.p_random_key;
    d.skill_seqs = in.data.p_actions;
    d.instance_protoid = in.data.p_protoId;
    return d;
}

// The flow's hooks over the content's tables and layouts, recording what the flow asks of the
// screen, the windows and the places it returns to.
class FlowRecorder {
public:
    void installFlowHooks() {
        Services<BattleFlowServices>::reset();
        Services<BattleLeaveServices>::reset();
        auto& fs = Services<BattleFlowServices>::get();
        fs.battleTables = [] { return contentTables(); };
        fs.mapLayout = [](int32_t mapId) -> std::optional<MapLayout> {
            const MapLayout* l = contentLayouts().find(mapId);
            return l ? std::optional<MapLayout>(*l) : std::nullopt;
        };
        loadAtOnce(fs);
        // Nothing to preload: the battle's resources count as loaded unless a test says otherwise.
        fs.preloadQueue = [](const BattleCore&) {};
        fs.preloadStart = [] {};
        fs.preloadPercent = [] { return 100; };
        fs.preloadClear = [] {};
        fs.setBattleLeftTime = [this](int32_t s) { leftTimes.push_back(s); };
        fs.openWindow = [this](const std::string& name, const Args& args) {
            windows.push_back(name);
            if (name == "FieldResultWnd" && !args.empty()) {
                if (const auto* d = std::any_cast<FieldResultData>(&args[0])) {
                    resultData = *d;
                }
            }
        };
        fs.showLoadTransfer = [this] { calls.push_back("showLoadTransfer"); };
        auto& ls = Services<BattleLeaveServices>::get();
        auto rec = [this](std::string s) { calls.push_back(std::move(s)); };
        ls.getLastFieldSceneId = [this] { return lastField; };
        ls.showLastField = [rec] { rec("showLastField"); };
        ls.showField = [rec](int32_t id, int32_t) { rec("showField " + std::to_string(id)); };
        ls.backToMainCity = [rec](int32_t) { rec("backToMainCity"); };
        ls.addSceneChangedFunc = [this](std::function<void()> fn) { sceneChanged.push_back(std::move(fn)); };
        ls.checkOtherFieldId = [this] { return inspectionField; };
        ls.onPKBack = [rec] { rec("onPKBack"); };
        ls.arenaOpenWnd = [rec](int32_t) { rec("arenaOpenWnd"); };
        ls.dungeonBack = [rec](bool won) { rec(std::string("dungeonBack ") + (won ? "won" : "lost")); };
        ls.robMineRefreshMap = [rec](int32_t) { rec("robMineRefreshMap"); };
        ls.joinLastTowerScene = [rec] { rec("joinLastTowerScene"); };
        ls.joinLastGuildBattleScene = [rec] { rec("joinLastGuildBattleScene"); };
        ls.guildChangePosBack = [rec] { rec("guildChangePosBack"); };
        ls.guildBossEnterMap = [rec] { rec("guildBossEnterMap"); };
        ls.escortGoCargoMap = [rec](int32_t) { rec("escortGoCargoMap"); };
        ls.gemJoinLastTowerScene = [rec] { rec("gemJoinLastTowerScene"); };
        ls.gemBackFromRob = [rec] { rec("gemBackFromRob"); };
        ls.areaUnlockBack = [rec](bool won) { rec(std::string("areaUnlockBack ") + (won ? "won" : "lost")); };
        ls.gridUnlockBack = [rec](bool won) { rec(std::string("gridUnlockBack ") + (won ? "won" : "lost")); };
        ls.joinLeagueWarCamp = [rec] { rec("joinLeagueWarCamp"); };
        ls.replayOutpostId = [](int32_t) { return 1201; };
    }
    // The map scene and the battle interface are there as soon as they are asked for.
    static void loadAtOnce(BattleFlowServices& fs) {
        fs.showScene = [](int32_t, std::function<void(int32_t)> progress, std::function<void()> done) {
            if (progress) {
                progress(100);
            }
            if (done) {
                done();
            }
        };
        fs.changeMainUI = [](int32_t, std::function<void()> done) {
            if (done) {
                done();
            }
        };
    }
    static void resetFlowHooks() {
        Services<BattleFlowServices>::reset();
        Services<BattleLeaveServices>::reset();
        engine::Time::setTimeScale(1.0);
    }
    // Runs the scene-changed calls, as the world does once the next scene is there.
    void changeScene() {
        auto fns = std::move(sceneChanged);
        sceneChanged.clear();
        for (auto& fn : fns) {
            fn();
        }
    }

    std::vector<int32_t> leftTimes;
    std::vector<std::string> windows;
    std::vector<std::string> calls;
    std::vector<std::function<void()>> sceneChanged;
    FieldResultData resultData;
    int32_t lastField = 0;
    int32_t inspectionField = 0;
};

// A battle manager over a scheduler and the recorded hooks.
class BattleFlowTest : public CoreTest, public FlowRecorder {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        host = engine::GameObject::Create("host");
        engine::Object::DontDestroyOnLoad(host);
        scheduler = host->AddComponent<SchedulerManager>();
        Global::install<SchedulerManager>(scheduler);
        // Keeps the scheduler's pass running every frame, so each job sees one frame's time.
        scheduler->register_([](int32_t, int32_t) {}, 0, true);
        installFlowHooks();
        mgr = BattleManager::Instance();
    }
    void TearDown() override {
        if (mgr) {
            mgr->cleanBattle();
            mgr->doClean();
            mgr.reset();
        }
        QZNetLib::NetMsgDispatch::dropInstance();
        resetFlowHooks();
        CoreTest::TearDown();
    }
    // Frames of `ms` until `pred` holds; false at the limit.
    bool runUntil(const std::function<bool()>& pred, int maxFrames = 20000, double ms = 30.0) {
        for (int i = 0; i < maxFrames; ++i) {
            if (pred()) {
                return true;
            }
            frame(ms);
        }
        return pred();
    }

    engine::GameObject* host = nullptr;
    SchedulerManager* scheduler = nullptr;
    std::shared_ptr<BattleManager> mgr;
};

} // namespace kt::testing
