/*
 * Offers a list of heroes, mounts or box items, lets the player mark one and passes the choice on.
 * The opener's data arrives in onOpened, goes through SetRoleGo into the fields, and entriesFor
 * turns it into the grid's entries. Each cell reports its toggle to onChooseCell, which keeps a
 * single prototype in m_selectprotoid, with 0 for no choice. The choose button reads that field
 * and either runs the opener's callback or sends the request that fits the item. The detail types
 * in entriesFor and onClickChoose have to be kept in step.
 */
#include "features/items/ItemChooseWnd.h"

#include "core/log/LoggerHelper.h"
#include "defs/CreatureDefine.h"
#include "defs/ItemAttrKey.h"
#include "defs/WndNameDefine.h"
#include "engine/Instantiate.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIToggle.h"
#include "features/items/BaseItem.h"
#include "features/items/ItemManager.h"
#include "features/items/ItemPopupServices.h"
#include "features/items/ItemPopupSupport.h"
#include "features/items/ItemServices.h"
#include "features/items/ItemTables.h"
#include "tables/RowIds.h"
#include "tables/RowLookup.h"
#include "tables/servant_hero.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/grid/QVGridList.h"
#include "ui/grid/RowTaps.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"

namespace kt {

using namespace item_popup;
using K = ItemAttrKey;

namespace {

// Heroes or mounts of a type and star; `special` asks for a non-zero special weight, `fromZero`
// for the ordinary source.
std::vector<ItemChooseCellData> heroes(int32_t herotype, int32_t star, bool special, bool fromZero,
                                       const std::vector<int32_t>& taken = {}) {
    // Walks the whole hero table, where heroes and mounts share rows and differ by herotype. The
    // two flags only narrow the result; with both false, type and star alone decide.
    std::vector<ItemChooseCellData> out;
    Proto::servant_hero_proto::Instance().ListItem([&](const Proto::servant_hero_protoItem& r) {
        if (r.herotype != herotype || r.star != star || (special && r.special_weight == 0) ||
            (fromZero && r.fromtype != 0)) {
            return;
        }
        // Row ids are text in the table. A row whose id gives no number is skipped, as is one
        // already taken.
        const auto id = Proto::decimalRowId<Proto::servant_hero_proto>(r.id);
        if (id && std::find(taken.begin(), taken.end(), *id) == taken.end()) {
            out.push_back({ItemChooseCell::CHOOSE_TYPE_HEROORRIDE, *id, 1});
        }
    });
    return out;
}

} // namespace

bool ItemChooseCellData::getIsChooseItem() const {
    return p_choosetype == ItemChooseCell::CHOOSE_TYPE_ITEM;
}

// --- the cell ---

void ItemChooseCell::setCellReady(engine::GameObject* herogo, engine::GameObject* itemcellgo, ToggleCall call) {
    // Has to run before the first SetData: that call makes the inner cells from these templates
    // once, and a template that arrives later is not used.
    m_herogo = herogo;
    m_itemcellgo = itemcellgo;
    m_call = std::move(call);
}

void ItemChooseCell::SetData(const GridData& data) {
    // Data of another kind leaves m_data null, and the cell then reports an empty id and ignores
    // its toggle.
    m_data = data.as<ItemChooseCellData>();
    if (!m_data) {
        return;
    }
    // The grid may give one cell several entries in turn, so the inner cells and the toggle's
    // handler are made only the first time. Otherwise each new entry would add another copy.
    if (!is_init) {
        engine::GameObject* root = gameObject();
        if (engine::GameObject* at = root->findChild("heroform"); at && m_herogo) {
            m_herocell = engine::Instantiate(m_herogo.get(), at);
        }
        // Both inner cells are made whatever the first entry is, and updateUI then shows the one
        // that fits.
        if (engine::GameObject* at = root->findChild("itemform"); at && m_itemcellgo) {
            auto* cell = engine::Instantiate(m_itemcellgo.get(), at)->AddComponent<BaseItem>();
            cell->is_needShowName = true;
            cell->setNamePos(0, 70);
            cell->setNameFontSize(19);
            m_itemcell = cell;
        }
        m_nameLb = widget::labelAt(root, "nameLb");
        if (m_nameLb) {
            m_nameLb->setEffectStyle(engine::ui::UILabel::Effect::None);
            m_nameLb->setFontSize(19);
            m_nameLb->gameObject()->transform()->setLocalPosition({0, 70, 0});
        }
        if (engine::GameObject* t = root->findChild("toggle")) {
            m_toggle = t->GetComponent<engine::ui::UIToggle>();
        }
        if (m_toggle) {
            m_toggle->instantTween = true;
            m_subs += m_toggle->onChange.connect(*this, [this] {
                // The prototype is read when the toggle changes and not captured here, so a cell
                // that has been given another entry reports the new one.
                if (m_data && m_call) {
                    m_call(m_data->p_protoid, m_toggle->value());
                }
            });
        }
        is_init = true;
    }
    is_havedata = true;
    updateUI();
}

GridDataId ItemChooseCell::GetDataId() {
    // The entry's id is its prototype, which is how cellOf finds a cell again from the stored
    // selection.
    return m_data ? GridDataId(int64_t{m_data->p_protoid}) : GridDataId();
}

void ItemChooseCell::UpdateIsChoose(bool on) {
    if (is_havedata && m_toggle) {
        m_toggle->set(on, false);
    }
}

bool ItemChooseCell::isChosen() const {
    return m_toggle && m_toggle->value();
}

void ItemChooseCell::updateUI() {
    // Needs m_data to be set; SetData, the one caller here, returns early when it is not.
    const bool isItem = m_data->getIsChooseItem();
    widget::show(m_itemcell ? m_itemcell->gameObject() : nullptr, isItem);
    widget::show(m_herocell.get(), !isItem);
    widget::show(m_nameLb ? m_nameLb->gameObject() : nullptr, !isItem);
    if (isItem) {
        if (m_itemcell) {
            m_itemcell->SetData(tableItem(m_data->p_protoid, m_data->p_count));
        }
        return;
    }
    const auto* row = Proto::findRow<Proto::servant_hero_proto>(m_data->p_protoid, Proto::mayLack);
    // A hero without a table row still gets its cell, with an empty name and herotype 0.
    const std::string name = row ? std::string(row->name) : std::string();
    widget::setText(m_nameLb.get(), name);
    // The hero cell's own frame takes the tap: its root is only the cell's holder.
    engine::Ref<ItemChooseCell> self(this);
    ItemPopupHooks::call("hero cell", &ItemPopupServices::showHeroCell, m_herocell.get(), m_data->p_protoid, name,
                         row ? row->herotype : 0, [self] {
                             if (self) {
                                 self->onClickHero();
                             }
                         });
}

void ItemChooseCell::onClickHero() {
    // Item entries have no hero to describe, so a tap does nothing for them.
    if (!m_data || m_data->getIsChooseItem()) {
        return;
    }
    const auto* row = Proto::findRow<Proto::servant_hero_proto>(m_data->p_protoid, Proto::mayLack);
    if (row && row->herotype == CreatureDefine::HEROTYPE_RIDE) {
        // The mount window wants a mount object and not an id. If the service is absent the
        // fallback is an empty value and no window opens.
        std::any ride = ItemHooks::callOr("mounts", &ItemServices::protoRide, std::any(), m_data->p_protoid, 0);
        if (ride.has_value()) {
            Global::use<PopWindowManager>().open(WndNameDefine::RIDE_INFO_WND_NAME, {ride});
        }
        return;
    }
    Global::use<PopWindowManager>().open(WndNameDefine::NEWBAR_INFO_WND_NAME, {m_data->p_protoid});
}

// --- the window ---

void ItemChooseWnd::onOpened() {
    // Template 0 is the hero cell and template 1 the item cell; a missing one becomes null, and
    // the cells are then built without that part.
    auto at = [this](size_t i) -> engine::GameObject* {
        return i < m_open.templates.size() ? m_open.templates[i].get() : nullptr;
    };
    // The choice data is accepted as a shared pointer or as a plain value, which is copied. With
    // any other content vo stays null, which entriesFor and drawWhenReady allow for.
    std::shared_ptr<ItemChooseVo> vo;
    if (const auto* p = std::any_cast<std::shared_ptr<ItemChooseVo>>(&m_open.choose)) {
        vo = *p;
    } else if (const auto* v = std::any_cast<ItemChooseVo>(&m_open.choose)) {
        vo = std::make_shared<ItemChooseVo>(*v);
    }
    SetRoleGo(at(0), at(1), m_open.item, m_open.preview, std::move(vo));
}

std::vector<ItemChooseCellData> ItemChooseWnd::entriesFor(const ItemVo* item, const ItemChooseVo* vo) {
    if (!item) {
        // The hero exchange: every ordinary 6-star hero the player does not hold among the taken.
        std::vector<int32_t> taken;
        // The ids belong to the player's own heroes, so each is translated to a prototype before
        // it can be compared with table rows. An id the hero store does not know excludes nothing,
        // and neither does a null vo.
        for (int64_t id : vo ? vo->hadChooseIDs : std::vector<int64_t>{}) {
            if (auto proto = ItemPopupHooks::callOr("hero store", &ItemPopupServices::getHeroProtoId,
                                                    std::optional<int32_t>(), id)) {
                taken.push_back(*proto);
            }
        }
        return heroes(CreatureDefine::HEROTYPE_HERO, 6, false, true, taken);
    }
    // The item's detail type picks the list: 8 and 9 give mounts of 5 and 6 stars, 10 and 201 give
    // heroes of 6 and 5 stars, and 281 gives the box's own contents with their counts. Another
    // type gives an empty list, so there is nothing to choose.
    switch (item->int32Or(K::ITEM_ATTR_DETAILTYPE)) {
    case 8:
        return heroes(CreatureDefine::HEROTYPE_RIDE, 5, true, false);
    case 9:
        return heroes(CreatureDefine::HEROTYPE_RIDE, 6, true, false);
    case 10:
        return heroes(CreatureDefine::HEROTYPE_HERO, 6, true, true);
    case 201:
        return heroes(CreatureDefine::HEROTYPE_HERO, 5, true, true);
    case 281: {
        std::vector<ItemChooseCellData> out;
        for (const auto& [proto, count] : boxContents(item->int32Or(K::ITEM_ATTR_PROTO))) {
            out.push_back({ItemChooseCell::CHOOSE_TYPE_ITEM, proto, count});
        }
        return out;
    }
    default:
        return {};
    }
}

void ItemChooseWnd::SetRoleGo(engine::GameObject* herogo, engine::GameObject* itemcellgo, ItemVoPtr itemdata,
                              bool preview, std::shared_ptr<ItemChooseVo> vo) {
    // The fields are filled before takeData gets setUp, because the cells take their templates
    // from them and drawWhenReady reads the item and the choice data.
    m_herogo = herogo;
    m_itemcellgo = itemcellgo;
    m_itemdata = std::move(itemdata);
    m_isprevie = preview;
    m_vo = std::move(vo);
    if (m_vo && m_vo->p_chooseCallBack) {
        m_chooseCall = m_vo->p_chooseCallBack;
    }
    takeData(&ItemChooseWnd::setUp);
}

void ItemChooseWnd::drawWhenReady() {
    // This replaces the label that setUp wrote, so it has to come after it.
    if (!m_itemdata && m_vo && m_vo->p_type == ItemChooseVo::HeroExchange) {
        widget::setText(m_chooseLb.get(), lan("Common_notice_text_0001"));
    }
    m_entries = entriesFor(m_itemdata.get(), m_vo.get());
    if (m_grid) {
        GridDataList list;
        for (const auto& e : m_entries) {
            // Each entry is copied into an object of its own, since the grid holds shared data and
            // m_entries is replaced on the next draw.
            list.emplace_back(std::make_shared<ItemChooseCellData>(e));
        }
        m_grid->SetData(std::move(list));
    }
    widget::show(m_chooseBtn.get(), !m_isprevie);
}

void ItemChooseWnd::setUp() {
    engine::GameObject* root = gameObject();
    m_titleLb = widget::labelAt(root, "titleLb");
    m_chooseBtn = root->findChild("chooseBtn");
    m_chooseLb = widget::labelAt(root, "chooseBtn/label");
    widget::setText(m_titleLb.get(), lan("ACTIVITY_ACCCHARGE_TITLE_STR"));
    widget::setText(m_chooseLb.get(), lan("Common_Receive_Str"));
    engine::GameObject* content = root->findChild("scroll/content");
    engine::GameObject* cellTmpl = root->findChild("chooseCell");
    // The template is a child of the window itself and would otherwise show as an extra cell; the
    // grid's copies are switched on one by one.
    widget::show(cellTmpl, false);
    // The grid's callbacks hold a Ref and test it before each use instead of relying on a bare
    // pointer to the window.
    engine::Ref<ItemChooseWnd> self(this);
    m_grid = makeVerticalGrid(content, {4, 2, 130, 160, 65, -80}, cellTmpl, [self](engine::GameObject* go) {
        go->SetActive(true);
        auto* cell = go->AddComponent<ItemChooseCell>();
        ItemChooseWnd* w = self.get();
        if (!w) {
            return;
        }
        cell->setCellReady(w->m_herogo.get(), w->m_itemcellgo.get(), [self](int32_t id, bool on) {
            if (ItemChooseWnd* w = self.get()) {
                w->onChooseCell(id, on);
            }
        });
        // The toggle passes drags on to the list.
        widget::dragsList(go->findChild("toggle"), w->m_grid.get());
    });
    widget::onRelease(root->findChild("closeBtn"), this, [](ItemChooseWnd& w) { w.onCloseWnd(); });
    widget::onClick(m_chooseBtn.get(), this, [](ItemChooseWnd& w) { w.onClickChoose(); });
    m_selectprotoid = 0;
}

ItemChooseCell* ItemChooseWnd::cellOf(int32_t protoId) const {
    // Null when there is no grid or it has no cell for that id at the moment. The selection is
    // kept as a prototype and not as a cell, so it does not depend on the cell being there.
    return m_grid ? dynamic_cast<ItemChooseCell*>(m_grid->GetCellById(GridDataId(int64_t{protoId}))) : nullptr;
}

// Makes the separate toggles act as one group. With 101 chosen, marking 102 clears the toggle of
// 101, stores 102 and sets its toggle; unmarking 102 afterwards stores 0.
void ItemChooseWnd::onChooseCell(int32_t heroprotoid, bool isselected) {
    if (m_selectprotoid != 0) {
        // The old mark has to be cleared before m_selectprotoid is overwritten, as that field is
        // the only record of which cell holds it.
        if (ItemChooseCell* old = cellOf(m_selectprotoid)) {
            old->UpdateIsChoose(false);
        }
    }
    m_selectprotoid = isselected ? heroprotoid : 0;
    if (m_selectprotoid != 0) {
        if (ItemChooseCell* now = cellOf(m_selectprotoid)) {
            now->UpdateIsChoose(true);
        }
    }
}

void ItemChooseWnd::onClickChoose() {
    if (m_isprevie) {
        return; // a preview never sends
    }
    // The checks run in this order so that an empty choice reaches neither the callback nor a
    // request.
    if (m_selectprotoid == 0) {
        Global::use<FlyWordManager>().showSystemTips(lan("ACTIVITY_ACCCHARGE_CHOOSE_EMPTY_TIP_STR"));
        return;
    }
    // A callback takes precedence over the item. The hero exchange has no item, so the callback is
    // its only way to hand over the choice.
    if (m_chooseCall) {
        // The callback and the choice are copied first, so that nothing is read from this window
        // once hide has been called.
        auto call = m_chooseCall;
        const int32_t chosen = m_selectprotoid;
        Global::use<PopWindowManager>().hide(WndNameDefine::ITEM_CHOOSE_WND, {});
        call(chosen);
        return;
    }
    if (!m_itemdata) {
        LoggerHelper::Error("ItemChooseWnd: a choice with neither an item nor a callback");
        return;
    }
    // The slot tells the server which bag item pays for the choice.
    const int32_t slot = m_itemdata->int32Or(K::ITEM_ATTR_SLOT);
    switch (m_itemdata->int32Or(K::ITEM_ATTR_DETAILTYPE)) {
    case 281:
        Global::use<ItemManager>().send_league_mall_box_to_specify_c2s(m_selectprotoid, slot);
        break;
    case 10:
    case 201:
        ItemPopupHooks::call("tavern", &ItemPopupServices::send_recruit_get_hero_by_card_c2s, m_selectprotoid, slot);
        break;
    // Detail types 8 and 9, whose lists hold mounts, end up here. A new type in entriesFor that
    // offers anything else needs a case of its own, or its choice goes out as a mount request.
    default:
        ItemPopupHooks::call("tavern", &ItemPopupServices::send_recruit_get_horse_by_card_c2s, m_selectprotoid, slot);
        break;
    }
}

void ItemChooseWnd::onCloseWnd() {
    closeWindow(WndNameDefine::ITEM_CHOOSE_WND);
}

} // namespace kt
