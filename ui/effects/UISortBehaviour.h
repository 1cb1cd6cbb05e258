#pragma once
// Keeps the render order of an effect's or a model's materials glued to a widget's draw call, so
// it is drawn just above that widget and below whatever is drawn after it, and optionally clips
// it to the widget's panel. Inactive until init; from then on it follows the widget every frame
// (after the fill pass, in LateUpdate). The renderers get copies of their materials; the sources
// are never changed, and the copies go with this component.
#include "engine/Behaviour.h"
#include "engine/ui/UIWidget.h"

#include <memory>
#include <vector>

namespace kt {

class Renderer;
class RenderMaterial;

class UISortBehaviour : public engine::Behaviour {
public:
    static constexpr const char* RECT_SHADER = "Brenvo/Particles/AdditiveRect";

    engine::Ref<engine::ui::UIWidget> widgetBackOfMe;
    int32_t RQAdd = 1;
    bool AutoInit = false;

    // A missing widget keeps the widget and offset there were.
    void init(engine::ui::UIWidget* widget, int32_t offset);
    void initWithRect(engine::ui::UIWidget* widget, int32_t offset);
    void setCliping();
    void setCliping(RenderMaterial& material);
    void resetRenderQueue();
    void initComponent();

    bool isRect = false;
    bool isInit() const { return m_isInit; }
    bool hasSetRect() const { return m_hasSetRect; }
    int32_t lastRenderQueue() const { return m_lastRQ; }
    const std::vector<engine::Ref<Renderer>>& renderers() const { return m_renderers; }
    const std::vector<std::shared_ptr<RenderMaterial>>& materials() const { return m_mats; }

    void Awake() override;
    void LateUpdate() override { resetRenderQueue(); }
    void OnDestroy() override;

    std::string_view typeName() const override { return "UISortBehaviour"; }
    void loadProperties(const engine::JsonValue& props) override;
    void saveProperties(engine::JsonValue& props) const override;

private:
    std::vector<engine::Ref<Renderer>> m_renderers;
    std::vector<std::shared_ptr<RenderMaterial>> m_mats;
    int32_t m_lastRQ = 0;
    bool m_isInit = false;
    bool m_hasSetRect = false;
};

} // namespace kt
