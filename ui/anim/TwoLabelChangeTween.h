#pragma once
// One label showing several texts in turn: each text stays fully shown for at least m_delaytime
// whole seconds of the device clock, then fades out in MOVE_TIME seconds and the next one shows.
#include "core/KetravoBehaviour.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kt {

namespace engine::ui {
class UILabel;
}

class TwoLabelChangeTween : public KetravoBehaviour {
public:
    static constexpr float MOVE_TIME = 1.2f;

    int32_t m_index = 0;
    int32_t m_delaytime = 4;
    int64_t m_delaylasttime = 0; // 64 bits, so the difference keeps growing past 2038
    bool m_isdelay = false;
    float m_movetime = 0;
    engine::Ref<engine::ui::UILabel> m_showLb;
    std::vector<std::string> m_showstrs;
    bool m_iscanPlaying = false;

    void setShowTwoStr(engine::ui::UILabel* showLb, std::vector<std::string> showstr);
    void stopPlay() { m_iscanPlaying = false; }
    void RePlay();

    void Update() override;
    std::string_view typeName() const override { return "TwoLabelChangeTween"; }

private:
    void showText(size_t index);
};

} // namespace kt
