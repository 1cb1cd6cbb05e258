#pragma once
// One slot of a lord skill set in the skill bars outside the line-up window (arena, escort, mine,
// guild boss). Two looks: the battle-bar look, and the line-up look with a foot background that
// shows nothing for an empty or closed slot.
#include "battle/flow/lineup/EmBattleData.h"
#include "ui/grid/QVBaseCell.h"

#include <cstdint>
#include <vector>

namespace kt {

namespace engine::ui {
class UISprite;
}

class BaseSkillCell : public QVBaseCell {
public:
    static constexpr const char* FOOT_BG = "buzhen_mofatubiao";
    static constexpr const char* BAR_BG = "zhandou_mofatubiao";

    engine::Ref<engine::ui::UISprite> m_skillbgSp;
    engine::Ref<engine::ui::UISprite> m_skillSp;
    EmBattleVo m_data;
    bool is_init = false;
    bool is_foot = false;
    int32_t p_posy = 120;

    // Takes an EmBattleVo; anything else counts as a closed slot.
    void SetData(const GridData& data) override;
    GridData GetData() override { return std::make_shared<EmBattleVo>(m_data); }
    GridDataId GetDataId() override;
    // The stored slot takes the skill the line-up now holds in that slot of that mode.
    void updateSlot(const qz_net::slot_skill& slotskill, int32_t type);
    void SetIconScale(float scale);
    void setFootStyle(bool needfoot);

    std::string_view typeName() const override { return "BaseSkillCell"; }

private:
    void init();
    void initUI();
    void showSkill(int32_t skillId);
};

// A screen's row of skill slots for one line-up mode: one cell per slot under `content`, `step`
// apart (made from `tmpl` when there is one), the cells already made reused and the surplus hidden.
void fillSkillSlots(std::vector<engine::Ref<BaseSkillCell>>& cells, engine::GameObject* content,
                    engine::GameObject* tmpl, int32_t lineupType, float step, float iconScale);
// The row's cell of the changed slot takes the line-up's new skill.
void updateSkillSlot(const std::vector<engine::Ref<BaseSkillCell>>& cells, const qz_net::slot_skill& slot,
                     int32_t lineupType);

} // namespace kt
