#pragma once
// The score table's main window: the score and the prices of one turn and of ten, the countdown,
// the ring of prizes that a turn runs round, the prizes won gathering in the centre, the turn
// total, and the ways to the sequence window and to the tavern.
#include "core/KetravoBehaviour.h"
#include "defs/ScoreTableDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "features/mainui/HudUtil.h"
#include "features/score_table/ScoreTableData.h"
#include "features/score_table/ScoreTableSelectFrame.h"
#include "features/score_table/ScoreTableTurning.h"
#include "protocol/score_table.h"
#include "ui/effects/BoxGlow.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/WndDrawsWhenReady.h"
#include "world/data/BaseData.h"

#include <memory>
#include <optional>
#include <vector>

namespace kt {

class BaseItem;
class QVGridList;
class ScoreTableGetRewardRecordPanel;
class QVSpriteAnimation;

// One prize of the ring, with its selection frame.
class ScoreTableRewardCell : public KetravoBehaviour {
public:
    void setItemCellGo(engine::GameObject* itemCellTemplate);
    void setData(const scoretable::ScoreTablePoolVo& data);
    const std::optional<scoretable::ScoreTablePoolVo>& getData() const { return m_data; }
    void setSelect(bool isselected, bool isdirect);
    void setChoose(float duration);
    void Update() override;
    const ScoreTableSelectFrame& frame() const { return m_frame; }

private:
    void init(engine::GameObject* itemCellTemplate);
    void updateUI();
    void applyFrame();

    engine::Ref<BaseItem> m_itemcell;
    engine::Ref<engine::GameObject> m_selectSp;
    std::optional<scoretable::ScoreTablePoolVo> m_data;
    ScoreTableSelectFrame m_frame;
    bool is_init = false;
    bool is_cellready = false;
};

// A prize won, shown in the centre while the turns play; rare prizes glow.
class ScoreTableShowGetCell : public KetravoBehaviour {
public:
    void setItemCellGo(engine::GameObject* itemCellTemplate);
    void setData(const scoretable::ScoreTablePoolVo& data);
    bool glowing() const;
    bool glowPlaying() const;

private:
    void updateUI();
    engine::Ref<BaseItem> m_itemcell;
    std::optional<scoretable::ScoreTablePoolVo> m_data;
    bool is_init = false;
};

// One times box on the turns bar: its stretch, its turns, and its picture by state.
class ScoreTableBoxProgressCell : public KetravoBehaviour {
public:
    static constexpr std::string_view FX_OWNER = WndNameDefine::SCORETABLEWND_WND_NAME;

    void setData(const scoretable::ScoreTableTimesBoxVo& box);
    const std::optional<scoretable::ScoreTableTimesBoxVo>& getData() const { return m_boxdata; }
    void onUpdateRewardState();
    // Opens the box's reward window whatever its state: receiving happens there.
    void onClickBox();
    void _OnDestroy() override;

    BoxGlow m_glow;

private:
    void init();
    void updateUI();
    void addEffect();
    void removeEffect();
    std::optional<scoretable::ScoreTableTimesBoxVo> m_boxdata;
    bool is_init = false;
};

class ScoreTableWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    void setData(engine::GameObject* itemcellgo, scoretable::ScoreTableData* data,
                 std::shared_ptr<const qz_net::score_table_bought_records_s2c> records);
    void onUpdatePoolProto();
    void onUpdateTurnTimes();
    void onUpdateTimesBoxProto();
    void onAddRecvedTimesBox(int32_t boxId);
    const std::vector<engine::Ref<ScoreTableBoxProgressCell>>& progressCells() const { return m_progresscells; }
    // The bar row a first show scrolled to.
    int32_t boxRow() const { return m_boxrow; }
    QVGridList* barGrid() const { return m_bargrid.get(); }
    void onRecvScoreTableBoughtRecords(std::shared_ptr<const qz_net::score_table_bought_records_s2c> gg);
    void onAddBoughtRecords(const std::vector<qz_net::score_table_turn_record>& records);
    ScoreTableGetRewardRecordPanel* recordPanel() const { return m_recordpanel.get(); }
    void UpdateTipVisible(ScoreTableDefine::SCORETABLE_TIP_TYPE type);
    void onScoreTableTurnBack(const qz_net::score_table_result_s2c& gg);
    void Update() override;
    void _OnDestroy() override;

    // For the window's tests.
    const std::vector<engine::Ref<ScoreTableRewardCell>>& rewardCells() const { return m_rewardcells; }
    const std::vector<engine::Ref<ScoreTableShowGetCell>>& centreCells() const { return m_centershowrewards; }
    bool isPlaying() const { return m_turning.isPlaying(); }
    const std::shared_ptr<const qz_net::score_table_bought_records_s2c>& records() const { return m_boughtrecords; }

private:
    void _init();
    void initWnd(bool firstShow);
    void updateScore();
    void onScoreChange(int32_t key, const World::AttrValue& oldValue, const World::AttrValue& newValue);
    void updatePool();
    void updateCenter();
    void updateCountdown();
    void buildBar();
    void updateBoxes(bool firstShow);
    void onSlot(int32_t slot, int32_t previous);
    void onStop(int32_t entry);
    void onFinish();
    static float now();

    scoretable::ScoreTableData* m_data = nullptr;
    engine::Ref<engine::GameObject> m_itemcellgo;
    std::shared_ptr<const qz_net::score_table_bought_records_s2c> m_boughtrecords;
    int32_t m_counttimelastTime = 0;
    std::vector<engine::Ref<ScoreTableRewardCell>> m_rewardcells;
    std::vector<engine::Ref<ScoreTableShowGetCell>> m_centershowrewards;
    std::vector<engine::Ref<ScoreTableBoxProgressCell>> m_progresscells;
    int32_t CELL_HEIGHT = 95;
    int32_t m_boxrow = 0;
    engine::Ref<QVGridList> m_bargrid;
    engine::Ref<ScoreTableGetRewardRecordPanel> m_recordpanel;
    std::vector<engine::Ref<ScoreTableShowGetCell>> m_centershowrewardRecycle;
    qz_net::score_table_result_s2c m_turntemdata;
    ScoreTableTurning m_turning;
    hud::AttrWatch<MainCharManager> m_scoreWatch;

    void drawWhenReady() override { initWnd(true); }
};

} // namespace kt
