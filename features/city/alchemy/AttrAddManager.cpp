/*
 * Server messages feed a list of active boosts, and everything else here reads that list. The
 * packet routes five messages to the manager, which changes the list and, for single changes,
 * tells the line-up. Other layers reach the manager through hooks filled by
 * installAttrAddServices, which must run before they can ask. The window lists the boost table
 * rather than the active list, and each cell looks up its own effect to choose between grey and
 * coloured, tip and prompt. Effect ids and item ids are different numbers, translated through
 * item_attradd_proto.
 */
#include "features/city/alchemy/AttrAddManager.h"

#include "battle/flow/lineup/EmBattleManager.h"
#include "battle/flow/lineup/LineupServices.h"
#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "core/util/TimeUtils.h"
#include "defs/WndNameDefine.h"
#include "engine/Instantiate.h"
#include "features/items/BaseItem.h"
#include "features/items/ItemPopupSupport.h"
#include "features/items/ItemServices.h"
#include "features/items/ItemUtil.h"
#include "features/settings/TipsManager.h"
#include "features/settings/TipsServices.h"
#include "net/NetMsgDispatch.h"
#include "protocol/city_area.h"
#include "tables/RowIds.h"
#include "tables/RowLookup.h"
#include "tables/item.h"
#include "ui/fly/FlyWordManager.h"
#include "ui/grid/QVGridList.h"
#include "ui/grid/RowTaps.h"
#include "ui/text/ResourceTip.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/WindowRegistration.h"

#include <algorithm>
#include <optional>

