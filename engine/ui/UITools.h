#pragma once
// Helpers that interface code uses everywhere: adding children (copies of templates land at local
// position zero, unit scale, no rotation and on the parent's layer), adding widgets at the next
// free depth, finding components above an object, and fitting colliders to widgets.
#include "engine/GameObject.h"

#include <string>

namespace kt::engine::ui {

class UISprite;
class UIWidget;

class UITools {
public:
    // An empty child (on the parent's layer).
    static GameObject* addChild(GameObject* parent, std::string name = "GameObject");
    // A copy of a template (a scene object or a prefab's root) under the parent.
    static GameObject* addChild(GameObject* parent, const GameObject* prefab);

    // One more than the highest widget depth under the object (0 with none).
    static int calculateNextDepth(const GameObject* go);
    static int calculateRaycastDepth(const GameObject* go);

    template <class T> static T* addWidget(GameObject* go, int depth) {
        T* w = addChild(go, "Widget")->template AddComponent<T>();
        w->setDepth(depth);
        return w;
    }
    // A sprite of an atlas as a new child at the next free depth.
    static UISprite* addSprite(GameObject* go, const std::string& atlas, const std::string& spriteName);
    static UISprite* addSprite(GameObject* go, const std::string& atlas, const std::string& spriteName, int depth);

    // The nearest T on the object or above it (never adding one).
    template <class T> static T* findInParents(const GameObject* go) {
        for (const GameObject* g = go; g; g = g->parent()) {
            if (T* t = g->findComponent<T>()) {
                return t;
            }
        }
        return nullptr;
    }

    // The object's layer, and that of every object below it.
    static void setLayer(GameObject* go, int layer);
    // Activates or deactivates every direct child.
    static void setActiveChildren(GameObject* go, bool active);
};

} // namespace kt::engine::ui
