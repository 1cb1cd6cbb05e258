/*
 * Builds the line-up window's widgets and two grids once, fills them when both the window and its
 * data are ready, and then plays skill changes as flying copies of cells. setData or reOpenWnd
 * leads to init, which finds the widgets and builds empty grids, and initWnd later fills them
 * according to m_type. A skill change enters through updateSkillUI, which starts one of two
 * flights, and flyFinish ends the flight and redraws the slot. m_clones holds the copies in flight
 * by skill id, and isflying stays true until the last of them has landed. The open and close steps
 * test isflying first, so the cells a flight was aimed at stay in place.
 */
#include "battle/flow/lineup/EmBattleWnd.h"

#include "battle/flow/lineup/DefenceSkillSets.h"
#include "battle/flow/lineup/EmBattleManager.h"
#include "battle/flow/lineup/EmBattleRole.h"
#include "battle/flow/lineup/EmBattleWidgets.h"
#include "battle/flow/lineup/LineupServices.h"
#include "battle/flow/lineup/LineupUi.h"
#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/ResourceTypeDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/Instantiate.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "tables/RowLookup.h"
#include "tables/skill_college.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/root/UIManager.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/DialogManager.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/UIServices.h"

namespace kt {

namespace {

using engine::Vector3;

void nextGuide() {
    LineupHooks::call("tutorial", &LineupServices::nextGuide);
}

// The skill's school level; none for a skill without a skill_school_proto row.
std::optional<int32_t> schoolLevel(int32_t skillId) {
    const auto* row = Proto::findRow<Proto::skill_school_proto>(skillId, "the skill is in no learned-skill group");
    if (!row) {
        return std::nullopt;
    }
    return row->level;
}

// A position in the space of `space`'s parent, of a point given in the world.
Vector3 inParentSpace(engine::GameObject* space, Vector3 world) {
    // Without a parent the local space is the world, so the point is returned as it is. This
    // happens for a flying copy made while there is no UI manager to give it a layer.
    engine::Transform* parent = space->transform()->parent();
    return parent ? parent->InverseTransformPoint(world) : world;
}

} // namespace

std::vector<int32_t> EmBattleWnd::learnedLevels() {
    std::vector<int32_t> levels;
    // A level is listed only if the lord has an active skill of it, so a lord with skills of
    // levels 5 and 2 gives {5, 2}. Without the service the answer is false for each level and the
    // list stays empty.
    for (int32_t level = MAX_SKILL_LEVEL; level >= 1; --level) {
        if (LineupHooks::callOr("lord skills", &LineupServices::hasLordActiveSkill, false, level)) {
            levels.push_back(level);
        }
    }
    return levels;
}

// The fields are stored before dataCame, because init copies the title object and initWnd reads
// the data and the mode. The data pointer is only borrowed: this class reads through it and does
// not delete it.
void EmBattleWnd::setData(engine::GameObject* titlego, EmBattleData* data, int32_t type) {
    m_wndtitleGo = titlego;
    m_data = data;
    m_type = type;
    dataCame([this] { init(); });
    updateTipVisible(UpdateType::HADCANEMBATTLENORMALSKILL);
}

void EmBattleWnd::reOpenWnd(const Args&) {
    // init runs here only if it has not run yet. A second run would add another title copy under
    // the top form and another grid to each grid object.
    if (!templateHasCome()) {
        init();
        templateCame();
    }
    if (EmBattleRole* role = m_embattlerole.get()) {
        role->resetData();
    }
}

void EmBattleWnd::init() {
    engine::GameObject* root = gameObject();
    m_dragform = root->findChild("dragpanel");
    m_bgtexture = root->findChild("bgtexture");
    m_topform = root->findChild("top");
    m_lefttagform = root->findChild("top/lefttag");
    // The left tag may be missing, so each child search below tests it first. Widgets that are not
    // found stay null.
    engine::GameObject* left = m_lefttagform.get();
    m_embattleBtn = left ? left->findChild("goembattleBtn") : nullptr;
    m_embattleBtnLb = lineup_ui::labelAt(left, "goembattleBtn/btnLb");
    m_changeBtn = left ? left->findChild("changeskillBtn") : nullptr;
    m_changeBtnLb = lineup_ui::labelAt(left, "changeskillBtn/changeLb");
    m_tipSp = left ? left->findChild("changeskillBtn/tipsp") : nullptr;
    m_equipskillWg = root->findChild("content/skill/equipskillview/equipgrid");
    m_skillPanel = root->findChild("content/allskill");
    m_skillWg = root->findChild("content/allskill/node/allskillview/skillgrid");
    m_emRole = root->findChild("content/emRole");
    m_righttitlestrLb = lineup_ui::labelAt(root, "content/emRole/leftnode/bgSp/titleSp/titleLb");
    m_attraddform = root->findChild("content/emRole/attradd");
    m_attraddBtn = m_attraddform ? m_attraddform->findChild("attrBtn") : nullptr;
    m_attraddnumLb = lineup_ui::labelAt(m_attraddform.get(), "attrBtn/btnLb");
    m_cellTemplate = root->findChild("Embattlecell");
    m_groupTemplate = root->findChild("EmBattleBigCell");
    // The two templates serve only as prefabs for the grids' cells, so they are hidden themselves.
    widget::show(m_cellTemplate.get(), false);
    widget::show(m_groupTemplate.get(), false);

    // The title bar is a copy of the object handed to setData, placed under this window's top
    // form. The close button is found inside that copy, so this block has to come before
    // bindButtons.
    if (engine::GameObject* title = m_wndtitleGo.get(); title && m_topform) {
        engine::GameObject* copy = engine::Instantiate(title, m_topform.get());
        m_wndtitleLb = lineup_ui::labelAt(copy, "titleLb");
        m_closeBtn = copy->findChild("closebgsp/btnClose");
        if (engine::GameObject* res = copy->findChild("buyform/BuyTitleTwo")) {
            if (auto& make = Services<UIFactories>::get().topTitle) {
                if (TopTitleBase* bar = make(*res)) {
                    bar->setResType(ResourceTypeDefine::MONEY, ResourceTypeDefine::GOLD, 0, false, 0);
                }
            }
        }
    }
    // The panel has to start hidden: getIsShowAllSkill reads its active state, and onOpenSkill
    // returns at once if the panel already counts as open.
    widget::show(m_skillPanel.get(), false);
    if (m_emRole) {
        m_embattlerole = m_emRole->GetOrAddComponent<EmBattleRole>();
    }
    m_clones.clear();
    lineup_ui::setText(m_wndtitleLb.get(), lineup_ui::lan("MAIN_UI_TEXT_EMBATTLE"));
    lineup_ui::setText(m_righttitlestrLb.get(), lineup_ui::lan("EMBATTLE_LANGUAGE_DRAG_TIP_STR"));
    lineup_ui::setText(m_changeBtnLb.get(), lineup_ui::lan("EMBATTLE_LANGUAGE_EXCHANGE_BTN_STR"));
    lineup_ui::setText(m_embattleBtnLb.get(), lineup_ui::lan("EMBATTLE_LANGUAGE_GOEMBATTLE_BTN_STR"));
    bindButtons();
    buildLists();
}

void EmBattleWnd::bindButtons() {
    // The line-up closes through its own steps (nothing closes while a copy flies), after the back sound.
    widget::onRelease(m_closeBtn.get(), this, [](EmBattleWnd& w) {
        closeWindow({});
        w.closeWnd();
    });
    widget::onClick(m_changeBtn.get(), this, &EmBattleWnd::onOpenSkill);
    widget::onClick(m_embattleBtn.get(), this, [](EmBattleWnd& w) {
        if (!w.isflying) {
            Global::use<PopWindowManager>().open(WndNameDefine::ROLE_WND_NAME, {});
        }
    });
    widget::onClick(m_attraddBtn.get(), this, [](EmBattleWnd&) {
        Global::use<PopWindowManager>().open(WndNameDefine::ATTR_ADD_SHOW_WND_NAME, {});
    });
}

void EmBattleWnd::buildLists() {
    // The cell handlers hold a Ref and test it, so a cell created once the window is gone is left
    // alone instead of reaching a dead window.
    engine::Ref<EmBattleWnd> self(this);
    if (engine::GameObject* wg = m_equipskillWg.get()) {
        // The bar takes drags (each slot's face passes its drags on to it): a lord with more slots
        // than its view holds reaches the last of them. Dragged to its end, the bar stops with the
        // last slot's face as far inside the view's edge as the first slot's stands at its start.
        auto* g = wg->AddComponent<QVGridList>();
        setUpGrid(*g, {.direction = QVGridList::ScrollDirection::HORIZONTAL,
                       .cellW = 106,
                       .cellH = 120,
                       .colNum = 1,
                       .rowNum = 1,
                       .startX = 76,
                       .startY = -67,
                       .riskDis = 46,
                       .changePageDis = 250,
                       .smoothDrag = false,
                       .totaladd = true,
                       .canDrag = true,
                       .cellPrefabObj = m_cellTemplate.get(),
                       .dampen = GridSetup::Dampen{15, 70, 50}});
        // Connected before g->init(), so that cells made from then on get their behaviour. The
        // GetComponent test keeps a cell object that is reported twice from getting a second one.
        m_subs += g->OnCreateCell.connect(*this, [self](engine::GameObject* cell) {
            if (self && cell && !cell->GetComponent<EmBattleSkillCell>()) {
                cell->AddComponent<EmBattleSkillCell>()->p_parent = self;
            }
        });
        g->init();
        m_equipskillGrid = g;
    }
    if (engine::GameObject* wg = m_skillWg.get()) {
        auto* g = wg->AddComponent<QVGridList>();
        // A group's height grows with its started lines of skill cells, so this list is set up as
        // irregular instead of as a row of equal cells.
        setUpGrid(*g, {.direction = QVGridList::ScrollDirection::VERTICAL,
                       .cellW = 126,
                       .cellH = 190,
                       .colNum = 1,
                       .rowNum = 1,
                       .startX = 550,
                       .startY = -44,
                       .changePageDis = 250,
                       .smoothDrag = false,
                       .irregularity = true,
                       .cellPrefabObj = m_groupTemplate.get()});
        m_subs += g->OnCreateCell.connect(*this, [self](engine::GameObject* cell) {
            if (self && cell && !cell->GetComponent<EmbattleLearnBigCell>()) {
                // The group takes the mode once, when its cell is created, so m_type has to be set
                // before the list is filled.
                cell->AddComponent<EmbattleLearnBigCell>()->p_type = self->m_type;
            }
        });
        g->init();
        m_learnskillGrid = g;
    }
}

// Runs through drawWhenReady. Without data the slot bar stays unfilled, while the learned levels,
// which come from the lord services, are still listed.
void EmBattleWnd::initWnd() {
    if (QVGridList* g = m_equipskillGrid.get(); g && m_data) {
        GridDataList slots;
        for (const auto& vo : m_data->getEmBattleData(m_type)) {
            // Each slot cell gets its own copy of the slot data, so later changes reach a cell
            // through updateSlot and not through the list in m_data.
            slots.emplace_back(std::make_shared<EmBattleVo>(vo));
        }
        g->SetData(std::move(slots), EmBattleData::getTotalSkillSlotNum(), true, true);
    }
    if (QVGridList* g = m_learnskillGrid.get()) {
        GridDataList levels;
        for (int32_t level : learnedLevels()) {
            // The level doubles as the group's id. It is widened to int64_t to match what the
            // group's GetDataId returns, and getLearnSkillCellBySkillId finds the group by that
            // same value.
            levels.emplace_back(static_cast<int64_t>(level));
        }
        g->SetData(std::move(levels), 0, true, true);
    }
    updateAttrAddInfo();
    // Only mode 0 has a role area to fill. The other modes drop the background and go straight to
    // the skill panel.
    if (m_type == EmBattleData::MODE_EMBATTLE) {
        if (EmBattleRole* role = m_embattlerole.get()) {
            role->initRole();
        }
    } else {
        widget::show(m_bgtexture.get(), false);
        onOpenSkill();
    }
}

// The panel's own active state is the record of whether it is open; there is no separate flag to
// keep in step.
bool EmBattleWnd::getIsShowAllSkill() const {
    engine::GameObject* panel = m_skillPanel.get();
    return panel && panel->activeSelf();
}

// A call while a copy flies or while the panel is open does nothing, so the slide is not restarted
// and the tutorial is not moved on twice.
void EmBattleWnd::onOpenSkill() {
    if (isflying || getIsShowAllSkill()) {
        return;
    }
    widget::show(m_emRole.get(), false);
    widget::show(m_lefttagform.get(), false);
    widget::show(m_skillPanel.get(), true);
    if (auto* slide = m_skillPanel ? m_skillPanel->GetComponent<engine::ui::TweenPosition>() : nullptr) {
        // The tutorial step waits for the end of the slide, when the panel stands in its final
        // place; without a tween it follows at once. The reset makes the slide play again from its
        // start on a second opening.
        slide->setOnFinished([] { nextGuide(); });
        slide->resetToBeginning();
        slide->playForward();
    } else {
        nextGuide();
    }
}

// Closing goes one step at a time: an open skill panel is left first, and in mode 0 only the next
// close hides the window. hideWnd moves the tutorial on itself, so nextGuide is called here only
// when the panel is not open.
void EmBattleWnd::closeWnd() {
    if (isflying) {
        return;
    }
    if (getIsShowAllSkill()) {
        hideWnd();
        return;
    }
    nextGuide();
    Global::use<PopWindowManager>().hide(EmBattleManager::WND_NAME, {});
}

void EmBattleWnd::hideWnd() {
    if (isflying) {
        return;
    }
    nextGuide();
    EmBattleManager* mgr = lineup_ui::manager();
    // If the manager reports an empty slot that could still be filled, the player is asked first.
    // Without a manager, or with nothing to fill, the panel closes directly.
    if (!mgr || !mgr->getIshaveEmptyAndcanequipSkill(m_type)) {
        hideskillwnd();
        return;
    }
    engine::Ref<EmBattleWnd> self(this);
    Global::use<DialogManager>().showDialog(
        lineup_ui::lan("EMBATTLE_LANGUAGE_EQUIP_ALL_TIPS"),
        [self](MessageResult) {
            if (EmBattleWnd* w = self.get()) {
                w->hideskillwnd();
            }
        },
        [](MessageResult) {},
        Args{lineup_ui::lan("EMBATTLE_LANGUAGE_TIP_CLOSE"), lineup_ui::lan("EMBATTLE_LANGUAGE_TIP_SURE")});
}

// In the other modes the skill panel is all there is to see, so leaving it hides the whole window.
// In mode 0 this brings back the role area and the left tag that onOpenSkill hid.
void EmBattleWnd::hideskillwnd() {
    if (m_type != EmBattleData::MODE_EMBATTLE) {
        Global::use<PopWindowManager>().hide(EmBattleManager::WND_NAME, {});
        return;
    }
    widget::show(m_emRole.get(), true);
    widget::show(m_lefttagform.get(), true);
    widget::show(m_closeBtn.get(), true);
    widget::show(m_skillPanel.get(), false);
}

void EmBattleWnd::onClickSkillCell(const EmBattleVo& data) {
    EmBattleManager* mgr = lineup_ui::manager();
    // A slot is emptied by a tap only while the skill panel is open. The flight test looks at this
    // skill alone, so a skill at rest can be taken out while a different one is still flying.
    if (mgr && getIsShowAllSkill() && !getIsFlyingSkillId(data.p_skillId)) {
        mgr->unequipSkill(data.p_slot, data.p_skillId, m_type);
    }
}

void EmBattleWnd::onShowAllSkill() {
    if (!getIsShowAllSkill()) {
        onOpenSkill();
    }
}

EmBattleSkillCell* EmBattleWnd::slotCell(int32_t slot) const {
    QVGridList* g = m_equipskillGrid.get();
    // The key is widened to int64_t because the cell's GetDataId returns the slot in that type.
    // The result is null without a grid or when no slot cell answers to that id.
    QVBaseCell* cell = g ? g->GetCellById(GridDataId(static_cast<int64_t>(slot))) : nullptr;
    return dynamic_cast<EmBattleSkillCell*>(cell);
}

// Works in two steps: the skill's school level picks the group in the outer grid, then the group
// looks among its own cells. The result is null if either step fails, so callers have to test it.
EmBattleLearnSkillCell* EmBattleWnd::getLearnSkillCellBySkillId(int32_t skillid) const {
    auto level = schoolLevel(skillid);
    QVGridList* g = m_learnskillGrid.get();
    if (!level || !g) {
        return nullptr;
    }
    auto* group = dynamic_cast<EmbattleLearnBigCell*>(g->GetCellById(GridDataId(static_cast<int64_t>(*level))));
    return group ? group->getLearnSkillCellById(skillid) : nullptr;
}

engine::ui::UIWidget* EmBattleWnd::getSkillWidgetBySkill(int32_t skillId) const {
    EmBattleLearnSkillCell* cell = getLearnSkillCellBySkillId(skillId);
    engine::GameObject* bg = cell ? cell->gameObject()->findChild("skillbg") : nullptr;
    return bg ? bg->GetComponent<engine::ui::UIWidget>() : nullptr;
}

// slotskill is the slot's new content and skillid the skill that moves. They are separate because
// a take-out leaves slotskill.skillid at 0: putting skill 101 into slot 2 arrives as {2, 101} with
// 101 and flies to the slot, taking it out arrives as {2, 0} with 101 and flies back.
void EmBattleWnd::updateSkillUI(const qz_net::slot_skill& slotskill, int32_t skillid) {
    if (!schoolLevel(skillid)) {
        return;
    }
    EmBattleLearnSkillCell* learned = getLearnSkillCellBySkillId(skillid);
    if (!learned) {
        return;
    }
    // Both ways: an equip marks the learned skill, a take-out clears its mark at once.
    learned->updateIsEquip(slotskill);
    EmBattleSkillCell* slot = slotCell(slotskill.slot);
    if (!slot) {
        LoggerHelper::Error("------updateSkillUI--- noslotcell");
        return;
    }
    // The slot is brought into view before the flight starts, because both flights read the slot
    // cell's position for their start or their target.
    if (QVGridList* g = m_equipskillGrid.get(); g && !g->getCellIsInView(slot->gameObject())) {
        g->DirectSetPage(g->getInViewIndex(slot->index));
    }
    m_changeSlotskill = slotskill;
    if (slotskill.skillid != 0) {
        flyToSlot(*learned, *slot, slotskill, skillid);
    } else {
        FlyToTop(*learned, *slot, slotskill, skillid);
    }
}

void EmBattleWnd::flyToSlot(EmBattleLearnSkillCell& learned, EmBattleSkillCell& slot,
                            const qz_net::slot_skill& slotskill, int32_t skillid) {
    // There is one copy per skill id. A second one would replace the first in m_clones, and
    // flyFinish could then no longer find and destroy the first.
    if (m_clones.count(skillid) != 0) {
        LoggerHelper::Error("!m_clones.ContainsKey");
        return;
    }
    engine::GameObject* layer = Global::get<UIManager>() ? Global::get<UIManager>()->uiEffectLayer.get() : nullptr;
    engine::GameObject* copy = engine::Instantiate(learned.gameObject(), layer);
    // The copy has a different parent from the cell, so it is placed by world position to start
    // exactly over the cell.
    copy->transform()->setPosition(learned.gameObject()->transform()->position());
    // The cell was marked as equipped just before it was copied, so the mark and the mask are
    // hidden on the copy to show the plain icon.
    widget::show(copy->findChild("skillbg/equipsp"), false);
    widget::show(copy->findChild("skillbg/masksp"), false);
    lineup_ui::disableColliders(copy);
    m_clones[skillid] = copy;
    isflying = true;
    const Vector3 target = inParentSpace(copy, slot.gameObject()->transform()->position());
    // This tween takes a displacement, with y before x. A copy at local (100, 50) with its target
    // at (340, -150) has the offset (240, -200), passed as -200, 240.
    const Vector3 offset = target - copy->transform()->localPosition();
    auto* tween =
        UIUtils::addpositionTween(copy, 0, 0.0f, UIUtils::Method::EaseOut, EQUIP_FLY_TIME, offset.y, offset.x);
    engine::Ref<EmBattleWnd> self(this);
    if (tween) {
        // The slot's content and the skill id are captured by value, because the callback runs
        // after this call has returned and the references may no longer be valid.
        tween->setOnFinished([self, slotskill, skillid] {
            if (EmBattleWnd* w = self.get()) {
                w->flyFinish(slotskill, skillid);
            }
        });
    }
}

void EmBattleWnd::FlyToTop(EmBattleLearnSkillCell& learned, EmBattleSkillCell& slot,
                           const qz_net::slot_skill& slotskill, int32_t skillid) {
    if (QVGridList* g = m_learnskillGrid.get(); g && !g->getCellIsInView(learned.gameObject())) {
        if (auto level = schoolLevel(skillid)) {
            g->DirectSetPage(*level);
        }
    }
    if (m_clones.count(skillid) != 0) {
        LoggerHelper::Error("!m_clones.ContainsKey");
        return;
    }
    engine::GameObject* layer = Global::get<UIManager>() ? Global::get<UIManager>()->uiEffectLayer.get() : nullptr;
    // The copy is made before the slot is changed below, so it still shows the skill that is being
    // taken out.
    engine::GameObject* copy = engine::Instantiate(slot.gameObject(), layer);
    copy->transform()->setPosition(slot.gameObject()->transform()->position());
    m_clones[skillid] = copy;
    isflying = true;
    lineup_ui::disableColliders(copy);
    const Vector3 target = inParentSpace(copy, learned.gameObject()->transform()->position());
    // Unlike an equip, which redraws the slot on landing, a take-out updates the slot as the
    // flight starts, and the copy alone carries the old icon away.
    slot.beginFly();
    onChangeEquipSkill(slotskill);
    // This overload takes start and end positions in the copy's parent space, not a displacement
    // as in flyToSlot.
    auto* tween = UIUtils::addpositionTween(copy, copy->transform()->localPosition(), target, 0, 0.0f,
                                            UIUtils::Method::EaseOut, TAKE_OUT_FLY_TIME);
    engine::Ref<EmBattleWnd> self(this);
    if (tween) {
        tween->setOnFinished([self, slotskill, skillid] {
            if (EmBattleWnd* w = self.get()) {
                w->flyFinish(slotskill, skillid);
            }
        });
    }
    // The fade lasts 0.3 s and the flight 0.6 s, so the copy is invisible for the second half of
    // the flight. It is destroyed only when the position tween ends.
    UIUtils::addAlphaTween(copy, 0, 0.0f, EQUIP_FLY_TIME, 1.0f, 0.0f);
}

void EmBattleWnd::flyFinish(const qz_net::slot_skill& skillslot, int32_t skillid) {
    // The copy is filed under the moved skill's id. A take-out has 0 in skillslot, so skillid is
    // needed: {2, 0} with 101 gives key 101. A caller that passes 0 for an equip is served by the
    // slot, so {2, 101} with 0 also gives 101.
    const int32_t key = skillid != 0 ? skillid : skillslot.skillid;
    auto it = m_clones.find(key);
    if (it == m_clones.end()) {
        LoggerHelper::ErrorF("flyFinish donot have flyskillid {}  {}  {}", key, skillid, skillslot.skillid);
        return;
    }
    if (engine::GameObject* copy = it->second.get()) {
        engine::Object::Destroy(copy);
    }
    // The entry goes even if its copy was already destroyed; otherwise the map would never empty
    // and isflying would keep the window from closing.
    m_clones.erase(it);
    if (m_clones.empty()) {
        isflying = false;
    }
    // For an equip this is the moment the slot first shows the new skill, just as the copy
    // disappears.
    onChangeEquipSkill(skillslot);
}

void EmBattleWnd::onChangeEquipSkill(const qz_net::slot_skill& slotskill) {
    if (EmBattleSkillCell* cell = slotCell(slotskill.slot)) {
        cell->updateSlot(slotskill, m_type);
    } else {
        LoggerHelper::ErrorF("onChangeEquipSkill{}", slotskill.slot);
    }
    // DefenceSkillSets hears of the change even when no cell was found for the slot.
    DefenceSkillSets::changed(slotskill);
}

void EmBattleWnd::onSkillRestored(const qz_net::slot_skill& restored, int32_t refusedSkill) {
    onChangeEquipSkill(restored);
    EmBattleManager* mgr = lineup_ui::manager();
    // An id of 0 stands for an empty slot and has no learned cell, so it is skipped.
    for (int32_t id : {restored.skillid, refusedSkill}) {
        EmBattleLearnSkillCell* cell = id != 0 ? getLearnSkillCellBySkillId(id) : nullptr;
        if (cell && mgr) {
            // The mark follows the manager's present state, so the manager has to have undone the
            // change before this runs. With restored {2, 0} and refused skill 101 in no slot, the
            // cell gets {2, 0} and loses its mark; if 101 is back in slot 2, it gets {2, 101} and
            // is marked again.
            cell->updateIsEquip(lineupSlot(restored.slot, mgr->getSlotBySkillID(id, m_type) != 0 ? id : 0));
        }
    }
}

void EmBattleWnd::updateOnOpenSkillSlot(const qz_net::slot_skill& slotskill) {
    if (EmBattleSkillCell* cell = slotCell(slotskill.slot)) {
        cell->onOpenSlot();
    }
}

void EmBattleWnd::updateRoleUI(const std::vector<qz_net::field>& updatefield) {
    // The role area is set up by initWnd in mode 0 only, so in the other modes there are no
    // positions to update.
    if (m_type != EmBattleData::MODE_EMBATTLE) {
        return;
    }
    if (EmBattleRole* role = m_embattlerole.get()) {
        role->updatePos(updatefield);
    }
}

void EmBattleWnd::updateTipVisible(UpdateType type) {
    if (type != UpdateType::HADCANEMBATTLENORMALSKILL) {
        return;
    }
    EmBattleManager* mgr = lineup_ui::manager();
    // The tip sits on the button that opens the skill panel, which belongs to mode 0, so the
    // question is asked for that mode whatever m_type is.
    widget::show(m_tipSp.get(), mgr && mgr->getIshaveEmptyAndcanequipSkill(EmBattleData::MODE_EMBATTLE));
}

void EmBattleWnd::updateAttrAddInfo() {
    // Without the service the count is 0, and the number is hidden; a count of 3 shows as "3".
    const int32_t n = LineupHooks::callOr("attribute boosts", &LineupServices::attrAddNum, 0);
    widget::show(m_attraddnumLb.get(), n >= 1);
    if (n >= 1) {
        lineup_ui::setText(m_attraddnumLb.get(), std::to_string(n));
    }
}

void EmBattleWnd::OnAttrAddChange() {
    // A change that comes before the data is ignored without loss, because initWnd reads the count
    // itself when it draws.
    if (dataHasCome()) {
        updateAttrAddInfo();
    }
}

void EmBattleWnd::onClickLeft(engine::GameObject*) {
    if (QVGridList* g = m_equipskillGrid.get()) {
        g->TweentoPage(g->CrtPage() - 1, 0.15f, false, 0.1f, 2.0f);
    }
}

void EmBattleWnd::onClickRight(engine::GameObject*) {
    if (QVGridList* g = m_equipskillGrid.get()) {
        g->TweentoPage(g->CrtPage() + 1, 0.15f, false, 0.1f, 2.0f);
    }
}

void EmBattleWnd::onHideAllCloseWnd(engine::GameObject*, bool pressed) {
    // Acts on the release; the press itself does nothing. It goes to hideWnd directly, so the
    // question about empty slots can still appear.
    if (!pressed) {
        closeWindow({});
        hideWnd();
    }
}

void EmBattleWnd::setDepth(int32_t depth) {
    auto panelAt = [this](std::string_view path) -> engine::ui::UIPanel* {
        engine::GameObject* go = path.empty() ? gameObject() : gameObject()->findChild(path);
        return go ? go->GetComponent<engine::ui::UIPanel>() : nullptr;
    };
    // The offsets fix the stacking inside the window, and the empty path means the window's own
    // panel. With depth 10 the root gets 11, the slot view 12, the skill panel 13, its list 14,
    // the top 15 and the drag panel 16. A panel that is not found is skipped without shifting the
    // rest.
    const std::pair<std::string_view, int32_t> panels[] = {{"", 1},
                                                           {"content/skill/equipskillview", 2},
                                                           {"content/allskill", 3},
                                                           {"content/allskill/node/allskillview", 4},
                                                           {"top", 5},
                                                           {"dragpanel", 6}};
    for (const auto& [path, add] : panels) {
        if (auto* p = panelAt(path)) {
            p->setDepth(depth + add);
        }
    }
    // One above the highest panel: depth 10 gives 17, so a new panel in the list needs this number
    // raised as well.
    m_depth = depth + 7;
}

void EmBattleWnd::_OnDestroy() {
    // The copies are children of the UI manager's effect layer, not of this window, so they would
    // outlive it if they were not destroyed here.
    for (auto& [id, copy] : m_clones) {
        if (copy) {
            engine::Object::Destroy(copy.get());
        }
    }
    m_clones.clear();
    isflying = false;
    BaseWnd::_OnDestroy();
}

} // namespace kt
