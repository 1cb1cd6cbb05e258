#pragma once
// A stack of cells of uneven height (chat lines, announcements): each child directly under the one
// before it, by the height its list cell reports, x always 0. It does not scroll; it sits in a
// clipping panel with a scroll view and places its children on request, at most once a frame.
// Every child carries a QVBaseCell; a child without one takes no height (logged).
#include "engine/Signal.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIMath.h"
#include "engine/ui/UIWidgetContainer.h"

#include <functional>
#include <vector>

namespace kt::engine::ui {
class UIPanel;
}

namespace kt {

class ChatGrid : public engine::ui::UIWidgetContainer {
public:
    using GameObject = engine::GameObject;
    enum class Arrangement { Horizontal, Vertical, CellSnap };
    using Sorting = engine::ui::UIGrid::Sorting;

    // Only CellSnap has an effect: it turns sorting off.
    Arrangement arrangement = Arrangement::Horizontal;
    Sorting sorting = Sorting::None;
    // Kept for layouts that set it; the stack ignores it.
    engine::ui::Pivot pivot = engine::ui::Pivot::TopLeft;
    bool animateSmoothly = false;
    bool hideInactive = false;
    bool keepWithinPanel = false;
    // An older switch: on, the next layout turns it off and makes sorting None Alphabetic.
    bool sorted = false;
    std::function<void()> onReposition;
    std::function<bool(GameObject*, GameObject*)> onCustomSort;

    // true requests a layout on the next frame; false does nothing.
    void setRepositionNow(bool now);

    std::vector<GameObject*> GetChildList() const;
    GameObject* GetChild(size_t index) const;
    int32_t GetIndex(const GameObject* child) const;
    // The sort flag is accepted for callers that pass one; it changes nothing.
    void AddChild(GameObject* child, bool sort = false);
    // The child stays parented: the caller destroys or moves it.
    bool RemoveChild(GameObject* child);

    virtual void Init();
    // Custom sorting without a comparison calls this hook; by default it leaves the order.
    virtual void Sort(std::vector<GameObject*>& list);
    virtual void Reposition();
    void ResetPosition(const std::vector<GameObject*>& list);
    void ConstrainWithinPanel();

    bool initDone() const { return mInitDone; }
    bool repositionRequested() const { return mReposition; }
    engine::ui::UIPanel* panel() const { return mPanel; }

    void Start() override;
    void Update() override;
    std::string_view typeName() const override { return "ChatGrid"; }

private:
    void request();

    bool mReposition = false;
    bool mInitDone = false;
    bool mStepOn = false;
    engine::ui::UIPanel* mPanel = nullptr;
};

} // namespace kt
