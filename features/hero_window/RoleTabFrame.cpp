#include "features/hero_window/RoleTabFrame.h"

#include "core/log/LoggerHelper.h"
#include "defs/AttrKeyDefine.h"
#include "defs/PanelNameDefine.h"
#include "defs/WndNameDefine.h"
#include "engine/Instantiate.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "features/guide/GuideManager.h"
#include "features/hero_window/HeroWindowSupport.h"
#include "features/hero_window/RoleWnd.h"
#include "features/items/ItemPopupSupport.h"
#include "ui/widgets/QVIconTab.h"
#include "ui/windows/AsynPanelManager.h"

namespace kt {

using A = AttrKeyDefine;
using P = PanelNameDefine;
using engine::GameObject;

namespace {

using hero_window_detail::KIND_LORD;
using hero_window_detail::KIND_RIDE;
constexpr int32_t TAB_ATTR = 0;
constexpr int32_t TAB_POINT = 1;
constexpr int32_t TAB_TREASURE = 2;
constexpr int32_t TAB_SOUL = 4;

constexpr const char* SELECTED_SPRITE = "zuoyeqian_dangqian";
constexpr const char* NORMAL_SPRITE = "zuoyeqian_changtai";

// A tab kept across a change between the lord and a hero: one both bars have.
bool sharedTab(int32_t tab) {
    return tab == TAB_POINT || tab == TAB_TREASURE || tab == TAB_SOUL;
}

} // namespace

const std::vector<RoleRight::Tab>& RoleRight::tabsOf(Bar bar) {
    static const std::vector<Tab> lord = {
        {TAB_ATTR, "ROLE_LANGUAGE_MAIN_TAG_BTN_STR_1", P::ROLE_ATTR_PANEL},
        {TAB_POINT, "ROLE_LANGUAGE_MAIN_TAG_BTN_STR_5", P::ROLE_ADDPOINT_PANEL},
        {TAB_TREASURE, "TREASURE_TITLE_STR", P::ROLE_TREASURE_PANEL},
        {static_cast<int32_t>(RoleDefine::RoleMainTag::MAGIC), "ROLE_LANGUAGE_MAIN_TAG_BTN_STR_3", P::ROLE_MAGIC_PANEL},
        {TAB_SOUL, "ROLE_SOUL_TAG_BTN_STR", P::ROLE_SOUL_PANEL},
    };
    static const std::vector<Tab> heroes = {
        {TAB_ATTR, "ROLE_LANGUAGE_ASSISTANT_TAG_BTN_STR_1", P::ROLE_ATTR_PANEL},
        {TAB_POINT, "ROLE_LANGUAGE_ASSISTANT_TAG_BTN_STR_5", P::ROLE_ADDPOINT_PANEL},
        {TAB_TREASURE, "TREASURE_TITLE_STR", P::ROLE_TREASURE_PANEL},
        {static_cast<int32_t>(RoleDefine::RoleAssistantTag::ZHUANZHI), "ROLE_LANGUAGE_ASSISTANT_TAG_BTN_STR_4",
         P::ROLE_ADVANCE_PANEL},
        {TAB_SOUL, "ROLE_SOUL_TAG_BTN_STR", P::ROLE_SOUL_PANEL},
    };
    static const std::vector<Tab> ride = {
        {static_cast<int32_t>(RoleDefine::RoleRideTag::SKILL), "RIDE_LANGUAGE_TAG_STR_1", P::RIDE_SKILL_PANEL},
        {static_cast<int32_t>(RoleDefine::RoleRideTag::LEVELUP), "RIDE_LANGUAGE_TAG_STR_3", P::RIDE_LEVELUP_PANEL},
        {static_cast<int32_t>(RoleDefine::RoleRideTag::OTHERADVANCE), "RIDE_LANGUAGE_TAG_STR_2",
         P::RIDE_OTHER_ADVANCE_PANEL},
    };
    static const std::vector<Tab> none;
    switch (bar) {
    case LORD:
        return lord;
    case HEROES:
        return heroes;
    case RIDE:
        return ride;
    default:
        return none;
    }
}

void RoleRight::_OnDestroy() {
    m_subs.clear();
    KetravoBehaviour::_OnDestroy();
}

void RoleRight::init() {
    buildBar(LORD, "lefttoppanel/lefttag/Main", &RoleRight::onSelectMainTab);
    buildBar(HEROES, "lefttoppanel/lefttag/Assistant", &RoleRight::onSelectAssisTab);
    buildBar(RIDE, "lefttoppanel/lefttag/Ride", &RoleRight::onSelectRideTab);
    m_contentform = gameObject()->findChild("Middle");
    if (!m_contentform) {
        LoggerHelper::Error("RoleWnd: the tab frame has no \"Middle\"; its panels go under the frame");
        m_contentform = gameObject();
    }
    m_currentTab = m_defauldTab;
    is_init = true;
}

void RoleRight::buildBar(Bar bar, std::string_view path, void (RoleRight::*onSelect)(int32_t)) {
    BarState& s = state(bar);
    s.node = gameObject()->findChild(path);
    s.tabbar = std::make_unique<QVIconTab>();
    const std::vector<Tab>& tabs = tabsOf(bar);
    for (size_t i = 0; i < tabs.size(); ++i) {
        const std::string name = "btn" + std::to_string(i + 1);
        GameObject* btn = s.node ? s.node->findChild(name) : nullptr;
        auto* button = btn ? btn->GetOrAddComponent<engine::ui::UIButton>() : nullptr;
        engine::ui::UILabel* label = item_popup::labelAt(s.node.get(), name + "/btnLb");
        GameObject* icon = s.node ? s.node->findChild(name + "/iconsp") : nullptr;
        item_popup::setText(label, item_popup::lan(std::string(tabs[i].label)));
        s.tabbar->addBtn(QVIconButton(button, label, icon ? icon->GetOrAddComponent<engine::ui::UISprite>() : nullptr,
                                      SELECTED_SPRITE, NORMAL_SPRITE, 1));
    }
    m_subs += s.tabbar->OnTabChange.connect(*this, [this, onSelect](int32_t index) { (this->*onSelect)(index); });
}

int32_t RoleRight::kind() const {
    return m_heroData ? m_heroData->getValueInt32(A::ATTR_HERO_TYPE) : 0;
}

RoleRight::Bar RoleRight::barOfKind() const {
    switch (kind()) {
    case KIND_LORD:
        return LORD;
    case KIND_RIDE:
        return RIDE;
    default:
        return HEROES;
    }
}

void RoleRight::setData(const World::BaseDataPtr& herodata, RoleWnd* parent, int32_t firsttab) {
    if (!p_parent) {
        p_parent = parent;
    }
    const int32_t previousKind = kind();
    m_heroData = herodata;
    is_havedata = true;
    if (!is_init) {
        init();
    }
    if (firsttab == -1) {
        firsttab = m_defauldTab;
    }
    const int32_t k = kind();
    if (k == KIND_RIDE) {
        m_currentTab = m_defauldTab;
    } else if (k == KIND_LORD) {
        const bool keep = (!is_first && m_shownBar == LORD) || (previousKind == 2 && sharedTab(m_currentTab));
        if (!keep) {
            m_currentTab = firsttab;
        }
    } else {
        const bool self = !p_parent || p_parent->getIsShowSelf();
        const bool keep = (!is_first && m_shownBar != LORD && (self || m_shownBar != RIDE)) ||
                          (previousKind == KIND_LORD && sharedTab(m_currentTab));
        if (!keep) {
            m_currentTab = firsttab;
        }
    }
    m_firstTab = m_currentTab;
    onChooseTabbar(m_currentTab);
    is_first = false;
}

void RoleRight::onChooseTabbar(int32_t index) {
    const Bar shown = barOfKind();
    for (Bar b : {LORD, HEROES, RIDE}) {
        if (state(b).node) {
            state(b).node->SetActive(b == shown);
        }
    }
    m_shownBar = shown;
    state(shown).tabbar->SetCrtTabIndex(index);
}

void RoleRight::onSelectMainTab(int32_t index) {
    onSelectTab(LORD, index);
}

void RoleRight::onSelectAssisTab(int32_t index) {
    onSelectTab(HEROES, index);
}

void RoleRight::onSelectRideTab(int32_t index) {
    onSelectTab(RIDE, index);
}

void RoleRight::onSelectTab(Bar bar, int32_t index) {
    if (bar != RIDE && index == TAB_POINT && !is_first && state(bar).panels.count(TAB_POINT) != 0) {
        Global::use<GuideManager>().execuitNextGuide();
    }
    m_currentTab = index;
    state(bar).tabbar->OnSetSelected(index);
    showOrhideMiddle();
}

void RoleRight::showOrhideMiddle() {
    for (const BarState& s : m_bars) {
        for (const auto& [tag, loaded] : s.panels) {
            if (loaded->panel) {
                loaded->panel->gameObject()->SetActive(false);
            }
        }
    }
    if (p_parent && m_heroData) {
        p_parent->updateEquip(m_heroData, true);
    }
    const Bar bar = barOfKind();
    const std::vector<Tab>& tabs = tabsOf(bar);
    if (m_currentTab < 0 || static_cast<size_t>(m_currentTab) >= tabs.size()) {
        return;
    }
    const Tab& tab = tabs[static_cast<size_t>(m_currentTab)];
    const Panels& panels = state(bar).panels;
    if (auto it = panels.find(tab.tag); it != panels.end() && it->second->panel) {
        it->second->panel->gameObject()->SetActive(true);
        it->second->panel->setData(m_heroData);
        return;
    }
    // A tab whose panel class is not installed shows nothing; there is nothing to load it for.
    if (Services<RoleTabPanels>::get().byLayout.count(tab.layout) == 0) {
        if (m_missingLogged.insert(std::string(tab.layout)).second) {
            LoggerHelper::WarningF("RoleWnd: no panel for the layout \"{}\"; its tab shows nothing", tab.layout);
        }
        return;
    }
    engine::Ref<RoleRight> self(this);
    Global::use<AsynPanelManager>().AddPanel(tab.layout, WndNameDefine::ROLE_WND_NAME,
                                             [self](const std::vector<GameObject*>& objs, const Args& list) {
                                                 if (self) {
                                                     self->LoadFinFunc(objs, list);
                                                 }
                                             },
                                             {static_cast<int32_t>(bar), m_currentTab});
}

void RoleRight::LoadFinFunc(const std::vector<GameObject*>& go, const Args& list) {
    const int32_t barNo = argAt<int32_t>(list, 0, 0);
    const int32_t tabNo = argAt<int32_t>(list, 1, -1);
    if (barNo < LORD || barNo > RIDE) {
        showOrhideMiddle();
        resetDepth();
        return;
    }
    const Bar bar = static_cast<Bar>(barNo);
    const std::vector<Tab>& tabs = tabsOf(bar);
    if (tabNo < 0 || static_cast<size_t>(tabNo) >= tabs.size() || state(bar).panels.count(tabs[tabNo].tag) != 0) {
        showOrhideMiddle();
        resetDepth();
        return;
    }
    const Tab& tab = tabs[static_cast<size_t>(tabNo)];
    const auto& byLayout = Services<RoleTabPanels>::get().byLayout;
    auto entry = byLayout.find(tab.layout);
    GameObject* tmpl = go.empty() ? nullptr : go.front();
    if (entry == byLayout.end() || !entry->second.make || !tmpl) {
        LoggerHelper::ErrorF("RoleWnd: the panel \"{}\" {}; its tab shows nothing", tab.layout,
                             tmpl ? "has no class" : "did not load");
        return;
    }
    GameObject* obj = engine::Instantiate(tmpl, m_contentform.get());
    obj->transform()->setLocalPosition({0, 0, 0});
    obj->transform()->setLocalScale({1, 1, 1});
    auto loaded = std::make_shared<Loaded>();
    loaded->relays = entry->second;
    RoleBasePanel* panel = entry->second.make(*obj);
    if (!panel) {
        LoggerHelper::ErrorF("RoleWnd: the panel class of \"{}\" made nothing", tab.layout);
        return;
    }
    panel->setFromHeroWindow(p_parent ? p_parent->p_itemcellgo.get() : nullptr, !p_parent || p_parent->getIsShowSelf());
    loaded->panel = panel;
    constexpr int32_t TAB_OWN = 3;
    if (bar == RIDE || tab.tag == TAB_OWN) {
        state(bar).panels[tab.tag] = loaded;
    } else {
        state(LORD).panels[tab.tag] = loaded;
        state(HEROES).panels[tab.tag] = loaded;
    }
    if (bar != RIDE && tabNo != m_firstTab) {
        Global::use<GuideManager>().execuitNextGuide();
    }
    showOrhideMiddle();
    resetDepth();
}

void RoleRight::resetDepth() {
    if (!is_init) {
        return;
    }
    struct Entry {
        Bar bar;
        int32_t tag;
        const char* child;
        int32_t add;
    };
    static constexpr Entry DEPTHS[] = {
        {LORD, 0, "node/contentview", 1},
        {LORD, 1, "node/contentview", 1},
        {LORD, 3, "magic/magicview", 1},
        {LORD, 3, "book/Librview", 2},
        {HEROES, 3, "contentview", 1},
        {RIDE, 0, "contentview", 1},
        {RIDE, 1, "node/cosform/contentview", 1},
        {RIDE, 2, "contentview", 1},
    };
    for (const Entry& e : DEPTHS) {
        RoleBasePanel* panel = panelOf(e.bar, e.tag);
        GameObject* child = panel ? panel->gameObject()->findChild(e.child) : nullptr;
        if (child) {
            child->GetOrAddComponent<engine::ui::UIPanel>()->setDepth(m_baseDepth + e.add);
        }
    }
}

void RoleRight::setDepth(int32_t depth) {
    m_baseDepth = depth;
    resetDepth();
}

void RoleRight::setTabTipsVisible(int32_t index, bool ismain, bool visible) {
    const BarState& s = state(ismain ? LORD : HEROES);
    GameObject* tip = s.node ? s.node->findChild("btn" + std::to_string(index + 1) + "/tipsp") : nullptr;
    if (tip) {
        tip->SetActive(visible);
    }
}

bool RoleRight::tipShown(int32_t index, bool ismain) const {
    const BarState& s = state(ismain ? LORD : HEROES);
    GameObject* tip = s.node ? s.node->findChild("btn" + std::to_string(index + 1) + "/tipsp") : nullptr;
    return tip && tip->activeSelf();
}

QVIconTab* RoleRight::tabBar(Bar bar) const {
    return bar >= LORD && bar <= RIDE ? state(bar).tabbar.get() : nullptr;
}

RoleBasePanel* RoleRight::panelOf(Bar bar, int32_t tag) const {
    if (bar < LORD || bar > RIDE) {
        return nullptr;
    }
    const Panels& panels = state(bar).panels;
    auto it = panels.find(tag);
    return it != panels.end() ? it->second->panel.get() : nullptr;
}

const RoleRight::Panels& RoleRight::relayPanels() const {
    return state(kind() == KIND_LORD ? LORD : HEROES).panels;
}

RoleRight::Loaded* RoleRight::relayPanel(int32_t tag) const {
    const Panels& panels = relayPanels();
    auto it = panels.find(tag);
    return it != panels.end() && it->second->panel ? it->second.get() : nullptr;
}

void RoleRight::updateAttr(int32_t attrkey, const World::AttrValue& attrvalue, const World::AttrValue& oldvalue) {
    if (m_currentTab != TAB_ATTR && m_currentTab != TAB_POINT) {
        return;
    }
    if (Loaded* l = relayPanel(m_currentTab); l && l->relays.undateAttr) {
        l->relays.undateAttr(*l->panel, attrkey, attrvalue, oldvalue);
    }
}

void RoleRight::updateFieldInfo() {
    if (m_currentTab != TAB_TREASURE && m_currentTab != TAB_SOUL) {
        return;
    }
    if (Loaded* l = relayPanel(m_currentTab); l && l->relays.initWnd && l->panel->p_heroData) {
        l->relays.initWnd(*l->panel);
    }
}

void RoleRight::onDisCountTagChange() {
    if (kind() == KIND_LORD || m_currentTab != TAB_POINT) {
        return;
    }
    if (Loaded* l = relayPanel(TAB_POINT); l && l->relays.onDisCountTagChange) {
        l->relays.onDisCountTagChange(*l->panel);
    }
}

void RoleRight::updateHeroPoint(int64_t id, const std::vector<int32_t>& type,
                                const std::vector<qz_net::kvobject>* attrs) {
    if (m_currentTab != TAB_POINT) {
        return;
    }
    if (Loaded* l = relayPanel(TAB_POINT); l && l->relays.updateHeroPointDispatch) {
        l->relays.updateHeroPointDispatch(*l->panel, id, type, attrs);
    }
}

void RoleRight::updateLeftPoint(int32_t type) {
    if (m_currentTab != TAB_POINT) {
        return;
    }
    if (Loaded* l = relayPanel(TAB_POINT); l && l->relays.updateLeftPoint) {
        l->relays.updateLeftPoint(*l->panel, type);
    }
}

void RoleRight::updateEquipWnd(const std::vector<int32_t>& slots) {
    if (m_currentTab != TAB_TREASURE && m_currentTab != TAB_SOUL) {
        return;
    }
    if (Loaded* l = relayPanel(m_currentTab); l && l->relays.updateEquipWnd) {
        l->relays.updateEquipWnd(*l->panel, slots);
    }
}

void RoleRight::updateTreasureEnhance() {
    if (m_currentTab != TAB_TREASURE) {
        return;
    }
    if (Loaded* l = relayPanel(TAB_TREASURE); l && l->relays.updateEquipEnhance) {
        l->relays.updateEquipEnhance(*l->panel);
    }
}

void RoleRight::updateSoulEnhance() {
    if (m_currentTab != TAB_SOUL) {
        return;
    }
    if (Loaded* l = relayPanel(TAB_SOUL); l && l->relays.updateEquipEnhance) {
        l->relays.updateEquipEnhance(*l->panel);
    }
}

void RoleRight::updateSoulORTreasure(RoleDefine::RoleTipUpdateType type) {
    using T = RoleDefine::RoleTipUpdateType;
    const int32_t tag = type == T::HADBATTERTREASURE ? TAB_TREASURE : type == T::HADBATTERSOUL ? TAB_SOUL : -1;
    if (tag < 0) {
        return;
    }
    if (Loaded* l = relayPanel(tag); l && l->relays.updateCellTips) {
        l->relays.updateCellTips(*l->panel);
    }
}

} // namespace kt
