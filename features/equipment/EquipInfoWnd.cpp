/*
 * Runs the tabbed detail window of one item: it picks the tabs that suit the item, loads each
 * tab's panel on first use and hands that panel its data. Opening leads through setData to
 * onSelectMainTab and then initWnd, which either shows a loaded panel or requests it; LoadFinFunc
 * stores the new panel and calls initWnd again. The info, enchant, strengthening and gem-stone
 * tabs share a single EquipInfoPanel under four tags. Request results are relayed to that panel,
 * and item updates refresh the tips and the stone shown from a hole. The window type decides the
 * name under which panels are loaded and destroyed.
 */
#include "features/equipment/EquipInfoWnd.h"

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
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "features/equipment/EquipGemStoneChangeWnd.h"
#include "features/equipment/EquipInfoChangePanel.h"
#include "features/equipment/EquipInfoPanel.h"
#include "features/equipment/EquipInfoSourcePanel.h"
#include "features/hero_window/RoleManager.h"
#include "features/items/ItemPanelParts.h"
#include "features/items/ItemTables.h"
#include "tables/RowLookup.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/utils/WidgetEvents.h"
#include "ui/widgets/QVIconTab.h"
#include "ui/windows/AsynPanelManager.h"
#include "ui/windows/CloseButton.h"
#include "ui/windows/PopWindowManager.h"
#include "ui/windows/UIServices.h"

