#pragma once
// "NewFunctionWnd": the features a lord level-up opened, at most three cells, and a "go" that
// leads the player to the first one and hands over to the tutorial. Features 13 and 18 must be
// taken through "go": the window then has no close button.
#include "engine/Ref.h"
#include "engine/ui/UIForward.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/WndDrawsWhenReady.h"

#include <cstdint>
#include <vector>

namespace kt {

class NewFuncWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    void _Awake() override;
    std::string_view typeName() const override { return "NewFuncWnd"; }

    void onLoadFin() override;
    void completedOpen() override;

    // Open arguments: the function ids (a vector of int32).
    void setData(const Args& list);
    void onGo();

    const std::vector<int32_t>& funcIds() const { return m_newfunc; }
    // The cells laid out, in order.
    const std::vector<engine::Ref<engine::GameObject>>& cells() const { return m_cells; }

    engine::Ref<engine::Transform> m_transform;
    engine::Ref<engine::GameObject> m_funcpos;
    engine::Ref<engine::ui::UILabel> m_titleLb;
    engine::Ref<engine::GameObject> m_closeBtn;
    engine::Ref<engine::GameObject> m_goBtn;
    engine::Ref<engine::ui::UILabel> m_goBtnLb;
    engine::Ref<engine::GameObject> m_cellTemplate;
    std::vector<int32_t> m_newfunc;

private:
    void layout();
    void drawWhenReady() override { layout(); }
    // What "go" does for the first feature once the player is where it is.
    static void goAction(int32_t id, int32_t buildingType);

    std::vector<engine::Ref<engine::GameObject>> m_cells;
};

} // namespace kt
