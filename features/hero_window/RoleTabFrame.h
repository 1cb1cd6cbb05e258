#pragma once
// The right half of the hero window: three tab bars (the lord's, the heroes', a mount's), the one
// that fits the selected record shown, and under it one tab panel. Panels load the first time
// their tab is needed and are kept; the lord and the heroes share the panels of the tabs both
// bars have. The frame decides which tab opens when the selection changes, gives the panels their
// depths, shows the red dots of the tab buttons and passes other features' results to the panels.
//
// Which class fills which panel layout, and which results it takes, is one table
// (`RoleTabPanels`): a layout with no class there shows nothing, logged once.
#include "core/Args.h"
#include "core/Services.h"
#include "defs/RoleDefine.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "features/hero_window/RoleBasePanel.h"
#include "features/hero_window/RolePanelFrame.h"
#include "features/hero_window/RoleTabResults.h"
#include "ui/widgets/QVIconTab.h"
#include "world/data/BaseData.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qz_net {
class kvobject;
}

namespace kt {

class RoleWnd;

// One panel class as the tab frame drives it: its maker and the results it takes. A result the
// class does not take is not passed on.
struct RoleTabPanel {
    RolePanelFrame::Maker make;
    std::function<void(RoleBasePanel&, int32_t, const World::AttrValue&, const World::AttrValue&)> undateAttr;
    std::function<void(RoleBasePanel&)> initWnd;
    std::function<void(RoleBasePanel&)> onDisCountTagChange;
    std::function<void(RoleBasePanel&, int64_t, const std::vector<int32_t>&, const std::vector<qz_net::kvobject>*)>
        updateHeroPointDispatch;
    std::function<void(RoleBasePanel&, int32_t)> updateLeftPoint;
    std::function<void(RoleBasePanel&, const std::vector<int32_t>&)> updateEquipWnd;
    std::function<void(RoleBasePanel&)> updateEquipEnhance;
    std::function<void(RoleBasePanel&)> updateCellTips;

    // The entry of a panel class, its results bound to the operations its TAB_RESULTS names.
    template <class P> static RoleTabPanel of();
};

// The panel classes by the name of the layout they fill.
struct RoleTabPanels {
    std::map<std::string, RoleTabPanel, std::less<>> byLayout;
};

// Puts a panel class into the table, under its layout name (set-up of the panel's module).
template <class P> void addRoleTabPanel(std::string_view layout) {
    Services<RoleTabPanels>::get().byLayout[std::string(layout)] = RoleTabPanel::of<P>();
}

class RoleRight : public RolePanelFrame {
public:
    // The bars; also the first argument of a panel load.
    enum Bar : int32_t { NONE = 0, LORD = 1, HEROES = 2, RIDE = 3 };
    static constexpr int32_t DEFAULT_TAB = 0;

    // One tab of a bar: its tag, its caption key and the layout of its panel.
    struct Tab {
        int32_t tag;
        std::string_view label;
        std::string_view layout;
    };
    // The tabs of a bar, by index.
    static const std::vector<Tab>& tabsOf(Bar bar);

    RoleRight();
    std::string_view typeName() const override { return "RoleRight"; }

    // Shows a record; `firsttab` is the tab wished for it, -1 for none.
    void setData(const World::BaseDataPtr& herodata, RoleWnd* parent, int32_t firsttab);
    void initWnd() { showOrhideMiddle(); }
    void onSelectMainTab(int32_t index);
    void onSelectAssisTab(int32_t index);
    void onSelectRideTab(int32_t index);
    void setTabTipsVisible(int32_t index, bool ismain, bool visible);
    bool getIsready() const { return is_init && is_havedata; }
    void HideMySelfUI() {}

    // Results of other features, for the panel showing (or, for the markers, the loaded one).
    void updateAttr(int32_t attrkey, const World::AttrValue& attrvalue, const World::AttrValue& oldvalue);
    void updateFieldInfo();
    void onDisCountTagChange();
    void updateHeroPoint(int64_t id, const std::vector<int32_t>& type, const std::vector<qz_net::kvobject>* attrs);
    void updateLeftPoint(int32_t type);
    void updateEquipWnd(const std::vector<int32_t>& slots);
    void updateTreasureEnhance();
    void updateSoulEnhance();
    void updateSoulORTreasure(RoleDefine::RoleTipUpdateType type);

