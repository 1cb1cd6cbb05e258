#include "engine/ui/UISystem.h"

#include "engine/Console.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/ui/TouchInput.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRegistration.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIWidget.h"

#include <algorithm>

namespace kt::engine::ui {

namespace {

// The toolkit's two frame hooks; an engine reset cuts them, which starts a fresh run on next use.
Connection g_inputHook;
Connection g_fillHook;
uint64_t g_fillStamp = 0;
bool g_inFill = false;
// What the last pass was computed from: the object tree, the draw order and alphas, and the
// widgets' geometry. A pass whose inputs are all unchanged has nothing to do.
uint64_t g_orderVersion = 1;
uint64_t g_geometryVersion = 1;
struct PassInputs {
    uint64_t tree = 0;
    uint64_t order = 0;
    uint64_t geometry = 0;
};
PassInputs g_lastPass;
int g_screenW = 1136;
int g_screenH = 640;
float g_dpi = 160.0f;

struct PanelWork {
    UIPanel* panel;
    size_t order;
    std::vector<UIWidget*> widgets;
};

struct FillState {
    std::vector<PanelWork> panels;
    std::vector<UIRect*> rects;
};

FillState& state() {
    static FillState s;
    return s;
}

std::vector<UIPanel*>& panelList() {
    static std::vector<UIPanel*> l;
    return l;
}

void walk(FillState& st, GameObject* go, int panelIdx, float alpha) {
    if (!go->activeInHierarchy()) {
        return;
    }
    st.rects.clear();
    for (auto& c : go->components()) {
        if (auto* r = dynamic_cast<UIRect*>(c.get())) {
            if (r->isActiveAndEnabled()) {
                st.rects.push_back(r);
            }
        }
    }
    if (!st.rects.empty()) {
        // The panel first: widgets beside it belong to it and fade with it.
        for (UIRect* r : st.rects) {
            if (r->rectKind() == UIRect::Kind::Panel) {
                auto* p = static_cast<UIPanel*>(r);
                alpha *= p->alpha();
                panelIdx = static_cast<int>(st.panels.size());
                st.panels.push_back({p, st.panels.size(), {}});
                break;
            }
        }
        float childAlpha = alpha;
        bool first = true;
        for (UIRect* r : st.rects) {
            if (r->rectKind() != UIRect::Kind::Widget) {
                continue;
            }
            auto* w = static_cast<UIWidget*>(r);
            float a = alpha * w->alpha();
            UISystem::setPassAlpha(w, a);
            if (first) {
                childAlpha = a;
                first = false;
            }
            if (panelIdx >= 0) {
                st.panels[static_cast<size_t>(panelIdx)].widgets.push_back(w);
            }
        }
        alpha = childAlpha;
    }
    for (size_t i = 0; i < go->childCount(); ++i) {
        walk(st, go->child(i), panelIdx, alpha);
    }
}

void walkScene(FillState& st, Scene* s) {
    if (!s) {
        return;
    }
    for (size_t i = 0; i < s->rootCount(); ++i) {
        walk(st, s->root(i), -1, 1.0f);
    }
}

} // namespace

void UISystem::setPassAlpha(UIWidget* w, float a) {
    w->m_passAlpha = a;
}

void UISystem::forgetPanel(UIWidget* w) {
    w->m_drawCall.panel = nullptr;
    w->m_drawStamp = 0;
}

void UISystem::ensure() {
    if (g_inputHook.connected()) {
        return;
    }
    registerComponents();
    // First use, or the engine was reset (which cut the hooks): start a fresh run. The hooks go
    // in first, so that the set-up below may ask for the toolkit again.
    Engine& eng = Engine::instance();
    g_inputHook = eng.onFrame(FramePhase::Input, [] { UICamera::processInput(); });
    g_fillHook = eng.onFrame(FramePhase::Fill, [] { UISystem::fill(); });
    TouchInput::clear();
    Screen::reset();
    UIRoot::setClipRatio(1.778f);
    UICamera::resetState();
    UIInput::resetState();
    panelList().clear();
    state().panels.clear();
    g_lastPass = {};
}

uint64_t UISystem::fillStamp() {
    return g_fillStamp;
}

float UISystem::pixelSizeAdjustment() {
    UIRoot* r = UIRoot::first();
    return r ? r->pixelSizeAdjustment() : 1.0f;
}

void UISystem::noteOrderChange() {
    ++g_orderVersion;
}

void UISystem::noteGeometryChange() {
    ++g_geometryVersion;
}

bool UISystem::rebuildIfChanged(UIWidget* w) {
    if (!w->m_changed && w->m_builtAlpha == w->m_passAlpha) {
        return true;
    }
    w->m_changed = false;
    w->m_builtAlpha = w->m_passAlpha;
    w->m_verts.clear();
    w->m_uvs.clear();
    w->m_cols.clear();
    Engine& eng = Engine::instance();
    Ref<UIWidget> alive(w);
    eng.guarded("widget fill", [&] { w->onFill(w->m_verts, w->m_uvs, w->m_cols); });
    ++w->m_builds;
    if (alive && w->onPostFill) {
        auto cb = w->onPostFill;
        eng.guarded("post-fill callback", [&] { cb(w, w->m_verts, w->m_uvs, w->m_cols); });
    }
    return static_cast<bool>(alive);
}

bool UISystem::drawable(const UIWidget* w) {
    return w && w->drawsGeometry() && w->m_passAlpha > 0.001f;
}

bool UISystem::refillChanged() {
    // Only geometry changed since the last pass: the panels, their widgets and the draw calls of
    // that pass still hold, so only the changed widgets are rebuilt. A widget that starts or
    // stops drawing shifts the render queues: that takes a whole pass.
    FillState& st = state();
    Engine& eng = Engine::instance();
    for (size_t pi = 0; pi < st.panels.size(); ++pi) {
        for (size_t wi = 0; wi < st.panels[pi].widgets.size() && st.panels[pi].panel; ++wi) {
            UIWidget* w = st.panels[pi].widgets[wi];
            if (!drawable(w) || !w->m_changed) {
                continue;
            }
            const bool wasDrawn = w->m_drawStamp == g_fillStamp;
            eng.guarded("widget layout", [w] { w->ensureLayout(); });
            if (!rebuildIfChanged(w) || !st.panels[pi].panel) {
                return false;
            }
            if (wasDrawn == w->m_verts.empty()) {
                return false;
            }
        }
    }
    return true;
}

void UISystem::fill() {
    if (g_inFill) {
        return; // asked for from inside the pass (a callback): the running pass is the one
    }
    struct InFill {
        InFill() { g_inFill = true; }
        ~InFill() { g_inFill = false; }
    } inFill;
    // Anchored widgets follow their parents and the screen first: they may change sizes.
    UIWidget::updateAllAnchors();
    // Changes made by the pass's own callbacks count for the next pass.
    const PassInputs now{GameObject::treeVersion(), g_orderVersion, g_geometryVersion};
    if (g_lastPass.tree == now.tree && g_lastPass.order == now.order) {
        if (g_lastPass.geometry == now.geometry || refillChanged()) {
            g_lastPass = now;
            return;
        }
    }
    fullPass();
    g_lastPass = now;
}

void UISystem::fullPass() {
    ++g_fillStamp;
    FillState& st = state();
    st.panels.clear();
    Engine& eng = Engine::instance();
    walkScene(st, eng.dontDestroyScene());
    for (auto& s : eng.scenes()) {
        walkScene(st, s.get());
    }
    std::stable_sort(st.panels.begin(), st.panels.end(),
                     [](const PanelWork& a, const PanelWork& b) { return a.panel->depth() < b.panel->depth(); });
    auto& plist = panelList();
    // A panel left out of this pass (hidden since) must not keep the widgets of an earlier one:
    // they no longer count as drawn, so they would not leave its list when they are destroyed.
    for (UIPanel* old : plist) {
        old->m_widgets.clear();
    }
    plist.clear();
    for (auto& pw : st.panels) {
        plist.push_back(pw.panel);
        pw.panel->m_widgets.clear();
        std::stable_sort(pw.widgets.begin(), pw.widgets.end(),
                         [](const UIWidget* a, const UIWidget* b) { return a->depth() < b->depth(); });
    }
    int queue = st.panels.empty() ? 3000 : st.panels.front().panel->startingRenderQueue();
    // Callbacks below may destroy widgets and panels: their destructors clear their slots here.
    for (size_t pi = 0; pi < st.panels.size(); ++pi) {
        UIPanel* p = st.panels[pi].panel;
        if (!p) {
            continue;
        }
        if (p->renderQueue() == UIPanel::RenderQueue::StartAt) {
            queue = p->startingRenderQueue();
        }
        for (size_t wi = 0; wi < st.panels[pi].widgets.size() && st.panels[pi].panel; ++wi) {
            UIWidget* w = st.panels[pi].widgets[wi];
            if (!drawable(w)) {
                continue;
            }
            // A label lays its text out first (that may mark it changed).
            eng.guarded("widget layout", [w] { w->ensureLayout(); });
            if (!rebuildIfChanged(w) || !st.panels[pi].panel) {
                continue;
            }
            if (w->m_verts.empty()) {
                continue;
            }
            w->m_drawStamp = g_fillStamp;
            w->m_drawCall.panel = p;
            if (p->renderQueue() == UIPanel::RenderQueue::Explicit) {
                w->m_drawCall.renderQueue = p->startingRenderQueue();
            } else {
                w->m_drawCall.renderQueue = queue++;
            }
            p->m_widgets.push_back(w);
        }
    }
}

void UISystem::forgetDuringFill(UIWidget* w) {
    if (!g_inFill) {
        return;
    }
    for (auto& pw : state().panels) {
        for (auto& slot : pw.widgets) {
            if (slot == w) {
                slot = nullptr;
            }
        }
    }
}

void UISystem::forgetDuringFill(UIPanel* p) {
    if (!g_inFill) {
        return;
    }
    for (auto& pw : state().panels) {
        if (pw.panel == p) {
            pw.panel = nullptr;
        }
    }
}

const std::vector<UIPanel*>& UIPanel::list() {
    return panelList();
}

// Screen

int Screen::width() {
    return g_screenW;
}
int Screen::height() {
    return g_screenH;
}

void Screen::setSize(int width, int height) {
    UISystem::ensure();
    if (width < 1 || height < 1) {
        Console::error("Screen: a size of " + std::to_string(width) + " x " + std::to_string(height) +
                       " is refused; the screen stays " + std::to_string(g_screenW) + " x " +
                       std::to_string(g_screenH));
        return;
    }
    g_screenW = width;
    g_screenH = height;
    UIRoot::updateAll();
}

float Screen::dpi() {
    return g_dpi;
}
void Screen::setDpi(float dpi) {
    UISystem::ensure();
    g_dpi = dpi > 0 ? dpi : g_dpi;
}

void Screen::reset() {
    g_screenW = 1136;
    g_screenH = 640;
    g_dpi = 160.0f;
    UIRoot::updateAll();
}

} // namespace kt::engine::ui
