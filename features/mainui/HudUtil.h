#pragma once
// Small helpers the main screen's widgets share: node and component look-ups that tolerate a
// missing node, opening a window by name and language texts.
#include "core/Args.h"
#include "core/assets/AssetType.h"
#include "engine/GameObject.h"
#include "features/player/MainCharManager.h"
#include "features/player/MainLordManager.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "world/data/BaseData.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kt::engine::ui {
class UILabel;
class UISprite;
} // namespace kt::engine::ui

namespace kt::hud {

// The session's player and lord stores (the registry's, else the singletons).
std::shared_ptr<MainCharManager> playerStore();
std::shared_ptr<MainLordManager> lordStore();

// One listener on a store's attribute, removed again from the store it was registered with, and
// only while that store lives: a widget destroyed after a restart's clean-up neither touches the
// old store nor makes a new one.
template <class Store> class AttrWatch {
public:
    AttrWatch() = default;
    AttrWatch(const AttrWatch&) = delete;
    AttrWatch& operator=(const AttrWatch&) = delete;
    ~AttrWatch() { stop(); }

    void start(const std::shared_ptr<Store>& store, int32_t id, World::AttrListener listener) {
        stop();
        store->registerPropertyFunc(id, listener);
        m_store = store;
        m_id = id;
        m_listener.emplace(std::move(listener));
    }
    void stop() {
        if (auto store = m_store.lock(); store && m_listener) {
            store->unregisterPropertyFunc(m_id, *m_listener);
        }
        m_store.reset();
        m_listener.reset();
    }

private:
    std::weak_ptr<Store> m_store;
    int32_t m_id = 0;
    std::optional<World::AttrListener> m_listener;
};

// The node under `root` by name or "/" path; none for a missing root or node (never logs).
engine::GameObject* node(const engine::GameObject* root, std::string_view path);
template <class T> T* at(const engine::GameObject* root, std::string_view path) {
    engine::GameObject* go = node(root, path);
    return go ? go->GetComponent<T>() : nullptr;
}
// Starts a marker bobbing from its place at rest to 10 units above it and back, linearly over a
// second, without end. A repeat restarts the bob from the place at rest, not from where the last
// bob left the marker, so that a marker shown again and again does not creep upwards. None does
// nothing.
void bobFromRest(engine::GameObject* mark);
using widget::setSprite;
using widget::setText;
// The main interface layer the screen's panels hang under; none before the interface is up.
engine::GameObject* mainLayer();
// Hands a loaded template back to the assets and empties the holder.
void releaseAsset(AssetObject& obj);
// Opens a window by name (the framework refuses a locked feature's window).
void openWnd(std::string_view name, const Args& args = {});
using ::kt::lan;
// A player attribute as a 64-bit amount; 0 (logged) when it is not a number.
int64_t playerAmount(int32_t attr);
// Server time now, in whole seconds (0 before the first server time).
int64_t serverNow();

} // namespace kt::hud
