/*
 * Fills the mount information window from a single record, m_data, and lets the player step to
 * neighbouring prototypes. Opening goes through the argument form of setData to the form taking a
 * stage, which builds the widgets once, prepares the model stage once, stores the mount and then
 * calls fill and setArrows. Browsing swaps m_data for a record made from the next prototype and
 * repeats those last two steps, so each fill method must cope with being run again over earlier
 * content. The skill rows are created once and reused, while the attribute rows are rebuilt on
 * each fill.
 */
#include "features/mounts/RideInfoWnd.h"

#include "core/lang/GameLanguageManager.h"
#include "core/log/LoggerHelper.h"
#include "defs/AttrKeyDefine.h"
#include "defs/CreatureDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "defs/RideDefine.h"
#include "defs/RoleUtil.h"
#include "defs/WndNameDefine.h"
#include "engine/Instantiate.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/items/ItemPopupSupport.h"
#include "features/mounts/RideManager.h"
#include "features/mounts/RidePanelSupport.h"
#include "features/mounts/RideSkillPanel.h"
#include "features/mounts/RideUtil.h"
#include "features/recruiting/HeroCollectionParts.h"
#include "features/recruiting/NewBarManager.h"
#include "features/settings/BaseSkillTips.h"
#include "tables/RowLookup.h"
#include "tables/servant_hero.h"
#include "tables/skill_college.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/utils/UIUtils.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"

#include <algorithm>

