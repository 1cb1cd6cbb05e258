#pragma once
// Changing the guild's badge and, in the same step, its name. Free badges can always be taken; a
// paid badge is paid once and stays the guild's; a new name costs a fixed price in gold. Anything
// that costs asks first.
#include "defs/WndNameDefine.h"
#include "engine/Ref.h"
#include "features/guild/GuildBadgePicker.h"
#include "ui/windows/BaseWnd.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kt {

namespace engine::ui {
class UIInput;
}

// A badge of the change: for a paid badge, its price or, once the guild bought it, its bought mark.
class GuildChangeFlagCell : public GuildBadgeCell {
public:
    std::string_view typeName() const override { return "GuildChangeFlagCell"; }
    // Redraws the bought state after the guild bought the badge.
    void onChangeSuccess() { updatePrice(); }

protected:
    void showPaid(int32_t costType, int32_t costCount) override;
};

class GuildChangeFlagWnd : public BaseWnd {
public:
    static constexpr GuildBadgeLayout LAYOUT{.perRow = 5, .tail = 86, .owner = WndNameDefine::GUILD_CHANGE_FLAG_NAME};

    std::string_view typeName() const override { return "GuildChangeFlagWnd"; }
    void setData(engine::GameObject* flagCellGo);
    void onSelectFalg(int32_t badgeId) { m_picker.select(badgeId); }
    void onBadgesuccess(int32_t badgeId);
    void onClickSure();

    int32_t selected() const { return m_picker.selected(); }
    const std::vector<engine::Ref<GuildChangeFlagCell>>& cells() const { return m_picker.cells(); }
    engine::ui::UIInput* input() const { return m_input.get(); }

private:
    void init();
    void initWnd();

    engine::Ref<engine::GameObject> m_flagCellGo;
    GuildBadgePicker<GuildChangeFlagCell> m_picker;
    engine::Ref<engine::ui::UIInput> m_input;
    bool m_isinit = false;
    bool m_built = false;
};

} // namespace kt
