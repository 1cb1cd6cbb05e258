#pragma once
// The title tip of a shop window: shows the shop's title, chosen by its type, on the "Label" child
// of the node it sits on. The type may come before or after the tip is made; the title shows once
// both are there. It holds no shop data.
#include "core/KetravoBehaviour.h"
#include "engine/Ref.h"
#include "ui/windows/WndDrawsWhenReady.h"

#include <cstdint>

namespace kt {

namespace engine::ui {
class UILabel;
}

class LeftTip : public KetravoBehaviour, public WndDrawsWhenReady {
public:
    // The title key of a shop type (1 to 6); none for another value.
    static const char* titleKey(int32_t type);

    void setData(int32_t type);
    // Called after a purchase; the title does not change.
    void onBuyGood() {}

    void _Awake() override;

    engine::Ref<engine::ui::UILabel> m_nameLb;
    int32_t m_type = 0;

private:
    void drawWhenReady() override { initWnd(); }
    void initWnd();
};

} // namespace kt
