#include "engine/ui/UIRegistration.h"

#include "engine/Animator.h"
#include "engine/AudioSource.h"
#include "engine/ComponentRegistry.h"
#include "engine/Json.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/SpringPosition.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIDragDrop.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIToggle.h"
#include "engine/ui/UIWidget.h"

#include <typeinfo>

namespace kt::engine::ui {

namespace {

template <class T> void byName(const char* name) {
    if (!ComponentRegistry::has(name)) {
        ComponentRegistry::registerType<T>(name);
    }
}

template <class T> void autoAdd() {
    if (!GameObject::isAutoAddable(typeid(T))) {
        GameObject::registerAutoAdd<T>();
    }
}

// Something a finger must reach: a blank node that gets it also gets a widget (when it has none)
// and a collider fitted to it, through blank mode itself so that the recorder sees them.
void makeTouchable(GameObject& go) {
    go.GetComponent<UIWidget>();
    bool had = go.findComponent<BoxCollider>() != nullptr;
    go.GetComponent<BoxCollider>();
    if (!had) {
        BoxCollider::updateWidgetCollider(&go);
    }
}

template <class T> void autoAddTouchable() {
    if (!GameObject::isAutoAddable(typeid(T))) {
        GameObject::registerAutoAdd(typeid(T), [](GameObject& go) -> Component* {
            makeTouchable(go);
            return go.AddComponent<T>();
        });
    }
}

// Adds T; an auto-added component of exactly type Base on the object gives T its state and goes.
template <class T, class Base, bool TOUCHABLE = false> void autoAddReplacing() {
    if (GameObject::isAutoAddable(typeid(T))) {
        return;
    }
    GameObject::registerAutoAdd(typeid(T), [](GameObject& go) -> Component* {
        if constexpr (TOUCHABLE) {
            makeTouchable(go);
        }
        Base* base = nullptr;
        for (auto& c : go.components()) {
            Component* comp = c.get();
            if (comp->autoAdded() && typeid(*comp) == typeid(Base)) {
                base = static_cast<Base*>(comp);
                break;
            }
        }
        T* t = go.AddComponent<T>();
        if (base) {
            JsonValue props = JsonValue::object();
            base->saveProperties(props);
            t->loadProperties(props);
            Object::DestroyImmediate(base);
        }
        return t;
    });
}

} // namespace

void registerComponents() {
    static bool done = false;
    if (done) {
        return;
    }
    done = true;
    byName<UIWidget>("UIWidget");
    byName<UISprite>("UISprite");
    byName<UILabel>("UILabel");
    byName<UITexture>("UITexture");
    byName<UIPanel>("UIPanel");
    byName<UIRoot>("UIRoot");
    byName<UICamera>("UICamera");
    byName<BoxCollider>("BoxCollider");
    byName<UIEventListener>("UIEventListener");
    byName<UIInput>("UIInput");
    byName<SpringPosition>("SpringPosition");
    byName<TweenPosition>("TweenPosition");
    byName<TweenScale>("TweenScale");
    byName<TweenAlpha>("TweenAlpha");
    byName<TweenRotation>("TweenRotation");
    byName<TweenColor>("TweenColor");
    byName<UIButtonColor>("UIButtonColor");
    byName<UIButton>("UIButton");
    byName<UIToggle>("UIToggle");
    byName<UIProgressBar>("UIProgressBar");
    byName<UISlider>("UISlider");
    byName<UIScrollBar>("UIScrollBar");
    byName<UIScrollView>("UIScrollView");
    byName<UIDragScrollView>("UIDragScrollView");
    byName<SpringPanel>("SpringPanel");
    byName<UIGrid>("UIGrid");
    byName<UIWidgetContainer>("UIWidgetContainer");
    byName<UIDragDropItem>("UIDragDropItem");
    byName<UIDragDropContainer>("UIDragDropContainer");
    byName<UIDragDropRoot>("UIDragDropRoot");
    // Interface layouts hold sound sources and animators too; their own registration runs only in
    // a program that links their code, which a statically linked program may leave out.
    AudioSource::registerType();
    Animator::registerType();

    autoAdd<UIWidget>();
    autoAddReplacing<UISprite, UIWidget>();
    autoAddReplacing<UILabel, UIWidget>();
    autoAddReplacing<UITexture, UIWidget>();
    autoAdd<UIPanel>();
    autoAdd<BoxCollider>();
    autoAddTouchable<UIEventListener>();
    autoAddTouchable<UIInput>();
    autoAdd<SpringPosition>();
    autoAdd<TweenPosition>();
    autoAdd<TweenScale>();
    autoAdd<TweenAlpha>();
    autoAdd<TweenRotation>();
    autoAdd<TweenColor>();
    autoAdd<UIButtonColor>();
    autoAddReplacing<UIButton, UIButtonColor, true>();
    autoAddTouchable<UIToggle>();
    autoAdd<UIProgressBar>();
    autoAddReplacing<UISlider, UIProgressBar, true>();
    autoAddReplacing<UIScrollBar, UIProgressBar, true>();
    autoAdd<UIScrollView>();
    autoAddTouchable<UIDragScrollView>();
    autoAdd<SpringPanel>();
    autoAdd<UIGrid>();
    autoAdd<UIDragDropContainer>();
}

namespace {
// Any program that links the widgets knows them before its first prefab loads.
const bool g_registered = [] {
    registerComponents();
    return true;
}();
} // namespace

} // namespace kt::engine::ui
