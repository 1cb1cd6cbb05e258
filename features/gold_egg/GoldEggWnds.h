#pragma once
// The gold egg's windows: the event's main window (the egg with its smash buttons and free-smash
// countdown, or the super egg; the smash count, own rank and the bar of target boxes), the ranking
// with its rows, the rules with the player's own reward and every rank band, and the preview of
// what the normal and the super egg can give.
#include "core/KetravoBehaviour.h"
#include "defs/WndNameDefine.h"
#include "engine/Ref.h"
#include "features/gold_egg/GoldEggManager.h"
#include "features/rankings/RankManager.h"
#include "ui/effects/BoxGlow.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/widgets/QVTab.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/WndDrawsWhenReady.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kt {

class BaseRoleCell;
class QVGridList;
class QVSpriteAnimation;

using GoldEggRankPtr = std::shared_ptr<const qz_net::egg_return_rank_s2c>;

// One normal-smash button: its grade, the smashes it gives and their gold price, or "free".
class GoldActionCell : public KetravoBehaviour, public WndDrawsWhenReady {
public:
    std::string_view typeName() const override { return "GoldActionCell"; }
    void setData(int32_t grade, std::vector<int32_t> data);
    void setIsFree(bool isfree);

    int32_t m_grade = 0;
    std::vector<int32_t> m_data;

private:
    void drawWhenReady() override;
    void init();
};

// One box of the target bar: its target, how far the count is towards it, and its picture by state.
class GoldEggProgressCell : public KetravoBehaviour {
public:
    static constexpr std::string_view FX_OWNER = WndNameDefine::FIELD_PROGRESS_WND;

    std::string_view typeName() const override { return "GoldEggProgressCell"; }
    void setData(int32_t rewardid);
    void onUpdateAccRewardState();
    void onClickBox();
    void _OnDestroy() override;

    int32_t m_rewardId = 0;
    BoxGlow m_glow;
    bool is_havedata = false;

private:
    void init();
    void updateProgress();
    void updateRewardState();
    void addEffect();
    void removeEffect();
    bool is_init = false;
};

class GoldEggWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    std::string_view typeName() const override { return "GoldEggWnd"; }
    void setData(int32_t selfindex);
    void RefreshWnd();
    void initWnd(bool isfirst);
    void onAccCountChange();
    void onSelfRankIndexChange(int32_t index);
    void onUpdateAccRewardState(int32_t rewardId);
    void onSmashSuccess(const qz_net::egg_smash_rewards_s2c& gg);
    void onCloseRewardWnd();
    void Update() override;

    // The first bar position whose reward waits to be claimed from the end, else the first claimed
    // one, else past the last box; `ids` is the bar's order.
    static int32_t scrollPosition(const std::vector<int32_t>& ids);
    // The target reward ids, largest target first.
    static std::vector<int32_t> barOrder();

    bool isInit() const { return templateHasCome(); }
    bool countdownOn() const { return m_timecount; }
    int32_t selfIndex() const { return m_selfIndex; }
    int32_t cellHeight() const { return CELL_HEIGHT; }
    const std::vector<engine::Ref<GoldEggProgressCell>>& cells() const { return m_cells; }
    const std::vector<engine::Ref<GoldActionCell>>& actionCells() const { return m_freeactioncells; }
    QVGridList* barGrid() const { return m_grid.get(); }

private:
    void drawWhenReady() override { initWnd(true); }
    void _init();
    void buildBar();
    void initLeftInfo();
    void initRightInfo(bool isfirst);
    void updateSelfRank();
    void updateActLeftTime();
    void updateLeftCount();
    void updateFreeTime();
    void updateIsFree();
    void onChuiZiLuoXia();
    void onSmashEnd();
    // Read at each redraw: the manager may have replaced its state since the window opened.
    static const GoldEggData& state() { return Global::use<GoldEggManager>().data(); }
    bool m_timecount = false;
    int32_t m_lastTime = 0;
    int32_t m_selfIndex = 0;
    std::optional<qz_net::egg_smash_rewards_s2c> m_rewards;
    int32_t CELL_HEIGHT = 95;
    std::vector<engine::Ref<GoldActionCell>> m_freeactioncells;
    std::vector<engine::Ref<GoldEggProgressCell>> m_cells;
    engine::Ref<QVGridList> m_grid;
};

