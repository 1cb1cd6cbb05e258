/*
 * Runs the transfer window: two sides that each show a hero or mount with its values before and
 * after the exchange, and a shared scrolling section with the mounts' skill rows. The window holds
 * the two chosen records. A side reports a new choice through its callback, and the window then
 * hands both records to both sides, in opposite order, so that both redraw. Confirming sends the
 * two ids; the reply comes back through HeroTransferCallBack, which slides a copy of the left cell
 * to the right and then refreshes the sides and the cooldown.
 */
#include "features/hero_growth/reborn/HeroTransferWnd.h"

#include "core/log/LoggerHelper.h"
#include "defs/AttrKeyDefine.h"
#include "defs/CommonValueDefine.h"
#include "defs/CreatureDefine.h"
#include "defs/ExplainDefine.h"
#include "defs/GameValueDefine.h"
#include "engine/Instantiate.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/hero_growth/reborn/HeroRebornManager.h"
#include "features/hero_growth/reborn/HeroRebornRules.h"
#include "features/hero_growth/reborn/RebornDataId.h"
#include "features/heroes/HeroInfoManager.h"
#include "features/items/ItemPopupSupport.h"
#include "features/mounts/RideChooseWnd.h"
#include "features/mounts/RideManager.h"
#include "features/mounts/RideSkillPanel.h"
#include "features/mounts/RideUtil.h"
#include "features/mounts/RideWindows.h"
#include "features/recruiting/NewBarRoleCell.h"
#include "features/settings/BaseSkillTips.h"
#include "tables/RowLookup.h"
#include "tables/skill_college.h"
#include "ui/effects/UIEffect.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/grid/QVGridList.h"
#include "ui/grid/RowTaps.h"
#include "ui/utils/UIUtils.h"

#include <algorithm>

