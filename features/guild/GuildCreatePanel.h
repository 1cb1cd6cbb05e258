#pragma once
// The join window's creation tab: a name, a badge among the free and the paid ones, and the
// request with its cost.
#include "engine/ui/UIForward.h"
#include "features/guild/GuildBadgePicker.h"
#include "features/guild/GuildData.h"
#include "features/guild/GuildJoinWnd.h"
#include "features/league/GroupJoinWnd.h"
#include "ui/grid/QVBaseCell.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kt {

class QVGridList;

// The guild's creation: a name, a badge among the free and the paid ones, and the request.
class GuildCreateIconCell : public GuildBadgeCell {
public:
    std::string_view typeName() const override { return "GuildCreateIconCell"; }

protected:
    void showPaid(int32_t costType, int32_t costCount) override;
};

class GuildCreatePanel : public GuildJoinBasePanel {
public:
    static constexpr GuildBadgeLayout LAYOUT{.perRow = 6, .tail = 112, .owner = "GuildCreatePanel"};

    std::string_view typeName() const override { return "GuildCreatePanel"; }
    void initPanel() override;
    void OnChooseFlag(int32_t badgeId) { m_picker.select(badgeId); }
    void onClickCreateBtn();
    // The typed name as it is sent: markup stripped, Arabic as typed; empty when nothing is left.
    std::string typedName() const;

    engine::Ref<engine::GameObject> p_flagCellGo;
    int32_t selectedBadge() const { return m_picker.selected(); }
    const std::vector<engine::Ref<GuildCreateIconCell>>& cells() const { return m_picker.cells(); }
    engine::ui::UIInput* input() const { return m_input.get(); }
    engine::ui::UILabel* costLb() const { return m_costLb.get(); }
    QVGridList* grid() const { return m_picker.grid(); }

    // The free section's height: whole rows of 200, one row even with no free badge.
    static int freeHeight(int freeCount) {
        return GuildBadgePickerBase::sectionHeight(freeCount, LAYOUT.perRow, GuildBadgePickerBase::FREE_ROW_H);
    }

private:
    void init();

    engine::Ref<engine::ui::UIInput> m_input;
    engine::Ref<engine::ui::UISprite> m_costSp;
    engine::Ref<engine::ui::UILabel> m_costLb;
    GuildBadgePicker<GuildCreateIconCell> m_picker;
    bool m_isinit = false;
    bool m_built = false;
};

} // namespace kt
