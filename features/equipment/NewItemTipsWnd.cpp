/*
 * Hosts an EquipInfoPanel in a window that shows one item, with a title by item type and, for some
 * equipment, two tabs. onOpened unpacks the open data into setData, which stores it, builds the
 * window on first use and draws through showItem, either directly or by way of the tab bar.
 * reOpenWnd swaps the item in a window already built. Server results reach the panel through
 * relays that need both a built window and a living panel, and an item-update subscription follows
 * the equipment that holds a shown gemstone.
 */
#include "features/equipment/NewItemTipsWnd.h"

#include "core/EventCenterManager.h"
#include "core/log/LoggerHelper.h"
#include "defs/EquipDefine.h"
#include "defs/ItemAttrKey.h"
#include "defs/ItemDefine.h"
#include "defs/SoundDefine.h"
#include "engine/Instantiate.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "features/equipment/EquipInfoPanel.h"
#include "features/items/ItemPanelParts.h"
#include "features/items/ItemTables.h"
#include "tables/RowLookup.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/widgets/QVIconTab.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/UIServices.h"

namespace kt {

using namespace itempanel;
using K = ItemAttrKey;
using T = ItemDefine::ItemType;

namespace {

const char* titleKey(int32_t protoId) {
    const auto* row = Proto::findRow<Proto::item_proto>(int64_t{protoId});
    // Without a table row the type becomes -1, so the comparisons below fail and the last return
    // is reached. Treasure fragments share the treasure title.
    const int32_t type = row ? row->type : -1;
    if (type == static_cast<int32_t>(T::TREASURE) || type == static_cast<int32_t>(T::TREASUREFRAGMENT)) {
        return "TREASURE_INFO_TITLE_STR";
    }
    if (type == static_cast<int32_t>(T::SOUL)) {
        return "SOUL_INFO_TITLE_STR";
    }
    if (type == static_cast<int32_t>(T::GEMSTONE)) {
        return "EQUIP_GEMSTONE_INFO_TITLE_STR";
    }
    // An unknown prototype (logged by the look-up) gets the equipment title.
    return "ITEM_LANGUAGE_EQUIP_INFO_STR";
}

} // namespace

NewItemTipsWnd::NewItemTipsWnd() : m_tabbar(std::make_unique<QVIconTab>()) {}

NewItemTipsWnd::~NewItemTipsWnd() = default;

void NewItemTipsWnd::onOpened() {
    // The open data may carry fewer than three templates; a missing one becomes null instead of an
    // access past the end.
    auto tmpl = [this](size_t i) { return i < m_open.templates.size() ? m_open.templates[i].get() : nullptr; };
    setData(tmpl(0), tmpl(1), tmpl(2), m_open.protoId, m_open.item, m_open.showinfo, m_open.onlyshow, m_open.gemstone);
}

// Both conditions must hold: the window was opened from the bag, the selection or the role page,
// and the item is equipment. setData has to store m_onlyshow and m_isEnchantEquip before asking.
bool NewItemTipsWnd::wantsTabs() const {
    return (m_onlyshow == EquipDefine::MYEQUIP_TIPS_TYPE_FROMBAG ||
            m_onlyshow == EquipDefine::MYEQUIP_TIPS_TYPE_FROMSELECT ||
            m_onlyshow == EquipDefine::MYEQUIP_TIPS_TYPE_FROM_ROLE) &&
           m_isEnchantEquip;
}

void NewItemTipsWnd::setData(engine::GameObject* infopanelgo, engine::GameObject* itemcellgo,
                             engine::GameObject* gemstonecellgo, int32_t protoid, const ItemVoPtr& item, bool showinfo,
                             int32_t onlyshow, const std::shared_ptr<GemStoneVo>& gemstone) {
    m_infopanelgo = infopanelgo;
    m_itemcellgo = itemcellgo;
    m_gemstonecellgo = gemstonecellgo;
    m_protoid = protoid;
    m_itemshowdata = item;
    m_showinfo = showinfo;
    m_onlyshow = onlyshow;
    m_gemstonedata = gemstone;
    if (item) {
        m_isEnchantEquip = item->int32Or(K::ITEM_ATTR_TYPE, -1) == static_cast<int32_t>(T::EQUIP);
    }
    // The parts are built once, after the fields above are stored, because init reads the
    // templates and wantsTabs.
    if (!templateHasCome()) {
        init();
    }
    if (wantsTabs()) {
        // No direct showItem on this path: the drawing is left to onSelectTab, which initTabBar
        // connects to the tab change.
        m_tabbar->SetCrtTabIndex(0);
    } else {
        showItem();
    }
}

void NewItemTipsWnd::init() {
    engine::GameObject* root = gameObject();
    m_titlestrLb = widget::labelAt(root, "titleLb");
    m_closeBtnGo = root->findChild("closeBtn");
    m_infoform = root->findChild("infonode");
    m_leftform = root->findChild("lefttag");
    // Hidden by default; initTabBar shows it again when tabs are wanted.
    widget::show(m_leftform.get(), false);
    if (m_infopanelgo && m_infoform) {
        engine::GameObject* go = engine::Instantiate(m_infopanelgo.get(), m_infoform.get());
        go->SetActive(true);
        go->transform()->setLocalPosition({0, 0, 0});
        go->transform()->setLocalScale({1, 1, 1});
        auto* panel = go->AddComponent<EquipInfoPanel>();
        // The cell templates are handed over here, ahead of the first setData on the panel, which
        // comes from showItem.
        panel->setItemCellGo(m_itemcellgo.get(), m_gemstonecellgo.get());
        m_infopanel = panel;
    } else {
        // Building goes on without the panel, so the close button still works; later uses of
        // m_infopanel test it.
        LoggerHelper::Error("EquipTipsWnd: no information panel layout; the window shows nothing", false);
    }
    if (wantsTabs()) {
        initTabBar();
    }
    widget::onRelease(m_closeBtnGo.get(), this, [](NewItemTipsWnd& w) { w.onCloseWnd(); });
    // The connected test keeps a second subscription from being added, and the callback holds a
    // Ref because the event centre can outlive the window.
    if (!m_itemupdatakey.connected()) {
        engine::Ref<NewItemTipsWnd> self(this);
        m_itemupdatakey = Global::use<EventCenterManager>().connect(EventCenterDefine::EventCenterType::ITEM_UPDATE,
                                                                    [self](const Args& a) {
                                                                        if (self) {
                                                                            self->onItemUpdate(a);
                                                                        }
                                                                    });
    }
    // Comes last because reOpenWnd, setDepth and the relays take templateHasCome to mean that
    // everything above is bound.
    templateCame();
}

void NewItemTipsWnd::initTabBar() {
    widget::show(m_leftform.get(), true);
    // Counts from 1 to match the child names btn1 and btn2, while tab indexes start at 0. A
    // missing button is logged and skipped, and the other is still added.
    for (int32_t j = 1; j <= 2; ++j) {
        const std::string name = "btn" + std::to_string(j);
        auto* btn = UIUtils::componentAt<engine::ui::UIButton>(m_leftform.get(), name);
        if (!btn) {
            LoggerHelper::ErrorF("EquipTipsWnd: tab button {} missing", name);
            continue;
        }
        m_tabbar->addBtn(QVIconButton(btn, widget::labelAt(m_leftform.get(), name + "/btnLb"),
                                      widget::spriteAt(m_leftform.get(), name + "/iconsp"), "2ji_yeqian_di",
                                      "jiugongge_touming_di", 2));
    }
    m_subs += m_tabbar->OnTabChange.connect(*this, [this](int32_t index) { onSelectTab(index); });
    widget::setText(widget::labelAt(m_leftform.get(), "btn1/btnLb"), UIUtils::lanStr("EQUIP_LANGUAGE_STRENGTH_STR"));
    widget::setText(widget::labelAt(m_leftform.get(), "btn2/btnLb"), UIUtils::lanStr("ENCHANT_STONE_TITLE"));
}

void NewItemTipsWnd::onSelectTab(int32_t index) {
    // Stored before showItem, which reads m_currentTab to choose the page.
    m_currentTab = index;
    m_tabbar->OnSetSelected(index);
    showItem();
}

void NewItemTipsWnd::showItem() {
    // Both tabs use the same panel; only the flag m_currentTab == 1 tells it which page to draw.
    // The title is set even when there is no panel.
    if ((m_currentTab == 0 || m_currentTab == 1) && m_infopanel) {
        m_infopanel->setData(m_protoid, m_itemshowdata, m_showinfo, m_onlyshow, m_currentTab == 1, false,
                             m_gemstonedata);
    }
    widget::setText(m_titlestrLb.get(), UIUtils::lanStr(titleKey(m_protoid)));
}

void NewItemTipsWnd::reOpenWnd(const Args& list) {
    ItemWindow::reOpenWnd(list);
    // With no arguments, or before the window is built, the stored item stays. Otherwise the
    // existing panel is reused and the selected tab kept; templates in the new data are not read.
    if (list.empty() || !templateHasCome()) {
        return;
    }
    ItemWndOpenData d;
    readItemTipsArgs(d, list);
    m_onlyshow = d.onlyshow;
    m_protoid = d.protoId;
    m_itemshowdata = d.item;
    m_showinfo = d.showinfo;
    m_gemstonedata = d.gemstone;
    showItem();
}

void NewItemTipsWnd::setDepth(int32_t depth) {
    ItemWindow::setDepth(depth);
    if (templateHasCome() && m_infopanel) {
        // One above the window, so a window at depth 10 puts its panel at 11.
        m_infopanel->resetDepth(depth + 1);
    }
}

void NewItemTipsWnd::onItemUpdate(const Args& args) {
    // The first argument is the id of the updated item. Only the equipment that holds the shown
    // gemstone matters, so the update is ignored for other items and when no gemstone is shown.
    if (args.empty() || !m_gemstonedata || !m_gemstonedata->p_owenitemdata ||
        m_gemstonedata->p_owenitemdata->int64Or(K::ITEM_ATTR_ID) != argAt<int64_t>(args, 0, 0)) {
        return;
    }
    const int32_t proto =
        ItemUtil::getEquipGemStoneProtoIdByIndex(*m_gemstonedata->p_owenitemdata, m_gemstonedata->p_index);
    // A prototype of 0 means that the socket no longer holds a gemstone, so there is nothing left
    // to show and the window hides.
    if (proto == 0) {
        Global::use<PopWindowManager>().hide(WND_NAME, {});
        return;
    }
    auto vo = std::make_shared<ItemVo>();
    // The new item replaces the old one only if its prototype loads; on failure the earlier item
    // stays.
    if (vo->initDataByProtoId(proto, 0, 0)) {
        m_itemshowdata = vo;
    }
}

void NewItemTipsWnd::onCloseWnd() {
    // Disconnected before closing, so that an item update cannot reach a window on its way out.
    m_itemupdatakey.disconnect();
    closeWindow(WND_NAME);
    Services<UIServices>::call("tutorial step", &UIServices::execuitNextGuide);
}

void NewItemTipsWnd::_OnDestroy() {
    // Covers a window destroyed without onCloseWnd, for example after being hidden by
    // onItemUpdate, and runs before the base class tears down.
    m_itemupdatakey.disconnect();
    ItemWindow::_OnDestroy();
}

// ---- relays (dropped before the window is built or once its panel is gone)

template <class F> void NewItemTipsWnd::relay(F&& call) {
    if (templateHasCome() && m_infopanel) {
        call(*m_infopanel);
    }
}

// Each entry becomes a member that calls the panel's method of the same name. The args parameter
// brings its own parentheses, so p.member args expands to a full call; windows and tab are not
// used here.
#define KT_EQUIP_RESULT_PASS(member, params, args, windows, tab)                                                       \
    void NewItemTipsWnd::member params {                                                                               \
        relay([&](EquipInfoPanel& p) { p.member args; });                                                              \
    }
// The list itself drives the definitions, so a result added to it needs a method of that name on
// EquipInfoPanel too, or this line no longer compiles.
KT_EQUIP_RESULTS(KT_EQUIP_RESULT_PASS)
#undef KT_EQUIP_RESULT_PASS

} // namespace kt
