#pragma once
// The advance tab of a hero in the hero window: the 25 advance grades of the hero's kind, the
// reached ones marked, and the button to the advance window (kept to the city and field scenes).
#include "core/Services.h"
#include "engine/Ref.h"
#include "features/hero_window/RoleBasePanel.h"
#include "features/hero_window/RoleTabResults.h"

#include <cstdint>
#include <functional>

namespace kt {

// The scene the go button judges; unset, the scene manager's current one.
// Filled by hero_window.
struct RoleAdvanceServices {
    Hook<int32_t()> currentSceneId;
};

namespace engine::ui {
class UILabel;
}
class QVGridList;

class RoleAdvancePanel : public RoleBasePanel {
public:
    // The hero window's tab frame passes nothing on to this panel (it fills itself with its data).
    static constexpr RoleTabResults TAB_RESULTS{};
    std::string_view typeName() const override { return "RoleAdvancePanel"; }

    void setData(const World::BaseDataPtr& heroData) override;
    void onGoAdvance();

    engine::Ref<engine::GameObject> m_goBtn;
    engine::Ref<engine::ui::UILabel> m_tipLb;
    engine::Ref<QVGridList> m_grid;
    bool is_init = false;
    bool is_havedata = false;

private:
    void build();
    void initWnd();
};

} // namespace kt
