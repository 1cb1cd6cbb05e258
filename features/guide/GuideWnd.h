#pragma once
// The window of a running tutorial step that points at something: it finds the step's target (a
// widget of some window, a point of the scene, a fixed rectangle), puts a finger or a circle on
// it, shows the step's text, and for a forced step catches every touch outside the target's touch
// area. It also runs the step's own tap actions (a building on the city map, a camera move, a
// hero's line-up button).
//
// The toolkit has no per-collider hit filter, so the blocker is shaped instead: while a forced
// step shows, the blocker's cells cover exactly the places onGuideCheck catches (the screen less
// the open touch areas; all of it while the display is hidden). A touch on an area's edge is
// caught.
#include "core/Args.h"
#include "defs/GuideDefine.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/UIForward.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/WndDrawsWhenReady.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace Proto {
struct guide_show_configItem;
}

namespace kt {

namespace engine {
class Transform;
}
// A rectangle by its centre and size, in the window's local space.
struct GuideArea {
    float x = 0, y = 0, w = 0, h = 0;
    friend bool operator==(const GuideArea&, const GuideArea&) = default;
};

class GuideUtils {
public:
    // The widget's top-left corner in its parent's space (y grows upward), z 0.
    static engine::Vector3 GetSpriteTopLeftLoc(const engine::ui::UIWidget* widget);
    static engine::Vector3 GetSpriteCenterLoc(const engine::ui::UIWidget* widget);
    // The vector plus the local positions of the transform's parents, stopping before the root
    // of the hierarchy and after at most 30 of them; scale and rotation are not applied.
    static engine::Vector3 GetPointBaseOnUIRoot(const engine::Transform* transform, engine::Vector3 v);
};

class GuideWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    using Step = Proto::guide_show_configItem;

    static constexpr int32_t MAXSINGLEWIDTH = 400;
    static constexpr int32_t SCENARIO_WORD_HEIGHT = 85;
    static constexpr int32_t FINGERNORMALDIS = 50;
    static constexpr int32_t DEFAULTWIDTH = 90;

    // The area types whose target the window asks of the feature that owns it (GuideTargets); the
    // others it lays out itself.
    static const std::vector<Module::GuideDefine::GuideAreaType>& targetedAreaTypes();

    void _Awake() override;
    void reOpenWnd(const Args& list) override;
    void completedOpen() override;

    void setData(const Step* row);
    void hideCurGuideShow();
    void ShowCurGuideShow();
    void adjustPos();
    void setCompleteHide() { m_isbeforehide = true; }

    // True where the blocker catches a touch at that world point.
    bool onGuideCheck(engine::Vector3 world) const;
    void onClickPrevent();
    void onClickPreventTrigger();
    void TriggerEnd(bool normal);

    // The widget at a "/"-separated path from the interface root, each name also matched with
    // "(Clone)" appended; none when a name has no such child or the last object has no widget.
    engine::ui::UIWidget* GetSpriteByPath(std::string_view path) const;

    const Step* data() const { return m_data; }
    const GuideArea& touchArea() const { return m_toucharea; }
    const GuideArea& moveTargetArea() const { return m_movetargetarea; }
    engine::Vector2 touchPos() const { return m_touchpos; }
    bool isHidden() const { return m_ishide; }
    bool targetNotFound() const { return ClickAreaSpriteNotFind; }
    // The blocker's cells (for tests).
    const std::vector<engine::Ref<engine::GameObject>>& blockerCells() const { return m_cells; }

private:
    bool findParts();
    void initWnd();
    // A step lays out once the window has opened and its step has come, in either order.
    void drawWhenReady() override { initWnd(); }
    // The target's centre and size; false when it cannot be found.
    bool CalcClickLocAndSize(GuideArea& area);
    bool sceneTarget(engine::GameObject* go, float side, GuideArea& area) const;
    void changetouchareaType();
    void changefingerType(int32_t kind);
    bool hasTouchArea() const;
    int32_t idParam() const;
    void shapeBlocker();

    const Step* m_data = nullptr;
    bool m_isinit = false;
    bool ClickAreaSpriteNotFind = false;
    bool m_ishide = false;
    bool m_ismoveing = false;
    bool m_isbeforehide = false;
    GuideArea m_toucharea;
    GuideArea m_movetargetarea;
    engine::Vector2 m_touchpos;

    engine::Ref<engine::GameObject> m_container, m_leftnode, m_rightnode, m_middlenode, m_tipnode;
    engine::Ref<engine::ui::UIWidget> m_infobgsp, m_topxiansp, m_bottomxiansp;
    engine::Ref<engine::ui::UILabel> m_infoLb, m_tipLb, m_onlywordLb;
    engine::Ref<engine::GameObject> m_leftrole, m_leftmodel, m_rightrole, m_rightmodel;
    engine::Ref<engine::GameObject> m_fingernode, m_fingersp, m_circlesp, m_onlywordnode;
    engine::Ref<engine::ui::UIWidget> m_onlywodbg;
    engine::Ref<engine::GameObject> m_guidecollider, m_guideeventcollider;
    std::vector<engine::Ref<engine::GameObject>> m_cells;
};

} // namespace kt
