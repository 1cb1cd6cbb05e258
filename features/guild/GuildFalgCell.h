#pragma once
// One guild badge: the badge picture fitted to the width its sprite has in the layout, and the
// badge's particle effect when it has one. Added to a sprite wherever a guild's badge shows.
#include "core/KetravoBehaviour.h"
#include "defs/WndNameDefine.h"
#include "engine/Ref.h"

#include <cstdint>
#include <string_view>

namespace kt {

namespace engine::ui {
class UISprite;
}

class GuildFalgCell : public KetravoBehaviour {
public:
    // Every window that shows a badge files its effect under this name.
    static constexpr std::string_view EFFECT_WND = WndNameDefine::GUILD_CHANGE_FLAG_NAME;

    std::string_view typeName() const override { return "GuildFalgCell"; }

    // `needcull` clips the effect to the scroll panel (list cells). The same id again changes
    // nothing.
    void setBadgeId(int32_t badgeId, bool needcull);
    void init();
    void removeEffect();

    int32_t badgeId() const { return m_badgeId; }
    int32_t effectKey() const { return m_effectFxKey; }
    engine::ui::UISprite* sprite() const { return m_flagSp.get(); }

    // The effect's scale: the fitted width over the natural one, 1 when the natural width is
    // unknown (no picture yet), so a blank sprite never gives an endless scale.
    static float effectScale(int32_t fitted, int32_t natural);

protected:
    void _OnDestroy() override { removeEffect(); }

private:
    engine::Ref<engine::ui::UISprite> m_flagSp;
    bool is_init = false;
    int32_t m_badgeId = 0;
    int32_t m_effectFxKey = 0;
};

} // namespace kt
