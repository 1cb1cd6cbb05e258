#pragma once
// The small windows and panels around the battle screen: the pause window, the attribute-boost
// tip of both sides, the team HP panel and the arc camera touch of three-against-one battles, the
// names panel of guild and league duels and the damage counter of the guild boss. All but the
// pause window are added by the battle screen to copies of their templates and go with it.
#include "battle/flow/BattleFlowData.h"
#include "core/KetravoBehaviour.h"
#include "core/OrderedMap.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/UIForward.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/WndDrawsWhenReady.h"
#include "world/camera/BaseMapDrag.h"
#include "world/data/BaseData.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kt {

namespace engine {
class GameObject;
}
class BattlePauseWnd : public BaseWnd {
public:
    std::string_view typeName() const override { return "BattlePauseWnd"; }

    // Not the window base's creation: the pause window loads no background.
    void _Awake() override;
    void onAgain();
    void onQuit();

    engine::ui::UILabel* tipLb() const { return m_tipLb.get(); }
    engine::ui::UILabel* againLb() const { return m_againBtnLb.get(); }
    engine::ui::UILabel* quitLb() const { return m_quitBtnLb.get(); }

private:
    engine::Ref<engine::GameObject> m_transfrom;
    engine::Ref<engine::GameObject> m_againBtn;
    engine::Ref<engine::ui::UILabel> m_againBtnLb;
    engine::Ref<engine::GameObject> m_quitBtn;
    engine::Ref<engine::ui::UILabel> m_quitBtnLb;
    engine::Ref<engine::ui::UILabel> m_tipLb;
};

class BattleAttrAddTip : public KetravoBehaviour, public WndDrawsWhenReady {
public:
    static constexpr int32_t ROW_CELLS = 7;
    static constexpr float CELL_W = 34.0f;
    static constexpr float CELL_H = 31.0f;
    static constexpr float CELL_SCALE = 0.32f;
    // The lines of boosts a side's panel holds as laid out.
    static constexpr int32_t PANEL_LINES = 2;

    std::string_view typeName() const override { return "BattleAttrAddTip"; }

    void setItemGo(engine::GameObject* itemTemplate);
    // The battle data is there.
    void setHaveData();
    bool getIsReady() const { return readyToDraw(); }

    // The attacker side (left) or the defender side (right).
    engine::GameObject* form(bool left) const { return (left ? m_leftattrform : m_rightattrform).get(); }
    engine::GameObject* info(bool left) const { return (left ? m_leftinfo : m_rightinfo).get(); }
    engine::GameObject* itemPos(bool left) const { return (left ? m_leftitempos : m_rightitempos).get(); }
    engine::ui::UILabel* countLb(bool left) const { return (left ? m_leftattrLb : m_rightattrLb).get(); }
    void onClickSide(bool left);

private:
    void findParts();
    void drawWhenReady() override { initUI(); }
    void initUI();
    void fillSide(bool left, const std::vector<int32_t>& ids);

    engine::Ref<engine::GameObject> m_leftattrform;
    engine::Ref<engine::GameObject> m_leftattrBtn;
    engine::Ref<engine::ui::UILabel> m_leftattrLb;
    engine::Ref<engine::GameObject> m_leftinfo;
    engine::Ref<engine::GameObject> m_leftitempos;
    engine::Ref<engine::GameObject> m_rightattrform;
    engine::Ref<engine::GameObject> m_rightattrBtn;
    engine::Ref<engine::ui::UILabel> m_rightattrLb;
    engine::Ref<engine::GameObject> m_rightinfo;
    engine::Ref<engine::GameObject> m_rightitempos;
    bool m_filled = false;
    engine::Ref<engine::GameObject> m_itemcellGo;
};

// What the battle screen may hold as its side panel.
class BattleHelperWnd : public KetravoBehaviour {};

class MultiBattleWnd : public BattleHelperWnd {
public:
    static constexpr int32_t TEAM_NUM = 3;
    struct TeamShow {
        engine::Ref<engine::ui::UIProgressBar> bar;
        engine::Ref<engine::ui::UILabel> label;
    };

