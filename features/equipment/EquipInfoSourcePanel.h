#pragma once
// Where an item can be obtained: one row per way, each drawn by the items' obtain cell with its
// own go-to button. Rebuilt from scratch on every data call.
#include "features/items/sources/TaskObtainWnd.h"

#include "core/KetravoBehaviour.h"
#include "engine/Ref.h"
#include "ui/windows/WndDrawsWhenReady.h"

#include <cstdint>
#include <vector>

namespace kt {

namespace engine::ui {
class UILabel;
}
class QVGridList;

class EquipInfoSourcePanel : public KetravoBehaviour, public WndDrawsWhenReady {
public:
    std::string_view typeName() const override { return "EquipInfoSourcePanel"; }

    void setData(int32_t goalId, bool canshowgo, bool is_taskgole);
    void initWnd();

    // The rows of a goal, in the order they show.
    static std::vector<TaskObtainVoPtr> sourceRows(int32_t goalId, bool canshowgo, bool istask);

    int32_t m_taskgoalId = 0;
    bool m_canshowgo = true;
    bool m_istask = true;
    bool m_istreasure = false;
    engine::Ref<engine::GameObject> m_obtaincellPrefabObj;
    engine::Ref<QVGridList> m_grid;

private:
    void init();

    engine::Ref<engine::ui::UILabel> m_tipLb;

    void drawWhenReady() override { initWnd(); }
};

} // namespace kt
