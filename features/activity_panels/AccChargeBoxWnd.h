#pragma once
// The 3-day box of either accumulated charge (the activity type chooses the hero or the mount
// variant): its rewards, and its claim button once the days are reached.
#include "defs/WndNameDefine.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/WndDrawsWhenReady.h"

#include <cstdint>
#include <string_view>

namespace kt {

class AccChargeBoxPreviewWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    static constexpr std::string_view NAME = WndNameDefine::ACCCHARGE_BOX_WND_NAME;
    std::string_view typeName() const override { return "AccChargeBoxPreviewWnd"; }

    void SetItemGo(engine::GameObject* itemcellGo, int32_t activitytype);

private:
    void drawWhenReady() override;
    void init();
    void fill();

    engine::Ref<engine::GameObject> m_itencellGo;
    int32_t m_activity_type = 0;
};

void installAccChargeBoxWnd();

} // namespace kt
