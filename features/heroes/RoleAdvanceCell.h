#pragma once
// One advance grade of a hero kind in a list: the grade's caption and effect text (with the tag
// of the skill it changes), coloured by whether the hero reached it, and at the grade that
// changes a six-star kind's look, the button to the model preview. The hero window's advance tab
// and the advance steps window list these.
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/UIForward.h"
#include "ui/grid/QVBaseCell.h"
#include "world/data/BaseData.h"

#include <cstdint>

namespace kt {

class QVGridList;

// One row: the hero record (shared with its owner) and the grade, 1 to 25.
struct RoleAdcanceData {
    RoleAdcanceData(World::BaseDataPtr herodata, int32_t gradeLevel)
        : p_herodata(std::move(herodata)), p_gradeLevel(gradeLevel) {}
    World::BaseDataPtr p_herodata;
    int32_t p_gradeLevel = 0;
};

class RoleAdvanceCell : public QVBaseCell {
public:
    // The colour of a grade still ahead (the reached ones take the finish colour).
    static constexpr engine::Color AHEAD_COLOR{0.3137255f, 0.49019608f, 0.7058824f, 1.0f};

    std::string_view typeName() const override { return "RoleAdvanceCell"; }

    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_data); }
    int GetContentHeight() override { return m_height; }
    void onPreview();

    engine::Ref<engine::ui::UISprite> m_skilltagSp;
    engine::Ref<engine::ui::UILabel> m_levelLb, m_effectLb, m_previewLb;
    engine::Ref<engine::GameObject> m_preview, m_previewBtn;
    std::shared_ptr<RoleAdcanceData> m_data;
    int32_t m_height = 0;

private:
    void build();
    void updateUI();
    bool is_init = false;
    bool is_havedata = false;
};

// The vertical list of grades on `content` from the template, starting at (x, y).
QVGridList* makeAdvanceStepGrid(engine::GameObject* content, engine::GameObject* tmpl, int32_t x, int32_t y);

} // namespace kt
