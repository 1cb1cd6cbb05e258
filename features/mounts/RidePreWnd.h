#pragma once
// The advance preview of a mount: every step up to its star count with its effect, the sixth step
// with the skill it unlocks, the steps already reached in the reached colour.
#include "engine/Ref.h"
#include "engine/ui/UIForward.h"
#include "features/mounts/RideWindows.h"
#include "ui/grid/QVBaseCell.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace kt {

class QVGridList;
class BaseRideSkillCell;

struct RideAdvancePreCellData {
    int32_t p_advancelevel = 0;
    RideVoPtr p_ridedata;
};

class RideAdvancePreCell : public QVBaseCell {
public:
    std::string_view typeName() const override { return "RideAdvancePreCell"; }
    // Takes a RideAdvancePreCellData; anything else is refused (logged).
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_data); }
    int GetContentHeight() override { return m_height; }
    void setSkillObj(engine::GameObject* skillgo) { m_skillGo = skillgo; }
    BaseRideSkillCell* skillCell() const { return m_skillCell.get(); }

    bool is_init = false;
    bool is_havedata = false;

private:
    void init();

    std::shared_ptr<RideAdvancePreCellData> m_data;
    int m_height = 0;
    engine::Ref<engine::GameObject> m_skillGo, m_changesp, m_normal, m_special, m_skillpos;
    engine::Ref<engine::ui::UILabel> m_advanceLb, m_effectLb, m_skillstrLb, m_skilleffectLb, m_skillLb;
    engine::Ref<BaseRideSkillCell> m_skillCell;
};

class RideAdvancePreWnd : public RideWindow {
public:
    std::string_view typeName() const override { return "RideAdvancePreWnd"; }
    // The checked mount argument with the skill cell layout loaded after the window's own.
    void setData(const Args& list) override;
    void setData(const RideVoPtr& data, engine::GameObject* skillgo);
    QVGridList* grid() const { return m_grid.get(); }

private:
    void setUp();

    RideVoPtr m_data;
    engine::Ref<engine::GameObject> m_skillGo;
    engine::Ref<QVGridList> m_grid;
};

} // namespace kt
