#pragma once
// A player's drags on a list until a row comes into view, for the hero and lord windows' tests on
// the client harness: each drag starts on a row's picture or button that a tap reaches there, as a
// finger does, and goes through the harness's drag to what the hit test answers under it.
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/ui/PlayerTap.h"

#include <functional>
#include <vector>

namespace kt::testing {

template <class Harness> class ListDrags : public Harness {
protected:
    // Whether a tap reaches the object where it shows: on the screen and inside its list's view.
    static bool reachable(const engine::GameObject* go) {
        return go && go->activeInHierarchy() && engine::ui::PlayerTap::aim(go).lands;
    }

    // Drags `by` pixels (up to show later rows of a vertical list), each time from the first of
    // `handles` a tap reaches, until `shown` holds; at most `most` drags. False when no handle can be
    // reached to drag from, or when the row still does not show.
    bool dragUntil(const std::function<std::vector<engine::GameObject*>()>& handles, engine::Vector2 by,
                   const std::function<bool()>& shown, int most = 20) {
        for (int i = 0; i < most && !shown(); ++i) {
            engine::GameObject* from = nullptr;
            for (engine::GameObject* go : handles()) {
                if (reachable(go)) {
                    from = go;
                    break;
                }
            }
            if (!from || !this->drag(from, by)) {
                return false;
            }
            // The list coasts and springs back at its ends before the next finger comes.
            this->runUntil([] { return false; }, 400);
        }
        return shown();
    }
};

} // namespace kt::testing
