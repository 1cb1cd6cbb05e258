#pragma once
// The root of an interface: it scales its object so that the interface is `activeHeight` units
// high whatever the screen (scale 2 / activeHeight: the interface camera sees two world units of
// height). The constrained style keeps the manual height; the flexible style follows the screen
// within the minimum and maximum heights.
#include "engine/Behaviour.h"

#include <vector>

namespace kt::engine::ui {

class UIRoot : public Behaviour {
public:
    enum class Scaling { Flexible, Constrained, ConstrainedOnMobiles };

    Scaling scalingStyle() const { return m_scaling; }
    void setScalingStyle(Scaling s);
    int manualWidth() const { return m_manualWidth; }
    int manualHeight() const { return m_manualHeight; }
    // Sizes below 1 are refused (the height is divided by).
    void setManualWidth(int w);
    void setManualHeight(int h);
    int minimumHeight() const { return m_minimumHeight; }
    int maximumHeight() const { return m_maximumHeight; }
    void setMinimumHeight(int h);
    void setMaximumHeight(int h);
    bool fitWidth() const { return m_fitWidth; }
    bool fitHeight() const { return m_fitHeight; }
    void setFit(bool width, bool height);

    // The interface's height in units (at least 1).
    int activeHeight() const;
    // Interface units per screen pixel.
    float pixelSizeAdjustment() const;
    // Applies the scale to the root's object (done whenever a setting or the screen changes).
    void updateScale();

    // Roots in the order they were made.
    static const std::vector<UIRoot*>& list();
    // The first root on an active object (else the first made).
    static UIRoot* first();
    // The root above (or on) an object, else the first root.
    static UIRoot* findFor(const GameObject* go);
    static void updateAll();

    // The interface clip ratio (width / height) that cameras narrow their viewports to; 0 or less
    // switches the narrowing off.
    static float clipRatio();
    static void setClipRatio(float r);

    std::string_view typeName() const override { return "UIRoot"; }
    void loadProperties(const JsonValue& props) override;
    void saveProperties(JsonValue& props) const override;

    ~UIRoot() override;

protected:
    void onAttached() override;
    void Awake() override { updateScale(); }

private:
    static int roundToIntSafe(double v);
    Scaling m_scaling = Scaling::Constrained;
    int m_manualWidth = 1136;
    int m_manualHeight = 640;
    int m_minimumHeight = 320;
    int m_maximumHeight = 1536;
    bool m_fitWidth = false;
    bool m_fitHeight = true;
};

} // namespace kt::engine::ui
