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
// class has no operation for is not passed on.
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

    // The entry of a panel class, its results found from the operations it has.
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

template <class P> RoleTabPanel RoleTabPanel::of() {
    RoleTabPanel t;
    t.make = &RolePanelFrame::make<P>;
    auto as = [](RoleBasePanel& b) { return dynamic_cast<P*>(&b); };
    if constexpr (requires(P & p, const World::AttrValue& v) { p.undateAttr(int32_t{}, v, v); }) {
        t.undateAttr = [as](RoleBasePanel& b, int32_t k, const World::AttrValue& v, const World::AttrValue& o) {
            if (P* p = as(b)) {
                p->undateAttr(k, v, o);
            }
        };
    }
    if constexpr (requires(P & p) { p.initWnd(); }) {
        t.initWnd = [as](RoleBasePanel& b) {
            if (P* p = as(b)) {
                p->initWnd();
            }
        };
    }
    if constexpr (requires(P & p) { p.onDisCountTagChange(); }) {
        t.onDisCountTagChange = [as](RoleBasePanel& b) {
            if (P* p = as(b)) {
                p->onDisCountTagChange();
            }
        };
    }
    if constexpr (requires(P & p, const std::vector<int32_t>& ty, const std::vector<qz_net::kvobject>* a) {
                      p.updateHeroPointDispatch(int64_t{}, ty, a);
                  }) {
        t.updateHeroPointDispatch = [as](RoleBasePanel& b, int64_t id, const std::vector<int32_t>& ty,
                                         const std::vector<qz_net::kvobject>* a) {
            if (P* p = as(b)) {
                p->updateHeroPointDispatch(id, ty, a);
            }
        };
    }
    if constexpr (requires(P & p) { p.updateLeftPoint(int32_t{}); }) {
        t.updateLeftPoint = [as](RoleBasePanel& b, int32_t type) {
            if (P* p = as(b)) {
                p->updateLeftPoint(type);
            }
        };
    }
    if constexpr (requires(P & p, const std::vector<int32_t>& s) { p.updateEquipWnd(s); }) {
        t.updateEquipWnd = [as](RoleBasePanel& b, const std::vector<int32_t>& s) {
            if (P* p = as(b)) {
                p->updateEquipWnd(s);
            }
        };
    }
    if constexpr (requires(P & p) { p.updateEquipEnhance(); }) {
        t.updateEquipEnhance = [as](RoleBasePanel& b) {
            if (P* p = as(b)) {
                p->updateEquipEnhance();
            }
        };
    }
    if constexpr (requires(P & p) { p.updateCellTips(); }) {
        t.updateCellTips = [as](RoleBasePanel& b) {
            if (P* p = as(b)) {
                p->updateCellTips();
            }
        };
    }
    return t;
}

} // namespace kt