namespace kt {

using A = AttrKeyDefine;
using engine::ui::UILabel;
using engine::ui::UISprite;
using ride_ui::setText;
using ride_ui::show;

namespace {

// Distance between the tops of neighbouring skill rows, which are placed by hand: rows 0, 1 and 2
// stand at y 0, -108 and -216.
constexpr float ROW_GAP = 108.0f;
constexpr int32_t CONTENT_W = 680;

bool arabic() {
    return GameLanguageManager::Instance().isArabic();
}

} // namespace

// ---------------------------------------------------------------- a skill row

void RideInfoSkillCell::SetData(const GridData& data) {
    // The cell data, the mount and the skill are all checked before m_data is replaced, so refused
    // data leaves both the row and its stored record unchanged.
    auto d = data.as<RideSkillCellData>();
    if (!d || !d->p_rideVo || !d->p_skillVo) {
        LoggerHelper::Error(
            "RideInfoSkillCell: given something other than a mount's skill; the row keeps what it showed");
        return;
    }
    m_data = std::move(d);
    engine::GameObject* root = gameObject();
    if (!is_init) {
        m_iconSp = UIUtils::componentAt<UISprite>(root, "skillform/skillbgsp/skilliconsp");
        m_tip = ride_skill::tipOn(root->findChild("skillform/skillbgsp/skilliconsp"));
        m_luckSp = root->findChild("skillform/lucksp");
        m_nameLb = UIUtils::componentAt<UILabel>(root, "nameLb");
        m_conditionForm = root->findChild("conditionform");
        m_conditionLb = UIUtils::componentAt<UILabel>(root, "conditionform/conditionLb");
        is_init = true;
    }
    const int32_t slot = m_data->p_skillVo->p_index;
    const int32_t protoId = m_data->p_rideVo->p_horseData->getValueInt32(A::ATTR_PROTOID);
    // The skill id comes from the mount's prototype and the slot, not from the skill record, which
    // supplies only the slot and the level.
    const int32_t skillId = RideUtil::getRideSkillId(protoId, slot);
    ride_skill::showSkillIcon(m_iconSp.get(), skillId);
    if (const auto* row = ride_skill::skillRow(skillId)) {
        setText(m_nameLb, row->name);
    }
    // Whether a slot is open is asked of the mount. A closed slot still shows its icon and name,
    // with the lock mark and the condition added; the condition text is written only then, as its
    // node is otherwise hidden.
    const bool open = m_data->p_rideVo->getIsUnLockSkillByIndex(slot);
    show(m_luckSp, !open);
    show(m_conditionForm, !open);
    if (!open) {
        setText(m_conditionLb, ride_skill::lockedCondition(slot));
    }
    if (m_tip) {
        m_tip->setSkillData(skillId, m_data->p_skillVo->p_level, TIP_X, TIP_Y);
    }
}

GridData RideInfoSkillCell::GetData() {
    return GridData(m_data);
}

GridDataId RideInfoSkillCell::GetDataId() {
    // Before any valid data has arrived the id is an empty one, so slot 0 can be told apart from a
    // row without data.
    return m_data && m_data->p_skillVo ? GridDataId(int64_t{m_data->p_skillVo->p_index}) : GridDataId();
}

// ---------------------------------------------------------------- the window

std::string RideInfoWnd::attrText(int32_t key, int64_t value) {
    // Only keys listed in ATTRS_PERCENT_KEYS are written as percentages, and only that form
    // depends on the language direction. The other formatter gets the key as well as the value.
    const bool percent =
        std::find(A::ATTRS_PERCENT_KEYS.begin(), A::ATTRS_PERCENT_KEYS.end(), key) != A::ATTRS_PERCENT_KEYS.end();
    return percent ? RoleUtil::getPercentStr(value, arabic()) : RoleUtil::getFinalAttrStr(value, key);
}

// The base class reads the arguments first; m_open is used only if it left m_openValid set. The
// first template is the stage, and null is passed when there is none, in which case the window is
// filled without preparing a stage.
void RideInfoWnd::setData(const Args& list) {
    RideWindow::setData(list);
    if (!m_openValid) {
        return;
    }
    setData(m_templates.empty() ? nullptr : m_templates[0].get(), m_open.ride, m_open.flag);
}

void RideInfoWnd::setData(engine::GameObject* stage, const RideVoPtr& ridedata, bool isonly) {
    if (!ridedata) {
        LoggerHelper::Error("RideInfoWnd: opened without a mount; nothing shown");
        return;
    }
    // Widgets come before the stage, because prepareStage draws onto m_roleTexture, which init
    // finds. Both steps are guarded, so a later call with another mount reuses what the first one
    // built.
    if (!templateHasCome()) {
        init();
    }
    if (stage && !m_modelPlat) {
        prepareStage(stage);
    }
    m_data = ridedata;
    m_isonly = isonly;
    m_openValid = true;
    // Both arrows are hidden here because setArrows returns at once for a window opened for one
    // mount only and would leave them as the layout has them.
    if (m_isonly) {
        show(m_leftBtn, false);
        show(m_rightBtn, false);
    }
    fill();
    setArrows();
}

// Must run only once per window: a second pass would add another grid and another set of skill
// rows. setData ensures this by testing templateHasCome(), and the call to templateCame() stands
// at the very end.
void RideInfoWnd::init() {
    engine::GameObject* root = gameObject();
    m_rolenode = root->findChild("content/rolenode");
    m_right = root->findChild("content/right");
    engine::GameObject* role = m_rolenode.get();
    engine::GameObject* right = m_right.get();
    // These two helpers accept a null parent and return null, so a missing branch of the layout
    // passes quietly through the lookups below it.
    auto lb = [](engine::GameObject* under, std::string_view path) {
        return under ? UIUtils::componentAt<UILabel>(under, path) : nullptr;
    };
    auto at = [](engine::GameObject* under, std::string_view path) { return under ? under->findChild(path) : nullptr; };
    m_nameLb = lb(role, "taisp/title/nameLb");
    m_fromLb = lb(role, "taisp/title/fromvipLb");
    m_addlevel = at(role, "taisp/title/addlevel");
    m_addlevelLb = lb(m_addlevel.get(), "addlevelLb");
    m_roleTexture = at(role, "taisp/roletexture");
    m_leftBtn = at(role, "leftBtn");
    m_rightBtn = at(role, "rightBtn");
    m_activeLb = lb(role, "activenode/activeLb");
    m_content = at(right, "contentview/content");
    m_attrpos = at(right, "contentview/content/attrnode/attrpos");
    m_attrGo = at(right, "contentview/content/attrnode/attrGo");
    // This node is only the pattern that fillAttrs copies. It stays hidden, and each copy is
    // switched on by itself.
    show(m_attrGo, false);
    m_bonusLb = UIUtils::componentAt<UILabel>(root, "content/right/bottom/attrbgsp/attrLb");

    hero_collection::addTitleBar(Global::use<PopWindowManager>().p_buytitleTwoGo.get(),
                                 root->findChild("content/right/top/BuyTitle"), ResourceTypeDefine::MONEY,
                                 ResourceTypeDefine::GOLD, 54);

    m_stars.build(role ? role : root, "taisp/title/starnode/star1");
    if (m_content) {
        auto* g = m_content->AddComponent<QVGridList>();
        setUpGrid(*g, {.direction = QVGridList::ScrollDirection::VERTICAL, .changePageDis = 50});
        g->init();
        m_grid = g;
    }
    engine::GameObject* skillpos = at(right, "contentview/content/skillnode/skillpos");
    engine::GameObject* skillTmpl = at(right, "contentview/content/skillnode/RideSkillCell");
    if (skillpos && skillTmpl) {
        // The pattern is switched off before it is copied, so it never shows as a row of its own;
        // fillSkills later decides for each copy whether it is active.
        skillTmpl->SetActive(false);
        for (size_t i = 0; i < m_skillcells.size(); ++i) {
            engine::GameObject* row = engine::Instantiate(skillTmpl, skillpos);
            row->transform()->setLocalPosition({0, -ROW_GAP * static_cast<float>(i), 0});
            row->transform()->setLocalScale({1, 1, 1});
            m_skillcells[i] = row->AddComponent<RideInfoSkillCell>();
        }
    } else {
        LoggerHelper::Error("RideInfoWnd: no skill rows or no row template; skills are not shown");
    }
    pushStageLight();

    setText(lb(right, "contentview/content/attrnode/attrstrLb"), UIUtils::lanStr("RIDE_LANGUAGE_INFO_ATTR_TITLE_STR"));
    setText(lb(right, "contentview/content/skillnode/skillstrLb"),
            UIUtils::lanStr("RIDE_LANGUAGE_RIDE_SKILL_ADD_TITLE_STR"));
    setText(UIUtils::componentAt<UILabel>(root, "content/right/bottom/attrbgsp/attrstrLb"),
            UIUtils::lanStr("NEW_BAR_COLLECT_ADD_ATTR_STR"));
    setText(lb(role, "preBtn/btnLb"), UIUtils::lanStr("HERO_UPGRADE_LANGUAGE_PRE_BTN_STR"));
    setText(lb(role, "ridepreBtn/btnLb"), UIUtils::lanStr("RIED_WITH_ROLE_PRE_BTN_STR"));

    widget::onRelease(root->findChild("closebgsp/btnClose"), this, [](RideInfoWnd& w) { w.onClose(); });
    widget::onClick(m_leftBtn.get(), this, [](RideInfoWnd& w) { w.browse(false); });
    widget::onClick(m_rightBtn.get(), this, [](RideInfoWnd& w) { w.browse(true); });
    // The handlers read m_data when the button is pressed, not when it is bound, so both previews
    // open for the mount reached by browsing.
    widget::onClick(at(role, "preBtn"), this, [](RideInfoWnd& w) {
        Global::use<PopWindowManager>().open(WndNameDefine::RIDE_PRE_WND_NAME, {w.m_data});
    });
    widget::onClick(at(role, "ridepreBtn"), this, [](RideInfoWnd& w) {
        Global::use<PopWindowManager>().open(WndNameDefine::RIDE_WITH_ROLE_PRE_WND_NAME, {w.m_data});
    });
    if (m_roleTexture) {
        bindModelTouch(m_roleTexture.get(), liveStage());
    }
    templateCame();
}

void RideInfoWnd::prepareStage(engine::GameObject* stage) {
    // The camera is moved only when makeStage reports success, since m_modelPlat is used without a
    // further test here.
    if (makeStage(stage, WndNameDefine::RIDE_INFO_WND_NAME)) {
        if (engine::GameObject* pos = m_modelPlat->findChild("CameraPos")) {
            pos->transform()->setLocalPosition({-7.45f, 1.94f, 8.47f});
        }
    }
    showStageOn(m_roleTexture.get());
}

// Also run after each browse step, so every part has to overwrite or hide what the previous mount
// left behind.
void RideInfoWnd::fill() {
    fillTitle();
    setModel();
    fillAttrs();
    fillSkills();
    fillBonus();
}

void RideInfoWnd::fillTitle() {
    const World::BaseData& d = *m_data->p_horseData;
    const int32_t protoId = d.getValueInt32(A::ATTR_PROTOID);
    const auto* row = Proto::findRow<Proto::servant_hero_proto>(protoId, "RideInfoWnd's title shows no name or star");
    if (m_nameLb) {
        // Without a prototype row the title is cleared rather than kept: an empty name, quality 0,
        // no source label and zero stars. The advance level still shows, as it comes from the
        // mount's own record.
        m_nameLb->setText(row ? std::string(row->name) : std::string());
        RoleUtil::setRoleNameByQuality(m_nameLb.get(), row ? row->quality : 0);
    }
    const int32_t from = row ? row->fromtype : 0;
    if (m_fromLb) {
        // Only source types 1 and 2 have a text; for any other value the label is hidden.
        m_fromLb->gameObject()->SetActive(from == 1 || from == 2);
        if (from == 1 || from == 2) {
            m_fromLb->setText(
                UIUtils::lanStr(from == 1 ? "NEW_BAR_HERO_FROM_VIP_STR" : "NEW_BAR_HERO_FROM_SCORETABLE_STR"));
        }
    }
    const int32_t advance = d.getValueInt32(A::ATTR_UPGRADE_LEVEL);
    show(m_addlevel, advance >= 1);
    if (advance >= 1) {
        const std::string n = std::to_string(advance);
        // The plus sign changes sides in Arabic: level 3 reads "3+" there and "+3" elsewhere.
        setText(m_addlevelLb, arabic() ? n + "+" : "+" + n);
    }
    const int32_t star = row ? row->star : 0;
    m_stars.place(star, STAR_WIDTH);
}

// Gives the stage code a function to ask for the window instead of a plain pointer. It yields null
// once the window is destroyed, so work that finishes late can find out that there is nothing left
// to draw on.
InfoModelStage::CurrentStage RideInfoWnd::liveStage() {
    engine::Ref<RideInfoWnd> self(this);
    return [self]() -> InfoModelStage* { return self && !self->IsDestory() ? self.get() : nullptr; };
}

void RideInfoWnd::setModel() {
    showModel(RideUtil::getRideResIdByBaseData(*m_data->p_horseData), liveStage(), WndNameDefine::RIDE_INFO_WND_NAME);
}

void RideInfoWnd::fillAttrs() {
    if (m_attrpos) {
        // Rows from the previous fill are removed from the last to the first, so taking one away
        // cannot shift the index of those still to be visited. This comes before the check for the
        // pattern, which means old rows go even if no new ones can be made.
        for (size_t i = m_attrpos->childCount(); i > 0; --i) {
            engine::Object::Destroy(m_attrpos->child(i - 1));
        }
    }
    if (!m_attrGo || !m_attrpos) {
        return;
    }
    const World::BaseData& d = *m_data->p_horseData;
    for (size_t i = 0; i < SHOW_ATTRS.size(); ++i) {
        const int32_t key = SHOW_ATTRS[i];
        engine::GameObject* row = engine::Instantiate(m_attrGo.get(), m_attrpos.get());
        row->SetActive(true);
        auto* name = UIUtils::componentAt<UILabel>(row, "attrstrLb");
        auto* value = UIUtils::componentAt<UILabel>(row, "attrLb");
        setText(name, UIUtils::lanStr("COMMON_MAOHAO_STR", {UIUtils::lanStr(A::TEXTS.key(key))}));
        if (value) {
            value->setText(attrText(key, d.getValueInt64(key)));
            if (name) {
                engine::Vector3 p = value->transform()->localPosition();
                // The value starts 6 units after the printed end of its name, so the name's text
                // must be set first. A name at x 0 printed 84 wide puts the value at x 90.
                p.x = name->transform()->localPosition().x + name->printedSize().x + 6.0f;
                value->transform()->setLocalPosition(p);
            }
        }
        row->transform()->setLocalScale({1, 1, 1});
        // Two columns, filled row by row: entries 0 and 1 stand at (0, 0) and (277, 0), and entry
        // 2 at (0, -32). The halving of i is a whole-number division, which keeps both entries of
        // a pair at the same height.
        row->transform()->setLocalPosition({277.0f * static_cast<float>(i % 2), -32.0f * static_cast<float>(i / 2), 0});
    }
}

void RideInfoWnd::fillSkills() {
    // The rows are fixed; the list is the server's (or another player's), so it is bounded first.
    const std::vector<RideSkillVoPtr> skills = ride_skill::listedSkills(*m_data, WndNameDefine::RIDE_INFO_WND_NAME);
    size_t shownRows = 0;
    for (size_t i = 0; i < m_skillcells.size(); ++i) {
        // Skill i belongs to row i. A row that was never created is skipped without moving later
        // skills up, and rows beyond the end of the list are hidden, which clears what a mount
        // with more skills had shown.
        const auto& cell = m_skillcells[i];
        if (!cell) {
            continue;
        }
        const bool on = i < skills.size();
        cell->gameObject()->SetActive(on);
        if (on) {
            auto d = std::make_shared<RideSkillCellData>();
            d->p_rideVo = m_data;
            d->p_skillVo = skills[i];
            cell->SetData(GridData(d));
            ++shownRows;
        }
    }
    if (m_grid) {
        // The scroll area grows with the rows actually filled, plus 160 for the rest of the
        // content: three skills give 490, five give 710, none leaves 160.
        m_grid->setContainerSize(CONTENT_W, static_cast<int>(110 * shownRows + 160));
    }
}

void RideInfoWnd::fillBonus() {
    const int32_t protoId = m_data->p_horseData->getValueInt32(A::ATTR_PROTOID);
    // A prototype without a row is accepted here and leaves the bonus text alone; fillTitle has
    // already looked up the same row with a message for that case.
    if (const auto* row = Proto::findRow<Proto::servant_hero_proto>(protoId, Proto::mayLack)) {
        setText(m_bonusLb, hero_collection::bonusText(row->attr_type, row->attr_value, arabic()));
    }
    // The state comes from the player's collection by prototype id, not from the mount on display,
    // so a table-only record or another player's mount still shows whether this player has
    // collected that kind.
    setText(m_activeLb,
            UIUtils::lanStr(Global::use<RideManager>().GetIsHadCollected(protoId) ? "NEW_BAR_ATTR_HAD_ACTIVE_STR"
                                                                                  : "NEW_BAR_ATTR_UN_ACTIVE_STR"));
}

void RideInfoWnd::setArrows() {
    if (m_isonly || !m_data) {
        return;
    }
    const int32_t protoId = m_data->p_horseData->getValueInt32(A::ATTR_PROTOID);
    // A neighbour id of 0 means the end of the list in that direction, so its arrow disappears.
    // The direction flag is false for left and true for right, matching the calls to browse.
    show(m_leftBtn, NewBarManager::getNextProtoId(protoId, false, CreatureDefine::HEROTYPE_RIDE) != 0);
    show(m_rightBtn, NewBarManager::getNextProtoId(protoId, true, CreatureDefine::HEROTYPE_RIDE) != 0);
}

void RideInfoWnd::browse(bool forward) {
    if (!m_data) {
        return;
    }
    // The neighbour is looked up again from the mount now shown, so no position in the list has to
    // be kept in step.
    const int32_t next = NewBarManager::getNextProtoId(m_data->p_horseData->getValueInt32(A::ATTR_PROTOID), forward,
                                                       CreatureDefine::HEROTYPE_RIDE);
    if (next == 0) {
        return;
    }
    // The new record is built from the prototype id alone, with zeros for the rest. m_data changes
    // only once this has succeeded, so a failed step leaves the window on the present mount.
    RideVoPtr vo = RideUtil::getProtoRideVo(next, 0, 0, 0, 0);
    if (!vo) {
        return;
    }
    m_data = std::move(vo);
    fill();
    // The arrows are set again after each step, because the new mount may be the first or the last
    // one.
    setArrows();
}

void RideInfoWnd::onClose() {
    closeWindow(WND);
}

void RideInfoWnd::_OnDestroy() {
    RideWindow::_OnDestroy();
    // The stage is taken down by a call of its own, after the window's teardown.
    tearDownStage();
}

} // namespace kt
