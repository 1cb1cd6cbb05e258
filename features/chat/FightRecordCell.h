#pragma once
// A row of a list of recorded fights: the fight told as one line of chat text (names as links to
// the players' profiles), the day it took place, and a watch button that asks for the recording.
// A list's row names its record type, how the line reads and which request the button sends.
#include "core/log/LoggerHelper.h"
#include "ui/grid/QVBaseCell.h"
#include "features/chat/RecordGrid.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace kt {

class RichTextView;

// Where the rows of a list of fight records sit in their list.
inline constexpr RecordGridLayout FIGHT_RECORD_ROWS{
    .cellW = 219, .cellH = 126, .startX = 108, .startY = -73, .riskDis = -10};

class FightRecordCell : public QVBaseCell {
public:
    FightRecordCell();
    ~FightRecordCell() override;
    void _OnDestroy() override;
    virtual void onClickWatch() = 0;

    std::unique_ptr<RichTextView> m_richText;
    bool is_init = false;
    bool is_havedata = false;

protected:
    // The line and the watch button, once per row.
    void initRecordRow();
    // The date of `timestamp` (the time alone for today) and the line.
    void drawRecordRow(int64_t timestamp, const std::string& text);
};

// The row of one record type: anything with a video id and a time stamp.
template <class Vo> class FightRecordCellOf : public FightRecordCell {
public:
    // A `Vo`; other data leaves the row as it was (logged).
    void SetData(const GridData& data) override {
        auto record = data.as<Vo>();
        if (!record) {
            LoggerHelper::Error(std::string(typeName()) +
                                ": a record row was given something other than its record; it is left as it was");
            return;
        }
        m_data = *record;
        if (!is_init) {
            initRecordRow();
        }
        is_havedata = true;
        drawRecordRow(m_data->p_timestamp, recordText(*m_data));
    }
    GridData GetData() override { return m_data ? GridData(std::make_shared<Vo>(*m_data)) : GridData(); }
    GridDataId GetDataId() override { return m_data ? GridDataId(m_data->p_videoid) : GridDataId(); }

    std::optional<Vo> m_data;

protected:
    virtual std::string recordText(const Vo& record) const = 0;
};

} // namespace kt
