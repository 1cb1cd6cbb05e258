#pragma once
// While a battle of several players loads: one slot per loading player (head, frame, level, name,
// fighting power, progress). The battle flow hangs it under the loading overlay when such a
// battle scene starts loading and destroys it when the battle starts.
#include "core/KetravoBehaviour.h"
#include "engine/Ref.h"
#include "engine/ui/UIForward.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace qz_net {
struct u_p;
}

namespace kt {

class MutilBattleLoadingWnd : public KetravoBehaviour {
public:
    static constexpr size_t SLOT_COUNT = 3;

    // One loading player, as the battle data describes it.
    struct LoaderInfo {
        int32_t iconid = 0;
        int32_t frameid = 0;
        int32_t title = 0;
        int32_t level = 0;
        std::string name;
        int64_t fight = 0;
    };

    void _Awake() override;
    std::string_view typeName() const override { return "MutilBattleLoadingWnd"; }

    // The players; the slots are built once the component is ready.
    void setData(std::vector<LoaderInfo> infos);
    // The server's progress per player, in array order (not by team id).
    void setPercent(const std::vector<qz_net::u_p>& percents);
    // The local progress while no per-player progress is known: each slot lags a step behind the one
    // before it.
    void setPercent(int32_t percent);

    engine::GameObject* slot(size_t i) const { return i < SLOT_COUNT ? m_loadings[i].get() : nullptr; }
    engine::ui::UILabel* percentLabel(size_t i) const { return i < SLOT_COUNT ? m_barTfs[i].get() : nullptr; }
    engine::ui::UIProgressBar* bar(size_t i) const { return i < SLOT_COUNT ? m_bars[i].get() : nullptr; }
    int32_t randomDec() const { return m_randomDec; }

private:
    void build();
    void showSlotPercent(size_t i, int32_t percent);

    std::vector<LoaderInfo> m_loaderInfo;
    std::array<engine::Ref<engine::ui::UIProgressBar>, SLOT_COUNT> m_bars;
    std::array<engine::Ref<engine::ui::UILabel>, SLOT_COUNT> m_barTfs;
    std::array<engine::Ref<engine::GameObject>, SLOT_COUNT> m_loadings;
    bool isInitWnd = false;
    bool isInitData = false;
    int32_t m_randomDec = 0;
};

} // namespace kt
