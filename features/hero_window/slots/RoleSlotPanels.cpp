/*
 * Fills the item slots of a hero window tab from the hero's line-up position and sends the
 * one-step wear requests. Setting a hero builds the cells once through the subclass's init; a fill
 * then turns the hero into a position, the position into a start slot, and hands consecutive slots
 * to the cells by their last digit. The subclasses supply the layout, the slot count and their own
 * answer to changed slots. A button press changes nothing here; redraws come in through the update
 * methods, which work on the slots the last fill gave the cells.
 */
#include "features/hero_window/slots/RoleSlotPanels.h"

#include "battle/flow/lineup/EmBattleManager.h"
#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/AttrKeyDefine.h"
#include "engine/Instantiate.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "features/hero_window/RoleManager.h"
#include "features/items/ItemPopupSupport.h"
#include "features/items/ItemUtil.h"
#include "features/items/inspection/CheckOtherManager.h"
#include "net/NetWorkManager.h"
#include "net/SendRequest.h"
#include "protocol/soul.h"
#include "protocol/treasure_fragment.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetEvents.h"

#include <algorithm>

namespace kt {

using engine::GameObject;
using engine::ui::UILabel;
using widget::setText;

namespace {

bool contains(const std::vector<int32_t>& slots, int32_t slot) {
    return std::find(slots.begin(), slots.end(), slot) != slots.end();
}

// A slot without the equipment rules: it keeps its slot for the tab and has nothing to draw, so
// levels, tips and suit effects have nothing to show.
class RoleBareSlotCell : public RoleSlotCell {
public:
    std::string_view typeName() const override { return "RoleBareSlotCell"; }
    void setSoltId(int32_t slot, int32_t index, bool /*isInit*/) override { keepSlot(slot, index); }
    void onupdateEquipEnhance() override {}
    void onUpdateCellTips() override {}
    void updateSuitEffect() override {}
};

} // namespace

// ---------------------------------------------------------------- shared

RoleSlotCell* RoleSlotPanel::makeCell(GameObject* parent) {
    GameObject* go = engine::Instantiate(m_cellGo.get(), parent);
    go->SetActive(true);
    // callOr yields null when no maker is installed, and a maker may return null itself; both end
    // in the bare cell below, so the slot is still kept.
    RoleSlotCell* cell = RoleSlotCellHooks::callOr("treasure and soul slot cells",
                                                   &RoleSlotCellServices::attachSlotCell, nullptr, go, kind());
    if (!cell) {
        cell = go->AddComponent<RoleBareSlotCell>();
    }
    // The hero is looked up when the cell asks, so a later setData reaches existing cells without
    // rebinding them.
    const engine::Ref<RoleSlotPanel> self(this);
    cell->p_getRoleData = [self]() { return self ? self->getRoleData() : World::BaseDataPtr(); };
    m_cells.emplace_back(cell);
    return cell;
}

void RoleSlotPanel::bindButton(const char* labelPath) {
    GameObject* root = gameObject();
    m_equipBtn = root->findChild("equipBtn");
    m_equipBtnLb = UIUtils::componentAt<UILabel>(root, labelPath);
    setText(m_equipBtnLb.get(), UIUtils::lanStr("ROLE_LANGUAGE_EQUIPALL_STR"));
    if (!m_equipBtn) {
        LoggerHelper::ErrorF("{}: the layout has no 'equipBtn'", typeName());
        return;
    }
    widget::onClick(m_equipBtn.get(), this, [](RoleSlotPanel& s) { s.onClickEquip(); });
}

void RoleSlotPanel::setData(const World::BaseDataPtr& herodata) {
    if (!herodata) {
        LoggerHelper::ErrorF("{}: no hero record given; the tab keeps what it showed", typeName());
        return;
    }
    // The hero must be stored before the fill reads him, and init must make the cells before
    // initWnd walks them. init runs once per panel, whatever the layout held.
    RoleBasePanel::setData(herodata);
    is_havedata = true;
    if (!is_init) {
        init();
        is_init = true;
    }
    initWnd();
}

int32_t RoleSlotPanel::fieldOfHero() const {
    // No hero, or no line-up manager for an own hero, reads as 0, which initWnd shows as empty
    // slots. Another player's hero is looked up in the inspection data instead.
    if (!p_heroData) {
        return 0;
    }
    const int64_t id = p_heroData->getValueInt64(AttrKeyDefine::ATTR_ID);
    if (!p_isselffromparent) {
        return Global::use<CheckOtherManager>().getFieldIdByHeroId(id);
    }
    return Global::get<EmBattleManager>() ? Global::get<EmBattleManager>()->getHeroIndex(id) : 0;
}

void RoleSlotPanel::initWnd() {
    const int32_t field = fieldOfHero();
    // Position 0 has no slot range, so each cell gets slot 0 but still its index from 1. This also
    // clears slots kept from a hero shown before.
    if (field == 0) {
        for (size_t i = 0; i < m_cells.size(); ++i) {
            if (m_cells[i]) {
                m_cells[i]->setSoltId(0, static_cast<int32_t>(i) + 1, true);
            }
        }
    } else {
        // Position 2 on the treasure tab starts at 10011, so six cells take 10011 to 10016. The
        // start must end in 1, because updateOneEquip finds the cell by the last digit.
        const int32_t start = RoleManager::getStartSlotByField(field, kind());
        for (int32_t k = 1; k <= slotCount(); ++k) {
            updateOneEquip(start + k - 1, true);
        }
    }
    afterFill();
    if (m_equipBtn) {
        // Another player's heroes are only looked at: no request is made for them.
        m_equipBtn->SetActive(!Global::use<RoleManager>().getIsOnlyShow() && p_isselffromparent);
    }
}

void RoleSlotPanel::updateFieldInfo() {
    // The position is worked out anew for the stored hero, so a line-up change moves the slots
    // without another setData.
    if (is_havedata) {
        initWnd();
    }
}

void RoleSlotPanel::updateOneEquip(int32_t slot, bool isInit) {
    const int32_t index = slot % 10;
    // 10043 gives index 3 and so cell 2; 10040 gives 0 and is refused, as is 10049 on a tab of
    // six. A negative slot leaves a remainder below 1 and is refused too.
    if (index < 1 || index > static_cast<int32_t>(m_cells.size())) {
        // A slot past this tab's cells (a server slot list may carry any number) has no cell.
        LoggerHelper::ErrorF("{}: slot {} has no cell here; ignored", typeName(), slot);
        return;
    }
    if (RoleSlotCell* cell = m_cells[static_cast<size_t>(index - 1)].get()) {
        cell->setSoltId(slot, index, isInit);
    }
}

void RoleSlotPanel::updateEquipEnhance() {
    for (const auto& c : m_cells) {
        if (c) {
            c->onupdateEquipEnhance();
        }
    }
}

void RoleSlotPanel::updateCellTips() {
    for (const auto& c : m_cells) {
        if (c) {
            c->onUpdateCellTips();
        }
    }
}

void RoleSlotPanel::onClickEquip() {
    if (!p_heroData || !p_isselffromparent) {
        return;
    }
    const int64_t id = p_heroData->getValueInt64(AttrKeyDefine::ATTR_ID);
    if (kind() == RoleEquipType::TREASURE) {
        send_treasure_one_key_wear_c2s(id);
    } else {
        send_soul_one_key_wear_c2s(id);
    }
}

// ---------------------------------------------------------------- treasures

void RoleTreasurePanel::init() {
    GameObject* root = gameObject();
    m_titlestrLb = UIUtils::componentAt<UILabel>(root, "titlebgsp/introceLb");
    m_cellGo = root->findChild("TreasureEquip");
    m_pos = root->findChild("pos");
    if (m_cellGo && m_pos) {
        for (int32_t j = 0; j < SLOT_NUM; ++j) {
            RoleSlotCell* cell = makeCell(m_pos.get());
            // Rows fill from the left and go downward, hence the negative y: j = 5 is column 1,
            // row 1, at (110, -110).
            cell->gameObject()->transform()->setLocalPosition({CELL_PITCH * static_cast<float>(j % CELLS_PER_ROW),
                                                               -CELL_PITCH * static_cast<float>(j / CELLS_PER_ROW),
                                                               0.0f});
        }
    } else {
        LoggerHelper::Error("RoleTreasurePanel: the layout lacks 'TreasureEquip' or 'pos'; no slots shown");
    }
    setText(m_titlestrLb.get(), UIUtils::lanStr("TREASURE_TITLE_STR"));
    bindButton("equipBtn/butttonLb");
}

void RoleTreasurePanel::updateEquipWnd(const std::vector<int32_t>& slots) {
    // An empty list, or one without a treasure slot, ends here and leaves the cells as they were.
    if (!std::any_of(slots.begin(), slots.end(), [](int32_t s) { return ItemUtil::getIsTreasurebySlot(s); })) {
        return;
    }
    for (const auto& c : m_cells) {
        if (!c) {
            continue;
        }
        const int32_t slot = c->getSolt();
        // An empty cell holds slot 0 and fails this test, so a hero outside the line-up redraws
        // nothing. For a change of 10012, that cell gets isInit false and its neighbours true.
        if (ItemUtil::getIsTreasurebySlot(slot)) {
            updateOneEquip(slot, !contains(slots, slot));
        }
    }
}

// ---------------------------------------------------------------- souls

void RoleSoulPanel::init() {
    GameObject* root = gameObject();
    m_slotform = root->findChild("slotpos");
    m_cellGo = root->findChild("SoluEquip");
    if (m_cellGo && m_slotform) {
        for (int32_t k = 1; k <= SLOT_NUM; ++k) {
            GameObject* parent = m_slotform->findChild("solt_" + std::to_string(k));
            if (!parent) {
                LoggerHelper::ErrorF("RoleSoulPanel: the layout has no 'slotpos/solt_{}'; the slot sits on 'slotpos'",
                                     k);
                // The cell is made even without its own node: skipping it would shift the later
                // cells and break the match between slot digit and cell position.
                parent = m_slotform.get();
            }
            makeCell(parent);
        }
    } else {
        LoggerHelper::Error("RoleSoulPanel: the layout lacks 'SoluEquip' or 'slotpos'; no slots shown");
    }
    bindButton("equipBtn/btnLb");
}

void RoleSoulPanel::updateEquipWnd(const std::vector<int32_t>& slots) {
    for (const auto& c : m_cells) {
        // The test for 0 keeps empty cells out even if the list carries a 0. Cells match by full
        // slot, so at position 5 a change of 11043 redraws the third cell and 10043 none.
        if (c && c->getSolt() != 0 && contains(slots, c->getSolt())) {
            updateOneEquip(c->getSolt(), false);
        }
    }
    SynSuitEffect();
}

void RoleSoulPanel::SynSuitEffect() {
    for (const auto& c : m_cells) {
        if (c) {
            c->updateSuitEffect();
        }
    }
}

// ---------------------------------------------------------------- one-step wear

void send_treasure_one_key_wear_c2s(int64_t heroid) {
    sendRequest(qz_net::treasure_one_key_wear_c2s(heroid));
}

void send_soul_one_key_wear_c2s(int64_t heroid) {
    sendRequest(qz_net::soul_one_key_wear_c2s(heroid));
}

} // namespace kt
