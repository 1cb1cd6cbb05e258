/*
 * Shows one school's skills in two sections and, beside them, the details of the chosen skill with
 * its price and the button to learn it. The window is built once, when both the school and the
 * layout are there, whichever comes first; the cells report a touch back to the window, which
 * fills the details from the cell's data. Learning checks the title, then looks for a card, then
 * for the resource, and only sends a request. The cell and the details turn to learned later,
 * through updateSkill(). Cells and window share the skill's data object, whose IsLearn flag
 * decides what both of them show.
 */
#include "features/lord/SkillWnd.h"

#include "core/lang/GameLanguageManager.h"
#include "core/log/LoggerHelper.h"
#include "defs/AttrKeyDefine.h"
#include "defs/CollegeDefine.h"
#include "defs/ColorDefine.h"
#include "defs/ItemDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "defs/SoundDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/Instantiate.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/heroes/HeroInfoManager.h"
#include "features/heroes/SkillData.h"
#include "features/heroes/SkillManager.h"
#include "features/items/ItemTipWidgets.h"
#include "features/items/ItemVo.h"
#include "features/lord/LordServices.h"
#include "features/lord/LordUtil.h"
#include "features/player/MainCharManager.h"
#include "tables/RowLookup.h"
#include "tables/pack_price_title.h"
#include "tables/resource_model.h"
#include "tables/skill_college.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/grid/RowTaps.h"
#include "ui/text/HtmlUtils.h"
#include "ui/text/ResourceTip.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"

