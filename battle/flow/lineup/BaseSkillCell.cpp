/*
 * Draws skill slots and keeps a row of them in step with the line-up. fillSkillSlots reads the
 * slots of a mode from EmBattleManager, makes the missing cells and passes a slot to each live one
 * through SetData, which stores it and redraws. updateSkillSlot later finds the cell of a changed
 * slot and has it read its skill again. Both paths end in showSkill, which decides what is visible
 * from the skill id and the is_foot look.
 */
#include "battle/flow/lineup/BaseSkillCell.h"

#include "battle/flow/lineup/EmBattleManager.h"
#include "battle/flow/lineup/LineupServices.h"
#include "battle/flow/lineup/LineupUi.h"
#include "core/Global.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/ui/UISprite.h"
#include "ui/grid/RowTaps.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"

namespace kt {

// Finds the widgets once. SetData, SetIconScale and setFootStyle all call it first, so they may
// come in whatever order; the flag keeps the tap handler from being registered again.
void BaseSkillCell::init() {
    if (is_init) {
        return;
    }
    m_skillbgSp = lineup_ui::spriteAt(gameObject(), "skillbgsp");
    m_skillSp = lineup_ui::spriteAt(gameObject(), "skillbgsp/skilliconsp");
    if (engine::GameObject* icon = m_skillSp ? m_skillSp->gameObject() : nullptr) {
        // A tap on the icon only shows the skill tip.
        widget::onRowClick(icon, this, [](BaseSkillCell&) {});
    }
    is_init = true;
}

void BaseSkillCell::SetData(const GridData& data) {
    auto vo = data.as<EmBattleVo>();
    m_data = vo ? *vo : EmBattleVo{};
    init();
    initUI();
}

GridDataId BaseSkillCell::GetDataId() {
    return static_cast<int64_t>(m_data.p_slot);
}

void BaseSkillCell::showSkill(int32_t skillId) {
    // The background is hidden just for an empty slot in the foot look. With skillId 0 and is_foot
    // true the test is false; with is_foot false it stays true and the bare background shows.
    widget::show(m_skillbgSp.get(), skillId != 0 || !is_foot);
    widget::show(m_skillSp.get(), skillId != 0);
    if (skillId != 0) {
        lineup_ui::setSkillIcon(m_skillSp.get(), skillId);
    }
    lineup_ui::setSkillTip(m_skillSp.get(), skillId, p_posy);
}

void BaseSkillCell::initUI() {
    widget::show(m_skillbgSp.get(), true);
    // A closed slot is drawn as skill 0, whatever id the data carries.
    showSkill(m_data.p_isOpen ? m_data.p_skillId : 0);
}

void BaseSkillCell::updateSlot(const qz_net::slot_skill& slotskill, int32_t type) {
    // The id comes from the line-up for the given mode, not from the message, because the same
    // slot number may hold another skill in another mode. Without a manager the slot shows as
    // empty.
    m_data.p_skillId =
        Global::get<EmBattleManager>() ? Global::get<EmBattleManager>()->getSkillIdBySlot(slotskill.slot, type) : 0;
    showSkill(m_data.p_skillId);
}

void BaseSkillCell::SetIconScale(float scale) {
    init();
    if (m_skillbgSp) {
        m_skillbgSp->gameObject()->transform()->setLocalScale({scale, scale, scale});
    }
}

void BaseSkillCell::setFootStyle(bool needfoot) {
    init();
    // showSkill reads this flag, so an empty slot's background follows the new look at the next
    // redraw, not here.
    is_foot = needfoot;
    if (m_skillbgSp) {
        m_skillbgSp->setSpriteName(needfoot ? FOOT_BG : BAR_BG);
        UIUtils::changeSpriteToFixNormal(m_skillbgSp.get(), 1.0f);
    }
    if (m_skillSp) {
        m_skillSp->gameObject()->transform()->setLocalPosition(needfoot ? engine::Vector3{0, -4, 0}
                                                                        : engine::Vector3{0, 0, 0});
    }
}

void fillSkillSlots(std::vector<engine::Ref<BaseSkillCell>>& cells, engine::GameObject* content,
                    engine::GameObject* tmpl, int32_t lineupType, float step, float iconScale) {
    if (!content) {
        return;
    }
    const std::vector<EmBattleVo> slots = Global::get<EmBattleManager>()
                                              ? Global::get<EmBattleManager>()->getEmBattleData(lineupType)
                                              : std::vector<EmBattleVo>{};
    // Starts after the cells that exist: with 3 cells and 5 slots it makes indexes 3 and 4, and at
    // a step of 80 they stand at x 240 and 320.
    for (size_t i = cells.size(); i < slots.size(); ++i) {
        engine::GameObject* go =
            tmpl ? engine::Instantiate(tmpl, content) : engine::GameObject::Create("skill", content);
        go->SetActive(true);
        go->transform()->setLocalPosition({step * static_cast<float>(i), 0.0f, 0.0f});
        auto* cell = go->GetOrAddComponent<BaseSkillCell>();
        cell->SetIconScale(iconScale);
        cells.emplace_back(cell);
    }
    // Runs over the cells, not the slots, so that surplus ones from a longer fill are hidden. A
    // reference that yields no cell is skipped but keeps its index.
    for (size_t i = 0; i < cells.size(); ++i) {
        BaseSkillCell* cell = cells[i].get();
        if (!cell) {
            continue;
        }
        cell->gameObject()->SetActive(i < slots.size());
        if (i < slots.size()) {
            cell->SetData(GridData(std::make_shared<EmBattleVo>(slots[i])));
        }
    }
}

void updateSkillSlot(const std::vector<engine::Ref<BaseSkillCell>>& cells, const qz_net::slot_skill& slot,
                     int32_t lineupType) {
    for (const auto& ref : cells) {
        BaseSkillCell* cell = ref.get();
        if (cell && cell->is_init && cell->m_data.p_slot == slot.slot) {
            cell->updateSlot(slot, lineupType);
            return;
        }
    }
}

} // namespace kt
