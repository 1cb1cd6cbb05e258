#pragma once
// The base of everything the toolkit draws: a rectangle of whole units with a pivot, a depth
// within its panel, a colour and an alpha that multiplies with its parents'. Sprites, labels and
// textures derive from it; a plain widget draws nothing but can carry a collider and a size.
//
// Geometry is rebuilt by the fill pass (UISystem) whenever the widget changed: the vertex, uv
// and colour lists in the widget's local space, then the post-fill callback, which may rewrite
// them. Each drawn widget gets one draw call; its render queue follows panel and widget order.
#include "engine/Math.h"
#include "engine/ui/UIMath.h"
#include "engine/ui/UIRect.h"

#include <functional>
#include <string_view>
#include <vector>

namespace kt::engine::ui {

class UIPanel;

struct UIDrawCall {
    int renderQueue = 0;
    UIPanel* panel = nullptr;
};

class UIWidget : public UIRect {
public:
    enum class AspectRatioSource { Free, BasedOnWidth, BasedOnHeight };
    using PostFill = std::function<void(UIWidget* widget, std::vector<Vector3>& verts, std::vector<Vector2>& uvs,
                                        std::vector<Color>& cols)>;

    UIWidget() : UIRect(Kind::Widget) {}

    // Size in interface units. A label that sizes itself lays its text out before answering.
    int width() const;
    int height() const;
    Vector2 localSize() const { return {static_cast<float>(width()), static_cast<float>(height())}; }
    // Sizes are never negative. With the aspect ratio locked, setting either side keeps the ratio.
    void setWidth(int w);
    void setHeight(int h);
    void setDimensions(int w, int h);

    Pivot pivot() const { return m_pivot; }
    // Changes the pivot and moves the widget so that its rectangle stays where it was.
    void setPivot(Pivot p);
    // Changes the pivot only: the rectangle moves around the unchanged position.
    void setRawPivot(Pivot p);
    Vector2 pivotOffset() const { return ui::pivotOffset(m_pivot); }

    int depth() const { return m_depth; }
    void setDepth(int d);

    Color color() const { return m_color; }
    void setColor(Color c);
    float alpha() const override { return m_color.a; }
    void setAlpha(float a) override;
    float finalAlpha() const override;

    AspectRatioSource keepAspectRatio() const { return m_keepAspect; }
    // Locking takes the current width / height as the ratio.
    void setKeepAspectRatio(AspectRatioSource k);
    float aspectRatio() const { return m_aspectRatio; }
    void setAspectRatio(float r);

    // Anchors: the widget's sides follow a rectangle, its parent's (the nearest widget or panel
    // above it; a panel gives its clip region, or the screen when it does not clip) or the
    // screen's. Per axis, Min pins the left (bottom) side, Max the right (top) side and Center
    // the centre to the same point of the target plus `offset`, keeping the size; Stretch pins
    // the near side at `offset` and the far side at `offsetMax` and sizes the widget between
    // them. Offsets are in the parent's units and point right and up. Anchors are applied at once,
    // when the widget is enabled, before every fill pass and whenever the screen or an interface
    // root changes. The widget is taken as not rotated or mirrored.
    enum class AnchorTarget { None, Parent, Screen };
    enum class AnchorSide { None, Min, Center, Max, Stretch };
    struct AxisAnchor {
        AnchorSide side = AnchorSide::None;
        float offset = 0.0f;
        float offsetMax = 0.0f;
    };
    void setAnchors(AnchorTarget target, AxisAnchor horizontal, AxisAnchor vertical);
    void clearAnchors() { setAnchors(AnchorTarget::None, {}, {}); }
    AnchorTarget anchorTarget() const { return m_anchorTarget; }
    AxisAnchor horizontalAnchor() const { return m_anchorX; }
    AxisAnchor verticalAnchor() const { return m_anchorY; }
    bool isAnchored() const { return m_anchorTarget != AnchorTarget::None; }
    // Applies this widget's anchors now (its anchored parents' first).
    void updateAnchors();
    // Applies the anchors of every enabled anchored widget.
    static void updateAllAnchors();

    // The part of the rectangle drawn, as fractions (x0, y0, x1, y1); progress bars shrink it.
    Vector4 drawRegion() const { return m_drawRegion; }
    void setDrawRegion(Vector4 r);

    // Corners in the widget's own space and in world space: bottom-left, top-left, top-right, bottom-right.
    Corners localCorners() const;
    Corners worldCorners() const;
    // The drawn rectangle (draw region applied) in local space: (x0, y0, x1, y1).
    Vector4 drawingDimensions() const;

    // The nearest panel on this object or above it; none when the widget is in no panel.
    UIPanel* panel() const;
    // The widget's draw call in the last fill pass; none when it was not drawn.
    const UIDrawCall* drawCall() const;
    // Drawn in the last fill pass and, in a clipping panel, at least partly inside its clip region.
    bool isVisible() const;

    // Asks for the geometry to be rebuilt in the next fill pass.
    void markChanged();
    bool hasChanged() const { return m_changed; }

    // Runs after each rebuild with the widget's fresh geometry; it may change the lists.
    PostFill onPostFill;
    const std::vector<Vector3>& vertices() const { return m_verts; }
    const std::vector<Vector2>& uvs() const { return m_uvs; }
    const std::vector<Color>& colors() const { return m_cols; }
    int geometryBuilds() const { return m_builds; }

    // Sets the size to the natural size of what the widget shows (nothing for a plain widget).
    virtual void makePixelPerfect() {}
    // Whether this kind of widget draws (a plain widget does not).
    virtual bool drawsGeometry() const { return false; }

    std::string_view typeName() const override { return "UIWidget"; }
    ~UIWidget() override;
    void loadProperties(const JsonValue& props) override;
    void saveProperties(JsonValue& props) const override;

protected:
    // Fills the geometry in local space; the colour lists carry the widget's final colour.
    virtual void onFill(std::vector<Vector3>& /*verts*/, std::vector<Vector2>& /*uvs*/, std::vector<Color>& /*cols*/) {}
    // Brings a self-sizing widget's size up to date before it is read.
    virtual void ensureLayout() const {}
    // The widget's colour with its final alpha, as the fill pass computed it.
    Color drawColor() const;
    // Raw size access for derived widgets that size themselves.
    void setSizeRaw(int w, int h);
    int rawWidth() const { return m_width; }
    int rawHeight() const { return m_height; }
    // Sides are never negative; one beyond the toolkit's limit is held there, with a warning.
    int clampSide(int v) const;
    void OnEnable() override;

private:
    friend class UISystem;
    int m_width = 100;
    int m_height = 100;
    Pivot m_pivot = Pivot::Center;
    int m_depth = 0;
    Color m_color = Color::white();
    AspectRatioSource m_keepAspect = AspectRatioSource::Free;
    float m_aspectRatio = 1.0f;
    Vector4 m_drawRegion{0, 0, 1, 1};
    bool m_changed = true;

    // Anchors, and the anchor round that last applied them.
    void applyAnchors(uint64_t round);
    AnchorTarget m_anchorTarget = AnchorTarget::None;
    AxisAnchor m_anchorX;
    AxisAnchor m_anchorY;
    uint64_t m_anchorRound = 0;

    // Fill pass state.
    float m_passAlpha = 1.0f;
    float m_builtAlpha = -1.0f;
    uint64_t m_drawStamp = 0;
    UIDrawCall m_drawCall;
    int m_builds = 0;
    std::vector<Vector3> m_verts;
    std::vector<Vector2> m_uvs;
    std::vector<Color> m_cols;
};

} // namespace kt::engine::ui
