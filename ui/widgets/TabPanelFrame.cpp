/*
 * Holds the parts of the tab frame that depend on neither the panel class nor the record. A tab
 * whose panel is not there yet goes through requestPanel to the shared panel queue, and the
 * finished load returns to LoadFinFunc. From there placeLayout makes the copy that a panel class
 * is put on, and the panel is kept in m_panels by key. findContent has to run before placeLayout,
 * which refuses to work without a content node.
 */
#include "ui/widgets/TabPanelFrame.h"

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

namespace detail {

// Defined outside the template so that the header can report this without including the logger.
void logTabPanelNothingMade(std::string_view frame, std::string_view layout) {
    LoggerHelper::ErrorF("{}: the panel class of \"{}\" made nothing", frame, layout);
}

} // namespace detail

void TabPanelFrameBase::_OnDestroy() {
    // The subscriptions go first, so no tab choice reaches the frame while its base class is torn
    // down.
    m_subs.clear();
    KetravoBehaviour::_OnDestroy();
}

void TabPanelFrameBase::findContent() {
    m_contentform = gameObject()->findChild("Middle");
    if (!m_contentform) {
        LoggerHelper::ErrorF("{}: the tab frame has no \"Middle\"; its panels go under the frame", typeName());
        m_contentform = gameObject();
    }
}

std::unique_ptr<QVIconTab> TabPanelFrameBase::makeTabBar(GameObject* node,
                                                         const std::vector<std::string_view>& captions,
                                                         std::function<void(int32_t)> onSelect) {
    auto bar = std::make_unique<QVIconTab>();
    for (size_t i = 0; i < captions.size(); ++i) {
        // Node names count from 1 and bar indexes from 0: "btn3" is the third caption's button and
        // reaches onSelect as index 2.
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
    // The frame holds the connection, while the caller owns the returned bar and has to keep it
    // alive for the tabs to work.
    m_subs += bar->OnTabChange.connect(*this, std::move(onSelect));
    return bar;
}

void TabPanelFrameBase::hidePanels() {
    for (const auto& [key, panel] : m_panels) {
        // The entry of a destroyed panel stays in the map with an empty reference.
        if (panel) {
            panel->gameObject()->SetActive(false);
        }
    }
}

void TabPanelFrameBase::requestPanel(std::string_view layout, const Args& loadArgs) {
    // A tab whose panel class is not installed shows nothing; there is nothing to load it for.
    if (!fills(layout)) {
        // insert reports true only for a layout not seen before, so choosing the same tab
        // repeatedly logs one warning.
        if (m_missingLogged.insert(std::string(layout)).second) {
            LoggerHelper::WarningF("{}: no panel for the layout \"{}\"; its tab shows nothing", typeName(), layout);
        }
        return;
    }
    // The load can finish after the frame is gone; the reference is then empty and the result is
    // ignored. While the same layout is already loading for this window, AddPanel drops a repeated
    // request, so LoadFinFunc receives the arguments of the first one.
    engine::Ref<TabPanelFrameBase> self(this);
    Global::use<AsynPanelManager>().AddPanel(
        layout, m_ownerWnd,
        [self](const std::vector<GameObject*>& objs, const Args& list) {
            if (self) {
                self->LoadFinFunc(objs, list);
            }
        },
        loadArgs);
}

GameObject* TabPanelFrameBase::placeLayout(const std::vector<GameObject*>& objs, std::string_view layout,
                                           bool hasClass) {
    // Only the first loaded object is used as the template.
    GameObject* tmpl = objs.empty() ? nullptr : objs.front();
    if (!tmpl || !hasClass || !m_contentform) {
        LoggerHelper::ErrorF("{}: the panel \"{}\" {}; its tab shows nothing", typeName(), layout,
                             !tmpl            ? "did not load"
                             : !m_contentform ? "has no frame to go in"
                                              : "has no class");
        return nullptr;
    }
    GameObject* obj = engine::Instantiate(tmpl, m_contentform.get());
    // Resets the copy to the content node's origin and to full scale, whatever the template had.
    obj->transform()->setLocalPosition({0, 0, 0});
    obj->transform()->setLocalScale({1, 1, 1});
    return obj;
}

KetravoBehaviour* TabPanelFrameBase::keptPanel(int32_t key) const {
    auto it = m_panels.find(key);
    // Null means either that no panel was made for the key or that it has been destroyed since;
    // hasPanel tells the two apart.
    return it != m_panels.end() ? it->second.get() : nullptr;
}

void TabPanelFrameBase::resetDepth() {
    // Until is_init is set, setDepth only stores the base depth, and a later resetDepth applies
    // it.
    if (!is_init) {
        return;
    }
    for (const PanelDepth& d : panelDepths()) {
        KetravoBehaviour* panel = keptPanel(d.key);
        if (GameObject* child = panel ? panel->gameObject()->findChild(d.child) : nullptr) {
            // Computed from the base each time, so repeated calls do not add up: base 701 with add
            // 5 gives 706. Panels not loaded yet and missing children are passed over.
            child->GetOrAddComponent<engine::ui::UIPanel>()->setDepth(m_baseDepth + d.add);
        }
    }
}

void TabPanelFrameBase::setDepth(int32_t depth) {
    m_baseDepth = depth;
    resetDepth();
}

} // namespace kt
