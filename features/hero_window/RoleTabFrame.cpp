/*
 * Runs the tabbed half of the hero window: one of three tab bars is put up by the kind of record
 * shown, with the chosen tab's panel below it. setData takes the record, decides whether the
 * current tab survives the change and selects it on the bar. The bars' callbacks meet in
 * onSelectTab, and showOrhideMiddle then asks for the panel. Once a layout has loaded, LoadFinFunc
 * places the panel and runs showOrhideMiddle again, so what appears follows the tab current at
 * that moment. Most updates reach a panel only while its tab is the current one.
 */
#include "features/hero_window/RoleTabFrame.h"

#include "core/Global.h"
#include "defs/AttrKeyDefine.h"
#include "defs/CreatureDefine.h"
#include "defs/PanelNameDefine.h"
#include "defs/WndNameDefine.h"
#include "features/guide/GuideManager.h"
#include "features/hero_window/RoleWnd.h"
#include "ui/widgets/QVIconTab.h"

namespace kt {

using A = AttrKeyDefine;
using P = PanelNameDefine;
using engine::GameObject;

namespace {

// The lord's and the heroes' bars number their tabs alike; the tab of their own (magic, advance)
// has the same number in both.
using MainTag = RoleDefine::RoleMainTag;
constexpr int32_t TAB_ATTR = static_cast<int32_t>(MainTag::ATTR);
constexpr int32_t TAB_POINT = static_cast<int32_t>(MainTag::ADDPOINT);
constexpr int32_t TAB_TREASURE = static_cast<int32_t>(MainTag::TREASURE);
constexpr int32_t TAB_OWN = static_cast<int32_t>(MainTag::MAGIC);
constexpr int32_t TAB_SOUL = static_cast<int32_t>(MainTag::SOUL);
using AssistantTag = RoleDefine::RoleAssistantTag;
// The code below compares tabs of both bars with these one set of constants. Should one enum be
// renumbered alone, the build stops here instead of sending an update to the wrong tab.
static_assert(static_cast<int32_t>(AssistantTag::ATTR) == TAB_ATTR &&
              static_cast<int32_t>(AssistantTag::ADDPOINT) == TAB_POINT &&
              static_cast<int32_t>(AssistantTag::TREASURE) == TAB_TREASURE &&
              static_cast<int32_t>(AssistantTag::ZHUANZHI) == TAB_OWN &&
              static_cast<int32_t>(AssistantTag::SOUL) == TAB_SOUL);

// A tab kept across a change between the lord and a hero: one both bars have.
bool sharedTab(int32_t tab) {
    // The attribute tab is left out although both bars have it: a change between lord and hero
    // from there goes to the requested first tab.
    return tab == TAB_POINT || tab == TAB_TREASURE || tab == TAB_SOUL;
}

// The key a tab's panel is kept under: the lord's and the heroes' tabs share their panels, except
// the tab of their own (magic, advance); the mount's are its own.
constexpr int32_t keyOf(RoleRight::Bar bar, int32_t tag) {
    // A bar numbered 2 with tag 1 gives 201, while a shared tab keeps its bare tag, so lord and
    // heroes meet on one panel. Tags must stay below 100 or the ranges of two bars would overlap.
    constexpr int32_t BAR_KEYS = 100;
    return bar == RoleRight::RIDE || tag == TAB_OWN ? bar * BAR_KEYS + tag : tag;
}

} // namespace

// A tab's place in its list must equal its tag: showOrhideMiddle uses m_currentTab as an index,
// while the update methods compare the same number with the tags. The lists are static, so the
// returned references stay valid.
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
    // NONE gets an empty list, so the callers' range checks turn down any tab index without a case
    // of their own.
    default:
        return none;
    }
}

RoleRight::RoleRight() : RolePanelFrame(WndNameDefine::ROLE_WND_NAME) {
    m_defauldTab = DEFAULT_TAB;
    m_currentTab = DEFAULT_TAB;
}

// Run by the first setData. The bars have to exist before onChooseTabbar, which uses the shown
// bar's tabbar without a test.
void RoleRight::init() {
    buildBar(LORD, "lefttoppanel/lefttag/Main", &RoleRight::onSelectMainTab);
    buildBar(HEROES, "lefttoppanel/lefttag/Assistant", &RoleRight::onSelectAssisTab);
    buildBar(RIDE, "lefttoppanel/lefttag/Ride", &RoleRight::onSelectRideTab);
    findContent();
    m_currentTab = m_defauldTab;
    is_init = true;
}

