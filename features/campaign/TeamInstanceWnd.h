#pragma once
// The team instance windows: the team window of one team level (its level, rewards and team bonus,
// the open teams or the own team, a mini chat on the world or the team channel), the list of
// friends the leader may invite, the team field's entrance and the daily team box.
#include "defs/ChatDefine.h"
#include "engine/Signal.h"
#include "features/campaign/CampaignWindows.h"
#include "features/campaign/TeamInstanceData.h"
#include "features/chat/ChatVo.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace kt {

class ChatMiniPanel;
class QVGridList;
class RotateModel;
class TeamInfoPanel;
class TeamListPanel;

// One reward of a level's reward grid: an item or a resource with its count.
class FieldRewardCell : public KetravoBehaviour {
public:
    void setdata(int32_t id, int32_t count, int32_t rewardType, bool isTeam);
    int32_t p_id = 0;
    int32_t p_count = 0;
    int32_t p_rewardType = 0;
    bool p_isTeam = false;
};

// The resources a team level gives (type, amount), as its window shows them: summed by type, first
// clear rewards only before the first clear, ordered by type; `kinds` counts the types found.
struct TeamLevelResources {
    std::vector<std::pair<int32_t, int32_t>> shown; // at most three
    int32_t kinds = 0;
};
TeamLevelResources teamLevelResources(int32_t levelId, bool firstClear);
// The item reward cells of a team level: (item id, count, reward kind).
std::vector<std::tuple<int32_t, int32_t, int32_t>> teamLevelRewardCells(int32_t levelId);

class MutilPlayerInstanceWnd : public CampaignWnd {
public:
    static constexpr float ONEPOSITION = -20, TWOPOSITION = -20, THREEPOSITION = -20;

    std::string_view typeName() const override { return "MutilPlayerInstanceWnd"; }
    void _Awake() override;
    void _OnDestroy() override;
    void completedOpen() override;
    void reOpenWnd(const Args&) override {}
    void toDestory() override;
    void setDepth(int32_t depth) override;

    void setGo(int32_t levelId, engine::GameObject* titleObj);
    void initWnd(bool isInit);
    void initUI(bool isInit);
    void refreshUI();
    void ResetLevelId(int32_t levelId);
    void refreshData();
    void switch_chat_channel(ChatChannelType type);
    void updateRewardAddPercent(int32_t teamnum);
    void addChatInfo(const ChatVoPtr& vo);
    engine::GameObject* getWidgetByIndex(int index) const;

    int32_t m_levelId = 0;
    bool m_isopen = true;
    bool isFrist = true;
    int32_t m_resrewardnums = 0;
    ChatChannelType m_chatType = ChatChannelType::WORLD;
    // What the window shows, read by its widgets and the tests.
    std::string p_notOpen; // the closed-level text, empty while the level is open
    bool p_showTeamList = false;
    bool p_showTeamInfo = false;
    std::vector<TeamListVo> p_teams;
    std::map<int32_t, TeamMemberVo> p_members;
    std::vector<std::optional<int32_t>> p_bonus = std::vector<std::optional<int32_t>>(3); // shown percent
    TeamLevelResources p_resources;
    std::vector<std::tuple<int32_t, int32_t, int32_t>> p_rewardCells;
    int32_t p_staminaCost = 0;
    int32_t p_titleBars = 0;

    engine::Ref<RotateModel> m_rotateModel;
    engine::Ref<ChatMiniPanel> m_chatPanelGroup;
    engine::Ref<ChatMiniPanel> m_chatPanelWorld;
    engine::Ref<ChatMiniPanel> m_chatPanel;
    engine::Ref<TeamListPanel> m_teamlistPanel;
    engine::Ref<TeamInfoPanel> m_teamInfoPanel;
    engine::Ref<engine::GameObject> m_rewardContent;

private:
    void initReward();
    void initRewardCells();
    engine::Ref<engine::GameObject> m_titleObj;
    engine::Ref<engine::GameObject> m_cellTemplateObj;
};

class MutilPlayerInstanceInvFriendWnd : public CampaignWnd {
public:
    std::string_view typeName() const override { return "MutilPlayerInstanceInvFriendWnd"; }
    void _Awake() override;
    void setData(std::vector<InvFriendVo> list);
    void initUI();

    std::optional<std::vector<InvFriendVo>> m_data;
    bool p_showsEmpty = false;
    engine::Ref<QVGridList> m_grild;

private:
    engine::Connections m_subs;
};

class MutilPlayerJoinWnd : public CampaignWnd {
public:
    std::string_view typeName() const override { return "MutilPlayerJoinWnd"; }
    void setField(int32_t fieldId, engine::GameObject*) { p_fieldId = fieldId; }
    int32_t p_fieldId = 0;
};

class EveryDayBoxRewardWnd : public CampaignWnd {
public:
    std::string_view typeName() const override { return "EveryDayBoxRewardWnd"; }
    void setBoxId(int32_t boxId, engine::GameObject* itemCell);
    void setSerervData(int32_t leftSec, int32_t needGold);
    void openSueccess();
    // Opens the box when the player's gold covers what the server asked for it.
    void onClickOpen();

    int32_t p_boxId = 0;
    int32_t p_leftSec = -1;
    int32_t p_needGold = 0;
    int32_t p_queries = 0;
    bool p_closedState = false;

private:
    void queryOrShowClosed();
    bool m_bound = false;
};

} // namespace kt
