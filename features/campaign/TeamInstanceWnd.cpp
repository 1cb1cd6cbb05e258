#include "features/campaign/TeamInstanceWnd.h"

#include "battle/flow/BattleManager.h"
#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "core/sound/SoundManager.h"
#include "defs/GuideDefine.h"
#include "engine/GameObject.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "features/campaign/TeamInstanceManager.h"
#include "features/chat/ChatManager.h"
#include "features/guide/GuideManager.h"
#include "net/NetWorkManager.h"
#include "tables/field_outpost.h"
#include "tables/wild_map.h"
#include "ui/utils/UIUtils.h"

#include <algorithm>
#include <map>

namespace kt {

namespace {
constexpr int32_t FIRST_REWARD = 1;
constexpr int32_t ITEM_REWARD = 3;
constexpr int32_t NORMAL_CELL = 2;
constexpr int32_t TASK_CELL = 5;
constexpr int32_t GOLD = 4;
constexpr size_t RESOURCE_SLOTS = 3;

engine::GameObject* child(engine::GameObject* root, std::string_view path) {
    return root ? root->findChild(path) : nullptr;
}

void show(engine::GameObject* go, bool on) {
    if (go) {
        go->SetActive(on);
    }
}

void write(engine::GameObject* go, const std::string& text) {
    if (auto* lb = go ? go->GetComponent<engine::ui::UILabel>() : nullptr) {
        lb->setText(text);
    }
}

constexpr std::string_view BONUS_LABELS[] = {"Right/top/addpersent1", "Right/top/addpersent2", "Right/top/addpersent3"};
} // namespace

TeamLevelResources teamLevelResources(int32_t levelId, bool firstClear) {
    std::map<int32_t, int32_t> sums;
    Proto::wild_outpost_rewards_proto::Instance().ListItem([&](const Proto::wild_outpost_rewards_protoItem& r) {
        if (r.outpostId != levelId || r.rewardId < 1 || r.rewardId > 30) {
            return;
        }
        if (r.outposttype == FIRST_REWARD && !firstClear) {
            return;
        }
        sums[r.rewardId] += r.rewardcount;
    });
    TeamLevelResources out;
    out.kinds = static_cast<int32_t>(sums.size());
    // With more kinds than slots, gold gives way.
    const bool skipGold = sums.size() > RESOURCE_SLOTS;
    for (const auto& [type, amount] : sums) {
        if (out.shown.size() == RESOURCE_SLOTS) {
            break;
        }
        if (skipGold && type == GOLD) {
            continue;
        }
        out.shown.emplace_back(type, amount);
    }
    return out;
}

std::vector<std::tuple<int32_t, int32_t, int32_t>> teamLevelRewardCells(int32_t levelId) {
    std::vector<std::tuple<int32_t, int32_t, int32_t>> cells;
    Proto::wild_outpost_rewards_proto::Instance().ListItem([&](const Proto::wild_outpost_rewards_protoItem& r) {
        if (r.outpostId == levelId && r.rewardId != 0 && r.outposttype == ITEM_REWARD) {
            cells.emplace_back(r.rewardId, r.rewardcount, NORMAL_CELL);
        }
    });
    if (const auto* row = Proto::wild_outpost_proto::Instance().Find(int64_t{levelId}); row && row->taskgoodsId != 0) {
        cells.emplace_back(row->taskgoodsId, 1, TASK_CELL);
    }
    return cells;
}

// Team window.

void MutilPlayerInstanceWnd::_Awake() {
    needBg = false;
    CampaignWnd::_Awake();
    engine::GameObject* root = gameObject();
    write(child(root, "Left/chatTips"), UIUtils::lanStr("MULTI_CHAT_WORLD_NOTIFY"));
    write(child(root, "Left/Buzhen/Label"), UIUtils::lanStr("MAIN_UI_TEXT_EMBATTLE"));
    write(child(root, "Right/top/labelshousha"), UIUtils::lanStr("MULTI_REWARD_FIRST_DROP_STR"));
    for (auto path : BONUS_LABELS) {
        show(child(root, path), false);
    }
    show(child(root, "Right/bottom/teamlist"), false);
    show(child(root, "Right/bottom/teaminfo"), false);
    // The close asks the server; the window goes when the server answers.
    if (auto* close = child(root, "Top/btnClose")) {
        engine::ui::UIEventListener::get(close)->onPress = [](engine::GameObject*, bool pressed) {
            if (pressed) {
                return;
            }
            if (Global::soundMgr) {
                Global::soundMgr->playUIEffectSound("back.mp3", false, nullptr);
            }
            mutilPlayerMgr().requestCloseWnd();
        };
    }
    m_isinit = true;
    mutilPlayerMgr().setIsMultting(true);
    if (m_levelId != 0) {
        initWnd(true);
    }
}

void MutilPlayerInstanceWnd::_OnDestroy() {
    if (Global::netWorkMgr) {
        Global::netWorkMgr->removeNetSensitive();
    }
    if (MutilPlayerInstanceManager::hasInstance() || Global::mutilplayerMgr) {
        auto& mgr = mutilPlayerMgr();
        mgr.setIsMultting(false);
        const bool inTeamBattle = Global::battleMgr && Global::battleMgr->p_battleType == BattleType::ONLINE3V1;
        mgr.send_close_wnd(inTeamBattle);
    }
    CampaignWnd::_OnDestroy();
}

void MutilPlayerInstanceWnd::completedOpen() {
    CampaignWnd::completedOpen();
    if (Global::guideMgr) {
        guideManager().TriggerEvent(GuideManager::TriggerType::OpenWnd,
                                    Args{"MutilPlayerInstanceWnd_" + std::to_string(m_levelId)});
    }
}

void MutilPlayerInstanceWnd::toDestory() {
    CampaignWnd::toDestory();
}

void MutilPlayerInstanceWnd::setGo(int32_t levelId, engine::GameObject* titleObj) {
    m_levelId = levelId;
    m_titleObj = titleObj;
    if (m_levelId != 0 && m_isinit) {
        initWnd(true);
    }
    if (m_isopen) {
        mutilPlayerMgr().send_query_list(m_levelId);
    }
}

void MutilPlayerInstanceWnd::initWnd(bool isInit) {
    initUI(isInit);
    refreshData();
}

void MutilPlayerInstanceWnd::initUI(bool isInit) {
    if (isInit) {
        ++p_titleBars;
    }
    const auto& mgr = mutilPlayerMgr();
    const auto* row = Proto::wild_outpost_proto::Instance().Find(int64_t{m_levelId});
    if (!row) {
        LoggerHelper::ErrorF("team window: level {} has no row", m_levelId);
        return;
    }
    // The cost grows with each challenge made today; 64 bits so a large count cannot wrap.
    const int64_t cost = int64_t{row->cost} + int64_t{row->cost_acc} * mgr.getData().getChallengeTimes();
    p_staminaCost = static_cast<int32_t>(std::clamp<int64_t>(cost, INT32_MIN, INT32_MAX));
    isFrist = !mgr.getLevelIsPass(m_levelId);
    m_isopen = true;
    p_notOpen.clear();
    if (row->per_levelid != 0) {
        m_isopen = mgr.getLevelIsPass(row->per_levelid);
        if (!m_isopen) {
            const auto* prev = Proto::wild_outpost_proto::Instance().Find(int64_t{row->per_levelid});
            p_notOpen = UIUtils::lanStr("GROUP_PRE_LEVEL_TIPS", {prev ? prev->name : std::string()});
        }
    }
    engine::GameObject* root = gameObject();
    write(child(root, "Left/title/titleName"), row->name);
    write(child(root, "Left/title/fightLb"), std::to_string(row->battlelevel));
    write(child(root, "Right/top/phynum"), std::to_string(p_staminaCost));
    write(child(root, "Right/top/challengetimesLb"),
          UIUtils::lanStr("MULTI_JOIN_HAD_CHALLENGE_TIME_STR", {std::to_string(mgr.getData().getChallengeTimes())}));
    show(child(root, "Right/top/labelshousha"), isFrist);
    write(child(root, "Right/bottom/notopenlb"), p_notOpen);
    show(child(root, "Right/bottom/notopenlb"), !m_isopen);
    initReward();
}

void MutilPlayerInstanceWnd::initReward() {
    p_resources = teamLevelResources(m_levelId, isFrist);
    m_resrewardnums = p_resources.kinds;
    p_rewardCells = teamLevelRewardCells(m_levelId);
}

void MutilPlayerInstanceWnd::refreshUI() {
    if (m_levelId != 0 && m_isinit) {
        initUI(false);
    }
}

void MutilPlayerInstanceWnd::ResetLevelId(int32_t levelId) {
    if (levelId == m_levelId) {
        return;
    }
    m_levelId = levelId;
    if (m_levelId != 0 && m_isinit) {
        initWnd(false);
    }
}

void MutilPlayerInstanceWnd::refreshData() {
    if (!m_isopen || m_levelId == 0 || !m_isinit) {
        return;
    }
    p_showTeamInfo = p_showTeamList = false;
    const auto& data = mutilPlayerMgr().getData();
    show(child(gameObject(), "Right/bottom/teamlist"), !data.hasTeam());
    show(child(gameObject(), "Right/bottom/teaminfo"), data.hasTeam());
    int32_t teamSize = 0;
    if (data.hasTeam()) {
        p_showTeamInfo = true;
        p_members = data.getTeamMembers();
        switch_chat_channel(ChatChannelType::TEAM);
        teamSize = static_cast<int32_t>(p_members.size());
    } else {
        p_showTeamList = true;
        p_teams = data.getTeamList();
        switch_chat_channel(ChatChannelType::WORLD);
    }
    updateRewardAddPercent(teamSize);
    if (Global::netWorkMgr) {
        Global::netWorkMgr->setNetSensitive();
    }
}

void MutilPlayerInstanceWnd::switch_chat_channel(ChatChannelType type) {
    if (type == m_chatType) {
        return;
    }
    m_chatType = type;
    write(child(gameObject(), "Left/chatTips"),
          UIUtils::lanStr(type == ChatChannelType::WORLD ? "MULTI_CHAT_WORLD_NOTIFY" : "MULTI_CHAT_GROUP_NOTIFY"));
}

void MutilPlayerInstanceWnd::updateRewardAddPercent(int32_t teamnum) {
    if (m_levelId == 0 || !m_isinit) {
        return;
    }
    const int32_t n = std::min(3, m_resrewardnums);
    for (int32_t i = 0; i < 3; ++i) {
        p_bonus[i] = i < n ? std::optional<int32_t>(std::max(0, teamnum - 1) * 100) : std::nullopt;
        engine::GameObject* label = child(gameObject(), BONUS_LABELS[i]);
        show(label, p_bonus[i].has_value());
        if (p_bonus[i]) {
            write(label, UIUtils::lanStr("COMMON_LANGUAGE_ADD_PERSENT_STR", {std::to_string(*p_bonus[i])}));
        }
    }
}

// Friend window.

void MutilPlayerInstanceInvFriendWnd::_Awake() {
    needBg = false;
    CampaignWnd::_Awake();
    m_isinit = true;
    initUI();
}

void MutilPlayerInstanceInvFriendWnd::setData(std::vector<InvFriendVo> list) {
    m_data = std::move(list);
    initUI();
}

void MutilPlayerInstanceInvFriendWnd::initUI() {
    if (!m_data || !m_isinit) {
        return;
    }
    p_showsEmpty = m_data->empty();
    engine::GameObject* empty = child(gameObject(), "noInvLabel");
    write(empty, UIUtils::lanStr("GROUP_INV_NO_FRIEND_STR"));
    show(empty, p_showsEmpty);
}

// Daily box window.

void EveryDayBoxRewardWnd::setBoxId(int32_t boxId, engine::GameObject*) {
    p_boxId = boxId;
    queryOrShowClosed();
}

void EveryDayBoxRewardWnd::queryOrShowClosed() {
    auto& mgr = mutilPlayerMgr();
    p_closedState = !mgr.getBoxIsOpen(p_boxId);
    if (!p_closedState) {
        ++p_queries;
        mgr.send_group_outpost_query_box_c2s(p_boxId);
    }
}

void EveryDayBoxRewardWnd::setSerervData(int32_t leftSec, int32_t needGold) {
    p_leftSec = leftSec;
    p_needGold = needGold;
}

void EveryDayBoxRewardWnd::openSueccess() {
    p_leftSec = -1;
    queryOrShowClosed();
}

} // namespace kt
