#pragma once
// The one window every battle ends in: a win banner with the outpost's stars or a loss banner,
// the experience of the lord and of each line-up hero (with level-ups), the rewards with their
// bonus, the ways to get stronger after a loss, a like or hate for the other player, and for team
// battles the members' damage ranking and rewards.
#include "battle/flow/BattleFlowServices.h"
#include "core/KetravoBehaviour.h"
#include "features/campaign/OutPostData.h"
#include "features/campaign/common/CampaignWndBase.h"
#include "features/world_map/WorldCityBuilding.h"
#include "protocol/records.h"
#include "protocol/team_instance.h"
#include "ui/grid/QVBaseCell.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kt {

class BaseRoleCell;
class FieldResultWnd;
class QVBar;
class QVGridList;

// One member's reward in the team panel.
struct FieldResultTeamRewardData {
    qz_net::display_role p_role;
    qz_net::rw p_reward;
    int32_t p_teamrolenum = 0;
};

// One member's damage row: head, name, the share counting up on a bar, and the random rewards.
class FieldResultTeamDamageCell : public KetravoBehaviour {
public:
    std::string_view typeName() const override { return "FieldResultTeamDamageCell"; }
    static constexpr int32_t REWARD_W = 120;
    // `rewardTmpl` is the pattern of one random reward's cell.
    void setData(const qz_net::g_outpost_damage& data, engine::GameObject* roleCell, engine::GameObject* itemCell,
                 engine::GameObject* evaluate, engine::GameObject* rewardTmpl);
    // The label of a share: the value × 100 with one decimal and "%".
    static std::string shareText(float value);
    qz_net::g_outpost_damage m_data;
    std::vector<engine::Ref<engine::GameObject>> m_rewards;
    engine::Ref<BaseRoleCell> m_head;
    // The row's random rewards, a cell each.
    engine::Ref<QVGridList> m_rewardGrid;
};

// One random reward of a member's ranking row: its item, whose press shows the tip at the row.
class FieldResultTeamDamageRewardCell : public QVBaseCell {
public:
    std::string_view typeName() const override { return "FieldResultTeamDamageRewardCell"; }
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_data); }
    std::shared_ptr<qz_net::rw> m_data;
    engine::Ref<engine::GameObject> p_itemcellgo;
    engine::Ref<engine::GameObject> p_row;
    engine::Ref<engine::GameObject> m_item;
};

// One member's reward in the team panel's grid: the item and, under it, the member's name or, for
// the player's own resources, the group bonus.
class FieldResultTeamRewardCell : public QVBaseCell {
public:
    std::string_view typeName() const override { return "FieldResultTeamRewardCell"; }
    void SetData(const GridData& data) override;
    GridData GetData() override { return m_data; }
    std::shared_ptr<FieldResultTeamRewardData> m_data;
    engine::Ref<engine::GameObject> p_itemcellgo;
    engine::Ref<engine::GameObject> m_item;
};

// The team battle's panel in the result window.
class FieldResultTeam : public KetravoBehaviour {
public:
    static constexpr int32_t ROW_HEIGHT = 85;
    static constexpr int32_t CELL_W = 118;
    std::string_view typeName() const override { return "FieldResultTeam"; }
    void setdata(const FieldResultData& data, engine::GameObject* roleCell, engine::GameObject* itemCell,
                 engine::GameObject* evaluate);
    void playDamage();
    void playReward();
    bool getIsItemRewardEnd() const { return m_index >= static_cast<int32_t>(m_rewarddatas.size()); }
    // The label under a member's reward: the group bonus for the player's own resources, else the name.
    static std::string rewardLabel(const FieldResultTeamRewardData& d, bool isSelf);

    FieldResultData m_data;
    std::vector<engine::Ref<FieldResultTeamDamageCell>> m_damagecells;
    std::vector<FieldResultTeamRewardData> m_rewarddatas;
    // The rewards added to the grid so far, in order.
    std::vector<std::shared_ptr<FieldResultTeamRewardData>> m_shown;
    engine::Ref<QVGridList> m_grid;
    int32_t m_index = 0;
    // The grid's cells that show a reward, in order.
    std::vector<FieldResultTeamRewardCell*> rewardCells() const;
    void onClickLeft();
    void onClickRight();

private:
    void init();
    bool is_init = false;
    engine::Ref<engine::GameObject> m_rolecellGo;
    engine::Ref<engine::GameObject> m_itemGo;
    engine::Ref<engine::GameObject> m_evaluateGo;
};

