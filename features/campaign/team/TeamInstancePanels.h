#pragma once
// The team window's lower half and the friend window's rows: the open teams of a level (join one,
// or create a team), the own team by battle position (ready, start, leave or disband, the
// invitation menu) and one invitable friend. The client offers the leader's actions (start, kick,
// move, disband, invite a friend) only to the leader; the server has the last word on all of them.
#include "core/KetravoBehaviour.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "features/campaign/team/TeamInstanceData.h"
#include "ui/grid/QVBaseCell.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace kt {

class QVGridList;

// One open team: its leader, its size and the way in.
class TeamListCell : public QVBaseCell {
public:
    void SetData(const GridData& data) override;
    GridData GetData() override { return m_data; }
    // Joins a team that has room; a full one is refused with a tip.
    void onClickJoin();

    std::shared_ptr<TeamListVo> m_data;

private:
    void bind();
    bool m_bound = false;
};

class TeamListPanel : public KetravoBehaviour {
public:
    static constexpr int32_t BEAUTO = 2; // the buy-tries window opened because a try was missing

    void setData(int32_t levelId, const std::vector<TeamListVo>& teams);
    // The join button of the team at that place of the list (counted from 1), for the tutorial's
    // pointer; none past the end or for an entry scrolled off.
    engine::GameObject* getWidgetByIndex(int index) const;
    // Creates a team when the stamina and the tries allow it.
    void onClickCreate();

    int32_t m_levelId = 0;
    std::vector<std::shared_ptr<TeamListVo>> p_teams;

private:
    void build();
    bool m_built = false;
    engine::Ref<QVGridList> m_grid;
    engine::Connections m_subs;
};

// One battle position of the own team. The leader sees kick (not of themselves) and the moves a
// position allows: up above position 1, down below position 3.
class TeamMemberCell : public KetravoBehaviour {
public:
    void setData(int32_t position, const TeamMemberVo* member, bool viewerIsLeader, int64_t viewerId);
    void onClickKick();
    void onClickUp();
    void onClickDown();
    // Pressing the name asks for the member's profile.
    void onPressName();

    int32_t m_position = 0;
    std::optional<TeamMemberVo> m_member;
    bool p_canKick = false;
    bool p_canUp = false;
    bool p_canDown = false;

private:
    void bind();
    bool m_bound = false;
};

class TeamInfoPanel : public KetravoBehaviour {
public:
    void setData(int32_t levelId, const std::map<int32_t, TeamMemberVo>& members);
    // A member toggles ready (the leader has nothing to ready).
    void onClickReady();
    // The leader starts once every other member is ready; a team short of members is asked first.
    void onClickStart();
    // A member leaves; the leader is asked before the team is disbanded.
    void onClickTeam();
    void onClickInviteMenu();
    void onClickInviteChat(bool isWorld);
    // A tap beside the chat-invitation list closes it.
    void onClickInvBlank();
    // Opens or closes the chat-invitation list, its arrow turning with it.
    void showInviteMenu(bool open);
    // The leader's friend list.
    void onClickInviteFriend();

    int32_t m_levelId = 0;
    std::map<int32_t, TeamMemberVo> m_members;
    bool p_isLeader = false;
    bool p_selfReady = false;
    bool p_allReady = false;
    bool p_menuOpen = false;
    std::array<engine::Ref<TeamMemberCell>, 3> p_cells;

private:
    void bind();
    void draw();
    // Stamina and tries for one more challenge; when short, the way to buy them is opened.
    bool canChallenge() const;
    bool m_bound = false;
};

// A friend the leader may invite; once invited it says so and invites no more.
class TeamInvFriendCell : public QVBaseCell {
public:
    void SetData(const GridData& data) override;
    GridData GetData() override { return m_data; }
    void onClickInvite();
    // A tap on the head frame asks for the friend's profile.
    void onClickHead();

    std::shared_ptr<InvFriendVo> m_data;

private:
    void bind();
    void draw();
    bool m_bound = false;
};

} // namespace kt
