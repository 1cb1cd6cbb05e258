#pragma once
// A hero's talent and skills: the eight talent bonuses as percentages, the line of heroes immune to
// every state, the normal skill and, for heroes, the active skill, each with its resolved effect.
// It shows data only.
#include "engine/Ref.h"
#include "engine/ui/UIForward.h"
#include "features/hero_window/RoleBasePanel.h"
#include "features/hero_window/RoleTabResults.h"

#include <array>
#include <cstdint>
#include <string>

namespace kt {

class QVGridList;

class RoleSkillPanel : public RoleBasePanel {
public:
    // The hero window's tab frame passes nothing on to this panel.
    static constexpr RoleTabResults TAB_RESULTS{};
    static constexpr int32_t TALENTS = 8;

    std::string_view typeName() const override { return "RoleSkillPanel"; }
    void setData(const World::BaseDataPtr& herodata) override;
    void updateContent();

    int32_t m_normalmaxheight = 52;
    std::array<engine::Ref<engine::ui::UILabel>, TALENTS> m_attrstrLbs, m_attrLbs;
    engine::Ref<engine::ui::UILabel> m_introceLb, m_specialdesLb, m_skillLb, m_normalLb, m_talentLb;
    engine::Ref<engine::GameObject> m_skillbg, m_talentnode;
    engine::Ref<QVGridList> m_grid;

private:
    void init();

    bool is_init = false;
    bool is_havedata = false;
};

} // namespace kt
