/*
 * Draws the donation window: six resource counters and a grid with one row per donation. The
 * window stores the item-icon template, builds the grid, then fills counters and rows when it is
 * ready to draw. Each row gets the template when it is created and its id through SetData, and
 * draws once it has both. A donate click only sends a request; the counters follow the main
 * character's attribute events, not the click.
 */
#include "features/camp/CampDonateWnd.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "defs/ResourceTypeDefine.h"
#include "engine/Instantiate.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "features/camp/CampManager.h"
#include "features/camp/CampServices.h"
#include "features/items/BaseItem.h"
#include "features/items/ItemPopupSupport.h"
#include "features/items/ItemTipWidgets.h"
#include "features/player/MainCharManager.h"
#include "tables/RowIds.h"
#include "tables/RowLookup.h"
#include "tables/camp.h"
#include "ui/grid/BaseResCell.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/grid/RowTaps.h"
#include "ui/text/ResourceTip.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/UIServices.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace kt {

std::vector<int32_t> campDonateIds() {
    std::vector<std::pair<int32_t, int32_t>> rows;
    Proto::force_donate_proto::Instance().ListItem([&](const Proto::force_donate_protoItem& row) {
        // A row whose id does not convert to a number is left out, since both the grid data and
        // the donate request carry the id as a number.
        const auto v = Proto::decimalRowId<Proto::force_donate_proto>(row.id);
        if (!v) {
            return;
        }
        rows.emplace_back(row.order, *v);
    });
    // Pairs compare by order first and by id second, so the rows (2, 5), (1, 9), (1, 3) come out
    // as ids 3, 9, 5.
    std::sort(rows.begin(), rows.end());
    std::vector<int32_t> ids;
    for (const auto& [order, id] : rows) {
        ids.push_back(id);
    }
    return ids;
}

void CampDonateResCell::SetData(int32_t restype) {
    // A counter keeps the resource it was first given.
    firstDataCame([this, restype] { bind(restype); });
}

// The window calls SetData at every draw, so this one-time setup sits behind firstDataCame; run
// again, it would add the click handler and the watch a second time.
void CampDonateResCell::bind(int32_t restype) {
    m_restype = restype;
    engine::GameObject* go = gameObject();
    if (engine::GameObject* icon = widget::childAt(go, "ressp")) {
        icon->GetOrAddComponent<BaseResTips>()->setProtoId(restype, ITEM_TIP_OFFSET_Y, true);
    }
    widget::onClick(widget::childAt(go, "addBtn"), this, [](CampDonateResCell& c) {
        CampHooks::call("buy a resource", &CampServices::buyResByType, c.m_restype);
    });
    // The listener ignores the old and new values it is given and has refresh read the amount
    // again. With no main character yet, no watch is started.
    if (Global::get<MainCharManager>()) {
        m_watch.start(Global::get<MainCharManager>(), ResourceTypeDefine::getTabType(restype),
                      World::AttrListener(
                          this, [this](int32_t, const World::AttrValue&, const World::AttrValue&) { refresh(); }));
    }
}

void CampDonateResCell::refresh() {
    widget::setText(widget::labelAt(gameObject(), "resLb"), UIUtils::getResShow(m_restype));
}

void CampDonateResCell::_OnDestroy() {
    // The watch is stopped before the base class tears down, so that no attribute event reaches a
    // counter being destroyed.
    m_watch.stop();
    KetravoBehaviour::_OnDestroy();
}

// Builds the parts that don't depend on the donation. SetItemCellGo runs it for the first template
// alone, as each run would put another pair of icons under the position nodes.
void CampDonateCell::init(engine::GameObject* itemcellGo) {
    is_init = true;
    engine::GameObject* go = gameObject();
    auto icon = [&](const char* path) -> BaseItem* {
        engine::GameObject* pos = widget::childAt(go, path);
        if (!pos) {
            return nullptr;
        }
        // Without a template an empty object takes its place, so the icon still exists and draw
        // needs no special case for it; a missing position node gives a null icon instead.
        engine::GameObject* copy =
            itemcellGo ? engine::Instantiate(itemcellGo, pos) : engine::GameObject::Create("itemCell", pos);
        // The copy takes over the template's state, which may be inactive, moved or scaled, so all
        // three are reset to fit the position node.
        copy->SetActive(true);
        copy->transform()->setLocalPosition({0.0f, 0.0f, 0.0f});
        copy->transform()->setLocalScale({1.0f, 1.0f, 1.0f});
        auto* item = copy->GetOrAddComponent<BaseItem>();
        item->is_needShowName = false;
        return item;
    };
    if (!itemcellGo) {
        LoggerHelper::Error("CampDonateCell: no item-icon template; the rewards show blank icons");
    }
    m_itemone = icon("itemonepos");
    m_itemtwo = icon("itemtwopos");
    if (engine::GameObject* cost = widget::childAt(go, "cost")) {
        // The price reads as prices do everywhere: "50K" of money, gold in full.
        m_cost = cost->GetOrAddComponent<BaseResCell>();
        m_cost->p_isshortnum = true;
    }
    widget::setText(widget::labelAt(go, "donateBtn/btnLb"), UIUtils::lanStr("CAMP_DONATE_BTN_STR"));
    widget::onRowClick(widget::childAt(go, "donateBtn"), this, [](CampDonateCell& s) { s.onClickDonate(); });
}

