#pragma once
// The player's record in today's dungeon: how far the player got, the rival beaten at each level
// with the rival's server and the attempts the level took, and the player's own declaration,
// edited in place and sent when confirmed (markup taken out; nothing sent when nothing is left).
#include "defs/WndNameDefine.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "features/dungeon/DunGeonData.h"
#include "protocol/dungeon.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/windows/BaseWnd.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kt {

namespace engine::ui {
class UIInput;
}

class DunGeonStatisticsCell : public QVBaseCell {
public:
    std::string_view typeName() const override { return "DunGeonStatisticsCell"; }
    // A DungeonResultVo; other data leaves the row as it was (logged).
    void SetData(const GridData& data) override;
    GridData GetData() override;
    GridDataId GetDataId() override;
    void onClickPlayer();

    std::optional<DungeonResultVo> m_data;
    bool is_init = false;
    bool is_havedata = false;

private:
    void init();
    void draw();
};

class DunGeonStatisticsWnd : public NewBaseWnd {
public:
    static constexpr std::string_view NAME = WndNameDefine::DUNGEON_STATISTICS_WND_NAME;

    std::string_view typeName() const override { return "DunGeonStatisticsWnd"; }
    using NewBaseWnd::setData;
    // The statistics; none (a wrong argument) leaves the window empty (logged).
    void setData(const std::optional<qz_net::dungeon_statistics_s2c>& msg);
    void initWnd() override;
    void onSignChangeSuccess(const std::string& declaration);
    void onSubmit();
    // The rows in the order shown.
    std::vector<DungeonResultVo> rows() const;

    qz_net::dungeon_statistics_s2c m_data;
    engine::Ref<engine::ui::UIInput> m_input;

private:
    void build();
    engine::Connections m_subs;
};

} // namespace kt
