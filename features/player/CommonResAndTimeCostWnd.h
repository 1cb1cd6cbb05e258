#pragma once
// "CommonResAndTimeCostWnd": confirms finishing something at once for gold. The remaining time and
// whatever resources the player lacks are priced in gold; the total is shown, the lacking
// resources are listed, and a tick box lets the player stop being asked for the rest of the run
// (the dialog service keeps that choice, in memory only).
#include "core/KetravoBehaviour.h"
#include "core/OrderedMap.h"
#include "engine/Ref.h"
#include "engine/ui/UIForward.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/DialogManager.h"
#include "ui/windows/WndDrawsWhenReady.h"

#include <any>
#include <cstdint>
#include <memory>
#include <vector>

namespace kt {

struct CommonResAndTimeCostData {
    // Seconds still to pay for.
    int32_t p_costtime = 0;
    // Resource type to amount, in the caller's order; a GOLD amount is added as it is.
    OrderedMap<int32_t, int64_t> p_costres;
    DialogCallback p_middlefunc;
};

// One listed resource: its icon and the amount (with the player's own amount when asked).
class CommonResNode : public KetravoBehaviour, public WndDrawsWhenReady {
public:
    std::string_view typeName() const override { return "CommonResNode"; }
    void SetData(int32_t type, int64_t num, bool isshowself);
    void updateUI();

protected:
    void drawWhenReady() override { updateUI(); }

public:
    engine::Ref<engine::ui::UISprite> m_resSp;
    engine::Ref<engine::ui::UILabel> m_resLb;
    int32_t m_restype = 0;
    int64_t m_resnum = 0;
    bool m_ishowself = false;
};

class CommonResAndTimeCostWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    static constexpr float COLUMN_STEP = 320.0f;
    static constexpr float ROW_STEP = 43.0f;

    void _Awake() override;
    std::string_view typeName() const override { return "CommonResAndTimeCostWnd"; }

    // The data (a CommonResAndTimeCostData, or a shared pointer to one); another type is refused.
    void setData(const std::any& vo);
    void initUI();

    void onClickMiddle();
    void onClickChoose();
    void onClickOutOfSelf() override;
    void hidden();

    // What the window worked out, for tests and tools.
    int64_t totalGold() const { return m_totalGold; }
    const std::vector<engine::Ref<CommonResNode>>& listed() const { return m_nodes; }

    engine::Ref<engine::ui::UILabel> m_titleLb;
    engine::Ref<engine::ui::UILabel> m_tipLb;
    engine::Ref<engine::GameObject> m_resnode;
    engine::Ref<engine::GameObject> m_rescell;
    engine::Ref<engine::GameObject> m_tipnode;
    engine::Ref<engine::GameObject> m_choosesp;

private:
    void build();
    void drawWhenReady() override { initUI(); }

    std::shared_ptr<CommonResAndTimeCostData> m_data;
    int64_t m_totalGold = 0;
    std::vector<engine::Ref<CommonResNode>> m_nodes;
};

} // namespace kt