    // Read back (the window and tests).
    int32_t currentTab() const { return m_currentTab; }
    int32_t firstTab() const { return m_firstTab; }
    Bar shownBar() const { return m_shownBar; }
    RoleBasePanel* panelOf(Bar bar, int32_t tag) const;
    bool tipShown(int32_t index, bool ismain) const;
    QVIconTab* tabBar(Bar bar) const;

    engine::Ref<RoleWnd> p_parent;
    int32_t m_firstTab = DEFAULT_TAB;

protected:
    // A panel layout has loaded: [bar, tab].
    void LoadFinFunc(const std::vector<engine::GameObject*>& go, const Args& list) override;
    const Maker* makerOf(std::string_view layout) const override;
    void tellPanel(RoleBasePanel& panel) override;
    std::span<const PanelDepth> panelDepths() const override;

private:
    struct BarState {
        engine::Ref<engine::GameObject> node;
        std::unique_ptr<QVIconTab> tabbar;
    };

    void init();
    void buildBar(Bar bar, std::string_view path, void (RoleRight::*onSelect)(int32_t));
    void onChooseTabbar(int32_t index);
    void onSelectTab(Bar bar, int32_t index);
    void showOrhideMiddle();
    int32_t kind() const;
    Bar barOfKind() const;
    // Passes a result to the panel of a tag, in the lord's bar for the lord and in the heroes' for
    // any other kind; nothing when that panel is not loaded or its class does not take the result.
    template <class Op, class... A> void relayTo(int32_t tag, Op RoleTabPanel::*op, A&&... args) const;
    BarState& state(Bar bar) { return m_bars[static_cast<size_t>(bar) - 1]; }
    const BarState& state(Bar bar) const { return m_bars[static_cast<size_t>(bar) - 1]; }

    std::array<BarState, 3> m_bars;
    Bar m_shownBar = NONE;
};

namespace detail {

// The relay of a result to a panel's operation: nothing for a panel of another class.
template <class P, class... A> std::function<void(RoleBasePanel&, A...)> tabRelay(void (P::*op)(A...)) {
    return [op](RoleBasePanel& b, A... args) {
        if (P* p = dynamic_cast<P*>(&b)) {
            (p->*op)(args...);
        }
    };
}

} // namespace detail

// Each result the class declares is bound through a member pointer of the relay's own signature
// (the static_cast picks the operation of exactly that signature, inherited or not); each result
// it does not declare must have no operation of that name.
#define KT_ROLE_TAB_RESULT(result, op, ...)                                                                            \
    if constexpr (takes.has(RoleTabResult::result)) {                                                                  \
        using Op = void (P::*)(__VA_ARGS__);                                                                           \
        static_assert(                                                                                                 \
            requires { static_cast<Op>(&P::op); },                                                                     \
            "a tab panel declares " #result " in TAB_RESULTS but has no " #op "(" #__VA_ARGS__ ")");                   \
        t.op = detail::tabRelay(static_cast<Op>(&P::op));                                                              \
    } else {                                                                                                           \
        static_assert(                                                                                                 \
            !requires { &P::op; },                                                                                     \
            "a tab panel has " #op " but leaves " #result " out of TAB_RESULTS: it would never be called");            \
    }

template <class P> RoleTabPanel RoleTabPanel::of() {
    static_assert(
        requires { RoleTabResults{P::TAB_RESULTS}; },
        "a tab panel class declares the results it takes: static constexpr RoleTabResults TAB_RESULTS");
    constexpr RoleTabResults takes = P::TAB_RESULTS;
    RoleTabPanel t;
    t.make = &RolePanelFrame::make<P>;
    KT_ROLE_TAB_RESULT(UndateAttr, undateAttr, int32_t, const World::AttrValue&, const World::AttrValue&)
    KT_ROLE_TAB_RESULT(InitWnd, initWnd)
    KT_ROLE_TAB_RESULT(OnDisCountTagChange, onDisCountTagChange)
    KT_ROLE_TAB_RESULT(UpdateHeroPointDispatch, updateHeroPointDispatch, int64_t, const std::vector<int32_t>&,
                       const std::vector<qz_net::kvobject>*)
    KT_ROLE_TAB_RESULT(UpdateLeftPoint, updateLeftPoint, int32_t)
    KT_ROLE_TAB_RESULT(UpdateEquipWnd, updateEquipWnd, const std::vector<int32_t>&)
    KT_ROLE_TAB_RESULT(UpdateEquipEnhance, updateEquipEnhance)
    KT_ROLE_TAB_RESULT(UpdateCellTips, updateCellTips)
    return t;
}

#undef KT_ROLE_TAB_RESULT

} // namespace kt
