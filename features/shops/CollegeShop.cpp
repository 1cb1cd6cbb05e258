/*
 * Draws a shop window from the goods, purchases and discount state held by BlackMarketManager, and
 * sends purchases back through it. Selecting a strip cell stores only its good's proto id; the
 * window's draw and click methods look the good up again through selectedGood(), so they see its
 * current stock and waiting time. The window binds its widgets first, then builds its grids and
 * item icon once, fills the strip and selects the first cell. After that, player property changes
 * recolour the price, Update() runs the countdown, and the manager's data is read again on
 * refreshes. New purchases go to the feed on the left, which keeps a short and a full list and
 * shows one at a time.
 */
#include "features/shops/CollegeShop.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "core/util/TimeUtils.h"
#include "defs/BlackMarketDefine.h"
#include "defs/ChatInfoType.h"
#include "defs/ColorDefine.h"
#include "defs/ItemAttrKey.h"
#include "defs/OutPostDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Json.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "features/chat/ChatUtils.h"
#include "features/chat/RichTextView.h"
#include "features/items/BaseItem.h"
#include "features/items/ItemPanelParts.h"
#include "features/items/ItemTipWidgets.h"
#include "features/items/ItemUtil.h"
#include "features/items/ItemVo.h"
#include "features/mainui/ResourceBars.h"
#include "features/player/MainCharManager.h"
#include "features/shops/BlackMarketManager.h"
#include "features/shops/LeftTip.h"
#include "features/shops/ShopSupport.h"
#include "features/shops/ShopWidgets.h"
#include "tables/FixedRows.h"
#include "tables/RowLookup.h"
#include "tables/charge_gift.h"
#include "tables/enchant_stone.h"
#include "tables/equip_attr.h"
#include "tables/item.h"
#include "tables/market_shop.h"
#include "tables/resource_model.h"
#include "ui/grid/GridCells.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVDragScrollView.h"
#include "ui/grid/QVGridList.h"
#include "ui/grid/RowTaps.h"
#include "ui/text/PlayerText.h"
#include "ui/text/ResourceTip.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/widgets/TabSupport.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/UIServices.h"
#include "ui/windows/WndTitle.h"

#include <algorithm>