// Each bar gets its own handler as a member pointer, so a selection tells which bar it came from
// although the bar reports only an index. The callback holds this, and the bar is kept in this
// object's own state.
void RoleRight::buildBar(Bar bar, std::string_view path, void (RoleRight::*onSelect)(int32_t)) {
    BarState& s = state(bar);
    s.node = gameObject()->findChild(path);
    s.tabbar = makeTabBar(s.node.get(), tabsOf(bar), [this, onSelect](int32_t index) { (this->*onSelect)(index); });
}

// Gives 0 while there is no record, which setData relies on when it asks for the previous kind
// before the first one is set.
int32_t RoleRight::kind() const {
    return m_heroData ? m_heroData->getValueInt32(A::ATTR_HERO_TYPE) : 0;
}

RoleRight::Bar RoleRight::barOfKind() const {
    switch (kind()) {
    case CreatureDefine::HEROTYPE_LORD:
        return LORD;
    case CreatureDefine::HEROTYPE_RIDE:
        return RIDE;
    default:
        return HEROES;
    }
}

void RoleRight::setData(const World::BaseDataPtr& herodata, RoleWnd* parent, int32_t firsttab) {
    // The first parent given is kept; a later call with another one does not replace it.
    if (!p_parent) {
        p_parent = parent;
    }
    // Has to be read before m_heroData is replaced, since kind() looks at the record held.
    const int32_t previousKind = kind();
    m_heroData = herodata;
    is_havedata = true;
    if (!is_init) {
        init();
    }
    // -1 means the caller names no tab.
    if (firsttab == -1) {
        firsttab = m_defauldTab;
    }
    const int32_t k = kind();
    if (k == CreatureDefine::HEROTYPE_RIDE) {
        // A mount starts on the default tab whatever firsttab says.
        m_currentTab = m_defauldTab;
    } else if (k == CreatureDefine::HEROTYPE_LORD) {
        // From lord to lord the tab stays. From a hero it stays only if shared: the soul tab is
        // kept, the attribute tab gives way to firsttab.
        const bool keep = (!is_first && m_shownBar == LORD) ||
                          (previousKind == CreatureDefine::HEROTYPE_HERO && sharedTab(m_currentTab));
        if (!keep) {
            m_currentTab = firsttab;
        }
    } else {
        const bool self = !p_parent || p_parent->getIsShowSelf();
        // With the player's own heroes, the tab also stays when the mount's bar was in front; for
        // another player's it then goes to firsttab. Coming from the lord, the first half is false
        // and only a shared tab is kept.
        const bool keep = (!is_first && m_shownBar != LORD && (self || m_shownBar != RIDE)) ||
                          (previousKind == CreatureDefine::HEROTYPE_LORD && sharedTab(m_currentTab));
        if (!keep) {
            m_currentTab = firsttab;
        }
    }
    // Noted before the tab is chosen, so LoadFinFunc can tell the panel the record opened with
    // from one the player picked later.
    m_firstTab = m_currentTab;
    onChooseTabbar(m_currentTab);
    // Cleared last, so a selection made while the first record is being set does not move the
    // guide on.
    is_first = false;
}

void RoleRight::onChooseTabbar(int32_t index) {
    const Bar shown = barOfKind();
    for (Bar b : {LORD, HEROES, RIDE}) {
        if (state(b).node) {
            state(b).node->SetActive(b == shown);
        }
    }
    // Remembered for the next setData, whose keep rules ask which bar was in front before the
    // change.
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
    // Moves the guide on only if the point panel already exists. When it is still to be loaded,
    // LoadFinFunc does so after placing it, so one choice does not count twice.
    if (bar != RIDE && index == TAB_POINT && !is_first && hasPanel(keyOf(bar, TAB_POINT))) {
        Global::use<GuideManager>().execuitNextGuide();
    }
    m_currentTab = index;
    state(bar).tabbar->OnSetSelected(index);
    showOrhideMiddle();
}

