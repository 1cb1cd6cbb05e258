/*
 * Declares a picker: a grid cell that shows one prototype id with a tick, and the window that
 * holds the pick for one activity type. SetRoleGo brings the window its template object and type
 * together, and drawing goes through the drawWhenReady hook. A cell holds the callback given in
 * setCellReady, whose parameters, an id and a bool, match those of the window's onChooseCell. The
 * window has room for a single id, so at most one pick is held at a time.
 */
#pragma once
// The 7-day box of either accumulated charge: the heroes (or mounts) offered, one of which the
// player ticks and takes once the seven days are charged.
#include "defs/WndNameDefine.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/WndDrawsWhenReady.h"

#include <cstdint>
#include <functional>
#include <string_view>

namespace kt {

class NewBarRoleCell;
class QVGridList;

namespace engine::ui {
class UIToggle;
}

class AccChargeChooseCell : public QVBaseCell {
public:
    std::string_view typeName() const override { return "AccChargeChooseCell"; }

    void setCellReady(engine::GameObject* heroGo, std::function<void(int32_t, bool)> choosecall);
    void SetData(const GridData& data) override;
    // Data and id both come from m_heroprotoId, so a cell answers 0 until that field is set.
    GridData GetData() override { return GridData(m_heroprotoId); }
    GridDataId GetDataId() override { return GridDataId(int64_t{m_heroprotoId}); }
    void UpdateIsChoose(bool ischoose);
    bool isChosen() const;
    NewBarRoleCell* roleCell() const { return m_rolecell.get(); }

private:
    void init();
    void onHeroTap(int32_t heroType);

    engine::Ref<engine::GameObject> m_baseHeroGo;
    engine::Ref<engine::ui::UIToggle> m_toggle;
    engine::Ref<NewBarRoleCell> m_rolecell;
    std::function<void(int32_t, bool)> m_choosecall;
    int32_t m_heroprotoId = 0;
    bool is_init = false;
    bool is_havedata = false;
    // The tick is being set by the window, not by the player.
    bool m_setting = false;
};

class AccChargeChooseWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    static constexpr std::string_view NAME = WndNameDefine::ACCCHARGE_CHOOSE_WND_NAME;
    std::string_view typeName() const override { return "AccChargeChooseWnd"; }

    void SetRoleGo(engine::GameObject* herogo, int32_t activitytype);
    void onChooseCell(int32_t heroprotoid, bool isselected);
    int32_t choice() const { return m_selectprotoid; }
    QVGridList* grid() const { return m_grid.get(); }

private:
    void drawWhenReady() override;
    void init();
    void onSure();

    engine::Ref<engine::GameObject> m_herogo;
    engine::Ref<QVGridList> m_grid;
    // Starts at 0, and choice() returns it as it is, so a caller must expect 0 before a pick.
    int32_t m_selectprotoid = 0;
    int32_t m_activitytype = 0;
};

void installAccChargeChooseWnd();

} // namespace kt
