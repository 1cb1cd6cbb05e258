/*
 * Runs the team instance window with its rewards, team panels and chat, the window that lists
 * friends to invite, and the daily box window. The team window's level and widgets can come in
 * either order, so _Awake and setGo each start initWnd only once both are there. There initUI
 * derives cost, lock state and rewards from the tables, then refreshData picks the team list or
 * the team info from the shared manager's data. The friend window waits in the same way for its
 * list and widgets, while the box window queries the server and shows its button when
 * setSerervData is called.
 */
#include "features/campaign/TeamInstanceWnd.h"

#include "battle/flow/BattleManager.h"
#include "core/Global.h"
#include "core/log/LoggerHelper.h"
#include "core/sound/SoundManager.h"
#include "defs/AttrKeyDefine.h"
#include "defs/GuideDefine.h"
#include "defs/ResourceTypeDefine.h"
#include "defs/RoleUtil.h"
#include "defs/WndNameDefine.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "features/campaign/TeamInstanceManager.h"
#include "features/campaign/TeamInstancePanels.h"
#include "features/campaign/TeamInstanceWidgets.h"
#include "features/chat/ChatManager.h"
#include "features/chat/ChatMiniPanel.h"
#include "features/guide/GuideManager.h"
#include "features/mainui/ResourceBars.h"
#include "features/player/MainCharManager.h"
#include "features/settings/TipsManager.h"
#include "net/NetWorkManager.h"
#include "tables/field_outpost.h"
#include "tables/wild_map.h"
#include "ui/grid/GridSetup.h"
#include "ui/grid/QVGridList.h"
#include "ui/utils/UIUtils.h"
#include "ui/utils/WidgetAccess.h"
#include "world/model/UIModelShow.h"

#include <algorithm>
#include <map>

namespace kt {

using namespace team_ui;

namespace {
constexpr int32_t FIRST_REWARD = 1;
constexpr int32_t ITEM_REWARD = 3;
constexpr int32_t NORMAL_CELL = 2;
constexpr int32_t TASK_CELL = 5;
constexpr int32_t GOLD = 4;
constexpr size_t RESOURCE_SLOTS = 3;

constexpr std::string_view BONUS_LABELS[] = {"Right/top/addpersent1", "Right/top/addpersent2", "Right/top/addpersent3"};
constexpr std::string_view RES_ICONS[] = {"Right/top/goldsp", "Right/top/expsp", "Right/top/xuefensp"};
constexpr std::string_view RES_LABELS[] = {"Right/top/goldnum", "Right/top/expnum", "Right/top/xuefennum"};
constexpr int32_t TIP_OFFSET_Y = -80;
constexpr int32_t CHAT_LINES = 4;
constexpr int32_t CHAT_CONTENT_HEIGHT = 120;
constexpr int32_t PHYSICAL = 6;
constexpr int32_t MONEY = 3;

void openByName(std::string_view name) {
    if (Global::popWndMgr) {
        Global::popWndMgr->open(name, {});
    }
}

// Null when the background object is absent, which is why the window tests m_chatPanel before each
// use.
ChatMiniPanel* attachChat(engine::GameObject* bg, ChatChannelType channel) {
    if (!bg) {
        return nullptr;
    }
    auto* panel = bg->GetOrAddComponent<ChatMiniPanel>();
    panel->m_needTip = false;
    panel->MaxShowNum = CHAT_LINES;
    panel->ContentHeight = CHAT_CONTENT_HEIGHT;
    panel->init(0, 0, channel, true);
    return panel;
}
} // namespace

TeamLevelResources teamLevelResources(int32_t levelId, bool firstClear) {
    // Several rows of one reward id add up to a single amount. The map is ordered by id, so the
    // slots fill in ascending id whatever the row order in the table.
    std::map<int32_t, int32_t> sums;
    Proto::wild_outpost_rewards_proto::Instance().ListItem([&](const Proto::wild_outpost_rewards_protoItem& r) {
        // Only reward ids 1 to 30 count as resources here; rows with other ids are left to
        // teamLevelRewardCells.
        if (r.outpostId != levelId || r.rewardId < 1 || r.rewardId > 30) {
            return;
        }
        // First-clear rows add to the sums only while the level has not been passed, so the same
        // level can show smaller amounts, or fewer kinds, afterwards.
        if (r.outposttype == FIRST_REWARD && !firstClear) {
            return;
        }
        sums[r.rewardId] += r.rewardcount;
    });
    TeamLevelResources out;
    // Counted before the cut to the slots, so it can exceed shown.size(); updateRewardAddPercent
    // caps it at 3 again.
    out.kinds = static_cast<int32_t>(sums.size());
    // With more kinds than slots, gold gives way.
    const bool skipGold = sums.size() > RESOURCE_SLOTS;
    // Kinds 2, 3, 4 and 6 make four, so gold (4) is skipped and 2, 3 and 6 are shown. Kinds 3, 4
    // and 6 fit, and gold stays. Gold is dropped only when at least four kinds exist, so all three
    // slots are still filled.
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
        // Unlike the resource sums, these rows are not merged: two rows with the same reward give
        // two cells.
        if (r.outpostId == levelId && r.rewardId != 0 && r.outposttype == ITEM_REWARD) {
            cells.emplace_back(r.rewardId, r.rewardcount, NORMAL_CELL);
        }
    });
    // The task item comes from the level's own row, not the rewards table, and goes last with a
    // fixed count of 1.
    if (const auto* row = Proto::wild_outpost_proto::Instance().Find(int64_t{levelId}); row && row->taskgoodsId != 0) {
        cells.emplace_back(row->taskgoodsId, 1, TASK_CELL);
    }
    return cells;
}

