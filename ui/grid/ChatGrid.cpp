/*
 * Stacks children downwards by the height their cells report, on demand rather than every frame.
 * Adding, removing or setRepositionNow(true) only raises flags through request(), and the next
 * Update runs one Reposition for however many requests came in. Reposition gathers and orders the
 * children with GetChildList, places them in ResetPosition, then optionally constrains them to the
 * clipping panel and calls onReposition. Start runs the first layout itself.
 */
#include "ui/grid/ChatGrid.h"

#include "core/log/LoggerHelper.h"
#include "engine/GameObject.h"
#include "engine/ui/SpringPosition.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "ui/grid/QVBaseCell.h"

namespace kt {

using engine::ui::UIPanel;

void ChatGrid::request() {
    mReposition = true;
    mStepOn = true;
}

void ChatGrid::setRepositionNow(bool now) {
    if (now) {
        request();
    }
}

// Builds a new list on each call, so GetChild and GetIndex count in the sorted order of the
// children that pass these filters, not in raw child order.
std::vector<engine::GameObject*> ChatGrid::GetChildList() const {
    std::vector<GameObject*> list;
    GameObject* go = gameObject();
    for (size_t i = 0; i < go->childCount(); ++i) {
        GameObject* c = go->child(i);
        if (!c || c->isDestroyPending()) {
            continue;
        }
        if (hideInactive && !c->activeInHierarchy()) {
            continue;
        }
        list.push_back(c);
    }
    if (sorting == Sorting::None || arrangement == Arrangement::CellSnap) {
        return list;
    }
    if (sorting == Sorting::Custom && !onCustomSort) {
        const_cast<ChatGrid*>(this)->Sort(list);
        return list;
    }
    engine::ui::UIGrid::sortChildren(list, sorting, onCustomSort);
    return list;
}

engine::GameObject* ChatGrid::GetChild(size_t index) const {
    auto list = GetChildList();
    return index < list.size() ? list[index] : nullptr;
}

int32_t ChatGrid::GetIndex(const GameObject* child) const {
    auto list = GetChildList();
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i] == child) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

void ChatGrid::AddChild(GameObject* child, bool /*sort*/) {
    if (!child) {
        return;
    }
    child->setParent(gameObject());
    request();
}

bool ChatGrid::RemoveChild(GameObject* child) {
    if (GetIndex(child) < 0) {
        return false;
    }
    request();
    return true;
}

void ChatGrid::Init() {
    mInitDone = true;
    mPanel = nullptr;
    // Walks up from the grid itself, so the nearest clipping panel wins. Panels without clipping
    // are passed over, and mPanel stays null when none is found.
    for (GameObject* go = gameObject(); go && !mPanel; go = go->parent()) {
        if (auto* p = go->findComponent<UIPanel>(); p && p->hasClipping()) {
            mPanel = p;
        }
    }
}

void ChatGrid::Sort(std::vector<GameObject*>& /*list*/) {}

void ChatGrid::Reposition() {
    if (!mInitDone && gameObject()->activeInHierarchy()) {
        Init();
    }
    // Handled before GetChildList, so the alphabetic order already holds for this pass.
    if (sorted) {
        sorted = false;
        if (sorting == Sorting::None) {
            sorting = Sorting::Alphabetic;
        }
    }
    ResetPosition(GetChildList());
    if (keepWithinPanel) {
        ConstrainWithinPanel();
    }
    if (onReposition) {
        onReposition();
    }
}

void ChatGrid::ResetPosition(const std::vector<GameObject*>& list) {
    mReposition = false;
    int32_t s = 0;
    for (GameObject* child : list) {
        if (!child || (hideInactive && !child->activeInHierarchy())) {
            continue;
        }
        int32_t h = 0;
        if (auto* cell = child->findComponent<QVBaseCell>()) {
            h = cell->GetContentHeight();
        } else {
            LoggerHelper::ErrorF("chat grid: child '{}' has no list cell; it takes no height", child->name());
        }
        const engine::Vector3 cur = child->transform()->localPosition();
        // s is the height used so far: cells of 40, 60 and 30 land at y 0, -40 and -100.
        const engine::Vector3 target{0.0f, static_cast<float>(-s), cur.z};
        s += h;
        if (animateSmoothly) {
            engine::ui::SpringPosition::begin(child, target, 15.0f);
        } else {
            child->transform()->setLocalPosition(target);
        }
    }
}

void ChatGrid::ConstrainWithinPanel() {
    if (!mPanel) {
        return;
    }
    mPanel->constrainTargetToBounds(gameObject(), true);
    if (auto* view = mPanel->gameObject()->findComponent<engine::ui::UIScrollView>()) {
        view->updateScrollbars(true);
    }
}

void ChatGrid::Start() {
    if (!mInitDone) {
        Init();
    }
    // The first layout puts the cells straight in place, without springs; the chosen setting
    // returns for later ones.
    const bool smooth = animateSmoothly;
    animateSmoothly = false;
    Reposition();
    animateSmoothly = smooth;
    // This layout also answers requests made before Start, so Update does not repeat it.
    mStepOn = false;
}

void ChatGrid::Update() {
    if (!mStepOn) {
        return;
    }
    Reposition();
    mStepOn = false;
}

} // namespace kt