namespace kt {

using A = AttrKeyDefine;
using engine::ui::UILabel;
using engine::ui::UISprite;
using reborn::setText;
using reborn::show;
using reborn::showComponent;

namespace {

// The distance from one skill row to the next, used both to place the rows and to size the
// scrolling container.
constexpr int32_t ROW_HEIGHT = 140;

using reborn::detail::idOf;

// An empty side is not a mount, so callers need no null check of their own.
bool isRideData(const World::BaseDataPtr& d) {
    return d && d->getValueInt32(A::ATTR_HERO_TYPE) == CreatureDefine::HEROTYPE_RIDE;
}

int32_t transferLeft() {
    return Global::use<HeroRebornManager>().data().getTransferCDLeftTime();
}

std::string levelText(int32_t level) {
    return UIUtils::lanStr("Common_LevelSymbol_Str", {std::to_string(level)});
}

} // namespace

// ---------------------------------------------------------------- a mount skill row

int32_t HeroTransferRideSkillCellData::getSelfSkillLevel() const {
    return reborn::rideSkillLevel(p_selfrideVo.get(), p_skillindex);
}

// Gives 0 when the other side is empty or its mount has no skill in this slot; updateUI tells the
// two apart by checking the other mount first.
int32_t HeroTransferRideSkillCellData::getTransferSkillLevel() const {
    return reborn::rideSkillLevel(p_transferrideVo.get(), p_skillindex);
}

// The slot number serves as the row's id, which is enough because a side shows a slot once.
GridDataId HeroTransferRideSkillCell::GetDataId() {
    return m_data ? GridDataId(int64_t{m_data->p_skillindex}) : GridDataId();
}

// Rows are reused and SetData comes through here each time. The guard keeps the lookups and the
// hooking up of the skill tip to the first call.
void HeroTransferRideSkillCell::init() {
    if (is_init) {
        return;
    }
    engine::GameObject* root = gameObject();
    m_bgSp = UIUtils::componentAt<UISprite>(root, "skillform/skillbgsp");
    m_iconSp = UIUtils::componentAt<UISprite>(root, "skillform/skillbgsp/skilliconsp");
    // Two lock sprites differ just by their path: the one under skillform stands for this side's
    // mount, the one directly under the root for the other side's.
    m_selfLock = root->findChild("skillform/lucksp");
    m_nameLb = UIUtils::componentAt<UILabel>(root, "skillnameLb");
    m_beforeLb = UIUtils::componentAt<UILabel>(root, "beforeLevelLb");
    m_afterLb = UIUtils::componentAt<UILabel>(root, "afterLevelLb");
    m_otherLock = root->findChild("lucksp");
    if (m_iconSp) {
        engine::GameObject* icon = m_iconSp->gameObject();
        m_skilltip = ride_skill::tipOn(icon);
        // A drag that starts on the icon still scrolls the list.
        widget::dragsList(icon);
    }
    is_init = true;
}

// The widgets must be bound before the drawing, so init comes ahead of updateUI.
void HeroTransferRideSkillCell::SetData(const GridData& data) {
    m_data = data.as<HeroTransferRideSkillCellData>();
    is_havedata = true;
    init();
    updateUI();
}

void HeroTransferRideSkillCell::updateUI() {
    if (!m_data || !m_data->p_selfrideVo) {
        return;
    }
    const RideVo& self = *m_data->p_selfrideVo;
    const int32_t slot = m_data->p_skillindex;
    // The icon, name and tip belong to this side's own mount. The other mount adds just its level
    // and lock state for the same slot.
    const int32_t skillId = RideUtil::getRideSkillId(self.p_horseData->getValueInt32(A::ATTR_PROTOID), slot);
    if (const auto* row = Proto::findRow<Proto::skill_proto>(skillId, "the skill shows no icon and no name")) {
        if (m_iconSp) {
            m_iconSp->setSpriteName(row->icon);
        }
        setText(m_nameLb, row->name);
    }
    setText(m_beforeLb, levelText(m_data->getSelfSkillLevel()));
    if (m_skilltip) {
        m_skilltip->setSkillData(skillId, m_data->getSelfSkillLevel(), 220, 60);
    }
    // The colour is set in both cases, because a reused row may still be gray from the skill it
    // showed before.
    const bool open = self.getIsUnLockSkillByIndex(slot);
    if (open) {
        UIUtils::setSpNormal(m_bgSp.get());
        UIUtils::setSpNormal(m_iconSp.get());
    } else {
        UIUtils::setSpGray(m_bgSp.get());
        UIUtils::setSpGray(m_iconSp.get());
    }
    show(m_selfLock, !open);
    const RideVoPtr& other = m_data->p_transferrideVo;
    // With no mount on the other side the level after the transfer is unknown. The label is shown
    // and the lock hidden explicitly, as the row may last have shown a locked skill.
    if (!other) {
        setText(m_afterLb, UIUtils::lanStr("COMMON_UN_KONW_STR"));
        showComponent(m_afterLb, true);
        show(m_otherLock, false);
        return;
    }
    setText(m_afterLb, levelText(m_data->getTransferSkillLevel()));
    const bool otherOpen = other->getIsUnLockSkillByIndex(slot);
    // The lock and the level take turns: a slot locked on the other mount shows the lock in place
    // of a level, an open one shows the level.
    show(m_otherLock, !otherOpen);
    showComponent(m_afterLb, otherOpen);
}

// ---------------------------------------------------------------- a side

void HeroTransferCell::SetCellGo(engine::GameObject* herocellGo, engine::GameObject* skillcellGo,
                                 engine::GameObject* skillnodeGo, QVGridList* grid) {
    // These fields have to be set before bind, which reads the hero cell template and the skill
    // node from them.
    m_herocellGo = herocellGo;
    m_skillCellGo = skillcellGo;
    m_skillnodeGo = skillnodeGo;
    m_grid = grid;
    // Binding is done on the first call; repeating it would add a second hero cell.
    if (!templateHasCome()) {
        bind();
    }
    templateCame();
}

void HeroTransferCell::SetData(const World::BaseDataPtr& basedata, const World::BaseDataPtr& changetodata,
                               bool ischangetodata) {
    // The first record is this side's own and the second the opposite side's. The flag is true for
    // the right side and goes back to the window with each choice, so that it knows which record
    // to replace.
    m_selfdata = basedata;
    m_changetodata = changetodata;
    m_ischangetodata = ischangetodata;
    dataCame();
}

// Null until bind has made the cell, and also when its template or place was not found.
engine::GameObject* HeroTransferCell::getHeroCellGo() const {
    return m_leftHeroCell ? m_leftHeroCell->gameObject() : nullptr;
}

void HeroTransferCell::bind() {
    engine::GameObject* root = gameObject();
    m_titleLb = UIUtils::componentAt<UILabel>(root, "titleLb");
    m_desLb = UIUtils::componentAt<UILabel>(root, "desLb");
    m_chooseArea = root->findChild("RoleCell/bgsp");
    m_heroNode = root->findChild("Hero");
    m_beforeLevelLb = UIUtils::componentAt<UILabel>(root, "Hero/levelNode/beforeLevelLb");
    m_afterLevelLb = UIUtils::componentAt<UILabel>(root, "Hero/levelNode/afterLevelLb");
    m_beforeAttrLb = UIUtils::componentAt<UILabel>(root, "Hero/attrNode/beforeAttrLb");
    m_afterAttrLb = UIUtils::componentAt<UILabel>(root, "Hero/attrNode/afterAttrLb");
    m_beforePotentialLb = UIUtils::componentAt<UILabel>(root, "Hero/potentialNode/beforePotentialLb");
    m_afterPotentialLb = UIUtils::componentAt<UILabel>(root, "Hero/potentialNode/afterPotentiaLb");
    // The mount's labels lie under the window's shared scrolling section and not under this side's
    // root, so they are looked up from the node handed in and skipped without it.
    if (m_skillnodeGo) {
        m_rideBeforeLevelLb = UIUtils::componentAt<UILabel>(m_skillnodeGo.get(), "levelNode/beforeLevelLb");
        m_rideAfterLevelLb = UIUtils::componentAt<UILabel>(m_skillnodeGo.get(), "levelNode/afterLevelLb");
        setText(UIUtils::componentAt<UILabel>(m_skillnodeGo.get(), "levelNode/levelHintLb"),
                UIUtils::lanStr("Common_Level_Str"));
    }
    // The cell starts hidden and drawWhenReady brings it out once a record is chosen. If it can't
    // be made, the error is logged and the side goes on without it, which is why later uses check
    // the reference.
    if (NewBarRoleCell* cell = reborn::addRecordCell(m_herocellGo.get(), root->findChild("RoleCell/bgsp/rolepos"))) {
        cell->p_isshowLevel = true;
        cell->gameObject()->SetActive(false);
        m_leftHeroCell = cell;
    } else {
        LoggerHelper::Error("HeroTransferCell: no hero cell template or no \"RoleCell/bgsp/rolepos\"");
    }
    m_NA = UIUtils::lanStr("COMMON_UN_KONW_STR");
    widget::onClick(m_chooseArea.get(), this, [](HeroTransferCell& c) { c.onChoose(); });
    setText(m_titleLb, UIUtils::lanStr("HERO_TRANSFER_PREVIEW_TITLE"));
    setText(UIUtils::componentAt<UILabel>(root, "Hero/levelNode/levelHintLb"), UIUtils::lanStr("Common_Level_Str"));
    setText(UIUtils::componentAt<UILabel>(root, "Hero/attrNode/attrHintLb"), UIUtils::lanStr("POINT_ADD_TYPE_1"));
    setText(UIUtils::componentAt<UILabel>(root, "Hero/potentialNode/potentiaHintLb"),
            UIUtils::lanStr("POINT_ADD_TYPE_2"));
}

void HeroTransferCell::onChoose() {
    // The chooser may answer after this cell is gone. The captured reference is tested before the
    // callback uses it, where a plain this pointer could dangle.
    engine::Ref<HeroTransferCell> self(this);
    // The candidates depend on the opposite side's record, so a mount there leaves just mounts to
    // choose from, while this side's own id is passed along with the list.
    reborn::openChooser(HeroRebornManager::getAllCanChooseTransferData(m_changetodata), idOf(m_selfdata),
                        static_cast<int32_t>(GameValueDefine::CHOOSE_HERO_TYPE::HERO_TRANSFER),
                        [self](std::vector<int64_t> ids) {
                            if (self) {
                                self->onChooseLeftHeroCallBack(ids);
                            }
                        });
}

void HeroTransferCell::onChooseLeftHeroCallBack(const std::vector<int64_t>& ids) {
    // An empty answer clears the side, and a chosen id is looked up again to get its record.
    // Nothing is redrawn here: the window stores the choice and then calls SetData on both sides.
    m_selfdata = ids.empty() ? nullptr : HeroRebornManager::getHeroOrRideBaseDataById(ids.front());
    if (p_onChooseTransferDataChange) {
        p_onChooseTransferDataChange(m_selfdata, m_ischangetodata);
    }
}

void HeroTransferCell::drawWhenReady() {
    // The side is in one of three states: empty, hero or mount. Each state sets the visibility of
    // both the hero and the skill section, since the previous draw may have left either one
    // showing.
    if (!m_selfdata) {
        showComponent(m_leftHeroCell, false);
        show(m_heroNode, false);
        show(m_skillnodeGo, false);
        showComponent(m_desLb, true);
        setText(m_desLb, UIUtils::lanStr(std::string(reborn::transferHintKey(m_changetodata.get()))));
        return;
    }
    showComponent(m_desLb, false);
    if (m_leftHeroCell) {
        showComponent(m_leftHeroCell, true);
        m_leftHeroCell->SetData(m_selfdata);
    }
    if (m_selfdata->getValueInt32(A::ATTR_HERO_TYPE) == CreatureDefine::HEROTYPE_HERO) {
        show(m_heroNode, true);
        show(m_skillnodeGo, false);
        // Gives 0 for an empty side and while there is no hero manager. For an empty side the 0 is
        // not shown, because heroSideValues puts the unknown text in its place.
        auto points = [](const World::BaseDataPtr& d, int32_t type) {
            return d && Global::get<HeroInfoManager>()
                       ? Global::use<HeroInfoManager>().getAllPointsByType(idOf(d), type)
                       : 0;
        };
        const reborn::SideValues before =
            reborn::heroSideValues(m_selfdata.get(), points(m_selfdata, 1), points(m_selfdata, 2));
        // The values after the transfer are simply those of the opposite hero. With level 40 on
        // the left and 12 on the right, the left side reads 40 before and 12 after, and the right
        // side 12 before and 40 after.
        const reborn::SideValues after =
            reborn::heroSideValues(m_changetodata.get(), points(m_changetodata, 1), points(m_changetodata, 2));
        setText(m_beforeLevelLb, before.level);
        setText(m_beforeAttrLb, before.attr);
        setText(m_beforePotentialLb, before.potential);
        setText(m_afterLevelLb, after.level);
        setText(m_afterAttrLb, after.attr);
        setText(m_afterPotentialLb, after.potential);
        return;
    }
    // A record that is not a hero is drawn as a mount.
    show(m_heroNode, false);
    show(m_skillnodeGo, true);
    setText(m_rideBeforeLevelLb, std::to_string(m_selfdata->getValueInt32(A::ATTR_LEVEL)));
    setText(m_rideAfterLevelLb, m_changetodata ? std::to_string(m_changetodata->getValueInt32(A::ATTR_LEVEL)) : m_NA);
    updateSkillRows();
}

// Reuses rows between draws. The rows in use are hidden and put on the spare list, then taken back
// from its front, and a copy of the template is made just when the spares run out. Going from 5
// skills to 3 leaves 2 hidden spares for a later draw.
void HeroTransferCell::updateSkillRows() {
    for (auto& row : m_skillCells) {
        showComponent(row, false);
        m_recycleskillCells.push_back(row);
    }
    m_skillCells.clear();
    // The rows were put away before these checks, so leaving early shows no skills of an earlier
    // mount.
    if (!Global::get<RideManager>()) {
        return;
    }
    RideVoPtr self = Global::use<RideManager>().getOneRideData(idOf(m_selfdata));
    RideVoPtr other = m_changetodata ? Global::use<RideManager>().getOneRideData(idOf(m_changetodata)) : nullptr;
    if (!self) {
        return;
    }
    engine::GameObject* parent = m_skillnodeGo ? m_skillnodeGo->findChild("skillNode") : nullptr;
    int32_t i = 0;
    for (int32_t slot : reborn::transferSkillSlots(*self)) {
        engine::Ref<HeroTransferRideSkillCell> row;
        // A spare may refer to a row that has been destroyed. Such entries are dropped until a
        // live row turns up or the list is empty.
        while (!row && !m_recycleskillCells.empty()) {
            row = m_recycleskillCells.front();
            m_recycleskillCells.erase(m_recycleskillCells.begin());
        }
        if (!row) {
            if (!m_skillCellGo || !parent) {
                LoggerHelper::Error("HeroTransferCell: no skill row template or no \"skillNode\"");
                return;
            }
            engine::GameObject* copy = engine::Instantiate(m_skillCellGo.get(), parent);
            copy->transform()->setLocalScale(engine::Vector3(1, 1, 1));
            row = copy->AddComponent<HeroTransferRideSkillCell>();
        }
        // Spare rows were hidden when put away, so a reused one has to be shown again.
        showComponent(row, true);
        auto data = std::make_shared<HeroTransferRideSkillCellData>();
        data->p_selfrideVo = self;
        data->p_transferrideVo = other;
        data->p_skillindex = slot;
        data->p_ischangetodata = m_ischangetodata;
        row->SetData(GridData(data));
        // Placed by the count of rows drawn and not by slot number, so a skipped slot leaves no
        // gap: slots 1, 3 and 5 sit at 0, -140 and -280.
        row->gameObject()->transform()->setLocalPosition(engine::Vector3(0, static_cast<float>(-ROW_HEIGHT * i), 0));
        m_skillCells.push_back(row);
        ++i;
    }
    if (m_grid) {
        // The height follows the number of rows plus 60 for the rest of the section: 3 rows give 3
        // * 140 + 60 = 480.
        m_grid->setContainerSize(400, static_cast<int>(m_skillCells.size()) * ROW_HEIGHT + 60);
    }
}

// ---------------------------------------------------------------- the window

const RebornActionWnd::Action& HeroTransferWnd::action() const {
    // Static because the function returns a reference, which has to stay valid after the call.
    static const Action transfer{WND,
                                 "HERO_TRANSFER_NAME",
                                 "HERO_TRANSFER_BTN_NAME",
                                 "HERO_UNTRANSFER_CD_TIPS",
                                 "HERO_FORCE_TRANSFER_NAME",
                                 Proto::fixed_rows::COMMON_HERO_TRANSFER_FORCE_COST,
                                 Proto::fixed_rows::COMMON_HERO_TRANSFER_CD_TIME,
                                 "HERO_TRANSFER_NOTICE",
                                 "HERO_FORCE_TRANSFER_NOTICE",
                                 ExplainDefine::ExplainType::HERO_TRANSFER};
    return transfer;
}

int32_t HeroTransferWnd::cooldownLeft() const {
    return transferLeft();
}

void HeroTransferWnd::build(engine::GameObject* root) {
    m_skillCellGo = root->findChild("SkillCell");
    // The template itself stays hidden; updateSkillRows shows its copies one by one.
    show(m_skillCellGo, false);
    m_rideNode = root->findChild("Ride");
    m_transferEffect = root->findChild("rightNode/RoleCell/bgsp/uieffect");

    // The mount section scrolls; its rows are placed by the sides.
    m_ridegrid = reborn::addScrollList(root->findChild("Ride/contentview/content"));
    engine::Ref<HeroTransferWnd> self(this);
    // Builds one side on its layout node. The skill template and the scrolling list have to be
    // found before this runs, because SetCellGo passes them on to the side. A missing node is
    // logged and gives null, and the window goes on with the other side.
    auto side = [&](const char* node, const char* info) -> HeroTransferCell* {
        engine::GameObject* go = root->findChild(node);
        if (!go) {
            LoggerHelper::ErrorF("HeroTransferWnd: no \"{}\"", node);
            return nullptr;
        }
        auto* cell = go->AddComponent<HeroTransferCell>();
        // The side calls this after the player has chosen. The window is held by a tested
        // reference, so a call that comes after it has closed does nothing.
        cell->p_onChooseTransferDataChange = [self](const World::BaseDataPtr& d, bool right) {
            if (self) {
                self->onTransferDataChange(d, right);
            }
        };
        cell->SetCellGo(m_baseRoleCellGo.get(), m_skillCellGo.get(), root->findChild(info), m_ridegrid.get());
        return cell;
    };
    m_lefttransfercell = side("leftNode", "Ride/contentview/content/leftinfonode");
    m_rightransfercell = side("rightNode", "Ride/contentview/content/rightinfonode");
    show(m_transferEffect, false);
}

// Both sides are redrawn although one record changed, because each shows the other's values as its
// result and picks its hint and candidates by the other's kind.
void HeroTransferWnd::UpdateTransferData() {
    if (m_lefttransfercell) {
        m_lefttransfercell->SetData(m_chooseLeftData, m_chooseRightData, false);
    }
    if (m_rightransfercell) {
        m_rightransfercell->SetData(m_chooseRightData, m_chooseLeftData, true);
    }
    // One mount is enough to show the mount section, as the opposite side may still be empty.
    const bool rides = isRideData(m_chooseLeftData) || isRideData(m_chooseRightData);
    if (!rides && m_ridegrid) {
        m_ridegrid->MoveRelative(0);
    }
    show(m_rideNode, rides);
}

// The window keeps its own pair of records, and it is this pair that onTransfer sends, not what a
// side holds. The flag picks the right record when true and the left one when false.
void HeroTransferWnd::onTransferDataChange(const World::BaseDataPtr& changedata, bool ischangetodata) {
    (ischangetodata ? m_chooseRightData : m_chooseLeftData) = changedata;
    UpdateTransferData();
}

// Whether both sides are filled is judged once when the button is pressed and again in the
// callback, because a side can change in between. The left id is sent as the giving side and the
// right id as the receiving one.
void HeroTransferWnd::onTransfer() {
    confirm<HeroTransferWnd>(*this, m_chooseLeftData && m_chooseRightData, [](HeroTransferWnd& w) {
        // The sides as they are when the player confirms.
        if (w.m_chooseLeftData && w.m_chooseRightData) {
            Global::use<HeroRebornManager>().heroTransfer(idOf(w.m_chooseLeftData), idOf(w.m_chooseRightData));
        }
    });
}

void HeroTransferWnd::HeroTransferCallBack() {
    engine::GameObject* cell = m_lefttransfercell ? m_lefttransfercell->getHeroCellGo() : nullptr;
    // With no cell to copy, the slide is skipped, but the result and its tip are still shown.
    if (!cell || !cell->parent()) {
        transferShown();
        return;
    }
    // A copy of the left hero slides over to the right before the window shows the result.
    engine::GameObject* copy = engine::Instantiate(cell, cell->parent());
    const engine::Vector3 from = cell->transform()->localPosition();
    copy->transform()->setLocalPosition(from);
    copy->transform()->setLocalScale(engine::Vector3(1, 1, 1));
    // Moves 288 units to the right of the cell's own position, so a cell at x = -144 sends its
    // copy to x = 144.
    auto* move = UIUtils::addpositionTween(copy, from, from + engine::Vector3(288, 0, 0), 0, 0.0f,
                                           UIUtils::Method::EaseOut, 0.5f);
    // Without a tween no finish callback would come, so the copy is removed and the result shown
    // straight away.
    if (!move) {
        engine::Object::Destroy(copy);
        transferShown();
        return;
    }
    engine::Ref<HeroTransferWnd> self(this);
    engine::Ref<engine::GameObject> moved(copy);
    // The copy and the window are tested separately: the copy is destroyed even if the window has
    // gone, and it may itself have gone along with its parent.
    move->addOnFinished([self, moved] {
        if (moved) {
            engine::Object::Destroy(moved.get());
        }
        // The window may have closed while the copy moved.
        if (self) {
            self->transferShown();
        }
    });
}

// The ways through HeroTransferCallBack meet here, with or without the slide. The cooldown is
// redrawn at this point because a finished transfer emits no cooldown signal of its own; the new
// time is already stored in the manager by then.
void HeroTransferWnd::transferShown() {
    show(m_transferEffect, true);
    if (m_transferEffect) {
        if (auto* effect = m_transferEffect->GetComponent<UIEffect>()) {
            effect->play();
        }
    }
    UpdateTransferData();
    UpdateCDUI();
    Global::use<FlyWordManager>().showSystemTips(UIUtils::lanStr("HERO_TRANSFER_SUCCESS"));
}

} // namespace kt
