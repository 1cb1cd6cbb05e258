/*
 * Gives the renderers under its object their own material copies and keeps the render queue of
 * those copies in step with a widget's draw call. init takes the widget, makes the copies and
 * tries to set the clip rectangle. After that resetRenderQueue runs every frame, writes a queue
 * only when it changed, and retries the clipping until it has succeeded once.
 */
#include "ui/effects/UISortBehaviour.h"

#include "engine/Json.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProps.h"
#include "ui/effects/Renderer.h"
#include "ui/windows/BaseWnd.h"

#include <map>

namespace kt {
namespace {

// The layer is set on each object of the subtree, with or without a renderer.
void collect(engine::GameObject* go, std::vector<engine::Ref<Renderer>>& out) {
    go->setLayer(BaseWnd::UI_LAYER); // the interface layer, on which the interface camera draws
    std::vector<Renderer*> own;
    go->GetComponents(own);
    for (Renderer* r : own) {
        out.emplace_back(r);
    }
    for (size_t i = 0; i < go->childCount(); ++i) {
        collect(go->child(i), out);
    }
}

} // namespace

void UISortBehaviour::init(engine::ui::UIWidget* widget, int32_t offset) {
    if (widget) {
        widgetBackOfMe = widget;
        RQAdd = offset;
    }
    // Comes before setCliping, which writes to the copies made here. isRect must be settled by
    // now, as it decides what kind of copy is made.
    initComponent();
    m_isInit = true;
    setCliping();
}

void UISortBehaviour::initWithRect(engine::ui::UIWidget* widget, int32_t offset) {
    isRect = true;
    init(widget, offset);
}

void UISortBehaviour::initComponent() {
    m_renderers.clear();
    collect(gameObject(), m_renderers);
    // One copy per source material for this whole init, shared by the renderers that used it.
    std::map<const RenderMaterial*, std::shared_ptr<RenderMaterial>> copies;
    for (auto& ref : m_renderers) {
        Renderer* r = ref.get();
        std::vector<std::shared_ptr<RenderMaterial>> mine;
        for (const auto& source : r->sharedMaterials) {
            if (!source) {
                continue;
            }
            // Renderers that share a source share its copy; an empty entry means that the copy is
            // still to be made.
            auto& copy = copies[source.get()];
            if (!copy) {
                if (isRect) {
                    // A clipped copy starts from the clipping shader and takes only the name and
                    // main texture from its source.
                    copy = std::make_shared<RenderMaterial>(source->name() + " (Instance)", RECT_SHADER);
                    copy->setMainTexture(source->mainTexture());
                } else {
                    copy = RenderMaterial::copyOf(*source);
                }
                m_mats.push_back(copy);
            }
            mine.push_back(copy);
        }
        r->sharedMaterials = std::move(mine);
    }
}

// After one success the per-frame retry stops, so a panel that moves later is not followed unless
// this is called again. A missing panel leaves the retry running.
void UISortBehaviour::setCliping() {
    engine::ui::UIWidget* w = widgetBackOfMe.get();
    if (!w || !w->panel() || !isRect) {
        return;
    }
    if (!engine::ui::UICamera::mainCamera()) {
        // Without the interface camera there is no viewport to clip to yet; tried again next frame.
        return;
    }
    for (auto& m : m_mats) {
        setCliping(*m);
    }
    m_hasSetRect = true;
}

void UISortBehaviour::setCliping(RenderMaterial& material) {
    engine::ui::UIWidget* w = widgetBackOfMe.get();
    engine::ui::UIPanel* panel = w ? w->panel() : nullptr;
    engine::ui::UICamera* cam = engine::ui::UICamera::mainCamera();
    if (!panel || !cam || material.destroyed()) {
        return;
    }
    engine::ui::Corners corners = panel->worldCorners();
    engine::Vector2 lowerLeft = cam->worldToViewportPoint(corners[0]);
    engine::Vector2 upperRight = cam->worldToViewportPoint(corners[2]);
    // The order is left, right, bottom, top: a panel over the middle half of the viewport gives
    // 0.25, 0.75, 0.25, 0.75.
    material.setVector("_Rect", {lowerLeft.x, upperRight.x, lowerLeft.y, upperRight.y});
}

void UISortBehaviour::resetRenderQueue() {
    if (isRect && !m_hasSetRect) {
        setCliping();
    }
    engine::ui::UIWidget* w = widgetBackOfMe.get();
    const engine::ui::UIDrawCall* dc = (m_isInit && w) ? w->drawCall() : nullptr;
    if (dc) {
        // A draw call at queue 3005 with RQAdd 1 puts the materials at 3006.
        int32_t q = dc->renderQueue + RQAdd;
        if (q != m_lastRQ) {
            m_lastRQ = q;
            for (auto& m : m_mats) {
                m->setRenderQueue(q);
            }
        }
    } else if (m_lastRQ != 0) {
        // The draw call is gone, so the queue is reset once. The stored 0 prevents a repeat each
        // frame and makes the next draw call count as a change.
        m_lastRQ = 0;
        for (auto& m : m_mats) {
            m->setRenderQueue(0);
        }
    }
}

void UISortBehaviour::Awake() {
    if (AutoInit) {
        init(widgetBackOfMe.get(), RQAdd);
    }
}

void UISortBehaviour::OnDestroy() {
    // Destroyed explicitly, because renderers may still hold shared pointers to the copies.
    for (auto& m : m_mats) {
        m->destroy();
    }
    m_mats.clear();
}

void UISortBehaviour::loadProperties(const engine::JsonValue& props) {
    namespace p = engine::ui::props;
    RQAdd = p::getInt(props, "RQAdd", RQAdd);
    AutoInit = p::getBool(props, "AutoInit", AutoInit);
    isRect = p::getBool(props, "isRect", isRect);
    p::loadLink(props, "widgetBackOfMe", [this](engine::GameObject* go) {
        widgetBackOfMe = go ? go->findComponent<engine::ui::UIWidget>() : nullptr;
    });
    p::loadEnabled(*this, props);
}

void UISortBehaviour::saveProperties(engine::JsonValue& props) const {
    namespace p = engine::ui::props;
    props.set("RQAdd", RQAdd);
    props.set("AutoInit", AutoInit);
    props.set("isRect", isRect);
    p::saveLink(props, "widgetBackOfMe", widgetBackOfMe ? widgetBackOfMe->gameObject() : nullptr);
    p::saveEnabled(*this, props);
}

} // namespace kt
