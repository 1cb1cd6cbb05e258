#pragma once
// The tavern's recycling window: the player sells heroes or mounts back for stones. One tab lists
// the heroes that may be sold (never one in the line-up, never the lord), the other the mounts
// (never the ridden one). Entries are ticked one by one, or in groups of low grades by two
// switches; each entry and the whole choice show what they return. Only one kind is chosen at a
// time: showing a tab empties the other kind's choice. A sale of an advanced, five- or six-star
// entry asks first; the choice stays until the server's success empties it.
//
// Each entry is a `NewBarRecycleCell` around the shared hero cell; a tap on the portrait shows the
// hero (or the mount) in its own window, display only.
#include "defs/NewBarDefine.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "engine/ui/UIForward.h"
#include "features/recruiting/NewBarWindows.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/widgets/QVIconTab.h"
#include "world/data/BaseData.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace kt {

class NewBarRoleCell;
class NewBarRecycleWnd;

using NewBarRecycleTag = NewBarDefine::NewBarRecycleTag;

class NewBarRecycleCell : public QVBaseCell {
public:
    static constexpr float m_maxdragdis = 10.0f;

    std::string_view typeName() const override { return "NewBarRecycleCell"; }

    // Only a hero or mount record is shown; other data leaves the cell as it was (logged).
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_data); }
    GridDataId GetDataId() override;

    // The tick follows the window's choice.
    void updateChoose();
    // The tick box: a press or release starts the drag over; a release after less than 10 of
    // vertical drag toggles the tick.
    void onTickPress(bool pressed);
    void onTickDrag(float dy);
    void onHeroTap();

    engine::Ref<NewBarRecycleWnd> p_parent;
    engine::Ref<NewBarRoleCell> m_herocell;
    engine::Ref<engine::ui::UILabel> m_nameLb, m_sellLb;
    engine::Ref<engine::ui::UISprite> m_sellSp;
    engine::Ref<engine::GameObject> m_checkmark;
    bool m_choose = false;
    float m_dragdis = 0.0f;

private:
    void init();
    void toggle();
    int32_t kind() const;

    World::BaseDataPtr m_data;
    bool is_init = false;
};

class NewBarRecycleWnd : public NewBarWindow, public RecycleWndCalls {
public:
    static constexpr int32_t FIVESTAR = 5;
    static constexpr int32_t SIXSTAR = 6;

    std::string_view typeName() const override { return "NewBarRecycleWnd"; }

    // The open arguments are none; the layouts after the window's own are the hero cell and the
    // title bar.
    void setData(const Args& list) override;
    void SetGos(engine::GameObject* herocell, engine::GameObject* title);

    void OnSellSuccess() override;
    void OnSellRideSuccess() override;

    bool GetIsInChoose(int64_t roleId, int32_t herotype) const;
    void OnAddHero(int64_t heroId, bool needupdateprice, int32_t herotype);
    void OnRemoveHero(int64_t heroId, bool needupdateprice, int32_t herotype);

    void onSelectTab(int32_t index);
    void onToggle(bool first);
    void onSell();
    void onClose();
    // The display-only window of the hero or mount behind a cell.
    void openRecord(const World::BaseDataPtr& record);

    engine::GameObject* heroCellTemplate() const { return p_baseHeroGo.get(); }
    NewBarRecycleTag currentTab() const { return m_currentTab; }
    const std::vector<int64_t>& chosenHeroes() const { return m_chooseIds; }
    const std::vector<int64_t>& chosenRides() const { return m_chooseRideIds; }
    // The stones a hero or mount record returns.
    static int32_t costStone(const World::BaseData& record);

    engine::Ref<engine::ui::UIToggle> m_oneToggle, m_twoToggle;
    engine::Ref<engine::ui::UILabel> m_oneLb, m_twoLb, m_sellLb, m_notipLb;
    engine::Ref<engine::GameObject> m_heroIcon, m_rideIcon;

private:
    void setUp();
    void refreshList(bool resetSwitches);
    void refreshEmpty();
    void updatePrice();
    void refreshCell(int64_t id);
    void sendSale();
    std::vector<World::BaseDataPtr> candidates() const;
    std::vector<int64_t>* choiceOf(int32_t herotype);

    NewBarRecycleTag m_currentTab = static_cast<NewBarRecycleTag>(-1);
    std::map<int32_t, NewBarRecycleTag> m_tabindextotag{{0, NewBarRecycleTag::HERO}, {1, NewBarRecycleTag::RIDE}};
    std::vector<int64_t> m_chooseIds;
    std::vector<int64_t> m_chooseRideIds;
    bool m_onechoose = false;
    bool m_twochoose = false;
    int32_t m_leftone = 2;
    int32_t m_lefttwo = 3;
    int32_t m_rightone = 4;
    std::unique_ptr<QVIconTab> m_tabbar;
    engine::Ref<engine::GameObject> p_baseHeroGo;
    engine::Ref<engine::GameObject> m_titleGo;
    engine::Ref<engine::GameObject> m_titleBar;
    bool m_ishaveGo = false;
    engine::Connections m_subs;
};

} // namespace kt
