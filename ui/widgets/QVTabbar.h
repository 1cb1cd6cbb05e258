#pragma once
// A tab bar that gathers the active buttons below its object by itself when it is created and
// starts on the first one. The current tab's button is always disabled, so it cannot be tapped
// again; switched-off tabs raise OnDisableTabClick instead.
#include "core/KetravoBehaviour.h"
#include "engine/Signal.h"

#include <cstdint>
#include <vector>

namespace kt {

namespace engine::ui {
class UIButton;
}

class QVTabbar : public KetravoBehaviour {
public:
    std::vector<engine::Ref<engine::ui::UIButton>> tabs;
    std::vector<int32_t> disableTabs;
    int32_t crtIndex = -1;
    engine::Signal<> OnTabChange;
    engine::Signal<int32_t> OnDisableTabClick;

    void SetCrtTabIndex(int32_t index);
    void SetDisableIndex(int32_t index);
    void ResetDisableIndex(int32_t index);
    int32_t Crtindex() const { return crtIndex; }

    void _Awake() override;
    void _OnDestroy() override;

    std::string_view typeName() const override { return "QVTabbar"; }

private:
    bool isDisabled(int32_t index) const;
    void setButtonEnabled(int32_t index, bool on) const;
    void onButtonClick(engine::ui::UIButton* btn);

    engine::Connections m_clicks;
};

} // namespace kt
