/*
 * Builds and adjusts object trees for interface code: children are created or copied under a
 * parent, and widget depths are read from the tree to place new widgets above the existing ones.
 * The layer and activation helpers change objects that already exist.
 */
#include "engine/ui/UITools.h"

#include "engine/Instantiate.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"

#include <algorithm>
#include <climits>

namespace kt::engine::ui {

GameObject* UITools::addChild(GameObject* parent, std::string name) {
    GameObject* go = GameObject::Create(std::move(name), parent);
    if (parent) {
        go->setLayer(parent->layer());
    }
    return go;
}

GameObject* UITools::addChild(GameObject* parent, const GameObject* prefab) {
    if (!prefab) {
        return nullptr;
    }
    GameObject* go = Instantiate(prefab, parent);
    if (!go) {
        return nullptr;
    }
    Transform* t = go->transform();
    t->setLocalPosition(Vector3::zero());
    t->setLocalEulerAngles(Vector3::zero());
    t->setLocalScale(Vector3::one());
    if (parent) {
        // The copy can bring layers of its own at every level, so the whole tree is changed, not
        // just its root.
        setLayer(go, parent->layer());
    }
    return go;
}

int UITools::calculateNextDepth(const GameObject* go) {
    if (!go) {
        return 0;
    }
    std::vector<UIWidget*> ws;
    go->GetComponentsInChildren(ws, true);
    // Starting at -1 makes an object without widgets give 0. Depths 3 and 7 give 8, and if all
    // depths are negative the result is still 0.
    int depth = -1;
    for (UIWidget* w : ws) {
        depth = std::max(depth, w->depth());
    }
    return depth + 1;
}

// The object's own widget decides; without one it is the lowest depth found below, so 4 and 9 give
// 4. With no widgets, or a null object, it is 0.
int UITools::calculateRaycastDepth(const GameObject* go) {
    if (const auto* w = go ? go->findComponent<UIWidget>() : nullptr) {
        return w->depth();
    }
    std::vector<UIWidget*> ws;
    if (go) {
        go->GetComponentsInChildren(ws);
    }
    if (ws.empty()) {
        return 0;
    }
    int depth = INT_MAX;
    for (UIWidget* w : ws) {
        depth = std::min(depth, w->depth());
    }
    return depth;
}

UISprite* UITools::addSprite(GameObject* go, const std::string& atlas, const std::string& spriteName) {
    // The depth is worked out before the child exists, so the new sprite does not count itself.
    return addSprite(go, atlas, spriteName, calculateNextDepth(go));
}

UISprite* UITools::addSprite(GameObject* go, const std::string& atlas, const std::string& spriteName, int depth) {
    UISprite* s = addWidget<UISprite>(go, depth);
    s->gameObject()->setName("Sprite");
    s->setAtlasName(atlas);
    s->setSpriteName(spriteName);
    return s;
}

void UITools::setLayer(GameObject* go, int layer) {
    if (!go) {
        return;
    }
    go->setLayer(layer);
    for (size_t i = 0; i < go->childCount(); ++i) {
        setLayer(go->child(i), layer);
    }
}

void UITools::setActiveChildren(GameObject* go, bool active) {
    if (!go) {
        return;
    }
    for (size_t i = 0; i < go->childCount(); ++i) {
        go->child(i)->SetActive(active);
    }
}

} // namespace kt::engine::ui