// Reward cells.

void FieldRewardCell::setdata(int32_t id, int32_t count, int32_t rewardType, bool isTeam) {
    p_id = id;
    p_count = count;
    p_rewardType = rewardType;
    p_isTeam = isTeam;
    write(widget::childAt(gameObject(), "numLb"), std::to_string(count));
}

// Team window.

void MutilPlayerInstanceWnd::_Awake() {
    needBg = false;
    CampaignWnd::_Awake();
    engine::GameObject* root = gameObject();
    write(widget::childAt(root, "Left/chatTips"), UIUtils::lanStr("MULTI_CHAT_WORLD_NOTIFY"));
    write(widget::childAt(root, "Left/Buzhen/Label"), UIUtils::lanStr("MAIN_UI_TEXT_EMBATTLE"));
    write(widget::childAt(root, "Right/top/labelshousha"), UIUtils::lanStr("MULTI_REWARD_FIRST_DROP_STR"));
    // All slots start hidden. initReward later shows the icons and amounts that are filled, and
    // updateRewardAddPercent the bonus labels.
    for (size_t i = 0; i < RESOURCE_SLOTS; ++i) {
        widget::show(widget::childAt(root, RES_ICONS[i]), false);
        widget::show(widget::childAt(root, RES_LABELS[i]), false);
        widget::show(widget::childAt(root, BONUS_LABELS[i]), false);
    }
    widget::show(widget::childAt(root, "Right/bottom/teamlist"), false);
    widget::show(widget::childAt(root, "Right/bottom/teaminfo"), false);
    if (auto* model = widget::childAt(root, "Left/rolemodel")) {
        m_rotateModel = model->GetOrAddComponent<RotateModel>();
        m_rotateModel->p_needaction = false;
    }
    m_rewardContent = widget::childAt(root, "Right/top/rewardGrid");
    m_cellTemplateObj = widget::childAt(root, "Right/top/rewardCell");
    // The template itself stays hidden; initRewardCells activates each copy it makes.
    widget::show(m_cellTemplateObj.get(), false);
    if (auto* list = widget::childAt(root, "Right/bottom/teamlist")) {
        m_teamlistPanel = list->GetOrAddComponent<TeamListPanel>();
    }
    if (auto* info = widget::childAt(root, "Right/bottom/teaminfo")) {
        m_teamInfoPanel = info->GetOrAddComponent<TeamInfoPanel>();
    }
    // Set once the reward grid and team panels are looked up, and before the initWnd call further
    // down: refreshData returns at once while this is false, which would leave the team panels
    // unfilled.
    m_isinit = true;
    m_chatPanelGroup = attachChat(widget::childAt(root, "Left/chatBgSpGroup"), ChatChannelType::TEAM);
    m_chatPanelWorld = attachChat(widget::childAt(root, "Left/chatBgSpWorld"), ChatChannelType::WORLD);
    // The window starts on world chat, matching the tip text written above; switch_chat_channel
    // changes panel, tip and type together later.
    m_chatPanel = m_chatPanelWorld;
    widget::show(widget::childAt(root, "Left/chatBgSpGroup"), false);
    // The close asks the server; the window goes when the server answers.
    onRelease(widget::childAt(root, "Top/btnClose"), [] {
        if (Global::soundMgr) {
            Global::soundMgr->playUIEffectSound("back.mp3", false, nullptr);
        }
        mutilPlayerMgr().requestCloseWnd();
    });
    onRelease(widget::childAt(root, "Left/PacketBtn"), [] { openByName(WndNameDefine::ITEM_WND_NAME); });
    onRelease(widget::childAt(root, "Left/Buzhen"), [] { openByName(WndNameDefine::EMBATTLE_WND_NAME); });
    // _OnDestroy sets this back to false.
    mutilPlayerMgr().setIsMultting(true);
    // setGo may have run before the widgets existed. It then only stored the level, and the build
    // it skipped happens here.
    if (m_levelId != 0) {
        initWnd(true);
    }
    const std::string colon = UIUtils::lanStr("Common_ChineseMaohao_STR");
    write(widget::childAt(root, "Right/top/Label1"), UIUtils::lanStr("MULTI_JOIN_WND_REWARD_STR") + colon);
    write(widget::childAt(root, "Right/top/Label2"), UIUtils::lanStr("MULTI_JOIN_WND_DROP_STR") + colon);
    write(widget::childAt(root, "Right/top/Label3"), UIUtils::lanStr("MULTI_JOIN_WND_APCOST_STR") + colon);
    write(widget::childAt(root, "Left/PacketBtn/Label"), UIUtils::lanStr("NEW_MAINUI_PACKET_BTN_STR"));
}

