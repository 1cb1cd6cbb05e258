#pragma once
// One gathering of the war in detail: its owner (or, at the king city, the leagues taking part),
// its numbered slots with join, move, quit and kick, and for the player's own gathering the
// countdown, the early start and the four counters (win streak and magic with their reserves)
// that the purchase window raises with gold.
#include "core/KetravoBehaviour.h"
#include "engine/Ref.h"
#include "engine/ui/UIForward.h"
#include "features/league_war/LeagueWarData.h"
#include "ui/grid/QVBaseCell.h"
#include "ui/windows/BaseWnd.h"
#include "ui/windows/WndDrawsWhenReady.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kt {

class BaseRoleCell;
class QVGridList;

// What the purchase window is opened with: the gathering, which purchase ("14"/"15" the win
// streak, any other the magic), the current cap or uses and reserve, and the side.
struct LeagueWarBuyTimesWndData {
    LeagueWarBuyTimesWndData(int32_t gatherid, std::string buytag, int32_t currenttimes, int32_t currentsavetimes,
                             bool isattack)
        : p_gatherid(gatherid), p_buytag(std::move(buytag)), p_currenttimes(currenttimes),
          p_currentsavetimes(currentsavetimes), p_isattack(isattack) {}
    int32_t p_gatherid = 0;
    std::string p_buytag;
    int32_t p_currenttimes = 0;
    int32_t p_currentsavetimes = 0;
    bool p_isattack = false;
};

// The four counters of the player's own gathering with an add button each.
class LeagueSelfBuyNode : public KetravoBehaviour, public WndDrawsWhenReady {
public:
    std::string_view typeName() const override { return "LeagueSelfBuyNode"; }
    void setData(int32_t gatherid, int32_t straights, int32_t straight_times, int32_t skill_recovers,
                 int32_t skill_recover_times, bool isattack);
    void initUI();
    void updatestraighttimes();
    void updaterecovertimes();
    void onReveiveStraightTimesUpdata(int32_t straights, int32_t straight_times);
    void onReveiveSkillRecoverTimesUpdata(int32_t skill_recovers, int32_t skill_recover_times);
    bool getIsReady() const { return readyToDraw(); }
    // The add buttons: each opens the purchase of its pair, for the player's current gathering only.
    void onClickAdd(std::string_view tag);

    int32_t straights() const { return m_straights; }
    int32_t skillRecovers() const { return m_skill_recovers; }

private:
    void init();
    void drawWhenReady() override { initUI(); }

    int32_t m_gatherid = 0;
    int32_t m_straights = 0;
    int32_t m_straight_times = 0;
    int32_t m_skill_recovers = 0;
    int32_t m_skill_recover_times = 0;
    bool m_isattack = false;
};

// How many units of a counter and of its reserve to buy, the price, and the purchase.
class LeagueWarBuyTimesWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    std::string_view typeName() const override { return "LeagueWarBuyTimesWnd"; }
    void setData(const LeagueWarBuyTimesWndData& data);
    bool getIsWinTimes() const;
    void updatePrice();
    int32_t getFirstMaxCanBuyCount() const;
    int32_t getSecondMaxBuyCount() const;
    bool getFirstMaxExtentRes() const;
    bool getSecondMaxExtentRes() const;
    void onReduce(bool first, int32_t by);
    void onAdd(bool first, int32_t by);
    void onClickBuy();
    bool getIsReady() const { return readyToDraw(); }

    int32_t firstCount() const { return m_firstbuytimes; }
    int32_t secondCount() const { return m_secondbuytimes; }

private:
    void init();
    void initWnd();
    void drawWhenReady() override { initWnd(); }
    int32_t firstPrice() const;
    int32_t secondPrice() const;
    // Gold is short for one more unit of the row over the current choice.
    bool goldShort(bool first) const;

    std::unique_ptr<LeagueWarBuyTimesWndData> m_data;
    int32_t m_firstbuytimes = 0;
    int32_t m_secondbuytimes = 0;
};

