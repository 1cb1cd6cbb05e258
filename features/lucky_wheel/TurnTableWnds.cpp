/*
 * Builds and draws the wheel window and the preview list, and registers both under their names. On
 * opening, setData receives the cell object, init builds the cells, and initWnd draws from the
 * manager's levels and the turntable_proto row. The wheel moves in stages: onClickTurn sends, the
 * reply enters at onTurnSuccess, the tween's end calls onTurnEnd, a pause leads to the reward
 * window, and onCloseRewardWnd flips the cells. The flags m_isplaying, m_isdelaying and
 * m_isturning each cover one stage, and getIsCanAction reads all three to hold back spinning and
 * closing.
 */
#include "features/lucky_wheel/TurnTableWnds.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/ColorDefine.h"
#include "defs/LoadingDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/Instantiate.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/items/BaseItem.h"
#include "features/items/ItemVo.h"
#include "features/login/loading/LoadingManager.h"
#include "features/lucky_wheel/TurnTableManager.h"
#include "tables/RowLookup.h"
#include "tables/wheel_vip_chat.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/text/HtmlUtils.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/RewardWnd.h"
#include "ui/windows/WindowRegistration.h"

#include <cmath>

namespace kt {

namespace {

using W = WndNameDefine;
using engine::GameObject;
using engine::Vector3;
using engine::ui::TweenRotation;
using LT = Module::LoadingDefine::LoadingType;

// Null when the table has no such level, for example level 0 from an empty table; callers then
// leave the cells as they are.
const Proto::turntable_protoItem* wheelRow(int32_t level) {
    const auto* row = Proto::findRow<Proto::turntable_proto>(int64_t{level}, "its wheel shows nothing");
    return row;
}

// Shows entry `i` of a wheel row in an item cell; an entry the row lacks is logged and the cell
// keeps what it showed.
void showEntry(BaseItem* item, const Proto::turntable_protoItem& row, size_t i) {
    if (!item) {
        return;
    }
    // Rewards and counts are parallel lists, so an entry counts only if both reach it: two rewards
    // with one count show entry 0 and reject entry 1.
    if (i >= row.rewards.size() || i >= row.rewardcounts.size()) {
        LoggerHelper::ErrorF("turntable_proto row {} has no reward {} with its count; its cell keeps what it showed",
                             std::string_view(row.id), i + 1);
        return;
    }
    auto vo = std::make_shared<ItemVo>();
    // A failure here is only logged; the cell still receives the vo below instead of keeping its
    // former item.
    if (Status s = vo->initDataByProtoId(row.rewards[i], row.rewardcounts[i], 0); !s) {
        LoggerHelper::ErrorF("lucky wheel: item {} cannot be shown: {}", row.rewards[i], s.error().message);
    }
    item->SetData(vo);
}

// Null when the holder is absent. Callers store that null too, so a cell's index stays its slot
// number minus one.
BaseItem* makeItemCell(GameObject* itemCell, GameObject* parent, float x) {
    if (!parent) {
        return nullptr;
    }
    GameObject* go = itemCell ? engine::Instantiate(itemCell, parent) : GameObject::Create("itemCell", parent);
    go->SetActive(true);
    go->transform()->setLocalPosition({x, 0.0f, 0.0f});
    return go->GetOrAddComponent<BaseItem>();
}

// Adds a fresh tween on each call, so old ones must be removed by the caller. The end points are
// set before resetToBeginning because the reset starts from them.
TweenRotation* startRotation(GameObject* go, Vector3 from, Vector3 to, float duration) {
    auto* t = go->AddComponent<TweenRotation>();
    t->from = from;
    t->to = to;
    t->delay = 0.0f;
    t->duration = duration;
    t->resetToBeginning();
    t->playForward();
    return t;
}

} // namespace

// Six slots share the circle, 60 degrees each, with slot 1 at rest: slot 4 gives 60 x 4 - 60 =
// 180.
int32_t TurnTableWnd::getRotation(int32_t num) {
    return 60 * num - 60;
}

// Equals -(7 x 360 + getRotation(num)): slot 1 gives -2520, slot 4 gives -2700. The sign makes the
// turn clockwise.
float TurnTableWnd::spinEndAngle(int32_t num) {
    return -static_cast<float>(60 * num + 2460);
}

// ---------------------------------------------------------------- wheel window

void TurnTableWnd::init() {
    GameObject* go = gameObject();
    // Holders are numbered from 1 and cells from 0, so itempos1 fills m_itemcells[0], the cell of
    // rewards[0].
    for (int32_t k = 1; k <= SLOTS; ++k) {
        GameObject* holder = widget::childAt(go, "content/itempos" + std::to_string(k));
        m_itemcells.emplace_back(makeItemCell(m_itemcellGo.get(), holder, 0.0f));
    }
    m_rowform = widget::childAt(go, "content/row");
    widget::childAt(go, "content/row/result");
    widget::onClick(widget::childAt(go, "content/row/rowsp"), this, [](TurnTableWnd& s) { s.onClickTurn(); });
    // Not gated by getIsCanAction, so the preview can be opened while the pointer spins or the
    // cells flip.
    widget::onClick(widget::childAt(go, "preBtn"), this,
                    [](auto&) { Global::use<PopWindowManager>().open(W::TURNTABLE_PRE_WND_NAME, Args{}); });
    widget::onRelease(widget::childAt(go, "btnclose"), this, [](TurnTableWnd& s) {
        if (s.getIsCanAction()) {
            closeWindow(W::TURNTABLE_WND_NAME);
        }
    });
    widget::setText(widget::labelAt(go, "titleLb"), lan("ZHUANPAN_TITLE_STR"));
    widget::setText(widget::labelAt(go, "content/row/rowsp/startLb"), lan("ZHUANPAN_START_DRAW_BTN_STR"));
    widget::setText(widget::labelAt(go, "preBtn/btnLb"), lan("Common_Reward_Preview_STR"));
    widget::setText(widget::labelAt(go, "tipsLb"), lan("ZHUANPAN_BOTTOM_TIP_STR"));
}

void TurnTableWnd::setData(GameObject* itemgo) {
    // Stored before init is handed to dataCame, since init copies this object into the six
    // holders.
    m_itemcellGo = itemgo;
    dataCame([this] { init(); });
}

// Relies on init having filled m_itemcells; with no cells, initRewards draws nothing.
void TurnTableWnd::initWnd() {
    updateLeftTimes();
    initRewards();
    updateIsCanPlay();
}

void TurnTableWnd::updateLeftTimes() {
    const TurnTableManager& mgr = Global::use<TurnTableManager>();
    GameObject* go = gameObject();
    widget::setText(widget::labelAt(go, "leftLb"),
                    colored(lan("ZHUANPAN_LEFT_TIMES_STR",
                                {colored(std::to_string(mgr.getLeftTimes()), ColorDefine::BROWNCOLOR_HTML)}),
                            ColorDefine::NORMALDESCOLOR));
    const int32_t next = mgr.getNextOpenLevel();
    GameObject* nextLb = widget::childAt(go, "nextopenLb");
    // With every level reached, the next level is not above the lord's and the label hides: a lord
    // of 40 on a table ending at 30 hides it, a lord of 25 sees 30 announced.
    if (TurnTableManager::lordLevel() < next) {
        widget::show(nextLb, true);
        widget::setText(
            widget::labelAt(go, "nextopenLb"),
            colored(lan("ZHUANPAN_LEFT_NEXTOPEN_STR", {colored(lan("Common_LevelSymbol_Str", {std::to_string(next)}),
                                                               ColorDefine::CONDITIONUNFINISH)}),
                    ColorDefine::NORMALDESCOLOR));
    } else {
        widget::show(nextLb, false);
    }
}

void TurnTableWnd::initRewards() {
    const auto* row = wheelRow(Global::use<TurnTableManager>().getCurrentLevel());
    if (!row) {
        return;
    }
    // Stops at the shorter of row and cells: a row of three rewards fills cells 0 to 2 and leaves
    // the rest untouched.
    for (size_t i = 0; i < row->rewards.size() && i < m_itemcells.size(); ++i) {
        showEntry(m_itemcells[i].get(), *row, i);
    }
}

// Greys the button when the current wheel is above the lord, such as wheel 20 for a lord of 15.
// onClickTurn does not consult this state.
void TurnTableWnd::updateIsCanPlay() {
    auto* sp = widget::spriteAt(gameObject(), "content/row/rowsp");
    if (TurnTableManager::lordLevel() < Global::use<TurnTableManager>().getCurrentLevel()) {
        UIUtils::setSpGray(sp);
    } else {
        UIUtils::setSpNormal(sp);
    }
}

void TurnTableWnd::onClickTurn() {
    // The lord's level is the server's to check: a spin not due comes back as the family's error.
    if (!getIsCanAction()) {
        return;
    }
    // Only sends. The pointer and the flags do not change until the reply reaches onTurnSuccess.
    Global::use<TurnTableManager>().send_turntable_turn_c2s(Global::use<TurnTableManager>().getCurrentLevel());
}

void TurnTableWnd::onTurnSuccess(const qz_net::turntable_turn_s2c& msg) {
    if (!templateHasCome()) {
        return;
    }
    // Set before anything else so that taps are refused from the moment the reply is handled, on
    // the path without a tween as well.
    m_isplaying = true;
    // Copied because the rewards are needed again in onTurnEnd's delayed call, long after this
    // function has returned.
    m_resultdata = msg;
    int32_t num = msg.num;
    if (num < 1 || num > SLOTS) {
        LoggerHelper::ErrorF("lucky wheel: the spin hit slot {}, not one of 1..{}; the pointer stops at the first", num,
                             SLOTS);
        num = 1;
    }
    // Paired with HideLoading in onTurnEnd, which is why the branch without a tween must also go
    // through onTurnEnd.
    if (Global::get<LoadingManager>()) {
        Global::get<LoadingManager>()->ShowLoading(LT::WIAIACTION);
    }
    GameObject* row = m_rowform.get();
    TweenRotation* tween = row ? row->GetComponent<TweenRotation>() : nullptr;
    const float end = spinEndAngle(num);
    if (!tween) {
        // Without the template's tween the pointer goes straight to the slot.
        LoggerHelper::Error("ZhuanPanWnd: the pointer has no rotation tween; the spin ends at once");
        if (row) {
            row->transform()->setLocalEulerAngles({0.0f, 0.0f, end});
        }
        onTurnEnd();
        return;
    }
    // Brings the resting angle into 0 to 360 so that turns from earlier spins don't add up. After
    // slot 4 the pointer rests at -2700; fmod gives -180 and adding 360 gives 180, the same
    // direction, from which the next spin starts.
    float a = std::fmod(row->transform()->localEulerAngles().z, 360.0f);
    if (a < 0.0f) {
        a += 360.0f;
    }
    tween->from = {0.0f, 0.0f, a};
    tween->to = {0.0f, 0.0f, end};
    tween->delay = 0.0f;
    tween->duration = SPIN_SECONDS;
    engine::Ref<TurnTableWnd> self(this);
    // The window may be gone when the tween finishes, so the callback holds a Ref and tests it
    // before use.
    tween->setOnFinished([self] {
        if (self) {
            self->onTurnEnd();
        }
    });
    tween->resetToBeginning();
    tween->playForward();
}

void TurnTableWnd::onTurnEnd() {
    if (Global::get<LoadingManager>()) {
        Global::get<LoadingManager>()->HideLoading(LT::WIAIACTION);
    }
    // Playing ends and delaying begins within this one call, so getIsCanAction never turns true
    // between the spin and the reward window.
    m_isplaying = false;
    updateIsCanPlay();
    // The manager has moved to the next level by now, so the count and next-level label change
    // here, while the cells show the spun wheel until the reward window closes.
    updateLeftTimes();
    m_isdelaying = true;
    engine::Ref<TurnTableWnd> self(this);
    DelayCall(PAUSE_SECONDS, [self] {
        if (!self) {
            return;
        }
        // Cleared before the reward window opens; from here until onCloseRewardWnd the wheel
        // accepts actions.
        self->m_isdelaying = false;
        std::vector<qz_net::rw> rewards = self->m_resultdata ? self->m_resultdata->rewards : std::vector<qz_net::rw>{};
        openRewardWnd(RewardKind::FROM_TURNTABLE, rewards);
    });
}

void TurnTableWnd::showReward(size_t cell, int32_t level) {
    if (cell >= m_itemcells.size()) {
        return;
    }
    if (const auto* row = wheelRow(level)) {
        showEntry(m_itemcells[cell].get(), *row, cell);
    }
}

// Flips each cell in two halves: 0.5 s to edge-on at 90 degrees, where showReward swaps the item
// unseen, then 0.25 s from -90 back to face-on. After the last wheel there is nothing to turn to,
// so the cells stay.
void TurnTableWnd::onCloseRewardWnd() {
    if (!templateHasCome() || Global::use<TurnTableManager>().getIsAllFinish()) {
        return;
    }
    m_isturning = true;
    // Read once and captured, so all cells turn to the same wheel even if the current level
    // changes during the flip.
    const int32_t level = Global::use<TurnTableManager>().getCurrentLevel();
    engine::Ref<TurnTableWnd> self(this);
    bool anyCell = false;
    for (size_t i = 0; i < m_itemcells.size(); ++i) {
        BaseItem* item = m_itemcells[i].get();
        if (!item) {
            continue;
        }
        GameObject* go = item->gameObject();
        // Removes tweens left by an earlier flip, which would otherwise drive the same rotation.
        // The loop ends only because DestroyImmediate takes the component off at once.
        while (auto* old = go->GetComponent<TweenRotation>()) {
            engine::Object::DestroyImmediate(old);
        }
        anyCell = true;
        TweenRotation* first = startRotation(go, {1.0f, 1.0f, 1.0f}, {0.0f, 90.0f, 0.0f}, 0.5f);
        engine::Ref<GameObject> cellGo(go);
        first->setOnFinished([self, cellGo, i, level] {
            if (!self || !cellGo) {
                return;
            }
            self->showReward(i, level);
            startRotation(cellGo.get(), {0.0f, -90.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, 0.25f);
            // Cell 0 speaks for all, since the cells start together with equal durations. The flag
            // drops at the half-way point, while the second half is still running.
            if (i == 0) {
                self->m_isturning = false;
            }
        });
    }
    // With cell 0 missing, no callback would clear the flag and the window would refuse actions
    // for good, so it is cleared here.
    if (!anyCell || !m_itemcells.front()) {
        m_isturning = false;
    }
}

// ---------------------------------------------------------------- preview

void TurnTablePreCell::init() {
    if (is_init) {
        return;
    }
    is_init = true;
}

void TurnTablePreCell::setItemcellGo(GameObject* itemcellgo) {
    init();
    // Cells are made once per row; a repeated call must not add a second set on top of the first.
    if (!m_itemcells.empty()) {
        return;
    }
    m_itemcellgo = itemcellgo;
    GameObject* holder = widget::childAt(gameObject(), "itempos");
    for (int32_t i = 0; i < TurnTableWnd::SLOTS; ++i) {
        // Cells stand 109 apart from x = 0, so the sixth is at 109 x 5 = 545.
        m_itemcells.emplace_back(makeItemCell(itemcellgo, holder, 109.0f * static_cast<float>(i)));
    }
}

void TurnTablePreCell::SetData(const GridData& data) {
    const auto level = data.asNumber();
    if (!level) {
        LoggerHelper::Error("TurnTablePreCell: given something other than a wheel level; the row is left as it is");
        return;
    }
    // GetData and GetDataId report this value, so it is also the id by which the grid finds the
    // row.
    m_level = static_cast<int32_t>(*level);
    init();
    is_havedata = true;
    draw();
}

void TurnTablePreCell::draw() {
    // The title is set before the row lookup, so a level absent from the table still gets its
    // title while its cells keep what they showed.
    widget::setText(widget::labelAt(gameObject(), "titleLb"),
                    lan("ZHUANPAN_PRE_CELL_TITLE_STR", {std::to_string(m_level)}));
    const auto* row = wheelRow(m_level);
    if (!row) {
        return;
    }
    for (size_t i = 0; i < m_itemcells.size() && i < row->rewards.size(); ++i) {
        showEntry(m_itemcells[i].get(), *row, i);
    }
}

void TurnTablePreViewWnd::init() {
    GameObject* go = gameObject();
    widget::setText(widget::labelAt(go, "titleLb"), lan("Common_Reward_Preview_STR"));
    if (QVGridList* grid = addGrid(widget::childAt(go, "contentview/content"), widget::childAt(go, "rewardCell"),
                                   {.direction = QVGridList::ScrollDirection::VERTICAL,
                                    .cellW = 700,
                                    .cellH = 147,
                                    .colNum = 1,
                                    .rowNum = 1,
                                    .startX = 3,
                                    .startY = -57,
                                    .riskDis = -10,
                                    .changePageDis = 150,
                                    .totaladd = false,
                                    .dampen = GridSetup::Dampen{15.0f, 70.0f, 50.0f}})) {
        engine::Ref<TurnTablePreViewWnd> self(this);
        // Hooked up before grid->init() so that cells created from then on pass through it. Each
        // needs its item cells before SetData, because draw only fills the cells that exist.
        grid->OnCreateCell.add([self](GameObject* c) {
            if (!c || !self) {
                return;
            }
            auto* cell = c->GetComponent<TurnTablePreCell>();
            if (!cell) {
                cell = c->AddComponent<TurnTablePreCell>();
            }
            cell->setItemcellGo(self->m_itemcellgo.get());
        });
        grid->init();
        m_grid = grid;
    }
    closeOnRelease(widget::childAt(go, "closeBtn"), W::TURNTABLE_PRE_WND_NAME, CloseSound::Back);
}

void TurnTablePreViewWnd::setData(GameObject* itemcellgo) {
    m_itemcellgo = itemcellgo;
    dataCame([this] { init(); });
}

void TurnTablePreViewWnd::initWnd() {
    if (m_grid) {
        // One grid row for each level, in the ascending order levels() gives.
        m_grid->SetData(toGridData(TurnTableData::levels()));
    }
}

// ---------------------------------------------------------------- registration

void registerTurnTableWindows() {
    using Layouts = std::vector<GameObject*>;
    using M = TurnTableManager;
    // The second layout object is the item cell. If it is absent the result is null, and
    // makeItemCell builds a bare object instead.
    auto itemCell = [](const Layouts& objs) { return objs.size() > 1 ? objs[1] : nullptr; };
    LayoutWindowCalls<TurnTableWnd> wheel;
    wheel.opened = [itemCell](TurnTableWnd& w, const Layouts& objs, const Args&) {
        w.setMyWndname(std::string(W::TURNTABLE_WND_NAME));
        w.setData(itemCell(objs));
    };
    // The member pointer ties the open window to the manager's m_wnd, through which the window is
    // reached elsewhere.
    registerWindow<TurnTableWnd>(W::TURNTABLE_WND_NAME, WindowLayer::Wnd, &M::m_wnd, std::move(wheel));
    LayoutWindowCalls<TurnTablePreViewWnd> pre;
    pre.opened = [itemCell](TurnTablePreViewWnd& w, const Layouts& objs, const Args&) {
        w.setMyWndname(std::string(W::TURNTABLE_PRE_WND_NAME));
        w.setData(itemCell(objs));
    };
    registerWindow<TurnTablePreViewWnd>(W::TURNTABLE_PRE_WND_NAME, WindowLayer::Wnd, &M::m_prewnd, std::move(pre));
}

} // namespace kt