void MutilPlayerInstanceWnd::_OnDestroy() {
    // Counterpart of the setNetSensitive call in refreshData.
    if (Global::netWorkMgr) {
        Global::netWorkMgr->removeNetSensitive();
    }
    // mutilPlayerMgr() is called only when a manager is registered or already exists, so the
    // teardown does not ask for one that is not there.
    if (MutilPlayerInstanceManager::hasInstance() || Global::mutilplayerMgr) {
        auto& mgr = mutilPlayerMgr();
        mgr.setIsMultting(false);
        // The close call tells whether the current battle is an online 3v1, so leaving for a team
        // battle can be told from simply closing the window.
        const bool inTeamBattle = Global::battleMgr && Global::battleMgr->p_battleType == BattleType::ONLINE3V1;
        mgr.send_close_wnd(inTeamBattle);
    }
    CampaignWnd::_OnDestroy();
}

void MutilPlayerInstanceWnd::completedOpen() {
    CampaignWnd::completedOpen();
    // The event name carries the level: level 12 gives "MutilPlayerInstanceWnd_12", so a guide
    // step can wait for one particular level.
    if (Global::guideMgr) {
        guideManager().TriggerEvent(GuideManager::TriggerType::OpenWnd,
                                    Args{"MutilPlayerInstanceWnd_" + std::to_string(m_levelId)});
    }
}

void MutilPlayerInstanceWnd::toDestory() {
    // A reward icon opens its tip on press and closes it on release. If the window goes while the
    // icon is still held, that release may not come, so the tip is closed here.
    tipsManager().DirectCloseItemTip();
    CampaignWnd::toDestory();
}

