#pragma once
// The frame under a window's tab bar: each tab's panel is a layout that loads through the window's
// panel loader the first time its tab shows, is made into its panel class under the frame's
// "Middle" node and is kept; one panel shows at a time, with the record the frame holds. The frame
// gives the scroll areas of its loaded panels their depths above its own and passes results on to
// a loaded panel. A window's frame says which tabs it has, which class fills which layout, under
// which key a panel is kept (one panel may serve several tabs) and what a new panel is told.
//
// The frame is generic over its panels' base class (one with `setData(const Record&)`) and the
// record they show; what does not depend on either lies in TabPanelFrameBase.
#include "core/Args.h"
#include "core/KetravoBehaviour.h"
#include "engine/Ref.h"
#include "engine/Signal.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kt {

class QVIconTab;

class TabPanelFrameBase : public KetravoBehaviour {
public:
    static constexpr int32_t BASE_DEPTH = 701;

    explicit TabPanelFrameBase(std::string_view ownerWnd) : m_ownerWnd(ownerWnd) {}
    void _OnDestroy() override;

    void setDepth(int32_t depth);

    int32_t m_defauldTab = 0;
    int32_t m_currentTab = 0;
    int32_t m_baseDepth = BASE_DEPTH;
    bool is_init = false;
    bool is_havedata = false;
    bool is_first = true;

protected:
    // A scroll area of a loaded panel whose depth follows the frame's: the key its panel is kept
    // under, its path in the panel, and how far above the frame's depth it stands.
    struct PanelDepth {
        int32_t key;
        std::string_view child;
        int32_t add;
    };

    // A panel load has come back with the arguments it was asked with.
    virtual void LoadFinFunc(const std::vector<engine::GameObject*>& objs, const Args& list) = 0;
    virtual std::span<const PanelDepth> panelDepths() const = 0;
    // Whether a panel class is installed for the layout.
    virtual bool fills(std::string_view layout) const = 0;

    // The node the panels go under: "Middle", or the frame itself (logged) when the layout has none.
    void findContent();
    // A tab bar over the buttons "btn1", "btn2", ... below `node`, one for each caption key in
    // order; choosing a tab calls `onSelect` with its index.
    std::unique_ptr<QVIconTab> makeTabBar(engine::GameObject* node, const std::vector<std::string_view>& captions,
                                          std::function<void(int32_t)> onSelect);
    template <class Tabs>
    std::unique_ptr<QVIconTab> makeTabBar(engine::GameObject* node, const Tabs& tabs,
                                          std::function<void(int32_t)> onSelect) {
        std::vector<std::string_view> captions;
        for (const auto& tab : tabs) {
            captions.push_back(tab.label);
        }
        return makeTabBar(node, captions, std::move(onSelect));
    }

    void hidePanels();
    // Asks for `layout`, whose load comes back to LoadFinFunc with `loadArgs`; a layout no class
    // fills shows nothing, said once.
    void requestPanel(std::string_view layout, const Args& loadArgs);
    // A copy of the loaded `layout` under the frame's content, for a panel class to go on; none
    // (logged) when the layout did not load, the frame has no content node or no class fills it.
    engine::GameObject* placeLayout(const std::vector<engine::GameObject*>& objs, std::string_view layout,
                                    bool hasClass);
    // Keeps `panel` under `key`.
    void keepPanel(int32_t key, KetravoBehaviour& panel) { m_panels[key] = &panel; }
    void resetDepth();

    // The live panel kept under `key`; none before its layout loaded.
    KetravoBehaviour* keptPanel(int32_t key) const;
    // Whether a panel was made for `key` (also one destroyed since).
    bool hasPanel(int32_t key) const { return m_panels.count(key) != 0; }

    engine::Connections m_subs;

private:
    std::string_view m_ownerWnd;
    engine::Ref<engine::GameObject> m_contentform;
    std::map<int32_t, engine::Ref<KetravoBehaviour>> m_panels;
    std::set<std::string, std::less<>> m_missingLogged;
};

// Panels of the class `Panel` (a behaviour with `setData(const Record&)`), shown with the frame's
// `Record`.
template <class Panel, class Record> class TabPanelFrame : public TabPanelFrameBase {
public:
    // Puts a panel class on a loaded layout's copy.
    using Maker = std::function<Panel*(engine::GameObject& go)>;
    template <class P> static Panel* make(engine::GameObject& go) { return go.AddComponent<P>(); }

    using TabPanelFrameBase::TabPanelFrameBase;

    Record m_heroData;

protected:
    // The class that fills a layout; none when no class is installed for it.
    virtual const Maker* makerOf(std::string_view layout) const = 0;
    // Tells a panel just made what its window knows.
    virtual void tellPanel(Panel& panel) = 0;

    bool fills(std::string_view layout) const override { return makerOf(layout) != nullptr; }

    // Shows the panel kept under `key` with the frame's record. Without one, asks for `layout`,
    // whose load comes back to LoadFinFunc with `loadArgs`.
    void showPanel(int32_t key, std::string_view layout, const Args& loadArgs) {
        if (Panel* panel = panelAt(key)) {
            panel->gameObject()->SetActive(true);
            if (m_heroData) {
                panel->setData(m_heroData);
            }
            return;
        }
        requestPanel(layout, loadArgs);
    }
    // Makes the loaded `layout` the panel kept under `key`; false (logged) when nothing could be made.
    bool placePanel(const std::vector<engine::GameObject*>& objs, int32_t key, std::string_view layout) {
        const Maker* maker = makerOf(layout);
        engine::GameObject* obj = placeLayout(objs, layout, maker && *maker);
        if (!obj) {
            return false;
        }
        Panel* panel = (*maker)(*obj);
        if (!panel) {
            logNothingMade(layout);
            return false;
        }
        tellPanel(*panel);
        keepPanel(key, *panel);
        return true;
    }

    // The live panel kept under `key`; none before its layout loaded.
    Panel* panelAt(int32_t key) const { return static_cast<Panel*>(keptPanel(key)); }
    // Passes a result to the panel kept under `key`, when it is loaded and `op` is there.
    template <class Op, class... A> void relay(int32_t key, const Op& op, A&&... args) const {
        if (Panel* panel = panelAt(key); panel && op) {
            op(*panel, std::forward<A>(args)...);
        }
    }

private:
    void logNothingMade(std::string_view layout) const;
};

namespace detail {
void logTabPanelNothingMade(std::string_view frame, std::string_view layout);
} // namespace detail

template <class Panel, class Record> void TabPanelFrame<Panel, Record>::logNothingMade(std::string_view layout) const {
    detail::logTabPanelNothingMade(typeName(), layout);
}

} // namespace kt
