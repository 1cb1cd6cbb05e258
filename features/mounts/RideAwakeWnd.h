#pragma once
// The window in which the player awakens a mount (two sacrifices) or super-awakens it (five), with
// other unridden, unadvanced, unawakened mounts of the same star grade. Taps fill the lowest empty
// cost slot or empty the slot of a chosen mount; a full set is sent, after a confirmation when the
// sacrifices return stones. The window does not wait for the answer: the mount manager closes it
// on success.
#include "core/KetravoBehaviour.h"
#include "engine/Ref.h"
#include "engine/ui/UIForward.h"
#include "features/mounts/RideWindows.h"
#include "ui/grid/QVBaseCell.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string_view>
#include <vector>

namespace kt {

class NewBarRoleCell;
class QVGridList;
class BaseRideSkillCell;

class RideAwakeCell : public QVBaseCell, public DrawsWhenReady {
public:
    std::string_view typeName() const override { return "RideAwakeCell"; }
    // Takes a mount record; anything else is refused (logged) and the cell keeps what it showed.
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_heroData); }
    GridDataId GetDataId() override;
    void setRoleGo(engine::GameObject* rolego);
    void updateIsSelected();
    void onTap();

    std::function<bool(const World::BaseData&)> p_checkIsSelected;
    std::function<void(const World::BaseDataPtr&)> p_chooseFunc;
    engine::Ref<engine::GameObject> m_maskSp;

private:
    void init();
    void drawWhenReady() override;

    World::BaseDataPtr m_heroData;
    engine::Ref<NewBarRoleCell> m_herocell;
    bool is_init = false;
};

class RideAwakeCostCell : public KetravoBehaviour {
public:
    std::string_view typeName() const override { return "RideAwakeCostCell"; }
    void init();
    void setCostBgByStar(int32_t star);
    void setCostData(const World::BaseData& data);
    void setNullCostData();

    engine::Ref<engine::ui::UISprite> m_costbgSp, m_costroleSp;

private:
    bool m_isinit = false;
};

class RideAwakeWnd : public RideWindow {
public:
    std::string_view typeName() const override { return "RideAwakeWnd"; }

    // The checked open arguments (the mount and the type) with the hero cell and the skill cell
    // layouts loaded after the window's own.
    void setData(const Args& list) override;
    // A type other than awakening (1) or super-awakening (2) is refused (logged): the window stays
    // empty and sends nothing.
    void setData(const RideVoPtr& data, int32_t awaketype, engine::GameObject* rolecellgo,
                 engine::GameObject* rideskillcellgo);

    bool onCheckIsSelected(const World::BaseData& data) const;
    void onChooseRide(const World::BaseDataPtr& data);
    void onAwake();
    void onPage(int32_t step);
    void onClose();
    void onGoBar();

    int32_t maxNum() const { return m_maxnum; }
    // The chosen mount's id per filled slot index.
    std::map<int32_t, int64_t> chosenIds() const;
    const std::vector<engine::Ref<RideAwakeCostCell>>& costCells() const { return m_costCells; }
    QVGridList* grid() const { return m_rolegrild.get(); }
    BaseRideSkillCell* skillCell() const { return m_rideskillcell.get(); }

    engine::Ref<engine::ui::UILabel> m_titleLb, m_tipsLb;
    engine::Ref<engine::GameObject> m_awakeform, m_superawakeform, m_empty;

private:
    void setUp();
    void fill();
    void updateCostCells();
    void send(const std::vector<int64_t>& ids);

    RideVoPtr m_data;
    int32_t m_awaketype = 0;
    int32_t m_maxnum = 0;
    std::map<int32_t, World::BaseDataPtr> m_chooseDatas;
    std::vector<engine::Ref<RideAwakeCostCell>> m_costCells;
    engine::Ref<BaseRideSkillCell> m_rideskillcell;
    engine::Ref<QVGridList> m_rolegrild;
    engine::Ref<engine::GameObject> m_rolecellgo, m_rideskillcellgo;
    bool is_init = false;
    bool is_havedata = false;
};

} // namespace kt