void MutilPlayerInstanceWnd::setDepth(int32_t depth) {
    CampaignWnd::setDepth(depth);
    // The team list scrolls in a panel with a depth of its own, which has to follow the window's
    // and stay one above it to be drawn over it.
    if (auto* clip = widget::childAt(gameObject(), "Right/bottom/teamlist/ListPanel")) {
        if (auto* panel = clip->GetComponent<engine::ui::UIPanel>()) {
            panel->setDepth(depth + 1);
        }
    }
}

void MutilPlayerInstanceWnd::setGo(int32_t levelId, engine::GameObject* titleObj) {
    m_levelId = levelId;
    // Stored before initWnd, because initUI clones the title bar from it.
    m_titleObj = titleObj;
    if (m_levelId != 0 && m_isinit) {
        initWnd(true);
    }
    // When the build above has run, m_isopen is fresh from initUI. No team list is requested for a
    // locked level.
    if (m_isopen) {
        mutilPlayerMgr().send_query_list(m_levelId);
    }
}

void MutilPlayerInstanceWnd::initWnd(bool isInit) {
    if (m_rotateModel) {
        if (const auto* row = Proto::wild_outpost_proto::Instance().Find(int64_t{m_levelId})) {
            m_rotateModel->setDataWithRateType(row->model_id, 2, nullptr, 0, nullptr);
        }
    }
    // The order matters: initUI sets m_isopen and, through initReward, m_resrewardnums.
    // refreshData needs the first to decide whether it runs at all, and the second for the number
    // of bonus labels.
    initUI(isInit);
    refreshData();
}

void MutilPlayerInstanceWnd::initUI(bool isInit) {
    engine::GameObject* root = gameObject();
    // Each pass through here clones another title bar into the slot. refreshUI and ResetLevelId
    // therefore pass false and keep the bar they have.
    if (isInit) {
        ++p_titleBars;
        engine::GameObject* slot = widget::childAt(root, "Top/BuyTitle");
        if (slot && m_titleObj) {
            engine::GameObject* bar = engine::Instantiate(m_titleObj.get(), slot);
            bar->SetActive(true);
            bar->GetOrAddComponent<TopTitle>()->setResType(PHYSICAL, MONEY, GOLD, false, 0);
        }
    }
    const auto& mgr = mutilPlayerMgr();
    const auto* row = Proto::wild_outpost_proto::Instance().Find(int64_t{m_levelId});
    if (!row) {
        LoggerHelper::ErrorF("team window: level {} has no row", m_levelId);
        return;
    }
    // The cost grows with each challenge made today; 64 bits so a large count cannot wrap.
    const int64_t cost = int64_t{row->cost} + int64_t{row->cost_acc} * mgr.getData().getChallengeTimes();
    // With cost 6, cost_acc 2 and 3 challenges made, the price is 6 + 2 * 3 = 12. The clamp brings
    // the sum into the 32-bit range, so the cast cannot change its value.
    p_staminaCost = static_cast<int32_t>(std::clamp<int64_t>(cost, INT32_MIN, INT32_MAX));
    // Read by initReward at the end of this method, so it has to be set before that call.
    isFrist = !mgr.getLevelIsPass(m_levelId);
    m_isopen = true;
    p_notOpen.clear();
    // per_levelid 0 marks a level with nothing before it, which is open from the start. Otherwise
    // the level opens once the one before it is passed, and the tip names that level.
    if (row->per_levelid != 0) {
        m_isopen = mgr.getLevelIsPass(row->per_levelid);
        if (!m_isopen) {
            const auto* prev = Proto::wild_outpost_proto::Instance().Find(int64_t{row->per_levelid});
            p_notOpen = UIUtils::lanStr("GROUP_PRE_LEVEL_TIPS", {prev ? prev->name : std::string()});
        }
    }
    if (engine::GameObject* name = widget::childAt(root, "Left/title/titleName")) {
        // The text is written first because write adds a UILabel when the object has none; the
        // colouring after it then has a label to work on.
        write(name, row->name);
        RoleUtil::setRoleNameByQuality(name->GetComponent<engine::ui::UILabel>(), row->color_type);
    }
    write(widget::childAt(root, "Left/title/fightLb"), std::to_string(row->battlelevel));
    write(widget::childAt(root, "Right/top/phynum"), std::to_string(p_staminaCost));
    write(widget::childAt(root, "Right/top/challengetimesLb"),
          UIUtils::lanStr("MULTI_JOIN_HAD_CHALLENGE_TIME_STR", {std::to_string(mgr.getData().getChallengeTimes())}));
    // The first-drop label follows the same flag that lets first-clear rows into the resource
    // sums.
    widget::show(widget::childAt(root, "Right/top/labelshousha"), isFrist);
    write(widget::childAt(root, "Right/bottom/notopenlb"), p_notOpen);
    widget::show(widget::childAt(root, "Right/bottom/notopenlb"), !m_isopen);
    initReward();
}

