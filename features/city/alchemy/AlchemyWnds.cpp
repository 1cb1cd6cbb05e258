/*
 * Draws the alchemy windows and passes their taps to the manager. The main window opens the drug
 * window, whose grid makes one cell per drug line; a cell collects a drug, opens the item's tip or
 * leads to the list of speed-up items. The batch window chooses how many of one item to use and
 * sends the request. Each window is filled by setData, which stores the data before handing init
 * to dataCame, because the drawing code reads it. Countdowns are read from the manager on each
 * redraw, so a window holds no time of its own.
 */
#include "features/city/alchemy/AlchemyWnds.h"

#include "core/log/LoggerHelper.h"
#include "defs/BuildingDefine.h"
#include "defs/ColorDefine.h"
#include "defs/ItemAttrKey.h"
#include "defs/WndNameDefine.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/city/BuildingUtil.h"
#include "features/items/ItemPopupSupport.h"
#include "features/items/ItemUtil.h"
#include "features/login/serverlist/ServerDataTimeManager.h"
#include "tables/RowLookup.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/grid/RowTaps.h"
#include "ui/text/HtmlUtils.h"
#include "ui/utils/UIUtils.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/WindowRegistration.h"

#include <algorithm>

namespace kt {

using engine::GameObject;
using widget::labelAt;
using widget::setText;
using widget::show;
using W = WndNameDefine;

namespace {

// Only the drug of this effect may be sped up.
constexpr int32_t SPEEDUP_DRUG = static_cast<int32_t>(BuildingDefine::BUILDING_EFFECT_ID::PRODUCT_PERCENT_DRUGS_NUM);

// Brings a 64-bit product back into range instead of letting it wrap: 100000 items of 86400
// seconds make 8640000000, which becomes 2147483647.
int32_t clamp32(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

std::optional<int32_t> parsedRowId(std::string_view id) {
    return Proto::decimalId(id);
}

} // namespace

// ---------------------------------------------------------------- AlchemyWnd

void AlchemyWnd::setData(const BaseBuildingVoPtr& record, GameObject* levelUpLayout, GameObject* leftLayout,
                         GameObject* infoLayout) {
    if (!record) {
        LoggerHelper::Error("AlchemyWnd: opened without the building's record; nothing shown");
        return;
    }
    // Has to come before dataCame, since init reads the building type through m_data.
    keepBuildingLayouts(record, levelUpLayout, leftLayout, infoLayout);
    dataCame([this] { init(); });
}

void AlchemyWnd::init() {
    GameObject* root = gameObject();
    bindBuildingFrame();
    m_alchemyBtn = root->findChild("alchemyBtn");
    m_alchemyNameLb = labelAt(root, "alchemyBtn/nameLb");
    m_drugBadgeSp = root->findChild("alchemyBtn/badgeSp");
    m_tipsLb = labelAt(root, "tipsLb");
    m_enhanceBtn = root->findChild("enhanceBtn");
    m_enhanceLb = labelAt(root, "enhanceBtn/nameLb");
    setText(m_titleLb.get(), BuildingUtil::getBuildingName(m_data->p_buildtype));
    setText(m_alchemyNameLb.get(), UIUtils::lanStr("BUILDING_ALCHEMY_EXP_DRUG"));
    setText(m_tipsLb.get(), UIUtils::lanStr("BUILDING_ALCHEMY_TIPS"));
    setText(m_enhanceLb.get(), UIUtils::lanStr("BUILDING_ALCHEMY_ENHANCE_DRUG"));
    // The record travels as argument 0, which is where the drug window's opened call reads it. The
    // handler reads m_data at the tap, not at binding.
    widget::onClick(m_alchemyBtn.get(), this,
                    [](AlchemyWnd& w) { Global::use<PopWindowManager>().open(W::ALCHEMY_DRUG_WND_NAME, {w.m_data}); });
    widget::onClick(m_enhanceBtn.get(), this, [](AlchemyWnd&) {
        Global::use<FlyWordManager>().showSystemTips(UIUtils::lanStr("FIELD_SWAPTEN_IS_NOT_OPEN"));
    });
    closeOnRelease(m_closeBtn.get(), W::ALCHEMYWND_WND_NAME, CloseSound::Back);
}

void AlchemyWnd::UpdateUI() {
    // The manager calls this after each update reply, so the badge goes out once neither drug is
    // ready.
    show(m_drugBadgeSp.get(), Global::use<AlchemyManager>().checkCanGainAnyDurgs());
}

// ---------------------------------------------------------------- drug line

void AlchemyDrugCell::init() {
    GameObject* root = gameObject();
    m_drugNameLb = labelAt(root, "drugNameLb");
    m_gainBtn = root->findChild("gainBtn");
    m_gainbtnLb = labelAt(root, "gainBtn/btnLb");
    m_speedUpNodeGo = root->findChild("speedUpNode");
    m_speedUpBtn = root->findChild("speedUpNode/speedUpBtn");
    m_gainLefTimeHintLb = labelAt(root, "speedUpNode/gainLefTimeHintLb");
    m_gainLefTimeLb = labelAt(root, "speedUpNode/gainLefTimeLb");
    m_unlockNodeGo = root->findChild("unlockNode");
    m_unlockTipsHintLb = labelAt(root, "unlockNode/unlockTipsHintLb");
    m_unlockTipsLb = labelAt(root, "unlockNode/unlockTipsLb");
    m_itemSp = UIUtils::componentAt<engine::ui::UISprite>(root, "itemSp");
    m_infobgSp = UIUtils::componentAt<engine::ui::UISprite>(root, "infobgSp");
    setText(m_gainbtnLb.get(), UIUtils::lanStr("ROBMINE_LANGUAGE_HARVEST_BTN_STR"));
    setText(m_gainLefTimeHintLb.get(), UIUtils::lanStr("BUILDING_GAIN_DRUG_LEFT_TIME"));
    setText(m_unlockTipsHintLb.get(), UIUtils::lanStr("BUILDING_UNLOCK_TIPS"));
    widget::onRowClick(m_gainBtn.get(), this, [](AlchemyDrugCell& c) {
        // Without a record there is nothing to collect, so the tap is ignored. The button's
        // position becomes the start point of the flying reward.
        if (c.m_vo && c.m_vo->p_alchemyOuput) {
            Global::use<AlchemyManager>().gain(c.m_vo->p_alchemyOuput->effect, c.m_gainBtn->transform()->position());
        }
    });
    widget::onRowClick(m_infobgSp ? m_infobgSp->gameObject() : nullptr, this, [](AlchemyDrugCell& c) {
        if (c.m_vo) {
            Global::use<PopWindowManager>().open(W::PROPO_TIP_WND_NAME, {c.m_vo->p_itemid});
        }
    });
    widget::onRowClick(m_speedUpBtn.get(), this, [](AlchemyDrugCell& c) {
        if (c.m_vo) {
            // The effect id tells the opened window which drug the items are for.
            Global::use<PopWindowManager>().open(WndNameDefine::RES_UNENOUGTH_WND_NAME, {c.m_vo->p_effectid, 0, 1});
        }
    });
    m_isinit = true;
}

void AlchemyDrugCell::SetData(const GridData& data) {
    auto vo = data.as<AlchemyDrugCellVo>();
    if (!vo) {
        LoggerHelper::Error("AlchemyExpDrugWnd: a line given no drug; left as it was");
        return;
    }
    // The tap handlers read m_vo when they run, so a cell given new data acts on its current drug
    // without binding them again.
    m_vo = std::move(vo);
    // Runs once per cell; a second run would bind the taps again.
    if (!m_isinit) {
        init();
    }
    initCell();
}

void AlchemyDrugCell::initCell() {
    // Expects m_vo to be set, which SetData ensures before calling.
    const auto& vo = *m_vo;
    if (vo.p_isLock) {
        show(m_gainBtn.get(), false);
        show(m_speedUpNodeGo.get(), false);
        UIUtils::setSpGray(m_itemSp.get());
        UIUtils::setSpGray(m_infobgSp.get());
        show(m_unlockNodeGo.get(), true);
        // The tip joins the building's name and the level that opens the drug; without a building
        // record just the level part follows the space.
        const std::string name = vo.p_buildingVo ? BuildingUtil::getBuildingName(vo.p_buildingVo->p_buildtype) : "";
        setText(m_unlockTipsLb.get(),
                name + " " + UIUtils::lanStr("Common_LevelSymbol_Str", {std::to_string(vo.p_unlockLevel)}));
    } else {
        // A cell can be filled more than once, so the grey look and the unlock tip of an earlier
        // locked state are undone here.
        UIUtils::setSpNormal(m_itemSp.get());
        UIUtils::setSpNormal(m_infobgSp.get());
        show(m_unlockNodeGo.get(), false);
    }
    if (vo.p_alchemyOuput) {
        // Less than one second counts as ready, the same limit canGainDrug uses, so the button and
        // the badge agree.
        if (Global::use<AlchemyManager>().getAlchemyLeftTime(vo.p_effectid) < 1) {
            setReady();
        } else {
            show(m_gainBtn.get(), false);
            show(m_speedUpNodeGo.get(), true);
            show(m_speedUpBtn.get(), vo.p_effectid == SPEEDUP_DRUG);
        }
        setTime();
    }
    // Item id 0 means no drug item was found in the table; the icon and name then stay as they
    // are.
    if (vo.p_itemid != 0) {
        if (m_itemSp) {
            m_itemSp->setSpriteName(ItemUtil::getIconPath(vo.p_itemid));
            UIUtils::changeSpriteToFixNormal(m_itemSp.get(), 1.0f);
        }
        setText(m_drugNameLb.get(), ItemUtil::getItemName(vo.p_itemid));
    }
}

void AlchemyDrugCell::setReady() {
    show(m_gainBtn.get(), true);
    show(m_speedUpNodeGo.get(), false);
}

void AlchemyDrugCell::setTime() {
    if (m_vo && m_vo->p_alchemyOuput) {
        setText(m_gainLefTimeLb.get(), ServerDataTimeManager::getHaveDayInfoTime(
                                           Global::use<AlchemyManager>().getAlchemyLeftTime(m_vo->p_effectid)));
    }
}

void AlchemyDrugCell::Update() {
    // Update can run before the first SetData, when neither the widgets nor the drug are there.
    if (!m_isinit || !m_vo) {
        return;
    }
    // Checked ahead of the tick, so a finished countdown brings up the collect button on the next
    // Update instead of waiting for the next tick.
    if (m_vo->p_alchemyOuput && Global::use<AlchemyManager>().getAlchemyLeftTime(m_vo->p_effectid) < 1) {
        setReady();
        setTime();
        return;
    }
    if (m_tick.due()) {
        setTime();
    }
}

// ---------------------------------------------------------------- AlchemyDrugWnd

void AlchemyDrugWnd::setData(AlchemyData* data, const BaseBuildingVoPtr& record) {
    // A plain pointer to the manager's own data, not a copy, so every UpdateUI sees the latest
    // countdowns. The window does not own it.
    m_data = data;
    m_vo = record;
    dataCame([this] { init(); });
}

void AlchemyDrugWnd::init() {
    GameObject* root = gameObject();
    m_closeBtn = root->findChild("top/CloseBtn");
    closeOnRelease(m_closeBtn.get(), W::ALCHEMY_DRUG_WND_NAME, CloseSound::Back);
    m_titleLb = labelAt(root, "top/titleLb");
    setText(m_titleLb.get(), "");
    m_alchemyDrugCell = root->findChild("drugcell");
    // The template sits inside the window itself, so it is hidden to keep it from showing as an
    // extra line.
    show(m_alchemyDrugCell.get(), false);
    GameObject* content = root->findChild("contentview/content");
    if (content && m_alchemyDrugCell) {
        auto* grid = content->AddComponent<QVGridList>();
        // The start offsets equal half a cell: 420 / 2 = 210 across and -(460 / 2) = -230
        // vertically. Change them together with the cell size.
        setUpGrid(*grid, {.direction = QVGridList::ScrollDirection::HORIZONTAL,
                          .cellW = 420,
                          .cellH = 460,
                          .colNum = 1,
                          .rowNum = 1,
                          .startX = 210,
                          .startY = -230,
                          .totaladd = true,
                          .canDrag = false,
                          .cellPrefabObj = m_alchemyDrugCell.get()});
        // Hooked up before the grid's init, so cells made from then on get their component. The
        // check keeps an object that already has one from getting a second.
        grid->OnCreateCell.add([](GameObject* go) {
            if (!go->GetComponent<AlchemyDrugCell>()) {
                go->AddComponent<AlchemyDrugCell>();
            }
        });
        grid->init();
        m_grid = grid;
    } else {
        LoggerHelper::Error("AlchemyExpDrugWnd: no \"contentview/content\" or no \"drugcell\"");
    }
}

void AlchemyDrugWnd::UpdateUI() {
    // The grid is missing when init did not find its nodes; the error was logged there, so this
    // stays quiet.
    if (!m_grid || !m_data) {
        return;
    }
    // Builds fresh lines each time, because a line holds a copy of its record and would not notice
    // a new server message.
    m_grid->SetData(toGridData(m_data->getAlchemyDataList(m_vo)));
}

// ---------------------------------------------------------------- AlchemyBatchUseWnd

int32_t AlchemyBatchUseWnd::maxCount(int32_t leftSeconds, int32_t secondsPerItem) {
    // The division rounds down and the extra item covers the remainder: 130 seconds left at 60 per
    // item gives 2 + 1 = 3. A negative time counts as 0, and an unknown item time avoids the
    // division and gives 1.
    const int32_t quotient = secondsPerItem > 0 ? std::max(leftSeconds, 0) / secondsPerItem : 0;
    return quotient + 1;
}

int32_t AlchemyBatchUseWnd::heldCount() const {
    // Read from the item record on each call, so the shown count follows any change made to that
    // record.
    return m_data && m_data->p_itemdata ? m_data->p_itemdata->int32Or(ItemAttrKey::ITEM_ATTR_COUNT) : 0;
}

int32_t AlchemyBatchUseWnd::effect() const {
    return m_data && m_data->p_alchemySpeedUpData ? m_data->p_alchemySpeedUpData->effect : 0;
}

void AlchemyBatchUseWnd::setData(const AlchemyBatchUseDataPtr& data) {
    if (!data || !data->p_itemdata || !data->p_alchemySpeedUpData) {
        LoggerHelper::Error("AlchemyMultiUseWnd: opened without the item and its speed-up row; nothing shown");
        return;
    }
    m_data = data;
    // Starts from one again, whatever an earlier opening chose.
    m_willUseCount = 1;
    const auto* row =
        Proto::findRow<Proto::building_alchemy_speedup_proto>(data->p_alchemySpeedUpData->id, Proto::mayLack);
    // A missing row gives 0 seconds per item: the total then shows no time saved, and maxCount
    // allows a single item.
    m_oneReducenum = row ? row->seconds : 0;
    dataCame([this] { init(); });
}

void AlchemyBatchUseWnd::drawWhenReady() {
    // No null checks are needed here: setData returns early unless both the item and its speed-up
    // row are present.
    setText(m_nameLb.get(), ItemUtil::getItemName(m_data->p_itemdata->int32Or(ItemAttrKey::ITEM_ATTR_PROTO)));
    showLeftTime();
    showCount();
}

void AlchemyBatchUseWnd::init() {
    GameObject* root = gameObject();
    m_nodeform = root->findChild("Node");
    GameObject* n = m_nodeform.get();
    // The checks on n keep a missing Node from being dereferenced; the buttons under it are then
    // null.
    m_closeBtn = n ? n->findChild("closeBtn") : nullptr;
    m_nameLb = labelAt(n, "nameLb");
    m_tipsLb = labelAt(n, "tipsLb");
    m_totaltimeLb = labelAt(n, "totaltimeLb");
    m_reduceoneBtn = n ? n->findChild("reduceoneBtn") : nullptr;
    m_reducetenBtn = n ? n->findChild("reducetenBtn") : nullptr;
    m_addoneBtn = n ? n->findChild("addoneBtn") : nullptr;
    m_addtenBtn = n ? n->findChild("addtenBtn") : nullptr;
    m_numLb = labelAt(n, "numLb");
    m_leftTimeLb = labelAt(n, "leftTimeLb");
    m_useBtn = n ? n->findChild("useBtn") : nullptr;
    m_useBtnLb = labelAt(n, "useBtn/btnLb");
    m_cancelbtn = n ? n->findChild("cancelBtn") : nullptr;
    m_cancelbtnLb = labelAt(n, "cancelBtn/btnLb");
    setText(m_tipsLb.get(), UIUtils::lanStr("CONSTRUCT_USE_TIME_CHOOSE_COUNT_STR"));
    setText(m_useBtnLb.get(), UIUtils::lanStr("BUY_MONEY_BTN_STR"));
    setText(m_cancelbtnLb.get(), UIUtils::lanStr("Common_notice_text_0002"));
    // Both add buttons share onAdd, which cuts the step to what is allowed.
    widget::onClick(m_addoneBtn.get(), this, [](AlchemyBatchUseWnd& w) { w.onAdd(1); });
    widget::onClick(m_addtenBtn.get(), this, [](AlchemyBatchUseWnd& w) { w.onAdd(10); });
    widget::onClick(m_reduceoneBtn.get(), this, [](AlchemyBatchUseWnd& w) { w.onReduceOne(); });
    widget::onClick(m_reducetenBtn.get(), this, [](AlchemyBatchUseWnd& w) { w.onReduceTen(); });
    widget::onClick(m_useBtn.get(), this, [](AlchemyBatchUseWnd& w) { w.onUse(); });
    for (GameObject* btn : {m_closeBtn.get(), m_cancelbtn.get()}) {
        closeOnRelease(btn, W::ALCHEMY_SPEED_UP_BATCH_USE_WND, CloseSound::Back);
    }
}

void AlchemyBatchUseWnd::showCount() {
    setText(m_numLb.get(), UIUtils::lanStr("COMMON_FENSHUWITHKUOHAO_STR",
                                           {std::to_string(m_willUseCount), std::to_string(heldCount())}));
    // Widened before multiplying, so that a large count overflows neither the product nor the
    // label's 32-bit value.
    const int32_t total = clamp32(int64_t{m_willUseCount} * m_oneReducenum);
    const std::string time = HtmlUtils::getWidgetColorText(ServerDataTimeManager::getDateTimeMinShowStr(total),
                                                           ColorDefine::NORMALNUMCOLOR_HTML);
    setText(m_totaltimeLb.get(),
            HtmlUtils::getWidgetColorText(UIUtils::lanStr("CONSTRUCT_USE_TIME_TITAL_TIME_STR", {time}),
                                          ColorDefine::HINT_BLUE_TEXT_COLOR_STR));
    // The time left depends on the chosen count as well, so both labels must change together.
    showLeftTime();
}

void AlchemyBatchUseWnd::showLeftTime() {
    // Previews the countdown as it would stand after use. With 130 seconds left and 3 items of 60
    // it is 130 - 180 = -50, shown as 0.
    const int64_t left =
        int64_t{Global::use<AlchemyManager>().getAlchemyLeftTime(effect())} - int64_t{m_willUseCount} * m_oneReducenum;
    setText(m_leftTimeLb.get(),
            UIUtils::lanStr("BUILDING_GAIN_DRUG_LEFT_TIME_1",
                            {ServerDataTimeManager::getHaveDayInfoTime(std::max<int64_t>(0, left))}));
}

void AlchemyBatchUseWnd::onAdd(int32_t n) {
    // Worked out at each tap because the countdown keeps falling, so the limit can shrink while
    // the window is open.
    const int32_t max = maxCount(Global::use<AlchemyManager>().getAlchemyLeftTime(effect()), m_oneReducenum);
    const int32_t held = heldCount();
    const int64_t next = int64_t{m_willUseCount} + n;
    // The count is limited by both the time left and the items held. From 1, adding 10 gives 11;
    // with a limit of 3 and 5 held, the count becomes 3.
    if (next > max || next > held) {
        m_willUseCount = std::min(max, held);
    } else {
        m_willUseCount = static_cast<int32_t>(next);
    }
    showCount();
}

void AlchemyBatchUseWnd::onReduceOne() {
    if (m_willUseCount > 1) {
        --m_willUseCount;
    }
    showCount();
}

void AlchemyBatchUseWnd::onReduceTen() {
    // One is the floor, so 7 goes to 1 rather than -3.
    m_willUseCount = std::max(m_willUseCount - 10, 1);
    showCount();
}

void AlchemyBatchUseWnd::onUse() {
    if (!m_data) {
        return;
    }
    // The table stores the id as text while the request needs a number. On failure the window
    // stays open and nothing is sent.
    const auto id = parsedRowId(m_data->p_alchemySpeedUpData->id);
    if (!id) {
        LoggerHelper::ErrorF("building_alchemy_speedup_proto: row id '{}' is no number; nothing is sent",
                             std::string_view(m_data->p_alchemySpeedUpData->id));
        return;
    }
    // The values are taken before the window is hidden, so the request does not depend on what
    // closing does to its state.
    const int32_t effectId = effect();
    const int32_t count = m_willUseCount;
    const int32_t reduce = clamp32(int64_t{count} * m_oneReducenum);
    Global::use<PopWindowManager>().hide(W::ALCHEMY_SPEED_UP_BATCH_USE_WND, {});
    // The seconds cut go along for the manager's tip and are not part of the message sent to the
    // server.
    Global::use<AlchemyManager>().alchemySpeedupC2s(*id, count, effectId, reduce);
}

void AlchemyBatchUseWnd::Update() {
    if (!readyToDraw()) {
        return;
    }
    if (m_tick.due()) {
        // The countdown label alone is redrawn on the tick; the count and the total change only
        // through the buttons.
        showLeftTime();
    }
}

// ---------------------------------------------------------------- registration

void registerAlchemyWindows() {
    using M = AlchemyManager;
    using Layouts = std::vector<GameObject*>;
    // Returns null for an index past the end, so a layout with fewer objects still opens the
    // window.
    auto at = [](const Layouts& objs, size_t i) { return i < objs.size() ? objs[i] : nullptr; };
    LayoutWindowCalls<AlchemyWnd> main;
    main.opened = [at](AlchemyWnd& w, const Layouts& objs, const Args& list) {
        // A missing or unfitting record arrives as null, which setData logs and refuses.
        w.setData(argAt<BaseBuildingVoPtr>(list, 0, nullptr), at(objs, 1), at(objs, 2), at(objs, 3));
    };
    registerWindow<AlchemyWnd>(W::ALCHEMYWND_WND_NAME, WindowLayer::Wnd, &M::m_alchemywnd, std::move(main));
    WindowCalls<AlchemyDrugWnd> drug;
    drug.opened = [](AlchemyDrugWnd& w, const Args& list) {
        // The address stays valid as long as the manager lives, since the data is a member of it.
        w.setData(&Global::use<AlchemyManager>().data(), argAt<BaseBuildingVoPtr>(list, 0, nullptr));
    };
    registerWindow<AlchemyDrugWnd>(W::ALCHEMY_DRUG_WND_NAME, WindowLayer::Wnd, &M::m_alchemydrugwnd, std::move(drug));
    WindowCalls<AlchemyBatchUseWnd> batch;
    batch.opened = [](AlchemyBatchUseWnd& w, const Args& list) {
        w.setData(argAt<AlchemyBatchUseDataPtr>(list, 0, nullptr));
    };
    registerWindow<AlchemyBatchUseWnd>(W::ALCHEMY_SPEED_UP_BATCH_USE_WND, WindowLayer::Wnd, &M::m_alchemyspeedupwnd,
                                       std::move(batch));
}

} // namespace kt
