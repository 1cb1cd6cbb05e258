#pragma once
// The evaluation windows: the record of the evaluations the player received, newest first, each
// with the evaluating player as a link; and the explanation of the like ranking with the player's
// place, the evaluations left today, the player's daily reward and the table of rewards by place.
#include "core/KetravoBehaviour.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "features/evaluate/EvaluateManager.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/WndDrawsWhenReady.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kt {

class QVGridList;
class RichTextView;

// The record line: the language text of the evaluation's kind with the evaluating player as a
// link (its data written by the JSON writer, the name escaped).
std::string evaluateRecordText(const EvaluateRecordVo& record);

class EvaluateRecordCell : public QVBaseCell {
public:
    std::string_view typeName() const override { return "EvaluateRecordCell"; }
    void SetData(const GridData& data) override;
    GridData GetData() override;
    GridDataId GetDataId() override { return int64_t{m_data ? m_data->p_timestamp : 0}; }
    RichTextView* richText() const { return m_richText.get(); }

protected:
    void _OnDestroy() override;

private:
    void init();
    std::optional<EvaluateRecordVo> m_data;
    std::unique_ptr<RichTextView> m_richText;
    bool m_isinit = false;
};

class EvaluateRecordWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    std::string_view typeName() const override { return "EvaluateRecordWnd"; }
    void setData(EvaluateData* data);
    size_t rowCount() const { return m_rowCount; }

private:
    void drawWhenReady() override { initWnd(); }
    void init();
    void initWnd();
    EvaluateData* m_data = nullptr;
    engine::Ref<QVGridList> m_grid;
    engine::Connections m_subs;
    size_t m_rowCount = 0;
};

// The rank text of a reward row's range: one place, or the range with its colon (reversed in
// Arabic).
std::string evaluateRankRangeText(int32_t from, int32_t to, bool arabic);

class EvaluateExplainWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    static constexpr float ROW_STEP = 42.0f;
    std::string_view typeName() const override { return "EvaluateExplainWnd"; }
    void setData(int32_t rank);
    int32_t rank() const { return m_rank; }
    const std::vector<engine::Ref<engine::GameObject>>& rows() const { return m_rows; }

private:
    void drawWhenReady() override { initWnd(); }
    void init();
    void initWnd();
    int32_t m_rank = 0;
    std::vector<engine::Ref<engine::GameObject>> m_rows;
    engine::Ref<QVGridList> m_scroll;
};

void registerEvaluateWindows();

} // namespace kt
