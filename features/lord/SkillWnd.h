#pragma once
// One school of the college: its active and passive skills in two sections, the chosen skill's
// effect and study conditions, and the learn button that pays the skill's cost or hands in a
// study card from the bag.
#include "engine/ui/UIForward.h"
#include "features/lord/CollegeManager.h"
#include "ui/windows/BaseWnd.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace kt {

class ItemVo;
class QVGridList;
class SkillWnd;

class SkillCell : public KetravoBehaviour {
public:
    void _Awake() override;
    void setData(const CollegeSkillVoPtr& data, SkillWnd* parent);
    void initCell(const CollegeSkillVo& data);
    void setSelect(bool select);
    void setLearned();
    const CollegeSkillVoPtr& getData() const { return m_data; }
    int32_t skillId() const { return m_skillId; }

private:
    CollegeSkillVoPtr m_data;
    int32_t m_skillId = 0;
    bool m_ready = false;
    engine::Ref<SkillWnd> m_parent;
    engine::Ref<engine::ui::UISprite> m_icon;
    engine::Ref<engine::GameObject> m_selectSp;
    engine::Ref<engine::GameObject> m_learnedSp;
};

class SkillWnd : public BaseWnd {
public:
    using Condition = CollegeDefine::SKILL_CONDITION;
    // The title condition is not shown for the skills of this school.
    static constexpr int32_t TOP_SCHOOL = 5;

    void _Awake() override;
    void onLoadFin() override;

    void setData(const SchoolVoPtr& school);
    void onChoseSkill(SkillCell* cell);
    void updateSkill(int32_t skillId);
    engine::GameObject* getWidgetByIndex(int32_t skillId);
    void onLearnSkill();
    void onAllCloseWnd(bool pressed);

    // The study-card detail types tried for a skill, in order, by its school, cost type and cost.
    static std::vector<int32_t> cardDetailTypes(int32_t school, int32_t costType, int32_t cost);
    // The first bag card of those detail types, or none.
    static std::shared_ptr<ItemVo> getCard(int32_t skillId);
    static void setLabelcondition(engine::ui::UILabel* label, Condition state);

    SchoolVoPtr m_school;
    // The skill list's scroll area (both sections) and the selected skill's effect text's.
    engine::Ref<QVGridList> m_grid;
    engine::Ref<QVGridList> m_infoGrid;
    bool m_ready = false;
    bool m_built = false;
    std::vector<engine::Ref<SkillCell>> m_cells;
    engine::Ref<SkillCell> m_selectCell;
    int32_t m_selectSkillId = 0;

    engine::Ref<engine::ui::UILabel> m_titleLb;
    engine::Ref<engine::GameObject> m_learnBtn;
    engine::Ref<engine::GameObject> m_learnedPanel;
    engine::Ref<engine::ui::UILabel> m_nameLb;
    engine::Ref<engine::ui::UISprite> m_iconSp;
    engine::Ref<engine::ui::UILabel> m_kindLb;
    engine::Ref<engine::ui::UILabel> m_levelLb;
    engine::Ref<engine::ui::UILabel> m_effectLb;
    engine::Ref<engine::ui::UISprite> m_costIcon;
    engine::Ref<engine::ui::UILabel> m_costLb;
    engine::Ref<engine::ui::UILabel> m_gradeCaption;
    engine::Ref<engine::ui::UILabel> m_gradeLb;

private:
    void build();
    void initScrollAreas();
    void initCells(const SchoolVo& school);
    engine::GameObject* addCell(engine::GameObject* grid, const CollegeSkillVoPtr& vo);
    SkillCell* cellOf(int32_t skillId) const;
};

} // namespace kt