void MutilPlayerInstanceWnd::initReward() {
    p_resources = teamLevelResources(m_levelId, isFrist);
    m_resrewardnums = p_resources.kinds;
    engine::GameObject* root = gameObject();
    for (size_t i = 0; i < RESOURCE_SLOTS; ++i) {
        engine::GameObject* icon = widget::childAt(root, RES_ICONS[i]);
        engine::GameObject* amount = widget::childAt(root, RES_LABELS[i]);
        // Slots past the last kind are hidden again, since the window can change level and would
        // otherwise keep the icons of the one before.
        const bool filled = i < p_resources.shown.size();
        widget::show(icon, filled);
        widget::show(amount, filled);
        if (!filled) {
            continue;
        }
        const auto [type, value] = p_resources.shown[i];
        write(amount, std::to_string(value));
        if (auto* sp = icon ? icon->GetOrAddComponent<engine::ui::UISprite>() : nullptr) {
            sp->setSpriteName(ResourceTypeDefine::getRespath(type));
        }
        if (icon) {
            // Assigning onPress replaces the handler of an earlier build, so rebuilding does not
            // stack tips. The type is captured by value and stays valid after p_resources is
            // replaced.
            engine::ui::UIEventListener::get(icon)->onPress = [type = type](engine::GameObject* go, bool pressed) {
                if (pressed) {
                    tipsManager().DirectOpenItemTip(type, go, TIP_OFFSET_Y);
                } else {
                    tipsManager().DirectCloseItemTip();
                }
            };
        }
    }
    initRewardCells();
}

void MutilPlayerInstanceWnd::initRewardCells() {
    p_rewardCells = teamLevelRewardCells(m_levelId);
    engine::GameObject* grid = m_rewardContent.get();
    if (!grid) {
        return;
    }
    // The children are gathered first, because destroying them while walking by index would shift
    // the ones still to come. They have to be gone before the layout runs below, or it would place
    // old and new cells together.
    std::vector<engine::GameObject*> old;
    for (size_t i = 0; i < grid->childCount(); ++i) {
        old.push_back(grid->child(i));
    }
    for (engine::GameObject* go : old) {
        engine::Object::DestroyImmediate(go);
    }
    if (m_cellTemplateObj) {
        for (const auto& [id, count, kind] : p_rewardCells) {
            engine::GameObject* cell = engine::Instantiate(m_cellTemplateObj.get(), grid);
            cell->SetActive(true);
            cell->transform()->setLocalScale(engine::Vector3::one());
            cell->GetOrAddComponent<FieldRewardCell>()->setdata(id, count, kind, true);
        }
    }
    if (auto* layout = grid->GetComponent<engine::ui::UIGrid>()) {
        layout->reposition();
    }
    // A short row sits at the grid's fixed start; a longer one keeps where the layout put it.
    const size_t n = p_rewardCells.size();
    // n - 1 picks the position, so two cells use TWOPOSITION. The lower bound matters: n is
    // unsigned, and with no cells n - 1 would wrap to a huge index. Only x changes; y and z are
    // kept.
    if (n >= 1 && n <= 3) {
        constexpr float X[] = {ONEPOSITION, TWOPOSITION, THREEPOSITION};
        engine::Vector3 pos = grid->transform()->localPosition();
        pos.x = X[n - 1];
        grid->transform()->setLocalPosition(pos);
    }
    // A level without a row in this table has no extra percentage, and its label is hidden.
    const auto* bonus = Proto::multiply_outpost_reward_add_percent_proto::Instance().Find(int64_t{m_levelId});
    engine::GameObject* bonusLb = widget::childAt(gameObject(), "Right/top/percentaddLb");
    widget::show(bonusLb, bonus != nullptr);
    if (bonus) {
        write(bonusLb, UIUtils::lanStr("MULTIPLAY_ADD_PERCENT_TIP_STR", {std::to_string(bonus->addpercent)}));
    }
}