// One row of the gold-egg ranking.
class GoldEggRankCell : public QVBaseCell, public DrawsWhenReady {
public:
    std::string_view typeName() const override { return "GoldEggRankCell"; }
    void setRoleCellGo(engine::GameObject* rolecellgo);
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_data); }
    GridDataId GetDataId() override { return m_data ? GridDataId(m_data->rank_id) : GridDataId{}; }
    void onSynEffect();
    void onClickRole();

    std::function<void()> p_addeffect;
    const std::shared_ptr<RankVo>& data() const { return m_data; }
    bool effectShown() const;

private:
    void init();
    void drawWhenReady() override;
    void addEffect();
    void removeEffect();
    QVSpriteAnimation* effect() const;
    std::shared_ptr<RankVo> m_data;
    engine::Ref<BaseRoleCell> m_rolecell;
    bool is_init = false;
};

class GoldEggRankWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    std::string_view typeName() const override { return "GoldEggRankWnd"; }
    // A missing ranking is refused (logged).
    void setData(GoldEggRankPtr msg, engine::GameObject* rolecellgo);
    void onSynEffect();

    QVGridList* grid() const { return m_grid.get(); }
    const std::vector<std::shared_ptr<RankVo>>& rows() const { return m_rows; }
    engine::GameObject* roleCellGo() const { return m_roleGoCell.get(); }

private:
    void drawWhenReady() override { initWnd(); }
    void init();
    void initWnd();
    GoldEggRankPtr m_data;
    std::vector<std::shared_ptr<RankVo>> m_rows;
    engine::Ref<engine::GameObject> m_roleGoCell;
    engine::Ref<QVGridList> m_grid;
};

// The label of a rank band: "first-last" and a full-width colon, mirrored under right-to-left.
std::string goldEggBandLabel(int32_t first, int32_t last, bool arabic);
// Fills the reward slots under `root` ("reward1".. of the layout's line of three) from [resource
// id, count] pairs, every pair shown: a reward past the layout's slots gets a copy of its last slot
// in a line below; slots past the pairs are hidden. Answers the lines the rewards take (at least 1).
int32_t fillGoldEggRewardSlots(engine::GameObject* root, const std::vector<std::vector<int32_t>>& rewards);

class GoldEggExplainRewardCell : public QVBaseCell {
public:
    std::string_view typeName() const override { return "GoldEggExplainRewardCell"; }
    void SetData(const GridData& data) override;
    void setData(int32_t rewardId);
    int32_t m_rewardId = 0;
    // The lines its reward slots take.
    int32_t lines() const { return m_lines; }

private:
    void updateUI();
    bool is_init = false;
    bool is_havedata = false;
    int32_t m_lines = 1;
};

class GoldEggExplainWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    std::string_view typeName() const override { return "GoldEggExplainWnd"; }
    void setData(int32_t rankvalue);
    int32_t m_currentrank = 0;
    const std::vector<engine::Ref<GoldEggExplainRewardCell>>& bands() const { return m_bands; }

private:
    void drawWhenReady() override { initWnd(); }
    void init();
    void initWnd();
    // Each answers how much room it takes: the lines of the own reward, the height of the bands.
    int32_t initSelfReward();
    int32_t initBands();
    std::vector<engine::Ref<GoldEggExplainRewardCell>> m_bands;
    engine::Ref<QVGridList> m_grid;
    // The rules' text's place in the layout, above an own reward of one line.
    std::optional<float> m_explainY;
};

class GoldEggRewardPreWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    static constexpr int32_t NORMALINDEX = 0;
    static constexpr int32_t SUPERINDEX = 1;
    std::string_view typeName() const override { return "GoldEggRewardPreWnd"; }
    void setData(engine::GameObject* itemcellgo);
    void initWnd() { onSelectTab(NORMALINDEX); }
    void onSelectTab(int32_t index);

    // The pool's entries of a type (1 normal, 2 super), smallest display order first.
    static std::vector<int32_t> poolOf(int32_t type);

    int32_t m_currentTab = NORMALINDEX;
    QVGridList* grid() const { return m_grid.get(); }
    const std::vector<int32_t>& shown() const { return m_shown; }

private:
    void drawWhenReady() override { initWnd(); }
    void init();
    void updateShowPanel(int32_t index);
    engine::Ref<engine::GameObject> m_itemcellgo;
    engine::Ref<QVGridList> m_grid;
    std::unique_ptr<QVTab> m_tab;
    std::vector<int32_t> m_shown;
};

// The six windows the gold-egg manager registers, with each start's window manager.
void registerGoldEggWindows();

} // namespace kt