struct LeagueWarCheckTeamRoleCellData {
    bool p_iscanjoin = false;
    int32_t p_cityId = 0;
    int32_t p_gatherid = 0;
    LeagueWarMemberVo p_teamroleData;
    bool p_ishadbought = false;
};

// One slot of a gathering: its number, the member's camp tag and head, and the slot's action.
class LeagueWarCheckTeamRoleCell : public QVBaseCell {
public:
    std::string_view typeName() const override { return "LeagueWarCheckTeamRoleCell"; }
    void SetRoleCellGo(engine::GameObject* rolecellGo, QVGridList* grid);
    void SetData(const GridData& data) override;
    GridData GetData() override { return GridData(m_data); }
    GridDataId GetDataId() override;
    void onUpdateCell(const qz_net::l_war_t_member& member);
    void onClickAction();
    // What the action button offers: 0 none, 1 quit, 2 kick, 3 join (disabled: a held slot).
    enum class Action { None, Quit, Kick, Join, JoinDisabled };
    Action action() const;
    // Built, given its seat and its owner's head layout: it draws only then.
    bool getIsReady() const { return m_isinit && m_data && m_iscellready; }

private:
    void init();
    void updateUI();
    bool hasMember() const;

    bool m_isinit = false;
    bool m_iscellready = false;
    std::shared_ptr<LeagueWarCheckTeamRoleCellData> m_data;
    engine::Ref<BaseRoleCell> m_roleCell;
};

class LeagueWarCheckTeamHeadCell : public KetravoBehaviour, public WndDrawsWhenReady {
public:
    std::string_view typeName() const override { return "LeagueWarCheckTeamHeadCell"; }
    void setData(const LeagueWarGatherHeadVo& data);
    bool getIsReady() const { return readyToDraw(); }

private:
    void drawWhenReady() override;

    std::unique_ptr<LeagueWarGatherHeadVo> m_data;
};

class LeagueWarCheckTeamWnd : public BaseWnd, public WndDrawsWhenReady {
public:
    std::string_view typeName() const override { return "LeagueWarCheckTeamWnd"; }
    void setData(std::shared_ptr<LeagueWarGatherData> data, engine::GameObject* teamrolecellGo,
                 engine::GameObject* buytimesnode, engine::GameObject* rolecellgo);
    void onSelfGatherUpdate(const qz_net::league_war_self_gather_update_s2c& msg);
    void onReveiveStraightTimesUpdata(const qz_net::league_war_update_straight_s2c& msg);
    void onReveiveSkillRecoverTimesUpdata(const qz_net::league_war_update_skill_recover_s2c& msg);
    bool getIsReady() const { return readyToDraw(); }
    void initWnd();
    void initTeamList(bool isfirst);
    void initTeamHead();
    void updateTime();
    void onClickStart();

    const LeagueWarGatherData* data() const { return m_data.get(); }
    LeagueSelfBuyNode* buyNode() const { return m_buytimesnode.get(); }
    QVGridList* grid() const { return m_grid.get(); }
    size_t headCount() const { return m_headcells.size(); }
    int32_t ownSlot() const { return m_ownSlot; }

protected:
    void Update() override;

private:
    void init();
    void drawWhenReady() override { initWnd(); }

    std::shared_ptr<LeagueWarGatherData> m_data;
    engine::Ref<engine::GameObject> m_teamrolecellgo, m_rolecellgo, m_buytimesnodego;
    engine::Ref<LeagueSelfBuyNode> m_buytimesnode;
    engine::Ref<QVGridList> m_grid;
    std::vector<engine::Ref<LeagueWarCheckTeamHeadCell>> m_headcells;
    engine::Ref<engine::GameObject> m_kingtitleGo;
    engine::Vector3 m_gridPos;
    int32_t m_lasttime = 0;
    int32_t m_ownSlot = 0;
};

} // namespace kt
