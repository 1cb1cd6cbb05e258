/*
 * Builds and runs the exchange building's window and the two windows opened from it: one trades
 * chosen heroes for a hero of the player's choice, the other trades sets of heroes for items.
 * Opening a window hands it its data and layouts through setData, which runs init to bind the
 * widgets and create the grid. UpdateUI then fills the widgets from the manager's exchange data,
 * and Update keeps the countdowns moving. Choices travel back through callbacks from the chooser
 * windows, and a confirmed dialog passes the request to the manager. Registration at the end ties
 * each window to the manager's reference, through which replies refresh it.
 */
#include "features/hero_growth/exchange/HeroExchangeWnd.h"

#include "core/log/LoggerHelper.h"
#include "core/util/TimeUtils.h"
#include "defs/ColorDefine.h"
#include "defs/ExplainDefine.h"
#include "defs/GameValueDefine.h"
#include "defs/HeroExchangeDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/Instantiate.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "features/city/BuildingUtil.h"
#include "features/hero_growth/reborn/HeroRebornRules.h"
#include "features/heroes/HeroInfoManager.h"
#include "features/items/BaseItem.h"
#include "features/items/ItemChooseWnd.h"
#include "features/items/ItemPopupSupport.h"
#include "features/login/serverlist/ServerDataTimeManager.h"
#include "features/mounts/RideChooseWnd.h"
#include "features/mounts/RideWindows.h"
#include "features/player/MultiUseWnd.h"
#include "features/recruiting/NewBarManager.h"
#include "features/recruiting/NewBarRoleCell.h"
#include "tables/FixedRows.h"
#include "tables/RowLookup.h"
#include "tables/hero_growth.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/grid/RowTaps.h"
#include "ui/text/HtmlUtils.h"
#include "ui/utils/UIUtils.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/DialogManager.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/WindowRegistration.h"

#include <algorithm>
#include <fmt/format.h>

