#pragma once
// The frame under a window's tab bar: each tab's panel is a layout that loads through the window's
// panel loader the first time its tab shows, is made into its panel class under the frame's
// "Middle" node and is kept; one panel shows at a time, with the record the frame holds. The frame
// gives the scroll areas of its loaded panels their depths above its own and passes results on to
// a loaded panel. The hero window's right half (RoleRight) and the mount window's (RideRight) are
// the two frames; each says which tabs it has, which class fills which layout, under which key a
// panel is kept (one panel may serve several tabs) and what a new panel is told.
#include "core/Args.h"
#include "core/KetravoBehaviour.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "features/hero_window/RoleBasePanel.h"
#include "world/data/BaseData.h"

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

class TabPanelFrame : public KetravoBehaviour {
public:
    static constexpr int32_t BASE_DEPTH = 701;
    // Puts a panel class on a loaded layout's copy.
    using Maker = std::function<RoleBasePanel*(engine::GameObject& go)>;
    template <class P> static RoleBasePanel* make(engine::GameObject& go) { return go.AddComponent<P>(); }

    explicit TabPanelFrame(std::string_view ownerWnd) : m_ownerWnd(ownerWnd) {}
    void _OnDestroy() override;

    void setDepth(int32_t depth);

    World::BaseDataPtr m_heroData;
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

    // The class that fills a layout; none when no class is installed for it.
    virtual const Maker* makerOf(std::string_view layout) const = 0;
    // A panel load has come back with the arguments it was asked with.
    virtual void LoadFinFunc(const std::vector<engine::GameObject*>& objs, const Args& list) = 0;
    // Tells a panel just made what its window knows (the item cell, whose records, display only).
    virtual void tellPanel(RoleBasePanel& panel) = 0;
    virtual std::span<const PanelDepth> panelDepths() const = 0;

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
    // Shows the panel kept under `key` with the frame's record. Without one, asks for `layout`,
    // whose load comes back to LoadFinFunc with `loadArgs`; a layout no class fills shows nothing,
    // said once.
    void showPanel(int32_t key, std::string_view layout, const Args& loadArgs);
    // Makes the loaded `layout` the panel kept under `key`; false (logged) when nothing could be made.
    bool placePanel(const std::vector<engine::GameObject*>& objs, int32_t key, std::string_view layout);
    void resetDepth();

    // The live panel kept under `key`; none before its layout loaded.
    RoleBasePanel* panelAt(int32_t key) const;
    // Whether a panel was made for `key` (also one destroyed since).
    bool hasPanel(int32_t key) const { return m_panels.count(key) != 0; }
    // Passes a result to the panel kept under `key`, when it is loaded and `op` is there.
    template <class Op, class... A> void relay(int32_t key, const Op& op, A&&... args) const {
        if (RoleBasePanel* panel = panelAt(key); panel && op) {
            op(*panel, std::forward<A>(args)...);
        }
    }

    engine::Connections m_subs;

private:
    std::string_view m_ownerWnd;
    engine::Ref<engine::GameObject> m_contentform;
    std::map<int32_t, engine::Ref<RoleBasePanel>> m_panels;
    std::set<std::string, std::less<>> m_missingLogged;
};

} // namespace kt
