#pragma once
// "VipEffectWnd": the privileges of two neighbouring VIP levels side by side, under a header with
// the player's own level and experience. The arrows page the pair; the header stays as drawn.
#include "ui/windows/BaseWnd.h"

#include <cstdint>
#include <string_view>

namespace kt {

namespace engine {
class GameObject;
}

// The player's VIP header under `root`: "currentLb", "nextLb", "expBar" and "expLb".
void drawVipHeader(engine::GameObject* root);

class VIPEffectWnd : public BaseWnd {
public:
    std::string_view typeName() const override { return "VIPEffectWnd"; }

    // -1: the player's current level on the left.
    void setData(int32_t vipLevel);
    void initWnd();
    void onLeft();
    void onRight();
    int32_t currentLevel() const { return m_currentvipLevel; }

private:
    void init();
    void initVIPEffect();

    bool m_isinit = false;
    bool m_ishavedata = false;
    int32_t m_currentvipLevel = 0;
};

} // namespace kt