// The experience row of the lord or a hero.
class FieldResultRoleCell : public KetravoBehaviour {
public:
    std::string_view typeName() const override { return "FieldResultRoleCell"; }
    void setdata(const LordExpInfo& record, int32_t gained, bool isLord);
    void onceLevelUp();
    // Experience shown: gained plus its bonus in permille, rounded down.
    static int64_t shownExp(int64_t gained, int32_t permille);
    // The bonus label: "EXP+" and the whole percent, empty for no bonus.
    static std::string bonusText(int32_t permille);

    LordExpInfo m_rolechange;
    int64_t addExpValue = 0;
    int32_t addExtattrValue = 0;
    int32_t addlevel = 0;
    bool p_isLord = false;
    engine::Ref<FieldResultWnd> p_parent;
    engine::Ref<QVBar> p_bar;
};

// One reward with its bonus percent, a cell of the window's reward list.
class FiledResultCell : public QVBaseCell {
public:
    std::string_view typeName() const override { return "FiledResultCell"; }
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_shown); }
    void setData(const qz_net::rw_add& data, engine::GameObject* itemCell);
    // The bonus label's text and whether it is a raise (an empty text hides the label).
    static std::string bonusText(int32_t addPercent);
    qz_net::rw_add m_data;
    engine::Ref<engine::GameObject> p_itemcellgo;

private:
    std::shared_ptr<qz_net::rw_add> m_shown;
    engine::Ref<engine::GameObject> m_item;
};

class FieldResultWnd : public CampaignWnd {
public:
    static constexpr int32_t SHOW_STEP_AFTER_ACTION = 1;
    static constexpr int32_t SHOW_STEP_AFTER_LOSE_ACTION = 2;
    static constexpr int32_t SHOW_STEP_PLAYROLE = 3;
    static constexpr int32_t SHOW_STEP_PLAYITEM = 4;
    static constexpr int32_t HINT_SWITCH_MS = 2000;
    // A cell of the reward list.
    static constexpr int32_t REWARD_CELL_W = 120;
    static constexpr int32_t REWARD_CELL_H = 140;
    std::string_view typeName() const override { return "FieldResultWnd"; }

    void setData(const FieldResultData& data, engine::GameObject* loseModel, engine::GameObject* itemCell,
                 engine::GameObject* roleCell, engine::GameObject* evaluate);
    void Update() override;
    void toDestory() override;
    void _OnDestroy() override;
    void setDepth(int32_t depth) override;

    // The star effect of a win, and the experience a role gains from the rewards.
    static std::string starEffect(int32_t stars);
    static int64_t gainedExp(const std::vector<qz_net::rw_add>& rewards, bool isLord);
    // The like (1) or hate (2) form for a result, 0 for none.
    static int32_t evaluateType(const FieldResultData& d);

    void onClickSure();
    void onClickAgain();
    void onClickLevelUp();
    void onClickRise();
    void onClickAdvance();
    // A role cell's full fill ended: the sequence goes on at once.
    void onRoleLevelUpEnd();

    FieldResultData p_data;
    int32_t m_step = -1;
    double m_stepTime = 0.0;
    std::map<int64_t, LordExpInfo> m_roledata;
    int32_t m_roleindex = 0;
    int32_t m_rewardindex = 0;
    bool p_ishavelevelup = false;
    bool p_bottomShown = false;
    int32_t p_evaluate = 0;
    std::vector<engine::Ref<FieldResultRoleCell>> p_roleCells;
    std::vector<engine::Ref<FiledResultCell>> p_rewardCells;
    std::vector<int32_t> m_loseeffectkeys;
    int32_t m_showindex = 0;
    bool m_isshoweffect = false;
    int64_t m_lasteffecttime = 0;
    engine::Ref<FieldResultTeam> m_teamresult;
    // The rewards other than experience, a cell each as they come.
    engine::Ref<QVGridList> m_rewardGrid;

private:
    void initWidgets();
    void startShow();
    void enterStep(int32_t step);
    void playrole();
    void playreward();
    void setLeaveButtonShow(bool fade);
    // After the next scene change: load a city building's view, then open a window over it.
    static void openBehindBuilding(MainCityCameraType view, const std::string& wnd, const Args& args);
    void startHints();
    void rotateHints();
    void removeEffects();
    engine::Ref<engine::GameObject> m_itemcellGo;
    engine::Ref<engine::GameObject> m_rolecellGo;
    engine::Ref<engine::GameObject> m_evaluateGo;
    engine::Ref<engine::GameObject> m_loseModelGo;
    engine::Ref<engine::GameObject> m_evaluateBtn;
};

} // namespace kt
