#pragma once
// The mainland, the throne of the camp map: the player's mainland position and the camp that holds
// the throne, the five mainland requests, and where each reply goes (the free places open the
// appointment window, the seasons open the history window, the throne's holder enters the king
// scene). The position list itself belongs to the camp's position window, which the camp manager
// answers.
#include "core/Args.h"
#include "core/BaseManager.h"
#include "defs/WndNameDefine.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "features/camp/CampPositionWnds.h"
#include "net/ManagerPacket.h"
#include "protocol/mainland.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/WndDrawsWhenReady.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kt {

class MainLandManager;
class MainLandAppointWnd;
class MainLandHistoryWnd;
class QVGridList;

// Both fields stay 0 until the first init message.
struct MainLandData {
    int32_t p_position = 0;
    int32_t p_god_force = 0;
};

// One season of the throne's history, or the running season's placeholder (no data).
struct MainLandEpicVo {
    explicit MainLandEpicVo(const qz_net::epic& e)
        : p_season(e.season), p_server_name(e.server_name), p_god(e.god), p_force_medal(e.force_medal),
          p_unity_timestamp(e.unity_timestamp), p_ishavedata(true) {}
    explicit MainLandEpicVo(int32_t season) : p_season(season) {}
    // "yy/MM/dd" of the day the season was decided (UTC); empty for the placeholder.
    std::string getShowTime() const;

    int32_t p_season = 0;
    std::string p_server_name;
    qz_net::display_role p_god;
    int32_t p_force_medal = 0;
    int32_t p_unity_timestamp = 0;
    bool p_ishavedata = false;
};

// The free places of one mainland position.
struct MainLandLeftPosLeftVo {
    explicit MainLandLeftPosLeftVo(const qz_net::league_pos_left& l)
        : p_position(l.position), p_left_count(l.left_count) {}
    MainLandLeftPosLeftVo(int32_t position, int32_t leftCount) : p_position(position), p_left_count(leftCount) {}
    int32_t p_position = 0;
    int32_t p_left_count = 0;
};

// The appointment list: the positions by their table order (positions without a row last, ties
// in the message's order), then MEMBER, which takes a position away.
std::vector<MainLandLeftPosLeftVo> mainlandAppointList(const std::vector<MainLandLeftPosLeftVo>& left);
// The history list: the seasons ascending, then the running season numbered one past the count of
// records (not past the highest season).
std::vector<MainLandEpicVo> mainlandHistoryList(const qz_net::mainland_epic_s2c& msg);

class MainLandPacket : public ManagerPacket<MainLandManager> {
public:
    explicit MainLandPacket(MainLandManager* mgr);
    void send_mainland_query_position_left_c2s(int64_t roleid);
    void send_mainland_position_appoint_c2s(int64_t roleid, int32_t position);
    void send_mainland_position_list_c2s();
    void send_mainland_epic_c2s();
    void send_mainland_query_god_c2s();
};

class MainLandManager : public BaseManager<MainLandManager>, public engine::Anchored {
public:
    MainLandManager();
    ~MainLandManager() override;

    int32_t getPosition() const { return m_data.p_position; }
    bool getIsKing() const { return m_data.p_position == 1; }
    int32_t getGodForce() const { return m_data.p_god_force; }
    // The name of position 1; empty without its row (logged).
    static std::string getKingStr();

    void send_mainland_query_position_left_c2s(int64_t roleid) {
        m_packet.send_mainland_query_position_left_c2s(roleid);
    }
    void send_mainland_position_appoint_c2s(int64_t roleid, int32_t position) {
        m_packet.send_mainland_position_appoint_c2s(roleid, position);
    }
    void send_mainland_position_list_c2s() { m_packet.send_mainland_position_list_c2s(); }
    void send_mainland_epic_c2s() { m_packet.send_mainland_epic_c2s(); }
    void send_mainland_query_god_c2s() { m_packet.send_mainland_query_god_c2s(); }

    void recv_mainland_init_s2c(const qz_net::mainland_init_s2c& msg);
    void recv_mainland_reinit_s2c(const qz_net::mainland_reinit_s2c& msg);
    void recv_mainland_position_left_s2c(const qz_net::mainland_position_left_s2c& msg);
    void recv_mainland_position_appoint_success_s2c(const qz_net::mainland_position_appoint_success_s2c& msg);
    void recv_mainland_position_update_s2c(const qz_net::mainland_position_update_s2c& msg);
    void recv_mainland_god_force_update_s2c(const qz_net::mainland_god_force_update_s2c& msg);
    void recv_mainland_epic_s2c(const qz_net::mainland_epic_s2c& msg);
    void recv_mainland_god_s2c(const qz_net::mainland_god_s2c& msg);

    engine::Ref<MainLandAppointWnd> m_appointwnd;
    engine::Ref<MainLandHistoryWnd> m_historywnd;

private:
    MainLandPacket m_packet;
    MainLandData m_data;
};

// A position the king may give the chosen member (MEMBER takes the position away).
class MainLandAppointCell : public QVBaseCell {
public:
    std::string_view typeName() const override { return "MainLandAppointCell"; }
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_data); }
    GridDataId GetDataId() override { return m_data ? GridDataId(int64_t{m_data->p_position}) : GridDataId{}; }
    void onClick();
    std::function<void(int32_t)> p_chooseFunc;

private:
    void init();
    bool is_init = false;
    std::shared_ptr<MainLandLeftPosLeftVo> m_data;
};

class MainLandAppointWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    std::string_view typeName() const override { return "MainLandAppointWnd"; }
    void setData(std::shared_ptr<const qz_net::mainland_position_left_s2c> msg);
    // The server decides whether a place is left; a full position is asked for as well.
    void onChoosePosition(int32_t position);
    bool getIsReady() const { return readyToDraw(); }
    int64_t roleId() const { return m_roleId; }
    QVGridList* grid() const { return m_grid.get(); }

private:
    void init();
    void drawWhenReady() override;
    std::vector<MainLandLeftPosLeftVo> m_data;
    int64_t m_roleId = 0;
    engine::Ref<QVGridList> m_grid;
};

// One season: its king, force medals and date, or the "undecided" / "under way" line.
class MainLandHistoryCell : public QVBaseCell {
public:
    std::string_view typeName() const override { return "MainLandHistoryCell"; }
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_data); }
    GridDataId GetDataId() override { return m_data ? GridDataId(int64_t{m_data->p_season}) : GridDataId{}; }

private:
    void init();
    bool m_isinit = false;
    std::shared_ptr<MainLandEpicVo> m_data;
};

class MainLandHistoryWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    std::string_view typeName() const override { return "MainLandHistoryWnd"; }
    void setData(std::shared_ptr<const qz_net::mainland_epic_s2c> msg);
    bool getIsReady() const { return readyToDraw(); }
    QVGridList* grid() const { return m_grid.get(); }

private:
    void init();
    void drawWhenReady() override;
    std::shared_ptr<const qz_net::mainland_epic_s2c> m_data;
    engine::Ref<QVGridList> m_grid;
};

} // namespace kt
