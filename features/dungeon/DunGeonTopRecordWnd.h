#pragma once
// The dungeon's notable fights, newest first, sliding in from the right: each row shows when the
// fight took place, the attacker and the defender as profile links, and a button that asks for
// the recording, whose arrival replays the fight.
#include "defs/WndNameDefine.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "features/chat/FightRecordCell.h"
#include "features/dungeon/DunGeonData.h"
#include "protocol/dungeon.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/windows/BaseWnd.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kt {

// The row's line: both names as links that ask for the player's profile.
std::string dunGeonTopRecordText(const DunGeonTopRecordVo& record);

class DunGeonTopRecordCell : public FightRecordCellOf<DunGeonTopRecordVo> {
public:
    std::string_view typeName() const override { return "DunGeonTopRecordCell"; }
    void onClickWatch() override;

protected:
    std::string recordText(const DunGeonTopRecordVo& record) const override { return dunGeonTopRecordText(record); }
};

class DunGeonTopRecordWnd : public NewBaseWnd {
public:
    static constexpr std::string_view NAME = WndNameDefine::DUNGEON_TOP_RECORD_WND_NAME;
    static constexpr float SLIDE_X = 1020;
    static constexpr float SLIDE_SECONDS = 0.2f;

    std::string_view typeName() const override { return "DunGeonTopRecordWnd"; }
    using NewBaseWnd::setData;
    // The records; none (a wrong argument) leaves the window empty (logged).
    void setData(const std::optional<qz_net::dungeon_top_records_s2c>& msg);
    void initWnd() override;
    void onClickClose();
    // The records in the order shown.
    std::vector<DunGeonTopRecordVo> rows() const;

    qz_net::dungeon_top_records_s2c m_data;

private:
    void build();
    engine::Connections m_subs;
};

} // namespace kt
