#pragma once
// The advance steps of a mount shown in the hero window: every step up to the mount's star count
// with its effect, the steps already reached in the reached colour. It has no controls and sends
// nothing; advancing happens in the mount window.
#include "engine/Ref.h"
#include "engine/ui/UIForward.h"
#include "features/hero_window/RoleBasePanel.h"
#include "features/hero_window/RoleTabResults.h"
#include "ui/grid/QVBaseCell.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

namespace kt {

class QVGridList;

// One advance step of a mount.
class RideAdcanceData {
public:
    RideAdcanceData(World::BaseDataPtr herodata, int32_t gradeLevel)
        : p_herodata(std::move(herodata)), p_gradeLevel(gradeLevel) {}

    World::BaseDataPtr p_herodata;
    int32_t p_gradeLevel = 0;
};

// Draws one advance step's labels: the step, and its effect at x 72 and 280 wide, both in the
// reached colour once the mount's step is at least the row's. False (logged), and the labels left
// as they were, without the step's table row.
bool drawAdvanceStep(const RideAdcanceData& d, engine::ui::UILabel* levelLb, engine::ui::UILabel* effectLb);

// A vertical list of advance steps on `content`: cells of their own heights, one object per step,
// the first at (startX, startY), a view 460 by 370; `onCell` gives each new cell object its cell.
// None (logged for `owner`) without the content node or the template.
QVGridList* makeStepList(engine::GameObject* content, engine::GameObject* tmpl, int startX, int startY,
                         std::function<void(engine::GameObject*)> onCell, std::string_view owner);

// One RideAdcanceData per step from 1 to the mount's star count.
GridDataList advanceStepItems(const World::BaseDataPtr& ride);

class RideOtherAdvanceCell : public QVBaseCell {
public:
    std::string_view typeName() const override { return "RideOtherAdvanceCell"; }
    // Takes a RideAdcanceData; anything else is refused (logged).
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_data); }
    int GetContentHeight() override { return m_height; }

    bool is_init = false;
    bool is_havedata = false;

protected:
    // What a drawn row adds below its effect text: here the row's margin, the skill block left as
    // the template has it.
    virtual int drawBelowEffect(const RideAdcanceData& /*d*/) { return 27; }

    engine::Ref<engine::GameObject> m_skillForm;

private:
    void init();

    std::shared_ptr<RideAdcanceData> m_data;
    int m_height = 0;
    engine::Ref<engine::ui::UILabel> m_levelLb, m_effectLb;
};

class RideOtherAdvancePanel : public RoleBasePanel {
public:
    // The hero window's tab frame passes nothing on to this panel.
    static constexpr RoleTabResults TAB_RESULTS{};
    static constexpr std::string_view PANEL = "RideOtherAdvancePanel";

    std::string_view typeName() const override { return "RideOtherAdvancePanel"; }
    // Finds the children on first use, then lists the steps 1 to the mount's star count.
    void setData(const World::BaseDataPtr& herodata) override;
    QVGridList* grid() const { return m_grid.get(); }

    bool is_init = false;
    bool is_havedata = false;

private:
    void init();

    engine::Ref<QVGridList> m_grid;
};

} // namespace kt
