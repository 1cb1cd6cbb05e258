/*
 * Turns the newcomer offer tables and the charge manager's state into a list of pages, and draws
 * each page in a grid cell. The opening call stores the gift template and then has the window
 * build its grid; fill hands the grid the current pages. A cell needs both its template and its
 * offer before it draws, and the two may come in either order. Later purchases and first-charge
 * changes are passed by the window to its cells, which redraw just the button, while a refresh
 * rebuilds the page list itself.
 */
#include "features/charging/NewLimitChargeWnd.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/ResourceTypeDefine.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "features/charging/ChargeManager.h"
#include "features/charging/OfferPageLook.h"
#include "features/items/BaseItem.h"
#include "features/items/ItemVo.h"
#include "features/mainui/ResourceBars.h"
#include "tables/FixedRows.h"
#include "tables/RowIds.h"
#include "tables/RowLookup.h"
#include "tables/charge_gift.h"
#include "tables/first_charge.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/grid/RowTaps.h"
#include "ui/text/QVSpriteAnimation.h"
#include "ui/utils/ButtonEffect.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/UIServices.h"
#include "ui/windows/WindowRegistration.h"
#include "ui/windows/WndTitle.h"

#include <algorithm>
#include <charconv>

namespace kt {

namespace {
using engine::GameObject;
using D = NewLimitChargeCellData;

// The one slot for the window: the registration below gets its address and current() reads it, so
// both must go through this function.
engine::Ref<NewLimitChargeWnd>& limitChargeWndSlot() {
    static engine::Ref<NewLimitChargeWnd> wnd;
    return wnd;
}

// What a page shows of its row: first_charge_proto row "1", or the pack's fresh_restrict_proto row.
struct PageLook {
    // The lists are borrowed from the table row, not copied, so a PageLook is meant to be used at
    // once and not stored.
    const Proto::IntegerListList* rewards = nullptr;
    int32_t direction = 0;
    std::string roletextpath;
    int32_t isturn = 0;
    const Proto::TableList<int32_t>* rect = nullptr;
    const Proto::TableList<int32_t>* texturepos = nullptr;
    const Proto::TableList<int32_t>* color = nullptr;
    const Proto::TableList<int32_t>* bgcolor = nullptr;
};

// A template because the two row types share these field names but are different types. The values
// are matched by position: rect, texturepos, color and bgcolor all have the same pointer type, so
// a changed order here or in PageLook would still compile and mix them up.
template <class Row> PageLook lookOf(const Row& r) {
    return {&r.rewards, r.direction, std::string(r.roletextpath), r.isturn, &r.rect, &r.texturepos,
            &r.color,   &r.bgcolor};
}

// Chooses the table by the page's type, so the charge id is not looked at for the first charge.
// With no row the callers draw neither gifts nor role picture, while title and button are still
// filled in by updateUI.
std::optional<PageLook> pageLook(const D& d) {
    if (d.p_type == D::FIRSTCHARGE) {
        if (const auto* r = Proto::fixed_rows::FIRST_CHARGE.find("the first-charge page stays empty")) {
            return lookOf(*r);
        }
        return std::nullopt;
    }
    if (const auto* r = Proto::findRow<Proto::fresh_restrict_proto>(int64_t{d.p_chargeId}, "its page stays empty")) {
        return lookOf(*r);
    }
    return std::nullopt;
}
} // namespace

// Reads the tables and the bought state afresh on each call, so the result is a snapshot. A row
// whose id does not give a number is skipped. For unbought packs A, B and C with orders 3, 1 and
// 1, the pages run B, C, A.
std::vector<NewLimitChargeCellData> newLimitChargePages() {
    struct Pack {
        int32_t id;
        int32_t order;
    };
    std::vector<Pack> packs;
    Proto::fresh_restrict_proto::Instance().ListItem([&](const Proto::fresh_restrict_protoItem& r) {
        const auto number = Proto::decimalRowId<Proto::fresh_restrict_proto>(r.id);
        if (!number) {
            return;
        }
        const int32_t id = *number;
        if (!Global::use<ChargeManager>().getNewLimitIsCharged(id)) {
            packs.push_back({id, r.order});
        }
    });
    // Equal orders keep the table's order.
    std::stable_sort(packs.begin(), packs.end(), [](const Pack& a, const Pack& b) { return a.order < b.order; });
    std::vector<NewLimitChargeCellData> out;
    // The first charge goes in front whatever orders the packs have. Its id 0 only fills the
    // field, as the page is recognised by its type.
    if (!Global::use<ChargeManager>().getFirstChargeIsGet()) {
        out.push_back({D::FIRSTCHARGE, 0});
    }
    for (const Pack& p : packs) {
        out.push_back({D::LIMITTYPE, p.id});
    }
    return out;
}

// Page.

void NewLimitChargeCell::init() {
    // Both setCellGo and SetData call this; the flag keeps the nodes from being looked up and the
    // click from being wired a second time.
    if (is_init) {
        return;
    }
    is_init = true;
    GameObject* root = gameObject();
    m_chargeBtn = widget::childAt(root, "content/chargeBtn");
    m_hadgetform = widget::childAt(root, "content/hadget");
    m_talkform = widget::childAt(root, "content/talk");
    widget::setText(widget::labelAt(root, "content/talk/talkLb"), UIUtils::lanStr("LIMIT_CHARGE_LIMIT_TIP_STR"));
    widget::setText(widget::labelAt(root, "content/hadget/Label"), UIUtils::lanStr("LIMIT_CHARGE_HADGET_STR"));
    widget::onRowClick(m_chargeBtn.get(), this, [](NewLimitChargeCell& c) { c.onCharge(); });
}

// Marks the template as delivered even when it is null: the page then draws without gifts instead
// of waiting for one. If the offer came first, this call is the one that draws it.
void NewLimitChargeCell::setCellGo(GameObject* itemgo) {
    m_itemgo = itemgo;
    is_cellready = true;
    init();
    updateUI();
}

// Checks the type before storing, so m_grid and m_data change together or not at all. If the
// template has not come yet, updateUI returns and setCellGo draws the page later.
void NewLimitChargeCell::SetData(const GridData& data) {
    auto vo = data.as<NewLimitChargeCellData>();
    if (!vo) {
        LoggerHelper::Error("limited charge: a page was given something other than an offer; it is left as it was");
        return;
    }
    m_grid = data;
    m_data = *vo;
    init();
    updateUI();
}

// Joins type and charge id in one number: type 1 with pack 205 gives 1000205. Ids must stay below
// 1000000, or a pack could share its number with a page of the next type. A cell without an offer
// returns an empty id.
GridDataId NewLimitChargeCell::GetDataId() {
    return m_data ? GridDataId(int64_t{m_data->p_type * 1'000'000 + m_data->p_chargeId}) : GridDataId();
}

// Draws the whole page again. updateItems and initPosAndColor read m_data without a check, so this
// test is what allows them to be called.
void NewLimitChargeCell::updateUI() {
    if (!is_init || !is_cellready || !m_data) {
        return;
    }
    GameObject* root = gameObject();
    updateItems();
    auto* vip = widget::labelAt(root, "content/vipexpLb");
    if (m_data->p_type == D::FIRSTCHARGE) {
        widget::setText(widget::labelAt(root, "content/titleLb"), UIUtils::lanStr("LIMIT_CHARGE_FIRST_TITLE_STR"));
        widget::show(m_talkform.get(), false);
        widget::show(vip, true);
        widget::setText(vip, UIUtils::lanStr("CHARGE_LANGUAGE_FIRST_CHARGE_FIRST_ANY_STR"));
    } else {
        // Shown explicitly because the same cell may have hidden it for the first charge before.
        widget::show(m_talkform.get(), true);
        widget::show(vip, true);
        // Without a recharge row the title is blank and the VIP line shows 0, so nothing remains
        // of the offer the cell held before.
        const auto* recharge =
            Proto::findRow<Proto::recharge_proto>(int64_t{m_data->p_chargeId}, "its page has no title");
        widget::setText(widget::labelAt(root, "content/titleLb"), recharge ? std::string(recharge->itemdes) : "");
        widget::setText(vip, UIUtils::lanStr("ACTIVITY_LANGUAGE_GROWTHUP_REWARD_VIP_EXP_STR",
                                             {std::to_string(recharge ? recharge->vipexp : 0)}));
    }
    updateButton();
    initPosAndColor();
}

// Sets the button, its glow and the mark that replaces it. A first charge in state 0 shows the go
// text without glow, state 1 the get text with glow, and state 2 hides the button and shows the
// mark. A pack shows its price until it is bought and does not glow.
void NewLimitChargeCell::updateButton() {
    if (!m_data) {
        return;
    }
    GameObject* root = gameObject();
    auto* label = widget::labelAt(root, "content/chargeBtn/btnLb");
    GameObject* effect = widget::childAt(root, "content/chargeBtn/effect");
    bool taken = false;
    bool glow = false;
    if (m_data->p_type == D::FIRSTCHARGE) {
        const int32_t state = Global::use<ChargeManager>().getFirstChargeState();
        taken = state == 2;
        glow = state != 0 && !taken;
        widget::setText(label, UIUtils::lanStr(state == 0 ? "CHARGE_LANGUAGE_FIRST_CHARGE_GO_STR"
                                                          : "CHARGE_LANGUAGE_FIRST_CHARGE_GET_STR"));
    } else {
        taken = Global::use<ChargeManager>().getNewLimitIsCharged(m_data->p_chargeId);
        // The price is looked up only while the button that carries it will be visible.
        if (!taken) {
            widget::setText(label, Global::use<ChargeManager>().getChargeCost(m_data->p_chargeId));
        }
    }
    widget::show(m_hadgetform.get(), taken);
    widget::show(m_chargeBtn.get(), !taken);
    showButtonEffect(effect ? effect->GetOrAddComponent<QVSpriteAnimation>() : nullptr, glow);
}

// Rebuilds the gift row from cells made earlier: those in use are hidden and moved to the recycle
// list, then taken back as needed. New ones are made only when that list runs out.
void NewLimitChargeCell::updateItems() {
    for (auto& c : m_itemcells) {
        if (c) {
            c->gameObject()->SetActive(false);
            m_recycleitemcells.push_back(c);
        }
    }
    m_itemcells.clear();
    const auto look = pageLook(*m_data);
    GameObject* anchor = widget::childAt(gameObject(), "content/itemPos");
    // Tested after the old gifts are put away, so a page without a row shows no gifts rather than
    // those of its previous offer.
    if (!look || !anchor || !m_itemgo) {
        return;
    }
    std::vector<std::pair<int32_t, int32_t>> gifts;
    for (const auto& r : *look->rewards) {
        // Short entries are dropped before counting, so the spacing below fits the gifts really
        // shown. The first number is the item id, the second its count.
        if (r && r->size() >= 2) {
            gifts.emplace_back(r->list[0], r->list[1]);
        }
    }
    const auto n = static_cast<int32_t>(gifts.size());
    for (int32_t i = 1; i <= n; ++i) {
        BaseItem* cell = nullptr;
        // Null entries in the recycle list are thrown away on the way to a usable cell.
        while (!m_recycleitemcells.empty() && !cell) {
            cell = m_recycleitemcells.back().get();
            m_recycleitemcells.pop_back();
        }
        if (cell) {
            cell->gameObject()->SetActive(true);
        } else {
            GameObject* go = engine::Instantiate(m_itemgo.get(), anchor);
            go->SetActive(true);
            cell = go->GetOrAddComponent<BaseItem>();
        }
        // A reused cell is placed again because its x depends on the count: the first gift stands
        // at -100 among two, but at -140 among three.
        cell->gameObject()->transform()->setLocalPosition(
            engine::Vector3(offer_page::giftX(i, n, anchor->transform()->localPosition().x), 0, 0));
        auto item = std::make_shared<ItemVo>();
        const auto& [id, count] = gifts[static_cast<size_t>(i - 1)];
        if (!item->initDataByProtoId(id, count, 0)) {
            LoggerHelper::ErrorF("limited charge: item {} is unknown; an empty item is shown", id);
        }
        cell->SetData(item);
        m_itemcells.emplace_back(cell);
    }
}

// Applies the row's side, colours and role picture. Direction 1 puts the content on the left and
// the role on the right; any other value does the reverse.
void NewLimitChargeCell::initPosAndColor() {
    const auto look = pageLook(*m_data);
    if (!look) {
        return;
    }
    GameObject* root = gameObject();
    const bool left = look->direction == 1;
    offer_page::takeFrom(root, "content", left ? "left" : "right");
    auto* role = UIUtils::componentAt<engine::ui::UITexture>(root, "roletexture");
    offer_page::placeRole(role, left, look->isturn, *look->texturepos, *look->rect);
    offer_page::tint(root, "content/titleSp", offer_page::colorOf(*look->color));
    offer_page::tint(root, "content/titleSp2", offer_page::colorOf(*look->color));
    offer_page::tint(root, "content/bgTex", offer_page::colorOf(*look->bgcolor));
    // A kept cell given another offer asks for that offer's picture; the one it holds goes back.
    if (m_rolePicture.held() && look->roletextpath == roletexturepath) {
        // A redraw of the same offer stops here and saves a new load. When no picture is held, the
        // same path is asked for again.
        return;
    }
    // Must be set before the request: the callback copies this path and compares its copy with the
    // member when the load arrives.
    roletexturepath = look->roletextpath;
    const engine::Ref<NewLimitChargeCell> self(this);
    // A load that lands after the cell moved on to another offer's picture shows nothing.
    m_rolePicture.request(role, roletexturepath, false, [self, path = roletexturepath]() -> engine::ui::UITexture* {
        return self && !self->m_is_destroy && self->roletexturepath == path
                   ? UIUtils::componentAt<engine::ui::UITexture>(self->gameObject(), "roletexture")
                   : nullptr;
    });
}

// Redraws only the button. The page itself stays in the list until the window is filled again.
void NewLimitChargeCell::updateOnFirstStateChange() {
    if (m_data && m_data->p_type == D::FIRSTCHARGE) {
        updateButton();
    }
}

// The window sends each bought id to all its cells; the type and id test lets only the matching
// pack react.
void NewLimitChargeCell::updateOnAddNewBoughtLimit(int32_t chargeId) {
    if (m_data && m_data->p_type == D::LIMITTYPE && m_data->p_chargeId == chargeId) {
        updateButton();
    }
}

// The first charge is not bought here: in state 0 the tap opens the charge window, otherwise it
// asks the server for the reward. In state 2 updateButton has hidden the button.
void NewLimitChargeCell::onCharge() {
    if (!m_data) {
        return;
    }
    if (m_data->p_type == D::FIRSTCHARGE) {
        if (Global::use<ChargeManager>().getFirstChargeState() == 0) {
            Global::use<ChargeManager>().onOpenChargeWnd(-1, -1, -1);
        } else {
            Global::use<ChargeManager>().send_charge_first_rewards_c2s();
        }
        return;
    }
    const engine::Ref<NewLimitChargeCell> self(this);
    // The answer may come after the cell is gone, hence the checks on self and the button. Only a
    // failure acts here, by showing the button again; a purchase reaches the page through
    // updateOnAddNewBoughtLimit.
    Global::use<ChargeManager>().doCharge(m_data->p_chargeId, [self](bool ok) {
        if (!ok && self && self->m_chargeBtn) {
            self->m_chargeBtn->SetActive(true);
        }
    });
}

void NewLimitChargeCell::_OnDestroy() {
    // Set before the picture is given back, so a load that arrives later finds the cell closed and
    // shows nothing.
    m_is_destroy = true;
    m_rolePicture.release();
    QVBaseCell::_OnDestroy();
}

// Window.

NewLimitChargeWnd* NewLimitChargeWnd::current() {
    return limitChargeWndSlot().get();
}

// Builds the fixed parts and the one-column paging grid. m_itemcellGo must be stored before this
// runs, since the cell callback below hands it on.
void NewLimitChargeWnd::init() {
    GameObject* root = gameObject();
    attachResourceBar(widget::childAt(root, "top/titleform"), ResourceTypeDefine::PHYSICAL, ResourceTypeDefine::MONEY,
                      ResourceTypeDefine::GOLD, typeName());
    widget::setText(widget::labelAt(root, "top/titleLb"), UIUtils::lanStr("LIMIT_CHARGE_TITLE_STR"));
    m_slipform = widget::childAt(root, "slip");
    widget::setText(widget::labelAt(root, "slip/Label"), UIUtils::lanStr("LIMIT_CHARGE_SLIP_MOVE_TIP_STR"));
    closeOnRelease(widget::childAt(root, "top/closeBtn"), NAME, CloseSound::Back);
    QVGridList* grid = addGrid(widget::childAt(root, "list/content"), widget::childAt(root, "ChargeCell"),
                               {.direction = QVGridList::ScrollDirection::VERTICAL,
                                .cellW = 1000,
                                .cellH = 378,
                                .colNum = 1,
                                .rowNum = 1,
                                .startX = 490,
                                .startY = -163,
                                .riskDis = 2,
                                .changePageDis = 200,
                                .totaladd = true,
                                .dampen = GridSetup::Dampen{15.0f, 150.0f, 80.0f}});
    // m_grid then stays null, which fill and the update methods check before touching the list.
    if (!grid) {
        return;
    }
    grid->minMomentum = 0.15f;
    const engine::Ref<NewLimitChargeWnd> self(this);
    // Connected before grid->init, so cells created from then on get their page component. An
    // object that already has one is left alone and is not given a second.
    m_subs += grid->OnCreateCell.connect(*this, [self](GameObject* go) {
        if (!go || !self || go->GetComponent<NewLimitChargeCell>()) {
            return;
        }
        go->AddComponent<NewLimitChargeCell>()->setCellGo(self->m_itemcellGo.get());
    });
    // Dragging to a y above 200 hides the scroll hint and records it as seen in the charge
    // manager, which fill asks before showing the hint again.
    m_subs += grid->OnDragGrid.connect(*this, [self](engine::Vector3 pos) {
        if (self && self->templateHasCome() && pos.y > HINT_DRAG) {
            widget::show(self->m_slipform.get(), false);
            Global::use<ChargeManager>().setCheckedLimit();
        }
    });
    grid->init(nullptr, nullptr);
    m_grid = grid;
}

void NewLimitChargeWnd::setItemCellGo(GameObject* itemcellgo) {
    m_itemcellGo = itemcellgo;
    dataCame([this] { init(); });
}

// Gives the grid a new list of pages. The hint is decided only when withHint is set, as on the
// first draw; a refresh leaves it as it stands. It needs at least two pages, since a single one
// has nothing to scroll to.
void NewLimitChargeWnd::fill(bool withHint) {
    const auto pages = newLimitChargePages();
    if (m_grid) {
        GridDataList list;
        for (const auto& p : pages) {
            list.emplace_back(std::make_shared<NewLimitChargeCellData>(p));
        }
        m_grid->SetData(list);
    }
    if (withHint) {
        widget::show(m_slipform.get(), pages.size() >= 2 && !Global::use<ChargeManager>().getIsCheckedLimit());
    }
}

// This is where bought packs and a taken first charge leave the list, as the button updates do not
// remove pages.
void NewLimitChargeWnd::onRefreshWnd() {
    if (templateHasCome()) {
        fill(false);
    }
}

// The page of the bought pack stays in place and swaps its button for the mark, so the list does
// not jump under the player.
void NewLimitChargeWnd::onAddBoughtId(int32_t chargeId) {
    if (!templateHasCome() || !m_grid) {
        return;
    }
    for (QVBaseCell* c : m_grid->GetAllCells()) {
        if (auto* cell = dynamic_cast<NewLimitChargeCell*>(c)) {
            cell->updateOnAddNewBoughtLimit(chargeId);
        }
    }
}

void NewLimitChargeWnd::updateOnFirstStateChange() {
    if (!templateHasCome() || !m_grid) {
        return;
    }
    for (QVBaseCell* c : m_grid->GetAllCells()) {
        if (auto* cell = dynamic_cast<NewLimitChargeCell*>(c)) {
            cell->updateOnFirstStateChange();
        }
    }
}

void registerNewLimitChargeWnd() {
    LayoutWindowCalls<NewLimitChargeWnd> calls;
    calls.opened = [](NewLimitChargeWnd& wnd, const std::vector<GameObject*>& objs, const Args&) {
        // The second loaded object is the gift template. With fewer objects null is passed on, and
        // the pages show no gifts.
        wnd.setItemCellGo(objs.size() > 1 ? objs[1] : nullptr);
    };
    registerWindow<NewLimitChargeWnd, NewLimitChargeWnd>(
        Global::use<PopWindowManager>(), NewLimitChargeWnd::NAME, WindowLayer::Wnd,
        std::function<engine::Ref<NewLimitChargeWnd>*()>([] { return &limitChargeWndSlot(); }), std::move(calls));
}

} // namespace kt
