#pragma once
// What the building windows, nodes and cells share: finding their parts, binding buttons to an
// owner that may already be gone, the close-on-release rule, and event-bus handles kept as
// integers (0: not registered) that register only while empty and are all dropped together.
#include "core/Args.h"
#include "core/EventCenterDefine.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "features/items/ItemPopupSupport.h"
#include "ui/utils/UIUtils.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace kt {

namespace engine::ui {
class UILabel;
}

namespace citywnd {

template <class T> T* part(engine::GameObject* root, std::string_view path) {
    return UIUtils::componentAt<T>(root, path);
}
inline engine::GameObject* node(engine::GameObject* root, std::string_view path) {
    return root ? root->findChild(path) : nullptr;
}
void setText(engine::ui::UILabel* label, const std::string& text);
void show(engine::GameObject* go, bool on);
void playBackSound();
// Handles on the city's event bus.
int32_t registerListener(EventCenterDefine::EventCenterType type, std::function<void(const Args&)> fn);
void unregisterListener(int32_t handle);
// The object of a component (none for none).
template <class T> engine::GameObject* objectOf(const engine::Ref<T>& c) {
    return c ? c->gameObject() : nullptr;
}

// Close buttons act on release: the interface sound "back.mp3", then `fn`.
template <class Owner> void onCloseRelease(engine::GameObject* go, Owner* owner, std::function<void(Owner&)> fn) {
    item_popup::onRelease<Owner>(go, owner, [fn = std::move(fn)](Owner& o) {
        playBackSound();
        fn(o);
    });
}

// Event-bus handles of one owner.
template <size_t N> class EventHandles {
public:
    using Type = EventCenterDefine::EventCenterType;

    template <class Owner> void on(size_t slot, Type type, Owner* owner, std::function<void(Owner&, const Args&)> fn) {
        if (slot >= N || m_handles[slot] != 0) {
            return;
        }
        engine::Ref<Owner> self(owner);
        m_handles[slot] = registerListener(type, [self, fn = std::move(fn)](const Args& a) {
            if (Owner* o = self.get()) {
                fn(*o, a);
            }
        });
    }
    void clear() {
        for (int32_t& h : m_handles) {
            unregisterListener(h);
            h = 0;
        }
    }
    int32_t handle(size_t slot) const { return slot < N ? m_handles[slot] : 0; }

private:
    std::array<int32_t, N> m_handles{};
};

} // namespace citywnd
} // namespace kt
