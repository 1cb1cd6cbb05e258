/*
 * Shows a hero's attribute and potential points and turns taps on the add buttons into point
 * requests. Both blocks of rows run through the same methods, told apart by the Block value passed
 * along. updateHeroPoint copies a manager's point record into the rows and the left counts;
 * dispatchTo then moves points from a left count onto a row as pending, and ensureDispatch sends
 * them or, with nothing pending, turns to cards and buying. The next reload from the record drops
 * whatever is pending. A hero has to be given through setData before the drawing code runs, since
 * that code reads p_heroData unchecked.
 */
#include "features/hero_window/points/RoleAddPointPanel.h"

#include "core/lang/TextFamily.h"
#include "core/log/LoggerHelper.h"
#include "defs/AttrKeyDefine.h"
#include "defs/ExplainDefine.h"
#include "defs/FunctionOpenDefine.h"
#include "defs/ItemAttrKey.h"
#include "defs/ItemDefine.h"
#include "defs/OutPostDefine.h"
#include "defs/RoleDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/guide/GuideManager.h"
#include "features/hero_window/RoleManager.h"
#include "features/hero_window/points/RoleAddPointExpPanel.h"
#include "features/heroes/HeroInfoManager.h"
#include "features/items/ItemManager.h"
#include "features/items/ItemPopupSupport.h"
#include "features/items/inspection/CheckOtherManager.h"
#include "features/player/FunctionOpenManager.h"
#include "features/player/MultiUseWnd.h"
#include "protocol/hero_points.h"
#include "tables/RowLookup.h"
#include "tables/quest_points.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/grid/RowTaps.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/widgets/QVButton.h"
#include "ui/windows/DialogManager.h"
#include "ui/windows/PopWindowManager.h"
#include "world/data/AttrValue.h"

#include <algorithm>