namespace kt {

using engine::GameObject;
namespace eui = engine::ui;

namespace {

// The layout of the skill sections: cells per line and the height of a line.
constexpr int32_t CELLS_PER_LINE = 4;
constexpr int32_t CELL_HEIGHT = 110;
// The room between a section's last line and what follows it.
constexpr float SECTION_GAP = 6.0f;

// Rounds up to whole lines: 4 skills give (4 + 3) / 4 = 1 line, 5 give 2, and none gives 0.
int32_t rows(size_t n) {
    return static_cast<int32_t>((n + CELLS_PER_LINE - 1) / CELLS_PER_LINE);
}

// The player's current title as a number; a skill is open to it when this is at least the skill's
// NeedGrade.
int32_t title() {
    return Global::use<MainCharManager>().getAttrValueInt32(AttrKeyDefine::ATTR_SELF_TITLE);
}

// Moves a widget sideways only, keeping its other coordinates; a missing widget is skipped.
void setX(eui::UIWidget* w, float x) {
    if (w) {
        auto p = w->gameObject()->transform()->localPosition();
        p.x = x;
        w->gameObject()->transform()->setLocalPosition(p);
    }
}

} // namespace

// ---------------------------------------------------------------- cell

void SkillCell::_Awake() {
    GameObject* go = gameObject();
    m_icon = lord::at<eui::UISprite>(go, "skillbgsp");
    m_selectSp = go->findChild("selectsp");
    m_learnedSp = go->findChild("learnedsp");
    // Dragging on an icon scrolls the skill list; touching it chooses the skill.
    widget::onRowClick(m_icon ? m_icon->gameObject() : go, this, [](SkillCell& s) {
        // The parent arrives with setData(), so a cell without one ignores the touch.
        if (s.m_parent) {
            s.m_parent->onChoseSkill(&s);
            lord::guideNext();
        }
    });
    // _Awake() and setData() may run in either order: the first leaves its mark in m_ready or
    // m_data, and the second fills the cell. Without this, data that came early would not be
    // drawn.
    m_ready = true;
    if (m_data) {
        initCell(*m_data);
    }
}

void SkillCell::setData(const CollegeSkillVoPtr& data, SkillWnd* parent) {
    m_data = data;
    m_parent = parent;
    if (m_ready && m_data) {
        initCell(*m_data);
    }
}

void SkillCell::initCell(const CollegeSkillVo& data) {
    const auto* row = Proto::findRow<Proto::skill_proto>(data.SkillID, Proto::mayLack);
    widget::setSprite(m_icon.get(), row ? row->icon.str() : std::string());
    // A freshly filled cell starts unselected; the window sets the mark through setSelect().
    widget::show(m_selectSp.get(), false);
    widget::show(m_learnedSp.get(), data.IsLearn);
    // cellOf() searches by this id, so a cell can be found only after it has been filled.
    m_skillId = data.SkillID;
}

void SkillCell::setSelect(bool select) {
    widget::show(m_selectSp.get(), select);
}

void SkillCell::setLearned() {
    // The flag goes into the data object, not just onto the widget, so choosing this cell again
    // shows the learned state instead of the learn button.
    if (m_data) {
        m_data->IsLearn = true;
    }
    widget::show(m_learnedSp.get(), true);
}

// ---------------------------------------------------------------- window

void SkillWnd::_Awake() {
    GameObject* go = gameObject();
    m_titleLb = lord::at<eui::UILabel>(go, "title/titleLb");
    m_learnBtn = go->findChild("right/learnBtn");
    m_learnedPanel = go->findChild("right/learnedPanel");
    m_nameLb = lord::at<eui::UILabel>(go, "right/nameLb");
    m_iconSp = lord::at<eui::UISprite>(go, "right/iconSp");
    m_kindLb = lord::at<eui::UILabel>(go, "right/kindLb");
    m_levelLb = lord::at<eui::UILabel>(go, "right/levelLb");
    m_effectLb = lord::at<eui::UILabel>(go, "right/infoview/info/effectLb");
    m_costIcon = lord::at<eui::UISprite>(go, "right/costIcon");
    m_costLb = lord::at<eui::UILabel>(go, "right/costLb");
    m_gradeCaption = lord::at<eui::UILabel>(go, "right/gradeCaption");
    m_gradeLb = lord::at<eui::UILabel>(go, "right/gradeLb");
    lord::setLan(lord::at<eui::UILabel>(go, "left/content/autoTitle"), "COLLEGE_LANGUAGE_MAGIC_TYPE_AUTO_DES");
    lord::setLan(lord::at<eui::UILabel>(go, "left/content/beautoTitle"), "COLLEGE_LANGUAGE_MAGIC_TYPE_BEAUTO_DES");
    lord::setLan(m_gradeCaption.get(), "COLLEGE_LANGUAGE_NEED_STR_DES");
    lord::setLan(lord::at<eui::UILabel>(go, "right/kindCaption"), "COLLEGE_LANGUAGE_MAGIC_TYPE");
    lord::setLan(lord::at<eui::UILabel>(go, "right/effectCaption"), "COLLEGE_LANGUAGE_MAGIC_EFFECT_DES");
    lord::setLan(lord::at<eui::UILabel>(go, "right/learnedPanel/lb"), "COLLEGE_SKILL_LEARNED");
    // Created hidden: shown once it has both its school and its layout.
    for (size_t i = 0; i < go->childCount(); ++i) {
        go->transform()->GetChild(i)->gameObject()->SetActive(false);
    }
    BaseWnd::_Awake();
}

// The counterpart of setData(): the one that comes second calls build().
void SkillWnd::onLoadFin() {
    m_ready = true;
    if (m_school) {
        build();
    }
}

void SkillWnd::setData(const SchoolVoPtr& school) {
    // A missing school is only logged; the window then stays hidden, as build() needs the school.
    if (!school) {
        LoggerHelper::Warning("SkillWnd: opened without a school");
    }
    m_school = school;
    if (m_school && m_ready) {
        build();
    }
}

void SkillWnd::build() {
    // A second run would add all the cells again below the first ones.
    if (m_built) {
        return;
    }
    m_built = true;
    for (size_t i = 0; i < gameObject()->childCount(); ++i) {
        gameObject()->transform()->GetChild(i)->gameObject()->SetActive(true);
    }
    // The loop above has switched on every direct child, the template cell among them, so it has
    // to be hidden again.
    widget::show(gameObject()->findChild("skillcell"), false);
    GameObject* close = lord::showResources(gameObject(), ResourceTypeDefine::CREDIT, ResourceTypeDefine::FUSHI, 0);
    widget::onRelease(close, this, [](SkillWnd& s) { s.onAllCloseWnd(false); });
    widget::onClick(m_learnBtn.get(), this, [](SkillWnd& s) { s.onLearnSkill(); });
    widget::setText(m_titleLb.get(), m_school->SchoolName);
    initScrollAreas();
    // Arabic uses fixed places for these labels. Otherwise the value follows its caption's printed
    // text with a gap of 10: a caption at 20 that prints 80 wide puts the value at 110, so a
    // longer translation pushes it along rather than running into it.
    if (GameLanguageManager::Instance().isArabic()) {
        setX(lord::at<eui::UILabel>(gameObject(), "right/kindCaption"), -49);
        setX(m_kindLb.get(), -107);
        setX(m_gradeCaption.get(), 100);
        setX(m_gradeLb.get(), -70);
    } else if (auto* caption = lord::at<eui::UILabel>(gameObject(), "right/kindCaption")) {
        setX(m_kindLb.get(), caption->gameObject()->transform()->localPosition().x +
                                 static_cast<float>(caption->printedWidth()) + 10.0f);
    }
    initCells(*m_school);
}

// The two scroll areas: the skill list with both its sections, whose rows the window places, and
// the effect text of the selected skill. Each scrolls under a drag once its content outgrows its
// view.
void SkillWnd::initScrollAreas() {
    const auto area = [](GameObject* content) -> QVGridList* {
        // An area missing from the layout gives a null grid; the users of m_grid and m_infoGrid
        // check for that.
        if (!content) {
            return nullptr;
        }
        auto* grid = content->GetOrAddComponent<QVGridList>();
        setUpGrid(*grid, {.direction = QVGridList::ScrollDirection::VERTICAL,
                          .colNum = 1,
                          .rowNum = 1,
                          .startX = 0,
                          .startY = 0,
                          .changePageDis = 100,
                          .irregularity = true,
                          .dampen = GridSetup::Dampen{15, 70, 50}});
        grid->init();
        return grid;
    };
    m_grid = area(gameObject()->findChild("left/content"));
    m_infoGrid = area(gameObject()->findChild("right/infoview/info"));
}

GameObject* SkillWnd::addCell(GameObject* grid, const CollegeSkillVoPtr& vo) {
    GameObject* tpl = gameObject()->findChild("skillcell");
    // Without a template in the layout a bare object takes its place, so the rest of the function
    // has something to work on.
    GameObject* go = tpl ? engine::Instantiate(tpl, grid) : GameObject::Create("skillcell", grid);
    // The template is hidden, so its copy is switched on explicitly.
    go->SetActive(true);
    go->transform()->setLocalScale(engine::Vector3::one());
    auto* cell = go->AddComponent<SkillCell>();
    cell->setData(vo, this);
    // Appended last, which lets initCells() take m_cells.back() as the cell it has just added.
    m_cells.emplace_back(cell);
    return go;
}

void SkillWnd::initCells(const SchoolVo& school) {
    GameObject* root = gameObject();
    auto& data = Global::use<CollegeManager>().getData();
    GameObject* autoGrid = root->findChild("left/content/autoGrid");
    GameObject* beautoGrid = root->findChild("left/content/beautoGrid");
    auto* beautoTitle = lord::at<eui::UILabel>(root, "left/content/beautoTitle");
    // The active list is used up before the passive one is asked for: both are the same list.
    const auto& active = data.getLordCollegeSkillData(school.SchoolID, CollegeDefine::SkillType::AUTO);
    // Kept as a number, since the list itself is refilled by the passive query further down while
    // the layout still needs this count.
    const size_t activeCount = active.size();
    for (size_t i = 0; i < active.size(); ++i) {
        addCell(autoGrid, active[i]);
        // The first active skill is chosen at once, so the details have content when the window
        // opens. A school with no active skills starts with nothing chosen.
        if (i == 0) {
            onChoseSkill(m_cells.back().get());
        }
    }
    const float beautoTitleH = beautoTitle ? static_cast<float>(beautoTitle->height()) : 0.0f;
    // A section's line is CELL_HEIGHT, its cells centred on it: the passive title stands just
    // below the active section's last line, and the content ends just below the passive one's, so
    // that no title lies over a skill and the last line shows whole once dragged to its end.
    const auto linesEnd = [](GameObject* grid, size_t count) {
        const float top = grid ? grid->transform()->localPosition().y : 0.0f;
        // Gives the lower edge of a section's last line, with y growing upwards. For a grid at y 0
        // with 5 skills, two lines: 0 + 55 - 220 = -165.
        return top + static_cast<float>(CELL_HEIGHT) * 0.5f - static_cast<float>(CELL_HEIGHT * rows(count));
    };
    // Continuing that example with a title 30 high: the title goes to -165 - 15 - 6 = -186, and
    // the passive grid to -186 - 30 - 61 = -277. The title must be placed first, because the
    // grid's place is read from it.
    if (beautoTitle) {
        lord::setLocalY(beautoTitle->gameObject(), linesEnd(autoGrid, activeCount) - beautoTitleH * 0.5f - SECTION_GAP);
        lord::setLocalY(beautoGrid, beautoTitle->gameObject()->transform()->localPosition().y - beautoTitleH - 61.0f);
    }
    const auto& passive = data.getLordCollegeSkillData(school.SchoolID, CollegeDefine::SkillType::BEAUTO);
    for (const auto& vo : passive) {
        addCell(beautoGrid, vo);
    }
    // Done after both sections have their cells, so that each grid lines up its full set.
    for (GameObject* g : {autoGrid, beautoGrid}) {
        if (auto* lines = g ? g->GetComponent<eui::UIGrid>() : nullptr) {
            lines->reposition();
        }
    }
    // The lower edge is negative, so subtracting it gives a positive height. With the passive grid
    // at -277 and 3 skills, the edge is -277 + 55 - 110 = -332 and the height 6 + 332 = 338.
    const int height = static_cast<int>(SECTION_GAP - linesEnd(beautoGrid, passive.size()));
    if (m_grid) {
        m_grid->setContainerSize(400, height);
    }
}

void SkillWnd::setLabelcondition(eui::UILabel* label, Condition state) {
    if (!label) {
        return;
    }
    switch (state) {
    case Condition::UNCONDITION:
        label->setColor(ColorDefine::UnFinishConditionColor);
        break;
    case Condition::CONDITION:
        label->setColor(ColorDefine::FinishConditionColor);
        break;
    // HADELEARN ends up here and turns the label white: for a learned skill the requirement no
    // longer matters.
    default:
        label->setColor(engine::Color(1, 1, 1, 1));
        break;
    }
}

void SkillWnd::onChoseSkill(SkillCell* cell) {
    if (!cell || !cell->getData()) {
        return;
    }
    // The old mark goes before the new one is set, so touching the selected cell again leaves it
    // marked.
    if (m_selectCell) {
        m_selectCell->setSelect(false);
    }
    m_selectCell = cell;
    cell->setSelect(true);
    const CollegeSkillVo& vo = *cell->getData();
    m_selectSkillId = vo.SkillID;

    auto proto = skills::BaseSkillData::createSkillProtoData(vo.SkillID);
    widget::setText(m_nameLb.get(), proto ? proto->m_skillname : std::string());
    widget::setSprite(m_iconSp.get(), proto ? proto->m_skill_icon : std::string());
    const auto* school = Proto::findRow<Proto::skill_school_proto>(vo.SkillID);
    widget::setText(m_kindLb.get(), school ? school->detailtype.str() : std::string());
    // Without its school row the skill names no tier, rather than ask for one the tiers lack.
    if (school) {
        lord::setLan(m_levelLb.get(), CollegeDefine::TIER_TEXTS.key(school->level));
    } else {
        widget::setText(m_levelLb.get(), std::string());
    }
    auto lordSkill = Global::use<SkillManager>().getLordSkillData(vo.SkillID, true);
    widget::setText(m_effectLb.get(),
                    HtmlUtils::getWidgetColorText(lordSkill ? lordSkill->m_skillEffectDesc : std::string(),
                                                  ColorDefine::NORMALDESCOLOR));
    widget::show(m_learnBtn.get(), !vo.IsLearn);
    widget::show(m_learnedPanel.get(), vo.IsLearn);

    const auto* res = Proto::findRow<Proto::res_type_proto>(vo.NeedRestype, Proto::mayLack);
    widget::setSprite(m_costIcon.get(), res ? res->smallicon.str() : std::string());
    if (m_costIcon) {
        // The component is reused from one choice to the next; only the resource it explains
        // changes.
        m_costIcon->gameObject()->GetOrAddComponent<BaseResTips>()->setProtoId(vo.NeedRestype, ITEM_TIP_OFFSET_Y, true);
    }
    widget::setText(m_costLb.get(), std::to_string(vo.NeedRescount));
    // Learned is tested first, so a learned skill does not show its price as unmet. Having exactly
    // the price counts as met: 600 of 600 is CONDITION, 599 is UNCONDITION.
    setLabelcondition(m_costLb.get(), vo.IsLearn                                               ? Condition::HADELEARN
                                      : lord::playerResource(vo.NeedRestype) < vo.NeedRescount ? Condition::UNCONDITION
                                                                                               : Condition::CONDITION);
    const auto* titleRow = Proto::findRow<Proto::title_contrast_proto>(vo.NeedGrade, Proto::mayLack);
    widget::setText(m_gradeLb.get(), titleRow ? titleRow->name.str() : std::string());
    setLabelcondition(m_gradeLb.get(), vo.IsLearn               ? Condition::HADELEARN
                                       : title() < vo.NeedGrade ? Condition::UNCONDITION
                                                                : Condition::CONDITION);
    // For skills of this school the required title is hidden. A skill without a school row keeps
    // it visible.
    const bool top = school && school->level == TOP_SCHOOL;
    widget::show(m_gradeCaption, !top);
    widget::show(m_gradeLb, !top);
    // Measured after the new text is set, since the height of the scroll area follows from that
    // text.
    if (m_effectLb && m_infoGrid) {
        m_infoGrid->setContainerSize(460, m_effectLb->height());
        m_infoGrid->MoveRelative(0.0f);
    }
}

// Returns null for a skill that has no cell here; both callers give up in that case.
SkillCell* SkillWnd::cellOf(int32_t skillId) const {
    for (const auto& c : m_cells) {
        if (c && c->skillId() == skillId) {
            return c.get();
        }
    }
    return nullptr;
}

void SkillWnd::updateSkill(int32_t skillId) {
    SkillCell* cell = cellOf(skillId);
    if (!cell) {
        return;
    }
    // Marks the cell and its data first, then brings the details into the learned state that
    // onChoseSkill() would give: no button, the learned panel, and white requirements.
    cell->setLearned();
    widget::show(m_learnBtn.get(), false);
    widget::show(m_learnedPanel.get(), true);
    setLabelcondition(m_costLb.get(), Condition::HADELEARN);
    setLabelcondition(m_gradeLb.get(), Condition::HADELEARN);
}

// Despite the name the argument is a skill id, not a position. The result is the cell's icon
// object, the one a touch chooses the skill by.
GameObject* SkillWnd::getWidgetByIndex(int32_t skillId) {
    SkillCell* cell = cellOf(skillId);
    if (!cell) {
        return nullptr;
    }
    const auto* row = Proto::findRow<Proto::skill_proto>(skillId, Proto::mayLack);
    // Passive skills stand in the lower section, so the list is moved first to bring them up.
    if (row && row->type == static_cast<int32_t>(CollegeDefine::SkillType::BEAUTO) && m_grid) {
        m_grid->MoveRelative(460.0f);
    }
    return cell->gameObject()->findChild("skillbgsp");
}

// The order of the result is a preference: getCard() takes the first type the player has an item
// for. The resource the skill costs decides whether the wider list applies.
std::vector<int32_t> SkillWnd::cardDetailTypes(int32_t school, int32_t costType, int32_t cost) {
    const bool credit = costType == ResourceTypeDefine::CREDIT;
    switch (school) {
    case 1:
        return credit ? std::vector<int32_t>{11, 21} : std::vector<int32_t>{21};
    case 2:
        return credit ? std::vector<int32_t>{12, 22} : std::vector<int32_t>{22};
    case 3:
        return credit ? std::vector<int32_t>{13, 23} : std::vector<int32_t>{23};
    case 5: {
        if (costType != ResourceTypeDefine::FUSHI) {
            return {27};
        }
        std::vector<int32_t> out;
        // Several ranges can apply at once, and 27 is in each result. For a cost of 800 the list
        // is 15, 25, 27; for 1500 it is 25, 27; for 3000 it is 27, 26.
        if (cost <= 1000) {
            out.push_back(15);
        }
        if (cost <= 2000) {
            out.push_back(25);
        }
        out.push_back(27);
        if (cost > 2000) {
            out.push_back(26);
        }
        return out;
    }
    default:
        return credit ? std::vector<int32_t>{14, 24} : std::vector<int32_t>{24};
    }
}

// Null means either that the skill has no school row or that no item of a fitting type was found;
// onLearnSkill() then turns to the resource.
std::shared_ptr<ItemVo> SkillWnd::getCard(int32_t skillId) {
    const auto* row = Proto::findRow<Proto::skill_school_proto>(skillId);
    if (!row) {
        return nullptr;
    }
    for (int32_t detail : cardDetailTypes(row->level, row->resource_type, row->resource_count)) {
        auto found = lord::costItems(detail);
        if (!found.empty()) {
            return found.front();
        }
    }
    return nullptr;
}

void SkillWnd::onLearnSkill() {
    if (!m_selectCell || !m_selectCell->getData()) {
        return;
    }
    // A copy, so the checks below work on one fixed state even if the selection or its data
    // changes meanwhile.
    const CollegeSkillVo vo = *m_selectCell->getData();
    auto card = getCard(vo.SkillID);
    // The title is checked before the card is offered, so no card window opens for a skill the
    // player's title does not allow yet.
    if (title() < vo.NeedGrade) {
        lord::flyTipKey("COLLEGE_LANGUAGE_CONDITION_GRADE_TIPS");
        lord::guideStop();
        return;
    }
    // A fitting card goes ahead of paying, even when the player has enough of the resource. The
    // card window gets the skill id along with the card.
    if (card) {
        Global::use<PopWindowManager>().open(
            WndNameDefine::ITEM_CARD_USE_WND,
            {static_cast<int32_t>(ItemDefine::ITEM_CARD_FROM_TYPE::SKILL), card, vo.SkillID});
        lord::guideStop();
        return;
    }
    if (lord::playerResource(vo.NeedRestype) >= vo.NeedRescount) {
        // Cleared before the request goes out, so that the changes gathered afterwards belong to
        // this skill; SkillShowWnd lets the last changes float up at its end. An id of 0 skips the
        // step.
        if (const int64_t lordId = lord::lordHeroId()) {
            Global::use<HeroInfoManager>().clearCachedChangeAttrs(lordId);
        }
        // Nothing is marked as learned here: the button and the cell change only when
        // updateSkill() is called.
        Global::use<CollegeManager>().send_school_study_c2s(vo.SkillID, 0);
        return;
    }
    // A shortage of this one resource opens the window to buy it; for others a tip names what is
    // lacking.
    if (vo.NeedRestype == ResourceTypeDefine::FUSHI) {
        LordHooks::call("shops", &LordServices::openBuyStoneWnd, false);
    } else {
        const auto* res = Proto::findRow<Proto::res_type_proto>(vo.NeedRestype, Proto::mayLack);
        lord::flyTip(lord::lan("COLLEGE_LANGUAGE_CONDITION_RES_TIPS", {res ? res->des.str() : std::string()}));
    }
    // Each way out that does not send the request stops the guide, while the request leaves it
    // running.
    lord::guideStop();
}

void SkillWnd::onAllCloseWnd(bool pressed) {
    // The handler is told of both press and release; only the release closes the window, so a
    // press alone does nothing.
    if (pressed) {
        return;
    }
    closeWindow(WndNameDefine::SKILL_WND);
    lord::guideNext();
}

} // namespace kt