void MutilPlayerInstanceWnd::refreshUI() {
    if (m_levelId != 0 && m_isinit) {
        // Redraws the level's texts and rewards only. The team panels and bonus labels change
        // through refreshData.
        initUI(false);
    }
}

void MutilPlayerInstanceWnd::ResetLevelId(int32_t levelId) {
    // The same level again is no change, which spares rebuilding the model and the reward cells.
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
    // Exactly one of the two panels is visible, chosen by whether the player has a team.
    widget::show(widget::childAt(gameObject(), "Right/bottom/teamlist"), !data.hasTeam());
    widget::show(widget::childAt(gameObject(), "Right/bottom/teaminfo"), data.hasTeam());
    int32_t teamSize = 0;
    if (data.hasTeam()) {
        p_showTeamInfo = true;
        p_members = data.getTeamMembers();
        if (m_teamInfoPanel) {
            m_teamInfoPanel->setData(m_levelId, p_members);
        }
        switch_chat_channel(ChatChannelType::TEAM);
        teamSize = static_cast<int32_t>(p_members.size());
    } else {
        p_showTeamList = true;
        p_teams = data.getTeamList();
        if (m_teamlistPanel) {
            m_teamlistPanel->setData(m_levelId, p_teams);
        }
        switch_chat_channel(ChatChannelType::WORLD);
    }
    // Without a team the size stays 0, which gives the same 0 percent as a team of one.
    updateRewardAddPercent(teamSize);
    if (Global::netWorkMgr) {
        Global::netWorkMgr->setNetSensitive();
    }
}

void MutilPlayerInstanceWnd::switch_chat_channel(ChatChannelType type) {
    // refreshData calls this on each run. Without the early return, an update within the same
    // channel would clear the chat and fill it again.
    if (type == m_chatType) {
        return;
    }
    if (m_chatPanel) {
        m_chatPanel->clearChatInfo(ChatChannelType::NULL_);
        widget::show(m_chatPanel->gameObject(), false);
    }
    const bool world = type == ChatChannelType::WORLD;
    write(widget::childAt(gameObject(), "Left/chatTips"),
          UIUtils::lanStr(world ? "MULTI_CHAT_WORLD_NOTIFY" : "MULTI_CHAT_GROUP_NOTIFY"));
    m_chatPanel = world ? m_chatPanelWorld : m_chatPanelGroup;
    // Only world chat is refilled from the chat manager, with at most MaxShowNum lines. The team
    // panel gets its lines one by one through addChatInfo.
    if (world && m_chatPanel) {
        m_chatPanel->clearChatInfo(ChatChannelType::NULL_);
        for (const ChatVoPtr& vo : chatManager().getLastMainUIData(ChatChannelType::WORLD, m_chatPanel->MaxShowNum)) {
            m_chatPanel->addChatInfo(vo);
        }
    }
    if (m_chatPanel) {
        widget::show(m_chatPanel->gameObject(), true);
    }
    // Kept in step with m_chatPanel, since addChatInfo compares a line's type with this before
    // adding it to that panel.
    m_chatType = type;
}

