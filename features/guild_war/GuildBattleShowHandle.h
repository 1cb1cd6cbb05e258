#pragma once
// The war's battle show: each section of a round is played back in the show scene as up to three
// fights side by side, one per room. Both members' heroes walk in, attack twice (each hit taking
// half of the loss off the side's head), the fallen fade, damage numbers and win streaks fly, and
// the losers fade away; then the next section follows in the same rooms, a member who won below
// his streak cap keeping his place. The show computes nothing: it replays what the server decided.
#include "core/KetravoBehaviour.h"
#include "defs/SceneDefine.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "features/guild_war/GuildBattleData.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kt {

namespace engine {
class GameObject;
class Transform;
namespace ui {
class UILabel;
class UISprite;
} // namespace ui
} // namespace engine
namespace World {
class BaseModel;
}
class GuildBattleShowHead;

// A win streak to announce over a room: room, streak, where, which side, the streak cap.
using GuildBattleWinFly =
    std::function<void(int32_t room, int32_t serise, engine::Vector3 worldPos, bool isAttack, int32_t max_serise)>;

// Anchored: its models finish loading after the team may be gone.
class GuildBattleTeam : public engine::Anchored {
public:
    static constexpr float ATTACK_MOVE_RANGE = 4.0f;

    GuildBattleTeam(int32_t room, bool isAttack, GuildBattleOverviewBattleVo info, int32_t time);
    ~GuildBattleTeam();
    GuildBattleTeam(const GuildBattleTeam&) = delete;
    GuildBattleTeam& operator=(const GuildBattleTeam&) = delete;

    void createTeam();
    void resetBattleInfo(GuildBattleOverviewBattleVo info, int32_t time);
    bool IsReady() const;
    void onUpdate(int32_t statu, float rate);
    void foreachLive(const std::function<void(World::BaseModel&)>& action);
    void procDispare(World::BaseModel& model);
    void procDispareAll();
    void dispose();

    const GuildBattleOverviewBattleVo& info() const { return m_info; }
    const std::vector<std::shared_ptr<World::BaseModel>>& models() const { return m_models; }
    size_t fadedCount() const { return m_dispareList.size(); }
    bool isFaded(const World::BaseModel& model) const;
    GuildBattleShowHead* head() const { return m_header.get(); }
    engine::GameObject* root() const;
    engine::Vector3 startPos() const { return m_startPos; }
    engine::Vector3 attackPos() const { return m_attackPos; }
    bool needMove() const { return m_needMove; }

    int64_t p_id = 0;
    GuildBattleWinFly onWinFly;

private:
    void applyHit(int32_t statu);

    std::vector<std::shared_ptr<World::BaseModel>> m_models;
    int32_t m_room = 0;
    bool m_isAttack = true;
    GuildBattleOverviewBattleVo m_info;
    engine::Vector3 m_startPos;
    engine::Vector3 m_attackPos;
    engine::Ref<engine::GameObject> m_root;
    std::shared_ptr<GuildBattleShowHead> m_header;
    bool m_isHasCacl = false;
    engine::Vector3 m_fxPos;
    engine::Vector3 m_flyPos;
    bool m_needMove = true;
    int32_t m_battleTime = 0;
    std::vector<World::BaseModel*> m_dispareList;
    // Models whose build failed: they never load, and the show does not wait for them.
    std::vector<World::BaseModel*> m_failed;
};

class GuildBattleRoom {
public:
    void setBattle(GuildBattleOverviewPtr info);
    void createBattle();
    void clear();
    void setBattleEmpty() {
        clear();
        IsEmpty = true;
    }
    void dispose() { clear(); }
    bool IsReady() const;
    void onUpdate(int32_t statu, float rate);
    void procBattleEnd();

    GuildBattleOverviewPtr m_battleInfo;
    std::unique_ptr<GuildBattleTeam> p_attackteam;
    std::unique_ptr<GuildBattleTeam> p_defenseteam;
    bool IsInit = false;
    bool IsEmpty = false;
    GuildBattleWinFly onWinFly;
};

class GuildBattleShowHandle {
public:
    enum ShowStatu : int32_t {
        NULL_STATU = -1,
        CLEAR = 0,
        LOADING = 1,
        FORWARD = 2,
        ATTACK1 = 3,
        CACL1 = 4,
        ATTACK2 = 5,
        CACL2 = 6,
    };
    static constexpr int32_t CACHED_MODEL_NUM = 20;
    static constexpr int32_t BATTLE_ROOM_NUM = 3;
    static constexpr int32_t SCENE_ID = SceneDefine::SCENE_ID_GUILDBATTLEINBATTLE;

    // The object the show's team points are looked up under: the loaded scene's root.
    static engine::GameObject* sceneRoot();

    // How long a state lasts, in seconds (LOADING waits for its models instead).
    static float durationOf(int32_t statu);

    void joinScene(std::function<void()> endcall);
    void leaveScene(int32_t groupbattletype, bool isActive);
    void clearBattle();
    void startShowBattle(const std::vector<GuildBattleOverviewPtr>& battles);
    void showBattle(const std::vector<GuildBattleOverviewPtr>& battles);
    void setStatuStep(int32_t statu) {
        p_showStatu = statu;
        p_stepTime = 0.0f;
    }
    void onUpdate();
    void procBattleEndShow();

    // Where the show turns to its owner: the next section once one has played, and a win streak
    // to announce.
    std::function<void()> onSectionEnd;
    GuildBattleWinFly onWinFly;
    // The ways out of the show scene.
    std::function<void()> backToWarMap;
    std::function<void()> backToLeagueWarMap;

    int32_t p_showStatu = CLEAR;
    float p_stepTime = 0.0f;
    std::vector<std::unique_ptr<GuildBattleRoom>> m_curshowBattle;
};

// The win-streak label the about-to-begin window shows over a room.
class GuildBattleShowFly : public KetravoBehaviour {
public:
    static constexpr float ATTACK_SHIFT_X = -460.0f;
    static constexpr float DEFENSE_SHIFT_X = 400.0f;
    static constexpr float SHIFT_Y = 60.0f;
    static constexpr float FLY_X = 400.0f;

    void _Awake() override;
    void playAction(int32_t serise, engine::Vector3 worldPos, bool isAttack, int32_t max_serise);
    std::string_view typeName() const override { return "GuildBattleShowFly"; }

    engine::Ref<engine::ui::UISprite> SeriseSp;
    engine::Ref<engine::ui::UILabel> m_seriseLb;
    engine::Ref<engine::ui::UISprite> MaxSeriseTagSp;
};

} // namespace kt