// Template and id may come in either order. Whichever arrives second finds the other's flag set
// and draws; a later id draws at once, as a reused row needs.
void CampDonateCell::SetItemCellGo(engine::GameObject* itemcellGo) {
    is_cellready = true;
    if (!is_init) {
        init(itemcellGo);
    }
    if (is_havedata) {
        draw();
    }
}

// A value that is not a number returns before anything is stored, so the row keeps its former id
// and look.
void CampDonateCell::SetData(const GridData& data) {
    const auto id = data.asNumber();
    if (!id) {
        LoggerHelper::Error("CampDonateCell: a row that is not a donation id is not shown");
        return;
    }
    m_id = static_cast<int32_t>(*id);
    is_havedata = true;
    if (is_init && is_cellready) {
        draw();
    }
}

void CampDonateCell::draw() {
    const auto* row = Proto::findRow<Proto::force_donate_proto>(int64_t{m_id}, "the donation is not shown");
    if (!row) {
        return;
    }
    auto reward = [](BaseItem* icon, int32_t type, int32_t count) {
        if (!icon) {
            return;
        }
        // An item that can't be made from the tables leaves the icon as it was.
        if (ItemVoPtr item = item_popup::tableItem(type, count, 0)) {
            icon->SetData(item);
        }
    };
    reward(m_itemone.get(), ResourceTypeDefine::MEDAL, row->medal);
    reward(m_itemtwo.get(), ResourceTypeDefine::FORCEMEDAL, row->forcemedal);
    // Just the first entry of needres is used, and it counts as a price with at least two values.
    // An empty list, an unset entry or a single value hides the price and is logged; the rewards
    // are already set by then.
    const auto* first = row->needres.empty() ? nullptr : &row->needres.data()[0];
    const bool priced = first && first->has_value() && (*first)->size() >= 2;
    widget::show(m_cost ? m_cost->gameObject() : nullptr, priced);
    if (!priced) {
        LoggerHelper::ErrorF("camp: donation {} names no price", m_id);
        return;
    }
    if (m_cost) {
        m_cost->setResData((*first)->at(0), (*first)->at(1));
    }
}

void CampDonateCell::onClickDonate() {
    Global::use<CampManager>().send_force_donate_c2s(m_id);
}

void CampDonateWnd::init() {
    engine::GameObject* go = gameObject();
    widget::setText(widget::labelAt(go, "titleLb"), UIUtils::lanStr("CAMP_DONATE_WND_TITLE_STR"));
    closeOnRelease(widget::childAt(go, "btnClose"), WndNameDefine::CAMP_DONATE_WND, CloseSound::Back);
    engine::GameObject* tmpl = widget::childAt(go, "DanoteCell");
    engine::GameObject* content = widget::childAt(go, "contentview/content");
    // Returning here leaves m_grid null. The resource bar is still drawn, because drawWhenReady
    // tests the grid separately.
    if (!tmpl || !content) {
        LoggerHelper::Error("CampDonateWnd: no list or no row template; no donation is listed");
        return;
    }
    auto* grid = addGrid(content, tmpl,
                         {.direction = QVGridList::ScrollDirection::VERTICAL,
                          .cellW = 840,
                          .cellH = 120,
                          .colNum = 1,
                          .rowNum = 1,
                          .startX = 426,
                          .startY = -64,
                          .riskDis = -10,
                          .totaladd = false});
    engine::Ref<CampDonateWnd> self(this);
    // Hooked up before init, so that no row is created without its cell component. The template is
    // read from the window when a row is made, and a row that already has the component is left
    // alone.
    grid->OnCreateCell.add([self](engine::GameObject* cellGo) {
        if (cellGo && !cellGo->GetComponent<CampDonateCell>()) {
            cellGo->AddComponent<CampDonateCell>()->SetItemCellGo(self ? self->m_itemcellGo.get() : nullptr);
        }
    });
    grid->init();
    m_grid = grid;
}

void CampDonateWnd::setData(engine::GameObject* itemcellGo) {
    // Stored before dataCame, because the rows created after init read the template from this
    // member.
    m_itemcellGo = itemcellGo;
    dataCame([this] { init(); });
}

void CampDonateWnd::drawWhenReady() {
    using R = ResourceTypeDefine;
    const int32_t types[6] = {R::GRAIN, R::WOOD, R::ROCK, R::IRON, R::CRYSTAL, R::GOLD};
    engine::GameObject* bar = widget::childAt(gameObject(), "restop");
    for (int i = 0; i < 6; ++i) {
        // Slots are numbered from 1, so types[0], grain, goes to resnode_1 and gold to resnode_6.
        // A layout without one of the nodes simply lacks that counter.
        if (engine::GameObject* slot = widget::childAt(bar, "resnode_" + std::to_string(i + 1))) {
            slot->GetOrAddComponent<CampDonateResCell>()->SetData(types[i]);
        }
    }
    if (m_grid) {
        m_grid->SetData(toGridData(campDonateIds()));
    }
}

} // namespace kt
