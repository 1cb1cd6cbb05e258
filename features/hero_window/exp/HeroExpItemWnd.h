#pragma once
// "RoleExpItemWnd": feeds experience items from the bag to one hero. A strip holds one cell per
// experience item kind with the owned count; a tap uses one item, and when the hero's experience
// changes the item flies into the bar, the bar runs through the gained levels and the gain floats.
#include "engine/Ref.h"
#include "engine/ui/UIForward.h"
#include "features/hero_window/RoleWindow.h"
#include "features/hero_window/exp/HeroExpShow.h"
#include "features/items/ItemVo.h"
#include "ui/grid/QVBaseCell.h"

#include <cstdint>

namespace kt {

class BaseItem;
class HeroExpItemWnd;
class QVBar;
class QVGridList;

class RoleLevelUpCell : public QVBaseCell {
public:
    std::string_view typeName() const override { return "RoleLevelUpCell"; }

    // The cell data is an item_exp_proto row id.
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_protoId); }
    GridDataId GetDataId() override { return int64_t{m_protoId}; }

    void initItemGo(engine::GameObject* itemcellGo, HeroExpItemWnd* parent);
    void undateCount();
    void onSelectExp();
    BaseItem* itemCell() const { return m_itemcell.get(); }

    int32_t m_addexpId = 0;
    int32_t m_protoId = 0;
    ItemVoPtr p_data;
    engine::Ref<BaseItem> m_itemcell;
    engine::Ref<engine::ui::UILabel> m_countLb;
    int32_t m_count = 0;
    int32_t m_slot = 0;
    bool is_init = false;
    bool is_havedata = false;
    engine::Ref<HeroExpItemWnd> p_parent;
};

class HeroExpItemWnd : public RoleWindow, public ExpItemCalls {
public:
    std::string_view typeName() const override { return "HeroExpItemWnd"; }

    // The opener hands the hero; the item cell template is the window's second layout.
    void setHeroData(const World::BaseDataPtr& herodata) override { setData(herodata, templateAt(0)); }
    void setData(const World::BaseDataPtr& herodata, engine::GameObject* itemcellGo);

    void undateAttr(int64_t heroid, int32_t attrkey, const World::AttrValue& value,
                    const World::AttrValue& oldValue) override;
    void onExpAdd(int64_t addexp) override;
    void onExpItemCountChange(int32_t itemprotoId) override;
    void onExpItemdelete(const ItemVo& item) override;

    // The tutorial's target: the item icon of the cell at the 1-based index; none past the strip.
    engine::GameObject* getGuideWidget(int32_t index) const;

    void recordFlycell(engine::GameObject* icon) { m_goingflycell = icon; }
    void useItems(int32_t slot);

    World::BaseDataPtr m_herodata;
    engine::Ref<engine::GameObject> m_itemcellGo;
    engine::Ref<engine::GameObject> m_expItemcellGo;
    engine::Ref<QVGridList> m_grid;
    engine::Ref<QVBar> m_expprogressBar;
    engine::Ref<engine::GameObject> m_expAddGo;
    bool is_init = false;
    engine::Ref<engine::GameObject> m_goingflycell;
    HeroExpShow::ExpSnapshot m_snapshot;

    engine::Ref<engine::ui::UILabel> m_titleLb, m_levelstrLb, m_levelLb, m_expLb;
    engine::Ref<engine::ui::UIProgressBar> m_expBar;

private:
    void initUI();
    void updateExpText();
    void updateLevel();
    void showflyEffect(engine::GameObject* icon);
    void onClose();
};

} // namespace kt