    std::string_view typeName() const override { return "MultiBattleWnd"; }

    void _Awake() override;
    void _OnDestroy() override;
    void Update() override;
    // A team that went offline is not drawn as such.
    void setTeamIsOffLine(int32_t /*teamIndex*/) {}

    // A team's HP now: the bar's fill (HP over maximum HP) and the label's whole percent, that
    // ratio times 100 rounded up, both 0 for a maximum of 0. The percent is worked out in whole
    // numbers, so that a team at exactly 15 % shows 15.
    struct TeamHpShare {
        float fraction = 0.0f;
        int64_t percent = 0;
    };
    static TeamHpShare teamShare(const std::vector<World::BaseDataPtr>& units);
    const TeamShow* teamShow(int32_t teamIndex) const { return m_teamHpPars.find(teamIndex); }

private:
    void initPartByLeader(engine::GameObject* node, const BattleFlowData::LoaderInfo& leader);
    void onUnitHp(int32_t teamIndex);
    void refreshTeam(int32_t teamIndex);

    std::vector<BattleFlowData::LoaderInfo> m_leaderInfos;
    std::vector<int32_t> m_changedIndex;
    OrderedMap<int32_t, TeamShow> m_teamHpPars;
    // The bags listened to, so the listeners go with the panel.
    std::vector<std::weak_ptr<World::BaseData>> m_watched;
};

class MultiInstanceUITouch : public Module::BaseMapDrag {
public:
    static constexpr int32_t POINT_NUM = 3;
    static constexpr float DRAG_FLY_RATE = -0.05f;

    std::string_view typeName() const override { return "MultiInstanceUITouch"; }

    void initDrag() override;
    void onTouchBegin() override;
    void caclCameraDragPos(engine::Vector3& cameraPos, engine::Vector3& cameraAngle) override;

    // The camera points below the battle root; false (logged) when one is missing.
    bool initPoses(engine::GameObject* battleRoot);
    void setCameraPos(int32_t team);
    // The camera's place for a distance along the arc.
    void placeForDistance(float distance, engine::Vector3& pos, engine::Vector3& euler) const;

    float curDistance() const { return m_curDistance; }
    float maxDistance() const { return m_maxDistance; }
    const std::array<float, POINT_NUM>& distances() const { return m_distances; }

private:
    std::array<engine::Vector3, POINT_NUM> m_positions{};
    std::array<engine::Vector3, POINT_NUM> m_eulers{};
    engine::Vector3 m_center;
    std::array<float, POINT_NUM> m_distances{};
    float m_maxDistance = 0.0f;
    float m_startDistance = 0.0f;
    float m_curDistance = 0.0f;
    bool m_hasPoses = false;
};

class GuildBattleSingleWnd : public BattleHelperWnd, public WndDrawsWhenReady {
public:
    std::string_view typeName() const override { return "GuildBattleSingleWnd"; }

    void _Awake() override;
    void setName(const std::string& attacker, const std::string& defencer);

    engine::ui::UILabel* attackerLb() const { return m_attackerLb.get(); }
    engine::ui::UILabel* defencerLb() const { return m_defencerLb.get(); }

private:
    void drawWhenReady() override;

    engine::Ref<engine::ui::UILabel> m_attackerLb;
    engine::Ref<engine::ui::UILabel> m_defencerLb;
    std::string m_attacker;
    std::string m_defencer;
};

class GuildBossBattleWnd : public BattleHelperWnd {
public:
    std::string_view typeName() const override { return "GuildBossBattleWnd"; }

    void _Awake() override;
    void AddDamage(int64_t damage);

    int64_t damage() const { return m_damage; }
    engine::ui::UILabel* damageLb() const { return m_damateLb.get(); }

private:
    engine::Ref<engine::ui::UILabel> m_damagestrLb;
    engine::Ref<engine::ui::UILabel> m_damateLb;
    int64_t m_damage = 0;
};

} // namespace kt