namespace kt {

using namespace itempanel;
using K = ItemAttrKey;
using Tag = ItemDefine::EquipInfoTag;
using T = ItemDefine::ItemType;

namespace {

constexpr int32_t tagOf(Tag t) {
    return static_cast<int32_t>(t);
}

// The tab buttons' captions by tag; ENHANCE's depends on the item (see the title table).
constexpr const char* CAPTIONS[EquipInfoWnd::TAB_COUNT] = {
    "EQUIP_LANGUAGE_INFO_STR",       "ITEM_LANGUAGE_EQUIP_CHANGE_STR", "ITEM_LANGUAGE_FROM_STR",
    "ENCHANT_STONE_TITLE",           "EQUIP_LANGUAGE_STRENGTH_STR",    "ITEM_LANGUAGE_GEM_STONE_STR",
    "ITEM_LANGUAGE_EQUIP_CHANGE_STR"};
// The layout to load for each tag. The entries that read EquipInfoTip must be the same tags that
// sharesEquipPanel accepts, since LoadFinFunc chooses the component by that test and not by the
// layout's name.
constexpr const char* PANEL_NAMES[EquipInfoWnd::TAB_COUNT] = {"EquipInfoTip",       "EquipChange",  "EquipSource",
                                                              "EquipInfoTip",       "EquipInfoTip", "EquipInfoTip",
                                                              "EquipGemStoneChange"};
// Display order of the tab column, top to bottom, by tab index.
constexpr int32_t DISPLAY_ORDER[EquipInfoWnd::TAB_COUNT] = {0, 1, 6, 2, 5, 3, 4};

bool sharesEquipPanel(int32_t tag) {
    return tag == tagOf(Tag::INFO) || tag == tagOf(Tag::ENCHANT) || tag == tagOf(Tag::ENHANCE) ||
           tag == tagOf(Tag::GEMSTONE);
}

void guideNext() {
    Services<UIServices>::call("tutorial step", &UIServices::execuitNextGuide);
}

struct TitleKeys {
    const char* title;
    const char* enhance;
};

// Picks the window title and the caption of the strengthening tab by item type. An id without a
// table row gets type -1 and falls through to the equipment wording at the end.
TitleKeys titleByType(int32_t protoId) {
    const auto* row = Proto::findRow<Proto::item_proto>(int64_t{protoId});
    const int32_t type = row ? row->type : -1;
    if (type == static_cast<int32_t>(T::SOUL)) {
        return {"SOUL_INFO_TITLE_STR", "COMMON_LEVEL_UP_STR"};
    }
    if (type == static_cast<int32_t>(T::TREASURE)) {
        return {"TREASURE_INFO_TITLE_STR", "COMMON_LEVEL_UP_STR"};
    }
    if (type == static_cast<int32_t>(T::GEMSTONE)) {
        return {"EQUIP_GEMSTONE_INFO_TITLE_STR", "COMMON_LEVEL_UP_STR"};
    }
    return {"ITEM_LANGUAGE_EQUIP_INFO_STR", "EQUIP_LANGUAGE_STRENGTH_STR"};
}

} // namespace

EquipInfoWnd::EquipInfoWnd() : m_tabbar(std::make_unique<QVIconTab>()) {}

EquipInfoWnd::~EquipInfoWnd() = default;

// This name is the key for loading panels, destroying them and closing the window. It follows
// m_equipinfowndtype, so the type must not change between a panel's load and the window's
// destruction, or the panels are looked up under the other name.
std::string EquipInfoWnd::ownName() const {
    return std::string(m_equipinfowndtype == static_cast<int32_t>(ItemDefine::EquipInfoWndType::SECOND_LEVEL)
                           ? GEMSTONE_INFO_WND
                           : EQUIP_INFO_WND);
}

// Unpacks the open request: template 0 is the item cell and template 1 the gem-stone hole cell,
// each null when the list is too short. The pointer form of any_cast gives null for a payload of
// another type instead of throwing, and setData then reports the missing data.
void EquipInfoWnd::onOpened() {
    auto tmpl = [this](size_t i) { return i < m_open.templates.size() ? m_open.templates[i].get() : nullptr; };
    const auto* data = std::any_cast<std::shared_ptr<EquipInfoWndData>>(&m_open.choose);
    setData(data ? *data : nullptr, tmpl(0), tmpl(1), m_open.equipInfoType);
}

void EquipInfoWnd::setData(const std::shared_ptr<EquipInfoWndData>& data, engine::GameObject* itemcellgo,
                           engine::GameObject* gemstonecellgo, int32_t wndtype) {
    // Stored before the check below, because the error text calls ownName, which reads it.
    m_equipinfowndtype = wndtype;
    if (!data || !data->p_itemdata) {
        LoggerHelper::ErrorF("{}: opened without its window data or item; nothing shown", ownName());
        return;
    }
    m_data = data;
    m_itemcellgo = itemcellgo;
    m_gemstonecellgo = gemstonecellgo;
    // Widgets and connections are set up once, on the first valid data; later calls only choose
    // the tabs again and redraw.
    if (!is_init) {
        _init();
    }
    initUIByType();
    m_firstTab = m_data->p_firstchoose;
    onSelectMainTab(getIndexByEquipInfoTag(m_firstTab));
    UpdateTips();
    // Cleared only after the first tab has been selected, so that opening the window does not
    // count as a tab change for the tutorial.
    is_first = false;
}

void EquipInfoWnd::_init() {
    m_root = gameObject()->findChild("node");
    engine::GameObject* node = m_root.get();
    m_titleLb = widget::labelAt(node, "toppanel/titleLb");
    m_closeBtn = node ? node->findChild("toppanel/btnClose") : nullptr;
    m_lefttag = node ? node->findChild("toppanel/lefttag") : nullptr;
    m_infonode = node ? node->findChild("infonode") : nullptr;

    for (int32_t i = 0; i < TAB_COUNT; ++i) {
        const std::string name = "btn" + std::to_string(i + 1);
        engine::GameObject* btnGo = m_lefttag ? m_lefttag->findChild(name) : nullptr;
        m_tabBtns[static_cast<size_t>(i)] = btnGo;
        auto* btn = btnGo ? UIUtils::componentAt<engine::ui::UIButton>(m_lefttag.get(), name) : nullptr;
        // A missing button is logged and not added to the tab bar, while its slot in m_tabBtns
        // stays null.
        if (!btn) {
            LoggerHelper::ErrorF("EquipInfoWnd: tab button {} missing", name);
            continue;
        }
        auto* lb = widget::labelAt(m_lefttag.get(), name + "/btnLb");
        m_tabbar->addBtn(QVIconButton(btn, lb, widget::spriteAt(m_lefttag.get(), name + "/iconsp"), "2ji_yeqian_di",
                                      "jiugongge_touming_di", 2));
        widget::setText(lb, UIUtils::lanStr(CAPTIONS[i]));
    }
    // The first two buttons give the top position and the spacing of the column. They are read
    // here, before initUIByType moves any button; read later, they could give positions that were
    // already shifted.
    m_tabY0 = yOf(m_tabBtns[0].get());
    m_tabY1 = yOf(m_tabBtns[1].get());
    m_subs += m_tabbar->OnTabChange.connect(*this, [this](int32_t index) { onSelectMainTab(index); });
    m_gemstoneTip = widget::spriteAt(m_lefttag.get(), "btn6/leveluptip");
    m_gemstonelevelUpTip = widget::spriteAt(m_lefttag.get(), "btn5/leveluptip");

    for (int32_t tag = 0; tag < TAB_COUNT; ++tag) {
        m_panelpaths[tag] = PANEL_NAMES[tag];
    }
    m_panels.clear();

    widget::onRelease(m_closeBtn.get(), this, [](EquipInfoWnd& w) { w.onCloseWnd(); });
    if (!m_itemupdatakey.connected()) {
        // The callback holds a checked reference instead of the bare pointer, so an event that
        // comes when the window is gone does nothing. The test on the connection above prevents a
        // second subscription.
        engine::Ref<EquipInfoWnd> self(this);
        m_itemupdatakey = Global::use<EventCenterManager>().connect(EventCenterDefine::EventCenterType::ITEM_UPDATE,
                                                                    [self](const Args& a) {
                                                                        if (self) {
                                                                            self->onItemUpdate(a);
                                                                        }
                                                                    });
    }
    is_init = true;
}

// Turns a tag into its button index. An unknown tag gives 0, so a request with an unexpected first
// tab opens the first one.
int32_t EquipInfoWnd::getIndexByEquipInfoTag(int32_t infotag) const {
    for (int32_t i = 0; i < TAB_COUNT; ++i) {
        if (m_tags[static_cast<size_t>(i)] == infotag) {
            return i;
        }
    }
    return 0;
}

// Decides which tabs suit the item and closes the gaps between their buttons. All tabs start
// visible and each rule only hides, so the rules can overlap without their order mattering. For a
// gem stone opened from the bag, the rules remove change, source, enchant and gem-stone holes,
// which leaves info, gem-stone change and strengthening.
void EquipInfoWnd::initUIByType() {
    const int32_t type = m_data->p_itemdata->int32Or(K::ITEM_ATTR_TYPE, -1);
    std::array<bool, TAB_COUNT> shown;
    shown.fill(true);
    auto hide = [&](Tag t) { shown[static_cast<size_t>(tagOf(t))] = false; };
    if (m_data->p_formtype != static_cast<int32_t>(ItemDefine::EquipInfoFromType::HERO)) {
        hide(Tag::CHANGE);
        hide(Tag::SOURCE);
    }
    if (type == static_cast<int32_t>(T::EQUIP)) {
        hide(Tag::SOURCE);
    } else {
        hide(Tag::ENCHANT);
        hide(Tag::GEMSTONE);
    }
    if (type == static_cast<int32_t>(T::GEMSTONE)) {
        hide(Tag::CHANGE);
    } else {
        hide(Tag::GEMSTONECHANGE);
    }
    // Counts only visible buttons, so hidden ones leave no hole. With the first two buttons at 200
    // and 130, the spacing is 70 and the third visible button lands at 200 - 70 * 2 = 60.
    int32_t k = 0;
    for (int32_t index : DISPLAY_ORDER) {
        engine::GameObject* btn = m_tabBtns[static_cast<size_t>(index)].get();
        const bool on = shown[static_cast<size_t>(m_tags[static_cast<size_t>(index)])];
        widget::show(btn, on);
        if (on) {
            setY(btn, m_tabY0 - (m_tabY0 - m_tabY1) * static_cast<float>(k));
            ++k;
        }
    }
    const TitleKeys keys = titleByType(m_data->p_itemdata->int32Or(K::ITEM_ATTR_PROTO));
    widget::setText(m_titleLb.get(), UIUtils::lanStr(keys.title));
    // The button is looked up by the tag's value directly, so this tag must equal its button's
    // index.
    widget::setText(widget::labelAt(m_tabBtns[static_cast<size_t>(tagOf(Tag::ENHANCE))].get(), "btnLb"),
                    UIUtils::lanStr(keys.enhance));
}

void EquipInfoWnd::onSelectMainTab(int32_t index) {
    if (index < 0 || index >= TAB_COUNT) {
        return;
    }
    // The tutorial advances here only if the panel is already loaded. Otherwise LoadFinFunc
    // advances it once the panel has been made, so the step never runs ahead of the panel.
    if (!is_first && panelOf(m_tags[static_cast<size_t>(index)])) {
        guideNext();
    }
    m_currentTab = index;
    m_tabbar->OnSetSelected(index);
    initWnd();
}

KetravoBehaviour* EquipInfoWnd::panelOf(int32_t tag) const {
    auto it = m_panels.find(tag);
    return it == m_panels.end() ? nullptr : it->second.get();
}

// Looking under the info tag is enough, because LoadFinFunc registers the shared panel under its
// four tags together. The result is null until that panel has loaded.
EquipInfoPanel* EquipInfoWnd::equipPanel() const {
    return dynamic_cast<EquipInfoPanel*>(panelOf(tagOf(Tag::INFO)));
}

engine::GameObject* EquipInfoWnd::panelObject(int32_t tag) const {
    KetravoBehaviour* p = panelOf(tag);
    return p ? p->gameObject() : nullptr;
}

// Draws the current tab. Without a panel it only sends the load request and returns; LoadFinFunc
// calls it again when the layout has come.
void EquipInfoWnd::initWnd() {
    // Everything is hidden first and the current panel shown afterwards. Since four tags point to
    // the same object, switching each tag on or off within one loop could hide the shared panel
    // again after it was shown.
    for (const auto& [tag, panel] : m_panels) {
        if (panel) {
            widget::show(panel->gameObject(), false);
        }
    }
    const int32_t tag = m_tags[static_cast<size_t>(m_currentTab)];
    KetravoBehaviour* panel = panelOf(tag);
    if (!panel) {
        // The load can finish after the window has gone, so the callback tests its reference
        // first. The tab index travels along because the current tab may have changed by then.
        engine::Ref<EquipInfoWnd> self(this);
        Global::use<AsynPanelManager>().AddPanel(
            m_panelpaths[tag], ownName(),
            [self](const std::vector<engine::GameObject*>& objs, const Args& list) {
                if (self) {
                    self->LoadFinFunc(objs, list);
                }
            },
            {m_currentTab});
        return;
    }
    widget::show(panel->gameObject(), true);
    const ItemVoPtr& item = m_data->p_itemdata;
    if (sharesEquipPanel(tag)) {
        auto* p = dynamic_cast<EquipInfoPanel*>(panel);
        if (!p) {
            return;
        }
        const int32_t proto = item->int32Or(K::ITEM_ATTR_PROTO);
        const bool info = tag == tagOf(Tag::INFO);
        const bool enchant = tag == tagOf(Tag::ENCHANT);
        const bool gem = tag == tagOf(Tag::GEMSTONE);
        // A stone sitting in a hole is passed as a prototype plus its hole data, with no item
        // record. Any other item is passed as its record, with a source that tells the bag from
        // the other origins.
        if (m_data->p_isinlayed) {
            p->setData(proto, nullptr, info, EquipDefine::MYEQUIP_TIPS_TYPE_FROM_GEMSTONE_INEQUIP, enchant, gem,
                       m_data->p_gemstonedata);
        } else {
            const int32_t source = m_data->p_formtype == static_cast<int32_t>(ItemDefine::EquipInfoFromType::PACKET)
                                       ? EquipDefine::MYEQUIP_TIPS_TYPE_FROMBAG
                                       : EquipDefine::MYEQUIP_TIPS_TYPE_FROM_ROLE;
            p->setData(proto, item, info, source, enchant, gem, nullptr);
        }
        return;
    }
    if (tag == tagOf(Tag::CHANGE)) {
        if (auto* change = dynamic_cast<EquipInfoChangePanel*>(panel)) {
            const int32_t slot = item->int32Or(K::ITEM_ATTR_SLOT);
            change->setData(slot % 10, RoleManager::getFieldNumByslot(slot),
                            ItemUtil::getEquipTypeByProtoId(item->int32Or(K::ITEM_ATTR_PROTO)));
        }
    } else if (tag == tagOf(Tag::GEMSTONECHANGE)) {
        auto* stones = dynamic_cast<EquipGemStoneChangePanel*>(panel);
        // Changing a stone needs the equipment that holds it and the hole's index, so without hole
        // data the panel is given nothing.
        if (stones && m_data->p_isinlayed && m_data->p_gemstonedata) {
            stones->setData(m_data->p_gemstonedata->p_owenitemdata, m_data->p_gemstonedata->p_index);
        }
    } else if (tag == tagOf(Tag::SOURCE)) {
        if (auto* source = dynamic_cast<EquipInfoSourcePanel*>(panel)) {
            source->setData(item->int32Or(K::ITEM_ATTR_PROTO), true, false);
        }
    }
}

// Makes the panel for the tab that requested it, then redraws the tab that is current now, which
// may be another one. A failed load returns before initWnd, because calling it would request the
// same layout again at once.
void EquipInfoWnd::LoadFinFunc(const std::vector<engine::GameObject*>& objs, const Args& list) {
    const int32_t index = argAt<int32_t>(list, 0, 0);
    if (index < 0 || index >= TAB_COUNT) {
        return;
    }
    const int32_t tag = m_tags[static_cast<size_t>(index)];
    // Two tabs of the shared panel can both request the layout before it arrives. The first result
    // fills all four tags, and the second finds a panel here and makes no duplicate.
    if (!panelOf(tag)) {
        engine::GameObject* tmpl = objs.empty() ? nullptr : objs.front();
        if (!tmpl || !m_infonode) {
            LoggerHelper::ErrorF("{}: the layout of panel {} did not load", ownName(), m_panelpaths[tag]);
            return;
        }
        engine::GameObject* go = engine::Instantiate(tmpl, m_infonode.get());
        go->transform()->setLocalPosition({0, 0, 0});
        go->transform()->setLocalScale({1, 1, 1});
        if (sharesEquipPanel(tag)) {
            auto* p = go->AddComponent<EquipInfoPanel>();
            p->setItemCellGo(m_itemcellgo.get(), m_gemstonecellgo.get());
            for (Tag t : {Tag::INFO, Tag::ENCHANT, Tag::ENHANCE, Tag::GEMSTONE}) {
                m_panels[tagOf(t)] = engine::Ref<KetravoBehaviour>(p);
            }
        } else if (tag == tagOf(Tag::CHANGE)) {
            auto* change = go->AddComponent<EquipInfoChangePanel>();
            change->initCellGo(m_itemcellgo.get());
            m_panels[tag] = engine::Ref<KetravoBehaviour>(change);
        } else if (tag == tagOf(Tag::GEMSTONECHANGE)) {
            auto* stones = go->AddComponent<EquipGemStoneChangePanel>();
            stones->initCellGo(m_itemcellgo.get());
            m_panels[tag] = engine::Ref<KetravoBehaviour>(stones);
        } else {
            m_panels[tag] = engine::Ref<KetravoBehaviour>(go->AddComponent<EquipInfoSourcePanel>());
        }
        guideNext();
    }
    // The panel must be registered in m_panels before this call, or initWnd would start another
    // load. The depths follow because a panel made just now has not been numbered from this
    // window's depth.
    initWnd();
    resetDepth();
}

// Numbers the window's layers upwards from one base. With a depth of 100, the background gets 100,
// the forms start at 101, the top panel gets 105 and m_depth becomes 106.
void EquipInfoWnd::setDepth(int32_t depth) {
    m_baseDepth = depth;
    widget::setPanelDepth(gameObject(), "", depth);
    widget::setPanelDepth(m_root.get(), "toppanel", depth + 5);
    // Windows opened above start past the top panel.
    m_depth = depth + 6;
    // The forms already made follow the window's new depth.
    resetDepth();
}

// Renumbers whichever forms are loaded, relative to the base depth. It runs both when the window's
// depth changes and when a form is added, so either may come first; before _init it does nothing.
void EquipInfoWnd::resetDepth() {
    if (!is_init) {
        return;
    }
    const int32_t b = m_baseDepth;
    if (EquipInfoPanel* p = equipPanel()) {
        // The panel's own buttons (strengthen, remove) sit on its root panel, which must stand above
        // the window's background box, or that box takes their taps.
        widget::setPanelDepth(p->gameObject(), "", b + 1);
        p->resetDepth(b + 2);
    }
    if (engine::GameObject* change = panelObject(tagOf(Tag::CHANGE))) {
        // The change form's own root panel holds its tip (no gear to change to): it stands above the
        // window's background, made after the window's panels were numbered, or the tip is drawn
        // under that background.
        widget::setPanelDepth(change, "", b + 1);
        widget::setPanelDepth(change, "contentview", b + 2);
        widget::setPanelDepth(change, "toppanel", b + 3);
        widget::setPanelDepth(change, "toppanel/bottom/preview", b + 4);
    }
    for (Tag t : {Tag::GEMSTONECHANGE, Tag::SOURCE}) {
        if (engine::GameObject* go = panelObject(tagOf(t))) {
            widget::setPanelDepth(go, "contentview", b + 1);
        }
    }
    if (engine::GameObject* stones = panelObject(tagOf(Tag::GEMSTONECHANGE))) {
        // The stone form's ways to more stones, shown when no stone fits, sit on its root panel
        // outside the list's clip; that panel stands above the window's background box, or the
        // box takes their taps.
        widget::setPanelDepth(stones, "", b + 1);
    }
}

// Marks the tab on which a stone can be levelled up. Equipment is tested as a whole and marks its
// gem-stone tab; a stone in a hole is tested by its index in the owning equipment and marks the
// strengthening tab.
void EquipInfoWnd::UpdateTips() {
    if (!m_data || !m_data->p_itemdata) {
        return;
    }
    const ItemVo& item = *m_data->p_itemdata;
    const int32_t type = item.int32Or(K::ITEM_ATTR_TYPE, -1);
    if (type == static_cast<int32_t>(T::EQUIP)) {
        widget::show(m_gemstoneTip.get(), ItemUtil::getEquipGemStoneIsCanLevelUp(item));
    } else if (type == static_cast<int32_t>(T::GEMSTONE) && m_data->p_isinlayed && m_data->p_gemstonedata &&
               m_data->p_gemstonedata->p_owenitemdata) {
        widget::show(m_gemstonelevelUpTip.get(),
                     ItemUtil::getEquipGemStoneIsCanLevelUp(*m_data->p_gemstonedata->p_owenitemdata,
                                                            m_data->p_gemstonedata->p_index));
    }
}

// Handles a changed item record. The tips are refreshed for any item, while the rest applies only
// when the changed item is the equipment that holds the shown stone.
void EquipInfoWnd::onItemUpdate(const Args& args) {
    if (args.empty() || !m_data) {
        return;
    }
    UpdateTips();
    const auto& hole = m_data->p_gemstonedata;
    if (!m_data->p_isinlayed || !hole || !hole->p_owenitemdata ||
        hole->p_owenitemdata->int64Or(K::ITEM_ATTR_ID) != argAt<int64_t>(args, 0, 0)) {
        return;
    }
    const int32_t proto = ItemUtil::getEquipGemStoneProtoIdByIndex(*hole->p_owenitemdata, hole->p_index);
    // A prototype of 0 means the hole is now empty, so there is no stone left to show and the
    // stone window is hidden.
    if (proto == 0) {
        Global::use<PopWindowManager>().hide(GEMSTONE_INFO_WND, {});
        return;
    }
    auto vo = std::make_shared<ItemVo>();
    // The stone may have become another prototype, so a new record replaces the shown one for the
    // next initWnd. If the prototype cannot be loaded, the old record stays.
    if (vo->initDataByProtoId(proto, 0, 0)) {
        m_data->p_itemdata = vo;
    }
}

void EquipInfoWnd::onCloseWnd() {
    closeWindow(ownName());
    guideNext();
}

void EquipInfoWnd::_OnDestroy() {
    ItemWindow::_OnDestroy();
    m_itemupdatakey.disconnect();
    // Each window name owns its own panel loads, so closing the stone window over an open
    // equipment window leaves the equipment window's panels alone.
    if (Global::get<AsynPanelManager>()) {
        Global::use<AsynPanelManager>().DestroyPanelByWnd(ownName());
    }
}

// ---- relays

template <class F> void EquipInfoWnd::relay(int32_t tag, F&& call) const {
    // A result that arrives before the panel is loaded is dropped.
    if (!panelOf(tag)) {
        return;
    }
    if (EquipInfoPanel* p = equipPanel()) {
        call(*p);
    }
}

// Defines one forwarding method per result: params is its signature, args the matching argument
// list, and tab the tag whose panel must be loaded. The tag only decides whether to forward; the
// call itself goes to the shared EquipInfoPanel. The windows argument is not used in this
// expansion.
#define KT_EQUIP_RESULT_PASS(member, params, args, windows, tab)                                                       \
    void EquipInfoWnd::member params {                                                                                 \
        relay(tagOf(Tag::tab), [&](EquipInfoPanel& p) { p.member args; });                                             \
    }
KT_EQUIP_RESULTS(KT_EQUIP_RESULT_PASS)
#undef KT_EQUIP_RESULT_PASS

} // namespace kt
