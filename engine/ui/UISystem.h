#pragma once
// The toolkit's place in the frame: touch dispatch in the input phase, the fill pass in the fill
// phase (after updates and routine steps, before LateUpdate). The hooks are installed by the
// first toolkit component and again after an engine reset, which also clears the toolkit's
// per-run state (touches, hover, selection, focus).
//
// Fill pass: panels are taken in depth order (ties: the order they are met walking the scenes),
// the widgets of each panel in depth order (ties: hierarchy order). Each active, enabled widget
// that draws, whose final alpha is above 0.001 and that lies in a panel gets a draw call; draw
// calls take render queues from a counter that starts at the first panel's starting queue (3000)
// and goes up by one per draw call. Changed widgets rebuild their geometry, then the post-fill
// callback runs. While the tree, the order and every widget stay as they were, a pass costs
// nothing; while only some widgets' geometry changed, only those are rebuilt.
#include <cstdint>
#include <functional>

namespace kt::engine::ui {

class UISystem {
public:
    static void ensure();
    // Runs the fill pass now (the frame runs it on its own).
    static void fill();
    static uint64_t fillStamp();
    // Interface units per screen pixel of the first root (1 without a root).
    static float pixelSizeAdjustment();

    // What the fill pass depends on besides the object tree: draw order and alphas (depths,
    // alphas, render queue settings), and widget geometry. The pass does nothing, or rebuilds
    // only the changed widgets, while these and the tree stay as they were.
    static void noteOrderChange();
    static void noteGeometryChange();

    // Fill pass internals.
    static void setPassAlpha(class UIWidget* w, float a);
    static void forgetPanel(class UIWidget* w);
    static void forgetDuringFill(class UIWidget* w);
    static void forgetDuringFill(class UIPanel* p);

private:
    static void fullPass();
    static bool refillChanged();
    static bool rebuildIfChanged(class UIWidget* w);
    static bool drawable(const class UIWidget* w);
};

// The device screen in pixels, never 0 (1136 x 640 until set).
class Screen {
public:
    static int width();
    static int height();
    // Refuses (logged) a side below 1; updates every root's scale.
    static void setSize(int width, int height);
    static float dpi();
    static void setDpi(float dpi);
    static void reset();
};

} // namespace kt::engine::ui
