/*
 * Shows a mount's five skill slots and lets the owner raise or unlock them. The panel finds the
 * mount, in the player's own store or among the inspected player's data, and gives the grid one
 * item per slot; each row works out its skill, lock state and cost from that item. A click sends a
 * request or leads to the place where the slot is unlocked, and changes nothing in the row itself.
 * The panel's On... methods then refresh the rows concerned, which they find by slot number. The
 * small icon cell and the slot helpers at the top also serve other mount views.
 */
#include "features/mounts/RideSkillPanel.h"

#include "core/log/LoggerHelper.h"
#include "defs/AttrKeyDefine.h"
#include "defs/ColorDefine.h"
#include "defs/RideDefine.h"
#include "engine/Instantiate.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/items/ItemPopupSupport.h"
#include "features/items/inspection/CheckOtherManager.h"
#include "features/mounts/RideManager.h"
#include "features/mounts/RidePanelSupport.h"
#include "features/mounts/RideUtil.h"
#include "features/player/MainCharManager.h"
#include "features/settings/BaseSkillTips.h"
#include "protocol/mount.h"
#include "tables/RowLookup.h"
#include "tables/skill_college.h"
#include "ui/effects/UIParticleEffectManager.h"
#include "ui/grid/QVGridList.h"
#include "ui/grid/RowTaps.h"
#include "ui/utils/UIUtils.h"
#include "ui/windows/PopWindowManager.h"

#include <algorithm>

