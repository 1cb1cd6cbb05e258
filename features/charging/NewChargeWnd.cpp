/*
 * Runs the charge window: four tabs, of which two are lists of charge cells, one is the VIP panel
 * and one the shop panel. setData stores the caller's choice and hands bind to dataCame;
 * drawWhenReady then builds the tabs and selects the first page. Each page is created when it is
 * first shown, and the two lists are refilled on each visit. A refill turns the server's ids into
 * sorted keys and gives them to the grid, whose cells draw themselves. The update methods at the
 * end refresh the page, single cells or the sale badge when the state changes.
 */
#include "features/charging/NewChargeWnd.h"

#include "core/log/LoggerHelper.h"
#include "defs/ChargeDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/charging/ChargeManager.h"
#include "features/charging/ChargeStore.h"
#include "features/charging/NewChargeCell.h"
#include "features/charging/SlgShopPanel.h"
#include "tables/RowIds.h"
#include "tables/RowLookup.h"
#include "tables/charge_gift.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/widgets/TabSupport.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/UIServices.h"

#include <algorithm>

namespace kt {

namespace {

using charge_cell::BLUEPAY;
using charge_cell::MYCARD;
using charge_cell::NORMAL;
using engine::GameObject;

// The order is shared with the buttons btn1 to btn4 and with the pages in updateShowPanel. Moving
// an entry here alone would put a caption on the wrong page.
constexpr const char* TAB_KEYS[4] = {"CHARGE_LANGUAGE_WND_TITLE_STR", "CHARGE_LANGUAGE_NEWWND_TITLE_STR",
                                     "ITEM_LANGUAGE_FORM_VIP_STR", "SLG_SHOP_TAG_BTN_STR"};
constexpr const char* TAB_SELECTED = "zuoyeqian_dangqian";
constexpr const char* TAB_NORMAL = "zuoyeqian_changtai";

// The list order: table order in steps of 10^8 for the game's packs, MyCard packs at 3x10^8 plus
// their price, BluePay first.
int64_t sortValue(const ChargeCellKey& k) {
    // An order of 2 gives 200000000 and a MyCard pack priced 150 gives 300000150, so game packs up
    // to order 3 come before the MyCard packs and those from order 4 on usually after. The product
    // is formed in 64 bits because an order of 22 would overflow an int32_t. A pack without a row
    // gets 0 and moves to the front.
    if (k.type == NORMAL) {
        const auto* row = Proto::findRow<Proto::recharge_proto>(k.chargeid, Proto::mayLack);
        return row ? int64_t{row->order} * 100000000 : 0;
    }
    if (k.type == MYCARD) {
        const auto* row = Proto::findRow<Proto::mycard_recharge_proto>(k.chargeid, Proto::mayLack);
        return row ? int64_t{row->price} + 300000000 : 300000000;
    }
    return 0;
}

} // namespace

// Builds the keys of one list from the server's ids. isChest selects group purchases, otherwise
// everything else is taken. With BluePay on, the charge list consists of its two entries alone and
// the server's ids are not looked at.
std::vector<ChargeCellKey> chargeListKeys(const std::vector<int32_t>& serverIds, bool isChest,
                                          const StoreSwitches& switches) {
    std::vector<ChargeCellKey> keys;
    if (switches.bluePay && !isChest) {
        return {{BLUEPAY, 1}, {BLUEPAY, 2}};
    }
    for (int32_t id : serverIds) {
        if (ChargeManager::getIsGrouppurchaseByChargeId(id) != isChest) {
            continue;
        }
        if (switches.myCard) {
            // Plain gold packs are sold as MyCard packs there.
            const auto* row = Proto::findRow<Proto::recharge_proto>(id, Proto::mayLack);
            // Cards and group purchases stay in the list under MyCard. An id without a row is
            // dropped here, because its type cannot be told.
            if (!row || row->type == static_cast<int32_t>(ChargeDefine::ChargeType::NORMAL)) {
                continue;
            }
        }
        keys.push_back({NORMAL, id});
    }
    if (switches.myCard && !isChest) {
        const auto& table = Proto::mycard_recharge_proto::Instance();
        for (const auto& row : table.table()) {
            // Row ids of this table have to be converted to numbers; a row whose id does not
            // convert is left out.
            if (const auto id = Proto::decimalRowId<Proto::mycard_recharge_proto>(row.id)) {
                keys.push_back({MYCARD, *id});
            }
        }
    }
    // Equal values keep the server's order.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const ChargeCellKey& a, const ChargeCellKey& b) { return sortValue(a) < sortValue(b); });
    return keys;
}

// Returns the position counted from 1, so that 0 can mean "no choice": a match at keys[2] gives 3,
// and the caller subtracts 1 again. MyCard keys are passed over because their ids come from
// another table and could equal a pack's id by chance.
int32_t preselectIndex(const std::vector<ChargeCellKey>& keys, int32_t chargeId) {
    if (chargeId == -1) {
        return 0;
    }
    for (size_t i = 0; i < keys.size(); ++i) {
        if (keys[i].type != MYCARD && keys[i].chargeid == chargeId) {
            return static_cast<int32_t>(i) + 1;
        }
    }
    return 0;
}

// In all three numbers -1 stands for "not given". A group purchase id without a tab opens the
// chest tab, while a tab named by the caller is kept. The fields are stored before dataCame is
// called, since the drawing steps read them.
void NewChargeWnd::setData(int32_t choosechargeId, int32_t chooseTabindex, int32_t additionparams, GameObject* itemgo) {
    m_firstchooseId = choosechargeId;
    m_firstchooseTab = chooseTabindex;
    m_additionparams = additionparams;
    if (choosechargeId != -1 && chooseTabindex == -1 && ChargeManager::getIsGrouppurchaseByChargeId(choosechargeId)) {
        m_firstchooseTab = CHEST_TAB_INDEX;
    }
    m_itemgo = itemgo;
    dataCame([this] { bind(); });
}

void NewChargeWnd::drawWhenReady() {
    widget::setText(widget::labelAt(gameObject(), "vipeffectBtn/btnLb"), UIUtils::lanStr("VIP_EFFECT_BTN_STR"));
    buildTabs();
    widget::show(widget::childAt(gameObject(), "tabForm/btn2"), !StoreSwitches::fromConfig().bluePay);
    updateSendGoldAct();
}

void NewChargeWnd::bind() {
    GameObject* root = gameObject();
    m_chargeCellGo = widget::childAt(root, "ChargeCell");
    // The cell in the prefab serves as the template for both grids, so it is hidden itself and
    // kept for gridOf.
    widget::show(m_chargeCellGo.get(), false);
    if (GameObject* top = widget::childAt(root, "top"); top && Global::use<PopWindowManager>().p_buytitleTwoGo) {
        GameObject* bar = engine::Instantiate(Global::use<PopWindowManager>().p_buytitleTwoGo.get(), top);
        if (auto* title = Services<UIFactories>::callOr("title bar", &UIFactories::topTitle,
                                                        static_cast<TopTitleBase*>(nullptr), *bar)) {
            title->setResType(3, 4, 0, false, 0);
        }
    }
    widget::setText(widget::labelAt(root, "titleLb"), UIUtils::lanStr("CHARGE_LANGUAGE_WND_TITLE_STR"));
    closeOnRelease(widget::childAt(root, "closeBtn"), NAME, CloseSound::Back);
    widget::onClick(widget::childAt(root, "vipeffectBtn"), this,
                    [](auto&) { Global::use<PopWindowManager>().open(WndNameDefine::VIP_EFFECT_WND_NAME, {}); });
}

// Labels and wires the four tab buttons, then selects the starting tab, which also draws the first
// page. Each handler copies its index, because the loop variable is gone by the time of a click.
void NewChargeWnd::buildTabs() {
    GameObject* root = gameObject();
    engine::Ref<NewChargeWnd> self(this);
    for (int32_t i = 0; i < 4; ++i) {
        GameObject* btn = widget::childAt(root, "tabForm/btn" + std::to_string(i + 1));
        widget::setText(widget::labelAt(btn, "label"), UIUtils::lanStr(TAB_KEYS[i]));
        if (btn) {
            btn->GetOrAddComponent<TabButton>();
        }
        widget::onClick(btn, this, [self, i](auto&) {
            if (self) {
                self->onSelectTab(i);
            }
        });
    }
    onSelectTab(m_firstchooseTab == -1 ? CHARGE_TAB_INDEX : m_firstchooseTab);
}

void NewChargeWnd::onSelectTab(int32_t index) {
    m_currentTab = index;
    for (int32_t i = 0; i < 4; ++i) {
        widget::setSprite(widget::spriteAt(gameObject(), "tabForm/btn" + std::to_string(i + 1)),
                          i == index ? TAB_SELECTED : TAB_NORMAL);
    }
    updateShowPanel();
}

void NewChargeWnd::updateShowPanel() {
    GameObject* root = gameObject();
    // An index outside 0 to 2 falls back to the shop page, so exactly one form is visible whatever
    // index was passed in.
    const int32_t page = m_currentTab >= 0 && m_currentTab <= 2 ? m_currentTab : SLGSHOP_TAB_INDEX;
    const char* pages[4] = {"chargeForm", "chestForm", "vipForm", "slgForm"};
    for (int32_t i = 0; i < 4; ++i) {
        widget::show(widget::childAt(root, pages[i]), i == page);
    }
    switch (page) {
    case CHARGE_TAB_INDEX:
        initChestOrChargeCells(false);
        break;
    case CHEST_TAB_INDEX:
        initChestOrChargeCells(true);
        break;
    case VIP_TAB_INDEX:
        // The panel is attached once per window. The chosen id is passed on if the window was
        // opened for the VIP tab; otherwise it names a charge entry and -1 is sent instead.
        if (!m_vipBuilt) {
            m_vipBuilt = true;
            ChargeHooks::call("VIP panel", &ChargeServices::attachVipPanel, widget::childAt(root, "vipForm"),
                              m_itemgo.get(), m_firstchooseTab == VIP_TAB_INDEX ? m_firstchooseId : -1);
        }
        break;
    default:
        if (!m_slgshopPanel) {
            if (GameObject* form = widget::childAt(root, "slgForm")) {
                auto* panel = form->GetOrAddComponent<SlgShopPanel>();
                // The extra parameter is used for the first build and then reset to -1; when none
                // was given, the panel receives 0. Without the form nothing is stored, and the
                // next visit tries again.
                panel->setData(m_itemgo.get(), m_additionparams == -1 ? 0 : m_additionparams);
                m_additionparams = -1;
                m_slgshopPanel = panel;
            }
        }
        break;
    }
}

QVGridList* NewChargeWnd::gridOf(bool isChest) {
    // A reference to the member, so the assignment near the end stores the new grid in the window
    // and later calls return it at once.
    engine::Ref<QVGridList>& grid = isChest ? m_chestgrid : m_chargegrid;
    if (grid) {
        return grid.get();
    }
    GameObject* content = widget::childAt(gameObject(), isChest ? "chestForm/content" : "chargeForm/content");
    if (!content) {
        return nullptr;
    }
    auto* g = content->AddComponent<QVGridList>();
    setUpGrid(*g, {.direction = QVGridList::ScrollDirection::VERTICAL,
                   .cellW = 323,
                   .cellH = 434,
                   .colNum = 3,
                   .rowNum = 1,
                   .startX = 160,
                   .startY = -202,
                   .riskDis = 2,
                   .totaladd = true,
                   .cellPrefabObj = m_chargeCellGo,
                   .dampen = GridSetup::Dampen{15, 70, 50}});
    engine::Ref<NewChargeWnd> self(this);
    // Connected before init and before any data is set, so that each cell object the grid creates
    // gets its NewChargeCell and item template. The component test keeps a second one from being
    // added to the same object.
    m_subs += g->OnCreateCell.connect(*this, [self](GameObject* go) {
        if (self && go && !go->GetComponent<NewChargeCell>()) {
            go->AddComponent<NewChargeCell>()->setCellGo(self->m_itemgo.get());
        }
    });
    g->init(nullptr, nullptr);
    grid = g;
    return g;
}

// Refills one list from the current server data and scrolls to the entry the window was opened
// for, if this list contains it.
void NewChargeWnd::initChestOrChargeCells(bool isChest) {
    QVGridList* grid = gridOf(isChest);
    if (!grid || !Global::get<ChargeManager>()) {
        return;
    }
    // Read through the manager at each fill: a manager made anew leaves no window reading the data
    // of the one it replaced.
    std::vector<ChargeCellKey> keys =
        chargeListKeys(*Global::use<ChargeManager>().data().getChargeIds(), isChest, StoreSwitches::fromConfig());
    // Has to be worked out before keys is moved into the member below, which leaves the local list
    // without usable content.
    const int32_t jump = preselectIndex(keys, m_firstchooseId);
    std::vector<std::shared_ptr<ChargeCellKey>> data;
    data.reserve(keys.size());
    for (const ChargeCellKey& k : keys) {
        data.push_back(std::make_shared<ChargeCellKey>(k));
    }
    (isChest ? m_chestKeys : m_chargeKeys) = std::move(keys);
    grid->SetData(toGridData(data));
    // Scrolling comes after SetData because the index refers to the new list. A jump of 3 scrolls
    // to index 2.
    if (jump != 0) {
        grid->DirectToIndex(jump - 1);
    }
}

// Collects the charge cells the grid holds at the moment. A list whose tab has not been opened has
// no grid yet and gives an empty result, so callers need no test of their own.
std::vector<NewChargeCell*> NewChargeWnd::cellsOf(bool chest) const {
    std::vector<NewChargeCell*> out;
    const engine::Ref<QVGridList>& grid = chest ? m_chestgrid : m_chargegrid;
    if (grid) {
        for (QVBaseCell* c : grid->GetAllCells()) {
            if (auto* cell = dynamic_cast<NewChargeCell*>(c)) {
                out.push_back(cell);
            }
        }
    }
    return out;
}

void NewChargeWnd::updateWnd() {
    // Redraws the two lists only, because the VIP and shop pages are built once and would gain
    // nothing from another pass.
    if (dataHasCome() && (m_currentTab == CHARGE_TAB_INDEX || m_currentTab == CHEST_TAB_INDEX)) {
        updateShowPanel();
    }
}

void NewChargeWnd::updateonBuyCard() {
    for (NewChargeCell* cell : cellsOf(false)) {
        // A cell without data still has a default key, so is_havedata is tested before the key is
        // trusted.
        if (!cell->is_havedata || cell->key.type != NORMAL) {
            continue;
        }
        const auto* row = Proto::findRow<Proto::recharge_proto>(cell->key.chargeid, Proto::mayLack);
        if (row && row->type != static_cast<int32_t>(ChargeDefine::ChargeType::NORMAL)) {
            cell->unpdateTag();
        }
    }
}

void NewChargeWnd::onGrouppurchaseUpdate(int32_t chargeId) {
    for (NewChargeCell* cell : cellsOf(true)) {
        // The whole key is compared, kind included, and the search ends at the first match. If no
        // cell shows this id, nothing is done, as a cell asks for its state when it is drawn.
        if (cell->is_havedata && cell->key == ChargeCellKey{NORMAL, chargeId}) {
            cell->updateGroupPurchaseState();
            return;
        }
    }
}

void NewChargeWnd::onChargeGiftUpdate() {
    if (dataHasCome()) {
        updateSendGoldAct();
    }
}

void NewChargeWnd::updateSendGoldAct() {
    GameObject* badge = widget::childAt(gameObject(), "tabForm/btn1/goldTip");
    const bool on = Global::use<ChargeManager>().getIsInChargeSendGoldAct();
    widget::show(badge, on);
    if (on && badge) {
        // The resting position is taken once, before the first bobbing starts. Reading it again
        // later could catch the badge in mid-swing: a badge resting at y = 20 and caught at 27
        // would from then on swing around 27.
        if (!m_goldTipBase) {
            m_goldTipBase = badge->transform()->localPosition();
        }
        widget::bob(badge, *m_goldTipBase, 10.0f);
        widget::setText(widget::labelAt(badge, "discountLb"), UIUtils::lanStr("COMMON_DISCOUNT_SALE_STR"));
    }
}

} // namespace kt
