#pragma once
// The camp's donations: each pays a fixed amount of one resource for personal and camp medals,
// listed in the table's order, with a bar of the player's resources.
#include "engine/Ref.h"
#include "features/mainui/HudUtil.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/WndDrawsWhenReady.h"
#include "world/data/BaseData.h"

#include <cstdint>
#include <vector>

namespace kt {

class BaseItem;
class BaseResCell;
class QVGridList;

// The donation ids of force_donate_proto in the rows' order (ties by id).
std::vector<int32_t> campDonateIds();

// A resource of the donation window's bar: the player's amount, kept current.
class CampDonateResCell : public KetravoBehaviour, public WndDrawsWhenReady {
public:
    std::string_view typeName() const override { return "CampDonateResCell"; }
    void SetData(int32_t restype);
    void refresh();
    int32_t resType() const { return m_restype; }

protected:
    void _OnDestroy() override;
    void drawWhenReady() override { refresh(); }

private:
    void bind(int32_t restype);
    int32_t m_restype = 0;
    hud::AttrWatch<MainCharManager> m_watch;
};

// One donation: its two medal rewards as item icons, its price and the donate button. Drawn once
// it has both its id and the window's item-icon template.
class CampDonateCell : public QVBaseCell {
public:
    std::string_view typeName() const override { return "CampDonateCell"; }
    // The window's item-icon template, from which the reward icons are made (once).
    void SetItemCellGo(engine::GameObject* itemcellGo);
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_id); }
    void onClickDonate();

    // Read back (tests): the medal icon (0) and the force medal icon (1), and the price.
    BaseItem* rewardIcon(int i) const { return (i == 0 ? m_itemone : m_itemtwo).get(); }
    BaseResCell* price() const { return m_cost.get(); }

private:
    void init(engine::GameObject* itemcellGo);
    void draw();

    int32_t m_id = 0;
    bool is_init = false;
    bool is_havedata = false;
    bool is_cellready = false;
    engine::Ref<BaseItem> m_itemone, m_itemtwo;
    engine::Ref<BaseResCell> m_cost;
};

class CampDonateWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    std::string_view typeName() const override { return "CampDonateWnd"; }
    void setData(engine::GameObject* itemcellGo);
    QVGridList* grid() const { return m_grid.get(); }

private:
    void init();
    void drawWhenReady() override;
    engine::Ref<QVGridList> m_grid;
    engine::Ref<engine::GameObject> m_itemcellGo;
};

} // namespace kt
