#pragma once
// Who received which prize of the event: a summary of the three newest records beside the ring,
// and the whole list in a detail view that opens over it when the summary is tapped. Each record
// is one rich-text line naming the server, the player and the prize.
#include "core/KetravoBehaviour.h"
#include "engine/Ref.h"
#include "features/score_table/ScoreTableData.h"
#include "protocol/score_table.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/windows/WndDrawsWhenReady.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kt {

class QVGridList;
class RichTextView;

using ScoreTableTurnRecordPtr = std::shared_ptr<scoretable::ScoreTableTurnRecordVo>;

class ScoreTableGetRewardRecordCell : public QVBaseCell, public WndDrawsWhenReady {
public:
    ScoreTableGetRewardRecordCell();
    ~ScoreTableGetRewardRecordCell() override;
    std::string_view typeName() const override { return "ScoreTableGetRewardRecordCell"; }
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_data); }
    int GetContentHeight() override;
    void _OnDestroy() override;

    // The record's line; the other players' names are escaped before they go into markup.
    static std::string lineText(const scoretable::ScoreTableTurnRecordVo& record);

    int32_t p_interval = 0;
    bool p_needaction = true;
    // The height of one line of the record's text, and whether a record keeps to its first line:
    // the summary's three records share a view of 60, the detail shows them whole.
    int32_t p_lineHeight = 30;
    bool p_oneLine = false;

private:
    // The cell binds its line on its first record and shows each record.
    void init();
    void updateInfo();
    void drawWhenReady() override { updateInfo(); }
    ScoreTableTurnRecordPtr m_data;
    std::unique_ptr<RichTextView> m_richText;
};

class ScoreTableGetRewardRecordPanel : public KetravoBehaviour, public WndDrawsWhenReady {
public:
    static constexpr float SWITCH_SEC = 0.2f;
    std::string_view typeName() const override { return "ScoreTableGetRewardRecordPanel"; }
    void setData(std::shared_ptr<const qz_net::score_table_bought_records_s2c> data);
    void onAddBoughtRecords(const std::vector<qz_net::score_table_turn_record>& records);
    bool getIsReady() const { return readyToDraw(); }
    // Small: the summary; at once, or after the detail view's tweens.
    void changeType(bool small, bool isdirect);
    void onClickSmallBg();
    void onClickClose();

    // The records shown, oldest first.
    const std::vector<ScoreTableTurnRecordPtr>& records() const { return m_recorddatas; }
    // The summary's records: the last three, oldest of them first.
    std::vector<ScoreTableTurnRecordPtr> summary() const;
    QVGridList* grid() const { return m_grid.get(); }
    QVGridList* smallGrid() const { return m_smallgrid.get(); }

private:
    void _init();
    void initWnd();
    engine::Ref<QVGridList> m_grid;
    engine::Ref<QVGridList> m_smallgrid;
    std::shared_ptr<const qz_net::score_table_bought_records_s2c> m_data;
    std::vector<ScoreTableTurnRecordPtr> m_recorddatas;

    void drawWhenReady() override { initWnd(); }
};

} // namespace kt
