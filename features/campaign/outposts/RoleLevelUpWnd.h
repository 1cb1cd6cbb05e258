#pragma once
// The lord's level-up: an animation with its sound, then the new level with the stamina and the
// stamina cap before and after. Closable by a tap once the show has run half a second; in a
// battle scene a tap closes it at once and leaves the battle.
#include "features/campaign/common/CampaignWndBase.h"

#include <cstdint>
#include <string_view>

namespace kt {

class RoleLevelUpWnd : public CampaignWnd {
public:
    static constexpr float CLOSABLE_AFTER_SEC = 0.5f;
    static constexpr float ANIMATION_SEC = 0.4f;
    std::string_view typeName() const override { return "RoleLevelUpWnd"; }

    void setData(int32_t addLevel, int32_t nowPhy);
    void onCloseWnd();
    void Update() override;
    void _OnDestroy() override;

    // The four stamina numbers of a level-up: stamina before and now, cap before and now.
    struct Numbers {
        int32_t level = 0;
        int64_t phyBefore = 0, phyNow = 0, maxBefore = 0, maxNow = 0;
    };
    static Numbers numbersOf(int32_t levelNow, int32_t addLevel, int32_t nowPhy);

    int32_t p_levels = 0;  // levels gained
    int32_t p_stamina = 0; // the lord's stamina now
    int32_t m_step = -1;
    float m_delaytime = 0.0f;
    bool m_effectOver = false;
    bool p_numbersShown = false;

private:
    void initWidgets();
    void show();
    void showNumbers();
};

} // namespace kt
