#pragma once
// Changing the guild's badge and, in the same step, its name. Free badges can always be taken; a
// paid badge is paid once and stays the guild's; a new name costs a fixed price in gold. Anything
// that costs asks first.
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "ui/windows/BaseWnd.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kt {

namespace engine::ui {
class UIInput;
}
class GuildFalgCell;
class QVGridList;

// One badge: its picture, its selection mark and, for a paid badge, its price or its bought mark.
class GuildChangeFlagCell : public KetravoBehaviour {
public:
    std::string_view typeName() const override { return "GuildChangeFlagCell"; }
    void setData(int32_t badgeId);
    void setSelect(bool on);
    bool isSelected() const;
    // Redraws the bought state after the guild bought the badge.
    void onChangeSuccess();
    int32_t badgeId() const { return m_badgeId; }

    engine::Signal<int32_t> OnChoosed;

private:
    void init();
    void updateBought();
    engine::Ref<GuildFalgCell> m_flagcell;
    bool is_init = false;
    int32_t m_badgeId = 0;
};

class GuildChangeFlagWnd : public BaseWnd {
public:
    static constexpr int CELL_W = 160;
    static constexpr int FREE_ROW_H = 200;
    static constexpr int PAID_ROW_H = 260;
    static constexpr int PER_ROW = 5;

    std::string_view typeName() const override { return "GuildChangeFlagWnd"; }
    void setData(engine::GameObject* flagCellGo);
    void onSelectFalg(int32_t badgeId);
    void onBadgesuccess(int32_t badgeId);
    void onClickSure();

    int32_t selected() const { return m_selectId; }
    const std::vector<engine::Ref<GuildChangeFlagCell>>& cells() const { return m_cells; }
    engine::ui::UIInput* input() const { return m_input.get(); }

private:
    void init();
    void initWnd();
    void buildCells();

    engine::Ref<engine::GameObject> m_flagCellGo;
    std::vector<engine::Ref<GuildChangeFlagCell>> m_cells;
    engine::Ref<QVGridList> m_grid;
    engine::Ref<engine::ui::UIInput> m_input;
    int32_t m_selectId = 0;
    bool m_isinit = false;
    bool m_built = false;
    engine::Connections m_subs;
};

} // namespace kt
