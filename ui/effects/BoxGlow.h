#pragma once
// The glow over a reward box the player can take now: one particle effect at most, under the box,
// sorted with the window it shows in. The effect belongs to the effect manager, not to the box, so
// a cell hides it when it goes.
#include "engine/GameObject.h"

#include <cstdint>
#include <string_view>

namespace kt {

class BoxGlow {
public:
    static constexpr std::string_view FX_NAME = "qiandaojiangli_UI";

    // Adds the glow under `at`, `lift` above its middle, unless it shows already.
    void show(std::string_view owner, engine::GameObject* at, float lift = 0.0f, bool clipToPanel = false);
    // Removes it, also after the effect manager has gone.
    void hide();
    void set(bool on, std::string_view owner, engine::GameObject* at, float lift = 0.0f, bool clipToPanel = false) {
        on ? show(owner, at, lift, clipToPanel) : hide();
    }
    // The effect manager's key of the glow, 0 while it does not show.
    int32_t key() const { return m_key; }

private:
    int32_t m_key = 0;
};

} // namespace kt
