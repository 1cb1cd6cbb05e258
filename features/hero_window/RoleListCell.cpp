/*
 * Draws hero records into cells and turns taps on them into window or line-up actions. The base
 * cell stores the record and makes sure the widgets are found before the first draw, while each
 * derived cell supplies the lookup and the drawing. A strip cell's redraw picks the lord's or the
 * hero's table row by hero type, then asks its window which record is selected, whether the roster
 * is the player's own and whether it is display only. The star row, portrait and level helpers
 * keep no link to a cell, so other panels can use them too.
 */
#include "features/hero_window/RoleListCell.h"

#include "battle/flow/lineup/EmBattleManager.h"
#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/AttrKeyDefine.h"
#include "defs/CreatureDefine.h"
#include "defs/RoleDefine.h"
#include "defs/RoleUtil.h"
#include "engine/Instantiate.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/guide/GuideManager.h"
#include "features/hero_window/RoleWnd.h"
#include "features/heroes/HeroInfoManager.h"
#include "features/items/ItemPopupSupport.h"
#include "features/items/ItemServices.h"
#include "features/items/ItemUtil.h"
#include "tables/RowLookup.h"
#include "tables/lord_level.h"
#include "tables/pack_price_title.h"
#include "tables/servant_hero.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/grid/RowTaps.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"

#include <algorithm>

