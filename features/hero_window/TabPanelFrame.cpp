/*
 * Switches between the panels of a tab bar and loads each on demand. A chosen tab arrives at the
 * onSelect callback given to makeTabBar. showPanel then reuses the entry in m_panels or asks
 * AsynPanelManager for the layout, whose result comes back through LoadFinFunc, and placePanel
 * turns that result into a stored panel. findContent has to run before placePanel, which refuses
 * to build without m_contentform.
 */
#include "features/hero_window/TabPanelFrame.h"

#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "engine/Instantiate.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "ui/widgets/QVIconTab.h"
#include "ui/windows/AsynPanelManager.h"

namespace kt {

using engine::GameObject;

namespace {

constexpr const char* SELECTED_SPRITE = "zuoyeqian_dangqian";
constexpr const char* NORMAL_SPRITE = "zuoyeqian_changtai";

} // namespace

void TabPanelFrame::_OnDestroy() {
    // The tab bar's connection goes first, so no tab change reaches the frame while the base class
    // tears it down.
    m_subs.clear();
    KetravoBehaviour::_OnDestroy();
}

void TabPanelFrame::findContent() {
    m_contentform = gameObject()->findChild("Middle");
    if (!m_contentform) {
        LoggerHelper::ErrorF("{}: the tab frame has no \"Middle\"; its panels go under the frame", typeName());
        m_contentform = gameObject();
    }
}

std::unique_ptr<QVIconTab> TabPanelFrame::makeTabBar(GameObject* node, const std::vector<std::string_view>& captions,
                                                     std::function<void(int32_t)> onSelect) {
    auto bar = std::make_unique<QVIconTab>();
    for (size_t i = 0; i < captions.size(); ++i) {
        // Button names count from 1 and tab indexes from 0, so the caption at index 0 belongs to
        // "btn1".
        const std::string name = "btn" + std::to_string(i + 1);
        GameObject* btn = widget::childAt(node, name);
        if (!btn) {
            LoggerHelper::ErrorF("{}: tab button {} missing", typeName(), name);
        }
        GameObject* icon = widget::childAt(node, name + "/iconsp");
        engine::ui::UILabel* label = widget::labelAt(node, name + "/btnLb");
        widget::setText(label, lan(captions[i]));
        // A tab without its button keeps its place, so the indexes of the others stay those of their tabs.
        bar->addBtn(QVIconButton(btn ? btn->GetOrAddComponent<engine::ui::UIButton>() : nullptr, label,
                                 icon ? icon->GetOrAddComponent<engine::ui::UISprite>() : nullptr, SELECTED_SPRITE,
                                 NORMAL_SPRITE, 1));
    }
    // The caller owns the bar, but the connection stays in m_subs until _OnDestroy.
    m_subs += bar->OnTabChange.connect(*this, std::move(onSelect));
    return bar;
}

void TabPanelFrame::hidePanels() {
    for (const auto& [key, panel] : m_panels) {
        // An entry can outlive its panel; the Ref is then empty and is skipped.
        if (panel) {
            panel->gameObject()->SetActive(false);
        }
    }
}

// Switches on the asked panel only. Whoever changes tabs calls hidePanels as well, or the panel
// shown before stays visible.
void TabPanelFrame::showPanel(int32_t key, std::string_view layout, const Args& loadArgs) {
    if (RoleBasePanel* panel = panelAt(key)) {
        panel->gameObject()->SetActive(true);
        // Without a record the panel reappears with whatever it was last given.
        if (m_heroData) {
            panel->setData(m_heroData);
        }
        return;
    }
    // A tab whose panel class is not installed shows nothing; there is nothing to load it for.
    if (!makerOf(layout)) {
        // insert reports true only for a layout not yet in the set, so each frame warns once per
        // layout however often the tab is chosen.
        if (m_missingLogged.insert(std::string(layout)).second) {
            LoggerHelper::WarningF("{}: no panel for the layout \"{}\"; its tab shows nothing", typeName(), layout);
        }
        return;
    }
    // The load can finish after the frame is destroyed. The Ref then tests false and the result is
    // dropped, where a plain this would dangle.
    engine::Ref<TabPanelFrame> self(this);
    Global::use<AsynPanelManager>().AddPanel(
        layout, m_ownerWnd,
        [self](const std::vector<GameObject*>& objs, const Args& list) {
            if (self) {
                self->LoadFinFunc(objs, list);
            }
        },
        loadArgs);
}

// Leaves the new panel without a record and with its layout's own depths: neither setData nor
// resetDepth is called here, so both are up to the caller.
bool TabPanelFrame::placePanel(const std::vector<GameObject*>& objs, int32_t key, std::string_view layout) {
    const Maker* maker = makerOf(layout);
    GameObject* tmpl = objs.empty() ? nullptr : objs.front();
    if (!tmpl || !maker || !*maker || !m_contentform) {
        LoggerHelper::ErrorF("{}: the panel \"{}\" {}; its tab shows nothing", typeName(), layout,
                             !tmpl            ? "did not load"
                             : !m_contentform ? "has no frame to go in"
                                              : "has no class");
        return false;
    }
    GameObject* obj = engine::Instantiate(tmpl, m_contentform.get());
    // The copy sits at the content node's origin at full scale, whatever transform the template
    // carries.
    obj->transform()->setLocalPosition({0, 0, 0});
    obj->transform()->setLocalScale({1, 1, 1});
    RoleBasePanel* panel = (*maker)(*obj);
    if (!panel) {
        LoggerHelper::ErrorF("{}: the panel class of \"{}\" made nothing", typeName(), layout);
        return false;
    }
    // The panel is told what its window knows before it enters m_panels, so panelAt never hands
    // out one that was not told.
    tellPanel(*panel);
    m_panels[key] = panel;
    return true;
}

// Gives null both for a key never placed and for a panel destroyed since; hasPanel still answers
// true for the second.
RoleBasePanel* TabPanelFrame::panelAt(int32_t key) const {
    auto it = m_panels.find(key);
    return it != m_panels.end() ? it->second.get() : nullptr;
}

void TabPanelFrame::resetDepth() {
    // Until is_init is set the depth is only remembered in m_baseDepth, so a later call has to
    // apply it.
    if (!is_init) {
        return;
    }
    for (const PanelDepth& d : panelDepths()) {
        RoleBasePanel* panel = panelAt(d.key);
        if (GameObject* child = panel ? panel->gameObject()->findChild(d.child) : nullptr) {
            // With a base depth of 701 and an add of 5, the scroll area gets 706. Panels that are
            // not loaded yet are passed over, so this has to run again once they are.
            child->GetOrAddComponent<engine::ui::UIPanel>()->setDepth(m_baseDepth + d.add);
        }
    }
}

void TabPanelFrame::setDepth(int32_t depth) {
    m_baseDepth = depth;
    resetDepth();
}

} // namespace kt
