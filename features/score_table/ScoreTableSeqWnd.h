/*
 * Declares the sequence window, its grid row, the number box inside a row and the value object a
 * row shows. The window and its rows hold these value objects by shared pointer, while a number
 * box keeps its own copies of the box and of its sequence. Window and row each derive from a
 * readiness base and draw through drawWhenReady, so data may be handed over before drawing is
 * possible. News of a received box reward has an entry point at all three levels: window and row
 * take the box id, the box itself takes none.
 */
#pragma once
// The score table's sequences: one row per sequence of the event with its heroes or mounts (in
// colour once obtained), its reward and claim, and a bar of five number boxes that open as the
// sequence's number grows. The list opens at the sequence most worth a look.
#include "core/KetravoBehaviour.h"
#include "defs/WndNameDefine.h"
#include "engine/Ref.h"
#include "features/score_table/ScoreTableData.h"
#include "protocol/score_table.h"
#include "ui/effects/BoxGlow.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/WndDrawsWhenReady.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace kt {

class BaseItem;
class NewBarRoleCell;
class QVGridList;

// Pairs one sequence with its number. The questions below are const, so asking them leaves the
// row's data unchanged.
struct ScoreTableSeqCellVo {
    // The sequence is taken by value and moved in, so a caller passing a named object keeps its
    // own copy.
    ScoreTableSeqCellVo(scoretable::ScoreTableSeqprotoVo proto, int32_t number)
        : p_protodata(std::move(proto)), p_number(number) {}
    scoretable::ScoreTableSeqprotoVo p_protodata;
    int32_t p_number = 0;

    bool getScoreTableSeqIsActive() const;
    bool getScoreTableSeqRewardIsGot() const;
    bool getScoreTableSeqRewardIsActiveAndUnGot() const;
    // Some number box is open for the player and not received.
    bool getScoreTableBoxRewardIsActiveAndUnGot() const;
};
using ScoreTableSeqCellVoPtr = std::shared_ptr<ScoreTableSeqCellVo>;

class ScoreTableSeqProgressCell : public KetravoBehaviour {
public:
    static constexpr std::string_view FX_OWNER = WndNameDefine::SCORETABLESEQ_WND_NAME;
    std::string_view typeName() const override { return "ScoreTableSeqProgressCell"; }
    void setData(const scoretable::ScoreTableSeqnoBoxVo& box, int32_t seqnum,
                 const scoretable::ScoreTableSeqprotoVo& seq);
    // Empty until the box has been given data, so a caller must test it before reading.
    const std::optional<scoretable::ScoreTableSeqnoBoxVo>& getData() const { return m_data; }
    void onRecvSeqBoxRewardSuccess();
    void onClickBox();
    void _OnDestroy() override;
    BoxGlow m_glow;

private:
    void init();
    void updateUI();
    void updateProgress();
    void updateReward();
    void addEffect();
    void removeEffect();
    // Optionals tell "no data yet" apart from a box or sequence whose fields happen to be zero.
    std::optional<scoretable::ScoreTableSeqnoBoxVo> m_data;
    std::optional<scoretable::ScoreTableSeqprotoVo> m_seqprotodata;
    int32_t m_seqnum = 0;
    bool is_init = false;
};

class ScoreTableSeqCell : public QVBaseCell, public DrawsWhenReady {
public:
    static constexpr int32_t SHOWN = 4;
    static constexpr int32_t BOXES = 5;
    std::string_view typeName() const override { return "ScoreTableSeqCell"; }
    void SetCellGo(engine::GameObject* rolecellgo, engine::GameObject* itemcellgo);
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_data); }
    GridDataId GetDataId() override {
        // The id is the sequence's own, not its position: sequence 7 answers 7 wherever it stands
        // in the list. A row without data answers an empty id.
        return m_data ? GridDataId(int64_t{m_data->p_protodata.p_seq_id}) : GridDataId{};
    }
    // Both halves are needed: a row may be ready to draw before it has data, or hold data before
    // it is ready.
    bool getIsReady() const { return readyToDraw() && m_data; }
    void onUpdateRewardState();
    void onRecvSeqBoxRewardSuccess(int32_t boxId);
    void onClickGet();

    // These three accessors return references into the row's own vectors, so they must not be kept
    // beyond the row's life.
    const std::vector<engine::Ref<NewBarRoleCell>>& roleCells() const { return m_newbarCells; }
    const std::vector<engine::Ref<BaseItem>>& rewardCells() const { return m_rewarditemCells; }
    const std::vector<engine::Ref<ScoreTableSeqProgressCell>>& boxCells() const { return m_cells; }

private:
    void init(engine::GameObject* rolecellgo, engine::GameObject* itemcellgo);
    void drawWhenReady() override;
    void initHeroHorse();
    void initRewardItems();
    void initGetState();
    void initBoxProgress();
    std::vector<engine::Ref<NewBarRoleCell>> m_newbarCells;
    std::vector<engine::Ref<BaseItem>> m_rewarditemCells;
    std::vector<engine::Ref<ScoreTableSeqProgressCell>> m_cells;
    ScoreTableSeqCellVoPtr m_data;
};

class ScoreTableSeqWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    std::string_view typeName() const override { return "ScoreTableSeqWnd"; }
    void setData(std::shared_ptr<const qz_net::score_table_seq_number_s2c> gg, int32_t fromtype,
                 engine::GameObject* itemcellgo, engine::GameObject* baseherocellgo);
    void onRefreshWnd();
    void onUpdateSeqProto();
    void onRecvSeqRewardsSuccess(int32_t seqId);
    void onRecvSeqBoxRewardSuccess(int32_t boxId);
    void onClickDetail();
    void onClickGoBar();

    // The position (from 0) of the sequence most worth a look.
    static int32_t getFirstIndex(const std::vector<ScoreTableSeqCellVoPtr>& datas);

    const std::vector<ScoreTableSeqCellVoPtr>& datas() const { return m_seqDatas; }
    // Null as long as no grid has been set, so callers must test it.
    QVGridList* grid() const { return m_grid.get(); }
    int32_t fromType() const { return m_fromtype; }

private:
    void _init();
    void initGrid();
    void initWnd();
    engine::Ref<QVGridList> m_grid;
    engine::Ref<engine::GameObject> m_itemcellgo;
    engine::Ref<engine::GameObject> m_baseherocellgo;
    // Shared pointers let a row keep its value object even after this list is replaced.
    std::vector<ScoreTableSeqCellVoPtr> m_seqDatas;
    int32_t m_fromtype = 0;

    // The readiness base reaches the window's drawing through this hook; it adds nothing to
    // initWnd.
    void drawWhenReady() override { initWnd(); }
};

} // namespace kt