void MutilPlayerInstanceWnd::addChatInfo(const ChatVoPtr& vo) {
    // Lines of the other channel are dropped here. World lines missed during team chat can come
    // back through the refill in switch_chat_channel.
    if (vo && m_chatPanel && vo->type == m_chatType) {
        m_chatPanel->addChatInfo(vo);
    }
}

engine::GameObject* MutilPlayerInstanceWnd::getWidgetByIndex(int index) const {
    return m_teamlistPanel ? m_teamlistPanel->getWidgetByIndex(index) : nullptr;
}

void MutilPlayerInstanceWnd::updateRewardAddPercent(int32_t teamnum) {
    if (m_levelId == 0 || !m_isinit) {
        return;
    }
    // One label per visible resource slot: with two kinds the third label gets no value and is
    // hidden.
    const int32_t n = std::min(3, m_resrewardnums);
    for (int32_t i = 0; i < 3; ++i) {
        // Each member beyond the first adds 100 percent: a team of 3 gives (3 - 1) * 100 = 200.
        // The max keeps team size 0 at 0 instead of -100.
        p_bonus[i] = i < n ? std::optional<int32_t>(std::max(0, teamnum - 1) * 100) : std::nullopt;
        engine::GameObject* label = widget::childAt(gameObject(), BONUS_LABELS[i]);
        widget::show(label, p_bonus[i].has_value());
        if (p_bonus[i]) {
            write(label, UIUtils::lanStr("COMMON_LANGUAGE_ADD_PERSENT_STR", {std::to_string(*p_bonus[i])}));
        }
    }
}

// Friend window.

void MutilPlayerInstanceInvFriendWnd::_Awake() {
    needBg = false;
    CampaignWnd::_Awake();
    engine::GameObject* root = gameObject();
    write(widget::childAt(root, "titlesp/titleLb"), UIUtils::lanStr("GROUP_INV_BTN_STR"));
    write(widget::childAt(root, "noInvLabel"), UIUtils::lanStr("GROUP_INV_NO_FRIEND_STR"));
    widget::show(widget::childAt(root, "noInvLabel"), false);
    if (engine::GameObject* container = widget::childAt(root, "InvPanel/Container")) {
        auto* grid = container->AddComponent<QVGridList>();
        setUpGrid(*grid, {.direction = QVGridList::ScrollDirection::VERTICAL,
                          .cellW = 580,
                          .cellH = 110,
                          .colNum = 1,
                          .rowNum = 5,
                          .startX = 290,
                          .startY = -20,
                          .riskDis = 26,
                          .width = 580.0f,
                          .height = 450.0f,
                          .totaladd = false,
                          .cellPrefabObj = widget::childAt(root, "Cell")});
        widget::show(widget::childAt(root, "Cell"), false);
        // The cell template goes to the grid setup above and is hidden, so only the grid's own
        // cells are seen.
        giveCells<TeamInvFriendCell>(*grid, *this, m_subs);
        m_grild = grid;
    }
    // A list handed to setData before this point was only stored; the initUI call that follows
    // shows it.
    m_isinit = true;
    initUI();
}

void MutilPlayerInstanceInvFriendWnd::setData(std::vector<InvFriendVo> list) {
    m_data = std::move(list);
    initUI();
}

void MutilPlayerInstanceInvFriendWnd::initUI() {
    // No list yet is different from an empty one: the first returns here, the second goes on and
    // shows the no-friends label.
    if (!m_data || !m_isinit) {
        return;
    }
    p_showsEmpty = m_data->empty();
    if (m_grild) {
        std::vector<std::shared_ptr<InvFriendVo>> rows;
        // The grid gets its own copy of each friend, so a later setData can replace m_data without
        // touching rows still on display.
        for (const auto& f : *m_data) {
            rows.push_back(std::make_shared<InvFriendVo>(f));
        }
        m_grild->SetData(toGridData(rows), 0, true, true);
    }
    widget::show(widget::childAt(gameObject(), "noInvLabel"), p_showsEmpty);
    // initUI runs for each new list, but onRelease assigns the handler, so the button still closes
    // the window once per release.
    onRelease(widget::childAt(gameObject(), "closebtn"), [] {
        if (Global::soundMgr) {
            Global::soundMgr->playUIEffectSound("back.mp3", false, nullptr);
        }
        if (Global::popWndMgr) {
            Global::popWndMgr->hide(WndNameDefine::MUTILPLAYER_INSTANCE_INV_WND_NAME, {});
        }
    });
}