namespace kt {

using A = AttrKeyDefine;
using engine::ui::UILabel;
using engine::ui::UISprite;
using ride_ui::setText;
using ride_ui::show;

namespace {

// Slots are numbered from 1, so arrays indexed by slot have SLOT_COUNT + 1 entries and leave entry
// 0 unused.
constexpr int32_t SLOT_COUNT = RideDefine::RIDE_DEFINE_MAX_SKILL_NUM;

// What a locked slot says and where its button leads.
struct LockedSlot {
    // Both members are language keys, turned into text only when a row is drawn.
    const char* button;
    const char* condition;
};

// Indexed by slot number. Slot 2 opens by level, 3 by awakening, 4 by advance and 5 by
// super-awakening; slot 1 has no locked text.
const LockedSlot LOCKED[SLOT_COUNT + 1] = {
    {"", ""},
    {"", ""},
    {"RIDE_LANGUAGE_SKILL_GOTOLEVELUP_STR", "RIDE_SKILL_LEVEL_OPEN_CONDITION_STR"},
    {"RIDE_LANGUAGE_SKILL_AWAKE_STR", "RIDE_SKILL_AWAKE_OPEN_CONDITION_STR"},
    {"RIDE_LANGUAGE_SKILL_GOTOADVANCE_STR", "RIDE_SKILL_ADWANCE_OPEN_CONDITION_STR"},
    {"RIDE_LANGUAGE_SKILL_SUPERAWAKE_STR", "RIDE_SKILL_SUPERAWAKE_OPEN_CONDITION_STR"},
};

} // namespace

// ---------------------------------------------------------------- shared by the mount skill rows

namespace ride_skill {

const Proto::skill_protoItem* skillRow(int32_t skillId) {
    // A kind without a skill for a slot (no awakening, say) names none: the slot shows no skill,
    // which is no fault of the tables.
    if (skillId == 0) {
        return nullptr;
    }
    return Proto::findRow<Proto::skill_proto>(skillId, "the mount skill shows no icon or name");
}

void showSkillIcon(UISprite* icon, int32_t skillId) {
    // Without a table row the sprite keeps the picture it had.
    if (const auto* row = skillRow(skillId); row && icon) {
        icon->setSpriteName(row->icon);
    }
}

RideSkillTip* tipOn(engine::GameObject* icon) {
    if (!icon) {
        return nullptr;
    }
    // An existing tip is reused, so repeated calls never stack two tips on one icon.
    auto* tip = icon->GetComponent<RideSkillTip>();
    return tip ? tip : icon->AddComponent<RideSkillTip>();
}

std::string lockedCondition(int32_t slot) {
    // The check comes before the table is indexed; slot 1 and numbers out of range give an empty
    // text.
    if (slot < 2 || slot > SLOT_COUNT) {
        return {};
    }
    const LockedSlot& t = LOCKED[slot];
    // Only slot 2's sentence takes a value, the 5 filled in here; the others are complete as they
    // stand.
    return slot == 2 ? UIUtils::lanStr(t.condition, {"5"}) : UIUtils::lanStr(t.condition);
}

// Keeps the first entry of each valid slot, in the order the mount lists them: slots 2, 1, 2, 6
// come out as 2, 1. Callers that need slot order sort afterwards.
std::vector<RideSkillVoPtr> listedSkills(const RideVo& ride, std::string_view owner) {
    std::vector<RideSkillVoPtr> skills;
    bool seen[SLOT_COUNT + 1] = {};
    for (const RideSkillVoPtr& s : ride.getAllSkillDatas()) {
        // The order of the tests matters: null first, then the range, and only then the index into
        // seen.
        if (!s || s->p_index < 1 || s->p_index > SLOT_COUNT || seen[s->p_index]) {
            LoggerHelper::ErrorF("{}: mount {} lists skill slot {} beyond its five slots or twice; left out", owner,
                                 ride.p_horseid, s ? s->p_index : 0);
            continue;
        }
        seen[s->p_index] = true;
        skills.push_back(s);
    }
    return skills;
}

} // namespace ride_skill

using ride_skill::showSkillIcon;
using ride_skill::skillRow;
using ride_skill::tipOn;

// ---------------------------------------------------------------- the small skill icon

void BaseRideSkillCell::setRideSkillData(int32_t skillId, int32_t level, int32_t tipX, int32_t tipY) {
    m_skillId = skillId;
    m_skillLevel = level;
    is_havedata = true;
    // The children are looked up on the first data, so the cell can be added to a fresh copy and
    // filled at once.
    if (!is_init) {
        m_bgSp = UIUtils::componentAt<UISprite>(gameObject(), "skillbgsp");
        engine::GameObject* icon = gameObject()->findChild("skillbgsp/skilliconsp");
        m_iconSp = icon ? icon->GetComponent<UISprite>() : nullptr;
        m_tip = tipOn(icon);
        is_init = true;
    }
    showSkillIcon(m_iconSp.get(), m_skillId);
    if (m_tip) {
        // Passed on with each call, so the tip follows a changed skill or level.
        m_tip->setSkillData(m_skillId, m_skillLevel, tipX, tipY);
    }
}

// ---------------------------------------------------------------- a slot row

GridDataId RideSkillCell::GetDataId() {
    // The slot number is the row's id, as a 64-bit value just as cellOfSlot builds it. A row
    // without data has an empty id and cannot be found by slot.
    return m_data ? GridDataId(int64_t{slot()}) : GridDataId();
}

int32_t RideSkillCell::slot() const {
    // 0 stands for no slot, as real ones start at 1.
    return m_data && m_data->p_skillVo ? m_data->p_skillVo->p_index : 0;
}

int32_t RideSkillCell::level() const {
    return m_data && m_data->p_skillVo ? m_data->p_skillVo->p_level : 0;
}

int32_t RideSkillCell::skillId() const {
    if (!m_data || !m_data->p_rideVo) {
        return 0;
    }
    // The skill follows from the mount's prototype and the slot, so the same slot can name
    // different skills on different kinds of mount.
    return RideUtil::getRideSkillId(m_data->p_rideVo->p_horseData->getValueInt32(A::ATTR_PROTOID), slot());
}

bool RideSkillCell::isUnlocked() const {
    // Asked of the mount on each call, with no copy kept in the row, so a redraw after a change is
    // enough.
    return m_data && m_data->p_rideVo && m_data->p_rideVo->getIsUnLockSkillByIndex(slot());
}

int32_t RideSkillCell::nextCost() const {
    // The price of the level to come: a slot at level 3 asks for the cost of level 4. Both callers
    // first make sure that the slot is below the highest level.
    return RideUtil::getRideSkillUpCost(level() + 1, slot());
}

void RideSkillCell::init() {
    if (is_init) {
        return;
    }
    engine::GameObject* root = gameObject();
    m_bgSp = UIUtils::componentAt<UISprite>(root, "skillform/skillbgsp");
    engine::GameObject* icon = root->findChild("skillform/skillbgsp/skilliconsp");
    m_iconSp = icon ? icon->GetComponent<UISprite>() : nullptr;
    m_tip = tipOn(icon);
    // The icon shows its tip while held; a drag that starts on it scrolls the skill list.
    widget::dragsItsList(icon);
    m_luckSp = root->findChild("skillform/lucksp");
    m_nameLb = UIUtils::componentAt<UILabel>(root, "nameLb");
    m_levelLb = UIUtils::componentAt<UILabel>(root, "levelLb");
    m_actionBtn = root->findChild("actionBtn");
    m_btnLb = UIUtils::componentAt<UILabel>(root, "actionBtn/butttonLb");
    m_costForm = root->findChild("costform");
    m_costLb = UIUtils::componentAt<UILabel>(root, "costform/costLb");
    m_maxForm = root->findChild("maxform");
    m_maxLb = UIUtils::componentAt<UILabel>(root, "maxform/maxLb");
    m_conditionForm = root->findChild("conditionform");
    m_conditionLb = UIUtils::componentAt<UILabel>(root, "conditionform/conditionLb");
    if (m_actionBtn) {
        // A drag that starts on the button still scrolls the list.
        widget::onRowClick(m_actionBtn.get(), this, [](RideSkillCell& c) { c.onClickAction(); });
    }
    is_init = true;
}

void RideSkillCell::SetData(const GridData& data) {
    auto d = data.as<RideSkillCellData>();
    if (!d || !d->p_skillVo || !d->p_rideVo) {
        LoggerHelper::Error("RideSkillCell: a row takes a mount and one of its skill slots; nothing changed");
        return;
    }
    // Runs after the data check, so a refused item leaves the row untouched.
    init();
    m_data = std::move(d);
    is_havedata = true;
    redraw();
}

void RideSkillCell::redraw() {
    const int32_t id = skillId();
    showSkillIcon(m_iconSp.get(), id);
    if (const auto* row = skillRow(id)) {
        setText(m_nameLb, row->name);
    }
    // A grid may give this row another slot's item, and an effect still playing would then show on
    // the wrong skill. Key 0 means that none is held.
    if (m_effectFxKey != 0) {
        Global::use<UIParticleEffectManager>().removeFXByKey(m_effectFxKey);
        m_effectFxKey = 0;
    }
    updateLockAndLevel();
    // Must follow updateLockAndLevel, which shows these nodes for a slot below the highest level
    // whoever owns the mount. Another player's mount, or a view for display only, offers no
    // button, cost or condition.
    if (!p_isself || p_isonlyshow) {
        show(m_actionBtn, false);
        show(m_costForm, false);
        show(m_conditionForm, false);
    }
}

void RideSkillCell::updateLockAndLevel() {
    if (!m_data) {
        return;
    }
    // A locked slot is greyed and carries the lock mark, but still shows which skill it would
    // give.
    if (isUnlocked()) {
        UIUtils::setSpNormal(m_bgSp.get());
        UIUtils::setSpNormal(m_iconSp.get());
        show(m_luckSp, false);
    } else {
        UIUtils::setSpGray(m_bgSp.get());
        UIUtils::setSpGray(m_iconSp.get());
        show(m_luckSp, true);
    }
    updateLevelPart();
}

void RideSkillCell::updateLevelPart() {
    const int32_t lv = level();
    setText(m_levelLb, UIUtils::lanStr("Common_LevelSymbol_Str", {std::to_string(lv)}));
    const bool own = p_isself && !p_isonlyshow;
    // Three cases for the player's own mount: unlocked shows the cost and the upgrade button,
    // locked shows the condition and a button leading to it, and the highest level shows only the
    // maximum text.
    if (lv < RideUtil::getRideSkillMaxLevel()) {
        show(m_costForm, true);
        show(m_actionBtn, true);
        show(m_maxForm, false);
        show(m_conditionForm, true);
        setText(m_costLb, std::to_string(nextCost()));
        updateCostColor();
        if (own) {
            const int32_t s = slot();
            if (isUnlocked()) {
                show(m_costForm, true);
                setText(m_btnLb, UIUtils::lanStr("RIDE_LANGUAGE_SKILL_STRONG_STR"));
                show(m_conditionForm, false);
            } else if (s >= 2 && s <= SLOT_COUNT) {
                // A cost would mislead here, since a locked slot is opened by meeting its
                // condition and not by paying.
                show(m_costForm, false);
                show(m_conditionForm, true);
                setText(m_btnLb, UIUtils::lanStr(LOCKED[s].button));
                setText(m_conditionLb, ride_skill::lockedCondition(s));
            }
        }
    } else {
        // No next level exists, so the cost must not be asked for.
        show(m_costForm, false);
        show(m_actionBtn, false);
        show(m_maxForm, true);
        setText(m_maxLb, UIUtils::lanStr("RIDE_LANGUAGE_RIDE_SKILL_MAX_STR"));
        show(m_conditionForm, false);
    }
    if (m_tip) {
        // Done in both branches, so that the tip shows the new level after an upgrade too.
        m_tip->setSkillData(skillId(), lv, BaseRideSkillCell::TIP_X, BaseRideSkillCell::TIP_Y);
    }
}

void RideSkillCell::updateCostColor() {
    // Also called alone for each row after an upgrade, so it repeats the test for the highest
    // level before asking for a cost.
    if (!m_costLb || !m_data || level() >= RideUtil::getRideSkillMaxLevel()) {
        return;
    }
    // Read as 64 bits: a balance beyond the 32-bit range must not stop the row.
    const int64_t balance = Global::use<MainCharManager>().getAttrValueInt64(A::ATTR_SELF_FUSHI);
    // An exact balance is enough: with a cost of 120, a balance of 119 gives the unfinished colour
    // and 120 the finished one.
    m_costLb->setColor(balance < nextCost() ? ColorDefine::UnFinishConditionColor : ColorDefine::FinishConditionColor);
}

void RideSkillCell::playSuccessEffect() {
    // The old effect goes first, because its key is about to be overwritten and it could not be
    // removed afterwards.
    if (m_effectFxKey != 0) {
        Global::use<UIParticleEffectManager>().removeFXByKey(m_effectFxKey);
        m_effectFxKey = 0;
    }
    if (!m_iconSp) {
        return;
    }
    // Filed under the mount window's name and the slot number, so the rows' effects stay apart.
    // The key is kept for the removal above and in redraw.
    m_effectFxKey = Global::use<UIParticleEffectManager>().addUIParticleFX(
        std::string(WndNameDefine::RIDE_WND_NAME), std::to_string(slot()), std::string(EFFECT), m_iconSp->gameObject(),
        2000, 0, 0, 0, true, nullptr, m_iconSp.get(), 1, 1.0f, false, false);
}

void RideSkillCell::onClickAction() {
    if (!m_data) {
        return;
    }
    // The lock state decides first: an unlocked slot asks for an upgrade, a locked one leads to
    // its unlocking. The row waits for the answer and does not change its level here.
    const int32_t s = slot();
    if (isUnlocked()) {
        // The server checks the balance; a red cost only warns.
        Global::use<RideManager>().send_horse_skill_up_c2s(m_data->p_rideVo->p_horseid, s);
        return;
    }
    // Slots 2 and 4 are unlocked within the mount window, so they only switch its tag, to 3 and 2.
    switch (s) {
    case 2:
        Global::use<RideManager>().OnChooseTag(3);
        break;
    case 4:
        Global::use<RideManager>().OnChooseTag(2);
        break;
    case 3:
    case 5:
        // One window serves both kinds of awakening; the second argument is 1 for slot 3 and 2 for
        // slot 5.
        Global::use<PopWindowManager>().open(WndNameDefine::RIDE_AWAKE_WND_NAME,
                                             {m_data->p_rideVo, int32_t{s == 3 ? 1 : 2}});
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------- the panel

void RideSkillPanel::init() {
    if (is_init) {
        return;
    }
    engine::GameObject* root = gameObject();
    m_toptipLb = UIUtils::componentAt<UILabel>(root, "toptipLb");
    m_attrPosNode = root->findChild("contentview/tipsnode/attrposnode");
    m_attrLbNode = root->findChild("contentview/tipsnode/attrlbnode");
    m_cellTmpl = root->findChild("RideSkillCell");
    setText(m_toptipLb, UIUtils::lanStr("RIED_LANGUAGE_SKILL_TOP_TIP_STR"));
    GridShape shape;
    shape.cellW = 500;
    shape.cellH = 128;
    shape.startX = 266;
    shape.startY = -68;
    // The grid keeps the callback, so it holds a Ref to the panel and tests it before use.
    engine::Ref<RideSkillPanel> self(this);
    QVGridList* grid = makeVerticalGrid(root->findChild("contentview/content"), shape, m_cellTmpl.get(),
                                        [self](engine::GameObject* go) {
                                            if (!self || !go) {
                                                return;
                                            }
                                            auto* cell = go->GetComponent<RideSkillCell>();
                                            if (!cell) {
                                                // A row keeps the flags the panel had when the row was
                                                // made.
                                                cell = go->AddComponent<RideSkillCell>();
                                                cell->p_isself = self->p_isselffromparent;
                                                cell->p_isonlyshow = self->p_isonleshowfromparent;
                                            }
                                        });
    // Without a grid m_grid stays empty, and each later use tests for that.
    if (grid) {
        grid->m_riskdis = -8;
        grid->setDampenMove(15, 70, 50);
        m_grid = grid;
    }
    is_init = true;
}

// The two flags from the parent must be set before the first call: the choice of mount depends on
// one of them, and rows copy both when they are made.
void RideSkillPanel::setData(const World::BaseDataPtr& herodata) {
    RoleBasePanel::setData(herodata);
    init();
    is_havedata = true;
    updateGridList();
}

RideVoPtr RideSkillPanel::shownRide() const {
    // The player's own mount is read from the store by the record's id, which brings the skill
    // list along.
    if (p_isselffromparent) {
        if (!p_heroData) {
            return nullptr;
        }
        return Global::use<RideManager>().getOneRideData(p_heroData->getValueInt64(A::ATTR_ID));
    }
    const qz_net::horse* other = Global::use<CheckOtherManager>().getOtherRideVo();
    if (!other) {
        return nullptr;
    }
    // The inspected player's mount comes as a protocol message, so a separate RideVo is filled
    // from it; it does not enter the player's own store.
    auto vo = std::make_shared<RideVo>();
    vo->initData(*other);
    return vo;
}

void RideSkillPanel::updateGridList() {
    RideVoPtr ride = shownRide();
    if (!ride) {
        LoggerHelper::Warning("RideSkillPanel: no mount to show; the rows stay as they were");
        return;
    }
    // One row per slot 1 to 5: a slot the rules do not know, or a second entry for a slot, would
    // show a row no rule covers, so it is logged and left out.
    std::vector<RideSkillVoPtr> skills = ride_skill::listedSkills(*ride, "RideSkillPanel");
    // The store's order is not relied on; rows appear by slot number. Duplicates are already gone,
    // so no two entries compare equal.
    std::stable_sort(skills.begin(), skills.end(),
                     [](const RideSkillVoPtr& a, const RideSkillVoPtr& b) { return a->p_index < b->p_index; });
    GridDataList items;
    for (const RideSkillVoPtr& s : skills) {
        auto d = std::make_shared<RideSkillCellData>();
        d->p_skillVo = s;
        // The rows share one mount object, from which each reads its lock state and prototype.
        d->p_rideVo = ride;
        items.emplace_back(std::move(d));
    }
    if (m_grid) {
        m_grid->SetData(std::move(items));
    }
}

RideSkillCell* RideSkillPanel::cellOfSlot(int32_t slot) const {
    // Null when there is no grid or no row for the slot, so callers test the result.
    return m_grid ? dynamic_cast<RideSkillCell*>(m_grid->GetCellById(GridDataId(int64_t{slot}))) : nullptr;
}

void RideSkillPanel::OnRideSkillChange(const qz_net::horse_skill_up_s2c& msg) {
    // These messages concern the player's own mounts, so a panel showing someone else's ignores
    // them, as does one that has not been set up.
    if (!is_init || !p_isselffromparent) {
        return;
    }
    if (RideSkillCell* cell = cellOfSlot(msg.skill.index)) {
        cell->playSuccessEffect();
        cell->updateLockAndLevel();
    }
    if (m_grid) {
        // The rows pay from one balance, so an upgrade in one slot can put the next level of
        // another out of reach. Each cost is recoloured, not just that of the upgraded row.
        for (QVBaseCell* c : m_grid->GetAllCells()) {
            if (auto* cell = dynamic_cast<RideSkillCell*>(c)) {
                cell->updateCostColor();
            }
        }
    }
    flySuccessText();
}

void RideSkillPanel::flySuccessText() {
    if (!m_attrLbNode || !m_attrPosNode) {
        return;
    }
    // The layout's label node serves as a template: each success gets its own copy, so two in
    // quick succession do not disturb each other.
    engine::GameObject* copy = engine::Instantiate(m_attrLbNode.get(), m_attrPosNode.get());
    copy->transform()->setLocalPosition(engine::Vector3(0, 0, 0));
    copy->transform()->setLocalScale(engine::Vector3(1, 1, 1));
    copy->SetActive(true);
    if (auto* lb = UIUtils::componentAt<UILabel>(copy, "FlyAttrsTips")) {
        lb->setText(UIUtils::lanStr("RIDE_SKILL_LEVEL_UP_SUCCESS_STR"));
    }
    // The copy may be gone before the tween ends, for instance when the window closes, so the
    // callback tests its Ref before destroying it.
    engine::Ref<engine::GameObject> shown(copy);
    UIUtils::addResultTween(
        copy, 0.0f, 1.0f,
        [shown] {
            if (shown) {
                engine::Object::Destroy(shown.get());
            }
        },
        5.0f);
}

void RideSkillPanel::OnRideAdvanceChange(const qz_net::horse_upgrade_s2c& /*msg*/) {
    if (!is_init || !p_isselffromparent) {
        return;
    }
    // Slot 4 is the one opened by advancing, so the other rows need no update.
    if (RideSkillCell* cell = cellOfSlot(4)) {
        cell->updateLockAndLevel();
    }
}

// Shared by both kinds of awakening, which differ only in the slot they open and the attribute
// that records them.
void RideSkillPanel::onAwakeKindChange(int32_t slot, int32_t attrKey) {
    if (!is_init || !p_isselffromparent) {
        return;
    }
    RideSkillCell* cell = cellOfSlot(slot);
    if (!cell || !cell->data()) {
        return;
    }
    // The effect plays only if the mount now has the awakening. The lock state is redrawn in
    // either case, so the row is right when the attribute is not 1 as well.
    if (cell->data()->p_rideVo->p_horseData->getValueInt32(attrKey) == 1) {
        cell->playSuccessEffect();
    }
    cell->updateLockAndLevel();
}

void RideSkillPanel::OnRideAwakeChange() {
    // Awakening opens slot 3, the same pairing as in LOCKED and onClickAction; the three must
    // agree.
    onAwakeKindChange(3, A::ATTR_WEAK);
}

void RideSkillPanel::OnRideSuperAwakeChange() {
    // Super-awakening has its own attribute and opens slot 5.
    onAwakeKindChange(5, A::ATTR_SUPER_WEAK);
}

} // namespace kt
