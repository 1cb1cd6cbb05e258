#pragma once
// Panels: groups of widgets drawn together, ordered by depth, optionally clipped to a region.
// A clipping panel's region is (centre x, centre y, width, height) in its own space, moved by
// the clip offset (a scroll view moves the panel and shifts the offset back, so the region stays
// put while the content moves). Touches outside a clipping panel's region reach nothing inside it.
#include "engine/ui/UIMath.h"
#include "engine/ui/UIRect.h"

#include <string_view>
#include <vector>

namespace kt::engine::ui {

class UIWidget;

class UIPanel : public UIRect {
public:
    enum class Clipping { None, TextureMask, SoftClip, ConstrainButDontClip };
    // How the panel's draw calls get their render queues: following the panels before it, from its
    // own starting queue, or all at its starting queue.
    enum class RenderQueue { Automatic, StartAt, Explicit };

    UIPanel() : UIRect(Kind::Panel) {}

    int depth() const { return m_depth; }
    void setDepth(int d);

    float alpha() const override { return m_alpha; }
    void setAlpha(float a) override;
    float finalAlpha() const override;

    Clipping clipping() const { return m_clipping; }
    void setClipping(Clipping c) { m_clipping = c; }
    // Soft clip and texture mask clip what is drawn; the other two do not.
    bool hasClipping() const { return m_clipping == Clipping::SoftClip || m_clipping == Clipping::TextureMask; }
    Vector4 baseClipRegion() const { return m_baseClipRegion; }
    void setBaseClipRegion(Vector4 r);
    Vector2 clipOffset() const { return m_clipOffset; }
    void setClipOffset(Vector2 o) { m_clipOffset = o; }
    Vector2 clipSoftness() const { return m_clipSoftness; }
    void setClipSoftness(Vector2 s) { m_clipSoftness = s; }

    RenderQueue renderQueue() const { return m_renderQueue; }
    void setRenderQueue(RenderQueue q);
    int startingRenderQueue() const { return m_startingRenderQueue; }
    void setStartingRenderQueue(int q);

    // The clip region with the offset applied; without clipping (or with "constrain but don't
    // clip" and no region), the interface screen centred on the panel.
    Vector4 finalClipRegion() const;
    // The clip size when clipping, else the interface screen size.
    Vector2 viewSize() const;
    // Corners of the final clip region: bottom-left, top-left, top-right, bottom-right.
    Corners localCorners() const;
    Corners worldCorners() const;

    // Whether a world point lies inside the clip region (always true without clipping).
    bool isVisible(Vector3 worldPos) const;
    // The offset that brings the rectangle (min, max), in panel space, inside the clip region.
    Vector3 calculateConstrainOffset(Vector2 min, Vector2 max) const;
    // Moves `target` so that the widgets under it fit the clip region: at once, or by a spring.
    // False when nothing had to move.
    bool constrainTargetToBounds(GameObject* target, bool immediate);

    // The widgets drawn in the last fill pass, in draw order.
    const std::vector<UIWidget*>& widgets() const { return m_widgets; }
    // Panels of the last fill pass in draw order.
    static const std::vector<UIPanel*>& list();

    // The nearest panel on `go` or above it.
    static UIPanel* find(const GameObject* go);
    // The rectangle covering the enabled widgets under `content` (itself included), in the space
    // of `relativeTo`; false (and an empty rectangle) when there are none.
    static bool relativeWidgetBounds(Transform* relativeTo, GameObject* content, Vector2& min, Vector2& max);

    std::string_view typeName() const override { return "UIPanel"; }
    void loadProperties(const JsonValue& props) override;
    void saveProperties(JsonValue& props) const override;

    ~UIPanel() override;

private:
    friend class UISystem;
    int m_depth = 0;
    float m_alpha = 1.0f;
    Clipping m_clipping = Clipping::None;
    Vector4 m_baseClipRegion{0, 0, 300, 200};
    Vector2 m_clipOffset{0, 0};
    Vector2 m_clipSoftness{4, 4};
    RenderQueue m_renderQueue = RenderQueue::Automatic;
    int m_startingRenderQueue = 3000;
    std::vector<UIWidget*> m_widgets;
};

} // namespace kt::engine::ui