// Daily box window.

void EveryDayBoxRewardWnd::setBoxId(int32_t boxId, engine::GameObject*) {
    p_boxId = boxId;
    // The window can be given another box id later. The buttons are bound only the first time and
    // read p_boxId when clicked, so they act on the latest box.
    if (!m_bound) {
        m_bound = true;
        onReleaseOf(this, "bottom/openBtn", [](EveryDayBoxRewardWnd& w) { w.onClickOpen(); });
        onReleaseOf(this, "closebtn", [](EveryDayBoxRewardWnd&) {
            if (Global::popWndMgr) {
                Global::popWndMgr->hide(WndNameDefine::EVERYDAY_BOX_REWARD_WND, {});
            }
        });
    }
    queryOrShowClosed();
}

void EveryDayBoxRewardWnd::queryOrShowClosed() {
    auto& mgr = mutilPlayerMgr();
    // Whether the box is locked is known from the manager, so a locked box sends no query.
    p_closedState = !mgr.getBoxIsOpen(p_boxId);
    engine::GameObject* root = gameObject();
    // Button, time and cost stay hidden until the server's answer for this box arrives in
    // setSerervData; values of an earlier box are not shown meanwhile.
    widget::show(widget::childAt(root, "bottom/openBtn"), false);
    widget::show(widget::childAt(root, "bottom/timeLb"), false);
    widget::show(widget::childAt(root, "bottom/costLb"), false);
    widget::show(widget::childAt(root, "bottom/levelLb"), p_closedState);
    if (p_closedState) {
        // The level to pass before the box opens.
        const auto level = MutilPlayerInstanceData::boxLevelId(p_boxId);
        // When the box has no level, or the level no row, the label is written empty.
        const auto* row = level ? Proto::wild_outpost_proto::Instance().Find(int64_t{*level}) : nullptr;
        write(widget::childAt(root, "bottom/levelLb"), row ? row->name : std::string());
        return;
    }
    ++p_queries;
    mgr.send_group_outpost_query_box_c2s(p_boxId);
}

void EveryDayBoxRewardWnd::setSerervData(int32_t leftSec, int32_t needGold) {
    p_leftSec = leftSec;
    p_needGold = needGold;
    engine::GameObject* root = gameObject();
    // The button shows for any answer, time and cost only when above zero: 90 seconds and 0 gold
    // show the button and the time, and hide the cost.
    widget::show(widget::childAt(root, "bottom/openBtn"), true);
    widget::show(widget::childAt(root, "bottom/timeLb"), leftSec > 0);
    widget::show(widget::childAt(root, "bottom/costLb"), needGold > 0);
    write(widget::childAt(root, "bottom/timeLb"), std::to_string(std::max(0, leftSec)));
    write(widget::childAt(root, "bottom/costLb"), std::to_string(needGold));
}

void EveryDayBoxRewardWnd::onClickOpen() {
    if (p_closedState || p_leftSec < 0) {
        return; // no state from the server yet
    }
    // Without a character manager the gold counts as 0, so only a box that costs nothing can be
    // opened.
    const int64_t gold =
        Global::mainCharMgr ? Global::mainCharMgr->getAttrValueInt64(AttrKeyDefine::ATTR_SELF_GOLD) : 0;
    if (gold < p_needGold) {
        return;
    }
    mutilPlayerMgr().send_group_outpost_open_box_c2s(p_boxId);
}

void EveryDayBoxRewardWnd::openSueccess() {
    // Back to the value that means no answer yet: onClickOpen then ignores clicks until the query
    // sent below is answered, and one opening cannot be followed at once by a second on old
    // numbers.
    p_leftSec = -1;
    queryOrShowClosed();
}

} // namespace kt