namespace kt {

using A = AttrKeyDefine;
using engine::GameObject;
using engine::ui::UILabel;
using engine::ui::UISprite;
using E = RoleDefine::RoleEquipType;

namespace {

// One frame for every lord, whatever the stars; heroes and mounts get a frame chosen by star
// count.
constexpr const char* LORD_FRAME = "zhujiaotouxiangkuang";

bool inLineUp(int64_t heroId) {
    return ItemHooks::callOr("line-up", &ItemServices::isInBattleRole, false, heroId);
}

// Returns null when the table has no row for the record's kind, so callers must test the result;
// `who` only names the caller in the message.
const Proto::servant_hero_protoItem* heroRow(const World::BaseData& d, const char* who) {
    const int32_t proto = d.getValueInt32(A::ATTR_PROTOID);
    return Proto::findRowF<Proto::servant_hero_proto>(proto, "{} draws the hero without its kind", who);
}

const Proto::lord_hero_protoItem* lordRow(const World::BaseData& d, const char* who) {
    const int32_t proto = d.getValueInt32(A::ATTR_PROTOID);
    return Proto::findRowF<Proto::lord_hero_proto>(proto, "{} draws the lord without its kind", who);
}

int32_t titleStars(int32_t titleId, const char* who) {
    const auto* title = Proto::findRowF<Proto::title_contrast_proto>(titleId, "{}: the lord shows no stars", who);
    if (!title) {
        return 0;
    }
    return title->starlevel;
}

} // namespace

// If the first star is not found nothing is copied, and the empty places are skipped by the other
// methods. Call it once per row: a second call would add five more copies under the same node.
void RoleStarRow::build(GameObject* root, std::string_view firstStar) {
    stars[0] = UIUtils::componentAt<UISprite>(root, firstStar);
    GameObject* node = stars[0] ? stars[0]->gameObject()->parent() : nullptr;
    for (size_t i = 1; i < stars.size() && stars[0] && node; ++i) {
        GameObject* copy = engine::Instantiate(stars[0]->gameObject(), node);
        copy->transform()->setLocalScale(engine::Vector3(1, 1, 1));
        stars[i] = copy->GetComponent<UISprite>();
    }
}

void RoleStarRow::place(int32_t count, int32_t width) {
    // The count comes from table data and is bounded here: 8 shows six stars, -1 shows none.
    const int32_t n = std::clamp(count, 0, PLACES);
    const int32_t first = UIUtils::getStartIndexPosx(width, PLACES, n);
    for (int32_t i = 0; i < PLACES; ++i) {
        if (const auto& star = stars[static_cast<size_t>(i)]) {
            star->gameObject()->SetActive(i < n);
            // Hidden stars are placed as well, so each position depends only on this call. With a
            // width of 14 the third star stands 28 to the right of the first.
            star->transform()->setLocalPosition(engine::Vector3(static_cast<float>(first + width * i), 0.0f, 0.0f));
        }
    }
}

void RoleStarRow::setSprite(const std::string& name) {
    for (const auto& star : stars) {
        if (star) {
            star->setSpriteName(name);
        }
    }
}

void RolePortrait::find(GameObject* root) {
    frame = UIUtils::componentAt<UISprite>(root, "bgSp");
    icon = UIUtils::componentAt<UISprite>(root, "bgSp/iconSp");
    tag = UIUtils::componentAt<UISprite>(root, "bgSp/tagSp");
    select = UIUtils::componentAt<UISprite>(root, "bgSp/selectSp");
    levelPlate = UIUtils::componentAt<UISprite>(root, "bgSp/levelbgSp");
    level = UIUtils::componentAt<UILabel>(root, "bgSp/levelbgSp/levelLb");
    advance = UIUtils::componentAt<UILabel>(root, "advanceLb");
}

int32_t showHeroPortrait(UISprite* frame, UISprite* icon, const Proto::servant_hero_protoItem& row) {
    if (icon) {
        icon->setSpriteName(std::string(row.headicon));
    }
    RoleUtil::setHeroIconBgSp(frame, row.star);
    return row.star;
}

void showLordPortrait(UISprite* frame, UISprite* icon, const Proto::lord_hero_protoItem* lord) {
    if (frame) {
        frame->setSpriteName(LORD_FRAME);
    }
    // Without a row the icon keeps its earlier sprite, while the frame above has already changed
    // to the lord's.
    if (lord) {
        RoleUtil::setRoleIconSp(icon, lord->iconId);
    }
}

void showRoleLevel(UILabel* label, UISprite* plate, int32_t level) {
    widget::setText(label, std::to_string(level));
    UIUtils::adjustLevelAndBg(plate, level);
}

void showAdvance(UILabel* label, int32_t advance) {
    widget::show(label, advance != 0);
    // At 0 the old text stays in the hidden label; it is rewritten before the label is next of
    // use.
    if (advance != 0) {
        widget::setText(label, "+" + std::to_string(advance));
    }
}

// --- RoleRecordCell ---

void RoleRecordCell::_Awake() {
    QVBaseCell::_Awake();
    ensureBuilt();
}

// Reached from both waking and SetData, whichever comes first. The flag keeps the second call from
// building again, which would copy the stars twice.
void RoleRecordCell::ensureBuilt() {
    if (!is_init) {
        build();
        is_init = true;
    }
}

// A cell with no record returns a default id.
GridDataId RoleRecordCell::GetDataId() {
    return p_heroData ? GridDataId(p_heroData->getValueInt64(A::ATTR_ID)) : GridDataId();
}

void RoleRecordCell::SetData(const GridData& data) {
    auto record = data.as<World::BaseData>();
    if (!record) {
        LoggerHelper::ErrorF("{}: the cell shows a hero record only; nothing changed", typeName());
        return;
    }
    // The typed pointer selects the overload below, which does the storing and drawing.
    SetData(record);
}

// Unlike the grid overload, this one accepts null: the record is cleared and nothing is redrawn,
// so the widgets keep their last look. Methods that can be called from outside therefore test
// p_heroData themselves.
void RoleRecordCell::SetData(const World::BaseDataPtr& record) {
    // A cell filled before its object woke builds first, so the record shows at once.
    ensureBuilt();
    p_heroData = record;
    is_havedata = record != nullptr;
    if (is_havedata) {
        updateUI();
    }
}

// --- RoleCell ---

void RoleCell::build() {
    GameObject* root = gameObject();
    m_portrait.find(root);
    m_tipSp = UIUtils::componentAt<UISprite>(root, "bgSp/tipsp");
    m_bottom = root->findChild("bottom");
    m_starnode = root->findChild("bottom/starnode");
    // The lookups are chained so that a template without "bottom" leaves these references empty
    // instead of failing.
    m_mainbottom = m_bottom ? m_bottom->findChild("main") : nullptr;
    m_leaderLb = UIUtils::componentAt<UILabel>(m_mainbottom.get(), "leaderLb");
    m_assistantbottom = m_bottom ? m_bottom->findChild("assistant") : nullptr;
    m_goBtn = m_assistantbottom ? m_assistantbottom->findChild("goBtn") : nullptr;
    m_goBtnSp = UIUtils::componentAt<UISprite>(m_goBtn.get(), "btnsp");
    m_starsps.build(root, "bottom/starnode/star1");
    if (GameObject* bg = m_portrait.frame ? m_portrait.frame->gameObject() : nullptr) {
        // A drag that starts on the portrait scrolls the strip.
        widget::onRowClick(bg, this, [](RoleCell& s) { s.OnChooseCell(true); });
    }
    if (m_goBtn) {
        widget::onRowClick(m_goBtn.get(), this, [](RoleCell& s) { s.onChooseGoBtn(); });
    }
}

// A cell without a window is treated as showing the player's own roster.
bool RoleCell::isSelf() const {
    return !p_parent || p_parent->getIsShowSelf();
}

// Needs a record, which SetData guarantees. Both branches set the same widgets, shown or hidden,
// because the cell may have shown another type of record before.
void RoleCell::updateUI() {
    const World::BaseData& d = *p_heroData;
    updateLevel();
    if (m_starnode) {
        const engine::Vector3 p = m_starnode->transform()->localPosition();
        m_starnode->transform()->setLocalPosition(engine::Vector3(p.x, 0.0f, 0.0f));
    }
    if (m_portrait.frame) {
        m_portrait.frame->transform()->setLocalScale(engine::Vector3(1, 1, 1));
    }
    const int32_t kind = d.getValueInt32(A::ATTR_HERO_TYPE);
    int32_t stars = 0;
    if (kind == CreatureDefine::HEROTYPE_LORD) {
        widget::show(m_mainbottom, true);
        widget::show(m_assistantbottom, false);
        widget::setText(m_leaderLb, lan("ROLE_LANGUAGE_LEADER_STR"));
        const auto* lord = lordRow(d, "RoleCell");
        showLordPortrait(m_portrait.frame.get(), m_portrait.icon.get(), lord);
        if (lord) {
            stars = titleStars(lord->titleId, "RoleCell");
        }
        widget::show(m_portrait.advance, false);
    } else {
        const bool ride = kind == CreatureDefine::HEROTYPE_RIDE;
        // The two halves exclude each other: "main" carries the caption of a lord or mount,
        // "assistant" the line-up button of a hero.
        widget::show(m_mainbottom, ride);
        widget::show(m_assistantbottom, !ride);
        if (ride) {
            widget::setText(m_leaderLb, lan("NEW_MAINUI_RIDE_BTN_STR"));
        }
        // Without a row the frame and icon stay as they were and the star count remains 0.
        if (const auto* row = heroRow(d, "RoleCell")) {
            stars = showHeroPortrait(m_portrait.frame.get(), m_portrait.icon.get(), *row);
        }
        showAdvance(m_portrait.advance.get(), d.getValueInt32(A::ATTR_UPGRADE_LEVEL));
    }
    updateFieldTag();
    m_starsps.place(stars, START_WIDTH);
    const World::BaseDataPtr chosen = p_parent ? p_parent->selected() : nullptr;
    // Compares ids, not pointers, so a record object replaced by a newer one for the same hero
    // still counts as selected.
    setSelected(chosen && chosen->getValueInt64(A::ATTR_ID) == d.getValueInt64(A::ATTR_ID));
    m_starsps.setSprite(roleStarSpriteName(d));
    updateTipVisible();
}

void RoleCell::updateLevel() {
    if (!p_heroData) {
        return;
    }
    showRoleLevel(m_portrait.level.get(), m_portrait.levelPlate.get(), p_heroData->getValueInt32(A::ATTR_LEVEL));
}

// Three cases: in a roster that is not the player's own, the tag shows and the button does not;
// the same holds for the player's lord; any other own record gets the button, and the tag only
// while it is in the line-up. A mount falls into the last case too, but its button sits under the
// "assistant" half that updateUI hides.
void RoleCell::updateFieldTag() {
    if (!p_heroData) {
        return;
    }
    if (!isSelf()) {
        widget::show(m_goBtn, false);
        widget::show(m_portrait.tag, true);
        return;
    }
    if (p_heroData->getValueInt32(A::ATTR_HERO_TYPE) == CreatureDefine::HEROTYPE_LORD) {
        widget::show(m_portrait.tag, true);
        widget::show(m_goBtn, false);
        return;
    }
    widget::show(m_goBtn, true);
    const bool in = inLineUp(p_heroData->getValueInt64(A::ATTR_ID));
    if (auto* btn = m_goBtn ? m_goBtn->GetComponent<engine::ui::UIButton>() : nullptr) {
        // Normal and pressed sprites are changed together, so a press does not flash the look of
        // the other state.
        btn->setNormalSprite(in ? HEROINBATTLENORMAL : HERONOTINBATTLENORMAL);
        btn->pressedSprite = in ? HEROINBATTLEPRESS : HERONOTINBATTLEPRESS;
    }
    if (m_goBtnSp) {
        // Both angles are set outright, so repeated updates do not add up: 180 degrees in the
        // line-up, 0 outside it.
        m_goBtnSp->transform()->setLocalEulerAngles(engine::Vector3(0.0f, 0.0f, in ? 180.0f : 0.0f));
    }
    widget::show(m_portrait.tag, in);
}

void RoleCell::updateTipVisible() {
    if (!p_heroData) {
        return;
    }
    bool visible = false;
    // A display-only window keeps the dot off. Otherwise one hit is enough, and the checks stop at
    // the first that is true.
    if (!p_parent || !p_parent->getIsOnlyShow()) {
        const int64_t id = p_heroData->getValueInt64(A::ATTR_ID);
        visible = ItemUtil::getIsHaveBatterEquipByType(id, E::EQUIP) ||
                  ItemUtil::getIsHaveBatterEquipByType(id, E::TREASURE) ||
                  ItemUtil::getIsHaveBatterEquipByType(id, E::SOUL) ||
                  Global::use<HeroInfoManager>().getIshavePoint(id) || ItemUtil::getIsHaveNeedTipEquip(id);
    }
    setTipVisible(visible);
}

void RoleCell::setTipVisible(bool flag) {
    widget::show(m_tipSp, flag);
}

// Reads the dot's own active flag, so it can be true while a parent node is hidden.
bool RoleCell::tipShown() const {
    return m_tipSp && m_tipSp->gameObject()->activeSelf();
}

void RoleCell::setSelected(bool flag) {
    widget::show(m_portrait.select, flag);
}

bool RoleCell::selected() const {
    return m_portrait.select && m_portrait.select->gameObject()->activeSelf();
}

QVGridList* addRecordStripGrid(engine::GameObject& go) {
    auto* grid = go.AddComponent<QVGridList>();
    setUpGrid(*grid, {.direction = QVGridList::ScrollDirection::HORIZONTAL,
                      .cellW = 110,
                      .cellH = 120,
                      .colNum = 1,
                      .rowNum = 1,
                      .startX = 60,
                      .startY = -102,
                      .changePageDis = 200,
                      .totaladd = false,
                      .dampen = GridSetup::Dampen{15, 70, 50}});
    return grid;
}

// The cell does not mark itself as selected; it reports to the window, passing on whether a tap
// caused the choice. Without a window nothing happens.
void RoleCell::OnChooseCell(bool isclick) {
    if (p_parent) {
        p_parent->onCellClick(this, isclick);
    }
}

void RoleCell::onChooseGoBtn() {
    if (!p_heroData) {
        return;
    }
    const int64_t id = p_heroData->getValueInt64(A::ATTR_ID);
    // The manager may be absent, so the pointer is tested before the first use.
    EmBattleManager* lineup = Global::get<EmBattleManager>().get();
    if (!lineup) {
        LoggerHelper::Warning("RoleCell: the line-up is not available");
        return;
    }
    // Membership is tested first, so the button works as a toggle: a hero already placed is taken
    // off and never reaches the check for joining.
    if (lineup->isInBattleRole(id)) {
        lineup->send_field_off_c2s(id);
        return;
    }
    if (lineup->isCanGoBattle(id)) {
        lineup->emBattleRole(id);
        return;
    }
    // Reached only when the hero can neither leave nor join. The record is fetched again by id,
    // and its table row tells which position the message is about; a missing hero or row gives
    // position 0.
    const World::BaseDataPtr hero = Global::use<HeroInfoManager>().getHeroDataById(id);
    const auto* row = hero ? heroRow(*hero, "RoleCell") : nullptr;
    const int32_t pos = row ? row->pos : 0;
    using P = RoleDefine::RolePosType;
    // A position that matches none of the three leaves the key null, and then no tip is shown.
    const char* key = pos == static_cast<int32_t>(P::FRONT)  ? "ROLE_LANGUAGE_CANNOT_GO_FRONT"
                      : pos == static_cast<int32_t>(P::BACK) ? "ROLE_LANGUAGE_CANNOT_GO_BACK"
                      : pos == static_cast<int32_t>(P::ALL)  ? "ROLE_LANGUAGE_CANNOT_GO_ALL"
                                                             : nullptr;
    if (key) {
        Global::use<FlyWordManager>().showSystemTipsWithLanguageKey(key);
    }
    Global::use<GuideManager>().execuitNextGuide();
}

// --- RoleSelectCell ---

void RoleSelectCell::build() {
    // The portrait nodes sit below a nested "RoleCell" node here, hence the longer paths.
    GameObject* root = gameObject();
    m_iconbgSp = UIUtils::componentAt<UISprite>(root, "RoleCell/bgSp");
    m_iconSp = UIUtils::componentAt<UISprite>(root, "RoleCell/bgSp/iconSp");
    m_tagSp = UIUtils::componentAt<UISprite>(root, "RoleCell/bgSp/tagSp");
    m_levelLb = UIUtils::componentAt<UILabel>(root, "RoleCell/bgSp/levelbgSp/levelLb");
    m_attackLb = UIUtils::componentAt<UILabel>(root, "attackLb");
    m_fightLb = UIUtils::componentAt<UILabel>(root, "fightLb");
    m_chooseBtn = root->findChild("chooseBtn");
    m_starsps.build(root, "RoleCell/bottom/starnode/star1");
    // The choose button has no action of its own.
    widget::onRowClick(m_chooseBtn.get(), this, [](auto&) {});
}

// Needs a record, as in the strip cell. The values come from the record itself, so they are drawn
// even when the table has no row for its kind.
void RoleSelectCell::updateUI() {
    const World::BaseData& d = *p_heroData;
    widget::show(m_tagSp, inLineUp(d.getValueInt64(A::ATTR_ID)));
    const auto* row = heroRow(d, "RoleSelectCell");
    // The attack of the hero's own kind, as its attribute tab shows it (a physical hero's magic
    // power says nothing of him); without a row (the lord among them) the hero counts as magical.
    const bool physical = row && row->attack_type == static_cast<int32_t>(RoleDefine::RoleAttackType::PHY_ATTACK);
    widget::setText(m_attackLb, std::to_string(d.getValueInt64(physical ? A::ATTR_FORCE_POWER : A::ATTR_MAGIC_POWER)));
    widget::setText(m_fightLb, std::to_string(d.getValueInt64(A::ATTR_FIGHTFORCE)));
    widget::setText(m_levelLb, std::to_string(d.getValueInt32(A::ATTR_LEVEL)));
    if (m_iconSp && row) {
        m_iconSp->setSpriteName(std::string(row->headicon));
    }
    // Without a row the stars are cleared, while the icon above keeps its earlier sprite.
    m_starsps.place(row ? row->star : 0, START_WIDTH);
}

} // namespace kt
