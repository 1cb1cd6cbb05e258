#pragma once
// The player's lord riding a mount, as a turning model in the window: the mount as it looks before
// any advance. A short tap plays the lord's attack, a drag turns the model. The window lights the
// scene for its model while it is open and restores the light when it goes.
#include "engine/Ref.h"
#include "engine/ui/UIForward.h"
#include "features/heroes/HeroAdvanceWnd.h"
#include "features/mounts/RideWindows.h"

#include <cstdint>
#include <string_view>

namespace kt {

class RideWithRolePreWnd : public RideWindow {
public:
    static constexpr int32_t TEXTURE_SIDE = 930;

    std::string_view typeName() const override { return "RideWithRolePreWnd"; }

    // The checked mount argument with the model display platform loaded after the window's own.
    void setData(const Args& list) override;
    void setData(engine::GameObject* platgo, const RideVoPtr& ridedata);
    void _OnDestroy() override;

    // The lord's model id and the mount prototype it rides; 0 for what the tables or the lord's
    // record lack.
    static int32_t lordModelId();

    AdvanceModelStage& stage() { return m_stage; }
    const RideVoPtr& ride() const { return m_data; }

    engine::Ref<engine::ui::UILabel> m_wndtitleLb;
    engine::Ref<engine::GameObject> m_roletexture;

private:
    void setUp();
    void initHeroModel();

    AdvanceModelStage m_stage;
    RideVoPtr m_data;
    bool m_renderPushed = false;
};

} // namespace kt
