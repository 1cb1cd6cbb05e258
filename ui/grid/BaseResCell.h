#pragma once
// A small component that shows one resource type and amount: the resource's icon (through the
// resource tip of the items subsystem, which also shows the tip while the icon is pressed) and
// the amount, red when the player owns less than it.
#include "core/KetravoBehaviour.h"
#include "engine/Math.h"
#include "ui/text/ResourceTip.h"

#include <cstdint>

namespace kt {

namespace engine::ui {
class UILabel;
}

class BaseResCell : public KetravoBehaviour {
public:
    // The amount's colours: the player owns less than it, or enough.
    static constexpr engine::Color NOT_ENOUGH{240.0f / 255.0f, 72.0f / 255.0f, 72.0f / 255.0f, 1.0f};
    static constexpr engine::Color ENOUGH{253.0f / 255.0f, 203.0f / 255.0f, 104.0f / 255.0f, 1.0f};

    // Colour the amount by whether the player owns enough.
    bool p_iscost = true;
    // The amount in its resource's short form ("50K" of money), as prices read elsewhere; in full
    // otherwise.
    bool p_isshortnum = false;

    void setResData(int32_t restype, int64_t resnum);
    void updateIsPriceEnough();

    int32_t resType() const { return m_restype; }
    int64_t resNum() const { return m_resnum; }
    engine::ui::UILabel* resLb() const { return m_resLb.get(); }
    BaseResTipsBase* resTip() const { return m_resTip.get(); }

private:
    void init();

    engine::Ref<BaseResTipsBase> m_resTip;
    engine::Ref<engine::ui::UILabel> m_resLb;
    bool m_init = false;
    int32_t m_restype = 0;
    int64_t m_resnum = 0;
};

} // namespace kt