namespace kt {

using engine::GameObject;
using W = WndNameDefine;

namespace {

// Called after a single boost is added, deleted or updated, but not after the init and reinit
// messages, which replace the list silently. Without a battle manager there is no line-up to tell,
// so the call does nothing.
void lineupChanged() {
    if (Global::get<EmBattleManager>()) {
        Global::get<EmBattleManager>()->OnAttrAddChange();
    }
}

} // namespace

// ---------------------------------------------------------------- records

AttrAddVo::AttrAddVo(const qz_net::attr_add_data& data) : p_attr_effect_id(data.attr_effect_id) {
    updateLeftTime(data.left_sec);
}

// Stores the seconds together with the moment they arrived, and nothing counts down afterwards;
// getLeftTime works out the rest on demand. If 600 seconds arrive at time 1000, a call at 1250
// gives 350. Both fields must change together, or the result mixes two messages.
void AttrAddVo::updateLeftTime(int32_t seconds) {
    m_left_sec = seconds;
    m_current_sec = TimeUtils::GetTime();
}

int32_t AttrAddVo::getLeftTime() const {
    return TimeUtils::getLeftTime(m_current_sec, m_left_sec);
}

// Rebuilds the list through addAttrAddData, so an effect that occurs twice in the message ends up
// as one entry with the later time. Records handed out before the clear live on with their holders
// but no longer receive updates.
void AttrAddData::_initData(const std::vector<qz_net::attr_add_data>& list) {
    p_attradddatas.clear();
    for (const auto& d : list) {
        addAttrAddData(d);
    }
}

void AttrAddData::addAttrAddData(const qz_net::attr_add_data& data) {
    if (AttrAddVoPtr vo = getAttrAddData(data.attr_effect_id)) {
        // Changes the existing record in place, so whoever already holds its pointer sees the new
        // time too.
        vo->updateLeftTime(data.left_sec);
        return;
    }
    p_attradddatas.push_back(std::make_shared<AttrAddVo>(data));
}

void AttrAddData::deleteAttrAddData(int32_t effectId) {
    // Erasing the first match is enough, because addAttrAddData never lists an effect twice. An
    // unknown id changes nothing.
    auto it = std::find_if(p_attradddatas.begin(), p_attradddatas.end(),
                           [effectId](const AttrAddVoPtr& v) { return v->p_attr_effect_id == effectId; });
    if (it != p_attradddatas.end()) {
        p_attradddatas.erase(it);
    }
}

// Unlike addAttrAddData, this ignores an effect that is not listed: an update never creates a
// boost.
void AttrAddData::updateAttrAddData(const qz_net::attr_add_data& data) {
    if (AttrAddVoPtr vo = getAttrAddData(data.attr_effect_id)) {
        vo->updateLeftTime(data.left_sec);
    }
}

AttrAddVoPtr AttrAddData::getAttrAddData(int32_t effectId) const {
    for (const auto& v : p_attradddatas) {
        if (v->p_attr_effect_id == effectId) {
            return v;
        }
    }
    // Null is the answer for an inactive effect, and getIsHaveAttrAdd is built on it, so callers
    // must test the result before using it.
    return nullptr;
}

// ---------------------------------------------------------------- packet and manager

AttrAddPacket::AttrAddPacket(AttrAddManager* mgr) : ManagerPacket(mgr) {
    auto d = QZNetLib::NetMsgDispatch::Instance();
    m_subs += d->on(m_mgr, &M::recv_attr_add_init_s2c);
    m_subs += d->on(m_mgr, &M::recv_attr_add_reinit_s2c);
    m_subs += d->on(m_mgr, &M::recv_attr_add_add_s2c);
    m_subs += d->on(m_mgr, &M::recv_attr_add_delete_s2c);
    m_subs += d->on(m_mgr, &M::recv_attr_add_update_s2c);
}

// The packet receives a manager still under construction. The header declares m_data before
// m_packet, so the list already exists when the handlers are subscribed; keep that order.
AttrAddManager::AttrAddManager() : m_packet(this) {
    LayoutWindowCalls<AttrAddShowWnd> calls;
    calls.opened = [](AttrAddShowWnd& wnd, const std::vector<GameObject*>& objs, const Args&) {
        // The second loaded object is the item template for the cells. If it is absent, null is
        // passed on and each cell reports it in setCellsObject.
        wnd.setData(objs.size() > 1 ? objs[1] : nullptr);
    };
    registerWindow<AttrAddShowWnd>(W::ATTR_ADD_SHOW_WND_NAME, WindowLayer::Wnd, &AttrAddManager::m_showwnd,
                                   std::move(calls));
}

std::vector<int32_t> AttrAddManager::getAllAttrAddItemId() const {
    std::vector<int32_t> out;
    for (const auto& v : m_data.p_attradddatas) {
        // The result runs parallel to the boost list: an effect without a table row adds a 0
        // instead of being left out.
        out.push_back(getItemIdByAttrId(v->p_attr_effect_id));
    }
    return out;
}

int32_t AttrAddManager::getItemIdByAttrId(int32_t effectId) {
    const auto* row = Proto::findRow<Proto::item_attradd_proto>(effectId, Proto::mayLack);
    return row ? row->protoid : 0;
}

// Searches the table backwards, from item to effect. The first matching row whose id reads as a
// decimal number wins; a matching row with another kind of id leaves found at 0, so the search
// goes on. An item that grants no boost gives 0.
int32_t AttrAddManager::getAttrIdByItemId(int32_t itemProtoId) {
    int32_t found = 0;
    Proto::item_attradd_proto::Instance().ListItem([&](const Proto::item_attradd_protoItem& row) {
        if (found == 0 && row.protoid == itemProtoId) {
            if (const auto id = Proto::decimalRowId<Proto::item_attradd_proto>(row.id)) {
                found = *id;
            }
        }
    });
    return found;
}

void AttrAddManager::onItemUseSuccess(int32_t itemProtoId) {
    // The item hook reports used items by prototype id, so other kinds must be turned away here
    // before the prompt is closed and the success text shown.
    if (!ItemUtil::getIsAttrAddItem(itemProtoId)) {
        return;
    }
    if (m_showwnd) {
        m_showwnd->onUseAttrAddSuccess(itemProtoId);
    }
    Global::use<PopWindowManager>().hide(W::PROPO_TIP_WND_NAME, {});
    Global::use<FlyWordManager>().showSystemTips(UIUtils::lanStr("ATTR_ADD_USE_SUCCESS_STR"));
}

void AttrAddManager::recv_attr_add_init_s2c(const qz_net::attr_add_init_s2c& msg) {
    m_data.initData(msg.list);
}

void AttrAddManager::recv_attr_add_reinit_s2c(const qz_net::attr_add_reinit_s2c& msg) {
    m_data.reinitData(msg.list);
}

void AttrAddManager::recv_attr_add_add_s2c(const qz_net::attr_add_add_s2c& msg) {
    m_data.addAttrAddData(msg.data);
    lineupChanged();
}

void AttrAddManager::recv_attr_add_delete_s2c(const qz_net::attr_add_delete_s2c& msg) {
    m_data.deleteAttrAddData(msg.attr_effect_id);
    lineupChanged();
}

void AttrAddManager::recv_attr_add_update_s2c(const qz_net::attr_add_update_s2c& msg) {
    m_data.updateAttrAddData(msg.data);
    lineupChanged();
}

void installAttrAddServices() {
    // Each hook looks the manager up when it is called rather than capturing it now, so no pointer
    // to it is stored in the hooks.
    LineupHooks::get().attrAddNum = [] { return Global::use<AttrAddManager>().getAttrAddNum(); };
    ItemHooks::get().attrAddOnItemUseSuccess = [](int32_t protoId) {
        Global::use<AttrAddManager>().onItemUseSuccess(protoId);
    };
    // An empty result means the boost is not listed, while 0 means it is listed but its time has
    // run out and the server has not deleted it yet.
    TipsHooks::get().getAttrAddLeftTime = [](int32_t protoId) -> std::optional<int64_t> {
        if (AttrAddVoPtr vo =
                Global::use<AttrAddManager>().getAttrAddData(AttrAddManager::getAttrIdByItemId(protoId))) {
            return vo->getLeftTime();
        }
        return std::nullopt;
    };
}

// ---------------------------------------------------------------- window

void AttrAddShowCell::init() {
    m_itempos = gameObject()->findChild("itempos");
    is_init = true;
}

void AttrAddShowCell::SetData(const GridData& data) {
    const auto id = data.asNumber();
    if (!id) {
        LoggerHelper::Error("AttrAddShowWnd: a cell given no effect id; left as it was");
        return;
    }
    // The id must be stored before dataCame, because drawing takes both the icon and its grey
    // state from it.
    m_effectattrId = static_cast<int32_t>(*id);
    if (!is_init) {
        init();
    }
    dataCame();
}

void AttrAddShowCell::setCellsObject(GameObject* itemCellTemplate) {
    if (!is_init) {
        init();
    }
    // The icon is built once per cell; later calls stop here, so a reused cell does not gain a
    // second icon or second handlers. A call that failed for want of a template leaves m_itemcell
    // empty and can be repeated.
    if (m_itemcell) {
        return;
    }
    m_itemcellgo = itemCellTemplate;
    if (!itemCellTemplate || !m_itempos) {
        LoggerHelper::Error("AttrAddShowWnd: a cell without its item template or \"itempos\"");
        return;
    }
    GameObject* go = engine::Instantiate(itemCellTemplate, m_itempos.get());
    go->SetActive(true);
    auto* icon = go->AddComponent<BaseItem>();
    icon->is_needAction = false;
    icon->is_needShowName = false;
    icon->is_needShowCount = false;
    widget::onClick(icon, this, &AttrAddShowCell::onClick);
    widget::onPress(icon, this, [](AttrAddShowCell& c, const ItemVoPtr&, bool pressed) { c.onPress(pressed); });
    // The item's picture takes the row's tap and its press; a drag that starts on it scrolls the list.
    widget::dragsList(go->findChild("item/iconsp"));
    m_itemcell = icon;
    // The counterpart of dataCame in SetData. drawWhenReady uses m_itemcell without a test, so
    // this may be called only once the icon is stored.
    templateCame();
}

void AttrAddShowCell::drawWhenReady() {
    m_itemcell->SetData(item_popup::tableItem(AttrAddManager::getItemIdByAttrId(m_effectattrId), 0, 0));
    updateIsHave();
}

void AttrAddShowCell::updateIsHave() {
    // The test is needed here because this method is public and can be reached before the icon
    // exists.
    if (m_itemcell) {
        m_itemcell->setIsGray(!Global::use<AttrAddManager>().getIsHaveAttrAdd(m_effectattrId));
    }
}

// Press and click share the icon by state: an active boost answers a press with its item tip, an
// inactive one answers a click with the prompt opened in onClick.
void AttrAddShowCell::onPress(bool pressed) {
    if (!Global::use<AttrAddManager>().getIsHaveAttrAdd(m_effectattrId)) {
        return;
    }
    if (pressed) {
        Global::use<TipsManager>().DirectOpenItemTip(AttrAddManager::getItemIdByAttrId(m_effectattrId), gameObject(),
                                                     ITEM_TIP_OFFSET_Y);
    } else {
        closeTip(&TipsManager::DirectCloseItemTip);
    }
}

void AttrAddShowCell::onClick() {
    if (Global::use<AttrAddManager>().getIsHaveAttrAdd(m_effectattrId)) {
        return;
    }
    Global::use<PopWindowManager>().open(W::PROPO_TIP_WND_NAME, {AttrAddManager::getItemIdByAttrId(m_effectattrId)});
}

void AttrAddShowWnd::setData(GameObject* itemCellTemplate) {
    // Stored before init and initWnd, since the grid's cell builder reads the template from the
    // window when it makes a cell.
    m_itemcellgo = itemCellTemplate;
    is_havedata = true;
    if (!is_init) {
        init();
    }
    // Runs at each call, while init runs once: the widgets are kept and the rows are read afresh
    // from the table.
    initWnd();
}

void AttrAddShowWnd::init() {
    GameObject* root = gameObject();
    m_titleLb = widget::labelAt(root, "titleLb");
    m_closeBtn = root->findChild("closeBtn");
    m_content = root->findChild("contentview/content");
    m_showcellgo = root->findChild("showcell");
    widget::show(m_showcellgo.get(), false);
    widget::setText(m_titleLb.get(), UIUtils::lanStr("ATTR_ADD_SHOW_TITLE_STR"));
    closeOnRelease(m_closeBtn.get(), W::ATTR_ADD_SHOW_WND_NAME, CloseSound::Back);
    // The builder keeps an engine reference and tests it before use, so a cell made after the
    // window has gone is left without an icon instead of reading a dead window.
    engine::Ref<AttrAddShowWnd> self(this);
    m_grid =
        makeVerticalGrid(m_content.get(), {5, 1, 110, 110, 55, -55, false}, m_showcellgo.get(), [self](GameObject* go) {
            if (!self) {
                return;
            }
            auto* cell = go->AddComponent<AttrAddShowCell>();
            cell->setCellsObject(self->m_itemcellgo.get());
        });
    is_init = true;
}

// Collects effect ids with their order, sorts, then passes on the ids alone. Rows 11, 12 and 13
// with orders 2, 1 and 2 are listed as 12, 11, 13. Rows whose id is not a decimal number are
// skipped.
void AttrAddShowWnd::initWnd() {
    std::vector<std::pair<int32_t, int32_t>> rows; // effect id, order
    Proto::item_attradd_proto::Instance().ListItem([&](const Proto::item_attradd_protoItem& row) {
        if (const auto id = Proto::decimalRowId<Proto::item_attradd_proto>(row.id)) {
            rows.emplace_back(*id, row.order);
        }
    });
    // Equal orders keep file order, so the list never changes between two openings.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    GridDataList ids;
    for (const auto& r : rows) {
        ids.emplace_back(r.first);
    }
    if (m_grid) {
        m_grid->SetData(std::move(ids));
    }
}

std::vector<int32_t> AttrAddShowWnd::shownEffects() const {
    std::vector<int32_t> out;
    // Reads the grid's own data rather than the table, so the result is empty before the grid
    // exists or has data.
    if (const GridDataList* d = m_grid ? m_grid->getDatas() : nullptr) {
        for (const auto& g : *d) {
            out.push_back(static_cast<int32_t>(g.asNumber().value_or(0)));
        }
    }
    return out;
}

void AttrAddShowWnd::onUseAttrAddSuccess(int32_t itemId) {
    if (!m_grid) {
        return;
    }
    for (QVBaseCell* c : m_grid->GetAllCells()) {
        auto* cell = dynamic_cast<AttrAddShowCell*>(c);
        if (cell && AttrAddManager::getItemIdByAttrId(cell->m_effectattrId) == itemId) {
            // A cell that is not ready needs no refresh, as its later draw calls updateIsHave
            // itself. The grey state comes from the boost list, not from the used item, so it
            // reflects the messages applied so far.
            if (cell->isReady()) {
                cell->updateIsHave();
            }
            return;
        }
    }
}

} // namespace kt
