#pragma once
// "SettingWnd": five on/off switches of this device (sound effects, performance mode and music;
// the two stamina notices), each written to the device store the moment it changes. There is no
// save or cancel button. Auto battle is not offered here: the battle screen has its own button.
#include "engine/Ref.h"
#include "features/settings/SettingData.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/WndDrawsWhenReady.h"

namespace kt {

class QVSlipButton;

class SettingWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    std::string_view typeName() const override { return "SettingWnd"; }

    void onLoadFin() override;
    void setData(SettingData* data);

    void onClickEffectSound(SettingOpenTag tag);
    void onClickBgSound(SettingOpenTag tag);
    void onClickPhyFill(SettingOpenTag tag);
    void onClickPhyGet(SettingOpenTag tag);
    void onClickPerformance(SettingOpenTag tag);
    void onCloseWnd();

    engine::Ref<QVSlipButton> m_effectsoundbtn;
    engine::Ref<QVSlipButton> m_performancebtn;
    engine::Ref<QVSlipButton> m_bgsoundbtn;
    engine::Ref<QVSlipButton> m_phyfillbtn;
    engine::Ref<QVSlipButton> m_phygetbtn;

private:
    void initWnd();
    void drawWhenReady() override { initWnd(); }

    bool m_attached = false;
    SettingData* m_data = nullptr;
};

} // namespace kt
