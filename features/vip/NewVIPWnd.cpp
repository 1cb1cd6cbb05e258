/*
 * Draws the VIP page in three layers: the panel picks a level and passes it to the page, the page
 * looks up that level's gift ids and fills a grid, and each grid cell draws one gift from its
 * table row. Templates and data are reported separately through templateCame and dataCame, and the
 * drawing itself sits in the drawWhenReady overrides. Purchases and VIP changes travel the same
 * way down, from panel to page to cells, but refresh only the buy state. The arrows change the
 * level and feed the page again.
 */
#include "features/vip/NewVIPWnd.h"

#include "core/log/LoggerHelper.h"
#include "defs/ResourceTypeDefine.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "features/items/BaseItem.h"
#include "features/items/ItemVo.h"
#include "features/recruiting/tavern/NewBarWidgets.h"
#include "features/vip/VIPEffectWnd.h"
#include "features/vip/VIPManager.h"
#include "tables/RowLookup.h"
#include "tables/wheel_vip_chat.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/grid/RowTaps.h"
#include "ui/text/QVSpriteAnimation.h"
#include "ui/utils/ButtonEffect.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"

#include <algorithm>

namespace kt {

using engine::GameObject;

namespace {

constexpr int32_t TIP_STEP = 10;
// The width of the privileges' drag area.
constexpr int32_t LEFT_CONTENT_W = 300;

// Takes channels from 0 to 255 and scales them to 0 to 1. The float divisor matters: an integer
// division would turn every channel below 255 into 0.
engine::Color rgb(int r, int g, int b) {
    return engine::Color(static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
                         static_cast<float>(b) / 255.0f);
}

// The price's look: greyed while the level is not reached, golden once it can be bought.
void priceLook(GameObject* cell, bool buyable) {
    // Sprite and label are looked up separately, so a layout lacking one still gets the other
    // styled. Both looks set the same properties, which lets a cell switch between them in either
    // direction.
    if (auto* sp = widget::spriteAt(cell, "buyBtn/priceSp")) {
        if (buyable) {
            UIUtils::setSpNormal(sp);
        } else {
            UIUtils::setSpGray(sp);
        }
    }
    if (auto* lb = widget::labelAt(cell, "buyBtn/priceLb")) {
        lb->setEffectStyle(engine::ui::UILabel::Effect::Outline);
        lb->setEffectColor(buyable ? rgb(82, 16, 2) : rgb(42, 42, 42));
        lb->setApplyGradient(true);
        lb->setGradientTop(buyable ? rgb(255, 248, 218) : engine::Color::white());
        lb->setGradientBottom(buyable ? rgb(255, 219, 94) : rgb(96, 96, 96));
    }
}

void place(GameObject* go, float x) {
    if (go) {
        go->transform()->setLocalPosition(engine::Vector3(x, 0, 0));
    }
}

} // namespace

// The level test comes first, so a locked gift shows as Locked even if it counts as bought: (2, 3,
// true) gives Locked. Reaching the level exactly is enough: (3, 3, false) gives Buyable.
VipGiftState vipGiftState(int32_t playerLevel, int32_t cellLevel, bool bought) {
    if (playerLevel < cellLevel) {
        return VipGiftState::Locked;
    }
    return bought ? VipGiftState::Bought : VipGiftState::Buyable;
}

// Gift cell.

void NewVIPCell::setCellGo(GameObject* itemgo) {
    // A second call would add another set of items and another click handler, so the cell is built
    // only once.
    if (is_init) {
        return;
    }
    is_init = true;
    GameObject* root = gameObject();
    GameObject* anchor = widget::childAt(root, "itemPos");
    for (int32_t i = 0; anchor && i < m_maxnum; ++i) {
        // Without a template a bare object takes the slot, so the cell still has its items. The
        // slots sit at x 0, 100, 200 and 300. Without an anchor no slots are made, and drawing
        // then skips the items.
        GameObject* go = itemgo ? engine::Instantiate(itemgo, anchor) : GameObject::Create("item", anchor);
        go->SetActive(true);
        place(go, static_cast<float>(100 * i));
        auto* item = go->GetOrAddComponent<BaseItem>();
        item->is_needShowName = false;
        m_itemcells.emplace_back(item);
    }
    widget::setText(widget::labelAt(root, "bought/boughtLb"), UIUtils::lanStr("VIP_GIFT_LANGUAGE_PURCHASED_STR"));
    // The handler reads the cell's data at the moment of the click, so it buys the gift shown now
    // even if the cell was given another gift since it was built.
    widget::onRowClick(widget::childAt(root, "buyBtn"), this, [](NewVIPCell& s) {
        // The server checks the price; it answers with the gift or a VIP error.
        Global::use<VIPManager>().send_vip_buy_gift_c2s(s.m_data.p_vipLevel, s.m_data.p_giftId);
    });
    // Reported last, because drawing fills the item slots created above.
    templateCame();
}

// Keeps its own copy of the gift data. Data of another type is logged and dropped, leaving the
// previous gift in place.
void NewVIPCell::SetData(const GridData& data) {
    auto d = data.as<NewVIPCellData>();
    if (!d) {
        LoggerHelper::Error("NewVIPCell: the cell's data is no VIP gift");
        return;
    }
    m_data = *d;
    dataCame();
}

void NewVIPCell::drawWhenReady() {
    GameObject* root = gameObject();
    // Without a row the price widgets are left untouched and all four entries below become 0,
    // which hides the items; the buy state is still drawn.
    const auto* row = Proto::findRow<Proto::vip_gift_proto>(int64_t{m_data.p_giftId});
    if (row) {
        widget::setSprite(widget::spriteAt(root, "buyBtn/priceSp"), ResourceTypeDefine::getRespath(row->needrestype));
        widget::setText(widget::labelAt(root, "buyBtn/priceLb"), std::to_string(row->needrescount));
    }
    updateBuyState();
    const std::pair<int32_t, int32_t> entries[m_maxnum] = {
        row ? std::pair{row->item_protoId_1, row->item_count_1} : std::pair{0, 0},
        row ? std::pair{row->item_protoId_2, row->item_count_2} : std::pair{0, 0},
        row ? std::pair{row->item_protoId_3, row->item_count_3} : std::pair{0, 0},
        row ? std::pair{row->item_protoId_4, row->item_count_4} : std::pair{0, 0},
    };
    // Counts the slots used, not the table columns, so empty columns leave no gap. With items in
    // columns 1 and 3 only, they land in slots 0 and 1 and m_itemsShown becomes 2.
    size_t view = 0;
    for (const auto& [proto, count] : entries) {
        if (proto == 0 || view >= m_itemcells.size()) {
            continue;
        }
        BaseItem* item = m_itemcells[view].get();
        // Moves on before the null check, so an item that no longer exists still uses up its slot
        // and is counted.
        ++view;
        if (!item) {
            continue;
        }
        widget::show(item->gameObject(), true);
        auto vo = std::make_shared<ItemVo>();
        if (vo->initDataByProtoId(proto, count, 0)) {
            item->SetData(vo);
        }
        item->setCountPos(41, -35);
        item->setNameFontSize(26);
        item->setNamePos(0, -73);
    }
    m_itemsShown = static_cast<int32_t>(view);
    // A cell drawn earlier with more items still shows them, so the leftover slots are hidden.
    for (; view < m_itemcells.size(); ++view) {
        if (m_itemcells[view]) {
            widget::show(m_itemcells[view]->gameObject(), false);
        }
    }
}

// Works out the state afresh from the manager and shows one of the bought mark, the buy button and
// the level condition. It leaves items and price text alone, so it can run by itself after a
// purchase or a level change.
void NewVIPCell::updateBuyState() {
    GameObject* root = gameObject();
    const VIPManager& vip = Global::use<VIPManager>();
    m_state = vipGiftState(vip.getVipLevel(), m_data.p_vipLevel, vip.getGiftIsBuy(m_data.p_giftId));
    widget::show(widget::childAt(root, "bought"), m_state == VipGiftState::Bought);
    widget::show(widget::childAt(root, "buyBtn"), m_state == VipGiftState::Buyable);
    if (m_state != VipGiftState::Bought) {
        priceLook(root, m_state == VipGiftState::Buyable);
    }
    GameObject* condition = widget::childAt(root, "conditionLb");
    widget::show(condition, m_state == VipGiftState::Locked);
    if (m_state == VipGiftState::Locked) {
        widget::setText(widget::labelAt(root, "conditionLb"),
                        UIUtils::lanStr("VIP_LANGUAGE_GIFT_BUY_CONDITION_STR", {std::to_string(m_data.p_vipLevel)}));
    }
}

// Page of one level.

void NewVIPBigCell::init() {
    // Set before anything is built, so init is not tried again if the grid cannot be made. In that
    // case m_grid stays null, and drawing and cells() pass over the gift list.
    is_init = true;
    GameObject* root = gameObject();
    m_effectgrid =
        vipDragArea(widget::childAt(root, "leftContent/content"), {.direction = QVGridList::ScrollDirection::VERTICAL,
                                                                   .startX = 160,
                                                                   .startY = -207,
                                                                   .changePageDis = 100,
                                                                   .dampen = GridSetup::Dampen{15, 70, 50}});
    // The gift list's view carries the clip; its content the rows.
    GameObject* content = widget::childAt(root, "giftContent/content");
    GameObject* tmpl = widget::childAt(root, "giftCell");
    QVGridList* grid = addGrid(content, tmpl,
                               {.direction = QVGridList::ScrollDirection::VERTICAL,
                                .cellW = 600,
                                .cellH = 124,
                                .colNum = 1,
                                .rowNum = 1,
                                .startX = 6,
                                .startY = -70,
                                .riskDis = 2,
                                .changePageDis = 100,
                                .smoothDrag = true,
                                .totaladd = false,
                                .dampen = GridSetup::Dampen{15, 70, 50}});
    if (!grid) {
        return;
    }
    engine::Ref<NewVIPBigCell> self(this);
    // Connected before grid->init, so that no cell created from there on misses its component. The
    // callback tests its reference to the page, because it could outlive it, and skips objects
    // that already carry a gift cell.
    m_subs += grid->OnCreateCell.connect(*this, [self](GameObject* go) {
        if (self && go && !go->GetComponent<NewVIPCell>()) {
            go->AddComponent<NewVIPCell>()->setCellGo(self->m_itemgo.get());
        }
    });
    grid->init(nullptr, nullptr);
    m_grid = grid;
}

void NewVIPBigCell::setCellGo(GameObject* itemgo) {
    // Stored before init, because the cell creation callback reads it. A later call with another
    // template affects only cells created after it, since a built cell ignores a second setCellGo.
    m_itemgo = itemgo;
    if (!is_init) {
        init();
    }
    templateCame();
}

// The page's data is just the level number. Anything else is logged, and the page keeps the level
// it had.
void NewVIPBigCell::SetData(const GridData& data) {
    const auto level = data.asNumber();
    if (!level) {
        LoggerHelper::Error("NewVIPBigCell: the page's data is no level");
        return;
    }
    m_vipLevel = static_cast<int32_t>(*level);
    dataCame();
}

void NewVIPBigCell::drawWhenReady() {
    GameObject* root = gameObject();
    const std::string level = std::to_string(m_vipLevel);
    widget::setText(widget::labelAt(root, "leftTitleLb"), UIUtils::lanStr("VIP_SPECIAL_TITLE_STR", {level}));
    auto* privileges = widget::labelAt(root, "leftContent/content/effectLb");
    widget::setText(privileges, VIPManager::privilegeText(m_vipLevel));
    // Comes after the text is set, so the area is fitted to this level's privileges and not to
    // those of the level shown before.
    fitDragArea(m_effectgrid.get(), LEFT_CONTENT_W, {privileges});
    widget::setText(widget::labelAt(root, "rightTitleLb"),
                    UIUtils::lanStr("VIP_LANGUAGE_GIFT_CURRENT_SHOW_STR", {level}));
    std::vector<int32_t> ids;
    // A level may have no row. The id list then stays empty and is still handed to the grid, so
    // the previous level's gifts do not remain on the page.
    if (const auto* row = Proto::findRow<Proto::vip_type_proto>(m_vipLevel, Proto::mayLack)) {
        for (size_t i = 0; i < row->giftIds.size(); ++i) {
            ids.push_back(row->giftIds[i]);
        }
    }
    // Orders the gifts by ascending id whatever their order in the table: 30, 10, 20 is shown as
    // 10, 20, 30.
    std::sort(ids.begin(), ids.end());
    std::vector<std::shared_ptr<NewVIPCellData>> cells;
    for (int32_t id : ids) {
        cells.push_back(std::make_shared<NewVIPCellData>(NewVIPCellData{m_vipLevel, id}));
    }
    if (m_grid) {
        m_grid->SetData(toGridData(cells));
    }
}

// Gives an empty list when there is no grid and leaves out grid cells of any other type, so
// callers can use the pointers without checking them.
std::vector<NewVIPCell*> NewVIPBigCell::cells() const {
    std::vector<NewVIPCell*> out;
    if (m_grid) {
        for (QVBaseCell* c : m_grid->GetAllCells()) {
            if (auto* cell = dynamic_cast<NewVIPCell*>(c)) {
                out.push_back(cell);
            }
        }
    }
    return out;
}

void NewVIPBigCell::onBuyGift(int32_t giftId) {
    for (NewVIPCell* cell : cells()) {
        if (cell->getVipGiftId() == giftId) {
            cell->onBuyGift();
        }
    }
}

// A new player level can unlock gifts without their data changing, so the cells are refreshed in
// place and the grid is not filled again.
void NewVIPBigCell::onVIPLevelChange() {
    for (NewVIPCell* cell : cells()) {
        cell->onVipLevelChange();
    }
}

// Panel.

void NewVIPWnd::setData(GameObject* itemgo, int32_t vipLevel) {
    // Settled before dataCame, because drawing reads p_vipLevel. Only -1 asks the manager for a
    // level; -3, for example, becomes 0.
    p_vipLevel = vipLevel == -1 ? Global::use<VIPManager>().getHadnotGetVipGiftlevel() : std::max(0, vipLevel);
    dataCame([this, itemgo] { init(itemgo); });
}

// A child missing from the layout leaves its reference null, which is why later uses of m_page
// test it first.
void NewVIPWnd::init(GameObject* itemgo) {
    GameObject* root = gameObject();
    if (GameObject* effect = widget::childAt(root, "getBtn/effect")) {
        m_getBtnEffect = effect->GetOrAddComponent<QVSpriteAnimation>();
    }
    if (GameObject* page = widget::childAt(root, "page")) {
        m_page = page->GetOrAddComponent<NewVIPBigCell>();
        m_page->setCellGo(itemgo);
    }
    // Sent whatever the amount waiting: the server answers an empty take too.
    widget::onClick(widget::childAt(root, "getBtn"), this,
                    [](auto&) { Global::use<VIPManager>().send_vip_receive_exp_c2s(); });
    widget::onClick(widget::childAt(root, "leftBtn"), this, [](NewVIPWnd& s) { s.onLeft(); });
    widget::onClick(widget::childAt(root, "rightBtn"), this, [](NewVIPWnd& s) { s.onRight(); });
}

// Also callable from outside, so it checks for itself that drawing is possible. The level goes to
// the page as a 64-bit number, which the page reads back with asNumber.
void NewVIPWnd::initWnd() {
    if (!readyToDraw()) {
        return;
    }
    initVipInfo();
    if (m_page) {
        m_page->SetData(GridData(int64_t{p_vipLevel}));
    }
}

void NewVIPWnd::initVipInfo() {
    GameObject* root = gameObject();
    drawVipHeader(root);
    const int32_t waiting = Global::use<VIPManager>().getVipCanGetExp();
    const std::string step = std::to_string(TIP_STEP);
    // The step is both the number named in the tip and the limit between the two texts: 10 waiting
    // still gives the ADD_ONE text, 11 gives ADD_MANY with the amount.
    widget::setText(widget::labelAt(root, "tipLb"),
                    waiting < TIP_STEP + 1
                        ? UIUtils::lanStr("VIP_LANGUAGE_VIPEXP_ADD_ONE_TIP_STR", {step})
                        : UIUtils::lanStr("VIP_LANGUAGE_VIPEXP_ADD_MANY_TIP_STR", {step, std::to_string(waiting)}));
    // The button's effect and its label switch at the same point: at 0 the effect is off and the
    // label is the HAD_GET text, from 1 on the effect runs with the GET text.
    showButtonEffect(m_getBtnEffect.get(), waiting >= 1);
    widget::setText(widget::labelAt(root, "getBtn/btnLb"),
                    UIUtils::lanStr(waiting < 1 ? "VIP_LANGUAGE_HAD_GET_BTN_STR" : "VIP_LANGUAGE_GET_BTN_STR"));
}

void NewVIPWnd::onBuyGift(int32_t giftId) {
    // A gift of another level has no cell on the page now shown. Nothing is lost by ignoring it,
    // as a cell works out its buy state whenever it is drawn.
    if (m_page && VIPManager::getVipLevelByGift(giftId) == p_vipLevel) {
        m_page->onBuyGift(giftId);
    }
}

void NewVIPWnd::onVipInfoChange(bool vipchange) {
    // A change can be reported before setData. It can be dropped then, because the first draw
    // reads the manager's current values.
    if (!dataHasCome()) {
        return;
    }
    initVipInfo();
    // Without a VIP change, as when only the experience differs, redrawing the header is enough.
    if (vipchange && m_page) {
        m_page->onVIPLevelChange();
    }
}

// Stops at level 0, where a press does nothing. Only the page is fed again, since the header shows
// the player's own VIP state and does not depend on the chosen level.
void NewVIPWnd::onLeft() {
    if (p_vipLevel > 0) {
        --p_vipLevel;
        if (m_page) {
            m_page->SetData(GridData(int64_t{p_vipLevel}));
        }
    }
}

void NewVIPWnd::onRight() {
    // The highest level itself can be shown: with a maximum of 12, a press at 11 leads to 12 and a
    // press at 12 does nothing.
    if (p_vipLevel < VIPManager::getMaxVipLevel()) {
        ++p_vipLevel;
        if (m_page) {
            m_page->SetData(GridData(int64_t{p_vipLevel}));
        }
    }
}

} // namespace kt
