#pragma once
// Who holds the positions of the player's camp and of the mainland throne (one window, two tabs),
// and the appointment window that lists the camp positions one chosen player may be given.
#include "core/Args.h"
#include "core/KetravoBehaviour.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "features/camp/CampData.h"
#include "protocol/camp.h"
#include "protocol/mainland.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/widgets/QVIconTab.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/WndDrawsWhenReady.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace kt {

class QVGridList;

// Every seat of every camp position in the position table's order (ties in the table's order): a
// position's holders (those with a role first, then by role id) followed by empty seats up to its
// `max_num`. A position with more holders than seats keeps them all; a holder of a position without
// a row is left out (logged).
std::vector<ForcePosVo> campPositionSeats(const qz_net::force_position_list_s2c& msg);

// The free camp positions in the position table's order (ties keep the message's order).
std::vector<ForcePosLeftVo> campAppointList(const std::vector<ForcePosLeftVo>& left);

// A place of a mainland position: its holder, or free.
struct MainLandPosVo {
    explicit MainLandPosVo(const qz_net::mainland_position& r)
        : p_position(r.position), p_role(r.role), p_isempty(false) {}
    // A free place of a position.
    explicit MainLandPosVo(int32_t position) : p_position(position), p_isempty(true) {}
    int32_t p_position = 0;
    qz_net::display_role p_role;
    bool p_isempty = true;
};

// Every place of every mainland position in mainland_pos_proto's order, laid out as the camp's
// seats are: a position's holders, then its free places up to its `maxnum`.
std::vector<MainLandPosVo> mainlandPositionSeats(const qz_net::mainland_position_list_s2c& msg);

// A seat of a position list (`Seat`: ForcePosVo for the camp, MainLandPosVo for the mainland):
// the position's icon and name (the camp's also its purchase bonuses), and its holder (a tap
// inspects them) or the empty mark (a tap, with the right to fill the seat, asks for the league
// ranking to pick a league from).
template <class Seat> class PositionListCell : public QVBaseCell {
public:
    std::string_view typeName() const override;
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_data); }
    void onClickName();

private:
    void init();
    bool m_isinit = false;
    std::shared_ptr<Seat> m_data;
};

using CampPositionListCell = PositionListCell<ForcePosVo>;
using MainLandPositionListCell = PositionListCell<MainLandPosVo>;

// One tab's position list: its column titles and a grid of its seats.
template <class Seat, class Msg> class PositionListPanel : public KetravoBehaviour {
public:
    std::string_view typeName() const override;
    void setData(const Msg& msg);
    QVGridList* grid() const { return m_grid.get(); }

private:
    void init();
    engine::Ref<QVGridList> m_grid;
    bool m_isinit = false;
};

using CampPositionListPanel = PositionListPanel<ForcePosVo, qz_net::force_position_list_s2c>;
using MainLandPositionListPanel = PositionListPanel<MainLandPosVo, qz_net::mainland_position_list_s2c>;

class CampPositionListWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    static constexpr int32_t CAMPPOSITION = 0;
    static constexpr int32_t MAINLANDPOSITION = 1;
    using CampList = std::shared_ptr<const qz_net::force_position_list_s2c>;
    using MainLandList = std::shared_ptr<const qz_net::mainland_position_list_s2c>;

    std::string_view typeName() const override { return "CampPositionListWnd"; }
    // The tab and its list (a CampList for tab 0, a MainLandList for tab 1).
    void setData(int32_t tab, const Args& data);
    void onReceCampPositionList(const CampList& list);
    void onReceMainlandPositionList(const MainLandList& list);
    void onSelectTab(int32_t index);
    void updateShowPanel(int32_t index);
    bool getIsReady() const { return readyToDraw(); }

    int32_t currentTab() const { return m_currentTab; }
    CampPositionListPanel* campPanel() const { return m_camppositionpanel.get(); }
    MainLandPositionListPanel* mainlandPanel() const { return m_mainlandpositionpanel.get(); }

private:
    void init();
    void drawWhenReady() override { m_tabbar->SetCrtTabIndex(m_firstTab); }
    // The tab the last opening asked for.
    int32_t m_firstTab = CAMPPOSITION;
    std::unique_ptr<QVIconTab> m_tabbar = std::make_unique<QVIconTab>();
    int32_t m_currentTab = -1;
    engine::Ref<CampPositionListPanel> m_camppositionpanel;
    CampList m_forcepositionlist;
    engine::Ref<MainLandPositionListPanel> m_mainlandpositionpanel;
    MainLandList m_mainlanpositionlist;
    engine::Connections m_subs;
};

// A position the chosen player may be given, with the seats left.
class CampAppointCell : public QVBaseCell {
public:
    std::string_view typeName() const override { return "CampAppointCell"; }
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_data); }
    GridDataId GetDataId() override { return m_data ? GridDataId(int64_t{m_data->p_position}) : GridDataId{}; }
    void onClick();
    std::function<void(int32_t)> p_chooseFunc;

private:
    void init();
    bool m_isinit = false;
    std::shared_ptr<ForcePosLeftVo> m_data;
};

class CampAppointWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    std::string_view typeName() const override { return "CampAppointWnd"; }
    void setData(const qz_net::force_position_left_s2c& msg);
    std::vector<ForcePosLeftVo> getCanAppointData() const { return campAppointList(m_data); }
    // The server decides whether a seat is left.
    void onChoosePosition(int32_t position);
    QVGridList* grid() const { return m_grid.get(); }

private:
    void init();
    void drawWhenReady() override;
    engine::Ref<QVGridList> m_grid;
    std::vector<ForcePosLeftVo> m_data;
    int64_t m_roleId = 0;
};

} // namespace kt
