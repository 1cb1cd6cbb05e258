#pragma once
// The team instance windows: the team window of one team level (its level, rewards and team bonus,
// the open teams or the own team, a mini chat on the world or the team channel), the list of
// friends the leader may invite, the team field's entrance and the daily team box.
#include "defs/ChatDefine.h"
#include "engine/Signal.h"
#include "features/campaign/CampaignWindows.h"
#include "features/campaign/team/FieldRewardCell.h"
#include "features/campaign/team/TeamInstanceData.h"
#include "features/chat/ChatVo.h"

#include <cstdint>
#include <limits>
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

    void setGo(int32_t levelId);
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

// A field's entrance: the field's name, the range of its outposts' levels, the model of its
// strongest outpost, its random drops, and the way in once the lord's level allows it.
class MutilPlayerJoinWnd : public CampaignWnd {
public:
    static constexpr int32_t PER_ROW = 4;

    std::string_view typeName() const override { return "MutilPlayerJoinWnd"; }
    void _Awake() override;
    void setField(int32_t fieldId, engine::GameObject* itemCell);
    void onJoinClick();
    void onPressClose();

    int32_t m_fieldId = 0;
    engine::Ref<engine::GameObject> m_itemCell;
    int32_t m_minLevel = std::numeric_limits<int32_t>::max();
    int32_t m_maxLevel = std::numeric_limits<int32_t>::min();
    int32_t m_maxModel = 0;
    std::vector<int32_t> m_reward;
    // The drop icons as placed, and the scroll container's size.
    std::vector<engine::Ref<engine::GameObject>> p_icons;
    std::pair<int32_t, int32_t> p_containerSize;

private:
    void build();
    void draw();
    engine::Ref<RotateModel> m_model;
    engine::Ref<QVGridList> m_scroll;
};

// A daily team box of a field: its name, rewards and state. Locked until its team level is
// passed; then the server says how long it waits and what opening it costs, and the window counts
// the wait down itself, once a second, switching to the open state without asking again.
class EveryDayBoxRewardWnd : public CampaignWnd {
public:
    std::string_view typeName() const override { return "EveryDayBoxRewardWnd"; }
    void setBoxId(int32_t boxId, engine::GameObject* itemCell);
    void setSerervData(int32_t leftSec, int32_t needGold);
    void openSueccess();
    void Update() override;

    void onGetReward();
    void onGetRewardUseGold() { onGetReward(); }
    void onPressCloseWnd();

    int32_t m_boxId = 0;
    engine::Ref<engine::GameObject> m_itemcellgo;
    int32_t m_needRes = 0;
    int32_t m_startLeftTime = 0;
    float m_curTime = 0.0f;
    float m_lastTime = 0.0f;
    bool m_timeStop = false; // the waiting time runs
    // The seconds left as last drawn.
    int32_t p_leftSec = 0;
    std::vector<engine::Ref<BoxRewardCell>> p_rewardCells;

private:
    void drawWhenReady() override {
        initRewardCells();
        initBottom();
    }
    void build();
    void initRewardCells();
    void initBottom();
    void hidePanels();
    void showLocked();
    bool levelPassed() const;
    void drawLeft(int32_t left);
    float now() const;
};

} // namespace kt