namespace kt {

using engine::GameObject;
using engine::ui::UILabel;
using A = AttrKeyDefine;
using W = WndNameDefine;

namespace {

const Proto::points_protoItem* pointRow(int32_t key) {
    // The key is widened to int64_t for the lookup. The result is null for a key the table does
    // not hold, and updateHeroPoint handles that case.
    const auto* row = Proto::findRow<Proto::points_proto>(int64_t{key});
    return row;
}

// The points' share in tenths of a percent, as a decimal without trailing zeros.
std::string tenths(int64_t v) {
    // For example 125 gives "12.5", 120 gives "12" and -5 gives "-0.5". The sign is written
    // separately because -5 / 10 is 0 and would lose it.
    const bool neg = v < 0;
    // Negating in unsigned arithmetic keeps the lowest int64_t value defined, where a plain -v
    // would overflow.
    const uint64_t m = neg ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
    std::string out = (neg ? "-" : "") + std::to_string(m / 10);
    if (m % 10 != 0) {
        out += "." + std::to_string(m % 10);
    }
    return out;
}

} // namespace

// The values that make the shared methods act on the attribute rows. They are filled by position,
// so their order has to follow the declaration of Block. The object is static, so the returned
// reference stays valid for the whole run.
const RoleAddPointPanel::Block& RoleAddPointPanel::attrBlock() {
    static const Block b{false,
                         1,
                         1,
                         3,
                         81,
                         83,
                         6,
                         12,
                         10,
                         "ROLE_LANGUAGE_POINT_ATTR_CANNOT_EXTENT_STR",
                         "HERO_LORD_POINT_NOATTR_STR",
                         "MULTI_USE_TIPS_ADDATTR"};
    return b;
}

// The same set of values for the potential rows, in the same order as in attrBlock. The leading
// true is what rows, leftLabel and refreshRow branch on.
const RoleAddPointPanel::Block& RoleAddPointPanel::potentialBlock() {
    static const Block b{true,
                         2,
                         2,
                         4,
                         82,
                         84,
                         7,
                         13,
                         11,
                         "ROLE_LANGUAGE_POINT_PRO_CANNOT_EXTENT_STR",
                         "HERO_LORD_POTETIAL_NOATTR_STR",
                         "MULTI_USE_TIPS_ADD_POTENTRIALATTR"};
    return b;
}

// Gives 0 when no hero is set, so callers can compare or log the id without a check of their own.
int64_t RoleAddPointPanel::heroId() const {
    return p_heroData ? p_heroData->getValueInt64(A::ATTR_ID) : 0;
}

// A null hero is turned away before anything is stored, so an earlier hero stays in place.
// drawWhenReady relies on this when it reads p_heroData without a test.
void RoleAddPointPanel::setData(const World::BaseDataPtr& heroData) {
    if (!heroData) {
        LoggerHelper::Error("RoleAddPointPanel: given no hero; nothing shown");
        return;
    }
    RoleBasePanel::setData(heroData);
    dataCame([this] { build(); });
}

void RoleAddPointPanel::drawWhenReady() {
    if (m_expPanel) {
        m_expPanel->setData(p_heroData);
    }
    widget::setText(m_topTipLb.get(), lan(p_heroData->IsHeroLord() ? "HERO_LORD_LANGUAGE_POINT_TOP_TIP_STR"
                                                                   : "ROLE_LANGUAGE_POINT_TOP_TIP_STR"));
    widget::show(m_tips.get(), false);
    // Both flags together make this the full reload, the only kind that also writes the names and
    // descriptions of the rows.
    updateHeroPoint(true, true);
    if (m_grid) {
        m_grid->setContainerSize(460, 1282);
        m_grid->MoveRelative(0.0f);
    }
    // In show-only mode the left counts, the add buttons of both blocks and the reset button are
    // hidden, so no point can be placed or reset from here. The rows themselves and their press
    // tips stay.
    if (Global::use<RoleManager>().getIsOnlyShow()) {
        widget::show(m_attrLeftGroup.get(), false);
        widget::show(m_potentialLeftGroup.get(), false);
        for (BaseAdd* row : rows(attrBlock())) {
            widget::show(row->addButton.get(), false);
        }
        for (BaseAdd* row : rows(potentialBlock())) {
            widget::show(row->addButton.get(), false);
        }
        widget::show(m_resetBtn ? m_resetBtn->gameObject() : nullptr, false);
    }
}

// Looks up the widgets by their path in the prefab and wires the buttons. A widget that is not
// found leaves its field null, and the code that uses the field later has to allow for that.
void RoleAddPointPanel::build() {
    GameObject* content = widget::childAt(gameObject(), "node/contentview/content");
    if (!content) {
        LoggerHelper::Error("RoleAddPointPanel: no node/contentview/content; nothing shown");
        return;
    }
    if (GameObject* exp = content->findChild("expnode")) {
        m_expPanel = exp->GetOrAddComponent<RoleAddPointExpPanel>();
    }
    GameObject* point = content->findChild("pointnode");
    m_topTipLb = widget::labelAt(point, "titlebgsp/titleLb");
    m_pointTip = widget::childAt(point, "ItempointTip");
    widget::show(m_pointTip.get(), false);
    m_tips = widget::childAt(point, "Tips");
    widget::show(m_tips.get(), false);
    if (GameObject* reset = widget::childAt(point, "resetbtn")) {
        m_resetBtn = reset->GetOrAddComponent<engine::ui::UIButton>();
        m_resetBtn->setDisabledColor(BLACK_COLOR);
        widget::setText(widget::labelAt(reset, "btnLb"), lan("ROLE_LANGUAGE_POINT_RESET_TITLE_STR"));
        widget::onClick(reset, this, [](RoleAddPointPanel& p) { p.onResetPoint(); });
    }
    GameObject* top = widget::childAt(point, "Top");
    widget::setText(widget::labelAt(top, "attrbgsp/introceLb"), lan("ROLE_LANGUAGE_POINT_ATTR_ADD_TITLE_STR"));
    widget::setText(widget::labelAt(top, "allattr/allstrLb"), lan("ROLE_LANGUAGE_POINT_LEFT_POINT_STR"));
    m_attrLeftGroup = widget::childAt(top, "allattr");
    m_attrLeftLb = widget::labelAt(top, "allattr/pointLb");
    GameObject* bottom = widget::childAt(point, "Bottom");
    widget::setText(widget::labelAt(bottom, "potentialbgsp/introceLb"),
                    lan("ROLE_LANGUAGE_POINT_POTENT_ADD_TITLE_STR"));
    widget::setText(widget::labelAt(bottom, "allattr/allstrLb"), lan("ROLE_LANGUAGE_POINT_LEFT_POINT_STR"));
    m_potentialLeftGroup = widget::childAt(bottom, "allattr");
    m_potentialLeftLb = widget::labelAt(bottom, "allattr/pointLb");

    m_grid = content->AddComponent<QVGridList>();
    // The content scrolls in its view under a drag; its size is set when a hero is shown.
    setUpGrid(*m_grid, {.direction = QVGridList::ScrollDirection::VERTICAL, .changePageDis = 50});
    m_grid->init();

    // The vector gets its full size before any row is wired, because rows() hands out pointers to
    // its elements and a later resize could leave them dangling.
    m_addAttrs.resize(ADDPOINT_ATTR_NUM);
    for (int32_t i = 0; i < ADDPOINT_ATTR_NUM; ++i) {
        AddAttrComp& row = m_addAttrs[static_cast<size_t>(i)];
        // The objects in the prefab are numbered from 1 and the vector from 0, so element 0
        // belongs to "addAttr1".
        GameObject* go = widget::childAt(top, "addAttr" + std::to_string(i + 1));
        buildRow(row, go, false);
        row.curLabel = widget::labelAt(go, "lastLb");
    }
    m_addPotential.resize(ADDPOINT_POTENTIAL_NUM);
    for (int32_t i = 0; i < ADDPOINT_POTENTIAL_NUM; ++i) {
        AddPotentialComp& row = m_addPotential[static_cast<size_t>(i)];
        GameObject* go = widget::childAt(bottom, "addP" + std::to_string(i + 1));
        buildRow(row, go, true);
        row.name = widget::labelAt(go, "desstrLb");
        row.detail = widget::labelAt(go, "namestrLb");
    }
}

// Wires what both kinds of row share: the label, the two press areas and the add button. A missing
// object leaves a row with null widgets, yet the row keeps its place in the vector, so the later
// ones still match their numbers.
void RoleAddPointPanel::buildRow(BaseAdd& row, GameObject* go, bool potential) {
    row.rowGo = go;
    if (!go) {
        return;
    }
    row.addLebel = widget::labelAt(go, "addLb");
    row.attrObj = go->findChild("attrstrLb");
    row.attrBgGo = go->findChild("bgsp");
    // The button and drag callbacks hold this reference and test it on each call instead of using
    // a bare this, so a call that arrives once the panel is gone does nothing.
    engine::Ref<RoleAddPointPanel> self(this);
    auto pressDrag = [this, self](GameObject* obj, void (RoleAddPointPanel::*onPress)(GameObject*, bool)) {
        if (!obj) {
            return;
        }
        // A drag that starts on the row scrolls the content, and hides the tip its press shows.
        widget::onRowPress(obj, this, [onPress, g = engine::Ref<GameObject>(obj)](RoleAddPointPanel& p, bool pressed) {
            (p.*onPress)(g.get(), pressed);
        });
        // A drag calls the same handler as a press, with pressed false, which is the branch that
        // hides the tip.
        engine::ui::UIEventListener::get(obj)->onDrag = [self, onPress](GameObject* g, engine::Vector2) {
            if (self) {
                (self.get()->*onPress)(g, false);
            }
        };
    };
    // The label shows the explaining text of the row; the background, wired next, shows its normal
    // and super point counts.
    pressDrag(row.attrObj.get(), &RoleAddPointPanel::onPressIcon);
    pressDrag(row.attrBgGo.get(), &RoleAddPointPanel::onPressPoint);
    if (GameObject* btn = go->findChild("addbtn")) {
        row.addButton = btn;
        // The press action only places a point locally, and the finish action sends it. Both are
        // needed for one tap to reach the server.
        auto* lp = btn->GetOrAddComponent<QVLongPressButton>();
        if (potential) {
            btn->GetOrAddComponent<engine::ui::UIButton>()->setDisabledColor(BLACK_COLOR);
            lp->p_pressAction = [self](GameObject* g, bool l) {
                if (self) {
                    self->onClickCapAdd(g, l);
                }
            };
            lp->p_finishAction = [self](GameObject* g, bool l) {
                if (self) {
                    self->onPressCapFinish(g, l);
                }
            };
        } else {
            lp->p_pressAction = [self](GameObject* g, bool l) {
                if (self) {
                    self->onClickAttrAdd(g, l);
                }
            };
            lp->p_finishAction = [self](GameObject* g, bool l) {
                if (self) {
                    self->onPressAttrFinish(g, l);
                }
            };
        }
    }
}

// Gives the rows of one block as base pointers in display order. They point into the member
// vectors, so use them at once and do not keep them across a resize.
std::vector<BaseAdd*> RoleAddPointPanel::rows(const Block& block) {
    std::vector<BaseAdd*> out;
    if (block.potential) {
        for (auto& r : m_addPotential) {
            out.push_back(&r);
        }
    } else {
        for (auto& r : m_addAttrs) {
            out.push_back(&r);
        }
    }
    return out;
}

BaseAdd* RoleAddPointPanel::rowOf(const Block& block, GameObject* button) {
    for (BaseAdd* row : rows(block)) {
        // The test on button keeps a null argument from matching a row whose own add button was
        // not found.
        if (button && row->addButton.get() == button) {
            return row;
        }
    }
    return nullptr;
}

UILabel* RoleAddPointPanel::leftLabel(const Block& block) const {
    return block.potential ? m_potentialLeftLb.get() : m_attrLeftLb.get();
}

// The shown hero's own record comes from HeroInfoManager, that of an inspected player from
// CheckOtherManager. The panel does not own the record and fetches it anew for each reload; null
// means there is none.
const qz_net::hero_points* RoleAddPointPanel::pointRecord() const {
    if (Global::use<RoleManager>().getIsSelf()) {
        return Global::use<HeroInfoManager>().getHeroPointInfo(heroId());
    }
    return Global::use<CheckOtherManager>().getOtherHeroPointInfo(heroId());
}

// Reloads one or both blocks from the record: first the left counts, then the cleared rows, then
// the points in record order. Each reloaded row loses its pending points, and the left count
// returns to the record's value, so the two stay in step.
void RoleAddPointPanel::updateHeroPoint(bool isUpdateAttr, bool isUpdatePotential) {
    if (!templateHasCome() || !p_heroData) {
        return;
    }
    const qz_net::hero_points* record = pointRecord();
    // Without a record both left counts become 0, so onClickAdd finds nothing to place.
    if (!record) {
        m_fullPointAttr = 0;
        m_fullPointPotential = 0;
        LoggerHelper::ErrorF("RoleAddPoint but null Id:{}", heroId());
        return;
    }
    if (isUpdateAttr) {
        m_fullPointAttr = record->left_attr_point;
        widget::setText(m_attrLeftLb.get(), std::to_string(m_fullPointAttr));
    }
    if (isUpdatePotential) {
        m_fullPointPotential = record->left_potential_point;
        widget::setText(m_potentialLeftLb.get(), std::to_string(m_fullPointPotential));
    }
    const bool both = isUpdateAttr && isUpdatePotential;
    // A reloaded block starts empty, so that a row the record no longer fills (a shorter list, or
    // another hero shown) does not keep the points of before.
    auto clear = [](BaseAdd& row) {
        row.basePoint = 0;
        row.basesuperPoint = 0;
        row.addPointTmp = 0;
        row.addsuperPointTmp = 0;
    };
    if (isUpdateAttr) {
        for (BaseAdd* row : rows(attrBlock())) {
            clear(*row);
            refreshRow(*row, false);
        }
    }
    if (isUpdatePotential) {
        for (BaseAdd* row : rows(potentialBlock())) {
            clear(*row);
            refreshRow(*row, true);
        }
    }
    size_t attrAt = 0;
    size_t potentialAt = 0;
    // Rows are filled by position: the first attribute point of the record goes to the first
    // attribute row, the second to the next, and likewise for potential. The key is stored on the
    // row, so the order of the record decides which row shows which point.
    for (const qz_net::point_data& p : record->points) {
        const auto* row = pointRow(p.attr_effect_id);
        // A point whose key has no table row is not counted as basic and so lands among the
        // potential rows, with its texts left as they were.
        const bool basic = row && row->type == static_cast<int32_t>(RoleDefine::RolePointType::ATTR);
        BaseAdd* target = nullptr;
        if (basic) {
            if (attrAt >= m_addAttrs.size()) {
                LoggerHelper::ErrorF("RoleAddPointPanel: attribute point {} has no row; ignored", p.attr_effect_id);
                continue;
            }
            // The counter moves on before the block's flag is tested, so positions are counted
            // alike in full and partial reloads.
            target = &m_addAttrs[attrAt++];
            if (!isUpdateAttr) {
                continue;
            }
        } else {
            if (potentialAt >= m_addPotential.size()) {
                LoggerHelper::ErrorF("RoleAddPointPanel: potential point {} has no row; ignored", p.attr_effect_id);
                continue;
            }
            target = &m_addPotential[potentialAt++];
            if (!isUpdatePotential) {
                continue;
            }
        }
        target->attrkey = p.attr_effect_id;
        target->basePoint = p.point;
        target->basesuperPoint = p.super_point;
        target->addPointTmp = 0;
        if (row) {
            if (basic) {
                target->tips = std::string(row->tips);
            } else if (both) {
                // The cast holds because target was taken from m_addPotential whenever basic is
                // false.
                auto* pot = static_cast<AddPotentialComp*>(target);
                widget::setText(pot->name.get(), std::string(row->desc));
                widget::setText(pot->detail.get(), std::string(row->detail));
                target->tips = std::string(row->tips);
            }
            if (both) {
                widget::setText(target->attrObj ? target->attrObj->GetComponent<UILabel>() : nullptr,
                                std::string(row->detail) + lan("Common_ChineseMaohao_STR"));
            }
        }
        refreshRow(*target, !basic);
    }
    refreshResetBtn();
}

// Writes what the points on a row add, pending ones included, so a tap shows at once. For
// attribute rows it also writes the value the hero has without these points.
void RoleAddPointPanel::refreshRow(const BaseAdd& row, bool potential) {
    // A row may be drawn before the record has given it a key, so a missing table row is allowed
    // here. The value per point is then 0 and the row shows an added value of 0.
    const auto* proto = Proto::findRow<Proto::points_proto>(row.attrkey, Proto::mayLack);
    const int64_t per = proto ? proto->addvalue : 0;
    // The sum is done in 64 bits, so neither adding the four counts nor multiplying by the value
    // per point overflows 32 bits.
    const int64_t shown = per * (int64_t{row.basePoint} + row.addPointTmp + row.basesuperPoint + row.addsuperPointTmp);
    if (potential) {
        // Potential is held in tenths of a percent: 25 points at 5 each make 125, shown as
        // "+12.5%".
        widget::setText(row.addLebel.get(), "+" + tenths(shown) + "%");
        return;
    }
    widget::setText(row.addLebel.get(), "+" + std::to_string(shown));
    // Keys 6 and 7 of the points table map to force and magic; any other key in an attribute row
    // falls to endurance.
    const int32_t key = row.attrkey == 6 ? A::ATTR_FORCE : row.attrkey == 7 ? A::ATTR_MAGIC : A::ATTR_ENDURANCE;
    const int64_t value = p_heroData ? p_heroData->get(key).toInt64() : 0;
    const auto& attr = static_cast<const AddAttrComp&>(row);
    // Only recorded points are subtracted, as the pending ones are not yet in the hero's value.
    // With a value of 500, 2 per point, 30 normal and 10 super points this shows 420 beside "+80";
    // 5 pending points change only the second, to "+90".
    widget::setText(attr.curLabel.get(), std::to_string(value - per * (int64_t{row.basePoint} + row.basesuperPoint)));
}

// Reset is enabled once any row of either block holds recorded normal or super points. Pending
// points do not count.
void RoleAddPointPanel::refreshResetBtn() {
    if (!m_resetBtn) {
        return;
    }
    bool any = false;
    for (BaseAdd* row : rows(attrBlock())) {
        any = any || row->basePoint != 0 || row->basesuperPoint != 0;
    }
    for (BaseAdd* row : rows(potentialBlock())) {
        any = any || row->basePoint != 0 || row->basesuperPoint != 0;
    }
    if (any) {
        m_resetBtn->setHoverColor(engine::Color::white());
        m_resetBtn->setDefaultColor(engine::Color::white());
    } else {
        m_resetBtn->setHoverColor(BLACK_COLOR);
        m_resetBtn->setDisabledColor(BLACK_COLOR);
        m_resetBtn->setDefaultColor(BLACK_COLOR);
    }
    m_resetBtn->setIsEnabled(any);
}

// The most points one row may take: the level for a hero, twice the level for the lord, so level
// 45 gives 45 or 90. Without a hero it is 0, which makes the checks built on it refuse.
int32_t RoleAddPointPanel::levelCap() const {
    if (!p_heroData) {
        return 0;
    }
    const int64_t level = p_heroData->get(A::ATTR_LEVEL).toInt64();
    // The clamp works on the 64-bit value before the cast, so a large level cannot wrap to a
    // negative cap.
    return static_cast<int32_t>(std::clamp<int64_t>(p_heroData->IsHeroLord() ? level * 2 : level, 0, INT32_MAX));
}

// Tells whether one more normal point fits on a row that already holds n. With a cap of 90, 89
// passes and 90 does not.
bool RoleAddPointPanel::checkNormal(const Block& block, int32_t n, bool tip) const {
    // Reaching NORMAL_POINT_MAX is refused without a tip even when tip is set, because
    // onPressFinish then goes on to try super points.
    if (n > NORMAL_POINT_MAX - 1) {
        return false;
    }
    if (n < levelCap()) {
        return true;
    }
    if (tip) {
        const bool lord = p_heroData && p_heroData->IsHeroLord();
        Global::use<FlyWordManager>().showSystemTips(lan(lord ? block.lordTip : block.heroTip));
    }
    return false;
}

// Tells whether one more super point fits. The super points have a limit of their own, and
// together with the normal points they must stay below the level cap: with a cap of 90, 60 normal
// and 29 super pass, 60 and 30 do not.
bool RoleAddPointPanel::checkSuper(const Block& block, int32_t b, int32_t s, bool tip) const {
    if (s >= NORMAL_POINT_MAX) {
        if (tip) {
            Global::use<FlyWordManager>().showSystemTips(lan("MAX_ADD_SUPER_POINT_LIMIT_TIPS", {"1000"}));
        }
        return false;
    }
    // Widened before adding, so that two large counts cannot overflow.
    if (int64_t{b} + s < levelCap()) {
        return true;
    }
    if (tip) {
        const bool lord = p_heroData && p_heroData->IsHeroLord();
        Global::use<FlyWordManager>().showSystemTips(lan(lord ? block.lordTip : block.heroTip));
    }
    return false;
}

bool RoleAddPointPanel::checkCanAddAttr(int32_t n, bool tip) const {
    return checkNormal(attrBlock(), n, tip);
}
bool RoleAddPointPanel::checkCanAddPotentialAttr(int32_t n, bool tip) const {
    return checkNormal(potentialBlock(), n, tip);
}
bool RoleAddPointPanel::checkCanAddSuperAttr(int32_t b, int32_t s, bool tip) const {
    return checkSuper(attrBlock(), b, s, tip);
}
bool RoleAddPointPanel::checkCanAddSuperPotential(int32_t b, int32_t s, bool tip) const {
    return checkSuper(potentialBlock(), b, s, tip);
}

void RoleAddPointPanel::onClickAttrAdd(GameObject* button, bool isLongPress) {
    onClickAdd(attrBlock(), button, isLongPress);
}
void RoleAddPointPanel::onPressAttrFinish(GameObject* button, bool isLongPress) {
    onPressFinish(attrBlock(), button, isLongPress);
}
void RoleAddPointPanel::onClickCapAdd(GameObject* button, bool isLongPress) {
    onClickAdd(potentialBlock(), button, isLongPress);
}
void RoleAddPointPanel::onPressCapFinish(GameObject* button, bool isLongPress) {
    onPressFinish(potentialBlock(), button, isLongPress);
}

// Places a single point locally on a tap while 1 to 9 are left. With 10 or more it does nothing,
// since onPressFinish then asks for an amount. Long presses are ignored by both handlers.
void RoleAddPointPanel::onClickAdd(const Block& block, GameObject* button, bool isLongPress) {
    if (isLongPress ||
        !Global::use<FunctionOpenManager>().checkandFlyTip(FunctionOpenDefine::FUNCTION_OPEN_ID_ADDATTR)) {
        return;
    }
    BaseAdd* row = rowOf(block, button);
    if (!row) {
        return;
    }
    const int32_t have = left(block);
    // Pending points count here, so repeated taps cannot pass the cap before the record is
    // reloaded. The check is silent; onPressFinish is the one that shows tips.
    if (have >= 1 && have <= 9 && checkNormal(block, row->basePoint + row->addPointTmp, false)) {
        dispatchTo(block, *row, 1);
    }
}

// Ends a tap: sends the points placed by onClickAdd, opens the amount chooser, or moves on to
// super points when the normal ones are full.
void RoleAddPointPanel::onPressFinish(const Block& block, GameObject* button, bool isLongPress) {
    if (isLongPress ||
        !Global::use<FunctionOpenManager>().checkandFlyTip(FunctionOpenDefine::FUNCTION_OPEN_ID_ADDATTR)) {
        return;
    }
    BaseAdd* row = rowOf(block, button);
    if (!row) {
        return;
    }
    const int32_t b = row->basePoint;
    const int32_t s = row->basesuperPoint;
    // Only recorded points are checked, unlike in onClickAdd. With a cap of 90 and 89 recorded,
    // the tap has just placed the 90th point; counting it here would refuse to send it.
    const bool normalOk = checkNormal(block, b, true);
    // Super points are tried only when normal ones are refused. As both share the level cap, this
    // can succeed only for a row stopped by NORMAL_POINT_MAX.
    if (!normalOk && !checkSuper(block, b, s, true)) {
        return;
    }
    if (left(block) < 10 || !normalOk) {
        ensureDispatch(block, *row, !normalOk);
        return;
    }
    auto vo = std::make_shared<MultiUseVo>();
    vo->p_type = 0;
    vo->p_currentNum = b;
    // At least 1 here, because normalOk means the recorded points are below the cap. A cap of 90
    // with 60 recorded offers 30.
    vo->p_useLimitNum = levelCap() - b;
    const bool lord = p_heroData && p_heroData->IsHeroLord();
    vo->p_useLimtStr = lan(lord ? block.lordTip : block.heroTip);
    vo->p_haveNum = left(block);
    vo->p_titleStr = lan(block.chooserTitle);
    engine::Ref<RoleAddPointPanel> self(this);
    // The choice arrives later, so the key and the kind of block are captured instead of a pointer
    // to the row, and the row is looked up again then.
    const int32_t key = row->attrkey;
    const bool potential = block.potential;
    // The function type is spelled out because the window arguments travel as std::any, which
    // keeps the exact type put in; a plain lambda would be stored under its own unnamed type.
    std::function<void(int32_t)> chosen = [self, key, potential](int32_t n) {
        RoleAddPointPanel* p = self.get();
        if (!p) {
            return;
        }
        const Block& bl = potential ? potentialBlock() : attrBlock();
        for (BaseAdd* r : p->rows(bl)) {
            if (r->attrkey == key) {
                p->dispatchTo(bl, *r, n);
                p->ensureDispatch(bl, *r, false);
                return;
            }
        }
    };
    // On closing, the label is written again from the stored left count, whatever was chosen or
    // not.
    std::function<void()> closed = [self, potential] {
        if (RoleAddPointPanel* p = self.get()) {
            const Block& bl = potential ? potentialBlock() : attrBlock();
            widget::setText(p->leftLabel(bl), std::to_string(p->left(bl)));
        }
    };
    Global::use<PopWindowManager>().open(W::MULTI_USE_WND, {vo, chosen, std::any(), closed});
}

// Moves n normal points from the left count to the row's pending points and redraws both; with 9
// left and n at 1, 8 remain. It checks neither the cap nor the left count, so the caller must, and
// it sends nothing.
void RoleAddPointPanel::dispatchTo(const Block& block, BaseAdd& row, int32_t n) {
    left(block) -= n;
    widget::setText(leftLabel(block), std::to_string(left(block)));
    row.addPointTmp += n;
    refreshRow(row, block.potential);
    refreshResetBtn();
}

// Sends the pending points of the whole block if there are any. Otherwise the tap is taken as a
// wish for more points: it opens a fitting card from the bag, or leads to buying for normal points
// and to the campaign for super ones.
void RoleAddPointPanel::ensureDispatch(const Block& block, BaseAdd& row, bool super) {
    std::vector<qz_net::point_data> datas;
    for (BaseAdd* r : rows(block)) {
        if (r->addPointTmp != 0 || r->addsuperPointTmp != 0) {
            qz_net::point_data d;
            d.attr_effect_id = r->attrkey;
            // These are the amounts added since the last reload, not the row's totals.
            d.point = r->addPointTmp;
            d.super_point = r->addsuperPointTmp;
            datas.push_back(d);
        }
    }
    if (!datas.empty()) {
        // The pending counts stay on the rows after sending; updateHeroPoint clears them when it
        // reloads the block.
        Global::use<HeroInfoManager>().send_point_dispatch_c2s(heroId(), block.distype, datas, 0);
        return;
    }
    const int32_t buyKind = super ? block.superBuy : block.normalBuy;
    int32_t resultType = 0;
    // Fewer than 1 means that no further point can be bought, and this is tested before the bag so
    // that no card is offered in vain. The call needs resultType, but its value is not used here.
    if (Global::use<HeroInfoManager>().getHeroCanBuyPoint(heroId(), static_cast<RoleDefine::RolePointAddType>(buyKind),
                                                          resultType) < 1) {
        Global::use<FlyWordManager>().showSystemTips(lan("ROLE_LANGUAGE_POINT_EXTENT_BUY_TIP_STR"));
        return;
    }
    auto found = Global::use<ItemManager>().getItemByKeys(
        {ItemFindCondition{ItemAttrKey::ITEM_ATTR_TYPE, ItemValue(static_cast<int32_t>(ItemDefine::ItemType::COST))},
         ItemFindCondition{ItemAttrKey::ITEM_ATTR_DETAILTYPE, ItemValue(super ? block.superCard : block.normalCard)}});
    // A failed search is logged and then handled like an empty bag, so the player still gets to
    // the purchase or the dialog.
    if (!found) {
        LoggerHelper::ErrorF("RoleAddPointPanel: bag search for a point card: {}", found.error().message);
    }
    if (found && !found->empty()) {
        // The first match is used. The explicit int32_t matters because the arguments keep their
        // exact type.
        Global::use<PopWindowManager>().open(W::ITEM_CARD_USE_WND, {super ? block.superCardKind : block.normalCardKind,
                                                                    found->front(), heroId(), int32_t{1}, row.attrkey});
        return;
    }
    if (super) {
        onGoToRealOutPost(block.superBuy);
    } else {
        onBuy(block);
    }
}

// Tests the limit itself, so it can be called without going through ensureDispatch.
void RoleAddPointPanel::onBuy(const Block& block) {
    int32_t resultType = 0;
    if (Global::use<HeroInfoManager>().getHeroCanBuyPoint(
            heroId(), static_cast<RoleDefine::RolePointAddType>(block.normalBuy), resultType) < 1) {
        Global::use<FlyWordManager>().showSystemTips(lan("ROLE_LANGUAGE_POINT_EXTENT_BUY_TIP_STR"));
        return;
    }
    const int64_t hero = heroId();
    const auto types = static_cast<uint8_t>(block.distype);
    // Holds copies of the hero id and the type instead of the panel, so the purchase goes to the
    // hero for whom the window was opened, even if another is shown by then.
    std::function<void(int32_t)> bought = [hero, types](int32_t n) {
        Global::use<HeroInfoManager>().send_point_buy_c2s(hero, types, n, 0);
    };
    Global::use<PopWindowManager>().open(W::FIELD_BUY_LEFT_COUNT_WND,
                                         {int32_t{0}, static_cast<int32_t>(OutPostDefine::OutPostBuyLeftType::BEAUTO),
                                          block.buyTimesType, bought, Args{std::any(hero)}});
}

// Shown when no super card is in the bag. The kind picks only the text of the dialog; its left
// button leads to the campaign in both cases.
void RoleAddPointPanel::onGoToRealOutPost(int32_t kind) {
    if (!Global::use<FunctionOpenManager>().checkandFlyTip(FunctionOpenDefine::FUNCTION_OPEN_ID_REAL_OUTPOST)) {
        return;
    }
    DialogArgs args;
    args.info = lan(kind == static_cast<int32_t>(RoleDefine::RolePointAddType::SUPER_ATTR)
                        ? "POINT_SUPPER_ATTR_UNITEM_TIP_STR"
                        : "POINT_SUPPER_POTENT_UNITEM_TIP_STR");
    args.btnLeftFunc = [](MessageResult) { RolePointHooks::call("campaign", &RolePointServices::onGotoRealLevel); };
    Global::use<DialogManager>().ShowCommonDialog(args);
}

void RoleAddPointPanel::onResetPoint() {
    Global::use<PopWindowManager>().open(W::ROLE_POINT_RESET_WND_NAME, {heroId()});
}

// Moves the tip in height only, to 60 units above the pressed widget; x and z stay as they are.
// The two have different parents, so the position goes through world space into that of the tip's
// parent: a local y of 100 puts the tip at 160.
void RoleAddPointPanel::placeTip(GameObject* tip, GameObject* pressed) {
    if (!tip || !pressed || !tip->transform()->parent()) {
        return;
    }
    const engine::Vector3 world = pressed->transform()->position();
    const engine::Vector3 local = tip->transform()->parent()->InverseTransformPoint(world);
    engine::Vector3 at = tip->transform()->localPosition();
    at.y = local.y + 60.0f;
    tip->transform()->setLocalPosition(at);
}

// Release and drag both arrive with pressed false and hide the tip without looking for the row.
void RoleAddPointPanel::onPressIcon(GameObject* go, bool pressed) {
    if (!pressed) {
        widget::show(m_tips.get(), false);
        return;
    }
    const BaseAdd* found = nullptr;
    for (BaseAdd* row : rows(potentialBlock())) {
        found = found ? found : (row->attrObj.get() == go ? row : nullptr);
    }
    for (BaseAdd* row : rows(attrBlock())) {
        found = found ? found : (row->attrObj.get() == go ? row : nullptr);
    }
    if (!found || !m_tips) {
        return;
    }
    widget::show(m_tips.get(), true);
    UILabel* lb = widget::labelAt(m_tips.get(), "Label");
    widget::setText(lb, found->tips);
    if (auto* sp = m_tips->GetComponent<engine::ui::UISprite>(); sp && lb) {
        // The text has to be processed after it is set and before its width is read, or the
        // background would be sized for the text before it. A printed width of 140 gives a sprite
        // of 160.
        lb->processText();
        sp->setWidth(lb->printedWidth() + 20);
    }
    placeTip(m_tips.get(), go);
}

// Finds the row by its background and shows its normal and super counts, each with the pending
// points added: 12 recorded and 3 pending normal points read as 15.
void RoleAddPointPanel::onPressPoint(GameObject* go, bool pressed) {
    if (!pressed) {
        widget::show(m_pointTip.get(), false);
        return;
    }
    const BaseAdd* found = nullptr;
    for (BaseAdd* row : rows(potentialBlock())) {
        found = found ? found : (row->attrBgGo.get() == go ? row : nullptr);
    }
    for (BaseAdd* row : rows(attrBlock())) {
        found = found ? found : (row->attrBgGo.get() == go ? row : nullptr);
    }
    if (!found || !m_pointTip) {
        return;
    }
    widget::show(m_pointTip.get(), true);
    widget::setText(widget::labelAt(m_pointTip.get(), "origionLb"),
                    lan("POINT_NORMAL_POINT_STR", {std::to_string(found->basePoint + found->addPointTmp)}));
    widget::setText(widget::labelAt(m_pointTip.get(), "itempointLb"),
                    lan("POINT_SUPER_POINT_STR", {std::to_string(found->basesuperPoint + found->addsuperPointTmp)}));
    placeTip(m_pointTip.get(), go);
}

// Type 1 reloads the attribute block; any other value reloads the potential one.
void RoleAddPointPanel::updateLeftPoint(int32_t type) {
    if (type == 1) {
        updateHeroPoint(true, false);
    } else {
        updateHeroPoint(false, true);
    }
}

const TextFamily POINTS_RETURNED_TEXTS{"POINT_ADD_NEW_TYPE_", 1, 2, 1};

// Handles the answer to a point request. With attrs it flies each gained attribute; a null attrs
// means a reset, and the text names the points that came back.
void RoleAddPointPanel::updateHeroPointDispatch(int64_t id, const std::vector<int32_t>& types,
                                                const std::vector<qz_net::kvobject>* attrs) {
    // An answer for a hero other than the shown one is dropped here, guide step included.
    if (!templateHasCome() || id != heroId()) {
        return;
    }
    // Read before the reloads below overwrite them, as the returned points are found by
    // difference: 5 left before and 17 after means 12 came back.
    const int32_t attrBefore = m_fullPointAttr;
    const int32_t potentialBefore = m_fullPointPotential;
    const auto has = [&](int32_t t) { return std::find(types.begin(), types.end(), t) != types.end(); };
    if (has(1)) {
        updateHeroPoint(true, false);
    }
    if (has(2)) {
        updateHeroPoint(false, true);
    }
    if (attrs) {
        for (const qz_net::kvobject& kv : *attrs) {
            Global::use<FlyWordManager>().showAttrTips(static_cast<int32_t>(kv.key),
                                                       World::AttrValue::fromKv(kv.value).toInt64(), -235, 0, true);
        }
        Global::use<RoleManager>().playWin();
    } else {
        const int64_t d1 = int64_t{m_fullPointAttr} - attrBefore;
        const int64_t d2 = int64_t{m_fullPointPotential} - potentialBefore;
        std::string text;
        if (d1 > 0) {
            text += lan(POINTS_RETURNED_TEXTS.key(1), {std::to_string(d1)});
        }
        // A block that returned nothing is left out, and the comma is added only when both have a
        // part.
        if (d2 > 0) {
            if (d1 > 0) {
                text += lan("Common_FUHAO_DOUHAO_STR");
            }
            text += lan(POINTS_RETURNED_TEXTS.key(2), {std::to_string(d2)});
        }
        Global::use<FlyWordManager>().showSystemTips(lan("POINT_ADD_NOTIFY_RESET_SUCCESS", {text}));
    }
    Global::use<GuideManager>().execuitNextGuide();
}

// A level change reloads both blocks, which also drops points placed but not yet sent. Each
// change, the level included, is then passed on to the experience panel.
void RoleAddPointPanel::undateAttr(int32_t attrkey, const World::AttrValue& value, const World::AttrValue& oldValue) {
    if (!templateHasCome()) {
        return;
    }
    if (attrkey == A::ATTR_LEVEL) {
        updateHeroPoint(true, true);
    }
    if (m_expPanel) {
        m_expPanel->undateAttr(attrkey, value, oldValue);
    }
}

// Passed on only once the templates have come and the experience panel was found in the prefab.
void RoleAddPointPanel::onDisCountTagChange() {
    if (templateHasCome() && m_expPanel) {
        m_expPanel->onDisCountTagChange();
    }
}

void RoleAddPointPanel::onIntroduce() {
    Global::use<PopWindowManager>().open(W::EXPLAIN_WND, {static_cast<int32_t>(ExplainDefine::ExplainType::ADDPOINT)});
}

} // namespace kt