void RoleRight::showOrhideMiddle() {
    // Everything is hidden first, so an index outside the bar, such as 4 on the mount's three
    // tabs, leaves no panel showing.
    hidePanels();
    if (p_parent && m_heroData) {
        p_parent->updateEquip(m_heroData, true);
    }
    const Bar bar = barOfKind();
    const std::vector<Tab>& tabs = tabsOf(bar);
    if (m_currentTab < 0 || static_cast<size_t>(m_currentTab) >= tabs.size()) {
        return;
    }
    const Tab& tab = tabs[static_cast<size_t>(m_currentTab)];
    // The bar and tab go along as arguments and come back in LoadFinFunc, since another tab may be
    // current by the time the layout has loaded.
    showPanel(keyOf(bar, tab.tag), tab.layout, {static_cast<int32_t>(bar), m_currentTab});
}

// Null means that no panel is installed for the layout. Otherwise the pointer leads into the
// service's own table and is good only while that entry stays.
const RolePanelFrame::Maker* RoleRight::makerOf(std::string_view layout) const {
    const auto& byLayout = Services<RoleTabPanels>::get().byLayout;
    auto entry = byLayout.find(layout);
    return entry != byLayout.end() ? &entry->second.make : nullptr;
}

void RoleRight::tellPanel(RoleBasePanel& panel) {
    // Without a parent the panel gets no item cell and counts as showing the player's own hero,
    // the same default as in setData.
    panel.setFromHeroWindow(p_parent ? p_parent->p_itemcellgo.get() : nullptr, !p_parent || p_parent->getIsShowSelf());
}

void RoleRight::LoadFinFunc(const std::vector<GameObject*>& go, const Args& list) {
    // The fallback of -1 fails the range check below, so a load without a tab number places
    // nothing.
    const int32_t barNo = argAt<int32_t>(list, 0, 0);
    const int32_t tabNo = argAt<int32_t>(list, 1, -1);
    const Bar bar = barNo >= LORD && barNo <= RIDE ? static_cast<Bar>(barNo) : NONE;
    const std::vector<Tab>& tabs = tabsOf(bar);
    if (tabNo >= 0 && static_cast<size_t>(tabNo) < tabs.size()) {
        const Tab& tab = tabs[static_cast<size_t>(tabNo)];
        // A layout may arrive when its panel has already been placed; it is then not placed again
        // and the guide does not move.
        if (!hasPanel(keyOf(bar, tab.tag))) {
            if (!placePanel(go, keyOf(bar, tab.tag), tab.layout)) {
                // Leaves before showOrhideMiddle, which would ask for the same panel again.
                return;
            }
            if (bar != RIDE && tabNo != m_firstTab) {
                Global::use<GuideManager>().execuitNextGuide();
            }
        }
    }
    // Shows the current tab, not the loaded one: if the treasure layout arrives after a switch to
    // souls, its panel is kept under its key but stays hidden.
    showOrhideMiddle();
    resetDepth();
}

std::span<const RolePanelFrame::PanelDepth> RoleRight::panelDepths() const {
    // For a shared tab keyOf ignores the bar, so the LORD rows for tags 0 and 1 serve the heroes
    // too; only tag 3 needs a row per bar.
    static constexpr PanelDepth DEPTHS[] = {
        {keyOf(LORD, 0), "node/contentview", 1},
        {keyOf(LORD, 1), "node/contentview", 1},
        {keyOf(LORD, 3), "magic/magicview", 1},
        {keyOf(LORD, 3), "book/Librview", 2},
        {keyOf(HEROES, 3), "contentview", 1},
        {keyOf(RIDE, 0), "contentview", 1},
        {keyOf(RIDE, 1), "node/cosform/contentview", 1},
        {keyOf(RIDE, 2), "contentview", 1},
    };
    return DEPTHS;
}

void RoleRight::setTabTipsVisible(int32_t index, bool ismain, bool visible) {
    const BarState& s = state(ismain ? LORD : HEROES);
    // Buttons are numbered from 1, so index 3 looks for "btn4/tipsp". Before init there is no
    // node, and the call does nothing.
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
    // The range is tested first because NONE has no bar state to look up; panelOf does the same.
    return bar >= LORD && bar <= RIDE ? state(bar).tabbar.get() : nullptr;
}

