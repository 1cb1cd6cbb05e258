#pragma once
// The two lists of recorded arena fights: the player's own (one row per record, in the server's
// order) and the fights at the top of the ladder (one row per fight, sliding in from the right).
// A row's watch button asks for the recording; its arrival replays the fight.
#include "defs/WndNameDefine.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "features/arena/ArenaData.h"
#include "features/chat/FightRecordCell.h"
#include "protocol/arena.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/windows/BaseWnd.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kt {

class QVGridList;

// The line of a top fight: both names as profile links with their ranks before the fight, and
// the attacker's new rank when the attack won.
std::string arenaTopRecordText(const ArenaTopRecordVo& record);

class ArenaTopRecordCell : public FightRecordCellOf<ArenaTopRecordVo> {
public:
    std::string_view typeName() const override { return "ArenaTopRecordCell"; }
    void onClickWatch() override;

protected:
    std::string recordText(const ArenaTopRecordVo& record) const override { return arenaTopRecordText(record); }
};

class ArenaRecordWnd : public NewBaseWnd {
public:
    static constexpr std::string_view NAME = WndNameDefine::ARENA_RECORD_WND_NAME;

    std::string_view typeName() const override { return "ArenaRecordWnd"; }
    using NewBaseWnd::setData;
    void setData(engine::GameObject* rolecellGo, std::vector<ArenaRecordVo> records);
    void initWnd() override;

    std::vector<ArenaRecordVo> m_data;
    engine::Ref<engine::GameObject> m_rolecellgo;

private:
    void build();
    engine::Connections m_subs;
};

class ArenaTopRecordWnd : public NewBaseWnd {
public:
    static constexpr std::string_view NAME = WndNameDefine::ARENA_TOP_RECORD_WND_NAME;
    static constexpr float SLIDE_X = 1020;
    static constexpr float SLIDE_SECONDS = 0.2f;

    std::string_view typeName() const override { return "ArenaTopRecordWnd"; }
    using NewBaseWnd::setData;
    void setData(const qz_net::arena_return_top_records_s2c& msg);
    void initWnd() override;
    void onClickClose();

    qz_net::arena_return_top_records_s2c m_data;

private:
    void build();
    engine::Connections m_subs;
};

} // namespace kt