namespace kt {

using engine::GameObject;
using engine::ui::UILabel;
using widget::labelAt;
using widget::setText;
using widget::show;
using W = WndNameDefine;

namespace {

// This is both the number of slots shown and the number of heroes an exchange needs: fewer are
// refused and more are cut off.
constexpr int32_t MAX_CHOOSE = HeroExchangeDefine::HERO_EXCHANGE_MAX_CHOOSE_NUM;
constexpr engine::Color COUNT_MET{0, 1, 0, 1};
constexpr engine::Color COUNT_SHORT{1, 0, 0, 1};
constexpr engine::Color LABEL_GREY{0.5f, 0.5f, 0.5f, 1};
constexpr engine::Color LABEL_BLACK{0, 0, 0, 1};

int32_t exchangeCDLeft() {
    return Global::use<HeroExchangeManager>().data().getExchangeCDLeftTime();
}

// A head cell copied from the layout under `pos`, hidden until it has a hero.
NewBarRoleCell* makeHeadCell(GameObject* layout, GameObject* pos, bool level, bool stars) {
    // Returns null when the layout or the place is missing, so callers must check the cell before
    // they fill it.
    if (!layout || !pos) {
        return nullptr;
    }
    GameObject* copy = engine::Instantiate(layout, pos);
    copy->transform()->setLocalScale(engine::Vector3(1, 1, 1));
    copy->transform()->setLocalPosition(engine::Vector3(0, 0, 0));
    auto* cell = copy->AddComponent<NewBarRoleCell>();
    cell->p_isshowLevel = level;
    cell->p_isshowStar = stars;
    cell->p_isshowName = false;
    cell->p_canClick = false;
    copy->SetActive(false);
    return cell;
}

// Accepts null, because a cell whose layout or place was missing is kept as a null reference.
void showCell(QVBaseCell* cell, bool on) {
    show(cell ? cell->gameObject() : nullptr, on);
}

void showLabel(UILabel* label, bool on) {
    show(label ? label->gameObject() : nullptr, on);
}

// The heroes the attribute exchange counts: untouched copies (level 1, never advanced, no bought points).
int32_t qualifyingCount(int32_t protoId) {
    return Global::use<HeroInfoManager>().getCountByProtoId(protoId, true);
}

// A text in the hint colour with its number in green.
std::string hintText(const std::string& key, const std::string& value) {
    // The value is coloured first and then placed in the sentence, so its green sits inside the
    // hint colour of the text around it.
    return HtmlUtils::getWidgetColorText(
        UIUtils::lanStr(key, {HtmlUtils::getWidgetColorText(value, ColorDefine::NUM_GREEN_COLOR_STR)}),
        ColorDefine::HINT_BLUE_TEXT_COLOR_STR);
}

} // namespace

// ---------------------------------------------------------------- the building window

void HeroExchangeMainWnd::setData(const BaseBuildingVoPtr& record, GameObject* levelUpLayout, GameObject* leftLayout,
                                  GameObject* infoLayout) {
    if (!record) {
        LoggerHelper::Error("HeroExchangeMainWnd: opened without the building's record; nothing shown");
        return;
    }
    // The record has to be kept before init runs, because init reads the building type from it for
    // the title.
    keepBuildingLayouts(record, levelUpLayout, leftLayout, infoLayout);
    firstDataCame([this] { init(); });
}

void HeroExchangeMainWnd::init() {
    GameObject* root = gameObject();
    bindBuildingFrame();
    m_heroExchangeBtn = root->findChild("heroExchangeBtn");
    m_heroExchangeLb = labelAt(root, "heroExchangeBtn/nameLb");
    m_attrExchangeBtn = root->findChild("attrExchangeBtn");
    m_attrExchangeLb = labelAt(root, "attrExchangeBtn/nameLb");
    m_tipsLb = labelAt(root, "tipsLb");
    using Wnd = HeroExchangeMainWnd;
    widget::onClick(m_heroExchangeBtn.get(), this,
                    [](Wnd&) { Global::use<PopWindowManager>().open(W::HEROEXCHANGE_WND_NAME, {}); });
    widget::onClick(m_attrExchangeBtn.get(), this,
                    [](Wnd&) { Global::use<PopWindowManager>().open(W::HEROATTREXCHANGE_WND_NAME, {}); });
    closeOnRelease(m_closeBtn.get(), W::HEROEXCHANGE_MAIN_WND_NAME, CloseSound::Back);
    setText(m_titleLb.get(), BuildingUtil::getBuildingName(m_data->p_buildtype));
    setText(m_attrExchangeLb.get(), UIUtils::lanStr("HERO_ATTR_EXCHANGE_NAME"));
    setText(m_heroExchangeLb.get(), UIUtils::lanStr("HERO_EXCHANGE_NAME"));
    setText(m_tipsLb.get(), UIUtils::lanStr("BUILDING_HERO_EXCXHANGE_TIPS_NAME"));
}

// ---------------------------------------------------------------- the exchange slot

void HeroExchangeCell::_Awake() {
    QVBaseCell::_Awake();
    build();
}

// The grid may hand over layouts and data before the copy is first active.
void HeroExchangeCell::build() {
    // _Awake, InitHeroCell and SetData all call this, in whichever order the grid brings them.
    // Without the guard each call would bind the parts and attach the tap handler again.
    if (is_init) {
        return;
    }
    GameObject* root = gameObject();
    m_bgSp = root->findChild("bgsp");
    m_addSp = root->findChild("bgsp/addsp");
    m_selectedRolePosGo = root->findChild("bgsp/rolepos");
    // A drag that starts on a slot moves the list; a tap stays with the slot.
    widget::onRowClick(m_bgSp.get(), this, [](HeroExchangeCell& c) { c.onClick(); });
    is_init = true;
}

void HeroExchangeCell::InitHeroCell(GameObject* layout) {
    build();
    // One head per slot: a second call would otherwise put another copy on top of the first. If
    // the layout was missing the head stays null, and a later call may still make it.
    if (m_selectedHeroCell) {
        return;
    }
    p_baseRoleCellGo = layout;
    m_selectedHeroCell = makeHeadCell(layout, m_selectedRolePosGo.get(), true, true);
    // Data may have come before the head existed; showing again here fills the new head with it.
    show();
}

void HeroExchangeCell::SetData(const GridData& data) {
    build();
    m_data = data.as<HeroExchangeCellVo>();
    // An empty data value is a normal empty slot and passes silently; only data of another type is
    // reported. Either way the slot shows no hero.
    if (!m_data && static_cast<bool>(data)) {
        LoggerHelper::Error("HeroExchangeCell: the data is not a slot");
    }
    is_havedata = true;
    show();
}

void HeroExchangeCell::show() {
    const World::BaseDataPtr hero = m_data ? m_data->p_heroData : nullptr;
    // The head is filled before it is made visible, so a reused slot does not flash its former
    // hero. Without a hero the head is hidden and keeps its old content.
    if (hero && m_selectedHeroCell) {
        m_selectedHeroCell->SetData(hero);
    }
    showCell(m_selectedHeroCell.get(), hero != nullptr);
}

// The id is the slot's index, not the hero's id, so it stays the same when another hero is put in
// the slot.
GridDataId HeroExchangeCell::GetDataId() {
    return m_data ? GridDataId(int64_t{m_data->p_index}) : GridDataId();
}

// The slot only reports its index; the window opens the chooser and keeps the choice.
void HeroExchangeCell::onClick() {
    if (m_data && p_chooseFunc) {
        p_chooseFunc(m_data->p_index);
    }
}

// ---------------------------------------------------------------- the exchange window

void HeroExchangeWnd::setData(HeroExchangeData* data, GameObject* headLayout) {
    if (!data) {
        LoggerHelper::Error("HeroExchangeWnd: opened without the exchange data; nothing shown");
        return;
    }
    // The pointer leads into the manager's own data and is not owned here. It and the head layout
    // are stored before init runs, since init copies the layout for the result head and hands it
    // to the slots.
    m_data = data;
    m_baseRoleCellGo = headLayout;
    firstDataCame([this] { init(); });
}

void HeroExchangeWnd::init() {
    GameObject* root = gameObject();
    m_titleLb = labelAt(root, "titleLb");
    m_explainBtn = root->findChild("detailBtn");
    m_explainLb = labelAt(root, "detailBtn/btnLb");
    m_closeBtn = root->findChild("btnClose");
    m_exchangeBtn = root->findChild("unpackBtn");
    m_exchangeLb = labelAt(root, "unpackBtn/unpackBtnLb");
    m_resultBg = root->findChild("resultRoleCell/bgsp");
    m_resultRolePos = root->findChild("resultRoleCell/bgsp/rolepos");
    m_cdTimeLb = labelAt(root, "cdTimeLb");
    m_clearCD = root->findChild("unpackBtn/ClearCD");
    m_clearCDLb = labelAt(root, "unpackBtn/ClearCD/clearCDLb");
    m_clearCDCostLb = labelAt(root, "unpackBtn/ClearCD/clearCDCostLb");
    // Nothing acts on the clear node, so it stays hidden rather than offer a price nobody can pay.
    show(m_clearCD.get(), false);

    using Wnd = HeroExchangeWnd;
    widget::onClick(m_explainBtn.get(), this, [](Wnd& w) { w.onExplain(); });
    widget::onRelease(m_closeBtn.get(), this, [](Wnd& w) { w.onClose(); });
    widget::onClick(m_resultBg.get(), this, [](Wnd& w) { w.onClickResultHero(); });
    widget::onClick(m_exchangeBtn.get(), this, [](Wnd& w) { w.onHeroExchange(); });
    setText(m_titleLb.get(), UIUtils::lanStr("HERO_EXCHANGE_NAME"));
    setText(m_exchangeLb.get(), UIUtils::lanStr("HERO_EXCAHNGE_BTN_NAME"));
    setText(m_explainLb.get(), UIUtils::lanStr("Common_Explain_STR"));

    m_chooseHeroIDs.clear();
    // May be null when the layout or the place is missing; updateResult then leaves the result
    // empty.
    m_resultCell = makeHeadCell(m_baseRoleCellGo.get(), m_resultRolePos.get(), true, true);

    GameObject* tmpl = root->findChild("SelectRoleCell");
    GameObject* content = root->findChild("slotList/content");
    if (tmpl && content) {
        // The template sits in the window's own layout, so it is hidden and only the copies the
        // grid makes from it are seen.
        show(tmpl, false);
        auto* grid = content->AddComponent<QVGridList>();
        setUpGrid(*grid, {.direction = QVGridList::ScrollDirection::HORIZONTAL,
                          .cellW = 153,
                          .cellH = 100,
                          .colNum = 1,
                          .rowNum = 1,
                          .startX = 98,
                          .startY = -56,
                          .changePageDis = 50,
                          .canDrag = false,
                          .cellPrefabObj = tmpl});
        // The grid and its slots keep these callbacks, so they hold a checked reference rather
        // than a bare pointer to the window and do nothing once the window is gone.
        engine::Ref<Wnd> self(this);
        grid->OnCreateCell.add([self](GameObject* go) {
            Wnd* w = self.get();
            auto* cell = go->GetOrAddComponent<HeroExchangeCell>();
            if (!w) {
                return;
            }
            cell->InitHeroCell(w->m_baseRoleCellGo.get());
            cell->p_chooseFunc = [self](int32_t slot) {
                if (self) {
                    self->onClickSelectHero(slot);
                }
            };
        });
        // The cell callback is attached before this call, so cells made from here on get their
        // head and their tap function.
        grid->init();
        m_grid = grid;
    } else {
        LoggerHelper::Error("HeroExchangeWnd: no \"slotList/content\" or no \"SelectRoleCell\"");
    }
}

void HeroExchangeWnd::UpdateUI() {
    if (!templateHasCome()) {
        return;
    }
    // A successful exchange leads here, and the chosen ids then name heroes already given away.
    // Both choices are dropped before the slots and the result are redrawn, so the old set cannot
    // be sent again.
    m_chooseHeroIDs.clear();
    m_resultHeroID = 0;
    updateSlots();
    updateResult();
    UpdateCDUI();
}

void HeroExchangeWnd::updateSlots() {
    if (!m_grid) {
        return;
    }
    GridDataList slots;
    // The grid gets the full number of slots, also when nothing is chosen. With two heroes chosen,
    // slots 0 and 1 carry them and the remaining ones get a record without a hero, which keeps
    // them on show and ready for a tap.
    for (int32_t i = 0; i < MAX_CHOOSE; ++i) {
        auto vo = std::make_shared<HeroExchangeCellVo>();
        vo->p_index = i;
        if (static_cast<size_t>(i) < m_chooseHeroIDs.size() && Global::get<HeroInfoManager>()) {
            vo->p_heroData = Global::use<HeroInfoManager>().getHeroDataById(m_chooseHeroIDs[static_cast<size_t>(i)]);
        }
        slots.push_back(GridData(vo));
    }
    m_grid->SetData(std::move(slots));
}

void HeroExchangeWnd::updateResult() {
    // A result id of 0 means that no hero has been picked yet.
    if (m_resultHeroID == 0 || !m_resultCell) {
        showCell(m_resultCell.get(), false);
        return;
    }
    // The player need not own the wanted hero, so it is drawn from its table row instead of being
    // looked up among the player's heroes.
    m_resultCell->SetData(HeroExchangeRules::tableOnlyHero(m_resultHeroID));
    showCell(m_resultCell.get(), true);
}

void HeroExchangeWnd::UpdateCDUI() {
    const bool running = Global::use<HeroExchangeManager>().IsInHeroExchangeCD();
    // The button is touched only when its state is out of step: enabled while the cooldown runs,
    // or disabled while it does not. In both cases isEnabled equals `running`.
    if (auto* btn = m_exchangeBtn ? m_exchangeBtn->GetComponent<engine::ui::UIButton>() : nullptr;
        btn && btn->isEnabled() == running) {
        btn->setIsEnabled(!running);
    }
    // Written on a change only: outside a cooldown this runs every frame.
    if (UILabel* lb = m_exchangeLb.get()) {
        const engine::Color color = running ? LABEL_GREY : ColorDefine::BTN_LB_COLOR;
        const engine::Color outline = running ? LABEL_BLACK : ColorDefine::BTN_LB_OUTLINE_COLOR;
        if (!(lb->color() == color)) {
            lb->setColor(color);
        }
        if (!(lb->effectColor() == outline)) {
            lb->setEffectColor(outline);
        }
    }
    showLabel(m_cdTimeLb.get(), running);
    setCDLeftTime();
}

void HeroExchangeWnd::setCDLeftTime() {
    // The time left is read once, so the countdown text and the price are worked out from the same
    // second.
    const int32_t left = exchangeCDLeft();
    setText(m_cdTimeLb.get(), reborn::cooldownText("HERO_EXCHANGE_CD_TIPS", left));
    setText(m_clearCDCostLb.get(), std::to_string(HeroExchangeRules::clearCDCost(left)));
}

void HeroExchangeWnd::Update() {
    HeroExchangeView::Update();
    if (!templateHasCome()) {
        return;
    }
    // Outside a cooldown the whole state is checked again on each frame. This is what enables the
    // button and hides the countdown when the time runs out, as no message is needed for that.
    if (!Global::use<HeroExchangeManager>().IsInHeroExchangeCD()) {
        UpdateCDUI();
        return;
    }
    const int32_t now = TimeUtils::GetTime();
    // During a cooldown the texts are rewritten only when the clock value has moved on, not on
    // each frame.
    if (now > m_lastTime) {
        m_lastTime = now;
        setCDLeftTime();
    }
}

void HeroExchangeWnd::onClickSelectHero(int32_t slot) {
    m_chooseHeroIndex = slot;
    auto vo = std::make_shared<RideChooseWndData>();
    if (Global::get<NewBarManager>()) {
        vo->p_alldatas = Global::use<NewBarManager>().GetAllCanExchangeHeros();
    }
    // The chooser starts from the present choice and returns a complete list, so a tap on any slot
    // edits the whole set and not just that slot.
    vo->p_hadchooseIds = m_chooseHeroIDs;
    vo->p_maxChooseNum = MAX_CHOOSE;
    engine::Ref<HeroExchangeWnd> self(this);
    // The chooser may answer after this window has gone; the reference is tested before the choice
    // is handed over.
    vo->p_chooseCall = [self](const std::vector<int64_t>& ids) {
        if (self) {
            self->onChooseCallBack(ids);
        }
    };
    vo->p_type = static_cast<int32_t>(GameValueDefine::CHOOSE_HERO_TYPE::HERO_EXCHANGE);
    Global::use<PopWindowManager>().open(WndNameDefine::RIDE_CHOOSE_WND_NAME, {vo});
}

void HeroExchangeWnd::onChooseCallBack(const std::vector<int64_t>& ids) {
    // The new list replaces the old one, it is not added to it. A wanted hero picked earlier stays
    // picked; onHeroExchange counts the heroes again before anything is sent.
    m_chooseHeroIDs = ids;
    if (m_chooseHeroIDs.size() > static_cast<size_t>(MAX_CHOOSE)) {
        LoggerHelper::ErrorF("HeroExchangeWnd: {} heroes chosen, only the first {} are given", m_chooseHeroIDs.size(),
                             MAX_CHOOSE);
        m_chooseHeroIDs.resize(static_cast<size_t>(MAX_CHOOSE));
    }
    updateSlots();
}

void HeroExchangeWnd::onClickResultHero() {
    // The wanted hero can be picked only once the full number of heroes to give has been chosen.
    if (m_chooseHeroIDs.size() < static_cast<size_t>(MAX_CHOOSE)) {
        Global::use<FlyWordManager>().showSystemTips(UIUtils::lanStr("HERO_EXCHANGE_CHOOSE_COST_NOTICE"));
        return;
    }
    auto vo = std::make_shared<ItemChooseVo>();
    vo->p_type = ItemChooseVo::HeroExchange;
    engine::Ref<HeroExchangeWnd> self(this);
    vo->p_chooseCallBack = [self](int32_t protoId) {
        if (self) {
            self->onChooseResultHeroCallBack(protoId);
        }
    };
    vo->hadChooseIDs = m_chooseHeroIDs;
    Global::use<PopWindowManager>().open(W::ITEM_CHOOSE_WND, {nullptr, false, vo});
}

// Picking the wanted hero only changes the preview; nothing is sent until the exchange is
// confirmed.
void HeroExchangeWnd::onChooseResultHeroCallBack(int32_t protoId) {
    m_resultHeroID = protoId;
    updateResult();
}

void HeroExchangeWnd::onHeroExchange() {
    // The checks follow the order in which the player fills the window: first the heroes to give,
    // then the wanted hero. Each of the two has its own tip, while a running cooldown ends the
    // call without one, since the countdown is already on show.
    if (m_chooseHeroIDs.size() < static_cast<size_t>(MAX_CHOOSE)) {
        Global::use<FlyWordManager>().showSystemTips(UIUtils::lanStr("HERO_EXCHANGE_CHOOSE_COST_NOTICE"));
        return;
    }
    if (m_resultHeroID == 0) {
        Global::use<FlyWordManager>().showSystemTips(UIUtils::lanStr("HERO_EXCHANGE_CHOOSE_TARGET_NOTICE"));
        return;
    }
    if (Global::use<HeroExchangeManager>().IsInHeroExchangeCD()) {
        return;
    }
    // The dialog works on copies, so what it sends is what was chosen when it opened. A refresh
    // may clear the window's choices, or the window may close, while the dialog is up.
    const std::vector<int64_t> ids = m_chooseHeroIDs;
    const int32_t result = m_resultHeroID;
    Global::use<DialogManager>().showDialog(
        UIUtils::lanStr("HERO_EXCHANGE_NOTICE"),
        [ids, result](MessageResult) { Global::use<HeroExchangeManager>().HeroExchange(ids, result); }, nullptr);
}

void HeroExchangeWnd::onExplain() {
    Global::use<PopWindowManager>().open(W::EXPLAIN_WND,
                                         {static_cast<int32_t>(ExplainDefine::ExplainType::HERO_EXCHANGE)});
}

void HeroExchangeWnd::onClose() {
    closeWindow(W::HEROEXCHANGE_WND_NAME);
}

// ---------------------------------------------------------------- the attribute exchange entry

void HeroAttrExchangeCell::_Awake() {
    QVBaseCell::_Awake();
    build();
}

// The grid may hand over layouts and data before the copy is first active.
void HeroAttrExchangeCell::build() {
    if (is_init) {
        return;
    }
    GameObject* root = gameObject();
    m_bgSp = root->findChild("bgsp");
    // A drag on the entry moves the list.
    widget::dragsList(m_bgSp.get());
    // The layout numbers its places from 1 and the list from 0, so RoleCell1 has index 0. A label
    // that is not found still takes its place in the list as null, which keeps the later ones
    // aligned.
    for (size_t i = 1; i <= HERO_PLACES; ++i) {
        m_numLbList.emplace_back(labelAt(root, fmt::format("RoleCell{}/NumLb", i)));
    }
    m_exchangeBtn = root->findChild("exchangeBtn");
    m_exchangeLb = labelAt(root, "exchangeBtn/btnLb");
    widget::onRowClick(m_exchangeBtn.get(), this, [](HeroAttrExchangeCell& c) { c.onExchange(); });
    setText(m_exchangeLb.get(), UIUtils::lanStr("HERO_EXCAHNGE_BTN_NAME"));
    is_init = true;
}

void HeroAttrExchangeCell::InitHeroCell(GameObject* headLayout, GameObject* itemLayout) {
    build();
    // A flag is used instead of a look at the cells, because these may rightly be null when a
    // layout or a place is missing. A second run would append further cells and shift the indexes.
    if (m_cellsMade) {
        return;
    }
    m_cellsMade = true;
    GameObject* root = gameObject();
    for (size_t i = 1; i <= HERO_PLACES; ++i) {
        m_heroCellList.emplace_back(
            makeHeadCell(headLayout, root->findChild(fmt::format("RoleCell{}/rolePos", i)), false, false));
    }
    for (size_t i = 1; i <= REWARD_PLACES; ++i) {
        GameObject* pos = root->findChild(fmt::format("ItemPos{}", i));
        BaseItem* item = nullptr;
        if (itemLayout && pos) {
            GameObject* copy = engine::Instantiate(itemLayout, pos);
            copy->transform()->setLocalScale(engine::Vector3(1, 1, 1));
            copy->transform()->setLocalPosition(engine::Vector3(0, 0, 0));
            item = copy->AddComponent<BaseItem>();
            copy->SetActive(false);
        }
        // Null is added too, so that index i always stands for the place numbered i + 1.
        m_itemCellList.emplace_back(item);
    }
    // Data that came before the heads and items were made could fill only the labels; drawing
    // again completes the entry.
    if (is_havedata) {
        initUI();
    }
}

void HeroAttrExchangeCell::SetData(const GridData& data) {
    build();
    m_data = data.as<qz_net::attr_exchange>();
    // An empty value clears the entry without a message; data of another type clears it as well
    // but is logged.
    if (!m_data && static_cast<bool>(data)) {
        LoggerHelper::Error("HeroAttrExchangeCell: the data is not an exchange entry");
    }
    is_havedata = true;
    initUI();
}

void HeroAttrExchangeCell::initUI() {
    // The grid reuses cells, so everything is hidden first. An entry with two heroes would
    // otherwise keep the third head of the entry shown before it.
    for (auto& c : m_heroCellList) {
        showCell(c.get(), false);
    }
    for (auto& c : m_itemCellList) {
        showCell(c.get(), false);
    }
    for (auto& lb : m_numLbList) {
        showLabel(lb.get(), false);
    }
    if (!m_data) {
        // Without an entry the number goes back to 0, so onExchange answers with the tip instead
        // of using an older count.
        m_exchangeNum = 0;
        return;
    }
    const std::vector<int32_t>& heroes = m_data->hero_list;
    // Every hero the entry asks for counts, also one without a place on the cell.
    m_exchangeNum = HeroExchangeRules::exchangeNumber(heroes, qualifyingCount);
    // The surplus heroes are only left undrawn. They still limit the number above, so an entry can
    // be refused although each hero on show is met.
    if (heroes.size() > HERO_PLACES) {
        LoggerHelper::ErrorF("attribute exchange entry {} asks for {} heroes; the cell shows {}", m_data->id,
                             heroes.size(), HERO_PLACES);
    }
    for (size_t i = 0; i < heroes.size() && i < HERO_PLACES; ++i) {
        const int32_t count = qualifyingCount(heroes[i]);
        if (i < m_numLbList.size()) {
            if (UILabel* lb = m_numLbList[i].get()) {
                // Owned against needed, one copy of each hero: two qualifying copies read 2/1 in
                // green, none reads 0/1 in red.
                setText(lb, fmt::format("{}/{}", count, 1));
                lb->setColor(count > 0 ? COUNT_MET : COUNT_SHORT);
                showLabel(lb, true);
            }
        }
        // Before InitHeroCell has run this list is empty, so only the labels are filled;
        // InitHeroCell draws the entry again later.
        if (i < m_heroCellList.size() && m_heroCellList[i]) {
            m_heroCellList[i]->SetData(HeroExchangeRules::tableOnlyHero(heroes[i]));
            showCell(m_heroCellList[i].get(), true);
        }
    }
    // The server's entry names the heroes but the rewards come from the table row with the same
    // id. Without that row the heroes and their counts stay on show and the reward places stay
    // hidden.
    const auto* row =
        Proto::findRow<Proto::hero_attr_exchange_proto>(int64_t{m_data->id}, "the entry shows no rewards");
    if (!row) {
        return;
    }
    if (row->rewards.size() > REWARD_PLACES) {
        LoggerHelper::ErrorF("attribute exchange entry {} grants {} rewards; the cell shows {}", m_data->id,
                             row->rewards.size(), REWARD_PLACES);
    }
    for (size_t i = 0; i < row->rewards.size() && i < m_itemCellList.size(); ++i) {
        BaseItem* cell = m_itemCellList[i].get();
        ItemVoPtr item = item_popup::tableItem(row->rewards[i], 1, 0);
        // A reward that gives no item leaves its own place empty; the later ones do not move up.
        if (cell && item) {
            cell->SetData(item);
            showCell(cell, true);
        }
    }
}

GridDataId HeroAttrExchangeCell::GetDataId() {
    return m_data ? GridDataId(int64_t{m_data->id}) : GridDataId();
}

void HeroAttrExchangeCell::onExchange() {
    // The number was worked out when the entry was last drawn, and 0 covers both a missing hero
    // and an entry that asks for none.
    if (!m_data || m_exchangeNum <= 0) {
        Global::use<FlyWordManager>().showSystemTips(UIUtils::lanStr("EXCHANGE_ATTR_NOT_ENOUGH"));
        return;
    }
    MultiUseVo vo;
    vo.p_haveNum = m_exchangeNum;
    vo.p_titleStr = UIUtils::lanStr("MULTIUSE_HERO_ATTR_EXCAHNGE");
    vo.p_useLimitNum = m_exchangeNum;
    vo.p_willCloseWnd = false;
    // The id and the limit are copied, because the cell may be given another entry while the
    // amount window is open.
    const int32_t id = m_data->id;
    const int32_t most = m_exchangeNum;
    MultiUseWnd::Chosen chosen = [id, most](int32_t count) {
        // With a limit of 3, the counts 1 to 3 go on to the dialog, while 0 and 4 are logged and
        // dropped.
        if (count < 1 || count > most) {
            LoggerHelper::ErrorF("attribute exchange {}: a count of {} is outside 1..{}", id, count, most);
            return;
        }
        Global::use<DialogManager>().showDialog(
            UIUtils::lanStr("HERO_EXCHANGE_NOTICE"),
            [id, count](MessageResult) {
                // The amount window was told not to close itself, so it is hidden here, once the
                // exchange has been confirmed.
                Global::use<PopWindowManager>().hide(W::MULTI_USE_WND, {});
                Global::use<HeroExchangeManager>().heroAttrExchange(id, count);
            },
            nullptr);
    };
    Global::use<PopWindowManager>().open(W::MULTI_USE_WND, {vo, chosen});
}

// ---------------------------------------------------------------- the attribute exchange window

void HeroAttrExchangeWnd::setData(HeroExchangeData* data, GameObject* headLayout, GameObject* itemLayout) {
    if (!data) {
        LoggerHelper::Error("HeroAttrExchangeWnd: opened without the exchange data; nothing shown");
        return;
    }
    // The data pointer and both layouts are stored before init runs, since the cells made by the
    // grid copy their heads and items from them.
    m_data = data;
    m_heroCellGo = headLayout;
    m_itemCellgo = itemLayout;
    dataCame([this] { init(); });
}

void HeroAttrExchangeWnd::init() {
    GameObject* root = gameObject();
    m_titleLb = labelAt(root, "titleLb");
    m_explainBtn = root->findChild("detailBtn");
    m_explainLb = labelAt(root, "detailBtn/btnLb");
    m_closeBtn = root->findChild("btnClose");
    m_refreshBtn = root->findChild("refreshBtn");
    m_refreshLb = labelAt(root, "refreshBtn/btnLb");
    m_refreshTimeLb = labelAt(root, "RefreshTimeLb");
    m_refreshCountLb = labelAt(root, "RefreshCountLb");
    m_cellGo = root->findChild("AttrExchangeCell");
    m_refreshCost = root->findChild("RefreshCost");
    m_refreshCostLb = labelAt(root, "RefreshCost/refreshCostLb");
    m_noticeLb = labelAt(root, "NoticeLb");

    using Wnd = HeroAttrExchangeWnd;
    widget::onClick(m_explainBtn.get(), this, [](Wnd& w) { w.onExplain(); });
    widget::onRelease(m_closeBtn.get(), this, [](Wnd& w) { w.onClose(); });
    widget::onClick(m_refreshBtn.get(), this, [](Wnd& w) { w.onRefresh(); });
    setText(m_titleLb.get(), UIUtils::lanStr("HERO_ATTR_EXCHANGE_NAME"));
    setText(m_refreshLb.get(), UIUtils::lanStr("Common_Refresh_Str"));
    setText(m_explainLb.get(), UIUtils::lanStr("Common_Explain_STR"));
    const auto* settings = Proto::fixed_rows::HERO_EXCHANGE_SETTINGS.find("no free refreshes and no refresh price");
    // The price is a fixed setting, so it is written once here; UpdateUI only decides whether it
    // is seen. A missing settings row shows 0.
    setText(m_refreshCostLb.get(), std::to_string(settings ? settings->refresh_gold : 0));
    setText(m_noticeLb.get(), UIUtils::lanStr("HERO_ATTR_EXCHANGE_NOTICE"));

    GameObject* content = root->findChild("entryList/content");
    if (m_cellGo && content) {
        show(m_cellGo.get(), false);
        auto* grid = content->AddComponent<QVGridList>();
        setUpGrid(*grid, {.direction = QVGridList::ScrollDirection::VERTICAL,
                          .cellW = 153,
                          .cellH = 130,
                          .colNum = 1,
                          .rowNum = 1,
                          .startX = 439,
                          .startY = -72,
                          .changePageDis = 50,
                          // The entries forward their drags: a list longer than its view scrolls to
                          // its last entry.
                          .cellPrefabObj = m_cellGo.get()});
        engine::Ref<Wnd> self(this);
        grid->OnCreateCell.add([self](GameObject* go) {
            auto* cell = go->GetOrAddComponent<HeroAttrExchangeCell>();
            // The layouts are read from the window at the moment a cell is made, and are skipped
            // when the window has gone.
            if (Wnd* w = self.get()) {
                cell->InitHeroCell(w->m_heroCellGo.get(), w->m_itemCellgo.get());
            }
        });
        grid->init();
        m_grid = grid;
    } else {
        LoggerHelper::Error("HeroAttrExchangeWnd: no \"entryList/content\" or no \"AttrExchangeCell\"");
    }
}

void HeroAttrExchangeWnd::UpdateUI() {
    if (!dataHasCome() || !m_data) {
        return;
    }
    const auto* settings = Proto::fixed_rows::HERO_EXCHANGE_SETTINGS.find("no free refresh is left");
    // A missing settings row counts as no free refreshes, so the price is shown instead of the
    // free count.
    m_leftRefreshCount = HeroExchangeRules::freeRefreshesLeft(settings ? settings->daily_times : 0,
                                                              m_data->GetAttrExchangeRefreshCount());
    // The price and the free count exclude each other: with 3 a day and 2 used the count shows 1,
    // and after the third refresh the price takes its place.
    const bool free = m_leftRefreshCount > 0;
    show(m_refreshCost.get(), !free);
    showLabel(m_refreshCountLb.get(), free);
    setText(m_refreshCountLb.get(), hintText("ATTR_EXCHANGE_FREE_REFRESH", std::to_string(m_leftRefreshCount)));
    if (m_grid) {
        GridDataList entries;
        for (const qz_net::attr_exchange& e : m_data->GetAttrExchangeHeros()) {
            // Each cell gets its own copy of the entry. The manager replaces its list when the
            // server renews it, and a pointer into that list would then dangle.
            entries.push_back(GridData(std::make_shared<qz_net::attr_exchange>(e)));
        }
        m_grid->SetData(std::move(entries));
    }
    setRefreshTime();
}

void HeroAttrExchangeWnd::setRefreshTime() {
    // The value put on the label is remembered, so Update can tell whether the label has reached 0
    // yet.
    m_shownLeft = m_data ? m_data->getAttrExchangeRefreshLeftTime() : 0;
    setText(m_refreshTimeLb.get(),
            hintText("ATTR_EXCHANGE_NEXT_REFRESH_TIME", ServerDataTimeManager::getHaveDayInfoTime(m_shownLeft)));
}

void HeroAttrExchangeWnd::Update() {
    HeroExchangeView::Update();
    // Until the window is ready and has its data there is no countdown to keep up.
    if (!templateHasCome() || !m_data) {
        return;
    }
    // Once more after the timer runs out, so the label does not stop on its last second.
    if (m_data->getAttrExchangeRefreshLeftTime() <= 0 && m_shownLeft <= 0) {
        return;
    }
    const int32_t now = TimeUtils::GetTime();
    // At most one rewrite for each step of the clock. If the label shows 1 when the timer reaches
    // 0, the next step writes 0, and after that the check above ends the work.
    if (now > m_lastTime) {
        m_lastTime = now;
        setRefreshTime();
    }
}

// The button needs no check of the free count here. The list and the count on show change when the
// server's update arrives, not on the tap.
void HeroAttrExchangeWnd::onRefresh() {
    // The server judges and charges a refresh beyond the free ones.
    Global::use<HeroExchangeManager>().AttrExchangeRefresh();
}

void HeroAttrExchangeWnd::onExplain() {
    Global::use<PopWindowManager>().open(W::EXPLAIN_WND,
                                         {static_cast<int32_t>(ExplainDefine::ExplainType::HERO_ATTR_EXCHANGE)});
}

void HeroAttrExchangeWnd::onClose() {
    closeWindow(W::HEROATTREXCHANGE_WND_NAME);
}

// ---------------------------------------------------------------- registration

void registerHeroExchangeWindows() {
    using M = HeroExchangeManager;
    using Layouts = std::vector<GameObject*>;
    // A list that is too short gives null instead of an out-of-range read; the windows then do
    // without the heads or items they would have copied.
    auto at = [](const Layouts& objs, size_t i) { return i < objs.size() ? objs[i] : nullptr; };
    LayoutWindowCalls<HeroExchangeMainWnd> main;
    main.opened = [at](HeroExchangeMainWnd& w, const Layouts& objs, const Args& list) {
        // The building's record is the first argument of the open call; without it the window gets
        // null, and setData logs that and shows nothing. The extra layouts start at index 1 of the
        // list.
        w.setData(argAt<BaseBuildingVoPtr>(list, 0, nullptr), at(objs, 1), at(objs, 2), at(objs, 3));
    };
    registerWindow<HeroExchangeMainWnd>(W::HEROEXCHANGE_MAIN_WND_NAME, WindowLayer::Wnd, &M::m_mainwnd,
                                        std::move(main));
    LayoutWindowCalls<HeroExchangeWnd> exchange;
    exchange.opened = [at](HeroExchangeWnd& w, const Layouts& objs, const Args&) {
        // The window gets the address of the manager's own data, so the manager must live at least
        // as long as the window uses it.
        w.setData(&Global::use<HeroExchangeManager>().data(), at(objs, 1));
    };
    // The member named here is the reference the manager refreshes after a successful exchange, so
    // it has to belong to this window and not to the attribute one.
    registerWindow<HeroExchangeWnd>(W::HEROEXCHANGE_WND_NAME, WindowLayer::Wnd, &M::m_wnd, std::move(exchange));
    LayoutWindowCalls<HeroAttrExchangeWnd> attr;
    attr.opened = [at](HeroAttrExchangeWnd& w, const Layouts& objs, const Args&) {
        // The order matters: the head layout is at index 1 and the item layout at index 2,
        // matching the parameters of setData.
        w.setData(&Global::use<HeroExchangeManager>().data(), at(objs, 1), at(objs, 2));
    };
    registerWindow<HeroAttrExchangeWnd>(W::HEROATTREXCHANGE_WND_NAME, WindowLayer::Wnd, &M::m_attrWnd, std::move(attr));
}

} // namespace kt