RoleBasePanel* RoleRight::panelOf(Bar bar, int32_t tag) const {
    return bar >= LORD && bar <= RIDE ? panelAt(keyOf(bar, tag)) : nullptr;
}

// Goes from tag to layout and from layout to the installed handlers, where op picks the one to
// run; the frame thus needs no knowledge of the panel classes. A tag or layout without a match is
// dropped silently.
template <class Op, class... A> void RoleRight::relayTo(int32_t tag, Op RoleTabPanel::*op, A&&... args) const {
    const Bar bar = kind() == CreatureDefine::HEROTYPE_LORD ? LORD : HEROES;
    for (const Tab& tab : tabsOf(bar)) {
        if (tab.tag != tag) {
            continue;
        }
        const auto& byLayout = Services<RoleTabPanels>::get().byLayout;
        if (auto entry = byLayout.find(tab.layout); entry != byLayout.end()) {
            relay(keyOf(bar, tag), entry->second.*op, std::forward<A>(args)...);
        }
        return;
    }
}

void RoleRight::updateAttr(int32_t attrkey, const World::AttrValue& attrvalue, const World::AttrValue& oldvalue) {
    // Other tabs are not told; a panel gets the record itself when it is shown.
    if (m_currentTab == TAB_ATTR || m_currentTab == TAB_POINT) {
        relayTo(m_currentTab, &RoleTabPanel::undateAttr, attrkey, attrvalue, oldvalue);
    }
}

void RoleRight::updateFieldInfo() {
    if (m_currentTab != TAB_TREASURE && m_currentTab != TAB_SOUL) {
        return;
    }
    // A panel that has never had a record has nothing to redraw.
    const RoleBasePanel* panel = panelAt(keyOf(kind() == CreatureDefine::HEROTYPE_LORD ? LORD : HEROES, m_currentTab));
    if (panel && panel->p_heroData) {
        relayTo(m_currentTab, &RoleTabPanel::initWnd);
    }
}

void RoleRight::onDisCountTagChange() {
    // The lord's point tab is left out.
    if (kind() != CreatureDefine::HEROTYPE_LORD && m_currentTab == TAB_POINT) {
        relayTo(TAB_POINT, &RoleTabPanel::onDisCountTagChange);
    }
}

void RoleRight::updateHeroPoint(int64_t id, const std::vector<int32_t>& type,
                                const std::vector<qz_net::kvobject>* attrs) {
    if (m_currentTab == TAB_POINT) {
        relayTo(TAB_POINT, &RoleTabPanel::updateHeroPointDispatch, id, type, attrs);
    }
}

void RoleRight::updateLeftPoint(int32_t type) {
    if (m_currentTab == TAB_POINT) {
        relayTo(TAB_POINT, &RoleTabPanel::updateLeftPoint, type);
    }
}

void RoleRight::updateEquipWnd(const std::vector<int32_t>& slots) {
    if (m_currentTab == TAB_TREASURE || m_currentTab == TAB_SOUL) {
        relayTo(m_currentTab, &RoleTabPanel::updateEquipWnd, slots);
    }
}

void RoleRight::updateTreasureEnhance() {
    if (m_currentTab == TAB_TREASURE) {
        // Treasure and soul panels share this handler, so the tab test is what keeps one kind's
        // success from redrawing the other.
        relayTo(TAB_TREASURE, &RoleTabPanel::updateEquipEnhance);
    }
}

void RoleRight::updateSoulEnhance() {
    if (m_currentTab == TAB_SOUL) {
        relayTo(TAB_SOUL, &RoleTabPanel::updateEquipEnhance);
    }
}

void RoleRight::updateSoulORTreasure(RoleDefine::RoleTipUpdateType type) {
    using T = RoleDefine::RoleTipUpdateType;
    // Does not ask which tab is current, so a panel behind another tab has its cell dots refreshed
    // too. Types other than these two give -1 and are ignored.
    const int32_t tag = type == T::HADBATTERTREASURE ? TAB_TREASURE : type == T::HADBATTERSOUL ? TAB_SOUL : -1;
    if (tag >= 0) {
        relayTo(tag, &RoleTabPanel::updateCellTips);
    }
}

} // namespace kt