namespace kt {

namespace {

using engine::GameObject;
constexpr const char* SELLOUT = "ARENA_LANGUAGE_HONOUR_SELLOUT_STR";
// The widths of the feed's views and of the description area, and the attribute labels' spacing.
constexpr int32_t FEED_W = 380;
constexpr int32_t INTRO_W = 586;
constexpr float ATTR_STEP = 158.0f;

// Passes a message for a missing row, unlike the lookups with mayLack, which accept that a row may
// be absent. The result can be null either way, so callers test it.
const Proto::college_mall_goods_protoItem* goodsRow(int32_t protoId) {
    const auto* row = Proto::findRow<Proto::college_mall_goods_proto>(int64_t{protoId}, "the good is not shown");
    return row;
}

// The good as an item: the count left, or the count per purchase when the good is sold in lots.
std::shared_ptr<ItemVo> goodsItem(const CollegeShopGoodVo& good, bool& showCount) {
    auto item = std::make_shared<ItemVo>();
    const auto* row = goodsRow(good.p_itemprotoId);
    // Without a table row there is no telling which count applies, so the caller gets an empty
    // item, never null, and no count.
    if (!row) {
        showCount = false;
        return item;
    }
    // A non-zero singlelimit or a buycount of -1 makes the item carry the stock left, with its
    // number hidden. Otherwise it carries nosinglelimit and shows it: with singlelimit 0, buycount
    // 0 and nosinglelimit 5 the icon shows 5, whatever p_leftcount is.
    const bool byStock = row->singlelimit != 0 || row->buycount == -1;
    showCount = !byStock;
    if (!item->initDataByProtoId(good.p_itemprotoId, byStock ? good.p_leftcount : row->nosinglelimit, 0)) {
        LoggerHelper::ErrorF("college shop: item {} is unknown; an empty item is shown", good.p_itemprotoId);
        return std::make_shared<ItemVo>();
    }
    return item;
}

const Proto::item_protoItem* itemRow(int32_t protoId) {
    return Proto::findRow<Proto::item_proto>(protoId, Proto::mayLack);
}

// Resolves a good to the item whose attributes are worth showing. Only types 3 and 9 lead to
// another item; an unknown item, or a type 3 item without a compose row, stands for itself.
int32_t finalTarget(int32_t protoId) {
    const auto* item = itemRow(protoId);
    if (!item) {
        return protoId;
    }
    if (item->type == 3) {
        const auto* compose = Proto::findRow<Proto::equip_compose_proto>(int64_t{protoId}, "the fragment shows itself");
        if (!compose) {
            return protoId;
        }
        if (compose->targetId != 0) {
            return compose->targetId;
        }
        // A targetId of 0 means that the targets are in goldtargets, and the first one represents
        // them: {501, 502} gives 501. An empty list falls back to the item itself, so front() is
        // never called on it.
        return compose->goldtargets.empty() ? protoId : compose->goldtargets.front();
    }
    if (item->type == 9) {
        return ItemUtil::getTreasureClipTargetId(protoId);
    }
    return protoId;
}

// Does nothing for a null object or one without a UIPanel, which lets setDepth() pass lookups on
// without testing them.
void panelDepth(GameObject* go, int32_t depth) {
    if (auto* panel = go ? go->GetComponent<engine::ui::UIPanel>() : nullptr) {
        panel->setDepth(depth);
    }
}

} // namespace

int32_t feedLengthAfterAdd(int32_t lines, int32_t limit) {
    // At most one line is dropped per line added. With limit 3, 3 lines become 4 and 4 stay 4, but
    // a list that starts at 10 stays at 10: it is not cut down to the limit.
    return (lines > limit ? lines - 1 : lines) + 1;
}

int64_t collegeCostPrice(int32_t price) {
    // A price of 0 is sorted out first, so a free good never counts as discounted. The discount
    // row is read only while the discount applies; otherwise 100 stands for the full price.
    const bool discounted = price != 0 && Global::use<BlackMarketManager>().getIsInCollegeDisCountAct();
    return collegePrice(price, discounted,
                        discounted ? activityDiscount(Proto::fixed_rows::ACTIVITY_DISCOUNT_COLLECTSHOP) : 100);
}

// Purchase line.

void CollegeShopDealCell::SetData(const GridData& data) {
    auto vo = data.as<CollegeShopDealVo>();
    if (!vo) {
        LoggerHelper::Error("college feed: a line was given something other than a purchase; it is left as it was");
        return;
    }
    m_grid = data;
    m_data = *vo;
    // The widgets are set up on the first purchase only, and later calls just replace the text.
    // p_needaction and p_interval therefore have to be set before the first SetData(): the
    // collider for dragging is added here or not at all.
    if (!m_isinit) {
        m_isinit = true;
        GameObject* go = gameObject();
        m_content = widget::childAt(go, "content");
        // In the full feed a drag on a line's text drags the feed; the short feed does not drag,
        // and a tap on it, lines and all, unfolds the feed.
        if (m_content && p_needaction) {
            engine::ui::BoxCollider::addWidgetCollider(m_content.get());
            widget::dragsList(m_content.get());
        }
        if (m_content) {
            m_richText = std::make_unique<RichTextView>(m_content.get(), widget::childAt(go, "textLb"), nullptr);
            m_richText->setStartPos(0, 0);
            const auto* w = m_content->GetComponent<engine::ui::UIWidget>();
            m_richText->cellWidth(w ? w->width() : FEED_W);
            // The callback holds a Ref and tests it, rather than using a bare this, so that an
            // update arriving after the cell is gone does nothing.
            const engine::Ref<CollegeShopDealCell> self(this);
            m_subs += m_richText->onUpdate.connect([self] {
                if (self) {
                    // The line's drag area follows its text's new size.
                    engine::ui::BoxCollider::updateWidgetCollider(self->m_content.get());
                    self->onUpdate.emit(self.get());
                }
            });
        }
    }
    // Without a content widget there is no text view. The purchase is already stored by then, so
    // GetData() still returns it.
    if (!m_richText) {
        return;
    }
    // The link's data is written by the JSON writer, so a name cannot change its shape.
    engine::JsonValue link = PlayerText::roleData(m_data->p_roleid, m_data->p_rolename);
    RichLine line;
    line.addLineItem(LineItem::create(p_needaction ? ChatInfoType::LINK_TEXT : ChatInfoType::TEXT,
                                      PlayerText::literal(m_data->p_rolename), "F6DC01", std::move(link)));
    line.addLineItem(LineItem::create(ChatInfoType::TEXT,
                                      UIUtils::lanStr("BLACKMARKET_LANGUAGE_COLLEGE_BUYINFO_BUY_STR"), "ffffff"));
    line.addLineItem(
        LineItem::create(ChatInfoType::TEXT, ItemUtil::getItemName(m_data->p_protoid),
                         std::string(ColorDefine::getQualityColor(ItemUtil::getItemQuality(m_data->p_protoid)))));
    m_richText->setRichLine(line);
}

GridData CollegeShopDealCell::GetData() {
    return m_grid;
}

int CollegeShopDealCell::GetContentHeight() {
    const auto* w = m_content ? m_content->GetComponent<engine::ui::UIWidget>() : nullptr;
    // The height follows the laid-out text, plus the gap to the next line. For a text 30 high, the
    // full feed's interval of 5 gives 35 and the short feed's -3 gives 27, so the short lines sit
    // closer together. Before the content exists, the result is the interval alone.
    return (w ? w->height() : 0) + p_interval;
}

void CollegeShopDealCell::_OnDestroy() {
    // The connections go first, so that nothing the text view emits while it is torn down can
    // reach this cell.
    m_subs.clear();
    if (m_richText) {
        m_richText->destory();
        m_richText.reset();
    }
    QVBaseCell::_OnDestroy();
}

// Feed.

void CollegeShopLeft::_Awake() {
    KetravoBehaviour::_Awake();
    init();
}

// Runs once, on waking: the feed binds its own widgets.
void CollegeShopLeft::init() {
    GameObject* root = gameObject();
    m_contentcellGo = widget::childAt(root, "ContentCell");
    m_allform = widget::childAt(root, "allform");
    m_smallform = widget::childAt(root, "smallform");
    m_closeBtn = widget::childAt(root, "allform/top/closeBtn");
    m_smallBtn = widget::childAt(root, "smallform/bgBtn");
    // Builds either list from the same line template. The short one cannot be dragged and gets no
    // dampening; a missing grid gives null, which the later uses test for.
    auto makeList = [&](const char* path, bool small) -> QVGridList* {
        GridSetup setup{.direction = QVGridList::ScrollDirection::VERTICAL,
                        .cellW = FEED_W,
                        .cellH = 30,
                        .colNum = 1,
                        .rowNum = 1,
                        .irregularity = true,
                        .canDrag = !small};
        if (!small) {
            setup.dampen = GridSetup::Dampen{10.0f, 30.0f, 40.0f};
        }
        QVGridList* grid = addGrid(widget::childAt(root, path), m_contentcellGo.get(), setup);
        if (!grid) {
            return nullptr;
        }
        // The negative interval also moves the far end: std::min(0, -3) sets the short list's
        // m_riskdis to m_startY - 3, while std::min(0, 5) is 0 and leaves the full list's at
        // m_startY.
        const int32_t interval = small ? -3 : 5;
        // The lines hang from the grid's first-cell place, below the view's top, and a line drawn
        // taller than its place overhangs the next: the far end reaches as far again, so that the
        // newest line shows whole at the foot of either view.
        grid->m_riskdis = grid->m_startY + std::min(0, interval);
        // Connected before init() and SetData(), so that a line has its flag and interval before
        // it receives a purchase. An object that already carries the component is left alone,
        // which prevents a second one on the same line.
        m_subs += grid->OnCreateCell.connect(*this, [small, interval](GameObject* go) {
            if (!go || go->GetComponent<CollegeShopDealCell>()) {
                return;
            }
            auto* cell = go->AddComponent<CollegeShopDealCell>();
            cell->p_needaction = !small;
            cell->p_interval = interval;
        });
        grid->init(nullptr, nullptr);
        return grid;
    };
    m_grid = makeList("allform/list/content", false);
    m_smallgrid = makeList("smallform/list/content", true);
    // The whole feed folds back to its short form: a close with the back sound that hides no window.
    widget::onRelease(m_closeBtn.get(), this, [](CollegeShopLeft& l) {
        closeWindow({});
        l.changeType(true);
    });
    // The short feed's bar unfolds the whole feed: a page of the window of its own.
    if (m_smallBtn) {
        m_smallBtn->GetOrAddComponent<TabButton>();
    }
    widget::onClick(m_smallBtn.get(), this, [](CollegeShopLeft& l) { l.changeType(false); });
    // Each purchase is copied out of the manager's list, so the feed does not depend on that list
    // staying unchanged. Both grids receive the same shared copies.
    GridDataList deals;
    for (const CollegeShopDealVo& d : Global::use<BlackMarketManager>().getAllCollegeShopDealData()) {
        deals.emplace_back(std::make_shared<CollegeShopDealVo>(d));
    }
    const int count = static_cast<int>(deals.size());
    if (m_grid) {
        m_grid->SetData(deals);
    }
    if (m_smallgrid) {
        m_smallgrid->SetData(deals, count, true, true);
    }
    // The feed starts folded. This also settles which of the two forms is visible, whatever state
    // they were laid out in.
    changeType(true);
}

void CollegeShopLeft::addNewDeal(const CollegeShopDealVo& vo) {
    const auto* common = Proto::fixed_rows::COLLEGE_SHOP_SETTINGS.find("the full feed keeps 3 lines");
    // Only the full feed's limit comes from the settings row; the constant replaces it when the
    // row is missing, and is the short feed's limit in any case.
    const int32_t dealcount = common ? common->dealcount : BlackMarketDefine::MAX_COLLEGESHOPINFO_NUM;
    const GridData data(std::make_shared<CollegeShopDealVo>(vo));
    auto append = [&](QVGridList* grid, int32_t limit) {
        if (!grid) {
            return;
        }
        const GridDataList* now = grid->getDatas();
        // The test is made before the new line is added, with "greater than": at limit 3 the
        // fourth line is added without a removal, and the fifth first drops index 0, the oldest.
        // Adding first would shift every count by one.
        if (now && static_cast<int32_t>(now->size()) > limit) {
            grid->RemoveChildCellByIndex(0);
        }
        grid->AddData(data, true);
        // The list is fetched again after the add, so the index is that of the line just added and
        // the feed scrolls to it.
        if (const GridDataList* after = grid->getDatas()) {
            grid->DirectToIndex(static_cast<int>(after->size()) - 1);
        }
    };
    append(m_grid.get(), dealcount);
    // The small feed keeps this many lines before it drops its oldest.
    append(m_smallgrid.get(), BlackMarketDefine::MAX_COLLEGESHOPINFO_NUM);
}

void CollegeShopLeft::changeType(bool issmall) {
    // Both forms are switched together, so exactly one shows. The hidden list still receives new
    // purchases from addNewDeal() and is up to date when it is unfolded.
    widget::show(m_smallform.get(), issmall);
    widget::show(m_allform.get(), !issmall);
}

// Goods cell.

void CollegeShopCell::init() {
    // Called from both setCellsObject() and SetData(), so either may come first; the flag keeps
    // the lookup and the label text to a single run.
    if (is_init) {
        return;
    }
    is_init = true;
    m_selloutGo = widget::childAt(gameObject(), "sellout");
    widget::setText(widget::labelAt(gameObject(), "sellout/Label"), UIUtils::lanStr(SELLOUT));
}

void CollegeShopCell::setCellsObject(GameObject* itemcellgo, CollegeShopWnd* parent) {
    init();
    p_parent = parent;
    GameObject* pos = widget::childAt(gameObject(), "itemPos");
    // Without a place or a template the cell returns before templateCame(), so it does not report
    // itself ready to draw an icon. The parent is already set by then.
    if (!pos || !itemcellgo) {
        return;
    }
    m_itemcell = placeTappedItem(itemcellgo, pos, this, [](CollegeShopCell& c) { c.OnCellClick(); });
    templateCame();
}

void CollegeShopCell::SetData(const GridData& data) {
    auto vo = data.as<CollegeShopGoodVo>();
    if (!vo) {
        LoggerHelper::Error("college shop: a cell was given something other than a good; it is left as it was");
        return;
    }
    init();
    // The good must be stored before dataCame(), because drawWhenReady() reads m_goodsdata
    // directly.
    m_goodsdata = *vo;
    dataCame();
}

GridData CollegeShopCell::GetData() {
    // Returns a new copy each time, so changing the result does not change the cell. A cell that
    // has had no good yet returns empty data.
    return m_goodsdata ? GridData(std::make_shared<CollegeShopGoodVo>(*m_goodsdata)) : GridData();
}

GridDataId CollegeShopCell::GetDataId() {
    // The id is the good's proto id, the same key that p_selectGood holds and that
    // setGoodsSelect() uses to find the previously selected cell.
    return m_goodsdata ? GridDataId(int64_t{m_goodsdata->p_itemprotoId}) : GridDataId();
}

void CollegeShopCell::OnCellClick() {
    if (p_parent) {
        p_parent->setGoodsSelect(this);
    }
}

void CollegeShopCell::setSelected(bool selected) {
    if (m_itemcell) {
        m_itemcell->setSelected(selected);
    }
}

void CollegeShopCell::updateSellLb() {
    if (!m_goodsdata) {
        return;
    }
    // The data's good, which the update messages change, rather than the copy the strip was given.
    const CollegeShopGoodVo* now =
        Global::use<BlackMarketManager>().getCollegeShopGoodsData(m_goodsdata->p_itemprotoId);
    // Only a count of exactly 0 marks the good as sold out, the same test as in updateBuyBtn().
    // The cell's own copy serves only when the manager no longer has the good.
    widget::show(m_selloutGo.get(), (now ? now->p_leftcount : m_goodsdata->p_leftcount) == 0);
}

void CollegeShopCell::drawWhenReady() {
    if (m_itemcell) {
        bool showCount = false;
        auto item = goodsItem(*m_goodsdata, showCount);
        // The count flag is set before SetData(), so the icon is drawn with the right setting for
        // this good.
        m_itemcell->is_needShowCount = showCount;
        m_itemcell->SetData(item);
    }
    updateSellLb();
    // The mark is worked out from the window's selection on each draw, because a cell may be given
    // another good. While nothing is selected, the empty optional equals no id and the cell is
    // drawn unselected.
    setSelected(p_parent && p_parent->p_selectGood == m_goodsdata->p_itemprotoId);
}

// Window.

const CollegeShopGoodVo* CollegeShopWnd::selectedGood() const {
    // Null both without a selection and when the manager has no such good, so callers test the
    // result. The pointer leads into the manager's data and is fetched anew in each method rather
    // than stored.
    return p_selectGood ? Global::use<BlackMarketManager>().getCollegeShopGoodsData(*p_selectGood) : nullptr;
}

void CollegeShopWnd::setData(GameObject* itemcellgo) {
    // The template is kept before dataCame(), since drawing may follow from it: initWnd() clones
    // this object for the detail icon and hands it to the strip's cells. initWnd() also uses the
    // labels that bind() looks up, so bind() has to run before it.
    m_itemcellGo = itemcellgo;
    dataCame([this] { bind(); });
}

void CollegeShopWnd::bind() {
    GameObject* root = gameObject();
    attachResourceBar(widget::childAt(root, "top"), ResourceTypeDefine::MONEY, ResourceTypeDefine::GOLD,
                      ResourceTypeDefine::FUSHI, typeName());
    if (GameObject* left = widget::childAt(root, "left")) {
        m_leftinfo = left->GetOrAddComponent<CollegeShopLeft>();
    }
    if (GameObject* title = widget::childAt(root, "title")) {
        m_leftTitle = title->GetOrAddComponent<LeftTip>();
        m_leftTitle->setData(1);
    }
    m_closeBtn = widget::childAt(root, "closeBtn");
    m_nameLb = widget::labelAt(root, "info/nameLb");
    m_typeLb = widget::labelAt(root, "info/typeLb");
    m_attrform = widget::childAt(root, "info/attrform");
    m_attrTemplate = widget::childAt(root, "info/attrform/attrLb");
    // The template label itself stays hidden. updateInfo() clones it for each attribute and
    // activates the clones.
    widget::show(m_attrTemplate.get(), false);
    m_introform = widget::childAt(root, "info/introform");
    m_introLb = widget::labelAt(root, "info/introform/content/introLb");
    m_leftform = widget::childAt(root, "info/leftform");
    m_leftCaptionLb = widget::labelAt(root, "info/leftform/captionLb");
    m_leftCountLb = widget::labelAt(root, "info/leftform/countLb");
    m_onceLb = widget::labelAt(root, "info/onceLb");
    m_priceSp = widget::spriteAt(root, "info/priceSp");
    m_priceLb = widget::labelAt(root, "info/priceLb");
    m_buyBtn = widget::childAt(root, "info/buyBtn");
    m_buyLb = widget::labelAt(root, "info/buyBtn/btnLb");
    m_timeLb = widget::labelAt(root, "info/timeLb");
    m_selloutLb = widget::labelAt(root, "info/selloutLb");
    m_previewBtn = widget::childAt(root, "info/previewBtn");
    m_previewLb = widget::labelAt(root, "info/previewBtn/btnLb");
    m_saleLb = widget::labelAt(root, "info/saleLb");
    m_refreshLb = widget::labelAt(root, "refreshLb");
    if (m_priceSp) {
        m_restip = m_priceSp->gameObject()->GetOrAddComponent<BaseResTips>();
    }
    widget::setText(m_leftCaptionLb, UIUtils::lanStr("BLACKMARKET_LANGUAGE_ALL_LEFT_STR"));
    widget::setText(m_previewLb, UIUtils::lanStr("ITEM_LANGUAGE_PRVIEW_STR"));
    widget::setText(m_buyLb, UIUtils::lanStr("Common_Buy_Str"));
    widget::setText(m_selloutLb, UIUtils::lanStr(SELLOUT));
    widget::setText(m_saleLb, UIUtils::lanStr("COMMON_DISCOUNT_SALE_STR"));
    closeOnRelease(m_closeBtn.get(), NAME, CloseSound::Back);
    widget::onClick(m_buyBtn.get(), this, [](CollegeShopWnd& w) { w.onClickBuy(); });
    widget::onClick(m_previewBtn.get(), this, [](CollegeShopWnd& w) { w.onClickPreview(); });
}

void CollegeShopWnd::initWnd() {
    GameObject* root = gameObject();
    // The grids and the detail icon are each built only while their field is empty. Running this
    // again refills the strip without creating a second grid or icon.
    if (!m_itemgrid) {
        QVGridList* grid = addGrid(widget::childAt(root, "strip/content"), widget::childAt(root, "GoodsCell"),
                                   {.direction = QVGridList::ScrollDirection::HORIZONTAL,
                                    .cellW = 130,
                                    .cellH = 120,
                                    .colNum = 1,
                                    .rowNum = 1,
                                    .totaladd = false,
                                    .dampen = GridSetup::Dampen{15.0f, 70.0f, 50.0f}});
        if (grid) {
            // The creation handler is connected before the strip gets its data below, so that new
            // cells receive the item template and this window as their parent.
            addCellsOf<CollegeShopCell>(*grid, this, m_subs, [](CollegeShopCell& cell, CollegeShopWnd& w) {
                cell.setCellsObject(w.m_itemcellGo.get(), &w);
            });
            m_itemgrid = grid;
        }
    }
    if (!m_introGridList) {
        if (GameObject* content = widget::childAt(root, "info/introform/content")) {
            auto* grid = content->AddComponent<QVGridList>();
            setUpGrid(*grid, {.direction = QVGridList::ScrollDirection::VERTICAL,
                              .cellW = INTRO_W,
                              .colNum = 1,
                              .rowNum = 1,
                              .irregularity = true});
            // This grid gets no data. It only makes the description scroll, and updateInfo() sets
            // its size from the text.
            grid->init(nullptr, nullptr);
            m_introGridList = grid;
        }
    }
    // The icon has to exist before the strip is filled below, because selecting the first cell
    // runs updateInfo(), which draws into m_itemCell.
    if (!m_itemCell && m_itemcellGo) {
        if (GameObject* pos = widget::childAt(root, "info/itemPos")) {
            GameObject* go = engine::Instantiate(m_itemcellGo.get(), pos);
            go->SetActive(true);
            go->transform()->setLocalPosition(engine::Vector3::zero());
            m_itemCell = go->GetOrAddComponent<BaseItem>();
        }
    }
    const auto* refresh = Proto::fixed_rows::REFRESH_COLLEGE_SHOP.find("the refresh time is not shown");
    widget::setText(m_refreshLb, UIUtils::lanStr("BLACKMARKET_LANGUAGE_COLLEGE_REFRESHTIME",
                                                 {std::to_string(refresh ? refresh->time : 0)}));
    GridDataList goods;
    for (const CollegeShopGoodVo& g : Global::use<BlackMarketManager>().getAllCollegeShopGoodsData()) {
        goods.emplace_back(std::make_shared<CollegeShopGoodVo>(g));
    }
    if (m_itemgrid) {
        m_itemgrid->SetData(goods, 1, true, true);
        // The strip's first-selected cell selects its good.
        if (!p_selectGood) {
            if (auto* first = dynamic_cast<CollegeShopCell*>(m_itemgrid->GetCellByIndex(0))) {
                setGoodsSelect(first);
            }
        }
    }
    updateIsInDiscountAct();
}

void CollegeShopWnd::listenPrice(bool on) {
    if (!Global::get<MainCharManager>()) {
        return;
    }
    // The old registration is removed first, even when a new one is wanted, so the window listens
    // to one currency at most. The stored key is used for this because the selection may have
    // moved on to a good with another price type.
    if (m_listening) {
        Global::use<MainCharManager>().unregisterPropertyFunc(
            m_listenKey, World::AttrListener::of(this, &CollegeShopWnd::onPriceChange));
        m_listening = false;
    }
    if (!on) {
        return;
    }
    // The key comes from the selected good's price type, so p_selectGood has to be set before
    // listenPrice(true). Without a good or a row, the window is left with no listener.
    const CollegeShopGoodVo* good = selectedGood();
    const auto* row =
        good ? Proto::findRow<Proto::college_mall_goods_proto>(good->p_itemprotoId, Proto::mayLack) : nullptr;
    if (!row) {
        return;
    }
    m_listenKey = ResourceTypeDefine::getTabType(row->pricetype);
    Global::use<MainCharManager>().registerPropertyFunc(m_listenKey,
                                                        World::AttrListener::of(this, &CollegeShopWnd::onPriceChange));
    m_listening = true;
}

void CollegeShopWnd::onPriceChange(int32_t, const World::AttrValue&, const World::AttrValue&) {
    // The values passed in are ignored; the colour is worked out again from the balance and the
    // current cost.
    updatePriceColor();
}

void CollegeShopWnd::setGoodsSelect(CollegeShopCell* cell) {
    if (!cell || !cell->m_goodsdata) {
        return;
    }
    // The old cell is cleared before the new one is marked. On a second tap on the same good both
    // are the same cell, and the reverse order would leave it unmarked. The old cell may also not
    // be found, in which case there is nothing to clear.
    if (p_selectGood) {
        if (auto* old = cellOf<CollegeShopCell>(m_itemgrid.get(), *p_selectGood)) {
            old->setSelected(false);
        }
    }
    listenPrice(false);
    cell->setSelected(true);
    // Set before listenPrice(true) and updateInfo(), as both find the good through selectedGood().
    // Earlier, they would work on the previous good.
    p_selectGood = cell->m_goodsdata->p_itemprotoId;
    listenPrice(true);
    updateInfo();
}

void CollegeShopWnd::updateInfo() {
    const CollegeShopGoodVo* good = selectedGood();
    if (!good) {
        return;
    }
    const auto* row = goodsRow(good->p_itemprotoId);
    bool showCount = false;
    auto item = goodsItem(*good, showCount);
    if (m_itemCell) {
        m_itemCell->is_needShowCount = showCount;
        m_itemCell->SetData(item);
    }
    if (m_nameLb) {
        m_nameLb->setText(item->stringOr(ItemAttrKey::ITEM_ATTR_NAME));
        ItemUtil::setEquipQualityCorol(m_nameLb.get(), item->int32Or(ItemAttrKey::ITEM_ATTR_QUALITY));
    }
    // The name, quality and description come from the good itself, while the attributes and attack
    // type come from this target. For a type 3 good, that means its own name above the attributes
    // of the item it leads to.
    const int32_t target = finalTarget(good->p_itemprotoId);
    const auto* itemInfo = itemRow(good->p_itemprotoId);
    // An item without a row gets type -1, which matches none of the types below, so the
    // description area is shown and the attack type and attributes are not.
    const int32_t type = itemInfo ? itemInfo->type : -1;
    // The clones of the previous good are destroyed before the list is cleared; clearing it alone
    // would leave their labels on screen under the new ones.
    for (auto& lb : m_attrLbs) {
        if (lb) {
            engine::Object::Destroy(lb.get());
        }
    }
    m_attrLbs.clear();
    const bool showsAttrs = type == 1 || type == 3 || type == 8 || type == 9 || type == 12;
    widget::show(m_attrform.get(), showsAttrs);
    widget::show(m_introform.get(), !showsAttrs);
    if (showsAttrs) {
        float x = 0;
        for (const auto& [attrType, value] : ItemUtil::getBaseAttrKV(target)) {
            if (!m_attrTemplate || !m_attrform) {
                break;
            }
            GameObject* lb = engine::Instantiate(m_attrTemplate.get(), m_attrform.get());
            lb->SetActive(true);
            lb->transform()->setLocalPosition(engine::Vector3(x, 0, 0));
            if (auto* label = lb->GetComponent<engine::ui::UILabel>()) {
                label->setText(ItemUtil::getAttrEffectStr(attrType, value));
            }
            m_attrLbs.emplace_back(lb);
            // The labels stand in one row: three attributes are placed at x = 0, 158 and 316.
            x += ATTR_STEP;
        }
    } else if (m_introLb) {
        std::string text = item->stringOr(ItemAttrKey::ITEM_ATTR_DES);
        if (type == 13) {
            if (const auto* stone = Proto::findRow<Proto::enchant_stone_proto>(good->p_itemprotoId, Proto::mayLack)) {
                // For type 13 the effect goes on its own line above the description. If the stone
                // row is missing, the description stands alone.
                text = UIUtils::lanStr(stone->effectStr) + "\n" + text;
            }
        }
        m_introLb->setText(text);
        // The layout is brought up to date before height() is read, or the area could be sized for
        // the previous text. A text 60 high gives max(80, 100) = 100, one 150 high gives 170.
        m_introLb->processText();
        if (m_introGridList) {
            m_introGridList->setContainerSize(INTRO_W, std::max(m_introLb->height() + 20, 100));
        }
    }
    if (type == 1 || type == 3) {
        itempanel::fillAttackType(m_typeLb.get(), nullptr, itemRow(target), true);
    } else {
        widget::show(m_typeLb, false);
    }
    updateLeftTime();
    if (row) {
        const auto* res = Proto::findRow<Proto::res_type_proto>(row->pricetype, Proto::mayLack);
        widget::setSprite(m_priceSp, res ? res->smallicon : std::string());
        if (m_restip) {
            m_restip->setProtoId(row->pricetype, ITEM_TIP_OFFSET_Y, true);
        }
        // Shows the cost after any discount, through the same function that updatePriceColor()
        // compares with, so the number and its colour agree when both are drawn here.
        widget::setText(m_priceLb, std::to_string(collegeCostPrice(row->price)));
    }
    updateBuyBtn();
    updatePriceColor();
}

void CollegeShopWnd::updatePriceColor() {
    const CollegeShopGoodVo* good = selectedGood();
    const auto* row =
        good ? Proto::findRow<Proto::college_mall_goods_proto>(good->p_itemprotoId, Proto::mayLack) : nullptr;
    if (!row || !m_priceLb) {
        return;
    }
    // Without a player manager the balance counts as 0, so any good with a cost is coloured as too
    // dear.
    const int64_t held =
        Global::get<MainCharManager>()
            ? Global::use<MainCharManager>().getAttrValueInt64(ResourceTypeDefine::getTabType(row->pricetype))
            : 0;
    // A balance equal to the cost is enough: 500 held for a cost of 500 takes the "enough" colour.
    // A free good does too, since 0 is not less than 0.
    m_priceLb->setColor(held < collegeCostPrice(row->price) ? SHOP_PRICE_SHORT : SHOP_PRICE_ENOUGH);
}

// Handles the purchase limit and the preview button; the waiting time is drawn by updateBuyBtn()
// and Update().
void CollegeShopWnd::updateLeftTime() {
    const CollegeShopGoodVo* good = selectedGood();
    const auto* row =
        good ? Proto::findRow<Proto::college_mall_goods_proto>(good->p_itemprotoId, Proto::mayLack) : nullptr;
    if (!row) {
        widget::show(m_leftform.get(), false);
        widget::show(m_onceLb, false);
        widget::show(m_previewBtn.get(), false);
        return;
    }
    // The order of the tests matters: a buycount of -1 hides both limit texts even if singlelimit
    // is set. Otherwise a non-zero singlelimit shows the stock left, and only then does buycount
    // choose between the two fixed texts, 0 taking the second one.
    if (row->buycount == -1) {
        widget::show(m_leftform.get(), false);
        widget::show(m_onceLb, false);
    } else if (row->singlelimit != 0) {
        widget::show(m_onceLb, false);
        widget::show(m_leftform.get(), true);
        widget::setText(m_leftCountLb, std::to_string(good->p_leftcount));
    } else {
        widget::show(m_leftform.get(), false);
        widget::show(m_onceLb, true);
        widget::setText(m_onceLb, UIUtils::lanStr(row->buycount != 0 ? "BLACKMARKET_LANGUAGE_ONLY_ONE_BUY_LIMIT_STR"
                                                                     : "BLACKMARKET_LANGUAGE_BUY_LIMIT_STR"));
    }
    const auto* item = itemRow(good->p_itemprotoId);
    // The preview is offered only for type 0 items of detail type 61 or 62; an item without a row
    // gets no button.
    widget::show(m_previewBtn.get(), item && item->type == 0 && (item->detailtype == 61 || item->detailtype == 62));
}

void CollegeShopWnd::updateBuyBtn() {
    const CollegeShopGoodVo* good = selectedGood();
    if (!good) {
        return;
    }
    // One of three states is shown: sold out, waiting or buyable. Sold out is tested first, so a
    // good with no stock shows no countdown even if its waiting time is still running.
    if (good->p_leftcount == 0) {
        widget::show(m_selloutLb, true);
        widget::show(m_buyBtn.get(), false);
        widget::show(m_timeLb, false);
        m_iscounttime = false;
        return;
    }
    widget::show(m_selloutLb, false);
    const int32_t left = good->getLeftTime();
    if (left > 0) {
        widget::show(m_buyBtn.get(), false);
        widget::show(m_timeLb, true);
        widget::setText(m_timeLb, TimeUtils::formatTime(int64_t{left}));
        // Remembering the second just drawn keeps the next Update() from writing the same text
        // again.
        m_lastShownSecond = left;
        m_iscounttime = true;
        return;
    }
    widget::show(m_buyBtn.get(), true);
    widget::show(m_timeLb, false);
    m_iscounttime = false;
}

void CollegeShopWnd::Update() {
    if (!m_iscounttime) {
        return;
    }
    const CollegeShopGoodVo* good = selectedGood();
    const int32_t left = good ? good->getLeftTime() : 0;
    if (left <= 0) {
        // Cleared here as well as in updateBuyBtn(), because that method returns early when the
        // good is gone, and the countdown would then call it on every update. If the good is still
        // waiting after all, updateBuyBtn() turns the countdown on again.
        m_iscounttime = false;
        updateBuyBtn();
        return;
    }
    // Redrawn only when the second changes.
    if (left != m_lastShownSecond) {
        m_lastShownSecond = left;
        widget::setText(m_timeLb, TimeUtils::formatTime(int64_t{left}));
    }
}

void CollegeShopWnd::onClickBuy() {
    const CollegeShopGoodVo* good = selectedGood();
    const auto* row = good ? goodsRow(good->p_itemprotoId) : nullptr;
    if (!row) {
        return;
    }
    // The id is copied because the callback below runs later, when the manager's good may no
    // longer be where the pointer leads.
    const int32_t protoId = good->p_itemprotoId;
    // A good that costs nothing now is bought one at a time: the count window's largest count
    // divides the balance by the unit price.
    if (row->batchbuy != 1 || Global::use<BlackMarketManager>().getCollegeShopGoodPrice(protoId) <= 0) {
        Global::use<BlackMarketManager>().onBmcollegebuy(protoId, 1);
        return;
    }
    const engine::Ref<CollegeShopWnd> self(this);
    std::function<void(int32_t)> buy = [self, protoId](int32_t count) {
        // The count window can answer after this one is gone, so the Ref is tested. The purchase
        // is for the good chosen when the button was clicked, not for one selected since.
        if (self && self->p_selectGood) {
            Global::use<BlackMarketManager>().onBmcollegebuy(protoId, count);
        }
    };
    Global::use<PopWindowManager>().open(
        WndNameDefine::FIELD_BUY_LEFT_COUNT_WND,
        Args{protoId, int32_t{1}, static_cast<int32_t>(OutPostDefine::BUY_TIMES_TYPE::BLACKCOLLEGE), std::move(buy)});
}

void CollegeShopWnd::onClickPreview() {
    if (p_selectGood) {
        Global::use<PopWindowManager>().open(WndNameDefine::ITEM_BOXPREVIEW_WND, Args{*p_selectGood});
    }
}

void CollegeShopWnd::refreshWnd() {
    // Updates what a change in stock or waiting time affects, without refilling the strip, so the
    // selection stays as it is.
    eachCell<CollegeShopCell>(m_itemgrid.get(), [](CollegeShopCell& cell) { cell.updateSellLb(); });
    updateBuyBtn();
    updateLeftTime();
}

void CollegeShopWnd::addNewDeal(const CollegeShopDealVo& vo) {
    // Before bind() there is no feed to add to. A feed created later reads the manager's whole
    // purchase list when it wakes.
    if (m_leftinfo) {
        m_leftinfo->addNewDeal(vo);
    }
}

void CollegeShopWnd::onBuySuccess() {
    if (m_leftTitle) {
        m_leftTitle->onBuyGood();
    }
}

void CollegeShopWnd::onDisCountActUpdate() {
    // An update that comes before the template needs no handling here, as initWnd() ends by
    // reading the discount state itself.
    if (templateHasCome()) {
        updateIsInDiscountAct();
    }
}

void CollegeShopWnd::updateIsInDiscountAct() {
    if (!m_saleLb) {
        return;
    }
    GameObject* go = m_saleLb->gameObject();
    const bool on = Global::use<BlackMarketManager>().getIsInCollegeDisCountAct();
    widget::show(go, on);
    if (!on) {
        return;
    }
    // The resting place is taken only once, before the first swing. Read again later, it could be
    // a point in mid-swing: with a base of y = 40 the sign moves between 40 and 50, and a fresh
    // reading at 47 would shift it to 47 to 57.
    if (!m_saleBase) {
        m_saleBase = go->transform()->localPosition();
    }
    // The existing tween is fetched or a new one made, then rewound, so a repeated update restarts
    // the swing from its base.
    auto* tween = UIUtils::obtTweenOrCreate<engine::ui::TweenPosition>(go, 0);
    const engine::Vector3 from = *m_saleBase;
    tween->from = from;
    tween->to = from + engine::Vector3(0, 10, 0);
    tween->duration = 1.0f;
    tween->method = UIUtils::Method::Linear;
    tween->style = engine::ui::UITweener::Style::PingPong;
    tween->resetToBeginning();
    tween->playForward();
}

void CollegeShopWnd::setDepth(int32_t depth) {
    // The window's panels take depths from depth + 1 to depth + 7, each with its own value, so
    // their stacking is fixed. The full feed's top bar is highest, above both lists. A panel added
    // here needs a free number in this order.
    BaseWnd::setDepth(depth);
    GameObject* root = gameObject();
    panelDepth(root, depth + 1);
    panelDepth(widget::childAt(root, "strip"), depth + 2);
    panelDepth(m_introform.get(), depth + 3);
    panelDepth(widget::childAt(root, "left"), depth + 4);
    panelDepth(widget::childAt(root, "left/allform/list"), depth + 5);
    panelDepth(widget::childAt(root, "left/smallform/list"), depth + 6);
    panelDepth(widget::childAt(root, "left/allform/top"), depth + 7);
}

void CollegeShopWnd::_OnDestroy() {
    // The player manager's registration refers to this window, so it is removed before the base
    // class tears the window down.
    listenPrice(false);
    BaseWnd::_OnDestroy();
}

} // namespace kt
