#pragma once
// The rob record window: the times other players robbed (or tried to rob) the player's
// fragments, newest first, each with a replay of the fight or, while it can be taken, a revenge.
#include "defs/WndNameDefine.h"
#include "engine/Ref.h"
#include "features/treasures/GemData.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/windows/BaseWnd.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qz_net {
struct treasure_chip_return_records_s2c;
struct t_chip_rob_data;
} // namespace qz_net

namespace kt {

class QVGridList;

class RichTextView;

class GemFragmentRecordCell : public QVBaseCell {
public:
    std::string_view typeName() const override { return "GemFragmentRecordCell"; }
    void SetData(const GridData& data) override;
    void SetData(const std::shared_ptr<GemCilpRobRecordVo>& record);
    GridData GetData() override { return GridData(m_vo); }
    GridDataId GetDataId() override;
    void updateButtons();
    void _OnDestroy() override;

    // The record line: the robber's name as a role link and the fragment's name in its colour.
    static std::string recordText(const GemCilpRobRecordVo& record);

    std::shared_ptr<GemCilpRobRecordVo> m_vo;
    std::unique_ptr<RichTextView> m_richText;
    bool m_built = false;

private:
    void build();
};

class GemRecordWnd : public BaseWnd {
public:
    static constexpr std::string_view WND = WndNameDefine::GEM_RECORD_NAME;
    static constexpr float CELL_H = 128;

    std::string_view typeName() const override { return "GemRecordWnd"; }
    void setData(const qz_net::treasure_chip_return_records_s2c& msg);
    void onRecordUpdate(const qz_net::t_chip_rob_data& record);
    void onClickClose();

    std::vector<engine::Ref<GemFragmentRecordCell>> m_cells;
    std::vector<std::shared_ptr<GemCilpRobRecordVo>> m_rows;
    engine::Ref<QVGridList> m_grid;
    bool m_isinit = false;

private:
    void build();
};

} // namespace kt
