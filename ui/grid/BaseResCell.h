#pragma once
// A small component that shows one resource type and amount: the resource's icon (through the
// resource tip of the items subsystem, which also shows the tip while the icon is pressed) and
// the amount, red when the player owns less than it.
#include "core/KetravoBehaviour.h"
#include "core/Services.h"

#include <cstdint>
#include <functional>

namespace kt {

namespace engine::ui {
class UILabel;
}

// The resource tip of the items subsystem, as the resource cell uses it.
class BaseResTipsBase : public KetravoBehaviour {
public:
    // Closes any open item tip, shows the tip of `protoId` `posydis` above the object and, with
    // `needsp`, sets the object's sprite to the resource's icon.
    virtual void setProtoId(int32_t protoId, int32_t posydis, bool needsp) = 0;
};

// What the resource cell asks of the subsystems above it, installed by their owners at set-up as
// Services<ResCellServices>.
struct ResCellServices {
    // Adds the resource tip component to the icon object (the items' resource tip).
    std::function<BaseResTipsBase*(engine::GameObject&)> addResTips;
    // The player's attribute under a key, as a 64-bit integer (the player's store).
    std::function<int64_t(int32_t key)> attrValueInt64;
};

using ResCellHooks = Services<ResCellServices>;

// The resource tip on an icon object (its sprite becomes the resource's icon once the tip is given
// its resource); none when the tip could not be added.
BaseResTipsBase* addResTips(engine::GameObject& icon);

class BaseResCell : public KetravoBehaviour {
public:
    static constexpr int32_t TIP_OFFSET = 80;

    // Colour the amount by whether the player owns enough.
    bool p_iscost = true;

    void setResData(int32_t restype, int64_t resnum);
    void updateIsPriceEnough();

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
